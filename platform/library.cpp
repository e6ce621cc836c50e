// The game library's start-up, flip and shutdown: the one file that calls
// every service of platform/ in turn. The services stand below it and call
// only the run (core.cpp) and the leaves beside it, so the calls of
// platform/ form a chain: this file, then drawing, text, sound and files,
// then the run.
#include <vector>

#include "dxlib.h"
#include "headless.h"
#include "internal.h"

namespace {

// A presented frame with the printfDx overlay drawn over it: the overlay
// goes on a copy, never on the back buffer.
std::vector<uint32_t> g_presented;

}  // namespace

namespace plat {

void Present(const uint32_t* frame) {
    if (!Running()) return;
    if (OverlayShown()) {
        g_presented.assign(frame, frame + kScreenWidth * kScreenHeight);
        DrawOverlay(g_presented.data());
        frame = g_presented.data();
    }
    ShowFrame(frame);
}

}  // namespace plat

int DxLib_Init() {
    if (plat::Running()) return 0;
    if (!plat::StartRun()) return -1;
    plat::GraphicsInit();
    plat::TextInit();
    plat::SoundInit(!plat::Headless());
    return 0;
}

int DxLib_End() {
    if (!plat::Running()) return -1;
    plat::MovieAudioStop();
    plat::SoundShutdown();
    plat::TextShutdown();
    plat::GraphicsShutdown();
    plat::FilesShutdown();
    plat::EndRun();
    return 0;
}

int ScreenFlip() {
    if (!plat::Running()) return -1;
    plat::CountFlip();
    plat::Present(plat::FinishedBackBuffer());
    plat::FlipShown();
    return 0;
}

HeadlessCounters HeadlessGetCounters() {
    HeadlessCounters c = plat::RunCounters();
    c.liveGraphs = plat::LiveGraphCount();
    c.liveSounds = plat::LiveSoundCount();
    c.liveFonts = plat::LiveFontCount();
    c.liveFiles = plat::LiveFileCount();
    return c;
}
