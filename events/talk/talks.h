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

// ---- The throne room and the front corridor (throne_room.cpp) ------------------

// The seen and way flags of the front corridor's, the hangar's and the
// deep layer's own events.
namespace PalaceFlag {
enum : int16_t {
    CorridorQuakeSeen = 128,     // room 138's quake conversation
    KokoFirstTalk = 130,         // room 140's first talks with ココ, じいや, the king, リベロ
    JiiyaFirstTalk = 131,
    KingFirstTalk = 132,
    LiberoFirstTalk = 133,
    RecordsRoomSeen = 146,       // room 146's records
    LadyMeetingSeen = 147,       // room 147's meeting; its fight starts then
    LadyBeaten = 148,            // set by the fight's end
    LadyFallShown = 149,         // set by the defeat animation; the scene after it runs
    RoseLockOpen = 151,          // room 141's lower door
    GreatDoorFirstSeen = 152,    // room 149's first conversation
    GreatDoorOpen = 159,         // room 149's great door to room 152
    DeepMeetingSeen = 183,       // room 148's meeting with ギョクロ and ココア
};
}

// Room 137, story stage 19: リベロ presses the captive princess; ホロ hears
// someone at the back entrance.
extern const TalkTable kThroneAudienceTalk;
// Room 137, story stage 21: the friends burst in, the hero drops from above,
// じい turns on everyone and carries ルナ off.
extern const TalkTable kThroneRescueTalk;
// Room 138, story stage 21: the quake of the weapon waking, and the way to it.
extern const TalkTable kCorridorQuakeTalk;
// Room 138: ミミィ's remark at the corridor's right edge.
extern const TalkTable kCorridorEdgeTalk;

// ---- The hangar and the deep layer (deep_layer.cpp) -----------------------------

// Room 140, story stage 21: the hangar found empty, the weapon rising into
// the sky, and リベロ's offer of a flying vehicle.
extern const TalkTable kHangarSceneTalk;
// Room 140 after that scene: the first and later talks of ココ, じいや, the
// king and リベロ (whose answer takes the party aboard).
extern const TalkTable kHangarKokoTalk;
extern const TalkTable kHangarKokoLaterTalk;
extern const TalkTable kHangarJiiyaTalk;
extern const TalkTable kHangarJiiyaLaterTalk;
extern const TalkTable kHangarKingTalk;
extern const TalkTable kHangarKingLaterTalk;
extern const TalkTable kHangarLiberoTalk;
extern const TalkTable kHangarLiberoLaterTalk;
// Room 141: the lower door's lock, without and with レディ's rose.
extern const TalkTable kRoseLockTalk;
extern const TalkTable kRoseLockOpensTalk;
// Room 146: ギョクロ reads the records of the humans and of マザー.
extern const TalkTable kRecordsRoomTalk;
// Room 147: レディ wakes and attacks; after her defeat, the rose.
extern const TalkTable kLadyMeetingTalk;
extern const TalkTable kLadyAfterTalk;
// Room 148: ギョクロ and ココア turn out to have followed the party.
extern const TalkTable kDeepMeetingTalk;
// Room 149: the great door found shut, and opened by the two flowers.
extern const TalkTable kGreatDoorFirstTalk;
extern const TalkTable kGreatDoorOpensTalk;

// ---- All of them ----------------------------------------------------------------

extern const TalkTable* const kAllTalkTables[];
extern const int32_t kAllTalkTableCount;
