// The first dungeon's upper rooms: the elevator stop of room 11 with the
// party's first arrival and じいや's call, the chest caves of rooms 12 to
// 14, and the egg's room 15 with its fight, the costume chest and the talk
// that opens the changing of forms.
#include "dxlib.h"
#include "events/boss_setups.h"
#include "events/dialogue.h"
#include "events/elevator.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "story/rooms/first_dungeon.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"

namespace {

constexpr int32_t kHeroStandingFrame = 4;

// ---- Room 11: the elevator stop "忘却ゾルネ:上層" ------------------------------

constexpr int32_t kUpperStop = 11;
constexpr SavePointFixture kRoom11SavePoints[] = {{489, 304, kSavePointSlot}};
constexpr ExitFixture kRoom11Exits[] = {
    {ExitKind::WalkRight, 620, 660, 300, 340, kUpperStop, 12, kRunningSteps},
};
// The elevator's door: its picture on the screen, the zone in front of it.
constexpr int32_t kRoom11DoorX = 123, kRoom11DoorY = 288;
constexpr int32_t kRoom11ElevatorRight = 155, kRoom11ElevatorTop = 290, kRoom11ElevatorBottom = 320;
constexpr ElevatorArrival kRoom11Arrival = {kRoom11DoorX, kRoom11DoorY, kStopFloorY, kUpperStop};
// The hero stands at the elevator's door where the ride leaves him.
constexpr EventSpot kRoom11Spots[] = {{139, kStopFloorY}};

// The first arrival's own steps; the talk hands back its look about
// (FirstArrivalTalk::LookAbout, up to LookAboutEnd here: ルナ turns right
// and left, half a second each), the ringing, the buttons and the walk on.
namespace FirstArrivalStep {
enum : int32_t {
    SetUp = 0,
    RideEnds = 100,
    DoorOpens = 1,
    MoveApart = 2,
    LookAboutEnd = 12,
};
}
constexpr float kFriendsStartX = 139.0f;
constexpr float kStopFloor = kStopFloorY;
constexpr float kLunaAhead = 32.0f;
// Walking on at the end: ルナ left, the others right, until ルナ passes the hero.
constexpr float kLunaWalksOn = -1.0f, kHakaseWalksOn = 1.0f, kMimiiWalksOn = 2.0f;
constexpr int32_t kLookAboutWaitMs = 500;
constexpr int32_t kButtonPresses = 5;

// ルナ's facing in the odd steps of her look about: right, left, right, left.
uint8_t LookAboutFacing(int32_t step) {
    return (step - FirstArrivalTalk::LookAbout) % 4 == 0 ? kFacesRight : kFacesLeft;
}

// The open door and the hero in his normal clothes, held for 45 passes:
// the picture of the ride's end, before the friends step out.
void ShowFirstArrivalPicture() {
    DrawGraph(kRoom11DoorX, kRoom11DoorY, ImageHandle(kImgElevatorOpen), 0);
    PlayDoorSoundInBackground(kDoorHiss);
    hero.playerY = kStopFloor;
    DrawAnimAtWorld(hero.playerX + static_cast<float>(screenShake.shakeOffsetX),
                    hero.playerY + static_cast<float>(screenShake.shakeOffsetY), hero.playerFacing,
                    &playerFormFrames[PlayerForm::Normal][kHeroStandingFrame], 1, 12.0f, 1.0, 0.0);
    CaptureAndHold();
    PlayDoorSoundInBackground(kDoorHiss);
    DeleteGraph(sceneSnapshot);
}

void RunFirstArrivalStep() {
    float* x = eventState.actorX;
    const int32_t step = eventState.eventStep;
    if (step > FirstArrivalTalk::LookAbout && step <= FirstArrivalStep::LookAboutEnd) {
        if (step % 2 == 0) {
            // The last wait leads back into the talk.
            const int32_t next = step == FirstArrivalStep::LookAboutEnd ? FirstArrivalTalk::WhereAreWe : step + 1;
            WaitThen(kLookAboutWaitMs, next);
        } else {
            eventState.actorFacing[kStopCast.luna] = LookAboutFacing(step);
            eventState.eventStep = step + 1;
        }
        return;
    }
    switch (step) {
    case FirstArrivalStep::SetUp:
        ChangeEventMusic(EventMusicChildren);
        PlaceFriends(kStopCast, kFriendsStartX, kStopFloor);
        FaceFriends(kStopCast, kFacesLeft, kFacesRight, kFacesRight);
        hero.playerFacing = kFacesRight;
        eventState.eventStep = FirstArrivalStep::RideEnds;
        break;
    case FirstArrivalStep::RideEnds:
        PlaySoundToEnd(kSndElevatorMove);
        eventState.eventStep = FirstArrivalStep::DoorOpens;
        break;
    case FirstArrivalStep::DoorOpens:
        ShowFirstArrivalPicture();
        eventState.eventStep = FirstArrivalStep::MoveApart;
        break;
    case FirstArrivalStep::MoveApart:
        FaceFriends(kStopCast, kFacesRight, kFacesLeft, kFacesLeft);
        if (MoveFriendsApart(hero.playerX + kLunaAhead, FirstArrivalTalk::FirstWords)) {
            FaceFriends(kStopCast, kFacesLeft, kFacesRight, kFacesRight);
            hero.playerFacing = kFacesRight;
            PlayFieldSound(kSndTalkOn);
        }
        break;
    case FirstArrivalTalk::LookAbout:
        eventState.messageWindowState = MessageWindow::None;
        eventState.actorFacing[kStopCast.luna] = kFacesRight;
        eventState.eventStep = step + 1;
        break;
    case FirstArrivalTalk::Ringing:
        PlaySoundToEnd(kSndPhoneRing);
        PlaySoundToEnd(kSndPhoneRing);
        eventState.eventStep = FirstArrivalTalk::AfterRinging;
        break;
    case FirstArrivalTalk::Buttons:
        for (int32_t press = 0; press < kButtonPresses; ++press) PlaySoundToEnd(kSndDecide);
        eventState.eventStep = FirstArrivalTalk::AfterButtons;
        break;
    case FirstArrivalTalk::WalkOn:
        eventState.messageWindowState = MessageWindow::None;
        x[kStopCast.hakase] += kHakaseWalksOn;
        x[kStopCast.mimii] += kMimiiWalksOn;
        MoveUntil(x[kStopCast.luna], kLunaWalksOn, Reach::AtMost, hero.playerX, FirstArrivalTalk::End);
        break;
    default:
        break;
    }
}

// The party's first arrival: the ride's end, the friends stepping out, the
// unknown place and じいや's call. It starts in the first frame of the
// first visit, the first ride down from the elevator hall.
void RunFirstArrival() {
    MarkEventFrame();
    if (!RunTalkStep(kFirstArrivalTalk)) RunFirstArrivalStep();
    if (gameState.eventFlags[StoryFlag::FirstArrivalSeen] != 0) return;
    const int32_t step = eventState.eventStep;
    if (step == FirstArrivalStep::MoveApart || step == FirstArrivalTalk::WalkOn) {
        DrawFriendsWalking(kStopCast);
    } else if (step != FirstArrivalStep::SetUp && step != FirstArrivalStep::RideEnds) {
        DrawFriendsStanding(kStopCast);
    }
}

// ---- Rooms 12 to 14: the chest caves --------------------------------------------

constexpr ExitFixture kRoom12Exits[] = {
    {ExitKind::WalkLeft, -10, 20, 630, 670, 12, kUpperStop, kRunningSteps},
};
constexpr DoorFixture kRoom12Doors[] = {
    {3875, 3900, 630, 700, 12, 13, kRunningSteps, 0},
};
constexpr ChestFixture kRoom12Chests[] = {
    {1, ItemKind::Dango, 123, 347},        {2, ItemKind::LifeFragment, 611, 358}, {3, 21, 173, 250},
    {4, ItemKind::Dango, 754, 407},        {5, ItemKind::Dango, 1284, 436},       {6, ItemKind::Dango, 1894, 450},
    {7, ItemKind::RareMetal, 2095, 208},   {8, ItemKind::LifeFragment, 3426, 414},
};

constexpr DoorFixture kRoom13Doors[] = {
    {25, 60, 32, 110, 13, 12, kRunningSteps, 0},
    {310, 345, 1562, 1630, 13, 14, kRunningSteps, 0},
};
constexpr ChestFixture kRoom13Chests[] = {
    {9, ItemKind::SuperDango, 112, 1019}, {10, ItemKind::RareMetal, 400, 425},
    {11, ItemKind::Dango, 1005, 834},     {12, ItemKind::LifeFragment, 781, 891},
    {13, ItemKind::RareMetal, 161, 1574},
};

// Room 14 keeps its save point in slot 17, past its six chests.
constexpr SavePointFixture kRoom14SavePoints[] = {{634, 1635, 17}};
constexpr DoorFixture kRoom14Doors[] = {
    {625, 655, 95, 165, 14, 13, kRunningSteps, 0},
};
constexpr ExitFixture kRoom14Exits[] = {
    {ExitKind::Touch, 570, 710, 1990, 2090, 14, 15, kRunningSteps},
};
constexpr ChestFixture kRoom14Chests[] = {
    {14, ItemKind::RareMetal, 79, 112},  {15, 24, 144, 1252},
    {16, ItemKind::RareMetal, 462, 640}, {17, ItemKind::LifeFragment, 1199, 157},
    {18, ItemKind::Dango, 1200, 1318},   {19, ItemKind::SuperDango, 878, 1516},
};

// ---- Room 15: the egg -------------------------------------------------------------

constexpr int32_t kEggRoom = 15;
constexpr ExitFixture kRoom15Exits[] = {
    {ExitKind::WalkRight, 620, 650, 360, 410, kEggRoom, 19, kDoorHiss},
};
// The story stages of the room: the egg and its fight, the chest it drops,
// the talk after the chest.
constexpr int32_t kEggStage = 4;
constexpr int32_t kChestStage = 6;
constexpr int32_t kCostumeStage = 7;
// The costume set's chest stands where the beaten egg's item fell.
constexpr int32_t kCostumeChestSlot = 4;
constexpr int32_t kCostumeChestId = 0;

constexpr int32_t kEggSlot = 3;
constexpr int32_t kEggSleeping = 5, kEggWaking = 4, kEggAwake = 3;
constexpr float kEggSleepsX = 537.0f, kEggSleepsY = 320.0f;
constexpr float kParkedX = -316.0f;
constexpr float kFloor = 374.0f;
// The friends come in at x 320 and walk up until ミミィ stands 35 right of
// the hero; at the end they leave until ミミィ passes him.
constexpr float kFriendsAppearX = 320.0f;
constexpr float kMimiiBesideHero = 35.0f;

// The scene's own steps; the talk (EggTalk) hands back the egg's waking
// and the friends' walk away.
namespace EggStep {
enum : int32_t {
    SetUp = 0,
    Fall = 1,
    BounceUp = 2,
    BounceTop = 3,
    BounceDown = 4,
    BounceLand = 5,
    Land = 6,
    FriendsAppear = 7,
    FriendsWalkUp = 8,
    TalkStarts = 9,
    EggJumps = 16,
    EggJumpsTop = 17,
    EggFalls = 18,
    EggLands = 19,
    QuakeUp = 20,
    QuakeDown = 21,
    End = 37,
};
}

// One leg of the hero's bounce off the egg: both coordinates move, y
// decides the end.
struct BounceLeg {
    int32_t step;
    float dx, dy;
    Reach reach;
    float threshold;
    int32_t next;
};
constexpr BounceLeg kBounce[] = {
    {EggStep::BounceUp, -3.0f, -4.0f, Reach::Below, 205.0f, EggStep::BounceTop},
    {EggStep::BounceTop, -3.0f, -2.0f, Reach::Below, 180.0f, EggStep::BounceDown},
    {EggStep::BounceDown, -2.0f, 2.0f, Reach::AtLeast, 205.0f, EggStep::BounceLand},
    {EggStep::BounceLand, -2.0f, 4.0f, Reach::AtLeast, 371.0f, EggStep::Land},
};

// The egg's leap, leg by leg: its y moves until the threshold.
struct EggLeg {
    int32_t step;
    float dy;
    Reach reach;
    float threshold;
    int32_t next;
};
constexpr EggLeg kEggLeap[] = {
    {EggStep::EggJumps, -6.0f, Reach::Below, 250.0f, EggStep::EggJumpsTop},
    {EggStep::EggJumpsTop, -3.0f, Reach::Below, 210.0f, EggStep::EggFalls},
    {EggStep::EggFalls, 3.0f, Reach::AtLeast, 250.0f, EggStep::EggLands},
};
constexpr float kEggLandsY = 315.0f;
constexpr int32_t kQuakeFrames = 40, kQuakeAmplitude = 5;
constexpr float kQuakeTop = 260.0f;

// The quake lifts the hero and the three friends together; ルナ's move
// decides the end.
void MoveHeroAndFriendsBy(float dy) {
    hero.playerY += dy;
    for (int32_t slot : {kBossRoomCast.hakase, kBossRoomCast.mimii}) eventState.actorY[slot] += dy;
}

void RunEggStep() {
    float* x = eventState.actorX;
    float* y = eventState.actorY;
    const int32_t step = eventState.eventStep;
    for (const BounceLeg& leg : kBounce) {
        if (step != leg.step) continue;
        hero.playerX += leg.dx;
        MoveUntil(hero.playerY, leg.dy, leg.reach, leg.threshold, leg.next);
        return;
    }
    for (const EggLeg& leg : kEggLeap) {
        if (step != leg.step) continue;
        if (step == EggStep::EggJumps) eventState.actorFacing[kEggSlot] = kFacesLeft;
        MoveUntil(y[kEggSlot], leg.dy, leg.reach, leg.threshold, leg.next);
        return;
    }
    switch (step) {
    case EggStep::SetUp:
        x[kEggSlot] = kEggSleepsX;
        y[kEggSlot] = kEggSleepsY;
        eventState.actorFacing[kEggSlot] = kFacesRight;
        PlaceFriends(kBossRoomCast, kParkedX, 0.0f);
        eventState.eventStep = EggStep::Fall;
        break;
    case EggStep::Fall:
        if (MoveUntil(hero.playerY, 4.0f, Reach::AtLeast, 290.0f, EggStep::BounceUp)) PlayFieldSound(kSndEggBossBounce);
        break;
    case EggStep::Land:
        hero.playerJumping = 0;
        hero.playerY = kFloor;
        eventState.eventStep = EggStep::FriendsAppear;
        break;
    case EggStep::FriendsAppear:
        PlaceFriends(kBossRoomCast, kFriendsAppearX, kFloor);
        FaceFriends(kBossRoomCast, kFacesLeft, kFacesLeft, kFacesRight);
        eventState.eventStep = EggStep::FriendsWalkUp;
        break;
    case EggStep::FriendsWalkUp:
        x[kBossRoomCast.luna] -= 2.0f;
        x[kBossRoomCast.hakase] -= 1.0f;
        MoveUntil(x[kBossRoomCast.mimii], 1.0f, Reach::AtLeast, hero.playerX + kMimiiBesideHero, EggStep::TalkStarts);
        break;
    case EggStep::TalkStarts:
        eventState.actorFacing[kBossRoomCast.luna] = kFacesRight;
        eventState.actorFacing[kBossRoomCast.hakase] = kFacesRight;
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicChildren);
        eventState.eventStep = EggTalk::FirstWords;
        break;
    case EggTalk::EggWakes:
        PlayFieldSound(kSndEggBossJump);
        eventState.messageWindowState = MessageWindow::None;
        eventState.eventStep = EggStep::EggJumps;
        break;
    case EggStep::EggLands:
        y[kEggSlot] += 6.0f;
        if (y[kEggSlot] >= kEggLandsY) {
            PlayFieldSound(kSndEggBossWallCrash);
            y[kEggSlot] = kEggLandsY;
            eventState.eventStep = EggStep::QuakeUp;
        }
        break;
    case EggStep::QuakeUp:
        // Restarted every frame, so the shake outlasts the step by 40 frames.
        StartScreenShake(kQuakeFrames, kQuakeAmplitude);
        MoveHeroAndFriendsBy(-4.0f);
        MoveUntil(y[kBossRoomCast.luna], -4.0f, Reach::AtMost, kQuakeTop, EggStep::QuakeDown);
        break;
    case EggStep::QuakeDown:
        MoveHeroAndFriendsBy(4.0f);
        MoveUntil(y[kBossRoomCast.luna], 4.0f, Reach::AtLeast, kFloor, EggTalk::AfterQuake);
        break;
    case EggTalk::WalkAway:
        eventState.messageWindowState = MessageWindow::None;
        x[kBossRoomCast.luna] += 2.0f;
        x[kBossRoomCast.hakase] += 1.0f;
        MoveUntil(x[kBossRoomCast.mimii], -1.0f, Reach::AtMost, hero.playerX, EggStep::End);
        break;
    case EggStep::End:
        EndEventWithFlag(StoryFlag::EggIntroSeen);
        ChangeEventMusic(EventMusicBossBattle);
        break;
    default:
        break;
    }
}

