// The guard robot of room 86 (Ganymede again): it runs laps along the
// walls and the ceiling of its arena, throws bombs, fires rings that stop
// and then fly at the hero, sprays shots that bounce off the floor and the
// left wall, and ends each cycle with a charged ground blast and a curtain
// of thunderbolts.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The guard robot's aiState.
enum LapRunnerState : int32_t {
    LapWait = 0,
    LapRun = 1,            // one lap, legs in aiTimer
    LapThrowBombs = 2,
    LapRingVolleys = 3,
    LapArcRight = 4,
    LapSpray = 5,
    LapSlowShots = 6,      // slow shots, then warp balls
    LapCreepLeft = 7,
    LapFlicker = 8,        // a new height every frame
    LapDropToMiddle = 9,   // the landing stuns a standing hero
    LapCharge = 10,        // the shrinking yellow circle
    LapBlast = 11,         // the yellow overlay and the curtain
    LapRest = 12,
    LapRunBack = 13,       // the lap the other way round
};

// The leg of a lap, in aiTimer: each leg is a quarter turn.
enum LapLeg : int32_t {
    LapLegFloor = 0,
    LapLegUpWall = 1,
    LapLegCeiling = 2,
    LapLegDownWall = 3,
    LapLegFloorAgain = 4,
    LapLegDone = 5,
};

constexpr int32_t kLapRunnerRoom = 86;

extern const BossFamily kLapRunnerFamily;
