/*
 * Shared first-dungeon helpers: drawing and placing the three friends, running a room's fixed
 * triggers, one-frame messages, the drop into a boss room and ルナ's unlock of an elevator stop.
 * Everything works on shared per-frame state: the friends' positions and facings sit in
 * eventState's actor slots, chosen through a FriendSlots map, and eventStep picks each frame's
 * work. Steps advance either by direct assignment or through MoveUntil once a coordinate reaches
 * its target. Room 26 calls RunUnlockScene and then DrawUnlockScene in the same frame, so the
 * drawing follows the step the runner has just set.
 */
#include "story/rooms/first_dungeon.h"

#include "events/dialogue.h"
#include "story/talk/talks.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "world/field.h"

namespace {

// The friends walk on the first two frames of their strips at 6 a second;
// each stands on a still frame of his or her own.
constexpr int32_t kWalkFrames = 2;
constexpr float kWalkFps = 6.0f;
constexpr int32_t kLunaStill = 2;
constexpr int32_t kHakaseStill = 5;
constexpr int32_t kMimiiStill = 2;

// The drop into a boss room: 4 pixels a frame down; the friends walk up at
// these speeds until ミミィ stands 32 pixels left of the hero.
constexpr float kFallStep = 4.0f;
constexpr float kLunaWalkUp = 1.0f;
constexpr float kMimiiWalkUp = -1.0f;
constexpr float kHakaseWalkUp = -1.8f;
constexpr float kMimiiBesideHero = 32.0f;

// Stepping out of the elevator, ルナ goes right, the others left.
constexpr float kLunaStepsOut = 1.0f;
constexpr float kHakaseStepsOut = -1.0f;
constexpr float kMimiiStepsOut = -2.0f;

// The unlock: the friends part until ルナ stands 40 pixels right of the
// hero; she walks on until 100 right of him, unlocks the door and turns;
// at the end they leave until ハカセ passes the hero.
constexpr float kLunaApart = 40.0f;
constexpr float kLunaToDoor = 1.0f;
constexpr float kLunaAtDoor = 100.0f;
constexpr float kLunaAway = -2.5f;
constexpr float kHakaseAway = 1.0f;
constexpr float kMimiiAway = 2.0f;

}  // namespace

// Cycles frames 0 and 1 of the strip, starting at frame 0.
void DrawFriendWalking(int32_t slot, ImageId strip) {
    DrawActor(slot, strip, 0, kWalkFrames, kWalkFps);
}

void DrawFriendStanding(int32_t slot, ImageId strip) {
    // Any strip other than ハカセ's or ミミィ's gets ルナ's still frame, 2.
    int32_t still = kLunaStill;
    if (strip == kImgHakase) still = kHakaseStill;
    if (strip == kImgMimii) still = kMimiiStill;
    DrawActor(slot, strip, still, 1, 1.0f);
}

void DrawFriendsWalking(const FriendSlots& cast) {
    DrawFriendWalking(cast.luna, kImgLuna);
    DrawFriendWalking(cast.hakase, kImgHakase);
    DrawFriendWalking(cast.mimii, kImgMimii);
}

void DrawFriendsStanding(const FriendSlots& cast) {
    DrawFriendStanding(cast.luna, kImgLuna);
    DrawFriendStanding(cast.hakase, kImgHakase);
    DrawFriendStanding(cast.mimii, kImgMimii);
}

void PlaceFriends(const FriendSlots& cast, float x, float y) {
    // All three are stacked on one point; a later step spreads them apart.
    for (int32_t slot : {cast.luna, cast.hakase, cast.mimii}) {
        eventState.actorX[slot] = x;
        eventState.actorY[slot] = y;
    }
}

// Always moves kStopCast's slots, whatever cast the caller uses. ハカセ and ミミィ move on every call,
// including the arriving one, so only ルナ's x decides when the step changes. For example, at 1
// pixel a frame ルナ needs about 40 calls to go from 250 to 290, and ミミィ moves about 80 pixels left
// in that time.
bool MoveFriendsApart(float lunaUntil, int32_t nextStep) {
    eventState.actorX[kStopCast.hakase] += kHakaseStepsOut;
    eventState.actorX[kStopCast.mimii] += kMimiiStepsOut;
    return MoveUntil(eventState.actorX[kStopCast.luna], kLunaStepsOut, Reach::AtLeast, lunaUntil, nextStep);
}

void RunBossSetupDrawn(BossSetupId setup, ImageId strip, int32_t frame, int32_t flip) {
    // The boss is drawn only in the frame the set-up actually ran. It is taken as the room's first
    // enemy and offset by the shake, the same way the residents are drawn.
    if (RunBossSetup(setup) != BossSetupResult::Ran) return;
    const RoomEnemy& boss = field.roomEnemies[0];
    DrawStripAtWorld(boss.x + static_cast<float>(screenShake.shakeOffsetX),
                     boss.y + static_cast<float>(screenShake.shakeOffsetY), flip, strip, frame, 1, 1.0f);
}

void FaceFriends(const FriendSlots& cast, uint8_t luna, uint8_t hakase, uint8_t mimii) {
    eventState.actorFacing[cast.luna] = luna;
    eventState.actorFacing[cast.hakase] = hakase;
    eventState.actorFacing[cast.mimii] = mimii;
}

void RunFixedTriggers(const RoomFixtures& room) {
    for (const SavePointFixture& point : room.savePoints) RunSavePoint(point);
    RunChestTriggers(room.chests);
    RunDoors(room.doors);
    RunExits(room.exits);
    RunFloorHazards(room.floorHazards);
    RunWallHazards(room.wallHazards);
    DrawChests(room.chests);
}

