// The guard robot's room (room 86) at the bottom of the lower ruins. The
// hero drops in from room 85; at stage 15 the kingdom's guard robot waits
// for him and his friends, and after their talk the fight starts. At stage
// 17 the beaten robot flies off and the friends find the gear; only then
// does the door on to the kingdom's entrance open. There is no way back up.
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

constexpr int32_t kRoom = 86;
constexpr int32_t kMeetingStage = 15;
constexpr int32_t kAfterStage = 17;
constexpr int8_t kHiss = 4;
constexpr DoorFixture kDoors[] = {{551, 624, 400, 500, kRoom, 87, kHiss, 0}};
// Where the falling hero is set down.
constexpr float kFloor = 464.0f;
constexpr float kDropStep = 4.0f;

// The cast: ミミィ, ハカセ and the robot in the meeting; the beaten robot
// in slot 4, where his fall left him.
constexpr int32_t kMimiiSlot = 1, kHakaseSlot = 2, kRobotSlot = 3, kBeatenRobotSlot = 4;
constexpr int32_t kMimiiStanding = 2, kHakaseStanding = 5, kRobotStanding = 8;
constexpr float kWalkFps = 6.0f, kRobotFps = 8.0f;
// The friends wait outside the room until the hero has landed.
constexpr float kFriendsOutside = -316.0f;
constexpr float kFriendsEnterX = 316.0f;
constexpr float kFriendsStopBehind = 32.0f;

// The meeting's own steps; the talk hands back the friends' walk away
// (GuardRobotMeetingTalk::FriendsLeave).
enum MeetingStep : int32_t {
    MeetingSetUp = 0,
    MeetingDrop = 1,
    MeetingLand = 6,
    MeetingFriendsIn = 7,
    MeetingFriendsWalk = 8,
    MeetingMusic = 9,
    MeetingEnd = 33,
};

// The scene's first step; the talk hands back the music after the
// silence and the robot's flight (GuardRobotAfterTalk).
constexpr int32_t kAfterFacing = 0;
// The robot flies up until he is out of the room.
constexpr float kFlyStep = -10.0f;
constexpr float kFlownOff = -30.0f;

void DrawMeeting() {
    const int32_t step = eventState.eventStep;
    const bool friendsWalk = step == MeetingFriendsWalk || step == GuardRobotMeetingTalk::FriendsLeave;
    // The robot runs from his dash on (steps 24, 2, 35 and 25 to 31 of the
    // talk) and as the friends leave.
    const bool robotWorkedUp = step == 2 || (step >= 24 && step <= 35);
    if (friendsWalk) {
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, kWalkFps);
        DrawActor(kHakaseSlot, kImgHakase, 0, 2, kWalkFps);
    } else {
        DrawActor(kMimiiSlot, kImgMimii, kMimiiStanding, 1, 1.0f);
        DrawActor(kHakaseSlot, kImgHakase, kHakaseStanding, 1, 1.0f);
    }
    if (step != MeetingFriendsWalk && (step == GuardRobotMeetingTalk::FriendsLeave || robotWorkedUp)) {
        DrawActor(kRobotSlot, kImgGanymede, 0, 2, kRobotFps);
    } else {
        DrawActor(kRobotSlot, kImgGanymede, kRobotStanding, 1, 1.0f);
    }
}

