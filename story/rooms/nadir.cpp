// The nadir (rooms 87 and 93 to 101): the kingdom's entrance with its
// elevator and the friends' first look at the kingdom, and the defence
// line: long rooms of chests, three guardian rooms that shut the hero in
// at stage 17 until their guardian falls, and the rest room before the
// spider.
#include "dxlib.h"
#include "events/boss_setups.h"
#include "events/dialogue.h"
#include "events/elevator.h"
#include "events/event_model.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/field.h"

namespace {

constexpr int8_t kRunningSteps = 2;
constexpr int8_t kHiss = 4;

constexpr int8_t kSecondMetal = ItemKind::SecondMetal;
constexpr int8_t kDango = ItemKind::Dango;
constexpr int8_t kSuperDango = ItemKind::SuperDango;
constexpr int8_t kManDango = ItemKind::ManDango;
constexpr int8_t kLifeFragment = ItemKind::LifeFragment;
constexpr int8_t kShrinks = 26, kConductingVine = 28, kOmegaProof = 31, kSMichael = 35, kPolarapo = 40, kSCon = 41;
constexpr int8_t kImpulse = 42, kLogicBomb = 50, kStrangeBracelet = 52;

// ---- Room 87: the kingdom's entrance ----------------------------------------------

constexpr int32_t kEntrance = 87;
constexpr int32_t kEntranceStage = 17;
constexpr SavePointFixture kRoom87SavePoints[] = {{580, 304, kSavePointSlot}};
constexpr DoorFixture kRoom87Doors[] = {{26, 102, 240, 340, kEntrance, 86, kHiss, 0}};
constexpr ExitFixture kRoom87Exits[] = {{ExitKind::WalkRight, 625, 650, 280, 340, kEntrance, 93, kRunningSteps}};
constexpr int32_t kRoom87ElevatorLeft = 508, kRoom87ElevatorRight = 539;
constexpr int32_t kRoom87ElevatorTop = 290, kRoom87ElevatorBottom = 330;
// The arrival sets previousRoomId to 26 at its end, so a later load of the
// room does not play it again.
constexpr ElevatorArrival kRoom87Arrival = {508, 288, 304, 26};
constexpr float kRoom87SceneX = 380.0f;
constexpr float kRoom87Floor = 304.0f;
constexpr EventSpot kRoom87Spots[] = {{523, 304}, {380, 304}};  // the first standing at the elevator's door

// The scene's cast: ハカセ in slot 1, ミミィ in slot 2.
constexpr int32_t kHakaseSlot = 1, kMimiiSlot = 2;
constexpr int32_t kHakaseStanding = 5, kMimiiStanding = 2;
constexpr float kWalkFps = 6.0f;

// The scene's own steps; the talk hands back the friends' walk away
// (KingdomEntranceTalk::FriendsLeave).
enum EntranceStep : int32_t {
    EntranceSetUp = 0,
    EntranceFriendsWalk = 100,
    EntranceMusic = 1,
    EntranceEnd = 59,
};

void SetFriendsFacing(uint8_t facing) {
    eventState.actorFacing[kHakaseSlot] = eventState.actorFacing[kMimiiSlot] = facing;
}

void RunEntranceScene() {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    if (!HeroHasLanded(kRoom87Floor)) return;
    const int32_t step = eventState.eventStep;
    // Where ハカセ turns while he speaks, by the talk's rows.
    if (step == 17 || step == 27 || step == 30) eventState.actorFacing[kHakaseSlot] = 1;
    if (step == 23 || step == 28 || step == 32) eventState.actorFacing[kHakaseSlot] = 0;
    if (!RunTalkStep(kKingdomEntranceTalk)) {
        switch (step) {
        case EntranceSetUp:
            SetFriendsFacing(0);
            hero.playerX = kRoom87SceneX;
            hero.playerY = kRoom87Floor;
            for (int32_t slot : {kHakaseSlot, kMimiiSlot}) {
                eventState.actorX[slot] = kRoom87SceneX;
                eventState.actorY[slot] = kRoom87Floor;
            }
            eventState.eventStep = EntranceFriendsWalk;
            break;
        case EntranceFriendsWalk:
            SetFriendsFacing(1);
            eventState.actorX[kMimiiSlot] -= 2.0f;
            MoveUntil(eventState.actorX[kHakaseSlot], -1.0f, Reach::AtMost, hero.playerX - 40.0f, EntranceMusic);
            break;
        case EntranceMusic:
            SetFriendsFacing(0);
            PlayFieldSound(kSndTalkOn);
            hero.playerFacing = 1;
            ChangeEventMusic(EventMusicChildren);
            eventState.eventStep = KingdomEntranceTalk::FirstWords;
            break;
        case KingdomEntranceTalk::FriendsLeave:
            eventState.messageWindowState = MessageWindow::None;
            SetFriendsFacing(0);
            eventState.actorX[kMimiiSlot] += 2.0f;
            MoveUntil(eventState.actorX[kHakaseSlot], 1.0f, Reach::AtLeast, hero.playerX, EntranceEnd);
            break;
        case EntranceEnd: EndEventWithFlag(StoryFlag::KingdomEntranceSeen); return;
        default: break;
        }
    }
    const int32_t now = eventState.eventStep;
    if (now == EntranceSetUp || now == EntranceFriendsWalk || now == KingdomEntranceTalk::FriendsLeave) {
        DrawActor(kHakaseSlot, kImgHakase, 0, 2, kWalkFps);
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, kWalkFps);
    } else {
        DrawActor(kHakaseSlot, kImgHakase, kHakaseStanding, 1, 1.0f);
        DrawActor(kMimiiSlot, kImgMimii, kMimiiStanding, 1, 1.0f);
    }
}

