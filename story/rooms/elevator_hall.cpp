// The elevator hall (room 7): the walk back to the village, the elevator's
// door (straight to the first stop before the story's seventh stage, a
// menu of stops from then on), the arrival from below, the girl found by
// the elevator at stage 2 and the friends' gathering before the first ride
// at stage 4.
#include "events/elevator.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "action/hero_sprite.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"

namespace {

constexpr ExitFixture kHallExits[] = {
    {ExitKind::WalkLeft, -10, 16, 280, 340, kElevatorHall, 2, 2},
};

// The elevator's door, from x 597 (tested here) to 628, y 160..209; before
// stage 7 it rides to the first stop, from then on the same place is the
// menu's panel.
constexpr int32_t kDoorLeft = 597, kDoorRight = 629, kDoorTop = 160, kDoorBottom = 210;
constexpr int32_t kFirstStop = 11;
constexpr int32_t kPanelStage = 7;

// The floor by the elevator, where the scenes set the hero down.
constexpr float kHallFloorY = 196.0f;
// Back from below: the hero steps out a little above the floor.
constexpr ElevatorArrival kHallArrival = {kHallDoorX, kHallDoorY, 179, kElevatorHall};

// The friends: ルナ, ハカセ and ミミィ, with their standing frames.
constexpr int32_t kLunaSlot = 0, kHakaseSlot = 1, kMimiiSlot = 2;
constexpr int32_t kLunaStanding = 2, kLunaLying = 3, kHakaseStanding = 5, kMimiiStanding = 2;
constexpr float kWalkFps = 6.0f;
constexpr int32_t kHeroStandingFrame = 4;

// ---- Stage 2: the girl by the elevator ------------------------------------------

constexpr int32_t kGirlStage = 2;
// The scene starts where the hero comes into view of the three.
constexpr float kGirlSceneX = 410.0f;
constexpr int32_t kGirlSetUp = 0;
// The girl's new home for now: the elder's house.
constexpr int32_t kElderHouse = 5;

// ---- Stage 4: the gathering before the first ride -------------------------------

constexpr int32_t kGatheringStage = 4;
constexpr float kGatheringX = 535.0f;
// The gathering's own steps; the talk hands the closing up back
// (GatheringTalk::Close).
namespace GatheringStep {
enum : int32_t {
    SetUp = 0,
    Spread = 100,
    Greet = 1,
    End = 19,
};
}
// ルナ stops this far right of the hero; the others spread to the left.
constexpr float kLunaAhead = 70.0f;

// Where the hero stands at each place the scenes start and at the
// elevator's door, for the tools.
constexpr EventSpot kHallSpots[] = {
    {static_cast<int16_t>(kGirlSceneX), static_cast<int16_t>(kHallFloorY)},
    {static_cast<int16_t>(kGatheringX), static_cast<int16_t>(kHallFloorY)},
    {(kDoorLeft + kDoorRight) / 2, static_cast<int16_t>(kHallFloorY)},
};

void PlaceActor(int32_t slot, float x, float y, uint8_t facing) {
    eventState.actorX[slot] = x;
    eventState.actorY[slot] = y;
    eventState.actorFacing[slot] = facing;
}

void DrawFriendsStill() {
    DrawActor(kLunaSlot, kImgLuna, kLunaLying, 1, 1.0f);
    DrawActor(kHakaseSlot, kImgHakase, kHakaseStanding, 1, 1.0f);
    DrawActor(kMimiiSlot, kImgMimii, kMimiiStanding, 1, 1.0f);
}

// The three by the elevator in every frame of stage 2: the girl (ルナ)
// lying, ハカセ beside her, ミミィ turned to the hero's way.
void PlaceGirlScene() {
    PlaceActor(kLunaSlot, 490.0f, kHallFloorY, 1);
    PlaceActor(kHakaseSlot, 528.0f, kHallFloorY, 1);
    PlaceActor(kMimiiSlot, 452.0f, kHallFloorY, 0);
}

// The scene's own steps: the start and the fade to the elder's house.
void RunGirlSceneStep() {
    const int32_t step = eventState.eventStep;
    // Who turns toward whom while they talk.
    if (step == GirlByElevatorTalk::FirstWords ||
        (step >= GirlByElevatorTalk::MimiiAsksHelp && step <= GirlByElevatorTalk::LastWords)) {
        eventState.actorFacing[kMimiiSlot] = 1;
    }
    if (step == GirlByElevatorTalk::HakaseTells) eventState.actorFacing[kHakaseSlot] = 0;
    if (RunTalkStep(kGirlByElevatorTalk)) return;
    if (step == kGirlSetUp) {
        hero.playerY = kHallFloorY;
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicChildren);
        eventState.eventStep = GirlByElevatorTalk::FirstWords;
    } else if (step == GirlByElevatorTalk::Fade) {
        // The whole scene goes into the capture the fade darkens.
        DrawStripAtWorld(hero.playerX + static_cast<float>(screenShake.shakeOffsetX),
                         hero.playerY + static_cast<float>(screenShake.shakeOffsetY), 0, kImgHeroNormal,
                         kHeroStandingFrame, 1, 1.0f);
        DrawFriendsStill();
        DrawRoomForegroundLayer();
        FadeOutCapturedScreen();
        EndEvent();
        // previousRoomId stays as the village's exit left it.
        RequestRoomKeepingPrevious(kElderHouse);
        gameState.storyStage = kGirlStage + 1;
        PlayFieldSound(kSndRunningSteps);
    }
}

