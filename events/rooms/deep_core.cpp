// The deep core (rooms 150, 152 and 153): the knight's chamber, the deep
// antechamber and the mother's chamber.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom150Script() {}
void RunRoom152Script() {}
void RunRoom153Script() {}
