// The palace's back entrance (rooms 106 to 111): the elevator stop where
// the friends find the elevator at stage 19, the corridor that leads to the
// throne room until the audience there has run, the entrance that shuts
// behind the party and where the princess's attendant joins them, and the
// hub with its save point, three doors into the maze and the locked door
// that the key opens.
#include "events/dialogue.h"
#include "events/elevator.h"
#include "events/event_model.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/palace.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/shake.h"
#include "frame/story_flags.h"

namespace {

// Runs the per-frame scripts of rooms 106, 108, 110 and 111: constant fixture tables describe each
// room's save point, chests, exits and doors, and each RunRoomNNNScript hands them to shared
// runners in a fixed order. Rooms 106 and 110 also play a one-time scene at story stage 19 once
// the hero reaches a set x. Each scene is a step machine over eventState.eventStep: the file's own
// steps place and walk the actors, RunTalkStep drives the talk's steps, and EndEventWithFlag sets
// the flag that keeps the scene from starting again. Both scenes move and draw the friends through
// the helpers above and eventState's actor slots.
constexpr int8_t kBang = 1;
constexpr int8_t kRunningSteps = 2;
// kBang and kBigDoor fill the sound field of DoorFixture; the hub's key door uses kBigDoor, its
// maze doors kBang.
constexpr int8_t kBigDoor = 5;
// Both scenes start only while gameState.storyStage equals this value exactly; at any other stage
// rooms 106 and 110 skip them.
constexpr int32_t kSceneStage = 19;
// Frame rate given to DrawActor for every walking or running loop here; still poses are drawn as
// one frame at 1.0f.
constexpr float kWalkFps = 6.0f;

// The friends in the scenes of rooms 106 and 110.
constexpr int32_t kHakaseSlot = 1, kMimiiSlot = 2;
// Pose values DrawActor gets while the friends stand, in place of the 0 that starts their
// two-frame walk.
constexpr int32_t kHakaseStanding = 5, kMimiiStanding = 2;

// Both friends always face the same way. In the scenes, 1 goes with walks to the left and 0 with
// walks to the right.
void SetFriendsFacing(uint8_t facing) {
    eventState.actorFacing[kHakaseSlot] = eventState.actorFacing[kMimiiSlot] = facing;
}

// Both friends start on one spot; they only separate because the walk helpers move the kMimiiSlot
// actor 2 pixels a frame against the kHakaseSlot actor's 1.
void PlaceFriends(float x, float y) {
    for (int32_t slot : {kHakaseSlot, kMimiiSlot}) {
        eventState.actorX[slot] = x;
        eventState.actorY[slot] = y;
    }
}

// The friends walk in from the hero's spot until ハカセ is 40 pixels left
// of him; true in the frame they arrive.
bool FriendsWalkIn(int32_t next) {
    // Example: from a shared start at x 327 with the hero at 327, the kHakaseSlot actor stops at
    // 287 after about 40 frames while the kMimiiSlot actor moves about 80 pixels to 247, so the
    // two end up about 40 apart.
    eventState.actorX[kMimiiSlot] -= 2.0f;
    // Only the kHakaseSlot actor decides the end; MoveUntil is handed next as the step to go to on
    // arrival.
    return MoveUntil(eventState.actorX[kHakaseSlot], -1.0f, Reach::AtMost, hero.playerX - 40.0f, next);
}

// The friends walk off to the right, past the hero.
void FriendsWalkOff(int32_t next) {
    // Clears the message window before the walk, since the talk's last step hands over here.
    eventState.messageWindowState = MessageWindow::None;
    SetFriendsFacing(0);
    eventState.actorX[kMimiiSlot] += 2.0f;
    // Ends when the kHakaseSlot actor reaches the hero's x; in the walk-in's layout the kMimiiSlot
    // actor, 40 pixels behind and twice as fast, reaches his x in the same frame.
    MoveUntil(eventState.actorX[kHakaseSlot], 1.0f, Reach::AtLeast, hero.playerX, next);
}

// walking picks a two-frame loop from pose 0 at kWalkFps; otherwise each friend holds its one
// standing pose.
void DrawFriends(bool walking) {
    if (walking) {
        DrawActor(kHakaseSlot, kImgHakase, 0, 2, kWalkFps);
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, kWalkFps);
    } else {
        DrawActor(kHakaseSlot, kImgHakase, kHakaseStanding, 1, 1.0f);
        DrawActor(kMimiiSlot, kImgMimii, kMimiiStanding, 1, 1.0f);
    }
}

