/*
 * Plays talk tables one frame at a time. RunTalk marks the frame as an event's and hands the
 * current eventStep to RunTalkStep, which finds that step's row and acts on its kind. Message and
 * choice rows only open their window, passing on the next step. Gift and close-window rows move
 * eventStep themselves in one pass. Screen and exchange rows leave the step to what they hold
 * open, and end rows close the event.
 */
#include "story/talk/talk.h"

#include "events/dialogue.h"
#include "events/event_steps.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "screens/bestiary.h"
#include "screens/treasure_book.h"
#include "screens/weapon_upgrade.h"

namespace {

// Values outside the three screens do nothing.
void RunScreen(int16_t screen) {
    switch (screen) {
    case TalkScreenWeaponUpgrade: RunWeaponUpgradeScreen(); break;
    case TalkScreenBestiary: RunBestiaryScreen(); break;
    case TalkScreenTreasureBook: RunTreasureBookScreen(); break;
    default: break;
    }
}

void ShowMessageRow(const TalkStep& row, int32_t next) {
    ShowMessage(row.face, row.plate, row.lines[0], row.lines[1], row.lines[2], next);
}

}  // namespace

// This is a linear scan in table order; if a step number appears twice, only its first row is
// found.
const TalkStep* FindTalkStep(const TalkTable& talk, int32_t step) {
    for (int32_t i = 0; i < talk.stepCount; ++i) {
        if (talk.steps[i].step == step) return &talk.steps[i];
    }
    return nullptr;
}

bool RunTalkStep(const TalkTable& talk) {
    const TalkStep* row = FindTalkStep(talk, eventState.eventStep);
    if (row == nullptr) return false;
    switch (row->kind) {
    case TalkKind::Message:
        ShowMessageRow(*row, row->next[0]);
        break;
    case TalkKind::Choice:
        ShowEpithetChoice(row->lines[0], row->lines[1], row->lines[2], row->epithets[0], row->epithets[1],
                          row->epithets[2], row->next[0], row->next[1], row->next[2]);
        break;
    case TalkKind::Gift: {
        // The message before stays up for this pass; a press in it leads
        // where the gift leads, so it changes nothing.
        const TalkStep* shown = FindTalkStep(talk, row->value);
        // If the row for `value` is missing or is not a message, only the redisplay is skipped;
        // the sound and the items still come.
        if (shown != nullptr && shown->kind == TalkKind::Message) ShowMessageRow(*shown, row->next[0]);
        PlayFieldSound(kSndItemObtained);
        GiveItems(row->item, row->count);
        eventState.eventStep = row->next[0];
        break;
    }
    case TalkKind::CloseWindow:
        if (row->value != kNoSound) PlayFieldSound(row->value);
        eventState.messageWindowState = MessageWindow::None;
        eventState.eventStep = row->next[0];
        break;
    case TalkKind::Screen:
        RunScreen(row->value);
        break;
    case TalkKind::Exchange:
        eventState.exchangeOpen = 1;
        break;
    case TalkKind::End:
        if (row->value != kNoFlag) {
            EndEventWithFlag(row->value);
        } else {
            EndEvent();
        }
        break;
    }
    return true;
}

void RunTalk(const TalkTable& talk) {
    MarkEventFrame();
    if (!RunTalkStep(talk)) EndEvent();
}