// The facings the dialogue steps give, written in every frame they run.
void TurnForEggTalk(int32_t step) {
    uint8_t* facing = eventState.actorFacing;
    switch (step) {
    case EggTalk::MimiiTurns: facing[kBossRoomCast.mimii] = kFacesLeft; break;
    case EggTalk::AfterQuake:
        hero.playerJumping = 0;
        facing[kBossRoomCast.mimii] = kFacesRight;
        break;
    case EggTalk::HakaseTurns: facing[kBossRoomCast.hakase] = kFacesLeft; break;
    default: break;
    }
}

// The answer's first message turns ミミィ to the left and ハカセ to the right
// (in every frame it runs, after the message).
void TurnAfterAnswer(int32_t step) {
    if (step != EggTalk::HardAnswer && step != EggTalk::CowardAnswer && step != EggTalk::PlayfulAnswer) return;
    eventState.actorFacing[kBossRoomCast.mimii] = kFacesLeft;
    eventState.actorFacing[kBossRoomCast.hakase] = kFacesRight;
}

void DrawEggScene() {
    const int32_t step = eventState.eventStep;
    int32_t eggFrame = kEggAwake;
    if (step < EggStep::EggJumps) eggFrame = kEggSleeping;
    else if (step <= EggStep::EggFalls) eggFrame = kEggWaking;
    DrawActor(kEggSlot, kImgEnemyEggBoss, eggFrame, 1, 1.0f);
    if (step <= EggStep::Land) return;
    if (step == EggStep::FriendsWalkUp || step == EggTalk::WalkAway) {
        DrawFriendsWalking(kBossRoomCast);
    } else {
        DrawFriendsStanding(kBossRoomCast);
    }
}

