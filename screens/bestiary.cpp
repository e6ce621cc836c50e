#include "screens/bestiary.h"

#include "frame/event_state.h"

void RunBestiaryScreen() {
    eventState.messageWindowState = 0;
    eventState.eventStep += 1;
}
