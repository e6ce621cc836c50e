/*
 * Draws the events' blocking pictures inside one game frame: each loop clears, draws and flips the
 * screen itself, asks the window's message processing between flips, and stops early on a close.
 * The capture routines first turn the scene drawn so far into sceneSnapshot. The fade-in borrows
 * eventState.choiceCursor as its brightness and leaves it at 0. Every loop breaks before its last
 * flip, so the frame's own flip shows the final picture.
 */
#include "events/fades.h"

#include "dxlib.h"
#include "frame/event_state.h"
#include "frame/scene.h"

namespace {

// The fade-out steps its brightness down by 2 from full to 1.
constexpr int32_t kFadeOutFirst = 255;
constexpr int32_t kFadeOutLast = 1;
constexpr int32_t kFadeOutStep = 2;
// The fade-in counts its brightness up to this and stops there.
constexpr int32_t kFadeInEnd = 255;

// A nonzero result from the platform's message processing counts as the window closing.
bool WindowClosing() {
    return ProcessMessage() != 0;
}

}  // namespace

void HoldPicture(int32_t picture, int32_t passes) {
    if (WindowClosing()) return;
    for (int32_t pass = 1; pass <= passes; ++pass) {
        ClearDrawScreen();
        DrawGraph(0, 0, picture, 1);
        // The last pass returns before its flip: 45 passes give 45 draws and 44 flips. A passes of
        // 0 or less draws nothing.
        if (pass == passes) return;
        ScreenFlip();
        if (WindowClosing()) return;
    }
}

void CaptureAndHold() {
    TakeSceneSnapshot();
    HoldPicture(sceneSnapshot, kHoldPasses);
}

void FadeOutCapturedScreen() {
    TakeSceneSnapshot();
    if (!WindowClosing()) {
        for (int32_t bright = kFadeOutFirst;; bright -= kFadeOutStep) {
            ClearDrawScreen();
            SetDrawBright(bright, bright, bright);
            DrawGraph(0, 0, sceneSnapshot, 1);
            // 255 less 127 steps of 2 is exactly 1, so this equality ends the loop after 128
            // pictures.
            if (bright == kFadeOutLast) break;
            ScreenFlip();
            if (WindowClosing()) break;
        }
    }
    // The capture is deleted and the step advanced even when a closing window cut the fade short.
    DeleteGraph(sceneSnapshot);
    eventState.eventStep += 1;
}

void FadeInScene(void (*drawScene)(), bool fromBlack) {
    if (fromBlack) SetDrawBright(0, 0, 0);
    if (!WindowClosing()) {
        for (;;) {
            ClearDrawScreen();
            const int32_t bright = eventState.choiceCursor;
            SetDrawBright(bright, bright, bright);
            drawScene();
            eventState.choiceCursor += 1;
            // From a choiceCursor of 0 the pictures run at 0 .. 254, and the loop breaks once the
            // counter reaches 255.
            if (eventState.choiceCursor >= kFadeInEnd) break;
            ScreenFlip();
            if (WindowClosing()) break;
        }
    }
    eventState.choiceCursor = 0;
    SetDrawBright(255, 255, 255);
}
