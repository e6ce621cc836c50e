// Every talk table of the rooms, by area, and the list of all of them.
#pragma once

#include <cstdint>

#include "events/event_model.h"
#include "events/talk/talk.h"

// ---- The opening rooms (opening.cpp) ------------------------------------------

// Room 1, story stage 0: the narration that starts the game proper.
extern const TalkTable kFirstMorningTalk;
// Room 1, story stage 15: the friends at the hero's bedside and the call
// from the princess's servant.
extern const TalkTable kTelephoneCallTalk;

// ---- The family house (family_house.cpp) ----------------------------------------

// Room 4: モモォ, ムムゥ and ママァ by story stage. Each has a first talk,
// which sets its talk flag at its end, and a later talk; the stage-2
// greetings have no flag. モモォ's later talks from stage 9 offer the
// treasure book.
extern const TalkTable kMomooTalk2, kMumuuTalk2, kMamaaTalk2;
extern const TalkTable kMomooFirstTalk4, kMomooLaterTalk4, kMumuuFirstTalk4, kMumuuLaterTalk4, kMamaaFirstTalk4,
    kMamaaLaterTalk4;
extern const TalkTable kMamaaFirstTalk7, kMamaaLaterTalk7;
extern const TalkTable kMomooFirstTalk9, kMomooLaterTalk9, kMumuuFirstTalk9, kMumuuLaterTalk9, kMamaaFirstTalk9,
    kMamaaLaterTalk9;
extern const TalkTable kMomooFirstTalk11, kMomooLaterTalk11, kMumuuFirstTalk11, kMumuuLaterTalk11;
extern const TalkTable kMomooFirstTalk13, kMomooLaterTalk13, kMumuuFirstTalk13, kMumuuLaterTalk13, kMamaaFirstTalk13,
    kMamaaLaterTalk13;
extern const TalkTable kMomooFirstTalk15, kMomooLaterTalk15, kMumuuFirstTalk15, kMumuuLaterTalk15, kMamaaFirstTalk15,
    kMamaaLaterTalk15;
extern const TalkTable kMomooFirstTalk17, kMomooLaterTalk17, kMumuuFirstTalk17, kMumuuLaterTalk17, kMamaaFirstTalk17,
    kMamaaLaterTalk17;
extern const TalkTable kMomooFirstTalk19, kMomooLaterTalk19, kMumuuFirstTalk19, kMumuuLaterTalk19, kMamaaFirstTalk19,
    kMamaaLaterTalk19;
extern const TalkTable kMomooFirstTalk21, kMomooLaterTalk21, kMumuuFirstTalk21, kMumuuLaterTalk21, kMamaaFirstTalk21,
    kMamaaLaterTalk21;

// モモォ's later talk at stage 21: after the book the room checks the
// collection itself (kCollectionCheckStep) and gives its reward
// (kCollectionRewardStep, which shows the message of
// kCollectionRewardShownStep for its one pass).
constexpr int16_t kCollectionCheckStep = 3;
constexpr int16_t kCollectionGoodbyeStep = 4;
constexpr int16_t kCollectionEndStep = 10;
constexpr int16_t kCollectionShortStep = 11;
constexpr int16_t kCollectionThanksStep = 12;
constexpr int16_t kCollectionRewardStep = 15;
constexpr int16_t kCollectionRewardShownStep = 16;

// ---- All of them ----------------------------------------------------------------

extern const TalkTable* const kAllTalkTables[];
extern const int32_t kAllTalkTableCount;