// ---- Room 106: the elevator stop -------------------------------------------------

constexpr int32_t kStop = 106;
constexpr SavePointFixture kRoom106SavePoints[] = {{545, 311, kSavePointSlot}};
// Each exit gives its kind, an x band at a screen edge, a y band, the room it leaves and the room
// it leads to: here left to room 102, right to room 108.
constexpr ExitFixture kRoom106Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 202, 450, kStop, 102, kRunningSteps},
    {ExitKind::WalkRight, 625, 650, 202, 450, kStop, 108, kRunningSteps},
};
// Only kRoom106ElevatorLeft gates the elevator check in RunRoom106Script; the right, top and
// bottom edges go to TryEnterElevator.
constexpr int32_t kRoom106ElevatorLeft = 443, kRoom106ElevatorRight = 474;
constexpr int32_t kRoom106ElevatorTop = 280, kRoom106ElevatorBottom = 330;
// Its doorX and doorY also serve as the door TryEnterElevator uses, so arriving and leaving share
// one door position.
constexpr ElevatorArrival kRoom106Arrival = {443, 290, 311, kStop};
// Both the x the hero must reach for the scene to start and the spot where the scene puts him and
// the friends.
constexpr float kRoom106SceneX = 327.0f;
constexpr float kRoom106Floor = 311.0f;
constexpr EventSpot kRoom106Spots[] = {{458, 311}, {327, 311}};

// The scene's own steps; the talk hands back the friends' walk away
// (ElevatorFoundTalk::FriendsLeave).
enum StopSceneStep : int32_t {
    StopSetUp = 0,
    StopFriendsWalk = 100,
    StopTalkSound = 1,
    StopEnd = 59,
};

void RunStopScene() {
    // Each scene frame zeroes the hero's horizontal speed so he stays where the scene placed him.
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    // Until HeroHasLanded reports true for the floor at y 311 the frame does nothing, drawing
    // included, so a hero who arrives in mid-air is waited for.
    if (!HeroHasLanded(kRoom106Floor)) return;
    // RunTalkStep takes the frame when the step belongs to the talk; only when it returns false
    // does the switch look at the scene's own steps.
    if (!RunTalkStep(kElevatorFoundTalk)) {
        switch (eventState.eventStep) {
        case StopSetUp:
            SetFriendsFacing(0);
            // Hero and friends are put on one spot at the scene's x and floor; the walk-in then
            // spreads the friends out to his left.
            hero.playerX = kRoom106SceneX;
            hero.playerY = kRoom106Floor;
            PlaceFriends(kRoom106SceneX, kRoom106Floor);
            eventState.eventStep = StopFriendsWalk;
            break;
        case StopFriendsWalk:
            hero.playerFacing = 1;
            SetFriendsFacing(1);
            FriendsWalkIn(StopTalkSound);
            break;
        case StopTalkSound:
            // Facing 0 turns the friends toward the hero, who stands to their right after the
            // walk-in.
            SetFriendsFacing(0);
            PlayFieldSound(kSndTalkOn);
            // Setting the talk's first step passes control to RunTalkStep from the next frame on.
            eventState.eventStep = ElevatorFoundTalk::FirstWords;
            break;
        case ElevatorFoundTalk::FriendsLeave: FriendsWalkOff(StopEnd); break;
        // Returning here skips drawing in the last frame; the flag stops RunRoom106Script from
        // starting the scene again.
        case StopEnd: EndEventWithFlag(StoryFlag::PalaceStopSceneSeen); return;
        // Steps the talk handles, or any value not listed, do nothing here.
        default: break;
        }
    }
    const int32_t now = eventState.eventStep;
    // The friends are drawn walking in the set-up frame, during the walk-in and during the
    // walk-off; at all other steps, the talk included, they stand.
    DrawFriends(now == StopSetUp || now == StopFriendsWalk || now == ElevatorFoundTalk::FriendsLeave);
}

