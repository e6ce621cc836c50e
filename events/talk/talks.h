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

// ---- The deep core (deep_core.cpp) ------------------------------------------

// Room 150: the companions wake the knight, who takes up the fight.
extern const TalkTable kKnightIntroTalk;
// Room 150: the beaten knight's last words, the gift and the way home.
extern const TalkTable kKnightAfterTalk;
// Room 153: the companions call the mother out and she breaks down.
extern const TalkTable kMotherIntroTalk;
// Room 153: the mother laid to rest, the carnation and two farewells.
extern const TalkTable kMotherAfterTalk;

// ---- The sky fortress (sky_fortress.cpp) --------------------------------------

// Room 156: the party's talk on the night flight to the fortress.
extern const TalkTable kNightFlightTalk;
// Room 157: リベロ's orders at the landing place.
extern const TalkTable kLandingTalk;
// Room 157: リベロ by the vehicle, who offers the flight back.
extern const TalkTable kLiberoAtTheGateTalk;
// Room 170: じい, ルナ and the war machine he climbs into.
extern const TalkTable kLastHallIntroTalk;
// Room 170: the beaten machine's last charge and the rescue from above.
extern const TalkTable kLastHallAfterTalk;
// Room 171: the reunion on the deck, ホロ wounded and the hero's leap.
extern const TalkTable kDeckIntroTalk;
// Room 171: the beaten machine's last charge before the rescue.
extern const TalkTable kDeckEndingTalk;
// Room 175: the party's talk on the flight home, into the staff roll.
extern const TalkTable kEndingFlightTalk;

// ---- All of them ----------------------------------------------------------------

extern const TalkTable* const kAllTalkTables[];
extern const int32_t kAllTalkTableCount;
