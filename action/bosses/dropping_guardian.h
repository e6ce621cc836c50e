// The dropping guardian of room 84 (the ninja): it rises above the view and
// drops at the left or right end of its arena, throwing shuriken as it
// lands, floods the screen with a coloured flash while it fires, hides,
// and drops again at an end it chooses.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The ninja's aiState.
enum DroppingGuardianState : int32_t {
    NinjaDrops = 0,         // three drops, sub-step in aiTimer
    NinjaFlash = 1,         // the flash, colour in aiTimer
    NinjaParked = 2,        // above the view; shadows dart about
    NinjaDropOnChoice = 3,
    NinjaLanded = 4,
};

// The sub-step of NinjaDrops, in aiTimer.
enum NinjaDropStep : int32_t {
    NinjaRiseFirst = 0,
    NinjaFallLeft = 1,
    NinjaRiseSecond = 2,
    NinjaFallRight = 3,
    NinjaRiseThird = 4,
    NinjaFallChosen = 5,   // at the end chosen at random
};

// The flash colour of NinjaFlash, in aiTimer; each colour fires its own
// pattern.
enum NinjaFlashColour : int32_t {
    NinjaFlashRed = 0,
    NinjaFlashBlue = 1,
    NinjaFlashYellow = 2,
};

constexpr int32_t kDroppingGuardianRoom = 84;

// The ninja's choice of end and its flash. Lifetime: the whole run (zero
// at the start, never reset, never saved); the level and the colours are
// back at 0 after every flash.
struct NinjaFlashValues {
    int32_t bossSideChoice;          // the end it drops at next: 0 left, 1 right
    int32_t flashLevel;              // brightness of the flash, 0..250
    uint32_t flashColours[3];        // by NinjaFlashColour, recomputed every frame of the flash
};

extern NinjaFlashValues ninjaFlash;

extern const BossFamily kDroppingGuardianFamily;
