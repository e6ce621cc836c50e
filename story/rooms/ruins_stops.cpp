// The ruins' two elevator stops (rooms 44 and 58) and the open ground in
// front of the laboratory (room 59).
//
// Each stop plays the elevator's arrival and has one story scene: in room
// 44 at stage 11 ルナ tells that the land lies in the sky, in room 58 at
// stage 13 she leaves her telephone with the hero. In room 59 at stage 13
// the scientist comes out of his strange building and the party follows
// him inside.
#include "dxlib.h"
#include "events/elevator.h"
#include "events/event_model.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/laboratory.h"
#include "story/rooms/room_scripts.h"
#include "story/rooms/ruins_party.h"
#include "story/talk/talks.h"
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "frame/story_flags.h"

namespace {

constexpr int8_t kRunningSteps = 2;
constexpr int8_t kHiss = 4;
constexpr float kFloor = 304.0f;

// The elevator door of both stops: its zone (tried from its left edge on,
// while no event runs) and where the open door's picture stands.
constexpr int32_t kElevatorLeft = 518, kElevatorRight = 549, kElevatorTop = 290, kElevatorBottom = 330;
constexpr int32_t kElevatorDoorX = 518, kElevatorDoorY = 288;
constexpr SavePointFixture kStopSavePoints[] = {{470, 304, kSavePointSlot}};

// The friends' slots at the stops, and their paces as they gather around
// the hero and as they walk back into him.
constexpr PartySlots kStopParty = {0, 1, 2};
constexpr PartyPaces kGather = {1.0f, -1.0f, -2.0f};
constexpr PartyPaces kRejoin = {-1.0f, 1.0f, 2.0f};
// The gathering ends with slot 0 this far right of the hero.
constexpr float kGatherReach = 40.0f;

void RunElevatorDoor(int32_t fromRoom) {
    if (EventRuns() || hero.playerX < kElevatorLeft) return;
    TryEnterElevator(kElevatorRight, kElevatorTop, kElevatorBottom, kElevatorDoorX, kElevatorDoorY, fromRoom,
                     kElevatorHall);
}

// A stop's story scene waits while the arrival by elevator plays: both run
// on the one event record, and the arrival puts the hero in the scene's
// starting zone.
bool ArrivalPlays() {
    return ArrivedByElevator();
}

// ---- Room 44: the land in the sky (stage 11) ------------------------------------

constexpr int32_t kSkyRoom = 44;
constexpr int32_t kSkyStage = 11;
constexpr float kSkyStartX = 235.0f;
constexpr float kSkySetX = 250.0f;
constexpr ExitFixture kRoom44Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 290, 340, kSkyRoom, 33, kHiss},
    {ExitKind::WalkRight, 625, 650, 280, 340, kSkyRoom, 47, kRunningSteps},
};
constexpr EventSpot kRoom44Spots[] = {{250, 304}, {533, 304}};
// The arrival leaves previousRoomId at 26, whatever stop it was.
constexpr ElevatorArrival kRoom44Arrival = {kElevatorDoorX, kElevatorDoorY, 304, 26};

// The scene's own steps; its messages are the talk table's, which hands
// back the friends' walk into the hero (SkyTalk::Rejoin).
enum SkyStep : int32_t {
    SkySetUp = 0,
    SkyGather = 100,
    SkyTalkSound = 1,
    SkyEnd = 59,
};

void RunSkyScene() {
    hero.playerFacing = 0;
    if (!StorySceneFrame(kFloor)) return;
    const int32_t ran = eventState.eventStep;
    if (!RunTalkStep(kSkyTalk)) {
        switch (ran) {
        case SkySetUp:
            hero.playerX = kSkySetX;
            hero.playerY = kFloor;
            PlaceParty(kSkySetX, kFloor);
            eventState.eventStep = SkyGather;
            break;
        case SkyGather:
            FaceParty(0, 1, 1);
            MoveParty(kGather, 0, Reach::AtLeast, hero.playerX + kGatherReach, SkyTalkSound);
            break;
        case SkyTalkSound:
            FaceParty(1, 0, 0);
            PlayFieldSound(kSndTalkOn);
            eventState.eventStep = SkyTalk::FirstWords;
            break;
        case SkyTalk::Rejoin:
            eventState.messageWindowState = 0;
            FaceParty(1, 0, 0);
            MoveParty(kRejoin, 1, Reach::AtLeast, hero.playerX, SkyEnd);
            break;
        case SkyEnd: EndEventWithFlag(StoryFlag::SkySceneSeen); return;
        default: break;
        }
    }
    DrawParty(kStopParty, ran == SkySetUp || ran == SkyGather || ran == SkyTalk::Rejoin);
}

