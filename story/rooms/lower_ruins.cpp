// The lower ruins (rooms 71 to 85): the elevator stop, two corridors, the
// three lock halls and their nine stage-15 guardians, and the rest room
// before the guard robot.
//
// Each hall's sealed door opens once the guardians of its rooms are all
// beaten: a guardian room shuts the hero in from his entry at stage 15 (its
// fight starts at once), and after the guardian's death a click and a
// message set the room's lock flag, which opens its door back and counts
// for the hall. Until the last lock of a hall is open, Up at its sealed
// door gives a notice instead.
#include "events/boss_setups.h"
#include "events/elevator.h"
#include "events/event_model.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/shared_talks.h"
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

// Door and exit sounds by index.
constexpr int8_t kRunningSteps = 2;
constexpr int8_t kHiss = 4;

// The stage at which the guardians stand.
constexpr int32_t kGuardianStage = 15;

// Item indices of the chests: ItemKind values, then treasures.
constexpr int8_t kSecondMetal = ItemKind::SecondMetal;
constexpr int8_t kDango = ItemKind::Dango;
constexpr int8_t kSuperDango = ItemKind::SuperDango;
constexpr int8_t kManDango = ItemKind::ManDango;
constexpr int8_t kLifeFragment = ItemKind::LifeFragment;
constexpr int8_t kIllegal = 30, kScore7 = 32, kFiveLightStone = 37, kGringham = 38, kOrichalcum = 43;
constexpr int8_t kThousandStitches = 51;

// ---- Room 71: the elevator stop ---------------------------------------------------

constexpr int32_t kElevatorStop = 71;
constexpr SavePointFixture kRoom71SavePoints[] = {{470, 304, kSavePointSlot}};
constexpr ExitFixture kRoom71Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 202, 450, kElevatorStop, 70, kRunningSteps},
    {ExitKind::WalkRight, 625, 650, 202, 450, kElevatorStop, 72, kRunningSteps},
};
// The elevator's door: tried from x 351, its zone up to x 383 and y 290..330.
constexpr int32_t kRoom71ElevatorLeft = 351, kRoom71ElevatorRight = 383;
constexpr int32_t kRoom71ElevatorTop = 290, kRoom71ElevatorBottom = 330;
constexpr ElevatorArrival kRoom71Arrival = {351, 288, 304, kElevatorStop};
constexpr EventSpot kRoom71Spots[] = {{367, 304}};  // standing at the elevator's door

// ---- Room 72: a corridor ---------------------------------------------------------

constexpr SavePointFixture kRoom72SavePoints[] = {{760, 72, kSavePointSlot}};
constexpr ChestFixture kRoom72Chests[] = {
    {96, kOrichalcum, 19, -15},
    {97, kSuperDango, 645, 425},
    {98, kManDango, 977, -15},
    {99, kSecondMetal, 790, 425},
};
constexpr FloorHazardFixture kRoom72FloorHazards[] = {{220, 630, 455, 15, kNoBound, kNoBound}};
constexpr ExitFixture kRoom72Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 323, 450, 72, 71, kRunningSteps},
    {ExitKind::WalkRight, 985, 1015, 322, 450, 72, 73, kRunningSteps},
};

// ---- The lock halls ---------------------------------------------------------------

// A hall: its doors (the sealed one last), its chests, the lock flags its
// sealed door waits for, and the notice on that door while it is sealed.
struct LockHall {
    std::span<const DoorFixture> doors;
    std::span<const ChestFixture> chests;
    std::span<const int32_t> lockFlags;
    std::span<const TalkZoneFixture> notice;
};

constexpr ExitFixture kRoom73Exits[] = {{ExitKind::WalkLeft, -10, 16, 202, 340, 73, 72, kRunningSteps}};
constexpr DoorFixture kRoom73Doors[] = {
    {41, 79, 65, 150, 73, 74, kHiss, 0},
    {303, 337, 241, 330, 73, 75, kHiss, 0},
    {586, 622, 64, 154, 73, 76, kHiss, 0},
    {286, 355, 102, 193, 73, 77, kHiss, 0},
};
constexpr ChestFixture kRoom73Chests[] = {{100, kScore7, 601, -15}, {101, kDango, 601, 303}};
constexpr int32_t kRoom73Locks[] = {StoryFlag::Room74Unlocked, StoryFlag::Room75Unlocked, StoryFlag::Room76Unlocked};
constexpr TalkZoneFixture kRoom73Notice[] = {{286, 355, 102, 193, kLockedDoorSlot, kLockedDoorTalkZone}};
constexpr LockHall kRoom73Hall = {kRoom73Doors, kRoom73Chests, kRoom73Locks, kRoom73Notice};

