// The staff roll: the seventeen pages of the ending, each fading in,
// holding and fading out on the black screen, with the cast, the enemies
// and the logo drawn over thirteen of them. It reads no input; after the
// last page the game starts over at the title.
#pragma once

#include <cstdint>

// The page pictures, staffRollPages, are loaded by the last room's ending
// event (events/event_steps.h); from then on the roll owns them and deletes
// each on the pass that ends its page.
#include "events/event_steps.h"

// How many passes each page holds at full strength.
extern const int32_t kStaffRollHoldPasses[kStaffRollPageCount];

// Alpha steps per pass, in and out.
constexpr int32_t kStaffRollFadeStep = 2;

// The roll's state in eventState.eventCounters (all 0 when it begins).
namespace StaffRollCounter {
enum : int32_t {
    Alpha = 0,  // 0..255, the blend of the page and its sprites
    Page = 1,   // 0..16
    Phase = 2,  // StaffRollPhase
    Hold = 3,   // passes held so far on this page
};
}
namespace StaffRollPhase {
enum : int32_t {
    FadeIn = 0,
    Hold = 1,
    FadeOut = 2,
};
}

// Scene StaffRoll: one pass; the frame loop clears and flips the screen.
void UpdateStaffRoll();
