// The training ground (room 10): the lessons and the duel.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom10Script() {}
