// The workshop (room 6): its keeper's talks and the weapon upgrades.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom6Script() {}