// ---- Room 108: the corridor ----------------------------------------------------------

constexpr ChestFixture kRoom108Chests[] = {{146, 12, 326, 315}};
// The right exit leads to the throne room until the audience there has run,
// then to the back entrance.
constexpr ExitFixture kRoom108Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 202, 450, 108, kStop, kRunningSteps},
    {ExitKind::WalkRight, 625, 650, 202, 450, 108, 137, kRunningSteps},
    {ExitKind::WalkRight, 625, 650, 202, 450, 108, 110, kRunningSteps},
};

// ---- Room 110: the entrance that shuts ---------------------------------------------------

constexpr ExitFixture kRoom110Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 95, 330, 110, 108, kRunningSteps},
    {ExitKind::WalkRight, 625, 650, 95, 330, 110, 111, kRunningSteps},
};
// The hero must reach x 327 for the entrance scene, which then puts him and the friends here on
// the floor at y 304.
constexpr float kRoom110SceneX = 327.0f;
constexpr float kRoom110Floor = 304.0f;
constexpr EventSpot kRoom110Spots[] = {{327, 304}};
// ココ uses slot 0, apart from the friends' slots 1 and 2, so all three can be placed and drawn at
// once.
constexpr int32_t kKokoSlot = 0;
constexpr int32_t kKokoStanding = 4;
// ココ runs in from the right, bumps into the hero and bounces back.
constexpr float kKokoStartX = 670.0f;
// At 7 pixels a frame from x 670 to the hero's x plus 10 (337 when he stands at 327), the run
// takes about 48 frames.
constexpr float kKokoRunStep = -7.0f;
// 16 pixels above the floor at 304; rising and falling 1 pixel a frame takes about 32 frames,
// during which ココ drifts about 32 pixels right.
constexpr float kKokoBounceTop = 288.0f;

// The scene's own steps; the talk hands back ココ's run and the walk away
// (KokoJoinsTalk).
enum EntranceStep : int32_t {
    EntranceSlam = 0,
    EntranceSetUp = 100,
    EntranceFriendsWalk = 1,
    EntranceTalkSound = 2,
    EntranceKokoBouncesUp = 8,
    EntranceKokoLands = 9,
    EntranceEnd = 59,
};