void FlashTalkMessage(const TalkTable& talk, int32_t shownStep, int32_t nextStep) {
    const TalkStep* row = FindTalkStep(talk, shownStep);
    // A missing row shows no message, but the step still advances, so the event cannot stall on
    // it.
    if (row != nullptr) ShowMessage(row->face, row->plate, row->lines[0], row->lines[1], row->lines[2], nextStep);
    eventState.eventStep = nextStep;
}

bool RunDropIn(const FriendSlots& cast, float floorY, float friendsX) {
    float* x = eventState.actorX;
    switch (eventState.eventStep) {
    case DropInStep::Fall:
        // The hero falls 4 pixels a frame. The Land step then snaps playerY to floorY, which
        // removes any overshoot from the last step.
        MoveUntil(hero.playerY, kFallStep, Reach::AtLeast, floorY, DropInStep::Land);
        return true;
    case DropInStep::Land:
        hero.playerJumping = 0;
        hero.playerY = floorY;
        eventState.eventStep = DropInStep::FriendsAppear;
        return true;
    case DropInStep::FriendsAppear:
        PlaceFriends(cast, friendsX, floorY);
        FaceFriends(cast, kFacesRight, kFacesLeft, kFacesLeft);
        eventState.eventStep = DropInStep::FriendsWalkUp;
        return true;
    case DropInStep::FriendsWalkUp:
        x[cast.luna] += kLunaWalkUp;
        x[cast.hakase] += kHakaseWalkUp;
        // ルナ walks right while the others walk left. ミミィ's x alone ends the walk, at 32 pixels
        // left of the hero's x.
        MoveUntil(x[cast.mimii], kMimiiWalkUp, Reach::AtMost, hero.playerX - kMimiiBesideHero, DropInStep::TalkStarts);
        return true;
    case DropInStep::TalkStarts:
        FaceFriends(cast, kFacesLeft, kFacesRight, kFacesRight);
        PlayFieldSound(kSndTalkOn);
        eventState.eventStep = DropInTalk::FirstWords;
        return true;
    // False lets the caller run the step as its own.
    default:
        return false;
    }
}

bool RunUnlockScene(const UnlockScene& scene) {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    hero.playerFacing = kFacesRight;
    // While the hero is airborne, the scene waits and the room's code is not run either.
    if (!HeroHasLanded(kStopFloorY)) return false;
    // The talk's own steps go first; the branches below run only for steps the talk does not take.
    if (RunTalkStep(*scene.talk)) return false;
    float* x = eventState.actorX;
    const int32_t step = eventState.eventStep;
    if (step == UnlockStep::SetUp) {
        hero.playerX = kUnlockStartX;
        hero.playerY = kStopFloorY;
        PlaceFriends(kStopCast, kUnlockStartX, kStopFloorY);
        FaceFriends(kStopCast, kFacesRight, kFacesRight, kFacesRight);
        // The room loader leaves the stops without music.
        ChangeEventMusic(EventMusicChildren);
        // The next step is 100, outside the talk's numbering; it leads to TalkStarts (1) once the
        // friends have parted.
        eventState.eventStep = UnlockStep::MoveApart;
    } else if (step == UnlockStep::MoveApart) {
        FaceFriends(kStopCast, kFacesRight, kFacesLeft, kFacesLeft);
        MoveFriendsApart(hero.playerX + kLunaApart, UnlockStep::TalkStarts);
    } else if (step == UnlockStep::TalkStarts) {
        eventState.actorFacing[kStopCast.hakase] = kFacesRight;
        eventState.actorFacing[kStopCast.mimii] = kFacesRight;
        PlayFieldSound(kSndTalkOn);
        eventState.eventStep = UnlockTalk::FirstWords;
    } else if (step == UnlockTalk::Unlock) {
        // With the window closed, no text is left on screen while ルナ walks.
        eventState.messageWindowState = MessageWindow::None;
        if (MoveUntil(x[kStopCast.luna], kLunaToDoor, Reach::AtLeast, hero.playerX + kLunaAtDoor,
                      UnlockTalk::AfterUnlock)) {
            // The sound plays and ルナ turns back only in the frame MoveUntil reports that she has
            // arrived.
            PlaySoundToEnd(kSndDecide);
            eventState.actorFacing[kStopCast.luna] = kFacesLeft;
        }
    } else if (step == scene.walkAwayStep) {
        eventState.messageWindowState = MessageWindow::None;
        FaceFriends(kStopCast, kFacesLeft, kFacesRight, kFacesRight);
        x[kStopCast.luna] += kLunaAway;
        x[kStopCast.mimii] += kMimiiAway;
        // ハカセ's x ends the walk once he has come back to the hero's x; the other two keep moving
        // until then.
        MoveUntil(x[kStopCast.hakase], kHakaseAway, Reach::AtLeast, hero.playerX, scene.endStep);
    } else {
        return true;
    }
    return false;
}

void DrawUnlockScene(const UnlockScene& scene) {
    const int32_t step = eventState.eventStep;
    // Nothing is drawn at SetUp, since the friends have not been placed yet, and nothing once the
    // scene's flag is set.
    if (gameState.eventFlags[scene.seenFlag] != 0 || step == UnlockStep::SetUp) return;
    if (step == UnlockStep::MoveApart || step == scene.walkAwayStep) {
        DrawFriendsWalking(kStopCast);
    } else if (step == UnlockTalk::Unlock) {
        // Only ルナ walks to the elevator; the other two stand.
        DrawFriendWalking(kStopCast.luna, kImgLuna);
        DrawFriendStanding(kStopCast.hakase, kImgHakase);
        DrawFriendStanding(kStopCast.mimii, kImgMimii);
    } else {
        DrawFriendsStanding(kStopCast);
    }
}
