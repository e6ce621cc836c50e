// The sword masters: Horo in room 135 (stage 19) and Tekken, fought again
// in room 10 (stage 21). Both teleport beside the hero, dash from wall to
// wall, leap and slash, drop from above and end their cycle with a charged
// blast drawn as a shrinking circle and a full-screen colour wash.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// Horo's aiState.
enum HoroState : int32_t {
    HoroBlinks = 0,          // teleports beside the hero, firing waves
    HoroWallDashes = 1,
    HoroTornadoes = 2,
    HoroJumpSlashes = 3,
    HoroShockwave = 4,
    HoroVanish = 5,          // above the view; after-images dart about
    HoroPlunge = 6,          // drops on the hero and slashes
    HoroHover = 7,
    HoroBlinksAgain = 8,
    HoroCharge = 9,
    HoroFiveDrops = 10,      // the drop counter in aiCount
    HoroPhoenixCharge = 11,
    HoroPhoenixWash = 12,    // the phoenix flies at the hero
};

// Tekken's aiState.
enum TekkenState : int32_t {
    TekkenOpeningCharge = 0,
    TekkenDash = 1,
    TekkenRecover = 2,       // big balls rain
    TekkenLeaps = 3,         // two bounding leaps, phase in aiTimer
    TekkenLunges = 4,        // the lunge's phase in aiCount2
    TekkenElevenDashes = 5,
    TekkenTripleSlash = 6,
    TekkenRunToMiddle = 7,
    TekkenRiseAndCharge = 8,
    TekkenRedWash = 9,       // a spray of waves
    TekkenFinalDrop = 10,    // its phase in aiCount2
    TekkenRest = 11,         // the closing barrage
};

// The phase of a bounding leap (TekkenLeaps), in aiTimer.
enum TekkenLeapPhase : int32_t {
    TekkenLeapOut = 0,
    TekkenLeapLand = 1,
    TekkenLeapBack = 2,
    TekkenLeapLandBack = 3,
    TekkenLeapDone = 4,
};

constexpr int32_t kHoroRoom = 135;
constexpr int32_t kTekkenRoom = 10;

extern const BossFamily kSwordMastersFamily;
