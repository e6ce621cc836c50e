// The depths of the ruins: the ruins boss's room (69) and the lower ruins'
// entrance (70).
//
// The hero drops into room 69 from room 68 with no way back up. At stage 13
// the friends' talk there is cut short by a spinning figure that warps in,
// and the fight starts; once its defeat has run its course (stage 15) the
// hero learns the air dash, and only then does the door to room 70 open.
// In room 70 at stage 15 the guard captain ホロ and the noble リベロ take
// ルナ away; the scene fades out into the trial's end.
#include "action/enemy_pictures.h"
#include "dxlib.h"
#include "events/boss_setups.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/rooms/ruins_party.h"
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
#include "world/field.h"

namespace {

constexpr int8_t kRunningSteps = 2;
constexpr int8_t kHiss = 4;

// ---- Room 69: the ruins boss ------------------------------------------------------

constexpr int32_t kBossRoom = 69;
constexpr int32_t kBossStage = 13;
constexpr int32_t kLessonStage = 15;
constexpr DoorFixture kRoom69Doors[] = {{901, 945, 758, 858, kBossRoom, 70, kHiss, 0}};
// Where the talk sets the hero down, and where the figure warps in.
constexpr float kRoom69Floor = 824.0f;
constexpr EventSpot kRoom69Spots[] = {{500, 824}, {727, 824}};

// Slots of the talk: ルナ, ミミィ, ハカセ and the spinning figure.
constexpr PartySlots kBossRoomParty = {0, 2, 1};
constexpr int32_t kFigureSlot = 3;
// The figure waits outside the room, then warps in where the boss will
// stand; it turns once every 150 frames.
constexpr float kFigureAwayX = 2000.0f, kFigureAwayY = 456.0f;
constexpr float kFigureX = 727.0f, kFigureY = 722.0f;
constexpr int32_t kFigureTurnFrames = 150;
// ミミィ and ハカセ wait left of the view until the friends come in.
constexpr float kFriendsAwayX = -316.0f;
constexpr float kFriendsArriveX = 500.0f;
constexpr float kDropStep = 4.0f;
// The friends stop with ミミィ this far left of the hero.
constexpr float kMimiiReach = 32.0f;

// The talk's own steps; the talk hands back the figure's warp and the
// friends' walk into the hero (SpinningFigureTalk).
enum BossTalkStep : int32_t {
    BossTalkSetUp = 0,
    BossTalkDrop = 1,
    BossTalkLand = 6,
    FriendsArrive = 7,
    FriendsGather = 8,
    BossTalkSound = 9,
    FigureWarpSound = 24,
    BossTalkEnd = 65,
};
// By the talk's rows.
constexpr FacingCue kBossTalkFacings[] = {
    {30, 0, 1}, {30, 1, 1}, {30, kHeroFacingSlot, 1}, {32, 1, 0},
    {35, 0, 1}, {35, kHeroFacingSlot, 1}, {43, kHeroFacingSlot, 1},
};

void DrawFigure(float x, float y, int32_t flip) {
    DrawAnimAtWorld(x + static_cast<float>(screenShake.shakeOffsetX), y + static_cast<float>(screenShake.shakeOffsetY),
                    flip, StripHandles(kImgEnemyPekoComplete), 1, 1.0f, 1.0, SpinAngle(kFigureTurnFrames));
}

void RunBossTalk() {
    FreezeHero();
    hero.playerFacing = 0;
    MarkEventFrame();
    const int32_t ran = eventState.eventStep;
    ApplyFacingCues(kBossTalkFacings);
    if (!RunTalkStep(kSpinningFigureTalk)) {
        switch (ran) {
        case BossTalkSetUp:
            eventState.actorFacing[kFigureSlot] = 0;
            eventState.actorX[kFigureSlot] = kFigureAwayX;
            eventState.actorY[kFigureSlot] = kFigureAwayY;
            eventState.actorX[kBossRoomParty.mimii] = kFriendsAwayX;
            eventState.actorX[kBossRoomParty.hakase] = kFriendsAwayX;
            eventState.eventStep = BossTalkDrop;
            break;
        case BossTalkDrop: MoveUntil(hero.playerY, kDropStep, Reach::AtLeast, kRoom69Floor, BossTalkLand); break;
        case BossTalkLand:
            hero.playerJumping = 0;
            hero.playerY = kRoom69Floor;
            eventState.eventStep = FriendsArrive;
            break;
        case FriendsArrive:
            FaceParty(0, 1, 1);
            for (int32_t slot = 0; slot < 3; ++slot) {
                eventState.actorX[slot] = kFriendsArriveX;
                eventState.actorY[slot] = kRoom69Floor;
            }
            eventState.eventStep = FriendsGather;
            break;
        case FriendsGather:
            MoveParty({1.0f, -1.0f, -2.0f}, kBossRoomParty.mimii, Reach::AtMost, hero.playerX - kMimiiReach,
                      BossTalkSound);
            break;
        case BossTalkSound:
            FaceParty(1, 0, 0);
            PlayFieldSound(kSndTalkOn);
            ChangeEventMusic(EventMusicChildren);
            eventState.eventStep = SpinningFigureTalk::FirstWords;
            break;
        case SpinningFigureTalk::FigureWarpsIn:
            eventState.messageWindowState = 0;
            eventState.actorX[kFigureSlot] = kFigureX;
            eventState.actorY[kFigureSlot] = kFigureY;
            eventState.eventStep = FigureWarpSound;
            break;
        case FigureWarpSound:
            PlaySoundToEnd(kSndWarp);
            eventState.actorFacing[kBossRoomParty.luna] = 0;
            eventState.eventStep = SpinningFigureTalk::AfterWarp;
            break;
        case SpinningFigureTalk::FriendsRejoin:
            eventState.messageWindowState = 0;
            FaceParty(1, 0, 0);
            MoveParty({-1.0f, 1.0f, 2.0f}, kBossRoomParty.mimii, Reach::AtLeast, hero.playerX, BossTalkEnd);
            break;
        case BossTalkEnd:
            EndEventWithFlag(StoryFlag::PekoTalkSeen);
            ChangeEventMusic(EventMusicBossBattle);
            return;
        default: break;
        }
    }
    // Walking, ミミィ leads the drawing, then ルナ and ハカセ; standing, they
    // are drawn slot by slot.
    static constexpr int32_t kWalkingOrder[] = {1, 0, 2};
    static constexpr int32_t kStandingOrder[] = {0, 1, 2};
    const bool walking = ran == FriendsArrive || ran == FriendsGather || ran == SpinningFigureTalk::FriendsRejoin;
    DrawPartyInSlotOrder(kBossRoomParty, walking ? std::span<const int32_t>(kWalkingOrder) : kStandingOrder, walking);
    DrawFigure(eventState.actorX[kFigureSlot], eventState.actorY[kFigureSlot], eventState.actorFacing[kFigureSlot]);
}

// The lesson after the fight: its first step rings and clears the bullets
// the boss left, the talk sound step it hands back brings the friends'
// music back (the boss's death deleted the fight's).
constexpr int32_t kLessonRingStep = 0;
constexpr int32_t kLeftoverBullets = 300;

void RunAirDashLesson() {
    FreezeHero();
    MarkEventFrame();
    if (RunTalkStep(kAirDashLessonTalk)) return;
    if (eventState.eventStep == kLessonRingStep) {
        PlayFieldSound(kSndParry);
        ClearEnemyBulletsUpTo(kLeftoverBullets);
        eventState.eventStep = AirDashLessonTalk::Narration;
    } else if (eventState.eventStep == AirDashLessonTalk::TalkSound) {
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicChildren);
        eventState.eventStep = AirDashLessonTalk::FirstWords;
    } else {
        EndEvent();
    }
}

