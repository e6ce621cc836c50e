// The family house (room 4): ミミィ's home, with her little sister モモォ,
// the owl ムムゥ and their mother ママァ. Who is home, and what each of them
// says, follows the story stage; モモォ shows the treasure book, and at the
// last stage rewards a complete collection.
#include <span>

#include "events/dialogue.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "screens/treasure_book.h"

namespace {

constexpr int32_t kFamilyHouse = 4;
constexpr int32_t kStreet = 2;

constexpr DoorFixture kFamilyHouseDoors[] = {
    {150, 165, 280, 330, kFamilyHouse, kStreet, 1, 0},
};

// The residents, in the order they are drawn and addressed; a resident's
// actor slot is its index and its talk zone the index plus 1.
enum Resident : int32_t {
    Momoo,
    Mumuu,
    Mamaa,
    kResidentCount
};

// The owl perches higher than the others stand.
constexpr TalkZoneFixture kResidentZones[kResidentCount] = {
    {220, 280, 280, 320, Momoo, Momoo + 1},
    {305, 365, 260, 290, Mumuu, Mumuu + 1},
    {390, 450, 280, 320, Mamaa, Mamaa + 1},
};

// Where each resident stands, the way it faces while nobody talks to it,
// and its picture.
struct ResidentPlace {
    float x, y;
    int32_t facing;
    ImageId strip;
};

constexpr ResidentPlace kResidentPlaces[kResidentCount] = {
    {250.0f, 304.0f, 0, kImgMomooStanding},
    {335.0f, 271.0f, 1, kImgMumuuStanding},
    {420.0f, 304.0f, 1, kImgMamaaStanding},
};

// A resident's talk at one stage: the first talk until its flag is set (at
// the first talk's end), then the later one. nullptr: not at home.
struct ResidentTalks {
    const TalkTable* first;
    const TalkTable* later;
    int16_t flag;  // kNoFlag: the same talk every time
};

struct StageTalks {
    int16_t stage;
    ResidentTalks residents[kResidentCount];
};

constexpr ResidentTalks kAway = {nullptr, nullptr, kNoFlag};

// Every stage with somebody at home; at the other stages only the door
// works.
const StageTalks kStageTalks[] = {
    {2, {{&kMomooTalk2, &kMomooTalk2, kNoFlag},
         {&kMumuuTalk2, &kMumuuTalk2, kNoFlag},
         {&kMamaaTalk2, &kMamaaTalk2, kNoFlag}}},
    {4, {{&kMomooFirstTalk4, &kMomooLaterTalk4, StoryFlag::MomooStage4TalkHeard},
         {&kMumuuFirstTalk4, &kMumuuLaterTalk4, StoryFlag::MumuuStage4TalkHeard},
         {&kMamaaFirstTalk4, &kMamaaLaterTalk4, StoryFlag::MamaaStage4TalkHeard}}},
    {7, {kAway, kAway, {&kMamaaFirstTalk7, &kMamaaLaterTalk7, StoryFlag::MamaaStage7TalkHeard}}},
    {9, {{&kMomooFirstTalk9, &kMomooLaterTalk9, StoryFlag::MomooStage9TalkHeard},
         {&kMumuuFirstTalk9, &kMumuuLaterTalk9, StoryFlag::MumuuStage9TalkHeard},
         {&kMamaaFirstTalk9, &kMamaaLaterTalk9, StoryFlag::MamaaStage9TalkHeard}}},
    {11, {{&kMomooFirstTalk11, &kMomooLaterTalk11, StoryFlag::MomooStage11TalkHeard},
          {&kMumuuFirstTalk11, &kMumuuLaterTalk11, StoryFlag::MumuuStage11TalkHeard},
          kAway}},
    {13, {{&kMomooFirstTalk13, &kMomooLaterTalk13, StoryFlag::MomooStage13TalkHeard},
          {&kMumuuFirstTalk13, &kMumuuLaterTalk13, StoryFlag::MumuuStage13TalkHeard},
          {&kMamaaFirstTalk13, &kMamaaLaterTalk13, StoryFlag::MamaaStage13TalkHeard}}},
    {15, {{&kMomooFirstTalk15, &kMomooLaterTalk15, StoryFlag::MomooStage15TalkHeard},
          {&kMumuuFirstTalk15, &kMumuuLaterTalk15, StoryFlag::MumuuStage15TalkHeard},
          {&kMamaaFirstTalk15, &kMamaaLaterTalk15, StoryFlag::MamaaStage15TalkHeard}}},
    {17, {{&kMomooFirstTalk17, &kMomooLaterTalk17, StoryFlag::MomooStage17TalkHeard},
          {&kMumuuFirstTalk17, &kMumuuLaterTalk17, StoryFlag::MumuuStage17TalkHeard},
          {&kMamaaFirstTalk17, &kMamaaLaterTalk17, StoryFlag::MamaaStage17TalkHeard}}},
    {19, {{&kMomooFirstTalk19, &kMomooLaterTalk19, StoryFlag::MomooStage19TalkHeard},
          {&kMumuuFirstTalk19, &kMumuuLaterTalk19, StoryFlag::MumuuStage19TalkHeard},
          {&kMamaaFirstTalk19, &kMamaaLaterTalk19, StoryFlag::MamaaStage19TalkHeard}}},
    {21, {{&kMomooFirstTalk21, &kMomooLaterTalk21, StoryFlag::MomooStage21TalkHeard},
          {&kMumuuFirstTalk21, &kMumuuLaterTalk21, StoryFlag::MumuuStage21TalkHeard},
          {&kMamaaFirstTalk21, &kMamaaLaterTalk21, StoryFlag::MamaaStage21TalkHeard}}},
};

// The collection reward: given once per game, after a book visit that
// finds every chest the book shows opened.
constexpr int32_t kRewardHp = 50;

const StageTalks* FindStageTalks(int32_t stage) {
    for (const StageTalks& row : kStageTalks) {
        if (row.stage == stage) return &row;
    }
    return nullptr;
}

bool AtHome(const StageTalks& stage, int32_t resident) {
    return stage.residents[resident].first != nullptr;
}

void PlaceAndDrawResidents(const StageTalks& stage) {
    const float shakeX = static_cast<float>(screenShake.shakeOffsetX);
    const float shakeY = static_cast<float>(screenShake.shakeOffsetY);
    for (int32_t r = 0; r < kResidentCount; ++r) {
        if (!AtHome(stage, r)) continue;
        const ResidentPlace& place = kResidentPlaces[r];
        eventState.actorX[r] = place.x;
        DrawStripAtWorld(eventState.actorX[r] + shakeX, place.y + shakeY, eventState.actorFacing[r], place.strip, 0,
                         1, 1.0f);
    }
}

// Every chest whose treasure the book shows has been opened.
bool CollectionComplete() {
    for (const TreasureBookCell& cell : kTreasureBookCells) {
        if (gameState.chestOpened[cell.chestId] != 1) return false;
    }
    return true;
}

// One pass: the reward's message is shown for this pass (a press in it
// leads where the reward leads), then the hit points and their maximum
// rise together.
void GiveCollectionReward() {
    const TalkStep* shown = FindTalkStep(kMomooLaterTalk21, kCollectionRewardShownStep);
    ShowMessage(shown->face, shown->plate, shown->lines[0], shown->lines[1], shown->lines[2],
                kCollectionRewardShownStep);
    PlayFieldSound(kSndHeal);
    RaiseMaxHp(kRewardHp);
    eventState.eventStep = kCollectionRewardShownStep;
}

// モモォ's later talk at the last stage: the book, then the collection
// check, which leads to her thanks and the reward once per game.
void RunCollectionTalk() {
    MarkEventFrame();
    if (eventState.eventStep == kCollectionThanksStep) gameState.eventFlags[StoryFlag::CollectionRewardGiven] = 1;
    if (RunTalkStep(kMomooLaterTalk21)) return;
    switch (eventState.eventStep) {
    case kCollectionCheckStep:
        if (gameState.eventFlags[StoryFlag::CollectionRewardGiven] == 1) {
            eventState.eventStep = kCollectionGoodbyeStep;
        } else {
            eventState.eventStep = CollectionComplete() ? kCollectionThanksStep : kCollectionShortStep;
        }
        break;
    case kCollectionRewardStep: GiveCollectionReward(); break;
    default: EndEvent(); break;
    }
}

// The talk of the addressed resident, if at home: the first talk until its
// flag is set, then the later one.
void RunResidentTalk(const StageTalks& stage) {
    const int32_t resident = eventState.talkZone - 1;
    if (resident < 0 || resident >= kResidentCount || !AtHome(stage, resident)) return;
    const ResidentTalks& talks = stage.residents[resident];
    const bool later = talks.flag != kNoFlag && gameState.eventFlags[talks.flag] != 0;
    const TalkTable& talk = later ? *talks.later : *talks.first;
    if (&talk == &kMomooLaterTalk21) {
        RunCollectionTalk();
    } else {
        RunTalk(talk);
    }
}

// The zones of the residents at home, in their order, while no talk ran
// in this pass.
void OfferResidentZones(const StageTalks& stage) {
    TalkZoneFixture zones[kResidentCount];
    size_t count = 0;
    for (int32_t r = 0; r < kResidentCount; ++r) {
        if (AtHome(stage, r)) zones[count++] = kResidentZones[r];
    }
    OfferTalkZones(std::span<const TalkZoneFixture>(zones, count));
}

}  // namespace

const RoomFixtures kRoom4Fixtures = {
    .roomId = kFamilyHouse,
    .doors = kFamilyHouseDoors,
    .talkZones = kResidentZones,
};

void RunRoom4Script() {
    RunDoors(kFamilyHouseDoors);
    if (eventState.talkStarted == 0) {
        for (int32_t r = 0; r < kResidentCount; ++r) eventState.actorFacing[r] = kResidentPlaces[r].facing;
    }
    const StageTalks* stage = FindStageTalks(gameState.storyStage);
    if (stage == nullptr) return;
    PlaceAndDrawResidents(*stage);
    RunResidentTalk(*stage);
    OfferResidentZones(*stage);
}
