// The band swimmer of room 98 (the ground runner): it sinks and rises in
// its pool, dashing across at one of three heights chosen at random, and
// fires a falling spark and a ball at the hero's side. In its room a shot
// that enters the hero's column rises, and one that reaches the floor
// slides along it toward him.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The band swimmer's aiState.
enum BandSwimmerState : int32_t {
    BandSink = 0,
    BandRise = 1,
    BandSinkToBand = 2,
    BandDashLeft = 3,
    BandRiseLeft = 4,
    BandSinkLeft = 5,
    BandRiseToBand = 6,
    BandDashRight = 7,
};

constexpr int32_t kBandSwimmerRoom = 98;

extern const BossFamily kBandSwimmerFamily;