// ---- Room 70: the capture ----------------------------------------------------------

constexpr int32_t kEntranceRoom = 70;
constexpr int32_t kCaptureStage = 15;
constexpr float kCaptureStartX = 260.0f;
constexpr float kFloor = 304.0f;
constexpr DoorFixture kRoom70Doors[] = {{15, 53, 242, 342, kEntranceRoom, kBossRoom, kHiss, 0}};
constexpr ExitFixture kRoom70Exits[] = {{ExitKind::WalkRight, 625, 650, 202, 450, kEntranceRoom, 71, kRunningSteps}};
constexpr EventSpot kRoom70Spots[] = {{260, 304}, {380, 304}};

constexpr PartySlots kEntranceParty = {0, 1, 2};
constexpr int32_t kHoroSlot = 3, kLiberoSlot = 4;
constexpr float kStrangersX = 660.0f;

// The scene's own steps; the talk hands back the comings and goings, the
// strike and the end (CaptureTalk), and the room goes on from them here.
enum CaptureStep : int32_t {
    CaptureSetUp = 0,
    CaptureGather = 100,
    CaptureTalkSound = 1,
    HeroStands = 79,
    HoroStands = 82,
    LunaStepsForth = 93,
    AllThreeGo = 105,
    MimiiFollows = 109,
};
// By the talk's rows.
constexpr FacingCue kCaptureFacings[] = {{9, 0, 0}, {98, 0, 1}};
constexpr int32_t kPauseMs = 500;
// ホロ's strike: ten pixels a frame, the flash in the frame he passes the
// hero, the end 40 pixels beyond.
constexpr float kStrikeStep = 10.0f;
constexpr float kStrikeFlashX = 380.0f, kStrikeEndX = 340.0f;
// The beaten hero's frame.
constexpr int32_t kHeroDownFrame = 9;

