// The room bullet scripts: some boss arenas steer their bullets after they
// are fired (thrown bullets fall under gravity along their second velocity,
// bullets bounce inside the arena, stop and turn toward the hero, or are all
// re-aimed at once with a white flash).
#pragma once

#include <cstdint>

// Runs the current room's script for the live enemy in `slot`, right after
// its firing. Most scripts test that enemy's state; those that do not run
// once for every live enemy of the frame.
void RunRoomBulletScript(int32_t slot);
