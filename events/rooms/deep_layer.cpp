// The deep layer (rooms 140 to 149): the empty hangar and the departure by
// vehicle, the records room and the way down, the chamber of the orb caster
// (room 147) and the hall of the great door (room 149).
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