// ---- The chest rooms ------------------------------------------------------------

constexpr ChestFixture kRoom93Chests[] = {
    {112, kOmegaProof, 134, -15},  {113, kLifeFragment, 492, 31}, {114, kSecondMetal, 976, 601},
    {115, kSMichael, 1610, 284},   {116, kSuperDango, 496, 293},  {117, kSCon, 2977, -15},
    {118, kSecondMetal, 2905, 72},
};
constexpr ExitFixture kRoom93Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 500, 600, 93, kEntrance, kRunningSteps},
    {ExitKind::WalkRight, 2985, 3015, 400, 600, 93, 94, kRunningSteps},
};

// Every chest in its slot's order; the last one's box lies wholly above the
// room's top, where the stand-in world lays no floor, so the tables the
// tools stand the hero at list the others.
constexpr ChestFixture kRoom94Chests[] = {
    {119, kManDango, 215, 629},     {120, kSecondMetal, 500, 231},  {121, kSuperDango, 284, 150},
    {122, kStrangeBracelet, 310, -14}, {123, kLifeFragment, 539, 17}, {124, kManDango, 1000, 629},
    {125, kLifeFragment, 2237, 42}, {126, kImpulse, 2533, -47},
};
constexpr std::span<const ChestFixture> kRoom94ListedChests{kRoom94Chests, std::size(kRoom94Chests) - 1};
constexpr FloorHazardFixture kRoom94FloorHazards[] = {{285, 1380, 670, 15, kNoBound, kNoBound}};
constexpr ExitFixture kRoom94Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 400, 540, 94, 93, kRunningSteps},
    {ExitKind::WalkRight, 2985, 3015, 400, 600, 94, 95, kRunningSteps},
};

constexpr SavePointFixture kRoom95SavePoints[] = {{2800, 563, kSavePointSlot}};
constexpr ChestFixture kRoom95Chests[] = {
    {127, kDango, 735, 525},       {128, kLifeFragment, 52, 31},  {129, kSecondMetal, 1010, 400},
    {130, kLogicBomb, 1380, -14},  {131, kSuperDango, 1821, 640}, {132, kLifeFragment, 2293, 44},
    {133, kConductingVine, 200, -15}, {134, kManDango, 2350, 44},
};
constexpr ExitFixture kRoom95Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 400, 600, 95, 94, kRunningSteps},
    {ExitKind::WalkRight, 2985, 3015, 500, 600, 95, 96, kRunningSteps},
};

constexpr ChestFixture kRoom99Chests[] = {
    {135, kSecondMetal, 1340, 629}, {136, kSuperDango, 2590, 629}, {137, kLifeFragment, 2415, 417},
    {138, kShrinks, 1300, 63},      {139, kSuperDango, 1665, 147}, {140, kSecondMetal, 2300, 48},
};
constexpr ExitFixture kRoom99Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 400, 600, 99, 98, kRunningSteps},
    {ExitKind::WalkRight, 2985, 3015, 400, 600, 99, 100, kRunningSteps},
};