// ---- Room 58: ルナ's telephone (stage 13) --------------------------------------

constexpr int32_t kPhoneRoom = 58;
constexpr int32_t kPhoneStage = 13;
constexpr float kPhoneStartX = 346.0f;
constexpr DoorFixture kRoom58Doors[] = {{20, 60, 250, 350, kPhoneRoom, 53, kHiss, 0}};
constexpr ExitFixture kRoom58Exits[] = {{ExitKind::WalkRight, 625, 650, 280, 340, kPhoneRoom, 59, kRunningSteps}};
constexpr EventSpot kRoom58Spots[] = {{346, 304}, {533, 304}};
constexpr ElevatorArrival kRoom58Arrival = {kElevatorDoorX, kElevatorDoorY, 304, kPhoneRoom};

// The scene's own steps; the talk hands back ルナ's walks and the friends'
// walk into the hero (PhoneEntrustedTalk).
enum PhoneStep : int32_t {
    PhoneSetUp = 0,
    PhoneGather = 100,
    PhoneTalkSound = 1,
    PhoneWait = 41,
    PhoneGiftSound = 42,
    PhoneEnd = 59,
};
// ルナ comes this close to the hero to hand the telephone over.
constexpr float kHandOverReach = 16.0f;
constexpr int32_t kHandOverWaitMs = 300;
// By the talk's rows.
constexpr FacingCue kPhoneFacings[] = {
    {31, kHeroFacingSlot, 0},                    // the hero turns to ルナ
    {PhoneEntrustedTalk::LunaBack, 0, 1},        // and she to the others
};

void RunPhoneScene() {
    if (!StorySceneFrame(kFloor)) return;
    const int32_t ran = eventState.eventStep;
    ApplyFacingCues(kPhoneFacings);
    if (!RunTalkStep(kPhoneEntrustedTalk)) {
        float* lunaX = &eventState.actorX[kStopParty.luna];
        switch (ran) {
        case PhoneSetUp:
            hero.playerX = kPhoneStartX;
            hero.playerY = kFloor;
            PlaceParty(kPhoneStartX, kFloor);
            // The room is entered without music; the scene brings its own.
            ChangeEventMusic(EventMusicChildren);
            eventState.eventStep = PhoneGather;
            break;
        case PhoneGather:
            hero.playerFacing = 1;
            FaceParty(0, 1, 1);
            MoveParty(kGather, 0, Reach::AtLeast, hero.playerX + kGatherReach, PhoneTalkSound);
            break;
        case PhoneTalkSound:
            FaceParty(1, 0, 0);
            PlayFieldSound(kSndTalkOn);
            eventState.eventStep = PhoneEntrustedTalk::FirstWords;
            break;
        case PhoneEntrustedTalk::LunaComes:
            eventState.messageWindowState = 0;
            MoveUntil(*lunaX, -1.0f, Reach::AtMost, hero.playerX + kHandOverReach, PhoneWait);
            break;
        case PhoneWait: WaitThen(kHandOverWaitMs, PhoneGiftSound); break;
        case PhoneGiftSound:
            PlayFieldSound(kSndItemObtained);
            eventState.eventStep = PhoneEntrustedTalk::Entrusted;
            break;
        case PhoneEntrustedTalk::LunaGoesBack:
            eventState.messageWindowState = 0;
            eventState.actorFacing[kStopParty.luna] = 0;
            if (MoveUntil(*lunaX, 1.0f, Reach::AtLeast, hero.playerX + kGatherReach, PhoneEntrustedTalk::LunaBack)) {
                PlayFieldSound(kSndTalkOn);
            }
            break;
        case PhoneEntrustedTalk::Rejoin:
            eventState.messageWindowState = 0;
            FaceParty(1, 0, 0);
            MoveParty(kRejoin, 1, Reach::AtLeast, hero.playerX, PhoneEnd);
            break;
        case PhoneEnd: EndEventWithFlag(StoryFlag::PhoneEntrustedSeen); return;
        default: break;
        }
    }
    if (ran == PhoneEntrustedTalk::LunaComes || ran == PhoneEntrustedTalk::LunaGoesBack) {
        DrawPartyOneWalking(kStopParty, kStopParty.luna);
    } else {
        DrawParty(kStopParty, ran == PhoneGather || ran == PhoneEntrustedTalk::Rejoin);
    }
}

