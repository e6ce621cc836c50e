#include "events/dialogue.h"

#include <cstdint>

#include "frame/event_state.h"

namespace {

// Window states of the dialogue (messageWindowState).
constexpr int32_t kWindowNone = 0;
constexpr int32_t kWindowChoice = 4;

}  // namespace

void ShowMessage(int32_t, const char*, const char*, const char*, const char*, int32_t) {
    eventState.messageWindowState = 1;
}

void ShowEpithetChoice(const char*, const char*, const char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
    eventState.messageWindowState = kWindowChoice;
}

void DrawMessageWindow() {}
void DrawChoiceWindow() {}

void DrawDialogueWindows() {
    const int32_t state = eventState.messageWindowState;
    if (state == kWindowChoice) DrawChoiceWindow();
    if (state != kWindowNone && state != kWindowChoice) DrawMessageWindow();
}
