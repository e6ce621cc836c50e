// The village square (room 2): its doors to the hero's house, ミミィ's
// family house, the elder's house and the workshop, the walk to the
// elevator hall, the chest and the two signposts; the great noise of
// stage 1; the villagers of every stage with their talks (greetings,
// training invitations, gifts and the coin exchange, ベス's form lessons);
// and the village meeting after ルナ was carried off.
//
// One frame: the chest, the doors and the exit; the signposts' places; the
// block of the story stage (the great noise, the meeting, or the villagers
// with their talks and talk zones); the signposts' talks and zones; the
// chest's picture, over everything else.
#include <iterator>
#include <span>

#include "action/hero_sprite.h"
#include "dxlib.h"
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
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/backdrops.h"

namespace {

constexpr int32_t kSquare = 2;
constexpr int32_t kHeroHouse = 1;
constexpr int32_t kTrainingGround = 10;

constexpr ChestFixture kSquareChests[] = {
    {46, ItemKind::ManDango, 16, 67},
};
constexpr DoorFixture kSquareDoors[] = {
    {146, 170, 620, 670, kSquare, kHeroHouse, 1, 0},
    {863, 890, 620, 670, kSquare, 4, 1, 0},
    {494, 521, 150, 190, kSquare, 5, 1, 0},
    {225, 256, 360, 410, kSquare, 6, 1, 0},
};
constexpr ExitFixture kSquareExits[] = {
    {ExitKind::WalkRight, 992, 1030, 410, 450, kSquare, 7, 2},
};

// ---- The villagers ----------------------------------------------------------------

// A villager's look at one stage: the standing picture, the place (the
// height is fixed: actorY is not used) and the way he faces between talks.
struct Villager {
    ImageId strip;
    int16_t x, y;
    uint8_t facing;
};

// The talk zone of every villager at every stage, stage by stage in slot
// order (the zone of slot k is talk zone k + 1), then the two signposts,
// which are part of the room's picture. kSquareVillagers runs beside the
// villagers' zones.
constexpr TalkZoneFixture kSquareTalkZones[] = {
    // stages 2 and 4: テッケン, ベス, ジョニー
    {940, 1000, 100, 150, 0, 1}, {160, 220, 200, 250, 1, 2}, {720, 780, 350, 390, 2, 3},
    // stage 7: テッケン, ベス, ジョニー, モモォ, ムムゥ
    {940, 1000, 100, 150, 0, 1}, {18, 78, 495, 535, 1, 2}, {320, 380, 146, 186, 2, 3}, {590, 640, 620, 670, 3, 4},
    {641, 690, 620, 670, 4, 5},
    // stage 9
    {940, 1000, 100, 150, 0, 1}, {825, 885, 480, 535, 1, 2}, {121, 180, 370, 420, 2, 3},
    // stage 11: テッケン, ベス, ジョニー, ママァ
    {940, 1000, 100, 150, 0, 1}, {108, 165, 480, 535, 1, 2}, {18, 78, 490, 550, 2, 3}, {194, 254, 490, 550, 3, 4},
    // stage 13
    {940, 1000, 100, 150, 0, 1}, {412, 472, 15, 55, 1, 2}, {600, 660, 621, 671, 2, 3},
    // stage 15, after the meeting and the call
    {940, 1000, 100, 150, 0, 1}, {224, 284, 248, 298, 1, 2}, {406, 464, 600, 650, 2, 3},
    // stage 17
    {940, 1000, 100, 150, 0, 1}, {770, 830, 220, 298, 1, 2}, {120, 180, 360, 417, 2, 3},
    // stage 19
    {940, 1000, 100, 150, 0, 1}, {290, 350, 140, 190, 1, 2}, {320, 380, 430, 480, 2, 3},
    // stage 21
    {940, 1000, 100, 150, 0, 1}, {107, 167, 475, 525, 1, 2}, {706, 766, 337, 387, 2, 3},
    // the signposts by the workshop and by the lookout
    {358, 418, 370, 420, kObjectTalkSlotA, 18}, {931, 991, 410, 450, kObjectTalkSlotB, 19},
};
constexpr Villager kTekken = {kImgTekkenStanding, 970, 113, 1};
constexpr Villager kSquareVillagers[] = {
    kTekken, {kImgBessStanding, 190, 206, 1}, {kImgJohnnyStanding, 750, 356, 1},
    kTekken, {kImgBessStanding, 48, 515, 1}, {kImgJohnnyStanding, 350, 166, 1}, {kImgMomooStanding, 620, 644, 0},
    {kImgMumuuStanding, 670, 644, 1},
    kTekken, {kImgBessStanding, 854, 494, 1}, {kImgJohnnyStanding, 150, 388, 1},
    kTekken, {kImgBessStanding, 138, 495, 0}, {kImgJohnnyStanding, 48, 516, 0}, {kImgMamaaStanding, 224, 516, 1},
    kTekken, {kImgBessStanding, 442, 40, 1}, {kImgJohnnyStanding, 630, 646, 1},
    kTekken, {kImgBessStanding, 254, 261, 1}, {kImgJohnnyStanding, 436, 613, 1},
    kTekken, {kImgBessStanding, 800, 262, 1}, {kImgJohnnyStanding, 150, 387, 1},
    kTekken, {kImgBessStanding, 320, 166, 1}, {kImgJohnnyStanding, 350, 451, 1},
    kTekken, {kImgBessStanding, 137, 495, 1}, {kImgJohnnyStanding, 736, 357, 1},
};
constexpr int32_t kSignpostCount = 2;
static_assert(std::size(kSquareVillagers) + kSignpostCount == std::size(kSquareTalkZones));
constexpr std::span<const TalkZoneFixture> kSignpostZones{std::end(kSquareTalkZones) - kSignpostCount,
                                                          kSignpostCount};
constexpr int32_t kSignpostXA = 388, kSignpostXB = 961;

// Who stands in the square at a story stage: a run of kSquareVillagers.
struct SquareCast {
    int8_t stage;
    int8_t first, count;
};
constexpr SquareCast kSquareCasts[] = {
    {2, 0, 3},   {4, 0, 3},   {7, 3, 5},   {9, 8, 3},   {11, 11, 4},
    {13, 15, 3}, {15, 18, 3}, {17, 21, 3}, {19, 24, 3}, {21, 27, 3},
};

// ---- The villagers' talks -------------------------------------------------------------

// No step of the talk runs to the training ground.
constexpr int16_t kNoStep = -1;

// A talk, and the step of it (if any) that sends the hero running to the
// training ground, with the flag set before he goes.
struct VillagerTalk {
    const TalkTable* talk;
    int16_t trainingStep;
    int16_t trainingFlag;
};
constexpr VillagerTalk Talk(const TalkTable& talk) {
    return VillagerTalk{&talk, kNoStep, kNoFlag};
}
// テッケン's invitations run to the training ground from the step they
// hand back.
constexpr VillagerTalk Invitation(const TalkTable& talk, int16_t step = TekkenInvitationTalk::ToTraining,
                                  int16_t flag = kNoFlag) {
    return VillagerTalk{&talk, step, flag};
}

// The talk of one villager's zone at one stage. `selector` picks the talk:
// while its flag is 0 `whenClear`, once it is 1 `whenSet` (most are the
// villager's first and later talk, the first setting the flag at its end);
// kNoFlag: always `whenClear`. `shared` holds steps both talks lead into.
struct SquareTalk {
    int8_t stage;
    int8_t zone;
    int16_t selector;
    VillagerTalk whenClear;
    VillagerTalk whenSet;
    const TalkTable* shared;
};

constexpr int8_t kTekkenZone = 1, kBessZone = 2, kJohnnyZone = 3, kFourthZone = 4, kFifthZone = 5;

constexpr SquareTalk kSquareTalks[] = {
    {2, kTekkenZone, kNoFlag, Talk(kTekkenGreetingTalk), {}, nullptr},
    {2, kBessZone, kNoFlag, Talk(kBessGreetingTalk), {}, nullptr},
    {2, kJohnnyZone, kNoFlag, Talk(kJohnnyGreetingTalk), {}, nullptr},
    {4, kTekkenZone, StoryFlag::TekkenStage4TalkHeard,
     Invitation(kTekkenStage4FirstTalk, TekkenInvitationTalk::ToTraining, StoryFlag::TekkenStage4TalkHeard),
     Invitation(kTekkenStage4LaterTalk, TekkenStage4LaterTalk::ToTraining), nullptr},
    {4, kBessZone, StoryFlag::BessStage4TalkHeard,
     Talk(kBessStage4FirstTalk), Talk(kBessStage4LaterTalk), nullptr},
    {4, kJohnnyZone, StoryFlag::JohnnyStage4TalkHeard,
     Talk(kJohnnyStage4FirstTalk), Talk(kJohnnyStage4LaterTalk), nullptr},
    {7, kTekkenZone, kNoFlag, Invitation(kTekkenStage7Talk), {}, nullptr},
    {7, kBessZone, StoryFlag::BessStage7TalkHeard,
     Talk(kBessLessonFirstTalk), Talk(kBessLessonLaterTalk), &kBessLessonMenuTalk},
    {7, kJohnnyZone, StoryFlag::JohnnyStage7TalkHeard,
     Talk(kJohnnyStage7GiftTalk), Talk(kJohnnyStage7ExchangeTalk), nullptr},
    {7, kFourthZone, StoryFlag::MomooStage7TalkHeard,
     Talk(kMomooFirstTalk), Talk(kMomooLaterTalk), nullptr},
    {7, kFifthZone, StoryFlag::MumuuStage7TalkHeard,
     Talk(kMumuuFirstTalk), Talk(kMumuuLaterTalk), nullptr},
    {9, kTekkenZone, kNoFlag, Invitation(kTekkenStage9Talk), {}, nullptr},
    {9, kBessZone, StoryFlag::BessStage9TalkHeard,
     Talk(kBessStage9FirstTalk), Talk(kBessStage9LaterTalk), nullptr},
    {9, kJohnnyZone, StoryFlag::JohnnyStage9TalkHeard,
     Talk(kJohnnyStage9GiftTalk), Talk(kJohnnyStage9ExchangeTalk), nullptr},
    {11, kTekkenZone, kNoFlag, Invitation(kTekkenStage11Talk), {}, nullptr},
    {11, kBessZone, StoryFlag::BessStage11TalkHeard,
     Talk(kBessStage11FirstTalk), Talk(kBessStage11LaterTalk), nullptr},
    {11, kJohnnyZone, StoryFlag::JohnnyStage11TalkHeard,
     Talk(kJohnnyStage11GiftTalk), Talk(kJohnnyStage11ExchangeTalk), nullptr},
    {11, kFourthZone, StoryFlag::MamaaStage11TalkHeard,
     Talk(kMamaaFirstTalk), Talk(kMamaaLaterTalk), nullptr},
    {13, kTekkenZone, kNoFlag, Invitation(kTekkenStage13Talk), {}, nullptr},
    {13, kBessZone, StoryFlag::BessStage13TalkHeard,
     Talk(kBessStage13FirstTalk), Talk(kBessStage13LaterTalk), nullptr},
    {13, kJohnnyZone, StoryFlag::JohnnyStage13TalkHeard,
     Talk(kJohnnyStage13GiftTalk), Talk(kJohnnyStage13ExchangeTalk), nullptr},
    {15, kTekkenZone, StoryFlag::TekkenStage15TalkHeard,
     Talk(kTekkenStage15FirstTalk), Invitation(kTekkenStage15Talk), nullptr},
    {15, kBessZone, StoryFlag::BessStage15TalkHeard,
     Talk(kBessStage15FirstTalk), Talk(kBessStage15LaterTalk), nullptr},
    {15, kJohnnyZone, StoryFlag::JohnnyStage15TalkHeard,
     Talk(kJohnnyStage15GiftTalk), Talk(kJohnnyStage15ExchangeTalk), nullptr},
    {17, kTekkenZone, kNoFlag, Invitation(kTekkenStage17Talk), {}, nullptr},
    {17, kBessZone, StoryFlag::BessStage17TalkHeard,
     Talk(kBessStage17FirstTalk), Talk(kBessStage17LaterTalk), nullptr},
    {17, kJohnnyZone, StoryFlag::JohnnyStage17TalkHeard,
     Talk(kJohnnyStage17GiftTalk), Talk(kJohnnyStage17ExchangeTalk), nullptr},
    {19, kTekkenZone, kNoFlag, Invitation(kTekkenStage19Talk), {}, nullptr},
    {19, kBessZone, StoryFlag::BessStage19TalkHeard,
     Talk(kBessStage19FirstTalk), Talk(kBessStage19LaterTalk), nullptr},
    {19, kJohnnyZone, StoryFlag::JohnnyStage19TalkHeard,
     Talk(kJohnnyStage19GiftTalk), Talk(kJohnnyStage19ExchangeTalk), nullptr},
    // At stage 21 テッケン's talk changes once the hero has beaten him.
    {21, kTekkenZone, StoryFlag::TrainerAfterDuel,
     Invitation(kTekkenStage21ChallengeTalk), Invitation(kTekkenStage21BeatenTalk), nullptr},
    {21, kBessZone, StoryFlag::BessStage21TalkHeard,
     Talk(kBessStage21FirstTalk), Talk(kBessStage21LaterTalk), nullptr},
    {21, kJohnnyZone, StoryFlag::JohnnyStage21TalkHeard,
     Talk(kJohnnyStage21GiftTalk), Talk(kJohnnyStage21ExchangeTalk), nullptr},
};

const SquareCast* FindSquareCast() {
    const int32_t stage = gameState.storyStage;
    // At stage 15 the square fills again only after the meeting and the call.
    if (stage == 15 && (gameState.eventFlags[StoryFlag::VillageMeetingSeen] != 1 ||
                        gameState.eventFlags[StoryFlag::TelephoneCallSeen] != 1)) {
        return nullptr;
    }
    for (const SquareCast& cast : kSquareCasts) {
        if (cast.stage == stage) return &cast;
    }
    return nullptr;
}

const SquareTalk* FindSquareTalk(int32_t zone) {
    for (const SquareTalk& talk : kSquareTalks) {
        if (talk.stage == gameState.storyStage && talk.zone == zone) return &talk;
    }
    return nullptr;
}

// The hero runs off to the training ground; the room loader places him
// there whatever room he last left.
void RunToTrainingGround(int16_t flag) {
    if (flag != kNoFlag) gameState.eventFlags[flag] = 1;
    EndEvent();
    RequestRoomKeepingPrevious(kTrainingGround);
    PlayFieldSound(kSndRunningSteps);
}

// One frame of the villager's talk addressed by talkZone.
void RunVillagerTalk(const SquareTalk& entry) {
    const bool set = entry.selector != kNoFlag && gameState.eventFlags[entry.selector] == 1;
    const VillagerTalk& talk = set ? entry.whenSet : entry.whenClear;
    if (RunTalkStep(*talk.talk)) return;
    if (entry.shared != nullptr && RunTalkStep(*entry.shared)) return;
    if (eventState.eventStep == talk.trainingStep) {
        RunToTrainingGround(talk.trainingFlag);
        return;
    }
    // A step no table holds would freeze the hero: the talk ends.
    EndEvent();
}

void RunVillagers(const SquareCast& cast) {
    const std::span<const Villager> villagers{kSquareVillagers + cast.first, static_cast<size_t>(cast.count)};
    const std::span<const TalkZoneFixture> zones{kSquareTalkZones + cast.first, static_cast<size_t>(cast.count)};
    for (size_t i = 0; i < villagers.size(); ++i) {
        const int32_t slot = zones[i].actorSlot;
        // A villager keeps facing the hero while they talk.
        if (eventState.talkStarted == 0) eventState.actorFacing[slot] = villagers[i].facing;
        eventState.actorX[slot] = villagers[i].x;
    }
    for (size_t i = 0; i < villagers.size(); ++i) {
        const int32_t slot = zones[i].actorSlot;
        DrawStripAtWorld(eventState.actorX[slot] + static_cast<float>(screenShake.shakeOffsetX),
                         villagers[i].y + static_cast<float>(screenShake.shakeOffsetY), eventState.actorFacing[slot],
                         villagers[i].strip, 0, 1, 1.0f);
    }
    const int32_t zone = eventState.talkZone;
    if (zone >= kTekkenZone && zone <= kFifthZone) {
        MarkEventFrame();
        const SquareTalk* talk = FindSquareTalk(zone);
        if (talk != nullptr) {
            RunVillagerTalk(*talk);
        } else {
            EndEvent();
        }
    }
    OfferTalkZones(zones);
}

// ---- Stage 1: the great noise -----------------------------------------------------------

// The noise's own steps before its message; the message and the end are
// the talk's (GreatNoiseTalk).
namespace NoiseStep {
enum : int32_t {
    SetUp = 0,
    Pause = 1,
    Boom = 2,
    JumpUp = 3,
    FallBack = 4,
};
}
constexpr int32_t kNoiseStage = 1;
// The hero is parked below the room while a figure of him stands in his
// place at the door of his house.
constexpr float kParkedBelowY = 2000.0f;
constexpr float kFigureX = 161.0f, kFigureY = 644.0f;
constexpr int32_t kFigureStanding = 4, kFigureStartled = 5;
// The startled jump: 2 pixels a frame, 1 near its top.
constexpr float kJumpSlowFrom = 600.0f, kJumpTop = 584.0f;
constexpr float kFallStep = 1.5f;

void DrawFigure(int32_t frame, bool shaken) {
    const float sx = shaken ? static_cast<float>(screenShake.shakeOffsetX) : 0.0f;
    const float sy = shaken ? static_cast<float>(screenShake.shakeOffsetY) : 0.0f;
    DrawStripAtWorld(eventState.actorX[0] + sx, eventState.actorY[0] + sy, 0, kImgHeroNormal, frame, 1, 1.0f);
}

// The music stops, a great noise shakes the village, the hero jumps; his
// first words and the end give him back his place and the music.
void RunGreatNoise() {
    hero.playerY = kParkedBelowY;
    MarkEventFrame();
    float& y = eventState.actorY[0];
    switch (eventState.eventStep) {
    case NoiseStep::SetUp:
        StopEventMusic();
        eventState.actorX[0] = kFigureX;
        y = kFigureY;
        DrawFigure(kFigureStanding, false);
        eventState.eventStep = NoiseStep::Pause;
        break;
    case NoiseStep::Pause:
        DrawFigure(kFigureStanding, false);
        WaitThen(1000, NoiseStep::Boom);
        break;
    case NoiseStep::Boom:
        DrawFigure(kFigureStartled, false);
        PlayFieldSound(kSndZugoon);
        StartScreenShake(60, 5);
        eventState.eventStep = NoiseStep::JumpUp;
        break;
    case NoiseStep::JumpUp:
        DrawFigure(kFigureStartled, true);
        if (y < kJumpTop) {
            eventState.eventStep = NoiseStep::FallBack;
        } else {
            y -= y >= kJumpSlowFrom ? 2.0f : 1.0f;
        }
        break;
    case NoiseStep::FallBack:
        DrawFigure(kFigureStartled, true);
        y += kFallStep;
        if (y >= kFigureY) {
            eventState.actorX[0] = kFigureX;
            y = kFigureY;
            eventState.eventStep = GreatNoiseTalk::Noise;
        }
        break;
    case GreatNoiseTalk::Noise:
        DrawFigure(kFigureStanding, true);
        RunTalkStep(kGreatNoiseTalk);
        break;
    case GreatNoiseTalk::End:
        gameState.storyStage = kNoiseStage + 1;
        EndEvent();
        hero.playerX = kFigureX;
        hero.playerY = kFigureY;
        hero.playerFacing = 0;
        PlaySoundMem(musicHandle, 3, 1);
        break;
    default: EndEvent(); break;
    }
}

// ---- Stage 15: the village meeting -----------------------------------------------------

constexpr int32_t kMeetingStage = 15;
constexpr int32_t kMeetingSetUp = 0;

constexpr Villager kMeetingVillagers[] = {
    {kImgElderStanding, 420, 452, 1},   {kImgMamaaStanding, 360, 452, 0},  {kImgMomooStanding, 315, 452, 0},
    {kImgMumuuStanding, 470, 452, 1},   {kImgPekejiStanding, 350, 388, 0}, {kImgJohnnyStanding, 520, 442, 1},
    {kImgBessStanding, 400, 388, 0},    {kImgTekkenStanding, 580, 414, 1},
};
constexpr int32_t kElderSlot = 0, kMamaaSlot = 1, kMumuuSlot = 3, kJohnnySlot = 5;

void DrawMeetingVillagers() {
    for (int32_t slot = 0; slot < static_cast<int32_t>(std::size(kMeetingVillagers)); ++slot) {
        DrawActor(slot, kMeetingVillagers[slot].strip, 0, 1, 1.0f);
    }
}

// The picture the meeting fades in: the square as the field draws it, the
// villagers, the grass in front.
void DrawMeetingScene() {
    DrawRoomBackdrop();
    DrawMeetingVillagers();
    DrawRoomForegroundLayer();
}

void SetUpMeeting() {
    // The music of the village without ルナ, loaded now, played once the
    // picture is up.
    if (musicHandle != 0) {
        StopSoundMem(musicHandle);
        DeleteSoundMem(musicHandle);
    }
    const MusicFile& music = kEventMusic[EventMusicVillageWithoutLuna];
    musicHandle = LoadSoundMem(music.path, 3, -1);
    SetLoopPosSoundMem(music.loopMs, musicHandle);
    for (int32_t slot = 0; slot < static_cast<int32_t>(std::size(kMeetingVillagers)); ++slot) {
        eventState.actorX[slot] = kMeetingVillagers[slot].x;
        eventState.actorY[slot] = kMeetingVillagers[slot].y;
        eventState.actorFacing[slot] = kMeetingVillagers[slot].facing;
    }
    FadeInScene(DrawMeetingScene, true);
    eventState.eventStep = MeetingTalk::FirstWords;
    PlayFieldSound(kSndTalkOn);
    PlaySoundMem(musicHandle, 3, 1);
}

// The elder, ジョニー and ムムゥ turn to テッケン while he surprises them,
// and back when ベス answers; ママァ turns to her daughter.
void TurnAtMeetingStep(int32_t step) {
    if (step == MeetingTalk::TekkenSurprises || step == MeetingTalk::BessAnswers) {
        const uint8_t facing = step == MeetingTalk::TekkenSurprises ? 0 : 1;
        eventState.actorFacing[kElderSlot] = facing;
        eventState.actorFacing[kJohnnySlot] = facing;
        eventState.actorFacing[kMumuuSlot] = facing;
    }
    if (step == MeetingTalk::MamaaComforts) eventState.actorFacing[kMamaaSlot] = 1;
}

void RunMeeting() {
    FreezeHero();
    MarkEventFrame();
    const int32_t step = eventState.eventStep;
    if (step == MeetingTalk::Fade) {
        eventState.messageWindowState = 0;
        DrawMeetingVillagers();
        DrawRoomForegroundLayer();
        FadeOutCapturedScreen();
        EndEventWithFlag(StoryFlag::VillageMeetingSeen);
        // previousRoomId is left as it was: the house places the hero by
        // the story stage alone.
        RequestRoomKeepingPrevious(kHeroHouse);
        return;
    }
    if (step == kMeetingSetUp) {
        SetUpMeeting();
    } else {
        TurnAtMeetingStep(step);
        if (!RunTalkStep(kMeetingTalk)) EndEvent();
    }
    DrawMeetingVillagers();
}

// ---- The signposts ------------------------------------------------------------------

void RunSignposts() {
    if (eventState.talkZone == kSignpostZones[0].zone) RunTalk(kWorkshopSignTalk);
    if (eventState.talkZone == kSignpostZones[1].zone) RunTalk(kLookoutSignTalk);
}

void RunStageBlock() {
    if (gameState.storyStage == kNoiseStage) {
        RunGreatNoise();
        return;
    }
    if (gameState.storyStage == kMeetingStage && gameState.eventFlags[StoryFlag::VillageMeetingSeen] == 0) {
        RunMeeting();
        return;
    }
    if (const SquareCast* cast = FindSquareCast()) RunVillagers(*cast);
}

}  // namespace

const RoomFixtures kRoom2Fixtures = {
    .roomId = kSquare,
    .chests = kSquareChests,
    .doors = kSquareDoors,
    .talkZones = kSquareTalkZones,
    .exits = kSquareExits,
};

void RunRoom2Script() {
    RunChestTriggers(kSquareChests);
    RunDoors(kSquareDoors);
    RunExits(kSquareExits);
    eventState.actorX[kObjectTalkSlotA] = kSignpostXA;
    eventState.actorX[kObjectTalkSlotB] = kSignpostXB;
    RunStageBlock();
    RunSignposts();
    OfferTalkZones(kSignpostZones);
    DrawChests(kSquareChests);
}
