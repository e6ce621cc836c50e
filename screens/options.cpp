// The options screen and the capture of the pad buttons. Its board,
// optionsBoard, is the title's: loaded by the title's options choice, drawn
// here and deleted when the screen is left.
//
// An assignment step waits for a pad bit from 4 to 15 pressed in this very
// pass (the lowest, when several go down together), gives it to the row's
// button, and moves on once that bit is released. Step 1 first waits for
// the X press that started it to be released. The keyboard takes part
// through the hold counters: each button's key lights the pad bit that
// button reads, so every row can be done from the keyboard too.
#include "screens/options.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/geometry.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "screens/title.h"

namespace {

// Pad bits 0..3 are the directions, never taken.
constexpr int32_t kFirstButtonBit = 4;
constexpr int32_t kLastPadBit = 15;
constexpr int32_t kHighlightAlpha = 100;

// The phases of an assignment step are kept in eventCounters[0] and the
// captured bit in [1]. Row 1 first waits, in phase 0, for the X that started
// it to be let go; every row then searches for a fresh press in its search
// phase and waits for that bit's release in the phase after.
int32_t SearchPhase(int32_t step) {
    return step == OptionsStep::FirstRow ? 1 : 0;
}

struct Box {
    int32_t x1, y1, x2, y2;
};

// By step 0..7: the logical button of the row (or -1 for the two choices),
// where its number is drawn and the highlight box.
struct OptionsLine {
    int32_t button;
    int32_t numberY;
    Box highlight;
};
constexpr OptionsLine kLines[OptionsStep::Back + 1] = {
    {-1, 0, {239, 446, 305, 464}},
    {LogicalButton::Z, 135, {261, 130, 365, 160}},
    {LogicalButton::X, 180, {261, 175, 365, 205}},
    {LogicalButton::C, 225, {261, 220, 365, 250}},
    {LogicalButton::S, 270, {261, 265, 365, 295}},
    {LogicalButton::A, 313, {261, 310, 365, 340}},
    {LogicalButton::Esc, 358, {261, 355, 365, 385}},
    {-1, 0, {335, 447, 403, 464}},
};
constexpr int32_t kNumberX = 305;

int32_t& Phase() { return eventState.eventCounters[0]; }
int32_t& CapturedBit() { return eventState.eventCounters[1]; }

// The lowest pad bit from 4 to 15 pressed in this pass, or -1.
int32_t FindPressedBit() {
    for (int32_t bit = kFirstButtonBit; bit <= kLastPadBit; ++bit) {
        if (padHoldCounts[bit] == 1) return bit;
    }
    return -1;
}

// Takes a pressed bit for the button, then waits for its release; the
// release test runs in the pass of the find too, where it cannot succeed.
void CaptureAndRelease(int32_t button, int32_t searchPhase) {
    if (Phase() == searchPhase) {
        const int32_t bit = FindPressedBit();
        if (bit >= 0) {
            padMap[button] = bit;
            CapturedBit() = bit;
            Phase() = searchPhase + 1;
        }
    }
    if (Phase() == searchPhase + 1 && CheckStatePad(CapturedBit()) == 0) {
        Phase() = 0;
        CapturedBit() = 0;
        eventState.eventStep += 1;
    }
}

void Leave() {
    ClearEventState();
    DeleteGraph(optionsBoard, 0);
    sceneId = SceneId::Title;
    PlayFieldSound(kSndSaveDecide);
}

}  // namespace

void CaptureKeyAssignment() {
    const int32_t step = eventState.eventStep;
    if (step < OptionsStep::FirstRow || step > OptionsStep::LastRow) return;
    const int32_t searchPhase = SearchPhase(step);
    if (Phase() < searchPhase) {
        // The search begins in the pass after X is seen released.
        if (CheckStatePad(padMap[LogicalButton::X]) == 0) Phase() = searchPhase;
        return;
    }
    CaptureAndRelease(kLines[step].button, searchPhase);
}

void UpdateOptionsScreen() {
    const unsigned int yellow = GetColor(255, 255, 0);
    const unsigned int white = GetColor(255, 255, 255);
    DrawAnimAtWorld(320.0f, 240.0f, 0, &optionsBoard, 1, 1.0f, 1.0, 0.0);
    const int32_t step = eventState.eventStep;
    if (step >= OptionsStep::Start && step <= OptionsStep::Back) {
        const Box& box = kLines[step].highlight;
        SetDrawBlendMode(1, kHighlightAlpha);
        DrawBox(box.x1, box.y1, box.x2, box.y2, yellow, 1);
        SetDrawBlendMode(0, 0);
    }
    for (int32_t row = OptionsStep::FirstRow; row <= OptionsStep::LastRow; ++row) {
        DrawFormatStringToHandle(kNumberX, kLines[row].numberY, white, menuFont, "%d", padMap[kLines[row].button]);
    }
    if (step == OptionsStep::Start) {
        if (IsButtonPressed(LogicalButton::X)) {
            eventState.eventStep = OptionsStep::FirstRow;
            CaptureKeyAssignment();
            return;
        }
        if (IsButtonPressed(LogicalButton::Right)) {
            eventState.eventStep = OptionsStep::Back;
            PlayFieldSound(kSndCursor);
        }
    } else if (step == OptionsStep::Back) {
        if (IsButtonPressed(LogicalButton::X)) {
            Leave();
            return;
        }
        if (IsButtonPressed(LogicalButton::Left)) {
            eventState.eventStep = OptionsStep::Start;
            PlayFieldSound(kSndCursor);
        }
    }
    CaptureKeyAssignment();
}
