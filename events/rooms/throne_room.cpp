// The throne room (room 137): the audience, the rescue and the betrayal;
// the palace's front corridor (room 138) and its stairwell (room 139).
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom137Script() {}
void RunRoom138Script() {}
void RunRoom139Script() {}
