// The spider's room (room 102) at the end of the defence line. At stage 17
// the friends catch up with the hero; his reply decides how the spider
// drops from above, and the fight starts. At stage 19 a narration tells of
// the faster special attack, the friends celebrate and the exits open: the
// room is shut from the hero's arrival at stage 17 until then.
#include "events/boss_setups.h"
#include "events/dialogue.h"
#include "events/event_steps.h"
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

constexpr int32_t kRoom = 102;
constexpr int32_t kFightStage = 17;
constexpr int32_t kAfterStage = 19;
constexpr int8_t kRunningSteps = 2;
constexpr ExitFixture kExits[] = {
    {ExitKind::WalkLeft, -10, 16, 400, 520, kRoom, 101, kRunningSteps},
    {ExitKind::WalkRight, 625, 650, 400, 520, kRoom, 106, kRunningSteps},
};
// The scene starts once the hero walks on to this x.
constexpr float kSceneX = 320.0f;
constexpr EventSpot kSpots[] = {{330, 431}};
constexpr float kFloor = 431.0f;
constexpr float kDropStep = 4.0f;

// The cast: ミミィ, ハカセ, and the spider's body, thread and joint.
constexpr int32_t kMimiiSlot = 1, kHakaseSlot = 2, kBodySlot = 3, kThreadSlot = 4, kJointSlot = 5;
constexpr int32_t kMimiiStanding = 2, kHakaseStanding = 5;
constexpr float kWalkFps = 6.0f;
constexpr float kFriendsEnterX = 316.0f;
// The spider waits above the room, then drops 8 pixels a frame until its
// body reaches its resting height.
constexpr float kSpiderX = 500.0f;
constexpr float kBodyAbove = -150.0f, kThreadAbove = -270.0f, kJointAbove = -160.0f;
constexpr float kBodyRest = 360.0f, kThreadRest = 240.0f, kJointRest = 350.0f;
constexpr float kSpiderDropStep = 8.0f;

// The scene's own steps; the talk hands back the spider's drops and the
// friends' walk away (SpiderSceneTalk).
enum SceneStep : int32_t {
    SceneSetUp = 0,
    SceneHeroDrops = 1,
    SceneHeroLands = 6,
    SceneFriendsIn = 7,
    SceneFriendsWalk = 8,
    SceneMusic = 9,
    SceneEnd = 33,
};
// The three drops of the three replies, and where each leads.
struct SpiderDrop {
    int32_t step;
    int32_t next;
};
constexpr SpiderDrop kDrops[] = {
    {SpiderSceneTalk::ReadyDrop, SpiderSceneTalk::ReadyLanded},
    {SpiderSceneTalk::FlagDrop, SpiderSceneTalk::FlagLanded},
    {SpiderSceneTalk::AheadDrop, SpiderSceneTalk::AheadLanded},
};

// The scene after the fight starts with the parry's ring; the talk hands
// back its talk sound and its end (SpiderAfterTalk).
constexpr int32_t kAfterParry = 0;

void DropSpider(int32_t next) {
    eventState.messageWindowState = MessageWindow::None;
    eventState.actorY[kBodySlot] += kSpiderDropStep;
    eventState.actorY[kThreadSlot] += kSpiderDropStep;
    eventState.actorY[kJointSlot] += kSpiderDropStep;
    if (eventState.actorY[kBodySlot] < kBodyRest) return;
    eventState.actorY[kBodySlot] = kBodyRest;
    eventState.actorY[kThreadSlot] = kThreadRest;
    eventState.actorY[kJointSlot] = kJointRest;
    eventState.eventStep = next;
}

void PlaceSpiderAbove() {
    eventState.actorFacing[kBodySlot] = 0;
    eventState.actorX[kBodySlot] = eventState.actorX[kThreadSlot] = eventState.actorX[kJointSlot] = kSpiderX;
    eventState.actorY[kBodySlot] = kBodyAbove;
    eventState.actorY[kThreadSlot] = kThreadAbove;
    eventState.actorY[kJointSlot] = kJointAbove;
}

void DrawScene() {
    const int32_t step = eventState.eventStep;
    if (step == SceneFriendsWalk || step == SpiderSceneTalk::FriendsLeave) {
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, kWalkFps);
        DrawActor(kHakaseSlot, kImgHakase, 0, 2, kWalkFps);
    } else {
        DrawActor(kMimiiSlot, kImgMimii, kMimiiStanding, 1, 1.0f);
        DrawActor(kHakaseSlot, kImgHakase, kHakaseStanding, 1, 1.0f);
    }
    DrawActor(kBodySlot, kImgEnemySpider, 0, 1, 1.0f);
    DrawActor(kThreadSlot, kImgEnemySpiderRod, 0, 1, 1.0f);
    DrawActor(kJointSlot, kImgEnemyJoint, 0, 1, 1.0f);
}

