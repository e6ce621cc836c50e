// The lower ruins (rooms 71 to 86): the elevator stop, the lock halls, the
// stage-15 guardians and the guard robot of room 86.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom71Script() {}
void RunRoom72Script() {}
void RunRoom73Script() {}
void RunRoom74Script() {}
void RunRoom75Script() {}
void RunRoom76Script() {}
void RunRoom77Script() {}
void RunRoom78Script() {}
void RunRoom79Script() {}
void RunRoom80Script() {}
void RunRoom81Script() {}
void RunRoom82Script() {}
void RunRoom83Script() {}
void RunRoom84Script() {}
void RunRoom85Script() {}
void RunRoom86Script() {}
