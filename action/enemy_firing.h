// Enemy firing: once per frame for every live enemy, after its drawing, the
// kind decides whether it places new bullets (start, velocity, radius,
// bullet kind, damage) and which sound plays. Timed patterns wait for the
// enemy's millisecond timer; the others fire on a behaviour counter. The
// patterns themselves are action/bullet_patterns.h; the bosses' patterns
// live with their families (action/bosses/).
#pragma once

#include <cstdint>

// The firing step of the enemy pass for the live enemy in `slot`.
void FireRoomEnemy(int32_t slot);
