// The orb-casting boss of room 147 (the lady): she glides along fixed
// paths with a glowing orb, blinks about the room, chases the hero,
// freezes the bullets on screen into ice that flies at him, splits off
// three orbs (slots 1 to 3) that shield her until they are destroyed,
// dashes six times and ends each cycle under a purple wash that defuses
// every bullet.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The lady's aiState.
enum OrbCasterState : int32_t {
    LadyRedOrb = 0,
    LadyGlide = 1,         // guards
    LadyBlueOrb = 2,
    LadySweep = 3,         // guards
    LadyRetreat = 4,
    LadyFreeze = 5,        // the bullets freeze into ice, then fly
    LadyBlinks = 6,
    LadyChase = 7,
    LadyCharge = 8,
    LadyShielded = 9,      // until her three orbs are destroyed
    LadyDashes = 10,       // guards
    LadyPurpleCharge = 11,
    LadyPurpleWash = 12,   // standing pillars fade in
};

constexpr int32_t kOrbCasterRoom = 147;

extern const BossFamily kOrbCasterFamily;
