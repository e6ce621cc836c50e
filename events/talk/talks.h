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

// ---- The first dungeon (first_dungeon.cpp) ---------------------------------------

// The first dungeon's own seen flags: each scene sets its flag at its end.
namespace DungeonFlag {
enum : int16_t {
    FirstArrivalSeen = 8,   // room 11: the first arrival and the call
    EggIntroSeen = 9,       // room 15: the egg wakes; its fight may start
    MiddleUnlockSeen = 12,  // room 19: the elevator unlocked
    BatIntroSeen = 20,      // room 25: the bat swoops down; its fight may start
    DoubleJumpSeen = 21,    // room 25: the talk after the fight; the exit opens
    LowerUnlockSeen = 22,   // room 26: the elevator unlocked and the second call
    RobotIntroSeen = 30,    // room 33: ガニメデ rams the hero; the fight may start
    AfterRobotSeen = 31,    // room 33: the talk after the fight; the exit opens
};
}

// Room 11, on the first ride down: the friends' arrival and じいや's call.
extern const TalkTable kFirstArrivalTalk;
// Room 15, story stage 4: the sleeping egg wakes.
extern const TalkTable kEggTalk;
// Room 15, story stage 7: the costume set and how to change clothes.
extern const TalkTable kCostumeTalk;
// Room 19, story stage 7: ルナ unlocks the middle elevator.
extern const TalkTable kMiddleUnlockTalk;
// Room 25, story stage 7: the bat swoops down.
extern const TalkTable kBatTalk;
// Room 25, story stage 9: the double jump and the friends' worries.
extern const TalkTable kDoubleJumpTalk;
// Room 26, story stage 9: the lower elevator, じいや's and ココ's call and
// the way to the kingdom.
extern const TalkTable kLowerUnlockTalk;
// Room 33, story stage 9: ガニメデ comes for ルナ.
extern const TalkTable kGanymedeTalk;
// Room 33, story stage 11: the robot beaten and the gear found.
extern const TalkTable kAfterGanymedeTalk;

// ---- All of them ----------------------------------------------------------------

extern const TalkTable* const kAllTalkTables[];
extern const int32_t kAllTalkTableCount;