// ホロ's and the others' pictures by the step that ran.
void DrawCaptureCast(int32_t ran) {
    if (ran == CaptureSetUp || ran == CaptureGather) {
        DrawActor(kEntranceParty.luna, kImgLuna, 0, 2, 6.0f);
        DrawActor(kEntranceParty.hakase, kImgHakase, 0, 2, 6.0f);
        DrawActor(kEntranceParty.mimii, kImgMimii, 0, 2, 6.0f);
        return;
    }
    DrawActor(kEntranceParty.hakase, kImgHakase, 5, 1, 1.0f);
    if (ran == CaptureTalk::MimiiRuns || ran == MimiiFollows) {
        DrawActor(kEntranceParty.mimii, kImgMimii, 0, 2, 8.0f);
    } else {
        DrawActor(kEntranceParty.mimii, kImgMimii, 2, 1, 1.0f);
    }
    if (ran == LunaStepsForth || ran == CaptureTalk::LunaGoes || ran == AllThreeGo ||
        ran == CaptureTalk::LunaAndHoroLeave) {
        DrawActor(kEntranceParty.luna, kImgLuna, 0, 2, 3.0f);
    } else {
        DrawActor(kEntranceParty.luna, kImgLuna, 2, 1, 1.0f);
    }
    if (ran == CaptureTalk::HoroComes || ran == CaptureTalk::HoroSteps || ran == CaptureTalk::HoroStepsBack ||
        ran == AllThreeGo || ran == CaptureTalk::LunaAndHoroLeave) {
        DrawActor(kHoroSlot, kImgHoro, 0, 2, 6.0f);
    } else if (ran >= CaptureTalk::Strike && ran <= CaptureTalk::MimiiCries) {
        DrawActor(kHoroSlot, kImgHoro, 2, 1, 1.0f);
    } else {
        DrawActor(kHoroSlot, kImgHoro, 3, 1, 1.0f);
    }
    if (ran == CaptureTalk::LiberoComes || ran == AllThreeGo) {
        DrawActor(kLiberoSlot, kImgLibero, 0, 2, 6.0f);
    } else {
        DrawActor(kLiberoSlot, kImgLibero, 2, 1, 1.0f);
    }
}

