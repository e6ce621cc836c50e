// The nadir (rooms 87 and 93 to 102): its entrance, the defence line and
// the spider of room 102.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom87Script() {}
void RunRoom93Script() {}
void RunRoom94Script() {}
void RunRoom95Script() {}
void RunRoom96Script() {}
void RunRoom97Script() {}
void RunRoom98Script() {}
void RunRoom99Script() {}
void RunRoom100Script() {}
void RunRoom101Script() {}
void RunRoom102Script() {}
