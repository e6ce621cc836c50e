// The first dungeon's lower rooms: the elevator stop of room 26, where
// ルナ unlocks the elevator at stage 9 and じいや and ココ call, the caves
// of rooms 27 to 32 with room 30's exit that stays locked until room 56's
// lock is undone, and the room 33 where ガニメデ comes for ルナ.
#include "dxlib.h"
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
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "frame/story_flags.h"

namespace {

// ---- Room 26: the elevator stop "忘却ゾルネ:下層" --------------------------------

constexpr int32_t kLowerStop = 26;
constexpr int32_t kUnlockStage = 9;
constexpr SavePointFixture kRoom26SavePoints[] = {{489, 304, kSavePointSlot}};
constexpr ExitFixture kRoom26Exits[] = {
    {ExitKind::WalkLeft, -10, 20, 290, 340, kLowerStop, 25, kDoorHiss},
    {ExitKind::WalkRight, 620, 650, 280, 340, kLowerStop, 27, kRunningSteps},
};
constexpr ElevatorArrival kRoom26Arrival = {kStopDoorX, kStopDoorY, kStopFloorY, kLowerStop};
// Where the unlock starts, and the elevator's door.
constexpr EventSpot kRoom26Spots[] = {{kUnlockStartX, kStopFloorY}, {kStopDoorStandX, kStopFloorY}};
constexpr UnlockScene kRoom26Unlock = {&kLowerUnlockTalk, LowerUnlockTalk::WalkAway, LowerUnlockTalk::End,
                                       StoryFlag::LowerUnlockSeen};

// The call's own steps: the talk hands back the telephone ringing twice
// and ルナ answering it; a frame passes before じいや's voice.
constexpr int32_t kCallPause = 230;

void RunLowerUnlock() {
    if (!RunUnlockScene(kRoom26Unlock)) return;
    switch (eventState.eventStep) {
    case LowerUnlockTalk::CallRings:
        PlaySoundToEnd(kSndPhoneRing);
        PlaySoundToEnd(kSndPhoneRing);
        eventState.eventStep = LowerUnlockTalk::AfterRings;
        break;
    case LowerUnlockTalk::CallAnswered:
        eventState.messageWindowState = MessageWindow::None;
        PlaySoundToEnd(kSndDecide);
        eventState.eventStep = kCallPause;
        break;
    case kCallPause:
        eventState.eventStep = LowerUnlockTalk::JiiyasVoice;
        break;
    default:
        break;
    }
}

// ---- Rooms 27 to 32 -------------------------------------------------------------

constexpr ExitFixture kRoom27Exits[] = {
    {ExitKind::WalkLeft, -20, 30, 280, 420, 27, kLowerStop, kRunningSteps},
    {ExitKind::WalkRight, 2970, 3020, 240, 350, 27, 28, kRunningSteps},
};
constexpr ChestFixture kRoom27Chests[] = {
    {31, 16, 207, 80},
    {32, ItemKind::LifeFragment, 1424, 27},
    {33, ItemKind::RareMetal, 1077, 521},
    {34, ItemKind::SuperDango, 2915, 489},
};

constexpr ExitFixture kRoom28Exits[] = {
    {ExitKind::WalkLeft, -20, 30, 240, 350, 28, 27, kRunningSteps},
    {ExitKind::Touch, 1830, 1940, 990, 1050, 28, 29, kRunningSteps},
};
constexpr ChestFixture kRoom28Chests[] = {
    {35, ItemKind::Dango, 542, 921},
    {36, ItemKind::SecondMetal, 389, 57},
    {37, ItemKind::LifeFragment, 1060, 921},
};

constexpr DoorFixture kRoom29Doors[] = {{1393, 1435, 13, 100, 29, 31, kRunningSteps, 0}};
constexpr ExitFixture kRoom29Exits[] = {
    {ExitKind::WalkRight, 2970, 3030, 760, 930, 29, 30, kRunningSteps},
};
constexpr ChestFixture kRoom29Chests[] = {{38, ItemKind::RareMetal, 1548, 920}};

// Room 30: its right edge leads on to room 32 once room 56's lock is undone;
// until then Right held there brings up the locked notice.
constexpr int32_t kLockedExitRoom = 30;
constexpr SavePointFixture kRoom30SavePoints[] = {{1343, 1921, kSavePointSlot}};
constexpr DoorFixture kRoom30Doors[] = {
    {970, 998, 150, 240, kLockedExitRoom, 31, kRunningSteps, 0},
    {1260, 1295, 1849, 1949, kLockedExitRoom, 55, kDoorHiss, 0},
};
constexpr ExitFixture kRoom30Exits[] = {
    {ExitKind::WalkLeft, -20, 30, 140, 270, kLockedExitRoom, 29, kRunningSteps},
    {ExitKind::WalkRight, 1970, 2030, 150, 270, kLockedExitRoom, 32, kDoorHiss},
};
constexpr size_t kRoom30RightEdge = 1;
constexpr ChestFixture kRoom30Chests[] = {{39, ItemKind::SuperDango, 100, 1922}};

// The right edge: Right held on the ground from x 1970 on leaves through the
// exit once it is open, else addresses the locked notice at any height.
void RunRoom30RightEdge() {
    const ExitFixture& edge = kRoom30Exits[kRoom30RightEdge];
    if (!(hero.playerX >= edge.leftLimit) || !IsButtonHeld(LogicalButton::Right) || hero.playerJumping != 0) return;
    if (gameState.eventFlags[StoryFlag::Room56Unlocked] == 1) {
        TryExitRight(edge.right, edge.top, edge.bottom, edge.fromRoom, edge.toRoom, edge.doorSound);
    } else {
        eventState.talkZone = kLockedDoorTalkZone;
    }
}

constexpr DoorFixture kRoom31Doors[] = {
    {25, 64, 140, 240, 31, 29, kRunningSteps, 0},
    {575, 615, 370, 460, 31, kLockedExitRoom, kRunningSteps, 0},
};
constexpr ChestFixture kRoom31Chests[] = {
    {40, ItemKind::Dango, 424, 124},     {41, ItemKind::SuperDango, 474, 124}, {42, ItemKind::ManDango, 524, 124},
    {43, 18, 116, 348},                  {44, ItemKind::RareMetal, 166, 348},  {45, ItemKind::RareMetal, 216, 348},
};

constexpr SavePointFixture kRoom32SavePoints[] = {{250, 789, kSavePointSlot}};
constexpr ExitFixture kRoom32Exits[] = {
    {ExitKind::WalkLeft, -20, 30, 60, 240, 32, kLockedExitRoom, kDoorHiss},
    {ExitKind::Touch, 380, 520, 990, 1040, 32, 33, kRunningSteps},
};

// ---- Room 33: ガニメデ ------------------------------------------------------------

constexpr int32_t kRobotRoom = 33;
constexpr int32_t kRobotStage = 9;
constexpr int32_t kAfterRobotStage = 11;
constexpr ExitFixture kRoom33Exits[] = {
    {ExitKind::WalkRight, 625, 650, 414, 500, kRobotRoom, 44, kDoorHiss},
};
constexpr float kRobotFloor = 464.0f;
constexpr float kFriendsAppearX = 317.0f;
// Where the hero stands to face ガニメデ, on the floor the scene sets him on.
constexpr EventSpot kRoom33Spots[] = {{408, 464}};

constexpr int32_t kRobotSlot = 3;
constexpr float kRobotStartX = 672.0f, kRobotY = 456.0f;
constexpr int32_t kRobotStill = 0, kRobotDazed = 8;
constexpr int32_t kRobotRunFrames = 2;
constexpr float kRobotRunFps = 8.0f;
constexpr float kParkedX = -316.0f;
// Play type and start of the music started again from its beginning.
constexpr int kLoop = 3;
constexpr int kFromTheStart = 1;

// The scene's own steps; the talk (GanymedeTalk) hands back ガニメデ's
// coming, ミミィ's run, the two messages the room shows for one frame (with
// the music again from its start, and with the tense music), the hero's
// step forward, the challenge (one frame with ガニメデ's dash) and the
// friends' walk away.
namespace RobotStep {
enum : int32_t {
    SetUp = 0,
    Dash = 16,
    Ram = 17,
    Rebound = 18,
    ReboundSlow = 19,
    Pause = 55,
    End = 65,
};
}
constexpr float kRamStopsX = 376.0f;
constexpr float kStepForwardX = 408.0f;
constexpr int32_t kPauseMs = 500;

void RunRobotStep() {
    float* x = eventState.actorX;
    float* y = eventState.actorY;
    switch (eventState.eventStep) {
    case RobotStep::SetUp:
        x[kRobotSlot] = kRobotStartX;
        y[kRobotSlot] = kRobotY;
        eventState.actorFacing[kRobotSlot] = kFacesRight;
        PlaceFriends(kBossRoomCast, kParkedX, 0.0f);
        ChangeEventMusic(EventMusicChildren);
        eventState.eventStep = DropInStep::Fall;
        break;
    case GanymedeTalk::RobotComes:
        eventState.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndGanymedeDash);
        StopEventMusic();
        eventState.eventStep = RobotStep::Dash;
        break;
    case RobotStep::Dash:
        eventState.actorFacing[kRobotSlot] = kFacesRight;
        MoveUntil(x[kRobotSlot], -10.0f, Reach::AtMost, 462.0f, RobotStep::Ram);
        break;
    case RobotStep::Ram:
        x[kRobotSlot] -= 10.0f;
        if (MoveUntil(hero.playerX, 10.0f, Reach::AtLeast, kRamStopsX, RobotStep::Rebound)) {
            DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), 0);
            PlayFieldSound(kSndGanymedeCrash);
        }
        break;
    case RobotStep::Rebound:
        MoveUntil(x[kRobotSlot], 5.0f, Reach::AtLeast, 482.0f, RobotStep::ReboundSlow);
        break;
    case RobotStep::ReboundSlow:
        MoveUntil(x[kRobotSlot], 2.0f, Reach::AtLeast, 516.0f, GanymedeTalk::LunaTurns);
        break;
    case GanymedeTalk::MimiiRuns:
        eventState.messageWindowState = MessageWindow::None;
        MoveUntil(x[kBossRoomCast.mimii], 3.0f, Reach::AtLeast, 309.0f, GanymedeTalk::MimiiPraises);
        break;
    case GanymedeTalk::Recognised:
        FlashTalkMessage(kGanymedeTalk, GanymedeTalk::Recognition, GanymedeTalk::Recognition);
        PlaySoundMem(musicHandle, kLoop, kFromTheStart);
        break;
    case GanymedeTalk::Mission:
        FlashTalkMessage(kGanymedeTalk, GanymedeTalk::ComeWithUs, GanymedeTalk::Libero);
        ChangeEventMusic(EventMusicTension);
        break;
    case GanymedeTalk::StepForward:
        eventState.messageWindowState = MessageWindow::None;
        MoveUntil(hero.playerX, 1.0f, Reach::AtLeast, kStepForwardX, RobotStep::Pause);
        break;
    case RobotStep::Pause:
        WaitThen(kPauseMs, GanymedeTalk::Worried);
        break;
    case GanymedeTalk::Challenge:
        FlashTalkMessage(kGanymedeTalk, GanymedeTalk::Warning, GanymedeTalk::Warning);
        PlayFieldSound(kSndGanymedeDash);
        break;
    case GanymedeTalk::WalkAway:
        eventState.messageWindowState = MessageWindow::None;
        x[kBossRoomCast.luna] += 1.0f;
        x[kBossRoomCast.hakase] += 2.54f;
        MoveUntil(x[kBossRoomCast.mimii], 1.67f, Reach::AtLeast, hero.playerX, RobotStep::End);
        break;
    case RobotStep::End:
        EndEventWithFlag(StoryFlag::GanymedeIntroSeen);
        ChangeEventMusic(EventMusicBigBossBattle);
        break;
    default:
        break;
    }
}

