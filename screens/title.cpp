// The title screen and its start.
//
// The title keeps its working values in the event state, which its start
// has cleared and every choice clears again: eventStep is the cursor's row,
// choiceCursor the direction of the backdrop's swing, talkZone the swing's
// offset in this pass.
#include "screens/title.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "screens/load.h"
#include "world/room_loader.h"

int32_t optionsBoard = 0;

namespace {

// One swing of the backdrop lasts 300 passes each way.
constexpr int32_t kSwingPasses = 300;
// The cursor: frame 5 of the normal form, mirrored, beside its row.
constexpr int32_t kCursorFrame = 5;
constexpr int32_t kCursorX = 223;
constexpr int32_t kRowCursorY[TitleRow::kCount] = {273, 309, 348, 385};
constexpr float kLogoX = 320.0f, kLogoY = 240.0f;

// The three layers swing sideways and the pillars up and down; at each turn
// every layer goes on within one pixel of where it stood.
void DrawBackdrop(int32_t s, bool swingBack) {
    int32_t half = s / 2;
    DrawGraph(swingBack ? -half : half - 75, 0, ImageHandle(kImgFarForeground2), 1);
    DrawGraph(swingBack ? -s : s - 150, 347, ImageHandle(kImgFarForeground1), 1);
    DrawGraph(0, swingBack ? half - 100 : -25 - half, ImageHandle(kImgPillars2), 1);
}

// Up first: a pass with both moves up only. The cursor sound follows a move.
void MoveCursor() {
    int32_t& row = eventState.eventStep;
    bool moved = false;
    if (IsButtonPressed(LogicalButton::Up)) {
        row = row == TitleRow::Load ? TitleRow::Quit : row - 1;
        moved = true;
    } else if (IsButtonPressed(LogicalButton::Down)) {
        row = row == TitleRow::Quit ? TitleRow::Load : row + 1;
        moved = true;
    }
    if (moved) PlayFieldSound(kSndPi52);
}

void ChooseRow(int32_t row) {
    int32_t decide = soundHandles[kSndSaveDecide];
    switch (row) {
    case TitleRow::Load:
        PlaySoundMem(decide, 1, 1);
        loadBackground = LoadGraph(kRunTimeFiles[kFileLoadBackground], 0);
        sceneId = SceneId::Load;
        ClearEventState();
        DeleteSoundMem(musicHandle, 0);
        musicHandle = LoadSoundMem(kRunTimeFiles[kFileLoadMusic], 3, -1);
        SetLoopPosSoundMem(0, musicHandle);
        PlaySoundMem(musicHandle, 3, 1);
        break;
    case TitleRow::NewGame:
        // Nothing moves until the sound has ended. The title music plays on
        // until the room loader starts the controls board.
        PlaySoundMem(decide, 0, 1);
        controlsBoard = LoadGraph(kRunTimeFiles[kFileControlsBoard], 0);
        sceneId = SceneId::RoomLoad;
        ClearEventState();
        break;
    case TitleRow::Options:
        // The title music plays on through the options screen.
        PlaySoundMem(decide, 1, 1);
        optionsBoard = LoadGraph(kRunTimeFiles[kFileOptionsBoard], 0);
        sceneId = SceneId::Options;
        ClearEventState();
        break;
    case TitleRow::Quit:
        // The sound is heard to its end; the frame loop then ends, and its
        // clear, flip and shut-down do nothing on the closed library.
        PlaySoundMem(decide, 0, 1);
        ClearEventState();
        DxLib_End();
        break;
    default:
        break;
    }
}

}  // namespace

void RunTitleStart() {
    if (musicHandle != 0) DeleteSoundMem(musicHandle, 0);
    musicHandle = 0;
    musicHandle = LoadSoundMem(kRunTimeFiles[kFileTitleMusic], 3, -1);
    SetLoopPosSoundMem(0, musicHandle);
    PlaySoundMem(musicHandle, 3, 1);
    ResetGameState();
    sceneId = SceneId::Title;
}

void UpdateTitleScreen() {
    ClearDrawScreen();
    StopSoundMem(soundHandles[kSndSky]);
    int32_t m = frameCounter % kSwingPasses;
    int32_t s = m / 2;
    eventState.talkZone = s;
    if (m == 0) eventState.choiceCursor = eventState.choiceCursor == 0 ? 1 : 0;
    DrawBackdrop(s, eventState.choiceCursor != 0);
    DrawAnimAtWorld(kLogoX, kLogoY, 0, StripHandles(kImgTitleLogo), 1, 1.0f, 1.0, 0.0);

    // The cursor is drawn on the row the pass began with. A step left over
    // by a screen that did not clear the event state counts as the top row.
    int32_t row = eventState.eventStep;
    if (row < 0 || row >= TitleRow::kCount) row = TitleRow::Load;
    eventState.eventStep = row;
    DrawRotaGraph(kCursorX, kRowCursorY[row], 1.0, 0.0, playerFormFrames[PlayerForm::Normal][kCursorFrame], 1, 1);
    MoveCursor();
    if (IsButtonPressed(LogicalButton::X)) ChooseRow(eventState.eventStep);
    ScreenFlip();
}