// The egg's scene: the hero drops in, bounces off the sleeping egg, the
// friends catch up, a careless word wakes it, and the hero answers it.
void RunEggScene() {
    FreezeHero();
    MarkEventFrame();
    hero.playerFacing = kFacesRight;
    const int32_t step = eventState.eventStep;
    TurnForEggTalk(step);
    if (!RunTalkStep(kEggTalk)) RunEggStep();
    TurnAfterAnswer(step);
    if (gameState.eventFlags[StoryFlag::EggIntroSeen] == 0) DrawEggScene();
}

// The chest the beaten egg dropped, with the costume set: it records
// nothing when opened, and the item screen moves the story on.
void RunCostumeChest() {
    const float chestX = eventState.actorX[kCostumeChestSlot];
    const float chestY = eventState.actorY[kCostumeChestSlot];
    const int32_t x = static_cast<int32_t>(chestX);
    const int32_t y = static_cast<int32_t>(chestY);
    TryOpenChest(x - 10, x + 10, y - 10, y + 30, kCostumeChestId, ItemKind::CostumeSet);
    DrawStripAtWorld(chestX, chestY, 0, kImgTreasureChest, 0, 1, 1.0f);
}

void RunCostumeTalk() {
    MarkEventFrame();
    FreezeHero();
    if (RunTalkStep(kCostumeTalk)) return;
    if (eventState.eventStep == 0) {
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicChildren);
        eventState.eventStep = CostumeTalk::FirstWords;
    }
}

}  // namespace