constexpr ChestFixture kRoom100Chests[] = {
    {141, kSecondMetal, 980, 513}, {142, kSuperDango, 350, 513}, {143, kPolarapo, 850, 513},
    {144, kLifeFragment, 2060, 513}, {145, kDango, 1480, 636},
};
constexpr ExitFixture kRoom100Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 400, 600, 100, 99, kRunningSteps},
    {ExitKind::WalkRight, 2985, 3015, 400, 600, 100, 101, kRunningSteps},
};

constexpr SavePointFixture kRoom101SavePoints[] = {{500, 343, kSavePointSlot}};
constexpr ExitFixture kRoom101Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 280, 390, 101, 100, kRunningSteps},
    {ExitKind::WalkRight, 625, 650, 280, 390, 101, 102, kRunningSteps},
};

// The chests of a room: every trigger, then the figures of those still
// closed.
void RunChests(std::span<const ChestFixture> chests) {
    RunChestTriggers(chests);
    DrawChests(chests);
}

// ---- The guardian rooms of the defence line -----------------------------------------

constexpr int32_t kDefenceStage = 17;

// A guardian room: its set-up, the flag its guardian's death sets, the flag
// its quiet end sets, and its two exits.
struct DefenceGuardian {
    BossSetupId setup;
    int32_t guardianFlag;
    int32_t clearedFlag;
    std::span<const ExitFixture> exits;
};

constexpr ExitFixture kRoom96Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 500, 600, 96, 95, kRunningSteps},
    {ExitKind::WalkRight, 625, 650, 500, 600, 96, 97, kRunningSteps},
};
constexpr ExitFixture kRoom97Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 500, 600, 97, 96, kRunningSteps},
    {ExitKind::WalkRight, 625, 650, 500, 600, 97, 98, kRunningSteps},
};
constexpr ExitFixture kRoom98Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 500, 600, 98, 97, kRunningSteps},
    {ExitKind::WalkRight, 625, 650, 500, 600, 98, 99, kRunningSteps},
};
// Rooms 96 and 97 set their guardians up once the hero reaches this x.
constexpr EventSpot kDefenceSpots[] = {{330, 584}};

constexpr DefenceGuardian kGuardian96 = {SetupGuardian96, StoryFlag::Guardian96Beaten, StoryFlag::Room96Cleared,
                                         kRoom96Exits};
constexpr DefenceGuardian kGuardian97 = {SetupGuardian97, StoryFlag::Guardian97Beaten, StoryFlag::Room97Cleared,
                                         kRoom97Exits};
constexpr DefenceGuardian kGuardian98 = {SetupGuardian98, StoryFlag::Guardian98Beaten, StoryFlag::Room98Cleared,
                                         kRoom98Exits};

void DrawRecordOnce(int32_t slot, ImageId strip, int32_t flip) {
    const RoomEnemy& enemy = field.roomEnemies[slot];
    DrawStripAtWorld(enemy.x + static_cast<float>(screenShake.shakeOffsetX),
                     enemy.y + static_cast<float>(screenShake.shakeOffsetY), flip, strip, 0, 1, 1.0f);
}

// Room 96's four guardians arrive with a sound and a one-frame white flash.
void ShowRoom96Guardians() {
    PlayFieldSound(kSndPekoAttach);
    DrawFullScreenFlash(GetColor(255, 255, 255), kOpaque);
    DrawRecordOnce(0, kImgEnemyBlue04, 0);
    DrawRecordOnce(1, kImgEnemyBlue04, 0);
    DrawRecordOnce(2, kImgEnemyBlue04, 1);
    DrawRecordOnce(3, kImgEnemyBlue04, 1);
}

