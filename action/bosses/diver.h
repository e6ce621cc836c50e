// The diving boss of room 53: it charges out of its arena, drops back in,
// sweeps and loops through the water, shakes the room so that stones rain
// from above, stalks the hero and warps to his height to strafe him.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The diver's aiState.
enum DiverState : int32_t {
    DiverCharge = 0,       // aims after 29 frames and flies out of the arena
    DiverDropIn = 1,
    DiverVolley = 2,       // rests, firing at the hero
    DiverSweep = 3,        // across the room, firing straight down and up
    DiverVolleyAgain = 4,
    DiverLoop = 5,         // a loop, then a dive that shakes the room
    DiverQuake = 6,        // stones rain from above the view
    DiverStalk = 7,        // follows the hero, firing the four diagonals
    DiverWarpStrafe = 8,   // warps to the hero's height and strafes
};

constexpr int32_t kDiverRoom = 53;

extern const BossFamily kDiverFamily;
