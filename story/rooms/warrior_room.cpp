// The back entrance's boss room (room 135) and the room before the throne
// room (room 136). At stage 19 the warrior ホロ bars the way; after the
// hero's reply a first clash throws the two apart and the fight starts. At
// stage 21 the beaten warrior tells why he joined the uprising and leaves,
// and only then do the room's doors work. Beyond it, ココ lays a plan before
// the throne room's door and the scene fades into the throne room.
#include "dxlib.h"
#include "events/boss_setups.h"
#include "events/dialogue.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/field.h"

namespace {

constexpr int8_t kBang = 1;
constexpr int8_t kBigDoor = 5;
constexpr float kWalkFps = 6.0f;

// ---- Room 135: the warrior -----------------------------------------------------------

constexpr int32_t kWarriorRoom = 135;
constexpr int32_t kFightStage = 19;
constexpr int32_t kAfterStage = 21;
constexpr DoorFixture kRoom135Doors[] = {
    {39, 89, 391, 441, kWarriorRoom, 134, kBang, 0},
    {549, 599, 391, 441, kWarriorRoom, 136, kBang, 0},
};

// The cast: ホロ, ミミィ, ハカセ and ココ; the beaten ホロ in slot 6, where
// his fall left him.
constexpr int32_t kHoroSlot = 0, kMimiiSlot = 1, kHakaseSlot = 2, kKokoSlot = 3, kBeatenHoroSlot = 6;
constexpr float kFloor = 425.0f;
constexpr float kHoroX = 400.0f;
constexpr float kHeroStop = 240.0f;
// The clash meets at x 320; the warrior is thrown back to 400, fast up to
// 360 and slower after.
constexpr float kClashX = 320.0f;
constexpr float kClashStep = 10.0f;
constexpr float kThrownFastUntil = 360.0f, kThrownTo = 400.0f;

// The intro's own steps; the talk hands back the clash and the friends'
// walk away (WarriorIntroTalk).
enum IntroStep : int32_t {
    IntroSetUp = 0,
    IntroHeroWalks = 1,
    IntroFriendsIn = 7,
    IntroFriendsWalk = 8,
    IntroMusic = 9,
    IntroThrownApart = 18,
    IntroEnd = 33,
};

void SetFriendsFacing(uint8_t facing) {
    for (int32_t slot : {kMimiiSlot, kHakaseSlot, kKokoSlot}) eventState.actorFacing[slot] = facing;
}

void DrawIntro() {
    const int32_t step = eventState.eventStep;
    if (step == IntroFriendsWalk || step == WarriorIntroTalk::FriendsLeave) {
        DrawActor(kHoroSlot, kImgHoro, 3, 1, 1.0f);
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, kWalkFps);
        DrawActor(kHakaseSlot, kImgHakase, 0, 2, kWalkFps);
        DrawActor(kKokoSlot, kImgKoko, 0, 1, 1.0f);
        return;
    }
    // His sword is drawn from the clash on (the rows before it are numbered
    // from 160).
    const bool drawn = step >= WarriorIntroTalk::Clash && step <= 100;
    DrawActor(kHoroSlot, kImgHoro, drawn ? 2 : 3, 1, 1.0f);
    DrawActor(kMimiiSlot, kImgMimii, 2, 1, 1.0f);
    DrawActor(kHakaseSlot, kImgHakase, 5, 1, 1.0f);
    DrawActor(kKokoSlot, kImgKoko, 4, 1, 1.0f);
}

