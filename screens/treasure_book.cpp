#include "screens/treasure_book.h"

#include "frame/event_state.h"

void RunTreasureBookScreen() {
    eventState.messageWindowState = 0;
    eventState.eventStep += 1;
}
