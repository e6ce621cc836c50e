// The palace's secret elevator room and the opening escape (room 0), and
// the hero's house (room 1): its save point and door, the first morning and
// the telephone call of stage 15.
//
// Room 0's script is still empty: it has no triggers and no events yet.
#include "dxlib.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "events/rooms/fixture_registry.h"
#include "events/rooms/room_scripts.h"
#include "events/talk/talks.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "world/field.h"

namespace {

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

// The call's own steps.
constexpr int32_t kCallSetUp = 0;
constexpr int32_t kFirstRing = 280;
constexpr int32_t kSecondRing = 310;
constexpr int32_t kFriendsLeave = 97;
constexpr int32_t kCallEnd = 98;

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
    eventState.eventStep = 6;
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
    if (step == 80 || step == 90) eventState.actorFacing[kMimiiSlot] = 1;
    if (step == 82 || step == 95) eventState.actorFacing[kMimiiSlot] = 0;
    if (!RunTalkStep(kTelephoneCallTalk)) {
        switch (step) {
        case kCallSetUp: SetUpCall(); break;
        case kFirstRing:
            RingTwice();
            eventState.eventStep = 28;
            break;
        case kSecondRing:
            RingTwice();
            PlaySoundToEnd(kSndDecide);
            eventState.eventStep = 31;
            break;
        case kFriendsLeave:
            eventState.messageWindowState = 0;
            eventState.actorX[kHakaseSlot] += 2.0f;
            MoveUntil(eventState.actorX[kMimiiSlot], 1.0f, Reach::AtLeast, hero.playerX, kCallEnd);
            break;
        default: break;
        }
    }
    // The event's picture; none once it has ended.
    if (gameState.eventFlags[StoryFlag::TelephoneCallSeen] != 0) return;
    if (eventState.eventStep == kFriendsLeave) {
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, kWalkFps);
        DrawActor(kHakaseSlot, kImgHakase, 0, 2, kWalkFps);
    } else {
        DrawFriendsStanding();
    }
}

}  // namespace

const RoomFixtures kRoom1Fixtures = {
    .roomId = kHouse,
    .savePoints = kHouseSavePoints,
    .doors = kHouseDoors,
};

void RunRoom0Script() {}

void RunRoom1Script() {
    RunSavePoint(kHouseSavePoint);
    RunDoors(kHouseDoors);
    if (gameState.storyStage == kFirstMorningStage) RunFirstMorning();
    if (gameState.storyStage == kCallStage && gameState.eventFlags[StoryFlag::TelephoneCallSeen] == 0) RunTelephoneCall();
}