// The facings and the cursor that the dialogue steps set in every frame
// they run.
void TurnForRobotTalk(int32_t step) {
    uint8_t* facing = eventState.actorFacing;
    if (step == GanymedeTalk::Praise) eventState.choiceCursor = 0;
    if (step == GanymedeTalk::LunaTurns || step == GanymedeTalk::Libero) facing[kBossRoomCast.luna] = kFacesRight;
    if (step == GanymedeTalk::Introduction) facing[kBossRoomCast.luna] = kFacesLeft;
}

void DrawRobotScene() {
    const int32_t step = eventState.eventStep;
    if (step > DropInStep::Land) {
        if (step == DropInStep::FriendsWalkUp || step == GanymedeTalk::WalkAway) DrawFriendsWalking(kBossRoomCast);
        if (step == GanymedeTalk::MimiiRuns) DrawFriendWalking(kBossRoomCast.mimii, kImgMimii);
        if (step >= DropInStep::TalkStarts && step <= GanymedeTalk::Challenge) DrawFriendsStanding(kBossRoomCast);
    }
    // ガニメデ stands until he has rebounded (up to step 21), stands dazed
    // through the talk (22 to 59, 167, 168), runs after the challenge (60 to
    // 65), and is not drawn at 160, while ミミィ praises the hero (161 to 166)
    // or at the challenge itself (169).
    const bool dazed = (step >= GanymedeTalk::LunaTurns && step < GanymedeTalk::Warning) || step == 167 ||
                       step == GanymedeTalk::MimiiRuns;
    if (step < GanymedeTalk::LunaTurns) {
        DrawActor(kRobotSlot, kImgGanymede, kRobotStill, 1, 1.0f);
    } else if (dazed) {
        DrawActor(kRobotSlot, kImgGanymede, kRobotDazed, 1, 1.0f);
    } else if (step >= GanymedeTalk::Warning && step <= RobotStep::End) {
        DrawActor(kRobotSlot, kImgGanymede, 0, kRobotRunFrames, kRobotRunFps);
    }
}

