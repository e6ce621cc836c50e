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

// ---- The ruins (ruins.cpp) --------------------------------------------------------

// Room 44, stage 11: ルナ tells that the land lies in the sky.
extern const TalkTable kSkyTalk;
// Room 53, stage 13: the special attack is learned.
extern const TalkTable kSpecialAttackLessonTalk;
// Room 58, stage 13: ルナ leaves her telephone with the hero.
extern const TalkTable kPhoneEntrustedTalk;
// Room 59, stage 13: the man in the white coat at the laboratory's door.
extern const TalkTable kWhiteCoatTalk;
// Room 69, stage 13: the friends' talk that the ruins boss interrupts.
extern const TalkTable kSpinningFigureTalk;
// Room 69, stage 15: the air dash is learned.
extern const TalkTable kAirDashLessonTalk;
// Room 70, stage 15: ホロ and リベロ take ルナ away.
extern const TalkTable kCaptureTalk;

// ---- The laboratory, room 60 (laboratory.cpp) --------------------------------------

// The first visit at stage 13.
extern const TalkTable kLabEntryTalk;
extern const TalkTable kTeaMachineTalk;
extern const TalkTable kSealedDoorTalk;
// The scientist ギョクロ by stage; at stage 21 by the end-game flags.
extern const TalkTable kScientistTalk13;
extern const TalkTable kScientistTalk15;
extern const TalkTable kScientistTalk17;
extern const TalkTable kScientistTalk19Long;
extern const TalkTable kScientistTalk19Short;
extern const TalkTable kScientistTalk21Orbs;
extern const TalkTable kScientistTalk21DoorOpen;
extern const TalkTable kScientistTalk21Mother;
extern const TalkTable kScientistTalk21Farewell;
extern const TalkTable kScientistTalk21AfterFarewell;
// The assistant ココア likewise.
extern const TalkTable kAssistantTalk13;
extern const TalkTable kAssistantTalk15;
extern const TalkTable kAssistantTalk17;
extern const TalkTable kAssistantTalk19;
extern const TalkTable kAssistantTalk21Orbs;
extern const TalkTable kAssistantTalk21DoorOpen;
extern const TalkTable kAssistantTalk21Mother;
extern const TalkTable kAssistantTalk21Farewell;
extern const TalkTable kAssistantTalk21AfterFarewell;

// ---- All of them ----------------------------------------------------------------

extern const TalkTable* const kAllTalkTables[];
extern const int32_t kAllTalkTableCount;