void SetUpCapture() {
    hero.playerX = kCaptureStartX;
    hero.playerY = kFloor;
    PlaceParty(kCaptureStartX, kFloor);
    for (int32_t slot : {kHoroSlot, kLiberoSlot}) {
        eventState.actorX[slot] = kStrangersX;
        eventState.actorY[slot] = kFloor;
        eventState.actorFacing[slot] = 1;
    }
    eventState.eventStep = CaptureGather;
}

// The blow: ホロ rushes through the hero's place; the frame he passes it
// flashes white with the hero's cry.
void RunStrike() {
    eventState.messageWindowState = 0;
    float& horoX = eventState.actorX[kHoroSlot];
    horoX -= kStrikeStep;
    if (horoX == kStrikeFlashX) {
        PlayFieldSound(kSndDefeated);
        DrawFullScreenFlash(GetColor(255, 255, 255), kOpaque);
    }
    if (horoX <= kStrikeEndX) eventState.eventStep = CaptureTalk::AfterStrike;
}

// The last frame: the hero lies beaten beside the two friends, the picture
// fades to black, the music goes, and the trial's end takes over.
void EndInTrialEnd() {
    DrawHeroFigure(hero.playerX, hero.playerY, 0, kHeroDownFrame);
    DrawActor(kEntranceParty.hakase, kImgHakase, 5, 1, 1.0f);
    DrawActor(kEntranceParty.mimii, kImgMimii, 2, 1, 1.0f);
    eventState.messageWindowState = 0;
    FadeOutCapturedScreen();
    SilenceEventMusic();
    // The trial's end runs its own steps from a cleared record.
    ClearEventState();
    gameState.eventFlags[StoryFlag::TrialEndSeen] = 1;
    sceneId = SceneId::TrialEnd;
}

