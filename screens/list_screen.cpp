#include "screens/list_screen.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/input.h"
#include "frame/scene.h"

int32_t confirmSnapshot = 0;

namespace {

// Whether confirmSnapshot holds the still of a confirmation opened here.
bool snapshotHeld = false;

constexpr int32_t kBandAlpha = 180;
constexpr int32_t kDimAlpha = 80;
constexpr int32_t kHighlightAlpha = 100;

void LeaveConfirmation(int32_t* mode) {
    ListAnswerCursor() = ConfirmAnswer::Yes;
    *mode = ListMode::List;
    ReleaseConfirmSnapshot();
}

void DrawConfirmation(const char* prompt) {
    const unsigned int white = GetColor(255, 255, 255);
    const unsigned int cyan = GetColor(0, 255, 255);
    float& answer = ListAnswerCursor();
    DrawGraph(0, 0, confirmSnapshot, 1);
    SetDrawBlendMode(1, kDimAlpha);
    DrawBox(0, 0, 640, 480, GetColor(55, 55, 55), 1);
    SetDrawBlendMode(0, 0);
    DrawGraph(225, 200, ImageHandle(kImgPlaceWindow2), 0);
    DrawGraph(180, 350, ImageHandle(kImgPlaceWindow1), 0);
    DrawGraph(340, 350, ImageHandle(kImgPlaceWindow1), 0);
    // Right is read after a Left move too: both together end on "しない".
    if (answer == ConfirmAnswer::No && IsButtonPressed(LogicalButton::Left)) {
        PlayFieldSound(kSndCursor);
        answer = ConfirmAnswer::Yes;
    }
    if (answer == ConfirmAnswer::Yes && IsButtonPressed(LogicalButton::Right)) {
        PlayFieldSound(kSndCursor);
        answer = ConfirmAnswer::No;
    }
    SetDrawBlendMode(1, kHighlightAlpha);
    if (answer == ConfirmAnswer::Yes) DrawBox(187, 357, 293, 383, cyan, 1);
    if (answer == ConfirmAnswer::No) DrawBox(347, 357, 453, 383, cyan, 1);
    SetDrawBlendMode(0, 0);
    DrawFormatStringToHandle(245, 211, white, plateFont, prompt);
    DrawFormatStringToHandle(176, 361, white, plateFont, "   す  る   ");
    DrawFormatStringToHandle(342, 361, white, plateFont, "　し な い　");
}

}  // namespace

float& ListRowCursor() {
    return eventState.actorY[10];
}

float& ListAnswerCursor() {
    return eventState.actorX[10];
}

void BeginListPass(ScreenRun* run, int32_t* mode) {
    const bool continuing = run->open && (frameCounter == run->lastFrame || frameCounter == run->lastFrame + 1);
    run->open = true;
    run->lastFrame = frameCounter;
    if (!continuing) {
        ListRowCursor() = 0.0f;
        ListAnswerCursor() = ConfirmAnswer::Yes;
        ReleaseConfirmSnapshot();
        *mode = ListMode::List;
    }
    SetDrawBlendMode(1, kBandAlpha);
    DrawBox(0, 20, 640, 275, GetColor(55, 55, 55), 1);
    SetDrawBlendMode(0, 0);
}

int32_t MoveListCursor(int32_t rows) {
    const int32_t r = static_cast<int32_t>(ListRowCursor());
    if (IsButtonPressed(LogicalButton::Up)) {
        PlayFieldSound(kSndCursor);
        ListRowCursor() = static_cast<float>(r == 0 ? rows - 1 : r - 1);
    }
    if (IsButtonPressed(LogicalButton::Down)) {
        PlayFieldSound(kSndCursor);
        ListRowCursor() = static_cast<float>(r == rows - 1 ? 0 : r + 1);
    }
    return static_cast<int32_t>(ListRowCursor());
}

bool CloseListOnRequest(ScreenRun* run, int32_t* mode) {
    if (!IsButtonPressed(LogicalButton::Z) && !IsButtonPressed(LogicalButton::C)) return false;
    PlayFieldSound(kSndMenuClose);
    ListAnswerCursor() = ConfirmAnswer::Yes;
    eventState.eventStep += 1;
    ListRowCursor() = 0.0f;
    *mode = ListMode::List;
    run->open = false;
    return true;
}

void OpenConfirmation(int32_t* mode) {
    *mode = ListMode::Confirm;
    confirmSnapshot = MakeGraph(640, 480, 0);
    GetDrawScreenGraph(0, 0, 640, 480, confirmSnapshot, 1);
    snapshotHeld = true;
    PlayFieldSound(kSndDecide);
}

bool AnswerConfirmation(const char* prompt, int32_t* mode) {
    DrawConfirmation(prompt);
    if (IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::C)) {
        PlayFieldSound(kSndMenuClose);
        LeaveConfirmation(mode);
    }
    if (!IsButtonPressed(LogicalButton::X)) return false;
    if (ListAnswerCursor() == ConfirmAnswer::Yes) return true;
    PlayFieldSound(kSndMenuClose);
    LeaveConfirmation(mode);
    return false;
}

void ReleaseConfirmSnapshot() {
    if (!snapshotHeld) return;
    DeleteGraph(confirmSnapshot, 0);
    snapshotHeld = false;
}