void RunMeeting() {
    FreezeHero();
    MarkEventFrame();
    hero.playerFacing = 0;
    if (!RunTalkStep(kGuardRobotMeetingTalk)) {
        switch (eventState.eventStep) {
        case MeetingSetUp:
            eventState.actorFacing[kRobotSlot] = 0;
            eventState.actorX[kRobotSlot] = 500.0f;
            eventState.actorY[kRobotSlot] = 456.0f;
            eventState.actorX[kMimiiSlot] = eventState.actorX[kHakaseSlot] = kFriendsOutside;
            eventState.eventStep = MeetingDrop;
            break;
        case MeetingDrop: MoveUntil(hero.playerY, kDropStep, Reach::AtLeast, kFloor, MeetingLand); break;
        case MeetingLand:
            hero.playerJumping = 0;
            hero.playerY = kFloor;
            eventState.eventStep = MeetingFriendsIn;
            break;
        case MeetingFriendsIn:
            for (int32_t slot : {kMimiiSlot, kHakaseSlot}) {
                eventState.actorX[slot] = kFriendsEnterX;
                eventState.actorY[slot] = kFloor;
                eventState.actorFacing[slot] = 1;
            }
            eventState.eventStep = MeetingFriendsWalk;
            break;
        case MeetingFriendsWalk:
            eventState.actorX[kHakaseSlot] -= 2.0f;
            MoveUntil(eventState.actorX[kMimiiSlot], -1.0f, Reach::AtMost, hero.playerX - kFriendsStopBehind,
                      MeetingMusic);
            break;
        case MeetingMusic:
            eventState.actorFacing[kMimiiSlot] = eventState.actorFacing[kHakaseSlot] = 0;
            PlayFieldSound(kSndTalkOn);
            ChangeEventMusic(EventMusicTension);
            eventState.eventStep = GuardRobotMeetingTalk::FirstWords;
            break;
        case GuardRobotMeetingTalk::FriendsLeave:
            eventState.messageWindowState = MessageWindow::None;
            eventState.actorFacing[kMimiiSlot] = eventState.actorFacing[kHakaseSlot] = 0;
            eventState.actorX[kHakaseSlot] += 2.0f;
            MoveUntil(eventState.actorX[kMimiiSlot], 1.0f, Reach::AtLeast, hero.playerX, MeetingEnd);
            break;
        case MeetingEnd:
            EndEventWithFlag(StoryFlag::GuardRobotMeetingSeen);
            ChangeEventMusic(EventMusicBigBossBattle);
            return;
        default: break;
        }
    }
    DrawMeeting();
}

void DrawRobotOnce() {
    const RoomEnemy& robot = field.roomEnemies[0];
    DrawStripAtWorld(robot.x + static_cast<float>(screenShake.shakeOffsetX),
                     robot.y + static_cast<float>(screenShake.shakeOffsetY), 0, kImgGanymede, 0, 1, 1.0f);
}

void RunAfterFight() {
    FreezeHero();
    MarkEventFrame();
    const int32_t step = eventState.eventStep;
    if (!RunTalkStep(kGuardRobotAfterTalk)) {
        switch (step) {
        case kAfterFacing: {
            const bool robotRight = eventState.actorX[kBeatenRobotSlot] > hero.playerX;
            eventState.actorFacing[kBeatenRobotSlot] = robotRight ? 0 : 1;
            hero.playerFacing = robotRight ? 0 : 1;
            eventState.eventStep = GuardRobotAfterTalk::Narration;
            break;
        }
        case GuardRobotAfterTalk::Music: {
            // The silence of the step before stays up for this one frame.
            const TalkStep* silence = FindTalkStep(kGuardRobotAfterTalk, GuardRobotAfterTalk::Silence);
            ShowMessage(silence->face, silence->plate, silence->lines[0], silence->lines[1], silence->lines[2],
                        GuardRobotAfterTalk::AfterSilence);
            eventState.eventStep = GuardRobotAfterTalk::AfterSilence;
            ChangeEventMusic(EventMusicChildren);
            break;
        }
        case GuardRobotAfterTalk::RobotFlies:
            MoveUntil(eventState.actorY[kBeatenRobotSlot], kFlyStep, Reach::AtMost, kFlownOff,
                      GuardRobotAfterTalk::RobotGone);
            break;
        default: break;
        }
    }
    if (gameState.eventFlags[StoryFlag::GuardRobotAfterSeen] != 0) return;
    const int32_t now = eventState.eventStep;
    if (now == GuardRobotAfterTalk::RobotDashes || now == GuardRobotAfterTalk::RobotFlies) {
        DrawActor(kBeatenRobotSlot, kImgGanymede, 0, 2, kRobotFps);
    } else {
        DrawActor(kBeatenRobotSlot, kImgGanymede, kRobotStanding, 1, 1.0f);
    }
}

}  // namespace

const RoomFixtures kRoom86Fixtures = {.roomId = kRoom, .doors = kDoors};

void RunRoom86Script() {
    if (gameState.storyStage == kMeetingStage) {
        if (gameState.eventFlags[StoryFlag::GuardRobotMeetingSeen] == 0) RunMeeting();
        if (RunBossSetup(SetupGuardRobot) == BossSetupResult::Ran) DrawRobotOnce();
    }
    if (gameState.storyStage == kAfterStage && gameState.eventFlags[StoryFlag::GuardRobotAfterSeen] == 0) {
        // A hero still in the air holds the scene and the rest of the frame.
        if (hero.playerJumping != 0) return;
        RunAfterFight();
    }
    if (gameState.eventFlags[StoryFlag::GuardRobotAfterSeen] == 1) RunDoors(kDoors);
}