constexpr SavePointFixture kRoom77SavePoints[] = {{494, 464, kSavePointSlot}};
constexpr DoorFixture kRoom77Doors[] = {
    {15, 53, 401, 490, 77, 78, kHiss, 0},    {121, 157, 201, 290, 77, 79, kHiss, 0},
    {635, 671, 201, 290, 77, 80, kHiss, 0},  {746, 786, 401, 490, 77, 81, kHiss, 0},
    {364, 435, 102, 193, 77, 73, kHiss, 0},  {365, 436, 399, 490, 77, 82, kHiss, 0},
};
constexpr ChestFixture kRoom77Chests[] = {
    {102, kLifeFragment, 45, 39}, {103, kFiveLightStone, 751, 39}, {104, kManDango, 373, -15},
    {105, kIllegal, 423, -15},    {106, kLifeFragment, 220, 465},
};
constexpr int32_t kRoom77Locks[] = {StoryFlag::Room78Unlocked, StoryFlag::Room79Unlocked, StoryFlag::Room80Unlocked,
                                    StoryFlag::Room81Unlocked};
constexpr TalkZoneFixture kRoom77Notice[] = {{365, 436, 399, 490, kLockedDoorSlot, kLockedDoorTalkZone}};
constexpr LockHall kRoom77Hall = {kRoom77Doors, kRoom77Chests, kRoom77Locks, kRoom77Notice};

constexpr DoorFixture kRoom82Doors[] = {
    {540, 576, 38, 128, 82, 83, kHiss, 0},
    {746, 786, 560, 650, 82, 84, kHiss, 0},
    {15, 88, 115, 206, 82, 77, kHiss, 0},
    {15, 88, 559, 650, 82, 85, kHiss, 0},
};
constexpr ChestFixture kRoom82Chests[] = {
    {107, kLifeFragment, 758, -15}, {108, kSuperDango, 759, 348}, {109, kThousandStitches, 400, 625},
};
constexpr int32_t kRoom82Locks[] = {StoryFlag::Room83Unlocked, StoryFlag::Room84Unlocked};
constexpr TalkZoneFixture kRoom82Notice[] = {{15, 88, 559, 650, kLockedDoorSlot, kLockedDoorTalkZone}};
constexpr LockHall kRoom82Hall = {kRoom82Doors, kRoom82Chests, kRoom82Locks, kRoom82Notice};

// ---- The guardian rooms -------------------------------------------------------------

// A guardian room: its set-up, the flag its guardian's death sets, the lock
// flag its scene sets, its door back to the hall, and the pictures of the
// records drawn in the frame the fight starts (kNoPicture: that record is
// not drawn then).
constexpr int32_t kNoPicture = -1;
struct GuardianRoom {
    BossSetupId setup;
    int32_t guardianFlag;
    int32_t lockFlag;
    std::span<const DoorFixture> doorBack;
    int32_t pictures[4];
};

constexpr DoorFixture kRoom74Doors[] = {{19, 57, 227, 318, 74, 73, kHiss, 0}};
constexpr DoorFixture kRoom75Doors[] = {{19, 57, 239, 330, 75, 73, kHiss, 0}};
constexpr DoorFixture kRoom76Doors[] = {{40, 80, 241, 330, 76, 73, kHiss, 0}};
constexpr DoorFixture kRoom78Doors[] = {{40, 80, 241, 330, 78, 77, kHiss, 0}};
constexpr DoorFixture kRoom79Doors[] = {{40, 78, 360, 450, 79, 77, kHiss, 0}};
constexpr DoorFixture kRoom80Doors[] = {{19, 57, 241, 330, 80, 77, kHiss, 0}};
constexpr DoorFixture kRoom81Doors[] = {{13, 53, 241, 330, 81, 77, kHiss, 0}};
constexpr DoorFixture kRoom83Doors[] = {{40, 79, 240, 330, 83, 82, kHiss, 0}};
constexpr DoorFixture kRoom84Doors[] = {{40, 79, 240, 330, 84, 82, kHiss, 0}};
// Room 80's wall hurts the hero whose right edge reaches it while the
// guardian lives.
constexpr WallHazardFixture kRoom80Walls[] = {{1, 512, 20, 350, 20}};

constexpr int32_t kNone = kNoPicture;
constexpr GuardianRoom kGuardian74 = {SetupGuardian74, StoryFlag::Guardian74Beaten, StoryFlag::Room74Unlocked,
                                      kRoom74Doors, {kImgEnemyMeteorCore, kNone, kNone, kNone}};
constexpr GuardianRoom kGuardian75 = {SetupGuardian75, StoryFlag::Guardian75Beaten, StoryFlag::Room75Unlocked,
                                      kRoom75Doors, {kImgEnemyVolcanoCore, kNone, kNone, kNone}};