void RunIntro() {
    FreezeHero();
    MarkEventFrame();
    hero.playerFacing = 0;
    if (!RunTalkStep(kWarriorIntroTalk)) {
        float& horoX = eventState.actorX[kHoroSlot];
        switch (eventState.eventStep) {
        case IntroSetUp:
            eventState.actorFacing[kHoroSlot] = 1;
            horoX = kHoroX;
            eventState.actorY[kHoroSlot] = kFloor;
            eventState.eventStep = IntroHeroWalks;
            break;
        case IntroHeroWalks:
            if (MoveUntil(hero.playerX, 2.0f, Reach::AtLeast, kHeroStop, IntroFriendsIn)) hero.playerX = kHeroStop;
            break;
        case IntroFriendsIn:
            for (int32_t slot : {kMimiiSlot, kHakaseSlot, kKokoSlot}) {
                eventState.actorX[slot] = kHeroStop;
                eventState.actorY[slot] = kFloor;
            }
            SetFriendsFacing(1);
            eventState.eventStep = IntroFriendsWalk;
            break;
        case IntroFriendsWalk:
            eventState.actorX[kHakaseSlot] -= 2.0f;
            eventState.actorX[kKokoSlot] -= 3.0f;
            MoveUntil(eventState.actorX[kMimiiSlot], -1.0f, Reach::AtMost, hero.playerX - 40.0f, IntroMusic);
            break;
        case IntroMusic:
            SetFriendsFacing(0);
            PlayFieldSound(kSndTalkOn);
            ChangeEventMusic(EventMusicTension);
            eventState.eventStep = WarriorIntroTalk::FirstWords;
            break;
        case WarriorIntroTalk::Clash:
            eventState.messageWindowState = MessageWindow::None;
            hero.playerX += kClashStep;
            if (MoveUntil(horoX, -kClashStep, Reach::AtMost, kClashX, IntroThrownApart)) {
                PlayFieldSound(kSndGanymedeCrash);
                DrawFullScreenFlash(GetColor(255, 255, 255), kOpaque);
                hero.playerX = horoX = kClashX;
            }
            break;
        case IntroThrownApart: {
            const float step = horoX < kThrownFastUntil ? 4.0f : 2.0f;
            hero.playerX -= step;
            MoveUntil(horoX, step, Reach::AtLeast, kThrownTo, WarriorIntroTalk::AfterClash);
            break;
        }
        case WarriorIntroTalk::FriendsLeave:
            eventState.messageWindowState = MessageWindow::None;
            SetFriendsFacing(0);
            eventState.actorX[kHakaseSlot] += 2.0f;
            eventState.actorX[kKokoSlot] += 3.0f;
            MoveUntil(eventState.actorX[kMimiiSlot], 1.0f, Reach::AtLeast, hero.playerX, IntroEnd);
            break;
        case IntroEnd:
            EndEventWithFlag(StoryFlag::WarriorIntroSeen);
            ChangeEventMusic(EventMusicKnightBattle);
            return;
        default: break;
        }
    }
    DrawIntro();
}

void DrawWarriorOnce() {
    const RoomEnemy& warrior = field.roomEnemies[0];
    DrawStripAtWorld(warrior.x + static_cast<float>(screenShake.shakeOffsetX),
                     warrior.y + static_cast<float>(screenShake.shakeOffsetY), 0, kImgHoro, 2, 1, 1.0f);
}

// The scene's own steps; the talk hands back the music after the hope,
// ホロ's exit and the last talk sound (WarriorAfterTalk).
enum AfterStep : int32_t {
    AfterTalkSound = 0,
    AfterEnd = 31,
};

void RunAfterFight() {
    const bool horoRight = eventState.actorX[kBeatenHoroSlot] > hero.playerX;
    eventState.actorFacing[kBeatenHoroSlot] = horoRight ? 1 : 0;
    hero.playerFacing = horoRight ? 0 : 1;
    FreezeHero();
    MarkEventFrame();
    if (!RunTalkStep(kWarriorAfterTalk)) {
        switch (eventState.eventStep) {
        case AfterTalkSound:
            PlayFieldSound(kSndTalkOn);
            eventState.eventStep = WarriorAfterTalk::Narration;
            break;
        case WarriorAfterTalk::Music: {
            // The hope of the step before stays up for this one frame.
            const TalkStep* hope = FindTalkStep(kWarriorAfterTalk, WarriorAfterTalk::Hope);
            ShowMessage(hope->face, hope->plate, hope->lines[0], hope->lines[1], hope->lines[2],
                        WarriorAfterTalk::AfterHope);
            eventState.eventStep = WarriorAfterTalk::AfterHope;
            ChangeEventMusic(EventMusicCastle);
            break;
        }
        case WarriorAfterTalk::Vanishes:
            // He is gone in a flash; the next message starts in this frame.
            PlayFieldSound(kSndSpecialBoomerang);
            eventState.eventStep = WarriorAfterTalk::AfterVanish;
            RunTalkStep(kWarriorAfterTalk);
            break;
        case WarriorAfterTalk::LastTalkSound:
            PlayFieldSound(kSndTalkOn);
            eventState.eventStep = AfterEnd;
            break;
        case AfterEnd: EndEventWithFlag(StoryFlag::WarriorAfterSeen); return;
        default: break;
        }
    }
    const int32_t step = eventState.eventStep;
    // Gone from his exit on; standing up over the talk's rows 16 to 20.
    if (step >= WarriorAfterTalk::Vanishes && step <= AfterEnd) return;
    const bool standing = step >= 16 && step <= 20;
    DrawActor(kBeatenHoroSlot, kImgHoro, standing ? 2 : 9, 1, 1.0f);
}

