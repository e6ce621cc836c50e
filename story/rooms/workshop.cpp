// The workshop (room 6): its door, ペケジ at his bench and his talks by
// story stage, which from stage 11 on open the weapon upgrade.
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/stage_talks.h"
#include "story/talk/talk.h"
#include "story/talk/talks.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/shake.h"
#include "frame/story_flags.h"

namespace {

constexpr int32_t kWorkshop = 6;
constexpr int32_t kSquare = 2;
constexpr int8_t kDoorBang = 1;

constexpr DoorFixture kWorkshopDoors[] = {
    {150, 165, 280, 330, kWorkshop, kSquare, kDoorBang, 0},
};
// Up before ペケジ addresses him: talk zone 1, his slot turned.
constexpr int8_t kPekejiZone = 1;
constexpr TalkZoneFixture kWorkshopTalkZones[] = {
    {400, 460, 280, 320, 0, kPekejiZone},
};

constexpr int32_t kPekejiSlot = 0;
constexpr float kPekejiX = 430.0f, kPekejiY = 304.0f;
constexpr uint8_t kFacesLeft = 1;

// ペケジ's talks by story stage; at stage 2 he repeats himself.
const StageTalks kPekejiStageTalks[] = {
    {2, kNoFlag, &kPekejiFirstTalks[0], nullptr},
    {4, StoryFlag::PekejiStage4TalkHeard, &kPekejiFirstTalks[1], &kPekejiLaterTalks[0]},
    {7, StoryFlag::PekejiStage7TalkHeard, &kPekejiFirstTalks[2], &kPekejiLaterTalks[1]},
    {9, StoryFlag::PekejiStage9TalkHeard, &kPekejiFirstTalks[3], &kPekejiLaterTalks[2]},
    {11, StoryFlag::PekejiStage11TalkHeard, &kPekejiFirstTalks[4], &kPekejiLaterTalks[3]},
    {13, StoryFlag::PekejiStage13TalkHeard, &kPekejiFirstTalks[5], &kPekejiLaterTalks[4]},
    {15, StoryFlag::PekejiStage15TalkHeard, &kPekejiFirstTalks[6], &kPekejiLaterTalks[5]},
    {17, StoryFlag::PekejiStage17TalkHeard, &kPekejiFirstTalks[7], &kPekejiLaterTalks[6]},
    {19, StoryFlag::PekejiStage19TalkHeard, &kPekejiFirstTalks[8], &kPekejiLaterTalks[7]},
    {21, StoryFlag::PekejiStage21TalkHeard, &kPekejiFirstTalks[9], &kPekejiLaterTalks[8]},
};

void DrawPekeji() {
    DrawStripAtWorld(eventState.actorX[kPekejiSlot] + static_cast<float>(screenShake.shakeOffsetX),
                     kPekejiY + static_cast<float>(screenShake.shakeOffsetY), eventState.actorFacing[kPekejiSlot],
                     kImgPekejiStanding, 0, 1, 1.0f);
}

}  // namespace

const RoomFixtures kRoom6Fixtures = {
    .roomId = kWorkshop,
    .doors = kWorkshopDoors,
    .talkZones = kWorkshopTalkZones,
};

void RunRoom6Script() {
    RunDoors(kWorkshopDoors);
    if (eventState.talkStarted == 0) eventState.actorFacing[kPekejiSlot] = kFacesLeft;
    eventState.actorX[kPekejiSlot] = kPekejiX;
    DrawPekeji();
    // At a stage without a talk he stands at his bench all the same.
    const TalkTable* talk = TalkAtStage(kPekejiStageTalks);
    if (talk == nullptr) return;
    if (eventState.talkZone == kPekejiZone) RunTalk(*talk);
    OfferTalkZones(kWorkshopTalkZones);
}
