// The blocking pictures of the events: a screen capture held for a while,
// the fade of a captured frame to black, and the fade of a scene in from
// black. Each holds the game inside one frame, clearing, drawing and flipping
// the screen itself, and ends early when the window is closing; the last
// picture is left in the back buffer for the frame to finish and show.
#pragma once

#include <cstdint>

// How many passes a held capture is shown (the elevator's door pictures,
// the arrivals by elevator).
constexpr int32_t kHoldPasses = 45;

// Shows the picture for `passes` passes: each clears the screen and draws it
// at (0, 0); a flip and the window's message processing stand between two
// passes. Nothing is shown when the window is already closing. The picture
// is not deleted.
void HoldPicture(int32_t picture, int32_t passes);

// The screen as drawn so far becomes sceneSnapshot, which is then held for
// 45 passes. The step that follows deletes the capture.
void CaptureAndHold();

// The frame drawn so far, frozen and faded to black in 128 pictures at the
// brightnesses 255, 253, ..., 1, then deleted; eventStep goes up by one.
// The drawing brightness is left at the last value (1 after a full fade):
// the room loader, the next screen or a fade-in restores it.
void FadeOutCapturedScreen();

// The scene faded in from black: pictures at the brightnesses choiceCursor,
// choiceCursor + 1, ..., 254 (255 pictures from a choiceCursor of 0), each
// drawn by drawScene on a cleared screen; then choiceCursor is 0 and the
// brightness full again. `fromBlack` first sets the brightness to 0, as most
// fades do. The caller moves the step on.
void FadeInScene(void (*drawScene)(), bool fromBlack);
