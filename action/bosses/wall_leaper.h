// The wall leaper of room 165 (the gold egg): it runs from wall to wall,
// slowing down on its way back, and leaps across five times, each landing
// a wall hit that shakes the screen. It hurts only by contact.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The gold egg's aiState; the runs count their steps in aiCount.
enum WallLeaperState : int32_t {
    LeaperWaitRight = 0,   // faces right
    LeaperRunOut = 1,      // to the right wall and back, slowing
    LeaperFiveRuns = 2,
    LeaperWaitLeft = 3,    // faces left
    LeaperRunBack = 4,
};

constexpr int32_t kWallLeaperRoom = 165;

extern const BossFamily kWallLeaperFamily;
