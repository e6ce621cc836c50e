// The elder's house (room 5): the princess's arrival, the elder's talks
// and the bestiary offer.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom5Script() {}