// A defence-line guardian room's frame: at stage 17 its fight, then, once
// the guardian is beaten and the hero is on the ground, the room's quiet
// end; the exits only once it has run. While the hero is in the air after
// the guardian's fall nothing else of the room runs.
void RunDefenceGuardian(const DefenceGuardian& room, void (*showGuardians)()) {
    if (gameState.storyStage == kDefenceStage) {
        if (RunBossSetup(room.setup) == BossSetupResult::Ran) showGuardians();
        if (gameState.eventFlags[room.guardianFlag] == 1 && gameState.eventFlags[room.clearedFlag] == 0) {
            if (hero.playerJumping != 0) return;
            MarkEventFrame();
            FreezeHero();
            if (eventState.eventStep == 0) EndEventWithFlag(room.clearedFlag);
        }
    }
    if (gameState.eventFlags[room.clearedFlag] == 1) RunExits(room.exits);
}

}  // namespace

const RoomFixtures kRoom87Fixtures = {.roomId = kEntrance,
                                      .savePoints = kRoom87SavePoints,
                                      .doors = kRoom87Doors,
                                      .exits = kRoom87Exits,
                                      .eventSpots = kRoom87Spots};
const RoomFixtures kRoom93Fixtures = {.roomId = 93, .chests = kRoom93Chests, .exits = kRoom93Exits};
const RoomFixtures kRoom94Fixtures = {
    .roomId = 94, .chests = kRoom94ListedChests, .exits = kRoom94Exits, .floorHazards = kRoom94FloorHazards};
const RoomFixtures kRoom95Fixtures = {
    .roomId = 95, .savePoints = kRoom95SavePoints, .chests = kRoom95Chests, .exits = kRoom95Exits};
const RoomFixtures kRoom96Fixtures = {.roomId = 96, .exits = kRoom96Exits, .eventSpots = kDefenceSpots};
const RoomFixtures kRoom97Fixtures = {.roomId = 97, .exits = kRoom97Exits, .eventSpots = kDefenceSpots};
const RoomFixtures kRoom98Fixtures = {.roomId = 98, .exits = kRoom98Exits};
const RoomFixtures kRoom99Fixtures = {.roomId = 99, .chests = kRoom99Chests, .exits = kRoom99Exits};
const RoomFixtures kRoom100Fixtures = {.roomId = 100, .chests = kRoom100Chests, .exits = kRoom100Exits};
const RoomFixtures kRoom101Fixtures = {.roomId = 101, .savePoints = kRoom101SavePoints, .exits = kRoom101Exits};

void RunRoom87Script() {
    RunSavePoint(kRoom87SavePoints[0]);
    if (ArrivedByElevator()) RunElevatorArrival(kRoom87Arrival);
    if (gameState.storyStage == kEntranceStage && gameState.eventFlags[StoryFlag::KingdomEntranceSeen] == 0 &&
        hero.playerX >= kRoom87SceneX) {
        RunEntranceScene();
    }
    RunDoors(kRoom87Doors);
    RunExits(kRoom87Exits);
    if (!EventRuns() && hero.playerX >= kRoom87ElevatorLeft) {
        TryEnterElevator(kRoom87ElevatorRight, kRoom87ElevatorTop, kRoom87ElevatorBottom, kRoom87Arrival.doorX,
                         kRoom87Arrival.doorY, kEntrance, kElevatorHall);
    }
}

void RunRoom93Script() {
    RunChests(kRoom93Chests);
    RunExits(kRoom93Exits);
}

void RunRoom94Script() {
    RunChests(kRoom94Chests);
    RunFloorHazards(kRoom94FloorHazards);
    RunExits(kRoom94Exits);
}

void RunRoom95Script() {
    RunSavePoint(kRoom95SavePoints[0]);
    RunChests(kRoom95Chests);
    RunExits(kRoom95Exits);
}

void RunRoom96Script() { RunDefenceGuardian(kGuardian96, ShowRoom96Guardians); }

void RunRoom97Script() {
    RunDefenceGuardian(kGuardian97, [] { DrawRecordOnce(0, kImgEnemySlide, 0); });
}

void RunRoom98Script() {
    RunDefenceGuardian(kGuardian98, [] { DrawRecordOnce(0, kImgEnemyGroundRunner, 0); });
}

void RunRoom99Script() {
    RunChests(kRoom99Chests);
    RunExits(kRoom99Exits);
}

void RunRoom100Script() {
    RunChests(kRoom100Chests);
    RunExits(kRoom100Exits);
}

void RunRoom101Script() {
    RunSavePoint(kRoom101SavePoints[0]);
    RunExits(kRoom101Exits);
}
