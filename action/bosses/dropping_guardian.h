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

extern const BossFamily kDroppingGuardianFamily;