// ---- Room 59: the man in the white coat (stage 13) ------------------------------

constexpr int32_t kFrontRoom = 59;
constexpr int32_t kLaboratoryRoom = 60;
constexpr int32_t kWhiteCoatStage = 13;
constexpr float kWhiteCoatStartX = 204.0f;
constexpr float kWhiteCoatSetY = 305.0f;
constexpr ExitFixture kRoom59Exits[] = {
    {ExitKind::WalkLeft, -10, 16, 233, 338, kFrontRoom, kPhoneRoom, kRunningSteps},
    {ExitKind::WalkRight, 624, 656, 233, 338, kFrontRoom, 61, kRunningSteps},
};
constexpr DoorFixture kRoom59Doors[] = {{315, 350, 290, 340, kFrontRoom, kLaboratoryRoom, kHiss, 0}};
constexpr EventSpot kRoom59Spots[] = {{204, 305}};
// Here ミミィ leads.
constexpr PartySlots kFrontParty = {2, 1, 0};

// The scene's own steps; the talk hands back the door's opening twice and
// the end (WhiteCoatTalk).
enum WhiteCoatStep : int32_t {
    CoatSetUp = 0,
    CoatGather = 100,
    CoatTalkSound = 1,
    CoatDoorOpenSound = 700,
    CoatAppears = 701,
    CoatDoorShutSound = 8,
    CoatDoorOpenSoundAgain = 400,
    CoatGone = 401,
    CoatDoorShutSoundAgain = 41,
};
// By the talk's rows.
constexpr FacingCue kWhiteCoatFacings[] = {{29, 0, 1}, {33, 0, 0}, {WhiteCoatTalk::ManGone, 0, 1}};
// The man at the door, and the open door's picture (a screen position).
constexpr float kCoatX = 332.0f, kCoatY = 297.0f;
constexpr int32_t kCoatStandingFrame = 4;
constexpr int32_t kOpenDoorX = 315, kOpenDoorY = 244;

bool DoorStandsOpen(int32_t step) {
    return step == WhiteCoatTalk::DoorOpens || step == CoatDoorOpenSound || step == WhiteCoatTalk::DoorOpensAgain ||
           step == CoatDoorOpenSoundAgain;
}

// From the frame he comes out to the frame the door opens for him again;
// the steps between are all numbered 8 to 40.
bool CoatIsOutside(int32_t step) {
    return step == CoatAppears || (step >= CoatDoorShutSound && step <= WhiteCoatTalk::DoorOpensAgain);
}