void RunEntranceScene() {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    if (!HeroHasLanded(kRoom110Floor)) return;
    const int32_t step = eventState.eventStep;
    // KokoSpeaks is a talk step the switch never sees, so the turn happens here before
    // RunTalkStep: everyone faces right, toward ココ, who landed to the hero's right.
    if (step == KokoJoinsTalk::KokoSpeaks) {
        SetFriendsFacing(0);
        hero.playerFacing = 0;
    }
    if (!RunTalkStep(kKokoJoinsTalk)) {
        switch (step) {
        case EntranceSlam:
            // The shut door's bang and shake come first, before anyone is placed.
            PlayFieldSound(kSndEggBossLand);
            StartScreenShake(20, 3);
            eventState.eventStep = EntranceSetUp;
            break;
        case EntranceSetUp:
            eventState.actorFacing[kKokoSlot] = 1;
            SetFriendsFacing(0);
            hero.playerX = kRoom110SceneX;
            hero.playerY = kRoom110Floor;
            // ココ starts past the right exit band, which ends at 650, and only runs in once the
            // talk hands back KokoRuns.
            eventState.actorX[kKokoSlot] = kKokoStartX;
            eventState.actorY[kKokoSlot] = kRoom110Floor;
            PlaceFriends(kRoom110SceneX, kRoom110Floor);
            eventState.eventStep = EntranceFriendsWalk;
            break;
        case EntranceFriendsWalk:
            hero.playerFacing = 1;
            SetFriendsFacing(1);
            FriendsWalkIn(EntranceTalkSound);
            break;
        case EntranceTalkSound:
            PlayFieldSound(kSndTalkOn);
            eventState.eventStep = KokoJoinsTalk::FirstWords;
            break;
        case KokoJoinsTalk::KokoRuns:
            eventState.messageWindowState = MessageWindow::None;
            // The run ends within 10 pixels of the hero; the bomb sound and the shake mark the
            // frame of the bump.
            if (MoveUntil(eventState.actorX[kKokoSlot], kKokoRunStep, Reach::AtMost, hero.playerX + 10.0f,
                          EntranceKokoBouncesUp)) {
                PlayFieldSound(kSndBomb);
                StartScreenShake(30, 2);
            }
            break;
        case EntranceKokoBouncesUp:
            // Bounce up: 1 pixel right and 1 pixel up each frame until y 288.
            eventState.actorX[kKokoSlot] += 1.0f;
            MoveUntil(eventState.actorY[kKokoSlot], -1.0f, Reach::AtMost, kKokoBounceTop, EntranceKokoLands);
            break;
        case EntranceKokoLands:
            eventState.actorX[kKokoSlot] += 1.0f;
            if (MoveUntil(eventState.actorY[kKokoSlot], 1.0f, Reach::AtLeast, kRoom110Floor,
                          KokoJoinsTalk::KokoSpeaks)) {
                // On the landing frame y is pinned to the floor, so ココ stands exactly at 304
                // whatever MoveUntil left.
                eventState.actorY[kKokoSlot] = kRoom110Floor;
            }
            break;
        case KokoJoinsTalk::Leave:
            // ココ steps left 1 pixel a frame while the friends walk off to the right.
            eventState.actorX[kKokoSlot] -= 1.0f;
            FriendsWalkOff(EntranceEnd);
            break;
        case EntranceEnd: EndEventWithFlag(StoryFlag::PalaceEntranceSeen); return;
        default: break;
        }
    }
    const int32_t now = eventState.eventStep;
    // Walking is drawn for the slam and set-up frames and for the walk away; the run has its own
    // two-frame loop from pose 2; everything else, the bounce included, shows the standing pose.
    const bool walking = now == EntranceSlam || now == EntranceSetUp || now == KokoJoinsTalk::Leave;
    if (walking) {
        DrawActor(kKokoSlot, kImgKoko, 0, 2, kWalkFps);
    } else if (now == KokoJoinsTalk::KokoRuns) {
        DrawActor(kKokoSlot, kImgKoko, 2, 2, kWalkFps);
    } else {
        DrawActor(kKokoSlot, kImgKoko, kKokoStanding, 1, 1.0f);
    }
    DrawFriends(walking);
}

// ---- Room 111: the hub -------------------------------------------------------------

constexpr int32_t kHub = 111;
constexpr SavePointFixture kRoom111SavePoints[] = {{500, 402, kSavePointSlot}};
constexpr ChestFixture kRoom111Chests[] = {{147, 46, 500, 290}};
constexpr ExitFixture kRoom111Exits[] = {{ExitKind::WalkLeft, -10, 16, 423, 600, kHub, 110, kRunningSteps}};
// The three doors into the maze, then the key door to room 134.
constexpr DoorFixture kRoom111Doors[] = {
    {41, 91, 137, 187, kHub, 112, kBang, 0},
    {915, 965, 138, 188, kHub, 120, kBang, 0},
    {915, 965, 540, 590, kHub, 125, kBang, 0},
    {480, 520, 465, 520, kHub, 134, kBigDoor, 0},
};
// A talkZone value this file both sets and reads: RunKeyDoor sets it and RunRoom111Script then
// runs the locked-door notice.
constexpr int32_t kLockedNoticeZone = 19;

// The key door: Up held at it without the key asks for the notice (no talk
// sound, no turning); with the key a fresh Up opens it.
void RunKeyDoor() {
    // The key door is the fourth entry, kept out of the first three that RunRoom111Script hands to
    // RunDoors unchecked.
    const DoorFixture& door = kRoom111Doors[3];
    // The hero must be within the door's x range and at or below its top; its bottom is not
    // checked.
    if (hero.playerX < door.left || hero.playerX > door.right || hero.playerY < door.top) return;
    // CheckStatePad below 1 means Up is not held; a jumping hero is also ignored.
    if (CheckStatePad(padMap[LogicalButton::Up]) < 1 || hero.playerJumping != 0) return;
    // chestOpened is 1 once the key chest in room 133 has been opened; kDoorKeyChest names that
    // chest in both files.
    if (gameState.chestOpened[kDoorKeyChest] != 1) {
        eventState.talkZone = kLockedNoticeZone;
        return;
    }
    // With the key, the door goes through RunDoors alone as a one-entry span.
    RunDoors({&door, 1});
}

}  // namespace

