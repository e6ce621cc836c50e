// The knight of room 150, fought in three phases, each its own set-up and
// its own behaviour: the first form circles the arena; the second stalks,
// dashes and zigzags and ends its cycle with an orange blast; the final
// form fights with its two arms (slots 1 and 2, destroyed separately),
// which dash and fire by turns, pulls the hero toward the middle and ends
// its cycle under a purple wash with a column of standing pillars.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The first form's aiState.
enum KnightFirstState : int32_t {
    KnightApproach = 0,
    KnightCircle = 1,
};

// The second form's aiState.
enum KnightSecondState : int32_t {
    KnightStalk = 0,
    KnightBob = 1,
    KnightDashes = 2,
    KnightStalkFast = 3,
    KnightZigzag = 4,
    KnightCharge = 5,
    KnightRelease = 6,   // the orange wash fades; the shockwave
};

// The final form's aiState.
enum KnightFinalState : int32_t {
    KnightRings = 0,
    KnightRightArmDashes = 1,
    KnightHandRings = 2,    // its shots stop, then dart at the hero
    KnightSway = 3,         // streams from the hands by turns
    KnightLeftArmDashes = 4,
    KnightRise = 5,         // its shots slow down
    KnightPull = 6,         // the hero is drawn toward the middle
    KnightPurpleWash = 7,   // the column of pillars
    KnightDescend = 8,
};

constexpr int32_t kKnightRoom = 150;

extern const BossFamily kKnightFamily;
