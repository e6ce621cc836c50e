// What the village's list screens share: the dark band behind a list, and
// the yes/no confirmation that the weapon upgrade and the coin exchange
// draw over a still of the screen.
#pragma once

#include <cstdint>

// The still behind an open yes/no confirmation (a graph handle): taken when
// a confirmation opens, released when it closes. The weapon upgrade, the
// coin exchange and the save and load screens share it; at most one
// confirmation is open at a time. Lifetime: the whole run.
extern int32_t confirmSnapshot;

// The answers of a confirmation, the values of its cursor (a float of
// actor slot 10, compared exactly).
namespace ConfirmAnswer {
constexpr float Yes = 0.0f;  // "する"
constexpr float No = 1.0f;   // "しない"
}

// Tells a screen run by an event step once per pass the first pass of an
// opening: the event calls it in every pass of its step and the screen's
// own state reads the same while it is open and while it is shut, so the
// screen remembers the pass it last ran in. Lifetime: the whole run.
struct ScreenRun {
    bool open;
    int32_t lastFrame;  // frameCounter of the last pass it ran in
};
// True in the first pass after the screen was closed or not run in the
// previous pass; marks it open in this pass.
bool BeginScreenPass(ScreenRun* run);
// The screen has closed: its next pass opens it anew.
void EndScreenRun(ScreenRun* run);

// The dark band behind a list, (0, 20) to (640, 275) at this alpha.
constexpr int32_t kListBandAlpha = 180;
void DrawListBand(int32_t alpha);

// A still of everything drawn so far in this pass becomes confirmSnapshot.
void TakeConfirmSnapshot();
// Releases confirmSnapshot if this screen's confirmation still holds it, so
// a still is released once however many ways out meet in one pass.
void ReleaseConfirmSnapshot();

// One pass of the confirmation's picture and cursor: the dimmed still, the
// prompt window and the two answer plates, Left and Right (no wrap) moving
// `answer`, its highlight, the prompt and the two answers. The caller then
// reads Z, C and X itself.
void RunConfirmDialog(const char* prompt, float* answer);