// ガニメデ's scene: the friends catch up, soaked, and thank the hero; the
// robot dashes in and rams him; ルナ knows him, but he serves リベロ now and
// has come to take her; the hero steps forward.
void RunRobotScene() {
    FreezeHero();
    MarkEventFrame();
    hero.playerFacing = kFacesRight;
    TurnForRobotTalk(eventState.eventStep);
    if (!RunTalkStep(kGanymedeTalk) && !RunDropIn(kBossRoomCast, kRobotFloor, kFriendsAppearX)) RunRobotStep();
    if (gameState.eventFlags[StoryFlag::GanymedeIntroSeen] == 0) DrawRobotScene();
}

// The talk after the fight. False while the hero is in the air: the room's
// frame ends there.
bool RunAfterRobotTalk() {
    if (hero.playerJumping != 0) return false;
    MarkEventFrame();
    FreezeHero();
    if (RunTalkStep(kAfterGanymedeTalk)) return true;
    if (eventState.eventStep == 0) {
        PlayFieldSound(kSndTalkOn);
        eventState.eventStep = AfterGanymedeTalk::Narration;
    } else if (eventState.eventStep == AfterGanymedeTalk::Find) {
        // The find is told by the messages only: no item is counted.
        FlashTalkMessage(kAfterGanymedeTalk, AfterGanymedeTalk::Something, AfterGanymedeTalk::Gear);
        PlayFieldSound(kSndItemObtained);
    }
    return true;
}

}  // namespace