const RoomFixtures kRoom106Fixtures = {
    .roomId = kStop, .savePoints = kRoom106SavePoints, .exits = kRoom106Exits, .eventSpots = kRoom106Spots};
// Room 108's table lists both right-edge exits even though its script runs only one of them per
// frame.
const RoomFixtures kRoom108Fixtures = {.roomId = 108, .chests = kRoom108Chests, .exits = kRoom108Exits};
const RoomFixtures kRoom110Fixtures = {.roomId = 110, .exits = kRoom110Exits, .eventSpots = kRoom110Spots};
const RoomFixtures kRoom111Fixtures = {.roomId = kHub,
                                       .savePoints = kRoom111SavePoints,
                                       .chests = kRoom111Chests,
                                       .doors = kRoom111Doors,
                                       .exits = kRoom111Exits};

// Order per frame: save point, elevator arrival, the stage-19 scene, the exits, then the elevator
// entry.
void RunRoom106Script() {
    RunSavePoint(kRoom106SavePoints[0]);
    if (ArrivedByElevator()) RunElevatorArrival(kRoom106Arrival);
    // All three must hold: stage 19 exactly, the scene flag still 0, and the hero at x 327 or
    // more; once started the scene keeps running because it pins the hero at 327 itself.
    if (gameState.storyStage == kSceneStage && gameState.eventFlags[StoryFlag::PalaceStopSceneSeen] == 0 &&
        hero.playerX >= kRoom106SceneX) {
        RunStopScene();
    }
    RunExits(kRoom106Exits);
    // The elevator is checked only with no event running and the hero at x 443 or more, so it
    // cannot cut the scene short.
    if (!EventRuns() && hero.playerX >= kRoom106ElevatorLeft) {
        TryEnterElevator(kRoom106ElevatorRight, kRoom106ElevatorTop, kRoom106ElevatorBottom, kRoom106Arrival.doorX,
                         kRoom106Arrival.doorY, kStop, kElevatorHall);
    }
}

void RunRoom108Script() {
    RunChestTriggers(kRoom108Chests);
    DrawChests(kRoom108Chests);
    const bool audienceSeen = gameState.eventFlags[StoryFlag::ThroneAudienceSeen] == 1;
    RunExits({&kRoom108Exits[0], 1});
    // Index 1 leads to room 137 and index 2 to room 110 over the same edge band; with
    // ThroneAudienceSeen at 1 only index 2 runs, otherwise only index 1.
    RunExits({&kRoom108Exits[audienceSeen ? 2 : 1], 1});
}

void RunRoom110Script() {
    // Same three checks as room 106, with room 110's flag and its x of 327.
    if (gameState.storyStage == kSceneStage && gameState.eventFlags[StoryFlag::PalaceEntranceSeen] == 0 &&
        hero.playerX >= kRoom110SceneX) {
        RunEntranceScene();
    }
    // The left exit back to room 108 opens only once HangarSceneSeen is 1; until then the entrance
    // stays shut behind the party, while the right exit to the hub is always live.
    if (gameState.eventFlags[StoryFlag::HangarSceneSeen] == 1) RunExits({&kRoom110Exits[0], 1});
    RunExits({&kRoom110Exits[1], 1});
}

void RunRoom111Script() {
    RunSavePoint(kRoom111SavePoints[0]);
    RunChestTriggers(kRoom111Chests);
    DrawChests(kRoom111Chests);
    RunExits(kRoom111Exits);
    RunDoors({kRoom111Doors, 3});
    // The notice check runs before RunKeyDoor, so a notice asked for in one frame starts in the
    // next.
    if (eventState.talkZone == kLockedNoticeZone) RunTalk(kKeyDoorNoticeTalk);
    RunKeyDoor();
}
