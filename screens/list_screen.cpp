/*
 * Implements the helpers the weapon upgrade and the coin exchange share. The row and answer
 * cursors live in actor slot 10's floats, and a ScreenRun resets them at each opening. A pass runs
 * BeginListPass first; in list mode the screen draws its rows, then calls MoveListCursor and
 * CloseListOnRequest, and only then OpenConfirmation, so the still holds the finished list. In
 * confirm mode AnswerConfirmation draws the dialog and reads the keys; when it returns true, the
 * caller carries out the deed and releases the still.
 */
#include "screens/list_screen.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "screens/save_files.h"

namespace {

// Whether confirmSnapshot holds the still of a confirmation opened here.
bool snapshotHeld = false;

constexpr int32_t kBandAlpha = 180;

void LeaveConfirmation(int32_t* mode) {
    // The answer goes back to Yes so the next confirmation opens on "する".
    ListAnswerCursor() = ConfirmAnswer::Yes;
    *mode = ListMode::List;
    ReleaseConfirmSnapshot();
}

void DrawConfirmation(const char* prompt) {
    YesNoDialog dialog;
    dialog.background = confirmSnapshot;
    dialog.dim = GetColor(55, 55, 55);
    dialog.white = GetColor(255, 255, 255);
    dialog.cyan = GetColor(0, 255, 255);
    dialog.questionFont = plateFont;
    dialog.question = prompt;
    dialog.leftAnswer = "   す  る   ";
    dialog.rightAnswer = "　し な い　";
    DrawYesNoBoards(dialog);
    // Right is read after a Left move too: both together end on "しない".
    float& answer = ListAnswerCursor();
    if (answer == ConfirmAnswer::No && IsButtonPressed(LogicalButton::Left)) {
        PlayFieldSound(kSndCursor);
        answer = ConfirmAnswer::Yes;
    }
    if (answer == ConfirmAnswer::Yes && IsButtonPressed(LogicalButton::Right)) {
        PlayFieldSound(kSndCursor);
        answer = ConfirmAnswer::No;
    }
    // The plate index is 0 for Yes and 1 for No; any other float gives -1, and no plate is
    // highlighted.
    DrawYesNoAnswers(dialog, answer == ConfirmAnswer::Yes ? 0 : answer == ConfirmAnswer::No ? 1 : -1);
}

}  // namespace

float& ListRowCursor() {
    return eventState.actorY[10];
}

float& ListAnswerCursor() {
    return eventState.actorX[10];
}

void BeginListPass(ScreenRun* run, int32_t* mode) {
    // The same rule as a screen pass: the same or the next frameCounter continues a run; anything
    // else, or a run closed by CloseListOnRequest, is a fresh opening.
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
    // Both moves start from the row the pass began on: with 5 rows, row 4 and Down give 0, while
    // row 0 and Up give 4.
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
    // The owning event moves to its next step, which stops it calling the screen.
    eventState.eventStep += 1;
    ListRowCursor() = 0.0f;
    *mode = ListMode::List;
    // Marking the run shut makes even the very next pass count as a new opening.
    run->open = false;
    return true;
}

void OpenConfirmation(int32_t* mode) {
    *mode = ListMode::Confirm;
    // The still captures everything drawn so far in this pass, so it must come after the list and
    // band are drawn.
    TakeConfirmSnapshot();
    snapshotHeld = true;
    PlayFieldSound(kSndDecide);
}

bool AnswerConfirmation(const char* prompt, int32_t* mode) {
    DrawConfirmation(prompt);
    // The cancel does not return: X is still read below, with the answer now on Yes.
    if (IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::C)) {
        PlayFieldSound(kSndMenuClose);
        LeaveConfirmation(mode);
    }
    if (!IsButtonPressed(LogicalButton::X)) return false;
    // Only an exact 0.0 counts as yes; X on any other value closes the dialog.
    if (ListAnswerCursor() == ConfirmAnswer::Yes) return true;
    PlayFieldSound(kSndMenuClose);
    LeaveConfirmation(mode);
    return false;
}

void ReleaseConfirmSnapshot() {
    // The guard keeps a second way out in the same pass from deleting confirmSnapshot again.
    if (!snapshotHeld) return;
    DeleteGraph(confirmSnapshot, 0);
    snapshotHeld = false;
}
