// The palace's secret elevator room and the opening escape (room 0), and
// the hero's house (room 1): its save point and door, the first morning and
// the telephone call of stage 15.
#include "dxlib.h"
#include "events/elevator.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/field.h"

namespace {

// ---- Room 0: the palace's secret elevator room ---------------------------------

constexpr int32_t kSecretRoom = 0;
constexpr DoorFixture kSecretRoomDoors[] = {
    {73, 117, 274, 374, kSecretRoom, 143, 1, 0},
};
// The elevator's door: from x 736 (tested here) to 768, y 270..329; its
// open picture stands at screen (576, 288).
constexpr int32_t kElevatorLeft = 736, kElevatorRight = 769, kElevatorTop = 270, kElevatorBottom = 330;
constexpr int32_t kElevatorDoorX = 576, kElevatorDoorY = 288;
constexpr EventSpot kSecretRoomSpots[] = {
    {(kElevatorLeft + kElevatorRight) / 2, 304},
};
// Back from the hall, the hero steps out on the floor; the arrival then
// counts as a return from the palace's back entrance.
constexpr ElevatorArrival kSecretRoomArrival = {kElevatorDoorX, kElevatorDoorY, 304, 106};

// The opening's cast: じいや in slot 0, the princess in slot 1, both on the
// floor line; the hero is parked below the room, and his x anchors the
// camera while the two walk.
constexpr int32_t kJiiyaSlot = 0, kPrincessSlot = 1;
constexpr float kOpeningFloorY = 304.0f;
constexpr float kParkedBelowY = 2000.0f;
constexpr int32_t kCastStanding = 2;
constexpr float kCastWalkFps = 6.0f;
// The palace door they come through, and the elevator's door, open.
constexpr int32_t kPalaceDoorX = 72, kPalaceDoorY = 272;
constexpr int32_t kElevatorDoorWorldX = 736;

// The opening's own steps before the talk; the dialogue's rows, and the
// steps it hands back, are the talk's (OpeningTalk).
namespace OpeningStep {
enum : int32_t {
    ParkHero = 0,
    ClosedDoor = 100,
    DoorOpens = 1,
    WalkIn = 2,
};
}

// The walk's thresholds.
constexpr float kJiiyaAtDoor = 100.0f;       // じいや stops inside the door
constexpr float kPrincessFollows = 180.0f;   // she walks once he has gone this far
constexpr float kJiiyaAtElevator = 710.0f;   // and both stop by the elevator
constexpr float kPhoneReach = 16.0f;         // he hands her the phone from here
constexpr float kPrincessInside = 750.0f;    // she has stepped into the elevator
constexpr float kPrincessHidden = 752.0f;
constexpr float kJiiyaTooLate = 745.0f;      // he reaches the closed door
constexpr float kDoorClosesAt = 714.0f;      // his first stride shuts the door

void DrawOpeningCast(int32_t slot, bool walking, int32_t flip) {
    const ImageId strip = slot == kJiiyaSlot ? kImgJiiya : kImgLuna;
    DrawStripAtWorld(eventState.actorX[slot], kOpeningFloorY, flip, strip, walking ? 0 : kCastStanding,
                     walking ? 2 : 1, walking ? kCastWalkFps : 1.0f);
}

void DrawStanding(int32_t slot) {
    DrawOpeningCast(slot, false, eventState.actorFacing[slot]);
}

void DrawPalaceDoorOpen() {
    DrawGraph(kPalaceDoorX, kPalaceDoorY, ImageHandle(kImgPalaceDoorOpen), 0);
}

void DrawElevatorOpen() {
    DrawGraph(kElevatorDoorWorldX - static_cast<int32_t>(cameraX), kElevatorDoorY, ImageHandle(kImgElevatorOpen), 0);
}

// The two arrive through the palace door: じいや slowly, the princess ahead
// of him; once he is inside the door shuts behind them.
void WalkIn() {
    float& jiiya = eventState.actorX[kJiiyaSlot];
    if (jiiya < kJiiyaAtDoor) {
        DrawPalaceDoorOpen();
        DrawOpeningCast(kJiiyaSlot, true, 0);
        DrawOpeningCast(kPrincessSlot, true, 0);
        jiiya += 1.0f;
        eventState.actorX[kPrincessSlot] += 3.0f;
        return;
    }
    DrawOpeningCast(kJiiyaSlot, false, 1);
    DrawOpeningCast(kPrincessSlot, false, 0);
    PlayFieldSound(kSndDoor);
    PlayFieldSound(kSndTalkOn);
    eventState.eventStep = OpeningTalk::FirstWords;
}

// じいや leads the way to the elevator, the camera with him; the princess
// follows once he is a few steps ahead.
void WalkToElevator() {
    eventState.messageWindowState = 0;
    float& jiiya = eventState.actorX[kJiiyaSlot];
    if (jiiya > kJiiyaAtElevator) {
        PlayFieldSound(kSndTalkOn);
        eventState.actorFacing[kJiiyaSlot] = 1;
        eventState.actorFacing[kPrincessSlot] = 0;
        eventState.eventStep = OpeningTalk::ByTheElevator;
        return;
    }
    hero.playerX += 2.0f;
    if (jiiya >= kPrincessFollows) eventState.actorX[kPrincessSlot] += 2.0f;
    jiiya += 2.0f;
}

// He steps over to her with the phone; a short pause as he arrives, and
// another before he steps back.
void HandOverPhone() {
    eventState.messageWindowState = 0;
    float& jiiya = eventState.actorX[kJiiyaSlot];
    if (jiiya > eventState.actorX[kPrincessSlot] + kPhoneReach) {
        jiiya -= 1.0f;
        return;
    }
    WaitThen(300, OpeningTalk::StepBack);
}

void IntoElevator() {
    eventState.messageWindowState = 0;
    if (MoveUntil(eventState.actorX[kPrincessSlot], 2.0f, Reach::AtLeast, kPrincessInside,
                  OpeningTalk::PrincessInside)) {
        PlayFieldSound(kSndElevatorDoor);
    }
}

void FadeAway() {
    eventState.messageWindowState = 0;
    DrawOpeningCast(kJiiyaSlot, false, eventState.actorFacing[kJiiyaSlot]);
    FadeOutCapturedScreen();
    EndEvent();
    // previousRoomId is left as it was: the house places the hero by the
    // story stage alone.
    RequestRoomKeepingPrevious(1);
}

// The opening's own steps; false when the step is a row of the talk.
bool RunOpeningStep(int32_t step) {
    float& jiiya = eventState.actorX[kJiiyaSlot];
    switch (step) {
    case OpeningStep::ParkHero:
        hero.playerY = kParkedBelowY;
        eventState.eventStep = OpeningStep::ClosedDoor;
        return true;
    case OpeningStep::ClosedDoor:
        WaitTimer(2000);
        DrawPalaceDoorOpen();
        eventState.eventStep = OpeningStep::DoorOpens;
        return true;
    case OpeningStep::DoorOpens:
        DrawPalaceDoorOpen();
        PlaySoundToEnd(kSndDoor);
        WaitTimer(1000);
        jiiya = 85.0f;
        eventState.actorX[kPrincessSlot] = 90.0f;
        eventState.eventStep = OpeningStep::WalkIn;
        return true;
    case OpeningStep::WalkIn: WalkIn(); return true;
    case OpeningTalk::WalkToElevator: WalkToElevator(); return true;
    case OpeningTalk::HandOverPhone: HandOverPhone(); return true;
    case OpeningTalk::StepBack:
        // He walks back, then the princess asks about the phone (the talk's
        // row of this step).
        if (jiiya > kJiiyaAtElevator) return false;
        jiiya += 1.0f;
        return true;
    case OpeningTalk::IntoElevator: IntoElevator(); return true;
    case OpeningTalk::TurnToEachOther:
        eventState.actorFacing[kJiiyaSlot] = 0;
        eventState.actorFacing[kPrincessSlot] = 1;
        eventState.eventStep = OpeningTalk::Puzzled;
        return true;
    case OpeningTalk::RunAfterHer:
        // He runs after her, too late: the door shuts at his first stride;
        // then he calls after her (the talk's row of this step).
        if (jiiya >= kJiiyaTooLate) return false;
        eventState.messageWindowState = 0;
        jiiya += 3.0f;
        if (jiiya == kDoorClosesAt) PlayFieldSound(kSndElevatorDoor);
        return true;
    case OpeningTalk::FadeAway: FadeAway(); return true;
    default: return false;
    }
}

// What the opening shows besides what its steps draw, by the step the
// pass ends on.
void DrawOpening() {
    const int32_t step = eventState.eventStep;
    const float jiiya = eventState.actorX[kJiiyaSlot];
    switch (step) {
    case OpeningStep::ParkHero:
    case OpeningStep::ClosedDoor:
    case OpeningStep::DoorOpens:
    case OpeningStep::WalkIn:
        return;
    case OpeningTalk::WalkToElevator:
        DrawOpeningCast(kJiiyaSlot, true, 0);
        DrawOpeningCast(kPrincessSlot, jiiya >= kPrincessFollows, 0);
        return;
    case OpeningTalk::HandOverPhone:
        DrawOpeningCast(kPrincessSlot, false, 0);
        DrawOpeningCast(kJiiyaSlot, true, 1);
        // The pass in which he reaches her lingers.
        if (jiiya <= eventState.actorX[kPrincessSlot] + kPhoneReach) WaitTimer(300);
        return;
    case OpeningTalk::StepBack:
        DrawOpeningCast(kPrincessSlot, false, eventState.actorFacing[kPrincessSlot]);
        if (jiiya > kJiiyaAtElevator) {
            DrawOpeningCast(kJiiyaSlot, false, 1);
        } else {
            DrawOpeningCast(kJiiyaSlot, true, 0);
        }
        return;
    case OpeningTalk::IntoElevator:
        DrawOpeningCast(kJiiyaSlot, false, 0);
        if (eventState.actorX[kPrincessSlot] < kPrincessHidden) {
            DrawOpeningCast(kPrincessSlot, true, 0);
        } else {
            DrawElevatorOpen();
            DrawOpeningCast(kPrincessSlot, false, 1);
        }
        return;
    case OpeningTalk::TurnToEachOther:
    case OpeningTalk::PrincessInside:
        DrawElevatorOpen();
        DrawOpeningCast(kPrincessSlot, false, 1);
        DrawOpeningCast(kJiiyaSlot, false, 0);
        return;
    case OpeningTalk::RunAfterHer:
        DrawOpeningCast(kJiiyaSlot, jiiya < kJiiyaTooLate, 0);
        return;
    default:
        if (step >= OpeningTalk::Puzzled && step <= OpeningTalk::LastWords) {
            // Her last words by the open elevator.
            DrawElevatorOpen();
            DrawStanding(kJiiyaSlot);
            DrawStanding(kPrincessSlot);
        } else if (step >= OpeningTalk::Alone && step <= OpeningTalk::FadeAway) {
            DrawStanding(kJiiyaSlot);
        } else if (step <= OpeningTalk::LastWords) {
            DrawStanding(kJiiyaSlot);
            DrawStanding(kPrincessSlot);
        }
        return;
    }
}

// The opening: the princess and じいや flee into the room, he gives her the
// phone that opens the elevator, and she rides up alone to find help.
void RunOpening() {
    MarkEventFrame();
    const int32_t step = eventState.eventStep;
    // Where the two turn and where the camera follows him while they talk.
    if (step == OpeningTalk::FirstWords) eventState.actorFacing[kPrincessSlot] = 1;
    if (step == OpeningTalk::LeadTheWay) hero.playerX = eventState.actorX[kJiiyaSlot];
    if (step == OpeningTalk::StepBack) eventState.actorFacing[kPrincessSlot] = 0;
    if (!RunOpeningStep(step)) RunTalkStep(kOpeningTalk);
    // The fade has ended the event and asked for the house.
    if (gameState.storyStage != 0 || sceneId == SceneId::RoomLoad) return;
    DrawOpening();
}

// ---- Room 1: the hero's house -------------------------------------------------

constexpr int32_t kHouse = 1;
constexpr SavePointFixture kHouseSavePoint = {510, 304, kSavePointSlot};
constexpr DoorFixture kHouseDoors[] = {
    {150, 165, 280, 330, kHouse, 2, 1, 0},
};
constexpr SavePointFixture kHouseSavePoints[] = {kHouseSavePoint};

// Story stages of the house's events.
constexpr int32_t kFirstMorningStage = 0;
constexpr int32_t kCallStage = 15;

// The call's cast: ミミィ in slot 0, ハカセ in slot 1; their standing frames.
constexpr int32_t kMimiiSlot = 0, kHakaseSlot = 1;
constexpr int32_t kMimiiStanding = 2, kHakaseStanding = 5;
constexpr float kWalkFps = 6.0f;
constexpr int32_t kHeroStandingFrame = 4;

// The call's own first step; the rings and the friends' walk are handed
// back by the talk (TelephoneCallTalk).
constexpr int32_t kCallSetUp = 0;

void DrawRoomPictureAtCentre() {
    const float x = worldBounds.width / 2 + static_cast<float>(screenShake.shakeOffsetX);
    const float y = worldBounds.height / 2 + static_cast<float>(screenShake.shakeOffsetY);
    DrawAnimAtWorld(x, y, 0, &field.roomImage, 1, 1.0f, 1.0, 0.0);
}

void DrawFriendsStanding() {
    DrawActor(kMimiiSlot, kImgMimii, kMimiiStanding, 1, 1.0f);
    DrawActor(kHakaseSlot, kImgHakase, kHakaseStanding, 1, 1.0f);
}

// The picture the call fades in: the room, the save point, the hero in bed
// clothes and the two friends beside him.
void DrawCallScene() {
    DrawRoomPictureAtCentre();
    DrawStripAtWorld(kHouseSavePoint.x + static_cast<float>(screenShake.shakeOffsetX),
                     kHouseSavePoint.y + static_cast<float>(screenShake.shakeOffsetY), 0, kImgSavePenpen, 0, 6, 3.0f);
    DrawHeroFigure(hero.playerX, hero.playerY, hero.playerFacing, kHeroStandingFrame);
    DrawFriendsStanding();
}

void RunFirstMorning() {
    MarkEventFrame();
    if (RunTalkStep(kFirstMorningTalk)) return;
    gameState.storyStage = kFirstMorningStage + 1;
    EndEvent();
}

void SetUpCall() {
    hero.playerX = 480.0f;
    hero.playerY = 305.0f;
    hero.playerFacing = 1;
    gameState.currentForm = PlayerForm::Normal;
    eventState.actorX[kMimiiSlot] = 440.0f;
    eventState.actorY[kMimiiSlot] = 305.0f;
    eventState.actorFacing[kMimiiSlot] = 0;
    eventState.actorX[kHakaseSlot] = 400.0f;
    eventState.actorY[kHakaseSlot] = 305.0f;
    eventState.actorFacing[kHakaseSlot] = 0;
    gameState.previousRoomId = kHouse;
    FadeInScene(DrawCallScene, true);
    PlayFieldSound(kSndTalkOn);
    eventState.eventStep = TelephoneCallTalk::FirstWords;
}

void RingTwice() {
    PlaySoundToEnd(kSndPhoneRing);
    PlaySoundToEnd(kSndPhoneRing);
}

void RunTelephoneCall() {
    FreezeHero();
    MarkEventFrame();
    // Where ミミィ turns while she speaks.
    const int32_t step = eventState.eventStep;
    if (step == TelephoneCallTalk::MimiiWonders || step == TelephoneCallTalk::MimiiAsksWhy) {
        eventState.actorFacing[kMimiiSlot] = 1;
    }
    if (step == TelephoneCallTalk::MimiiAsks || step == TelephoneCallTalk::MimiiCheers) {
        eventState.actorFacing[kMimiiSlot] = 0;
    }
    if (!RunTalkStep(kTelephoneCallTalk)) {
        switch (step) {
        case kCallSetUp: SetUpCall(); break;
        case TelephoneCallTalk::FirstRing:
            RingTwice();
            eventState.eventStep = TelephoneCallTalk::AfterRings;
            break;
        case TelephoneCallTalk::SecondRing:
            RingTwice();
            PlaySoundToEnd(kSndDecide);
            eventState.eventStep = TelephoneCallTalk::Hello;
            break;
        case TelephoneCallTalk::FriendsLeave:
            eventState.messageWindowState = 0;
            eventState.actorX[kHakaseSlot] += 2.0f;
            MoveUntil(eventState.actorX[kMimiiSlot], 1.0f, Reach::AtLeast, hero.playerX, TelephoneCallTalk::End);
            break;
        default: break;
        }
    }
    // The event's picture; none once it has ended.
    if (gameState.eventFlags[StoryFlag::TelephoneCallSeen] != 0) return;
    if (eventState.eventStep == TelephoneCallTalk::FriendsLeave) {
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, kWalkFps);
        DrawActor(kHakaseSlot, kImgHakase, 0, 2, kWalkFps);
    } else {
        DrawFriendsStanding();
    }
}

}  // namespace

const RoomFixtures kRoom0Fixtures = {
    .roomId = kSecretRoom,
    .doors = kSecretRoomDoors,
    .eventSpots = kSecretRoomSpots,
};

const RoomFixtures kRoom1Fixtures = {
    .roomId = kHouse,
    .savePoints = kHouseSavePoints,
    .doors = kHouseDoors,
};

void RunRoom0Script() {
    if (ArrivedByElevator()) RunElevatorArrival(kSecretRoomArrival);
    if (gameState.storyStage == 0) RunOpening();
    RunDoors(kSecretRoomDoors);
    if (!EventRuns() && hero.playerX >= kElevatorLeft) {
        TryEnterElevator(kElevatorRight, kElevatorTop, kElevatorBottom, kElevatorDoorX, kElevatorDoorY, kSecretRoom,
                         kElevatorHall);
    }
}

void RunRoom1Script() {
    RunSavePoint(kHouseSavePoint);
    RunDoors(kHouseDoors);
    if (gameState.storyStage == kFirstMorningStage) RunFirstMorning();
    if (gameState.storyStage == kCallStage && gameState.eventFlags[StoryFlag::TelephoneCallSeen] == 0) RunTelephoneCall();
}