void RunGirlScene() {
    PlaceGirlScene();
    if (hero.playerX < kGirlSceneX) {
        DrawFriendsStill();
        return;
    }
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    hero.playerFacing = 0;
    if (!HeroHasLanded(kHallFloorY)) return;
    RunGirlSceneStep();
    if (gameState.storyStage == kGirlStage) DrawFriendsStill();
}

// ---- The gathering ------------------------------------------------------------------

void SpreadApart() {
    eventState.actorFacing[kLunaSlot] = 0;
    eventState.actorFacing[kHakaseSlot] = 1;
    eventState.actorFacing[kMimiiSlot] = 1;
    eventState.actorX[kLunaSlot] += 2.0f;
    eventState.actorY[kLunaSlot] -= 0.5f;
    eventState.actorX[kHakaseSlot] -= 1.0f;
    eventState.actorX[kMimiiSlot] -= 2.0f;
    if (eventState.actorX[kLunaSlot] >= hero.playerX + kLunaAhead) eventState.eventStep = GatheringStep::Greet;
}

// True when the step closed the scene for the frame.
bool CloseUp() {
    eventState.messageWindowState = 0;
    eventState.actorX[kLunaSlot] -= 2.0f;
    eventState.actorY[kLunaSlot] += 0.5f;
    eventState.actorX[kHakaseSlot] += 1.0f;
    eventState.actorX[kMimiiSlot] += 2.0f;
    if (eventState.actorX[kLunaSlot] > hero.playerX) return false;
    eventState.eventStep = GatheringStep::End;
    return true;
}

// One frame of the gathering's own steps; true when the room's frame ends
// with it.
bool RunGatheringStep() {
    const int32_t step = eventState.eventStep;
    if (RunTalkStep(kGatheringTalk)) {
        // The hero turns to ハカセ's book and keeps facing him; ハカセ
        // turns when the book is asked about.
        if (step >= GatheringTalk::BookMentioned && step <= GatheringTalk::LastWords) hero.playerFacing = 1;
        if (step == GatheringTalk::BookAsked ||
            (step >= GatheringTalk::HakaseProtests && step <= GatheringTalk::LastWords)) {
            eventState.actorFacing[kHakaseSlot] = 1;
        }
        return false;
    }
    switch (step) {
    case GatheringStep::SetUp:
        hero.playerY = kHallFloorY;
        PlaceActor(kLunaSlot, kGatheringX, kHallFloorY, 1);
        PlaceActor(kHakaseSlot, kGatheringX, kHallFloorY, 0);
        PlaceActor(kMimiiSlot, kGatheringX, kHallFloorY, 0);
        ChangeEventMusic(EventMusicChildren);
        eventState.eventStep = GatheringStep::Spread;
        return false;
    case GatheringStep::Spread: SpreadApart(); return false;
    case GatheringStep::Greet:
        PlayFieldSound(kSndTalkOn);
        eventState.eventStep = GatheringTalk::FirstWords;
        return false;
    case GatheringTalk::Close: return CloseUp();
    case GatheringStep::End:
        EndEventWithFlag(StoryFlag::GatheringSeen);
        ChangeEventMusic(EventMusicVillage);
        return false;
    default: return false;
    }
}

void DrawGathering() {
    const int32_t step = eventState.eventStep;
    if (step == GatheringStep::Spread || step == GatheringTalk::Close) {
        DrawActor(kLunaSlot, kImgLuna, 0, 2, kWalkFps);
        DrawActor(kHakaseSlot, kImgHakase, 0, 2, kWalkFps);
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, kWalkFps);
        return;
    }
    DrawActor(kLunaSlot, kImgLuna, kLunaStanding, 1, 1.0f);
    if (step == GatheringTalk::BookMentioned || step == GatheringTalk::BookFound) {
        // ハカセ reads from his book.
        DrawActor(kHakaseSlot, kImgHakase, 2, 3, 2.0f);
    } else {
        DrawActor(kHakaseSlot, kImgHakase, kHakaseStanding, 1, 1.0f);
    }
    DrawActor(kMimiiSlot, kImgMimii, kMimiiStanding, 1, 1.0f);
}

// False when the room's frame ends here: the hero still landing, or the
// friends back together.
bool RunGathering() {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    hero.playerFacing = 0;
    if (!HeroHasLanded(kHallFloorY)) return false;
    eventState.actorFacing[kLunaSlot] = 1;
    eventState.actorFacing[kHakaseSlot] = 0;
    eventState.actorFacing[kMimiiSlot] = 0;
    if (RunGatheringStep()) return false;
    if (gameState.eventFlags[StoryFlag::GatheringSeen] == 0) DrawGathering();
    return true;
}

void RunHallDoor() {
    if (EventRuns() || hero.playerX < kDoorLeft) return;
    if (gameState.storyStage < kPanelStage) {
        TryEnterElevator(kDoorRight, kDoorTop, kDoorBottom, kHallDoorX, kHallDoorY, kElevatorHall, kFirstStop);
    } else {
        CheckElevatorPanel();
    }
}

}  // namespace

const RoomFixtures kRoom7Fixtures = {
    .roomId = kElevatorHall,
    .exits = kHallExits,
    .eventSpots = kHallSpots,
};

void RunRoom7Script() {
    RunExits(kHallExits);
    // While the menu of stops is open, nothing else of the hall runs.
    if (elevatorMenu != 0) {
        RunElevatorMenu();
        return;
    }
    if (ArrivedByElevator()) RunElevatorArrival(kHallArrival);
    if (gameState.storyStage == kGirlStage) RunGirlScene();
    if (gameState.storyStage == kGatheringStage && gameState.eventFlags[StoryFlag::GatheringSeen] == 0 &&
        hero.playerX >= kGatheringX && !RunGathering()) {
        return;
    }
    RunHallDoor();
}
