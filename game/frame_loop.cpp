// Start-up and the frame loop.
//
// One pass per displayed frame: read the input, step the screen shake, run
// the current scene's handler once, count the frame, flip, and measure how
// long the pass took. Pacing comes from the flip alone.
#include "game/frame_loop.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/game_state.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "frame/shake.h"

int StartUp() {
    SetMainWindowText("ゾルネの国");
    SetWindowIconID(101);
    ChangeWindowMode(1);
    if (DxLib_Init() == -1) return -1;
    if (SetDrawScreen(-2) != 0) return -1;
    LoadAssets();
    ResetGameState();
    SetDefaultPadMap();
    cullRect = WorldRect{-64.0f, -64.0f, 704.0f, 544.0f, 768.0f, 608.0f};
    cameraX = 0.0f;
    cameraY = 0.0f;
    worldBounds = WorldRect{0.0f, 0.0f, 799.0f, 479.0f, 800.0f, 480.0f};
    lastFrameClock = ReadClock();
    return 0;
}

void RunFramePass() {
    UpdateKeyHoldCounts();
    UpdatePadHoldCounts();
    UpdateScreenShake();
    DispatchScene();
    frameCounter += 1;
    ScreenFlip();
    int32_t now = ReadClock();
    int32_t difference = now - lastFrameClock;
    // The 31-bit clock wraps after about 24.8 days; the pass that spans the
    // wrap is measured modulo 2^31, so it gets its true length.
    if (difference < 0) difference = static_cast<int32_t>(static_cast<uint32_t>(difference) & 0x7FFFFFFFu);
    lastFrameClock = now;
    frameDelta = static_cast<float>(difference / 1000.0);
    if (frameDelta > 0.03f) frameDelta = 0.03f;
}

int WinMain(void*, void*, char*, int) {
    if (StartUp() != 0) return -1;
    while (ProcessMessage() == 0 && ClearDrawScreen() == 0) RunFramePass();
    DxLib_End();
    return 0;
}
