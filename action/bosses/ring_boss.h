// The ring boss of room 69 (Peko): it charges at the hero, spins a wheel of
// shots, sets its eight orbs (never-killed records in slots 1 to 8) in a
// ring around the arena's middle, tours the ring, charges a blast that
// floods the screen red and scatters the orbs again.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The ring boss's aiState.
enum RingBossState : int32_t {
    RingCharge = 0,
    RingDashFirst = 1,
    RingDashSecond = 2,
    RingDashThird = 3,
    RingDashFourth = 4,
    RingWheelLow = 5,      // the three-armed wheel of shots
    RingWheelHigh = 6,
    RingForm = 7,          // the orbs are put in their ring
    RingWidens = 8,
    RingTour = 9,          // it moves about inside the ring, bursting at the hero
    RingBreathes = 10,     // the ring narrows and widens again
    RingChargeBlast = 11,  // the shrinking yellow circle; the orbs spin fast
    RingBlast = 12,        // the red flood; its shots sway
    RingScatter = 13,      // the orbs drift outward and park
};

constexpr int32_t kRingBossRoom = 69;

extern const BossFamily kRingBossFamily;
