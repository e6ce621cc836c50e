// The village square (room 2): its people through every story stage, the
// gifts, the coin exchange, the lessons and the village meeting.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom2Script() {}
