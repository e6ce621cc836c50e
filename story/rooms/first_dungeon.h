// What the rooms of the first dungeon (忘却ゾルネ, rooms 11 to 33) share:
// the three friends who walk with the hero through its scenes, the rooms
// that hold nothing but fixed triggers, the one-frame messages of the
// scenes, the drop into the boss rooms, and the scene in which ルナ unlocks
// an elevator stop.
#pragma once

#include <cstdint>

#include "events/boss_setups.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/talk/talk.h"
#include "frame/assets.h"

// Facings of the actor slots and the hero.
constexpr uint8_t kFacesRight = 0;
constexpr uint8_t kFacesLeft = 1;

// Door and exit sounds by index.
constexpr int8_t kRunningSteps = 2;  // 走り去る足音
constexpr int8_t kDoorHiss = 4;      // ドア　プシュー

// ---- The friends ------------------------------------------------------------------

// Which actor slot holds each friend: the elevator stops put ハカセ second,
// the boss rooms ミミィ.
struct FriendSlots {
    int8_t luna, hakase, mimii;
};
constexpr FriendSlots kStopCast = {0, 1, 2};
constexpr FriendSlots kBossRoomCast = {0, 2, 1};

// Their figures walking (the first two frames of each strip) or standing
// (each on a still frame of his or her own).
void DrawFriendsWalking(const FriendSlots& cast);
void DrawFriendsStanding(const FriendSlots& cast);
// One friend's figure walking or standing.
void DrawFriendWalking(int32_t slot, ImageId strip);
void DrawFriendStanding(int32_t slot, ImageId strip);
// All three at one place.
void PlaceFriends(const FriendSlots& cast, float x, float y);
// The elevator stops' friends step out of the door: ルナ to the right, the
// others to the left, until ルナ's x reaches lunaUntil; then nextStep. True
// in the frame they arrive.
bool MoveFriendsApart(float lunaUntil, int32_t nextStep);
// The facings of the three (1 faces left).
void FaceFriends(const FriendSlots& cast, uint8_t luna, uint8_t hakase, uint8_t mimii);

// ---- Rooms of fixed triggers --------------------------------------------------

// Every fixed trigger of a room without events, in one order: the save
// points, the chests, the doors, the exits and the hazards, then the
// pictures of the chests not yet opened.
void RunFixedTriggers(const RoomFixtures& room);

// ---- Scenes ---------------------------------------------------------------------

// The elevator door of the middle and lower stops (rooms 19 and 26): its
// picture on the screen and the zone in front of it.
constexpr int32_t kStopDoorX = 351, kStopDoorY = 288;
constexpr int32_t kStopElevatorRight = 383, kStopElevatorTop = 290, kStopElevatorBottom = 330;
// Where the hero stands at that door.
constexpr int16_t kStopDoorStandX = 367;

// A boss room's set-up, and in the frame it runs the boss's figure drawn
// once (one frame of its strip, with the screen shake), since the enemies
// of this frame have been drawn already.
void RunBossSetupDrawn(BossSetupId setup, ImageId strip, int32_t frame, int32_t flip);

// A message shown for one frame only, whatever is pressed: the text of the
// talk's row `shownStep` (the message before or after it holds the same
// text, so the window stays), then the event moves to nextStep.
void FlashTalkMessage(const TalkTable& talk, int32_t shownStep, int32_t nextStep);

// The drop into a boss room and the friends catching up (steps 1 to 9 of
// the intros of rooms 25 and 33): the hero falls onto the floor, the
// friends appear at friendsX and walk up to him, and the talk starts at
// DropInTalk::FirstWords. True when the step was one of these.
bool RunDropIn(const FriendSlots& cast, float floorY, float friendsX);
// Steps of the drop-in.
namespace DropInStep {
enum : int32_t {
    Fall = 1,
    Land = 6,
    FriendsAppear = 7,
    FriendsWalkUp = 8,
    TalkStarts = 9,
};
}

// The unlock of an elevator stop by ルナ (rooms 19 and 26), the steps the
// two rooms share: the set-up at x 250, the friends moving apart, the talk's
// start, ルナ's walk to the elevator (UnlockTalk) and the friends' walk
// away. The rest of the steps are the talk's and the room's own.
struct UnlockScene {
    const TalkTable* talk;
    int16_t walkAwayStep;  // handed back by the talk: the friends leave
    int16_t endStep;       // the talk's end, once they have left
    int16_t seenFlag;      // set by the talk's end
};
namespace UnlockStep {
enum : int32_t {
    SetUp = 0,
    MoveApart = 100,
    TalkStarts = 1,
};
}
// Where the unlock scene starts: the hero walks to x 250 on the stop's floor.
constexpr int16_t kUnlockStartX = 250;
constexpr int16_t kStopFloorY = 304;
// One frame of the scene (its guard tested by the room): the hero held
// facing right, the landing wait, then the step. True when the room's own
// code should run the step (one the scene does not know).
bool RunUnlockScene(const UnlockScene& scene);
// The friends' figures of the unlock scene by its step; none before its
// set-up has placed them or once it has ended.
void DrawUnlockScene(const UnlockScene& scene);
