// The wall-running robot of room 33 (Ganymede): it runs around its box
// along the walls and the ceiling, bounces from wall to wall, throws bombs,
// dashes, leaps and slams the floor so that a standing hero is stunned.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The robot's aiState.
enum WallRunnerState : int32_t {
    RunnerWait = 0,
    RunnerBoxRun = 1,             // once around the box, legs in aiTimer
    RunnerBounce = 2,             // from wall to wall down to the floor
    RunnerLand = 3,
    RunnerThrowRight = 4,         // bombs thrown to the right
    RunnerWaitForBullets = 5,     // until enemy-bullet slot 0 is free
    RunnerDash = 6,               // to the right wall and back
    RunnerCrouch = 7,
    RunnerLeap = 8,
    RunnerSlam = 9,               // lands, stuns a standing hero, rises
    RunnerHover = 10,             // fires down at the hero's side
    RunnerWaitForBulletsHigh = 11,
    RunnerDescend = 12,           // glows red on the floor
    RunnerBoxRunBack = 13,        // the box the other way round
    RunnerWaitBeforeDash = 14,
    RunnerDashBack = 15,
    RunnerCreep = 16,
    RunnerThrowLeft = 17,
    RunnerRecover = 18,
};

// The leg of a box run, in aiTimer: each leg is a quarter turn.
enum BoxRunLeg : int32_t {
    RunLegFloor = 0,
    RunLegUpWall = 1,
    RunLegCeiling = 2,
    RunLegDownWall = 3,
};

constexpr int32_t kWallRunnerRoom = 33;

extern const BossFamily kWallRunnerFamily;