void RunWhiteCoatScene() {
    if (!StorySceneFrame(kFloor)) return;
    const int32_t ran = eventState.eventStep;
    ApplyFacingCues(kWhiteCoatFacings);
    if (!RunTalkStep(kWhiteCoatTalk)) {
        switch (ran) {
        case CoatSetUp:
            hero.playerX = kWhiteCoatStartX;
            hero.playerY = kWhiteCoatSetY;
            PlaceParty(kWhiteCoatStartX, kWhiteCoatSetY);
            eventState.eventStep = CoatGather;
            break;
        case CoatGather:
            hero.playerFacing = 0;
            FaceParty(0, 1, 1);
            MoveParty(kGather, 0, Reach::AtLeast, hero.playerX + kGatherReach, CoatTalkSound);
            break;
        case CoatTalkSound:
            FaceParty(0, 0, 0);
            PlayFieldSound(kSndTalkOn);
            eventState.eventStep = WhiteCoatTalk::FirstWords;
            break;
        case WhiteCoatTalk::DoorOpens:
            eventState.messageWindowState = 0;
            eventState.eventStep = CoatDoorOpenSound;
            break;
        case CoatDoorOpenSound:
            PlaySoundToEnd(kSndDoorHiss);
            eventState.eventStep = CoatAppears;
            break;
        case CoatAppears: eventState.eventStep = CoatDoorShutSound; break;
        case CoatDoorShutSound:
            PlaySoundToEnd(kSndDoorHiss);
            eventState.eventStep = WhiteCoatTalk::ManOutside;
            break;
        case WhiteCoatTalk::DoorOpensAgain:
            eventState.messageWindowState = 0;
            eventState.eventStep = CoatDoorOpenSoundAgain;
            break;
        case CoatDoorOpenSoundAgain:
            PlaySoundToEnd(kSndDoorHiss);
            eventState.eventStep = CoatGone;
            break;
        case CoatGone: eventState.eventStep = CoatDoorShutSoundAgain; break;
        case CoatDoorShutSoundAgain:
            PlaySoundToEnd(kSndDoorHiss);
            eventState.eventStep = WhiteCoatTalk::ManGone;
            break;
        case WhiteCoatTalk::End:
            EndEventWithFlag(StoryFlag::WhiteCoatSeen);
            PlayFieldSound(kSndDoorHiss);
            RequestRoomChange(kFrontRoom, kLaboratoryRoom);
            return;
        default: break;
        }
    }
    if (DoorStandsOpen(ran)) DrawGraph(kOpenDoorX, kOpenDoorY, ImageHandle(kImgDarkDoor), 1);
    if (CoatIsOutside(ran)) {
        DrawStripAtWorld(kCoatX + static_cast<float>(screenShake.shakeOffsetX),
                         kCoatY + static_cast<float>(screenShake.shakeOffsetY), 1, kImgGyokuro, kCoatStandingFrame, 1,
                         1.0f);
    }
    DrawParty(kFrontParty, ran == CoatSetUp || ran == CoatGather);
}

}  // namespace

const RoomFixtures kRoom44Fixtures = {
    .roomId = kSkyRoom,
    .savePoints = kStopSavePoints,
    .exits = kRoom44Exits,
    .eventSpots = kRoom44Spots,
};
const RoomFixtures kRoom58Fixtures = {
    .roomId = kPhoneRoom,
    .savePoints = kStopSavePoints,
    .doors = kRoom58Doors,
    .exits = kRoom58Exits,
    .eventSpots = kRoom58Spots,
};
const RoomFixtures kRoom59Fixtures = {
    .roomId = kFrontRoom,
    .doors = kRoom59Doors,
    .exits = kRoom59Exits,
    .eventSpots = kRoom59Spots,
};

void RunRoom44Script() {
    RunSavePoint(kStopSavePoints[0]);
    if (ArrivalPlays()) RunElevatorArrival(kRoom44Arrival);
    if (gameState.storyStage == kSkyStage && gameState.eventFlags[StoryFlag::SkySceneSeen] == 0 &&
        hero.playerX >= kSkyStartX && !ArrivalPlays()) {
        RunSkyScene();
    }
    RunExits(kRoom44Exits);
    RunElevatorDoor(kSkyRoom);
}

void RunRoom58Script() {
    RunSavePoint(kStopSavePoints[0]);
    if (ArrivalPlays()) RunElevatorArrival(kRoom58Arrival);
    if (gameState.storyStage == kPhoneStage && gameState.eventFlags[StoryFlag::PhoneEntrustedSeen] == 0 &&
        hero.playerX >= kPhoneStartX && !ArrivalPlays()) {
        RunPhoneScene();
    }
    RunDoors(kRoom58Doors);
    RunExits(kRoom58Exits);
    RunElevatorDoor(kPhoneRoom);
}

void RunRoom59Script() {
    // Every visit through this room finds the scientist at the start of his
    // walk.
    laboratory.scientistWalkFrames = 0;
    if (gameState.storyStage == kWhiteCoatStage && gameState.eventFlags[StoryFlag::WhiteCoatSeen] == 0 &&
        hero.playerX >= kWhiteCoatStartX) {
        RunWhiteCoatScene();
    }
    RunExits(kRoom59Exits);
    RunDoors(kRoom59Doors);
}
