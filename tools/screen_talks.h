// Stand-in talks for the screens that the village's events open (the
// weapon upgrade, the coin exchange, the bestiary and the treasure book),
// for the tests and the replay runner while no room script opens them yet.
//
// A talk plays the steps a village talk takes around its screen, one per
// pass, as a running event does: its opening step plays the talk's sound,
// shuts the message window and moves on; the next step runs the screen (the
// exchange's step writes exchangeOpen, and the pass runs the overlay at its
// end as the in-game frame does) until the screen moves eventStep on; then
// the event ends with eventState cleared. A pass of the frame loop with a
// talk running takes the in-game frame's place: no field is drawn under it.
#pragma once

#include <cstdint>
#include <cstring>

#include "dxlib.h"
#include "events/dialogue.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "screens/bestiary.h"
#include "screens/coin_exchange.h"
#include "screens/treasure_book.h"
#include "screens/weapon_upgrade.h"

namespace screen_talks {

enum class Talk {
    WeaponUpgrade,
    CoinExchange,
    Bestiary,
    TreasureBook,
};

// The screen's name on the replay runner's command line (--screen).
inline const char* TalkName(Talk talk) {
    switch (talk) {
    case Talk::WeaponUpgrade: return "upgrade";
    case Talk::CoinExchange: return "exchange";
    case Talk::Bestiary: return "bestiary";
    case Talk::TreasureBook: return "treasure-book";
    }
    return nullptr;
}

inline bool FindTalk(const char* name, Talk* talk) {
    for (Talk t : {Talk::WeaponUpgrade, Talk::CoinExchange, Talk::Bestiary, Talk::TreasureBook}) {
        if (std::strcmp(TalkName(t), name) == 0) {
            *talk = t;
            return true;
        }
    }
    return false;
}

// The talk's steps, in eventState.eventStep.
enum TalkStep : int32_t {
    OpenScreen = 0,
    RunScreen = 1,
    EndTalk = 2,
};

struct TalkRun {
    Talk talk;
    bool running;
};

// The sound each talk opens its screen with.
inline int32_t OpeningSound(Talk talk) {
    switch (talk) {
    case Talk::WeaponUpgrade:
    case Talk::CoinExchange: return kSndTalkOn;
    case Talk::Bestiary: return kSndPageTurn;
    case Talk::TreasureBook: return kSndDecide;
    }
    return kSndTalkOn;
}

// One step of a running talk, with eventActive set as a running event sets it.
inline void RunTalkStep(TalkRun* run) {
    eventState.eventActive = 1;
    switch (eventState.eventStep) {
    case OpenScreen:
        PlayFieldSound(OpeningSound(run->talk));
        eventState.messageWindowState = 0;
        eventState.eventStep = RunScreen;
        break;
    case RunScreen:
        switch (run->talk) {
        case Talk::WeaponUpgrade: RunWeaponUpgradeScreen(); break;
        case Talk::CoinExchange: eventState.exchangeOpen = 1; break;
        case Talk::Bestiary: RunBestiaryScreen(); break;
        case Talk::TreasureBook: RunTreasureBookScreen(); break;
        }
        break;
    default:
        ClearEventState();
        run->running = false;
        break;
    }
}

// One pass of the frame loop while the talk runs, the talk in the in-game
// frame's place: input, the talk's step, the dialogue window and the
// exchange overlay last, the frame count and the flip.
inline void RunTalkPass(TalkRun* run) {
    UpdateKeyHoldCounts();
    UpdatePadHoldCounts();
    UpdateScreenShake();
    eventState.eventActive = 0;
    if (run->running) RunTalkStep(run);
    DrawDialogueWindows();
    if (eventState.exchangeOpen == 1) UpdateCoinExchange();
    frameCounter += 1;
    ScreenFlip();
}

}  // namespace screen_talks