void RunSpiderScene() {
    FreezeHero();
    MarkEventFrame();
    hero.playerFacing = 0;
    const int32_t step = eventState.eventStep;
    // Where ミミィ turns while she speaks.
    if (step == SpiderSceneTalk::MimiiTurns) eventState.actorFacing[kMimiiSlot] = 1;
    if (step == SpiderSceneTalk::MimiiTurnsBack) eventState.actorFacing[kMimiiSlot] = 0;
    if (!RunTalkStep(kSpiderSceneTalk)) {
        switch (step) {
        case SceneSetUp:
            PlaceSpiderAbove();
            eventState.eventStep = SceneHeroDrops;
            break;
        case SceneHeroDrops: MoveUntil(hero.playerY, kDropStep, Reach::AtLeast, kFloor, SceneHeroLands); break;
        case SceneHeroLands:
            hero.playerJumping = 0;
            hero.playerY = kFloor;
            eventState.eventStep = SceneFriendsIn;
            break;
        case SceneFriendsIn:
            for (int32_t slot : {kMimiiSlot, kHakaseSlot}) {
                eventState.actorX[slot] = kFriendsEnterX;
                eventState.actorY[slot] = kFloor;
                eventState.actorFacing[slot] = 1;
            }
            eventState.eventStep = SceneFriendsWalk;
            break;
        case SceneFriendsWalk:
            eventState.actorX[kHakaseSlot] -= 2.0f;
            MoveUntil(eventState.actorX[kMimiiSlot], -1.0f, Reach::AtMost, hero.playerX - 32.0f, SceneMusic);
            break;
        case SceneMusic:
            eventState.actorFacing[kMimiiSlot] = eventState.actorFacing[kHakaseSlot] = 0;
            PlayFieldSound(kSndTalkOn);
            ChangeEventMusic(EventMusicChildren);
            eventState.eventStep = SpiderSceneTalk::FirstWords;
            break;
        case SpiderSceneTalk::FriendsLeave:
            eventState.messageWindowState = MessageWindow::None;
            eventState.actorFacing[kMimiiSlot] = eventState.actorFacing[kHakaseSlot] = 0;
            eventState.actorX[kHakaseSlot] += 2.0f;
            MoveUntil(eventState.actorX[kMimiiSlot], 1.0f, Reach::AtLeast, hero.playerX, SceneEnd);
            break;
        case SceneEnd:
            EndEventWithFlag(StoryFlag::SpiderSceneSeen);
            ChangeEventMusic(EventMusicBossBattle);
            return;
        default:
            for (const SpiderDrop& drop : kDrops) {
                if (step == drop.step) DropSpider(drop.next);
            }
            break;
        }
    }
    DrawScene();
}

// The spider's records drawn once in the frame the fight starts: body,
// thread and special at their slots' heights, the joint just above the
// body.
void DrawSpiderOnce() {
    const float x = field.roomEnemies[0].x + static_cast<float>(screenShake.shakeOffsetX);
    const float shakeY = static_cast<float>(screenShake.shakeOffsetY);
    DrawStripAtWorld(x, field.roomEnemies[0].y + shakeY, 0, kImgEnemySpider, 0, 1, 1.0f);
    DrawStripAtWorld(x, field.roomEnemies[1].y + shakeY, 0, kImgEnemySpiderRod, 0, 1, 1.0f);
    DrawStripAtWorld(x, field.roomEnemies[2].y + shakeY, 0, kImgEnemySpiderSpecial, 0, 1, 1.0f);
    DrawStripAtWorld(x, field.roomEnemies[0].y - 10.0f + shakeY, 0, kImgEnemyJoint, 0, 1, 1.0f);
}

void RunAfterFight() {
    FreezeHero();
    MarkEventFrame();
    if (RunTalkStep(kSpiderAfterTalk)) return;
    switch (eventState.eventStep) {
    case kAfterParry:
        PlayFieldSound(kSndParry);
        ClearEnemyBulletsUpTo(300);
        eventState.eventStep = SpiderAfterTalk::Narration;
        break;
    case SpiderAfterTalk::TalkSound:
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicChildren);
        eventState.eventStep = SpiderAfterTalk::Cheer;
        break;
    case SpiderAfterTalk::End:
        EndEventWithFlag(StoryFlag::SpiderAfterSeen);
        ChangeEventMusic(EventMusicNadir);
        break;
    default: break;
    }
}

}  // namespace

const RoomFixtures kRoom102Fixtures = {.roomId = kRoom, .exits = kExits, .eventSpots = kSpots};

void RunRoom102Script() {
    if (gameState.storyStage == kFightStage) {
        if (gameState.eventFlags[StoryFlag::SpiderSceneSeen] == 0 && hero.playerX >= kSceneX) RunSpiderScene();
        if (RunBossSetup(SetupSpider) == BossSetupResult::Ran) DrawSpiderOnce();
    }
    if (gameState.storyStage == kAfterStage && gameState.eventFlags[StoryFlag::SpiderAfterSeen] == 0) {
        // A hero still in the air holds the scene and the rest of the frame.
        if (hero.playerJumping != 0) return;
        RunAfterFight();
    }
    if (gameState.eventFlags[StoryFlag::SpiderAfterSeen] == 1) RunExits(kExits);
}
