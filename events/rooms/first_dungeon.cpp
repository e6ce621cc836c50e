// The first dungeon (rooms 11 to 33): its corridors, the egg boss of room
// 15, the bat boss of room 25 and the wall-running boss of room 33.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom11Script() {}
void RunRoom12Script() {}
void RunRoom13Script() {}
void RunRoom14Script() {}
void RunRoom15Script() {}
void RunRoom19Script() {}
void RunRoom20Script() {}
void RunRoom21Script() {}
void RunRoom22Script() {}
void RunRoom23Script() {}
void RunRoom24Script() {}
void RunRoom25Script() {}
void RunRoom26Script() {}
void RunRoom27Script() {}
void RunRoom28Script() {}
void RunRoom29Script() {}
void RunRoom30Script() {}
void RunRoom31Script() {}
void RunRoom32Script() {}
void RunRoom33Script() {}
