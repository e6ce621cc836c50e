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

// ---- The lower ruins (lower_ruins.cpp) -------------------------------------------

// Rooms 73, 77 and 82: the notice at a hall's sealed door.
extern const TalkTable kSealedHallNoticeTalk;
// The guardian rooms of the lower ruins: the click after the guardian.
extern const TalkTable kLowerRuinsLockTalk;
// Room 86, stage 15: the guard robot waits for the party; the fight follows.
extern const TalkTable kGuardRobotMeetingTalk;
// Room 86, stage 17: the beaten robot flies off and the gear is found.
extern const TalkTable kGuardRobotAfterTalk;

// ---- The nadir (nadir.cpp) ----------------------------------------------------

// Room 87, stage 17: the friends' first look at the kingdom.
extern const TalkTable kKingdomEntranceTalk;
// Room 102, stage 17: the friends catch up, and the hero's reply decides how
// the spider drops.
extern const TalkTable kSpiderSceneTalk;
// Room 102, stage 19: the faster special attack, and the friends cheer.
extern const TalkTable kSpiderAfterTalk;

// ---- The palace's back entrance (palace.cpp) ------------------------------------------

// Room 106, stage 19: the friends find the elevator.
extern const TalkTable kElevatorFoundTalk;
// Room 110, stage 19: the entrance shuts and the attendant ココ joins.
extern const TalkTable kKokoJoinsTalk;
// Room 111: the notice at the locked door to room 134.
extern const TalkTable kKeyDoorNoticeTalk;
// Room 135, stage 19: the warrior ホロ bars the way; the clash and the fight.
extern const TalkTable kWarriorIntroTalk;
// Room 135, stage 21: the beaten warrior entrusts the princess to the hero.
extern const TalkTable kWarriorAfterTalk;
// Room 136, stage 21: ココ's plan before the throne room's door.
extern const TalkTable kThroneDoorPlanTalk;

// ---- All of them ----------------------------------------------------------------

extern const TalkTable* const kAllTalkTables[];
extern const int32_t kAllTalkTableCount;
