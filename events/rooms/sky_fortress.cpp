// The sky fortress (rooms 156 to 175): the flight there, its gate and
// halls, the last wall-runner, the final battles and the ending flight.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom156Script() {}
void RunRoom157Script() {}
void RunRoom159Script() {}
void RunRoom160Script() {}
void RunRoom161Script() {}
void RunRoom162Script() {}
void RunRoom163Script() {}
void RunRoom164Script() {}
void RunRoom165Script() {}
void RunRoom166Script() {}
void RunRoom167Script() {}
void RunRoom170Script() {}
void RunRoom171Script() {}
void RunRoom175Script() {}
