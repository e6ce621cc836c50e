/*
 * Defines the event and boss-fight records; both resets leave every field zero.
 */
#include "frame/event_state.h"

#include <cstring>

EventState eventState;
BossFight bossFight;

void ClearEventState() {
    memset(&eventState, 0, sizeof eventState);
}

bool EventRuns() {
    return eventState.eventActive != 0;
}

void ResetBossFight() {
    bossFight = BossFight{};
}
