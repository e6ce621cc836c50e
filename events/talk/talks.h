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

// ---- The elder's house, room 5 (elder_house.cpp) --------------------------------

// Stage 2: the elder's greeting; stage 4: his advice. Both may be heard
// again and again.
extern const TalkTable kElderGreetingTalk;
extern const TalkTable kElderAdviceTalk;
// Stage 3: the princess tells her story and the elder sends the friends
// out with her; the room's own step 70 takes them to the square.
extern const TalkTable kPrincessArrivalTalk;
// Stages 7, 9, 11, 13, 15, 17, 19 and 21, in that order: the first talk of
// the stage (its end sets the stage's talk flag), and the later talk that
// offers the bestiary.
constexpr int32_t kElderTalkStageCount = 8;
extern const TalkTable kElderFirstTalks[kElderTalkStageCount];
extern const TalkTable kElderLaterTalks[kElderTalkStageCount];

// ---- The workshop, room 6 (workshop.cpp) -----------------------------------------

// ペケジ's talks at stages 2, 4, 7, 9, 11, 13, 15, 17, 19 and 21, in that
// order: the first talk of the stage (its end sets the stage's flag, but
// at stage 2, which has none), and the later talk of stages 4 to 21. From
// stage 11 on the talks that offer the weapon upgrade open its screen.
constexpr int32_t kPekejiTalkStageCount = 10;
extern const TalkTable kPekejiFirstTalks[kPekejiTalkStageCount];
extern const TalkTable kPekejiLaterTalks[kPekejiTalkStageCount - 1];

// ---- The training ground, room 10 (training_ground.cpp) --------------------------

// テッケン's lesson: menus of the game's controls with their explanation
// boards, and the offer of a duel. Its first menu (step 1) and the answer
// to the offer (step 34) come from the tables below; leaving (27) and
// accepting the duel (120) are the room's.
extern const TalkTable kTrainerLessonTalk;
// The first menu below stage 9, from 9, from 13 and from 15.
constexpr int32_t kTrainerMenuCount = 4;
extern const TalkTable kTrainerMenuTalks[kTrainerMenuCount];
// The answer to the offer: once beaten, before the last stage, at it.
extern const TalkTable kTrainerOfferBeatenTalk;
extern const TalkTable kTrainerOfferTooEarlyTalk;
extern const TalkTable kTrainerOfferReadyTalk;
// After the duel: テッケン's words and the orb; its start (0) and its end
// (11) are the room's.
extern const TalkTable kTrainerAfterDuelTalk;

// ---- All of them ----------------------------------------------------------------

extern const TalkTable* const kAllTalkTables[];
extern const int32_t kAllTalkTableCount;
