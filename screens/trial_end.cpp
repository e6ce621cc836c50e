// The trial end: the closing messages through the dialogue's message step
// and window, the demo movie played to its end (no key cuts it short, and a
// movie that cannot be played goes straight on), then the field released
// and the game state reset for the title.
#include "screens/trial_end.h"

#include "dxlib.h"
#include "events/dialogue.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "screens/leave_field.h"

namespace {

// The closing messages, one per step from the first: no face, the voice
// from above. Line 2 of the third message is our own web address.
struct ClosingMessage {
    const char* lines[3];
};
constexpr ClosingMessage kClosingMessages[TrialEndStep::LastMessage] = {
    {{"体験版のプレイは", "ここまでです。", ""}},
    {{"もし興味をもたれたという", "奇特な方がいらしたら、一度", "HPを覗いてみて下さい。"}},
    {{"HP「ポムリカ」", "http://pomurika.example/", "です。"}},
    {{"製品版はノベルゲームと", "セットで300円となって", "おります。"}},
    {{"単品での販売は行って", "いませんのでご注意下さい。", "（無用な心配かも）"}},
    {{"では、最後にデモムービー", "を流してお別れです。", ""}},
    {{"体験版のプレイ、", "ありがとうございました！", "（別れだけは元気よく）"}},
};
constexpr int32_t kNoFace = 0;
constexpr const char* kPlate = "[ 天の声 ]";

// The movie at its own size, no key cutting it short.
constexpr int32_t kMovieScale = 1;
constexpr int32_t kMovieUncut = 1;

// Message window states that show the message window.
constexpr int32_t kNoWindow = 0;
constexpr int32_t kChoiceWindow = 4;

}  // namespace

void UpdateTrialEnd() {
    const int32_t step = eventState.eventStep;
    if (step == TrialEndStep::Brighten) {
        SetDrawBright(255, 255, 255);
        eventState.eventStep = TrialEndStep::FirstMessage;
    } else if (step >= TrialEndStep::FirstMessage && step <= TrialEndStep::LastMessage) {
        const ClosingMessage& message = kClosingMessages[step - TrialEndStep::FirstMessage];
        ShowMessage(kNoFace, kPlate, message.lines[0], message.lines[1], message.lines[2], step + 1);
    } else if (step == TrialEndStep::CloseWindow) {
        eventState.messageWindowState = kNoWindow;
        eventState.eventStep = TrialEndStep::Movie;
        return;
    } else if (step == TrialEndStep::Movie) {
        // Blocks until the movie has ended or the window was closed.
        PlayMovie(kRunTimeFiles[kFileDemoMovie], kMovieScale, kMovieUncut);
        eventState.eventStep = TrialEndStep::Reset;
    } else if (step == TrialEndStep::Reset) {
        ClearEventState();
        ReleaseFieldForTitle();
        StartOverAtTitle();
    }
    const int32_t window = eventState.messageWindowState;
    if (window != kNoWindow && window != kChoiceWindow) DrawMessageWindow();
}
