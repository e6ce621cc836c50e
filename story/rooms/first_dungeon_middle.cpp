// The first dungeon's middle rooms: the elevator stop of room 19, where
// ルナ unlocks the elevator at stage 7, the caves of rooms 20 to 24 with
// their hazards and room 22's door that stays locked until the guardian of
// room 54 falls, and the bat's room 25 with its fight and the double jump.
#include "events/boss_setups.h"
#include "events/dialogue.h"
#include "events/elevator.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/first_dungeon.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/shared_talks.h"
#include "story/talk/talks.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/story_flags.h"

namespace {

// ---- Room 19: the elevator stop "忘却ゾルネ:中層" --------------------------------

constexpr int32_t kMiddleStop = 19;
constexpr int32_t kUnlockStage = 7;
constexpr SavePointFixture kRoom19SavePoints[] = {{489, 304, kSavePointSlot}};
constexpr ExitFixture kRoom19Exits[] = {
    {ExitKind::WalkLeft, -30, 20, 290, 340, kMiddleStop, 15, kDoorHiss},
    {ExitKind::WalkRight, 625, 650, 280, 340, kMiddleStop, 20, kRunningSteps},
};
constexpr ElevatorArrival kRoom19Arrival = {kStopDoorX, kStopDoorY, kStopFloorY, kMiddleStop};
// Where the unlock starts, and the elevator's door.
constexpr EventSpot kRoom19Spots[] = {{kUnlockStartX, kStopFloorY}, {kStopDoorStandX, kStopFloorY}};
constexpr UnlockScene kRoom19Unlock = {&kMiddleUnlockTalk, MiddleUnlockTalk::WalkAway, MiddleUnlockTalk::End,
                                       StoryFlag::MiddleUnlockSeen};

// ---- Rooms 20 to 24 -------------------------------------------------------------

constexpr int16_t kHazardDamage = 5;

constexpr ExitFixture kRoom20Exits[] = {
    {ExitKind::WalkLeft, -30, 20, 400, 520, 20, kMiddleStop, kRunningSteps},
    {ExitKind::Touch, 2890, 2970, 630, 730, 20, 21, kRunningSteps},
};
constexpr FloorHazardFixture kRoom20Hazards[] = {{190, 2150, 609, kHazardDamage, kNoBound, kNoBound}};
constexpr ChestFixture kRoom20Chests[] = {
    {20, ItemKind::Dango, 80, 133},
    {21, 29, 1370, 177},
    {22, ItemKind::LifeFragment, 2120, 42},
};

constexpr DoorFixture kRoom21Doors[] = {{20, 64, 2371, 2450, 21, 22, kRunningSteps, 0}};
// The two walls of the tall shaft, each over its own height.
constexpr WallHazardFixture kRoom21Walls[] = {
    {0, 66, 63, 2327, kHazardDamage},
    {1, 578, 63, 2440, kHazardDamage},
};
constexpr ChestFixture kRoom21Chests[] = {
    {23, ItemKind::LifeFragment, 236, 132}, {24, ItemKind::Dango, 518, 274}, {25, 11, 515, 1087},
    {26, ItemKind::LifeFragment, 180, 1596}, {27, ItemKind::Dango, 431, 2148},
};

// Room 22: the last of its doors opens once the guardian of room 54 has
// fallen; until then Up there brings up the locked door's notice.
constexpr int32_t kLockedDoorRoom = 22;
constexpr SavePointFixture kRoom22SavePoints[] = {{2951, 457, kSavePointSlot}};
constexpr DoorFixture kRoom22Doors[] = {
    {20, 64, 440, 520, kLockedDoorRoom, 21, kRunningSteps, 0},
    {2936, 2980, 504, 580, kLockedDoorRoom, 54, kRunningSteps, 0},
    {32, 67, 32, 140, kLockedDoorRoom, 23, kDoorHiss, 0},
};
constexpr size_t kRoom22OpenDoors = 2;
constexpr TalkZoneFixture kRoom22LockedZone[] = {{32, 67, 32, 140, kLockedDoorSlot, kLockedDoorTalkZone}};
constexpr FloorHazardFixture kRoom22Hazards[] = {{530, 2520, 536, kHazardDamage, kNoBound, kNoBound}};
constexpr ChestFixture kRoom22Chests[] = {
    {28, ItemKind::SuperDango, 97, 112},
    {29, 45, 2259, 287},
    {30, ItemKind::RareMetal, 2952, 153},
};

constexpr DoorFixture kRoom23Doors[] = {
    {20, 63, 109, 190, 23, kLockedDoorRoom, kDoorHiss, 0},
    {20, 62, 2399, 2480, 23, 24, kRunningSteps, 0},
};

constexpr SavePointFixture kRoom24SavePoints[] = {{100, 304, kSavePointSlot}};
constexpr DoorFixture kRoom24Doors[] = {{20, 64, 161, 240, 24, 23, kRunningSteps, 0}};
constexpr ExitFixture kRoom24Exits[] = {{ExitKind::Touch, 460, 575, 470, 530, 24, 25, kRunningSteps}};

// ---- Room 25: the bat ---------------------------------------------------------------

constexpr int32_t kBatRoom = 25;
constexpr int32_t kBatStage = 7;
constexpr int32_t kDoubleJumpStage = 9;
constexpr FloorHazardFixture kRoom25Hazards[] = {{30, 770, 488, kHazardDamage, kNoBound, kNoBound}};
constexpr ExitFixture kRoom25Exits[] = {
    {ExitKind::WalkRight, 782, 810, 170, 240, kBatRoom, 26, kDoorHiss},
};
// Where the scene sets the hero down, and the friends appear.
constexpr float kBatFloor = 374.0f;
constexpr float kFriendsAppearX = 400.0f;
constexpr EventSpot kRoom25Spots[] = {{400, 374}};
// The talk after the fight waits for the hero on the ground at this
// height or above.
constexpr float kTalkLowestY = 390.0f;

constexpr int32_t kBatSlot = 3;
constexpr float kParkedX = -316.0f;
constexpr int32_t kBatFlapFrames = 3;
constexpr float kBatFlapFps = 7.0f;

// The scene's own steps; the talk (BatTalk) hands back the bat's coming
// and the friends' walk away.
namespace BatStep {
enum : int32_t {
    SetUp = 0,
    BatDives = 16,
    BatSlows = 17,
    BatLands = 18,
    End = 39,
};
}

void RunBatStep() {
    float* x = eventState.actorX;
    float* y = eventState.actorY;
    switch (eventState.eventStep) {
    case BatStep::SetUp:
        x[kBatSlot] = 640.0f;
        y[kBatSlot] = -200.0f;
        eventState.actorFacing[kBatSlot] = kFacesRight;
        PlaceFriends(kBossRoomCast, kParkedX, 0.0f);
        ChangeEventMusic(EventMusicChildren);
        eventState.eventStep = DropInStep::Fall;
        break;
    case BatTalk::BatShowsUp:
        eventState.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndFlap);
        eventState.eventStep = BatStep::BatDives;
        break;
    case BatStep::BatDives:
        eventState.actorFacing[kBatSlot] = kFacesRight;
        MoveUntil(y[kBatSlot], 10.0f, Reach::AtLeast, 230.0f, BatStep::BatSlows);
        break;
    case BatStep::BatSlows:
        MoveUntil(y[kBatSlot], 5.0f, Reach::AtLeast, 310.0f, BatStep::BatLands);
        break;
    case BatStep::BatLands:
        PlayFieldSound(kSndFlap);
        y[kBatSlot] = 310.0f;
        eventState.eventStep = BatTalk::LunaTurnsRight;
        break;
    case BatTalk::WalkAway:
        eventState.messageWindowState = MessageWindow::None;
        x[kBossRoomCast.luna] -= 1.0f;
        x[kBossRoomCast.hakase] += 1.8f;
        MoveUntil(x[kBossRoomCast.mimii], 1.0f, Reach::AtLeast, hero.playerX, BatStep::End);
        break;
    case BatStep::End:
        EndEventWithFlag(StoryFlag::BatIntroSeen);
        ChangeEventMusic(EventMusicBossBattle);
        break;
    default:
        break;
    }
}