constexpr GuardianRoom kGuardian76 = {SetupGuardian76, StoryFlag::Guardian76Beaten, StoryFlag::Room76Unlocked,
                                      kRoom76Doors, {kImgEnemyBossUrchin, kNone, kNone, kNone}};
constexpr GuardianRoom kGuardian78 = {SetupGuardian78, StoryFlag::Guardian78Beaten, StoryFlag::Room78Unlocked,
                                      kRoom78Doors, {kImgEnemyShaggyEgg, kImgEnemyShaggyEgg, kImgEnemyShaggyEgg, kNone}};
constexpr GuardianRoom kGuardian79 = {SetupGuardian79, StoryFlag::Guardian79Beaten, StoryFlag::Room79Unlocked,
                                      kRoom79Doors, {kImgEnemyHpBall, kImgEnemyHpBall, kImgEnemyHpBall, kImgEnemyHpBall}};
constexpr GuardianRoom kGuardian80 = {SetupGuardian80, StoryFlag::Guardian80Beaten, StoryFlag::Room80Unlocked,
                                      kRoom80Doors, {kImgEnemyShootingStarCore, kImgEnemyBlade, kNone, kNone}};
constexpr GuardianRoom kGuardian81 = {SetupGuardian81, StoryFlag::Guardian81Beaten, StoryFlag::Room81Unlocked,
                                      kRoom81Doors, {kImgEnemyPropeller, kNone, kNone, kNone}};
constexpr GuardianRoom kGuardian83 = {SetupGuardian83, StoryFlag::Guardian83Beaten, StoryFlag::Room83Unlocked,
                                      kRoom83Doors, {kImgEnemyBox, kNone, kNone, kNone}};
constexpr GuardianRoom kGuardian84 = {SetupGuardian84, StoryFlag::Guardian84Beaten, StoryFlag::Room84Unlocked,
                                      kRoom84Doors, {kImgEnemyNinja, kNone, kNone, kNone}};

// ---- Room 85: the rest room before the guard robot -----------------------------------

constexpr SavePointFixture kRoom85SavePoints[] = {{250, 304, kSavePointSlot}};
constexpr ChestFixture kRoom85Chests[] = {{110, kLifeFragment, 223, 440}, {111, kGringham, 299, 440}};
constexpr DoorFixture kRoom85Doors[] = {{15, 88, 242, 330, 85, 82, kHiss, 0}};
// The drop into the guard robot's room: there is no way back up.
constexpr ExitFixture kRoom85Exits[] = {{ExitKind::Touch, 340, 630, 470, 490, 85, 86, 0}};

// ---- Shared pieces ------------------------------------------------------------------

// The chests of a room: every trigger, then the figures of those still
// closed.
void RunChests(std::span<const ChestFixture> chests) {
    RunChestTriggers(chests);
    DrawChests(chests);
}

bool AllSet(std::span<const int32_t> flags) {
    for (int32_t flag : flags) {
        if (gameState.eventFlags[flag] != 1) return false;
    }
    return true;
}

// A hall after its open doors and chests: the sealed door once every lock
// is open, the notice while its talk zone is addressed, and the zone itself
// while the door is sealed.
void RunSealedDoor(const LockHall& hall) {
    const bool open = AllSet(hall.lockFlags);
    if (open) RunDoors(hall.doors.last(1));
    if (eventState.talkZone == kLockedDoorTalkZone) RunTalk(kSealedHallNoticeTalk);
    if (!open) OfferTalkZones(hall.notice);
}

void RunLockHall(const LockHall& hall) {
    RunDoors(hall.doors.first(hall.doors.size() - 1));
    RunChests(hall.chests);
    RunSealedDoor(hall);
}

// The fight's records drawn once in the frame the fight starts, since the
// enemies of this frame were drawn already.
void DrawNewGuardians(const GuardianRoom& room) {
    for (int32_t slot = 0; slot < 4 && slot < field.roomEnemyCount; ++slot) {
        if (room.pictures[slot] == kNoPicture) continue;
        const RoomEnemy& enemy = field.roomEnemies[slot];
        DrawStripAtWorld(enemy.x + static_cast<float>(screenShake.shakeOffsetX),
                         enemy.y + static_cast<float>(screenShake.shakeOffsetY), 0,
                         static_cast<ImageId>(room.pictures[slot]), 0, 1, 1.0f);
    }
}

// A guardian room's frame: at stage 15 the fight or the lock scene; the
// door back once the lock is open. While the lock scene waits for the hero
// to land nothing else of the room runs.
void RunGuardianRoom(const GuardianRoom& room, std::span<const WallHazardFixture> walls = {}) {
    if (gameState.storyStage == kGuardianStage) {
        if (RunBossSetup(room.setup) == BossSetupResult::Ran) DrawNewGuardians(room);
        if (RunGuardianLockScene(kLowerRuinsLockTalk, room.guardianFlag, room.lockFlag) == LockSceneResult::HeroInAir) {
            return;
        }
    }
    if (gameState.eventFlags[room.guardianFlag] == 0) RunWallHazards(walls);
    if (gameState.eventFlags[room.lockFlag] == 1) RunDoors(room.doorBack);
}

}  // namespace

