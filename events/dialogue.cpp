#include "events/dialogue.h"

#include <cstdint>

#include "frame/event_state.h"

namespace {

// Window states of the dialogue (messageWindowState).
constexpr int32_t kWindowNone = 0;
constexpr int32_t kWindowChoice = 4;

}  // namespace

void DrawMessageWindow() {}
void DrawChoiceWindow() {}

void DrawDialogueWindows() {
    const int32_t state = eventState.messageWindowState;
    if (state == kWindowChoice) DrawChoiceWindow();
    if (state != kWindowNone && state != kWindowChoice) DrawMessageWindow();
}
