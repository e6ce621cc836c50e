// The family house (room 4): its talks by story stage, the treasure book
// and the collection reward.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom4Script() {}
