// The drawing of the room enemies by kind: one animated strip for most
// kinds, a picture chosen by the behaviour's state for the bosses (their
// families draw them), and the blink of a hurt enemy.
#pragma once

#include <cstdint>

// Draws the live enemy in `slot`. A hurt enemy shows only in frames with an
// even frameCounter, so it blinks; some kinds look different while hurt.
void DrawRoomEnemy(int32_t slot);
