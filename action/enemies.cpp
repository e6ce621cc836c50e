// The enemy pass. The behaviours, the drawing by kind, the firing and the
// bullet pass arrive with the enemy work; until then the placed enemies only
// stream in and out (world/enemy_streaming.cpp) and fall and stand on the
// terrain (action/terrain_pass.cpp), and nothing is drawn here.
#include "action/enemies.h"

void UpdateRoomEnemies() {}