const RoomFixtures kRoom26Fixtures = {
    .roomId = kLowerStop,
    .savePoints = kRoom26SavePoints,
    .exits = kRoom26Exits,
    .eventSpots = kRoom26Spots,
};
const RoomFixtures kRoom27Fixtures = {
    .roomId = 27,
    .chests = kRoom27Chests,
    .exits = kRoom27Exits,
};
const RoomFixtures kRoom28Fixtures = {
    .roomId = 28,
    .chests = kRoom28Chests,
    .exits = kRoom28Exits,
};
const RoomFixtures kRoom29Fixtures = {
    .roomId = 29,
    .chests = kRoom29Chests,
    .doors = kRoom29Doors,
    .exits = kRoom29Exits,
};
const RoomFixtures kRoom30Fixtures = {
    .roomId = kLockedExitRoom,
    .savePoints = kRoom30SavePoints,
    .chests = kRoom30Chests,
    .doors = kRoom30Doors,
    .exits = kRoom30Exits,
};
const RoomFixtures kRoom31Fixtures = {
    .roomId = 31,
    .chests = kRoom31Chests,
    .doors = kRoom31Doors,
};
const RoomFixtures kRoom32Fixtures = {
    .roomId = 32,
    .savePoints = kRoom32SavePoints,
    .exits = kRoom32Exits,
};
const RoomFixtures kRoom33Fixtures = {
    .roomId = kRobotRoom,
    .exits = kRoom33Exits,
    .eventSpots = kRoom33Spots,
};

