// The last boss: two phases in room 170 and its final form in room 171,
// each phase its own set-up and behaviour. They fire fans of lasers,
// streams from their arms along an aim stored at each stream's start,
// pillar rows and phoenixes, and end their cycles with charged washes that
// defuse every bullet on screen.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The first phase's aiState.
enum LastBossFirstState : int32_t {
    FirstFanWait = 0,
    FirstCornerRun = 1,      // its legs in aiCount
    FirstSlashWait = 2,
    FirstBounce = 3,         // its legs in aiCount
    FirstLaserStreams = 4,
    FirstRuns = 5,           // its runs in aiCount
    FirstFanWaitAgain = 6,
    FirstArcs = 7,
    FirstDropAndRun = 8,     // its steps in aiCount
    FirstToMiddle = 9,
    FirstCharge = 10,
    FirstDarkness = 11,      // phoenixes from three corners
    FirstReturn = 12,
};

// The second phase's aiState.
enum LastBossSecondState : int32_t {
    SecondRise = 0,
    SecondToCorner = 1,
    SecondBigLegs = 2,       // guards
    SecondSwords = 3,        // streams; at 400 every shot turns at the hero
    SecondGlide = 4,
    SecondStalk = 5,
    SecondStalkFast = 6,     // guards from 60 on
    SecondBob = 7,           // its balls roll along the floor
    SecondArmsBounce = 8,    // its arm parts bounce in the arena
    SecondCharge = 9,
    SecondPillarRows = 10,   // keeps its facing but in the middle of the state
    SecondRest = 11,
};

// The final form's aiState.
enum LastBossFinalState : int32_t {
    FinalRiseAndFans = 0,
    FinalStreamsRight = 1,
    FinalThunder = 2,
    FinalSlashesLeft = 3,
    FinalStreams = 4,        // at 450 its arm parts turn at the hero
    FinalRiseAndRings = 5,
    FinalLap = 6,
    FinalWaves = 7,
    FinalTornadoes = 8,
    FinalMeteors = 9,
    FinalShockwaves = 10,
    FinalCharge = 11,
    FinalPillarRow = 12,     // keeps its facing
    FinalPhoenix = 13,
    FinalLapBack = 14,
};

constexpr int32_t kLastBossRoom = 170;
constexpr int32_t kLastBossFinalRoom = 171;

// Stored aims of the streams (radians): computed at the first frames of a
// stream's window and kept for the rest of it. Program lifetime; they keep
// their values between frames and across rooms.
extern float streamAimA;  // the first phase
extern float streamAimB;  // the second phase
extern float streamAimC;  // the final form, FinalStreamsRight
extern float streamAimD;  // the final form, FinalStreams

extern const BossFamily kFinalBossesFamily;
