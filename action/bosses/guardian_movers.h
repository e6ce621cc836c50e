// The guardians of stage 15 in the lower ruins, one per room: the meteor
// core (room 74), the volcano core (75), the block train (76), the trio of
// shaggy eggs (78), the four diagonal bouncers (79), the shooting-star core
// on its shuttle with a blade (80), the homing propeller (81) and the
// bouncing box (83). Each room's lock opens when its guardians are down.
// The three late movers that the room table places (the chaser with
// inertia, the looping flier and the facing hopper) come with them.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The block train's aiState (head and cars alike).
enum BlockTrainState : int32_t {
    TrainRollLeft = 0,
    TrainClimb = 1,
    TrainRollRight = 2,  // until it is above the hero
    TrainDrop = 3,
};

// The diagonal bouncers of room 79 keep the last wall they met in aiState,
// as the simple box bouncer does (BounceWall, action/enemy_behaviours.h).

// The shooting-star core's shuttle, in aiState.
enum VerticalShuttleState : int32_t {
    ShuttleRising = 0,
    ShuttleSinking = 1,
};

// The bouncing box's aiState.
enum BouncingGuardianState : int32_t {
    BoxChase = 0,
    BoxRise = 1,
    BoxFall = 2,
    BoxLanded = 3,     // the landing stuns a standing hero
    BoxChaseHigh = 4,  // chases up high, then hangs still before the fall
};

extern const BossFamily kGuardianMoversFamily;