void RunRoom26Script() {
    RunSavePoint(kRoom26SavePoints[0]);
    // The hero steps out of the elevator inside the unlock's reach, and
    // both scenes use the one event record: the arrival plays first, whole,
    // and the unlock may start in the frame it ends.
    if (ArrivedByElevator()) RunElevatorArrival(kRoom26Arrival);
    if (gameState.storyStage == kUnlockStage && gameState.eventFlags[StoryFlag::LowerUnlockSeen] == 0 &&
        hero.playerX >= kUnlockStartX && !ArrivedByElevator()) {
        RunLowerUnlock();
        DrawUnlockScene(kRoom26Unlock);
    }
    RunExits(kRoom26Exits);
    if (!EventRuns() && hero.playerX >= kStopDoorX) {
        TryEnterElevator(kStopElevatorRight, kStopElevatorTop, kStopElevatorBottom, kStopDoorX, kStopDoorY, kLowerStop,
                         kElevatorHall);
    }
}

void RunRoom27Script() {
    RunFixedTriggers(kRoom27Fixtures);
}

void RunRoom28Script() {
    RunFixedTriggers(kRoom28Fixtures);
}

void RunRoom29Script() {
    RunFixedTriggers(kRoom29Fixtures);
}

void RunRoom30Script() {
    RunSavePoint(kRoom30SavePoints[0]);
    RunChestTriggers(kRoom30Chests);
    RunDoors(kRoom30Doors);
    RunExits(std::span<const ExitFixture>(kRoom30Exits).first(kRoom30RightEdge));
    RunLockedDoorNotice();
    RunRoom30RightEdge();
    DrawChests(kRoom30Chests);
}

void RunRoom31Script() {
    RunFixedTriggers(kRoom31Fixtures);
}

void RunRoom32Script() {
    RunFixedTriggers(kRoom32Fixtures);
}

void RunRoom33Script() {
    const int32_t stage = gameState.storyStage;
    if (stage == kRobotStage) {
        if (gameState.eventFlags[StoryFlag::GanymedeIntroSeen] == 0) RunRobotScene();
        RunBossSetupDrawn(SetupRobot, kImgGanymede, kRobotStill, kFacesRight);
    }
    if (stage == kAfterRobotStage && gameState.eventFlags[StoryFlag::GanymedeAfterSeen] == 0 && !RunAfterRobotTalk()) {
        return;
    }
    if (gameState.eventFlags[StoryFlag::GanymedeAfterSeen] == 1) RunExits(kRoom33Exits);
}
