/*
 * Defines the event record and two event globals beside it.
 */
#include "events/event_state.h"

EventState eventState;
uint8_t bossFightActive = 0;
int32_t healItemSnapshot[3];