const RoomFixtures kRoom11Fixtures = {
    .roomId = kUpperStop,
    .savePoints = kRoom11SavePoints,
    .exits = kRoom11Exits,
    .eventSpots = kRoom11Spots,
};
const RoomFixtures kRoom12Fixtures = {
    .roomId = 12,
    .chests = kRoom12Chests,
    .doors = kRoom12Doors,
    .exits = kRoom12Exits,
};
const RoomFixtures kRoom13Fixtures = {
    .roomId = 13,
    .chests = kRoom13Chests,
    .doors = kRoom13Doors,
};
const RoomFixtures kRoom14Fixtures = {
    .roomId = 14,
    .savePoints = kRoom14SavePoints,
    .chests = kRoom14Chests,
    .doors = kRoom14Doors,
    .exits = kRoom14Exits,
};
const RoomFixtures kRoom15Fixtures = {
    .roomId = kEggRoom,
    .exits = kRoom15Exits,
};

void RunRoom11Script() {
    RunSavePoint(kRoom11SavePoints[0]);
    const bool firstVisit = gameState.eventFlags[StoryFlag::FirstArrivalSeen] == 0;
    if (!firstVisit && ArrivedByElevator()) RunElevatorArrival(kRoom11Arrival);
    if (firstVisit) RunFirstArrival();
    if (!EventRuns() && hero.playerX >= kRoom11DoorX) {
        TryEnterElevator(kRoom11ElevatorRight, kRoom11ElevatorTop, kRoom11ElevatorBottom, kRoom11DoorX, kRoom11DoorY,
                         kUpperStop, kElevatorHall);
    }
    RunExits(kRoom11Exits);
}

void RunRoom12Script() {
    RunFixedTriggers(kRoom12Fixtures);
}

void RunRoom13Script() {
    RunFixedTriggers(kRoom13Fixtures);
}

void RunRoom14Script() {
    RunFixedTriggers(kRoom14Fixtures);
}

void RunRoom15Script() {
    const int32_t stage = gameState.storyStage;
    if (stage == kEggStage) {
        if (gameState.eventFlags[StoryFlag::EggIntroSeen] == 0) RunEggScene();
        // The fight starts in the frame the scene ends, the egg facing left.
        RunBossSetupDrawn(SetupEggBoss, kImgEnemyEggBoss, kEggAwake, kFacesLeft);
    }
    if (stage == kChestStage) RunCostumeChest();
    if (stage == kCostumeStage && gameState.eventFlags[StoryFlag::FormSwitchEnabled] == 0) RunCostumeTalk();
    if (gameState.eventFlags[StoryFlag::FormSwitchEnabled] == 1) RunExits(kRoom15Exits);
}
