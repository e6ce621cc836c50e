/*
 * Shared pieces of the village's list screens: a pass tracker that tells the first pass of an
 * opening from frameCounter, the dark band behind a list, and a yes/no dialog drawn over a still
 * of the screen. TakeConfirmSnapshot copies the screen into confirmSnapshot before any
 * RunConfirmDialog pass, since each pass draws that still. ReleaseConfirmSnapshot deletes it, with
 * snapshotHeld making later calls do nothing.
 */
#include "screens/confirm_dialog.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/input.h"
#include "frame/scene.h"

int32_t confirmSnapshot = 0;

namespace {

// Whether confirmSnapshot holds the still of a confirmation opened here.
bool snapshotHeld = false;

constexpr int32_t kDimAlpha = 80;
constexpr int32_t kHighlightAlpha = 100;

}  // namespace

bool BeginScreenPass(ScreenRun* run) {
    // The same pass or the next one counts as continuing: with lastFrame 40, frameCounter 40 or 41
    // returns false, while 43 (a skipped pass) or a closed run returns true.
    const bool continuing = run->open && (frameCounter == run->lastFrame || frameCounter == run->lastFrame + 1);
    run->open = true;
    run->lastFrame = frameCounter;
    return !continuing;
}

void EndScreenRun(ScreenRun* run) {
    run->open = false;
}

void DrawListBand(int32_t alpha) {
    SetDrawBlendMode(1, alpha);
    DrawBox(0, 20, 640, 275, GetColor(55, 55, 55), 1);
    SetDrawBlendMode(0, 0);
}

void TakeConfirmSnapshot() {
    // The graph is screen-sized (640 by 480), so GetDrawScreenGraph can copy the whole draw screen
    // into it.
    confirmSnapshot = MakeGraph(640, 480, 0);
    GetDrawScreenGraph(0, 0, 640, 480, confirmSnapshot, 1);
    snapshotHeld = true;
}

void ReleaseConfirmSnapshot() {
    // Without this guard, two ways out meeting in one pass would delete the same handle twice.
    if (!snapshotHeld) return;
    DeleteGraph(confirmSnapshot, 0);
    snapshotHeld = false;
}

void RunConfirmDialog(const char* prompt, float* answer) {
    const unsigned int white = GetColor(255, 255, 255);
    const unsigned int cyan = GetColor(0, 255, 255);
    const unsigned int darkGrey = GetColor(55, 55, 55);
    DrawGraph(0, 0, confirmSnapshot, 1);
    // The whole still is dimmed at alpha 80 before the windows are drawn, so only the windows show
    // at full strength.
    SetDrawBlendMode(1, kDimAlpha);
    DrawBox(0, 0, 640, 480, darkGrey, 1);
    SetDrawBlendMode(0, 0);
    DrawGraph(225, 200, ImageHandle(kImgPlaceWindow2), 0);
    DrawGraph(180, 350, ImageHandle(kImgPlaceWindow1), 0);
    DrawGraph(340, 350, ImageHandle(kImgPlaceWindow1), 0);
    // Right is read after a Left move too: both together end on "しない".
    if (*answer == ConfirmAnswer::No && IsButtonPressed(LogicalButton::Left)) {
        PlayFieldSound(kSndCursor);
        *answer = ConfirmAnswer::Yes;
    }
    if (*answer == ConfirmAnswer::Yes && IsButtonPressed(LogicalButton::Right)) {
        PlayFieldSound(kSndCursor);
        *answer = ConfirmAnswer::No;
    }
    SetDrawBlendMode(1, kHighlightAlpha);
    // The cursor is compared exactly: a float other than 0.0 or 1.0 draws no highlight and takes
    // neither Left nor Right.
    if (*answer == ConfirmAnswer::Yes) DrawBox(187, 357, 293, 383, cyan, 1);
    if (*answer == ConfirmAnswer::No) DrawBox(347, 357, 453, 383, cyan, 1);
    SetDrawBlendMode(0, 0);
    DrawFormatStringToHandle(245, 211, white, plateFont, prompt);
    DrawFormatStringToHandle(176, 361, white, plateFont, "   す  る   ");
    DrawFormatStringToHandle(342, 361, white, plateFont, "　し な い　");
}