const RoomFixtures kRoom71Fixtures = {
    .roomId = kElevatorStop, .savePoints = kRoom71SavePoints, .exits = kRoom71Exits, .eventSpots = kRoom71Spots};
const RoomFixtures kRoom72Fixtures = {.roomId = 72,
                                      .savePoints = kRoom72SavePoints,
                                      .chests = kRoom72Chests,
                                      .exits = kRoom72Exits,
                                      .floorHazards = kRoom72FloorHazards};
const RoomFixtures kRoom73Fixtures = {
    .roomId = 73, .chests = kRoom73Chests, .doors = kRoom73Doors, .talkZones = kRoom73Notice, .exits = kRoom73Exits};
const RoomFixtures kRoom74Fixtures = {.roomId = 74, .doors = kRoom74Doors};
const RoomFixtures kRoom75Fixtures = {.roomId = 75, .doors = kRoom75Doors};
const RoomFixtures kRoom76Fixtures = {.roomId = 76, .doors = kRoom76Doors};
const RoomFixtures kRoom77Fixtures = {.roomId = 77,
                                      .savePoints = kRoom77SavePoints,
                                      .chests = kRoom77Chests,
                                      .doors = kRoom77Doors,
                                      .talkZones = kRoom77Notice};
const RoomFixtures kRoom78Fixtures = {.roomId = 78, .doors = kRoom78Doors};
const RoomFixtures kRoom79Fixtures = {.roomId = 79, .doors = kRoom79Doors};
const RoomFixtures kRoom80Fixtures = {.roomId = 80, .doors = kRoom80Doors, .wallHazards = kRoom80Walls};
const RoomFixtures kRoom81Fixtures = {.roomId = 81, .doors = kRoom81Doors};
const RoomFixtures kRoom82Fixtures = {
    .roomId = 82, .chests = kRoom82Chests, .doors = kRoom82Doors, .talkZones = kRoom82Notice};
const RoomFixtures kRoom83Fixtures = {.roomId = 83, .doors = kRoom83Doors};
const RoomFixtures kRoom84Fixtures = {.roomId = 84, .doors = kRoom84Doors};
const RoomFixtures kRoom85Fixtures = {.roomId = 85,
                                      .savePoints = kRoom85SavePoints,
                                      .chests = kRoom85Chests,
                                      .doors = kRoom85Doors,
                                      .exits = kRoom85Exits};

void RunRoom71Script() {
    RunSavePoint(kRoom71SavePoints[0]);
    if (ArrivedByElevator()) RunElevatorArrival(kRoom71Arrival);
    RunExits(kRoom71Exits);
    if (!EventRuns() && hero.playerX >= kRoom71ElevatorLeft) {
        TryEnterElevator(kRoom71ElevatorRight, kRoom71ElevatorTop, kRoom71ElevatorBottom, kRoom71Arrival.doorX,
                         kRoom71Arrival.doorY, kElevatorStop, kElevatorHall);
    }
}

void RunRoom72Script() {
    RunSavePoint(kRoom72SavePoints[0]);
    RunChests(kRoom72Chests);
    RunFloorHazards(kRoom72FloorHazards);
    RunExits(kRoom72Exits);
}

void RunRoom73Script() {
    RunExits(kRoom73Exits);
    RunLockHall(kRoom73Hall);
}

void RunRoom74Script() { RunGuardianRoom(kGuardian74); }
void RunRoom75Script() { RunGuardianRoom(kGuardian75); }
void RunRoom76Script() { RunGuardianRoom(kGuardian76); }

void RunRoom77Script() {
    RunSavePoint(kRoom77SavePoints[0]);
    RunLockHall(kRoom77Hall);
}

void RunRoom78Script() { RunGuardianRoom(kGuardian78); }
void RunRoom79Script() { RunGuardianRoom(kGuardian79); }
void RunRoom80Script() { RunGuardianRoom(kGuardian80, kRoom80Walls); }
void RunRoom81Script() { RunGuardianRoom(kGuardian81); }
void RunRoom82Script() { RunLockHall(kRoom82Hall); }
void RunRoom83Script() { RunGuardianRoom(kGuardian83); }
void RunRoom84Script() { RunGuardianRoom(kGuardian84); }

void RunRoom85Script() {
    RunSavePoint(kRoom85SavePoints[0]);
    RunChests(kRoom85Chests);
    RunDoors(kRoom85Doors);
    RunExits(kRoom85Exits);
}
