// The elder's house (room 5): its door, the elder and his talks by story
// stage with the bestiary offer, and at stage 3 the princess's arrival,
// which raises the story stage to 4 and sends the party to the square.
#include <initializer_list>

#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/stage_talks.h"
#include "story/talk/talk.h"
#include "story/talk/talks.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"

namespace {

constexpr int32_t kElderHouse = 5;
constexpr int32_t kSquare = 2;
constexpr int8_t kDoorBang = 1;

constexpr DoorFixture kElderHouseDoors[] = {
    {150, 165, 280, 330, kElderHouse, kSquare, kDoorBang, 0},
};
// Up before the elder addresses him: talk zone 1, his slot turned.
constexpr int8_t kElderZone = 1;
constexpr TalkZoneFixture kElderTalkZones[] = {
    {420, 480, 280, 320, 0, kElderZone},
};

// The cast by actor slot, all standing on the floor line.
constexpr int32_t kElderSlot = 0, kHakaseSlot = 1, kLunaSlot = 2, kMimiiSlot = 3;
constexpr float kElderX = 450.0f, kHakaseX = 420.0f, kLunaX = 380.0f, kMimiiX = 330.0f;
constexpr float kFloorY = 304.0f;
constexpr uint8_t kFacesLeft = 1, kFacesRight = 0;
// The standing frames of the arrival's cast, and of the hero leaving.
constexpr int32_t kHakaseStanding = 5, kLunaStanding = 2, kMimiiStanding = 2;
constexpr int32_t kHeroStanding = 4;

// ---- The talks by story stage ----------------------------------------------------

// The elder's talks by story stage; at stages 2 and 4 he repeats himself.
const StageTalks kElderStageTalks[] = {
    {2, kNoFlag, &kElderGreetingTalk, nullptr},
    {4, kNoFlag, &kElderAdviceTalk, nullptr},
    {7, StoryFlag::ElderStage7TalkHeard, &kElderFirstTalks[0], &kElderLaterTalks[0]},
    {9, StoryFlag::ElderStage9TalkHeard, &kElderFirstTalks[1], &kElderLaterTalks[1]},
    {11, StoryFlag::ElderStage11TalkHeard, &kElderFirstTalks[2], &kElderLaterTalks[2]},
    {13, StoryFlag::ElderStage13TalkHeard, &kElderFirstTalks[3], &kElderLaterTalks[3]},
    {15, StoryFlag::ElderStage15TalkHeard, &kElderFirstTalks[4], &kElderLaterTalks[4]},
    {17, StoryFlag::ElderStage17TalkHeard, &kElderFirstTalks[5], &kElderLaterTalks[5]},
    {19, StoryFlag::ElderStage19TalkHeard, &kElderFirstTalks[6], &kElderLaterTalks[6]},
    {21, StoryFlag::ElderStage21TalkHeard, &kElderFirstTalks[7], &kElderLaterTalks[7]},
};

// ---- The princess's arrival ----------------------------------------------------

constexpr int32_t kArrivalStage = 3;

bool StepIn(int32_t step, std::initializer_list<int32_t> steps) {
    for (int32_t s : steps) {
        if (s == step) return true;
    }
    return false;
}

// The cast in its places, ハカセ facing the party and ルナ and ミミィ the
// elder; some steps turn them for as long as they run.
void PlaceArrivalCast() {
    EventState& e = eventState;
    e.actorX[kHakaseSlot] = kHakaseX;
    e.actorFacing[kHakaseSlot] = kFacesLeft;
    e.actorX[kLunaSlot] = kLunaX;
    e.actorFacing[kLunaSlot] = kFacesRight;
    e.actorFacing[kMimiiSlot] = kFacesRight;
    e.actorX[kMimiiSlot] = kMimiiX;
    const int32_t step = e.eventStep;
    // ルナ turns to ミミィ and the hero while they speak to her.
    if (StepIn(step, {5, 15, 16, 17, 52, 53, 54, 55, 60, 61, 62, 63, 64, 65, 66, 102})) {
        e.actorFacing[kLunaSlot] = kFacesLeft;
    }
    // ミミィ turns to the hero over his bold question, and when she asks him.
    if (StepIn(step, {15, 16, 60})) e.actorFacing[kMimiiSlot] = kFacesLeft;
    // ハカセ turns to the elder for his advice.
    if (StepIn(step, {67, 68})) e.actorFacing[kHakaseSlot] = kFacesRight;
}

void DrawCastMember(int32_t slot, ImageId strip, int32_t frame) {
    DrawStripAtWorld(eventState.actorX[slot] + static_cast<float>(screenShake.shakeOffsetX),
                     kFloorY + static_cast<float>(screenShake.shakeOffsetY), eventState.actorFacing[slot], strip, frame, 1,
                     1.0f);
}

void DrawElder() {
    DrawCastMember(kElderSlot, kImgElderStanding, 0);
}

void DrawArrivalCast() {
    DrawElder();
    DrawCastMember(kHakaseSlot, kImgHakase, kHakaseStanding);
    DrawCastMember(kLunaSlot, kImgLuna, kLunaStanding);
    DrawCastMember(kMimiiSlot, kImgMimii, kMimiiStanding);
}

// The party leaves: the scene is drawn with the hero standing (his normal
// form's picture, whatever form he is in), faded out, and the story goes
// on in the square at stage 4 with the village music.
void LeaveForTheSquare() {
    DrawStripAtWorld(hero.playerX + static_cast<float>(screenShake.shakeOffsetX),
                     hero.playerY + static_cast<float>(screenShake.shakeOffsetY), hero.playerFacing, kImgHeroNormal,
                     kHeroStanding, 1, 1.0f);
    DrawArrivalCast();
    FadeOutCapturedScreen();
    EndEvent();
    gameState.roomId = kSquare;
    gameState.storyStage = kArrivalStage + 1;
    gameState.previousRoomId = kElderHouse;
    ChangeEventMusic(EventMusicVillage);
    sceneId = SceneId::RoomLoad;
    PlayDoorSoundInBackground(kDoorBang);
}

// Runs from the first pass in the room at stage 3, with no other guard.
void RunArrival() {
    MarkEventFrame();
    PlaceArrivalCast();
    if (RunTalkStep(kPrincessArrivalTalk)) {
        DrawArrivalCast();
        return;
    }
    if (eventState.eventStep == PrincessArrivalTalk::Leave) {
        LeaveForTheSquare();
    } else {
        // A step the scene does not have (left over from another event):
        // the scene starts again from its beginning in the next pass.
        EndEvent();
    }
}

}  // namespace

const RoomFixtures kRoom5Fixtures = {
    .roomId = kElderHouse,
    .doors = kElderHouseDoors,
    .talkZones = kElderTalkZones,
};

void RunRoom5Script() {
    RunDoors(kElderHouseDoors);
    if (eventState.talkStarted == 0) eventState.actorFacing[kElderSlot] = kFacesLeft;
    eventState.actorX[kElderSlot] = kElderX;
    if (gameState.storyStage == kArrivalStage) {
        RunArrival();
        return;
    }
    // At a stage without a talk nobody is home; only the door works.
    const TalkTable* talk = TalkAtStage(kElderStageTalks);
    if (talk == nullptr) return;
    DrawElder();
    if (eventState.talkZone == kElderZone) RunTalk(*talk);
    OfferTalkZones(kElderTalkZones);
}
