// The grid runner of room 97: parked above the view, it enters at random
// on one of eight paths, snaking along the rows of its grid or sweeping
// across the whole width row by row. It hurts only by contact.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The grid runner's aiState: the wait, then the path chosen at random.
enum GridRunnerState : int32_t {
    GridWait = 0,
    GridSnakeTopLeft = 1,      // from the top row's left end
    GridSnakeTopRight = 2,
    GridSnakeBottomLeft = 3,
    GridSnakeBottomRight = 4,
    GridSweepLeftUp = 5,       // leftward sweeps from the bottom row up
    GridSweepLeftDown = 6,
    GridSweepRightUp = 7,
    GridSweepRightDown = 8,
};

constexpr int32_t kGridRunnerRoom = 97;

extern const BossFamily kGridRunnerFamily;