void DrawBatScene() {
    const int32_t step = eventState.eventStep;
    if (step <= BatStep::BatSlows) {
        DrawActor(kBatSlot, kImgEnemyBossBat, 0, 1, 1.0f);
    } else {
        DrawActor(kBatSlot, kImgEnemyBossBat, 0, kBatFlapFrames, kBatFlapFps);
    }
    if (step <= DropInStep::Land) return;
    if (step == DropInStep::FriendsWalkUp || step == BatTalk::WalkAway) {
        DrawFriendsWalking(kBossRoomCast);
    } else {
        DrawFriendsStanding(kBossRoomCast);
    }
}

// The bat's scene: the hero drops in, the friends catch up and talk about
// the area until the giant bat swoops down, and the hero answers it.
void RunBatScene() {
    FreezeHero();
    MarkEventFrame();
    hero.playerFacing = kFacesRight;
    const int32_t step = eventState.eventStep;
    if (step == BatTalk::LunaTurnsRight) eventState.actorFacing[kBossRoomCast.luna] = kFacesRight;
    if (step == BatTalk::LunaTurnsLeft) eventState.actorFacing[kBossRoomCast.luna] = kFacesLeft;
    if (!RunTalkStep(kBatTalk) && !RunDropIn(kBossRoomCast, kBatFloor, kFriendsAppearX)) RunBatStep();
    if (gameState.eventFlags[StoryFlag::BatIntroSeen] == 0) DrawBatScene();
}

