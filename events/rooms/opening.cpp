// The palace's secret elevator room and the opening escape (room 0), and
// the hero's house (room 1).
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom0Script() {}
void RunRoom1Script() {}