// ---- Room 136: before the throne room ---------------------------------------------

constexpr int32_t kThroneDoorRoom = 136;
constexpr int32_t kThroneRoom = 137;
constexpr DoorFixture kRoom136Doors[] = {
    {39, 89, 332, 382, kThroneDoorRoom, kWarriorRoom, kBang, 0},
    {522, 600, 332, 382, kThroneDoorRoom, kThroneRoom, kBigDoor, 0},
};
constexpr float kPlanX = 500.0f;
constexpr float kRoom136Floor = 367.0f;
constexpr EventSpot kRoom136Spots[] = {{500, 367}};
constexpr int32_t kHeroStandingFrame = 4;

// The plan's own steps; the talk hands back the fade (ThroneDoorPlanTalk).
enum PlanStep : int32_t {
    PlanSetUp = 0,
    PlanTalkSound = 1,
};

void RunPlan() {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    if (!HeroHasLanded(kRoom136Floor)) return;
    if (RunTalkStep(kThroneDoorPlanTalk)) return;
    switch (eventState.eventStep) {
    case PlanSetUp:
        hero.playerX = kPlanX;
        hero.playerY = kRoom136Floor;
        eventState.eventStep = PlanTalkSound;
        break;
    case PlanTalkSound:
        PlayFieldSound(kSndTalkOn);
        eventState.eventStep = ThroneDoorPlanTalk::FirstWords;
        break;
    case ThroneDoorPlanTalk::FadeOut:
        // The room loader places the hero in the throne room by the last
        // door he passed.
        DrawHeroFigure(hero.playerX, hero.playerY, hero.playerFacing, kHeroStandingFrame);
        FadeOutCapturedScreen();
        ClearEventState();
        gameState.eventFlags[StoryFlag::ThroneDoorPlanSeen] = 1;
        RequestRoomKeepingPrevious(kThroneRoom);
        break;
    default: break;
    }
}

}  // namespace

const RoomFixtures kRoom135Fixtures = {.roomId = kWarriorRoom, .doors = kRoom135Doors};
const RoomFixtures kRoom136Fixtures = {.roomId = kThroneDoorRoom, .doors = kRoom136Doors, .eventSpots = kRoom136Spots};

void RunRoom135Script() {
    if (gameState.storyStage == kFightStage) {
        if (gameState.eventFlags[StoryFlag::WarriorIntroSeen] == 0) RunIntro();
        if (RunBossSetup(SetupWarrior) == BossSetupResult::Ran) DrawWarriorOnce();
    }
    if (gameState.storyStage == kAfterStage && gameState.eventFlags[StoryFlag::WarriorAfterSeen] == 0) {
        // A hero still in the air holds the scene and the rest of the frame.
        if (hero.playerJumping != 0) return;
        RunAfterFight();
    }
    if (gameState.eventFlags[StoryFlag::WarriorAfterSeen] == 1) RunDoors(kRoom135Doors);
}

void RunRoom136Script() {
    if (gameState.storyStage == kAfterStage && gameState.eventFlags[StoryFlag::ThroneDoorPlanSeen] == 0 &&
        hero.playerX >= kPlanX) {
        RunPlan();
    }
    RunDoors(kRoom136Doors);
}