// The talk after the fight. False while it waits for the hero to stand on
// the ground high enough: the room's frame ends there.
bool RunDoubleJumpTalk() {
    if (hero.playerJumping != 0 || hero.playerY > kTalkLowestY) return false;
    MarkEventFrame();
    FreezeHero();
    if (RunTalkStep(kDoubleJumpTalk)) return true;
    if (eventState.eventStep == 0) {
        PlayFieldSound(kSndParry);
        eventState.eventStep = DoubleJumpTalk::Narration;
    } else if (eventState.eventStep == DoubleJumpTalk::FriendsComeUp) {
        eventState.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicChildren);
        eventState.eventStep = DoubleJumpTalk::FriendsCheer;
    }
    return true;
}

}  // namespace

const RoomFixtures kRoom19Fixtures = {
    .roomId = kMiddleStop,
    .savePoints = kRoom19SavePoints,
    .exits = kRoom19Exits,
    .eventSpots = kRoom19Spots,
};
const RoomFixtures kRoom20Fixtures = {
    .roomId = 20,
    .chests = kRoom20Chests,
    .exits = kRoom20Exits,
    .floorHazards = kRoom20Hazards,
};
const RoomFixtures kRoom21Fixtures = {
    .roomId = 21,
    .chests = kRoom21Chests,
    .doors = kRoom21Doors,
    .wallHazards = kRoom21Walls,
};
const RoomFixtures kRoom22Fixtures = {
    .roomId = kLockedDoorRoom,
    .savePoints = kRoom22SavePoints,
    .chests = kRoom22Chests,
    .doors = kRoom22Doors,
    .talkZones = kRoom22LockedZone,
    .floorHazards = kRoom22Hazards,
};
const RoomFixtures kRoom23Fixtures = {
    .roomId = 23,
    .doors = kRoom23Doors,
};
const RoomFixtures kRoom24Fixtures = {
    .roomId = 24,
    .savePoints = kRoom24SavePoints,
    .doors = kRoom24Doors,
    .exits = kRoom24Exits,
};
const RoomFixtures kRoom25Fixtures = {
    .roomId = kBatRoom,
    .exits = kRoom25Exits,
    .floorHazards = kRoom25Hazards,
    .eventSpots = kRoom25Spots,
};

void RunRoom19Script() {
    RunSavePoint(kRoom19SavePoints[0]);
    // The hero steps out of the elevator inside the unlock's reach, and
    // both scenes use the one event record: the arrival plays first, whole,
    // and the unlock may start in the frame it ends.
    if (ArrivedByElevator()) RunElevatorArrival(kRoom19Arrival);
    if (gameState.storyStage == kUnlockStage && gameState.eventFlags[StoryFlag::MiddleUnlockSeen] == 0 &&
        hero.playerX >= kUnlockStartX && !ArrivedByElevator()) {
        RunUnlockScene(kRoom19Unlock);
        DrawUnlockScene(kRoom19Unlock);
    }
    RunExits(kRoom19Exits);
    if (!EventRuns() && hero.playerX >= kStopDoorX) {
        TryEnterElevator(kStopElevatorRight, kStopElevatorTop, kStopElevatorBottom, kStopDoorX, kStopDoorY, kMiddleStop,
                         kElevatorHall);
    }
}

void RunRoom20Script() {
    RunFixedTriggers(kRoom20Fixtures);
}

void RunRoom21Script() {
    RunFixedTriggers(kRoom21Fixtures);
}

void RunRoom22Script() {
    RunSavePoint(kRoom22SavePoints[0]);
    RunChestTriggers(kRoom22Chests);
    const bool unlocked = gameState.eventFlags[StoryFlag::Guardian54Beaten] == 1;
    const std::span<const DoorFixture> doors(kRoom22Doors);
    RunDoors(unlocked ? doors : doors.first(kRoom22OpenDoors));
    RunFloorHazards(kRoom22Hazards);
    RunLockedDoorNotice();
    if (!unlocked) OfferTalkZones(kRoom22LockedZone);
    DrawChests(kRoom22Chests);
}

void RunRoom23Script() {
    RunFixedTriggers(kRoom23Fixtures);
}

void RunRoom24Script() {
    RunFixedTriggers(kRoom24Fixtures);
}

void RunRoom25Script() {
    RunFloorHazards(kRoom25Hazards);
    const int32_t stage = gameState.storyStage;
    if (stage == kBatStage) {
        if (gameState.eventFlags[StoryFlag::BatIntroSeen] == 0) RunBatScene();
        RunBossSetupDrawn(SetupBatBoss, kImgEnemyBossBat, 0, kFacesRight);
    }
    if (stage == kDoubleJumpStage && gameState.eventFlags[StoryFlag::DoubleJumpSeen] == 0 && !RunDoubleJumpTalk()) {
        return;
    }
    if (gameState.eventFlags[StoryFlag::DoubleJumpSeen] == 1) RunExits(kRoom25Exits);
}