void RunCapture() {
    hero.playerFacing = 0;
    if (!StorySceneFrame(kFloor)) return;
    const int32_t ran = eventState.eventStep;
    ApplyFacingCues(kCaptureFacings);
    if (!RunTalkStep(kCaptureTalk)) {
        float* x = eventState.actorX;
        switch (ran) {
        case CaptureSetUp: SetUpCapture(); break;
        case CaptureGather:
            FaceParty(0, 1, 1);
            MoveParty({1.0f, -2.0f, -1.0f}, kEntranceParty.luna, Reach::AtLeast, hero.playerX + 40.0f,
                      CaptureTalkSound);
            break;
        case CaptureTalkSound:
            FaceParty(1, 0, 0);
            PlayFieldSound(kSndTalkOn);
            eventState.eventStep = CaptureTalk::FirstWords;
            break;
        case CaptureTalk::HoroComes:
            eventState.messageWindowState = 0;
            if (MoveUntil(x[kHoroSlot], -1.0f, Reach::AtMost, 480.0f, CaptureTalk::HoroGreets)) {
                ChangeEventMusic(EventMusicTension);
            }
            break;
        case CaptureTalk::LiberoComes:
            eventState.messageWindowState = 0;
            MoveUntil(x[kLiberoSlot], -1.0f, Reach::AtMost, 520.0f, CaptureTalk::LiberoGreets);
            break;
        case CaptureTalk::HeroSteps:
            eventState.messageWindowState = 0;
            MoveUntil(hero.playerX, 1.0f, Reach::AtLeast, 380.0f, HeroStands);
            break;
        case HeroStands: WaitThen(kPauseMs, CaptureTalk::LiberoSizesUp); break;
        case CaptureTalk::HoroSteps:
            eventState.messageWindowState = 0;
            MoveUntil(x[kHoroSlot], -1.0f, Reach::AtMost, 420.0f, HoroStands);
            break;
        case HoroStands: WaitThen(kPauseMs, CaptureTalk::HoroWarns); break;
        case CaptureTalk::Strike: RunStrike(); break;
        case CaptureTalk::HoroStepsBack:
            eventState.messageWindowState = 0;
            eventState.actorFacing[kHoroSlot] = 0;
            if (MoveUntil(x[kHoroSlot], 1.0f, Reach::AtLeast, 480.0f, LunaStepsForth)) {
                eventState.actorFacing[kHoroSlot] = 1;
            }
            break;
        case LunaStepsForth:
            if (MoveUntil(x[kEntranceParty.luna], 1.0f, Reach::AtLeast, 360.0f, CaptureTalk::LunaSpeaks)) {
                WaitTimer(kPauseMs);
            }
            break;
        case CaptureTalk::MimiiRuns:
            eventState.messageWindowState = 0;
            MoveUntil(x[kEntranceParty.mimii], 2.0f, Reach::AtLeast, 300.0f, CaptureTalk::MimiiPleads);
            break;
        case CaptureTalk::LunaGoes:
            eventState.messageWindowState = 0;
            eventState.actorFacing[kEntranceParty.luna] = 0;
            MoveUntil(x[kEntranceParty.luna], 1.0f, Reach::AtLeast, 400.0f, AllThreeGo);
            break;
        case AllThreeGo:
            eventState.actorFacing[kHoroSlot] = 0;
            eventState.actorFacing[kLiberoSlot] = 0;
            x[kEntranceParty.luna] += 1.0f;
            x[kLiberoSlot] += 1.0f;
            if (MoveUntil(x[kHoroSlot], 1.0f, Reach::AtLeast, 620.0f, CaptureTalk::LunaFarewell)) {
                eventState.actorFacing[kHoroSlot] = 1;
                eventState.actorFacing[kEntranceParty.luna] = 1;
            }
            break;
        case CaptureTalk::LunaAndHoroLeave:
            eventState.messageWindowState = 0;
            eventState.actorFacing[kEntranceParty.luna] = 0;
            eventState.actorFacing[kHoroSlot] = 0;
            x[kHoroSlot] += 1.0f;
            if (MoveUntil(x[kEntranceParty.luna], 1.0f, Reach::AtLeast, 660.0f, MimiiFollows)) WaitTimer(kPauseMs);
            break;
        case MimiiFollows:
            MoveUntil(x[kEntranceParty.mimii], 1.0f, Reach::AtLeast, 360.0f, CaptureTalk::LeftBehind);
            break;
        case CaptureTalk::End: EndInTrialEnd(); return;
        default: break;
        }
    }
    DrawCaptureCast(ran);
}

}  // namespace

const RoomFixtures kRoom69Fixtures = {.roomId = kBossRoom, .doors = kRoom69Doors, .eventSpots = kRoom69Spots};
const RoomFixtures kRoom70Fixtures = {
    .roomId = kEntranceRoom,
    .doors = kRoom70Doors,
    .exits = kRoom70Exits,
    .eventSpots = kRoom70Spots,
};

void RunRoom69Script() {
    const int32_t stage = gameState.storyStage;
    if (stage == kBossStage) {
        if (gameState.eventFlags[StoryFlag::PekoTalkSeen] == 0) RunBossTalk();
        if (RunBossSetup(SetupPeko) == BossSetupResult::Ran) {
            const RoomEnemy& boss = field.roomEnemies[0];
            DrawFigure(boss.x, boss.y, 0);
        }
    }
    if (stage == kLessonStage && gameState.eventFlags[StoryFlag::AirDashLessonSeen] == 0) {
        // A hero still in the air holds the lesson and the door.
        if (hero.playerJumping != 0) return;
        RunAirDashLesson();
    }
    if (gameState.eventFlags[StoryFlag::AirDashLessonSeen] == 1) RunDoors(kRoom69Doors);
}

void RunRoom70Script() {
    if (gameState.storyStage == kCaptureStage && gameState.eventFlags[StoryFlag::TrialEndSeen] == 0 &&
        hero.playerX >= kCaptureStartX) {
        RunCapture();
    }
    RunDoors(kRoom70Doors);
    RunExits(kRoom70Exits);
}
