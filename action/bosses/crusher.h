// The crusher boss of room 102 (the spider): slot 0 is the body, slot 1
// its plunger and slot 2 its crusher, both never killed, and the body's
// routine moves all three. It patrols under the ceiling, stomps, charges a
// blast and sweeps the floor with its crusher; its red balls bounce in the
// arena and its big balls burst at the floor.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The spider's aiState.
enum CrusherState : int32_t {
    CrusherClimb = 0,
    CrusherPatrolAndStomp = 1,  // throws red balls while it patrols
    CrusherStomped = 2,         // blades rain while it rises again
    CrusherPatrolBob = 3,
    CrusherClimbFast = 4,
    CrusherCharge = 5,          // follows the hero, then the yellow disc
    CrusherPlungerDown = 6,
    CrusherSweep = 7,           // the crusher sweeps the floor
    CrusherDrop = 8,
    CrusherLift = 9,
    CrusherSettle = 10,
};

constexpr int32_t kCrusherRoom = 102;

extern const BossFamily kCrusherFamily;
