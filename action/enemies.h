// The enemy pass of the in-game frame: behaviours, facing, drawing and
// firing of every live room enemy, then the enemy bullets.
#pragma once

// Once per in-game frame, after the backdrop and the belts, while the world
// is not suspended.
void UpdateRoomEnemies();
