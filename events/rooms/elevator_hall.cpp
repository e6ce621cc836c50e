// The elevator hall (room 7): the arrivals and the menu of stops.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom7Script() {}
