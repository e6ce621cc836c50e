// The pillar-storm boss of room 153 (the mother): she bounces diagonally
// about her arena, blows the hero away with a gale, rams from wall to wall
// and leaps, appears behind the hero, drops six times from the ceiling,
// circles, and ends her cycle with a storm of six pillar columns. In some
// states she turns shots away, in others she feeds on them.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The mother's aiState.
enum PillarStormState : int32_t {
    MotherCalls = 0,          // streams from her muzzle
    MotherBounce = 1,         // guards
    MotherVolleys = 2,
    MotherGale = 3,           // heals
    MotherRamAndLeap = 4,     // guards
    MotherThrows = 5,
    MotherAmbush = 6,         // behind the hero, big balls
    MotherRain = 7,           // heals
    MotherDrops = 8,          // guards
    MotherChargeRun = 9,
    MotherShockwaves = 10,    // heals
    MotherCircle = 11,        // guards; standing blue shots
    MotherHomingRelease = 12, // the blue shots turn at the hero
    MotherCharge = 13,        // heals
    MotherPillarStorm = 14,
};

constexpr int32_t kPillarStormRoom = 153;

// Program lifetime, zero at start. The x of the six pillar columns of her
// storm; her behaviour draws them anew for every storm, her firing stands
// the pillars there.
extern float pillarColumns[6];

extern const BossFamily kPillarStormFamily;
