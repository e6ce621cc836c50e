// The deep layer (rooms 140 to 153): the hangar, the records room, the orb
// caster of room 147, the great door, the knight of room 150 and the
// mother of room 153.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom140Script() {}
void RunRoom141Script() {}
void RunRoom142Script() {}
void RunRoom143Script() {}
void RunRoom146Script() {}
void RunRoom147Script() {}
void RunRoom148Script() {}
void RunRoom149Script() {}
void RunRoom150Script() {}
void RunRoom152Script() {}
void RunRoom153Script() {}
