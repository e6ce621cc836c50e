// The egg boss of room 15: it hops three times to the left, rolls right
// into the wall, bounces back, rolls left into the other wall, bounces,
// hops three times to the right and starts again. It fires nothing.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The egg boss's aiState.
enum EggBossState : int32_t {
    EggHopLeft = 0,          // the impulse of a hop to the left
    EggHopLeftAir = 1,
    EggHopLeftLanding = 2,   // the landing pause; three hops, then the roll
    EggWaitToRollRight = 3,
    EggRollRight = 4,
    EggBounceOffRight = 5,   // thrown back by the right wall
    EggWaitToRollLeft = 6,
    EggRollLeft = 7,
    EggBounceOffLeft = 8,
    EggHopRight = 9,
    EggHopRightAir = 10,
    EggHopRightLanding = 11,
    EggWaitAfterBounce = 12,
    EggWaitToRestart = 13,
};

constexpr int32_t kEggBossRoom = 15;

extern const BossFamily kEggBossFamily;
