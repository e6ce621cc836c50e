// The palace's back entrance (rooms 106 to 136): the elevator stop, the
// closed entrance and the hub, the maze of small rooms, the sword master of
// room 135 and the throne room's door.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom106Script() {}
void RunRoom108Script() {}
void RunRoom110Script() {}
void RunRoom111Script() {}
void RunRoom112Script() {}
void RunRoom113Script() {}
void RunRoom114Script() {}
void RunRoom115Script() {}
void RunRoom116Script() {}
void RunRoom117Script() {}
void RunRoom118Script() {}
void RunRoom119Script() {}
void RunRoom120Script() {}
void RunRoom121Script() {}
void RunRoom122Script() {}
void RunRoom123Script() {}
void RunRoom124Script() {}
void RunRoom125Script() {}
void RunRoom126Script() {}
void RunRoom127Script() {}
void RunRoom128Script() {}
void RunRoom129Script() {}
void RunRoom130Script() {}
void RunRoom131Script() {}
void RunRoom132Script() {}
void RunRoom133Script() {}
void RunRoom134Script() {}
void RunRoom135Script() {}
void RunRoom136Script() {}
