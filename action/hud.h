// The heads-up display: face, hit points, coins and, from story stage 13,
// the special-attack gauge, which it also charges and releases.
#pragma once

#include <cstdint>

// The gauge's full charge; a release at this value fires the special.
constexpr int32_t kSpecialGaugeFull = 100;
// The gauge's idle value; 0 only in the frame a full gauge is released.
constexpr int32_t kSpecialGaugeIdle = 1;
// Story stages from which the gauge shows and charges twice as fast.
constexpr int32_t kStageSpecialGauge = 13;
constexpr int32_t kStageFastGauge = 19;

// Draws the HUD and charges the gauge; once per in-game frame after the
// room events, and in every frame of the status menu and its slides.
void DrawHud();

// The digit shown at a place (0 ones, 1 tens, 2 hundreds) of a three-digit
// counter: the value is held within 0..999 first, so the digit strip is
// never indexed outside its ten frames.
int32_t HudDigit(int32_t value, int32_t place);
