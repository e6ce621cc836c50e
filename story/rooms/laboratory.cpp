// The scientist's laboratory (room 60): the first visit at stage 13, and
// from then on the scientist ギョクロ wandering on his 600-frame walk, his
// assistant ココア standing by, their talks by story stage, the tea machine
// that heals the hero, and the sealed door that the orb hand-over of stage
// 21 opens onto room 146.
#include "story/rooms/laboratory.h"

#include <iterator>

#include "events/dialogue.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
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

Laboratory laboratory;

namespace {

constexpr int32_t kLaboratoryRoom = 60;
constexpr int8_t kHiss = 4;
constexpr int32_t kFirstVisitStage = 13;
constexpr int32_t kLastStage = 21;

// The sealed door's rectangle serves its notice before the hand-over and
// the door to room 146 after it.
constexpr DoorFixture kLaboratoryDoors[] = {
    {93, 169, 290, 350, kLaboratoryRoom, 146, kHiss, 0},
    {537, 572, 290, 340, kLaboratoryRoom, 59, kHiss, 0},
};

// The talk zones: the scientist's and the assistant's follow them (here at
// their resting places), the tea machine's and the sealed door's stand.
enum LabTalkZone : int8_t {
    ZoneScientist = 1,
    ZoneAssistant = 2,
    ZoneTeaMachine = 3,
    ZoneSealedDoor = 4,
};
constexpr int32_t kTalkHalfWidth = 30;
constexpr int16_t kTalkTop = 290, kTalkBottom = 350;
constexpr TalkZoneFixture kLaboratoryTalkZones[] = {
    {334, 394, kTalkTop, kTalkBottom, 0, ZoneScientist},
    {282, 342, kTalkTop, kTalkBottom, 1, ZoneAssistant},
    {237, 269, kTalkTop, kTalkBottom, 2, ZoneTeaMachine},
    {93, 169, kTalkTop, kTalkBottom, 3, ZoneSealedDoor},
};
constexpr EventSpot kLaboratorySpots[] = {{500, 304}};

// ---- The scientist and the assistant --------------------------------------------

constexpr int32_t kScientistSlot = 0, kAssistantSlot = 1;
constexpr int32_t kScientistHomeX = 364;
constexpr int32_t kAssistantX = 312;
constexpr float kStandY = 296.0f;
constexpr int32_t kWalkCycleFrames = 600;
constexpr int32_t kScientistStanding = 4, kAssistantStanding = 2;
constexpr float kWanderFps = 6.0f, kExcitedFps = 10.0f;

// One phase of the walk: from its first frame (mod 600), the step of x per
// frame, the facing, and the first of the two frames drawn.
struct WanderPhase {
    int16_t from;
    int8_t stepX;
    uint8_t facing;
    int8_t firstFrame;
};
// Right to 464, a stand facing left, back to 364, another stand.
constexpr WanderPhase kWalkCycle[] = {
    {0, 1, 0, 0},
    {100, 0, 1, 2},
    {300, -1, 1, 0},
    {400, 0, 1, 2},
};

const WanderPhase& PhaseOf(int32_t walkFrames) {
    const int32_t p = walkFrames % kWalkCycleFrames;
    int32_t i = 0;
    while (i + 1 < static_cast<int32_t>(std::size(kWalkCycle)) && p >= kWalkCycle[i + 1].from) ++i;
    return kWalkCycle[i];
}

void DrawScientist(int32_t firstFrame, int32_t frameCount, float fps) {
    DrawStripAtWorld(static_cast<float>(laboratory.scientistX) + static_cast<float>(screenShake.shakeOffsetX),
                     kStandY + static_cast<float>(screenShake.shakeOffsetY), eventState.actorFacing[kScientistSlot],
                     kImgGyokuro, firstFrame, frameCount, fps);
}

// Every frame after the first visit: the two stand or wander and are drawn.
void RunScientistAndAssistant() {
    if (laboratory.scientistWalkFrames == 0) laboratory.scientistX = kScientistHomeX;
    eventState.actorX[kAssistantSlot] = kAssistantX;
    const bool doorOpen = gameState.eventFlags[StoryFlag::LaboratorySealedDoorOpened] != 0;
    if (eventState.talkStarted == 0) {
        // Both look toward the opened door, or the assistant toward the room.
        if (doorOpen) {
            eventState.actorFacing[kScientistSlot] = 1;
            eventState.actorFacing[kAssistantSlot] = 1;
        } else {
            eventState.actorFacing[kAssistantSlot] = 0;
        }
    }
    if (eventState.talkZone == ZoneScientist) {
        // He stands while he talks; at stage 21, once the door is open, he
        // keeps facing the hero, and he gets excited as he reads the orbs.
        const bool lastStage = gameState.storyStage == kLastStage;
        if (lastStage && doorOpen) {
            eventState.actorFacing[kScientistSlot] = static_cast<float>(laboratory.scientistX) > hero.playerX ? 1 : 0;
        }
        // The hand-over's row in which he reads the orbs.
        if (lastStage && eventState.eventStep == ScientistTalk21Orbs::ReadingOrbs) {
            DrawScientist(2, 2, kExcitedFps);
        } else {
            DrawScientist(kScientistStanding, 1, 1.0f);
        }
    } else if (doorOpen) {
        DrawScientist(kScientistStanding, 1, 1.0f);
    } else {
        const WanderPhase& phase = PhaseOf(laboratory.scientistWalkFrames);
        laboratory.scientistX += phase.stepX;
        eventState.actorFacing[kScientistSlot] = phase.facing;
        DrawScientist(phase.firstFrame, 2, kWanderFps);
        laboratory.scientistWalkFrames += 1;
        eventState.actorX[kScientistSlot] = static_cast<float>(laboratory.scientistX);
    }
    DrawStripAtWorld(eventState.actorX[kAssistantSlot] + static_cast<float>(screenShake.shakeOffsetX),
                     kStandY + static_cast<float>(screenShake.shakeOffsetY), eventState.actorFacing[kAssistantSlot],
                     kImgCocoa, kAssistantStanding, 1, 1.0f);
}

// The talk zones, while no event runs: the scientist, the assistant or the
// tea machine (the first addressed wins), then the sealed door.
void OfferLaboratoryTalks() {
    const int16_t scientistX = static_cast<int16_t>(laboratory.scientistX);
    const int16_t assistantX = static_cast<int16_t>(eventState.actorX[kAssistantSlot]);
    const TalkZoneFixture people[] = {
        {static_cast<int16_t>(scientistX - kTalkHalfWidth), static_cast<int16_t>(scientistX + kTalkHalfWidth),
         kTalkTop, kTalkBottom, kScientistSlot, ZoneScientist},
        {static_cast<int16_t>(assistantX - kTalkHalfWidth), static_cast<int16_t>(assistantX + kTalkHalfWidth),
         kTalkTop, kTalkBottom, kAssistantSlot, ZoneAssistant},
        kLaboratoryTalkZones[2],
    };
    OfferTalkZones(people);
    if (gameState.eventFlags[StoryFlag::LaboratorySealedDoorOpened] == 0) OfferTalkZones({&kLaboratoryTalkZones[3], 1});
}

// ---- The talks ------------------------------------------------------------------

// Which of the stage-21 talks a speaker gives, by the end-game flags.
enum class EndGameGroup : uint8_t {
    None,        // a state the story never reaches
    Orbs,        // the sealed door still shut
    DoorOpen,    // opened, the lady's scene not yet seen
    Mother,      // the mother still to be stopped
    Farewell,    // the mother's scene seen
};

EndGameGroup CurrentEndGameGroup() {
    const bool doorOpen = gameState.eventFlags[StoryFlag::LaboratorySealedDoorOpened] == 1;
    const bool ladySeen = gameState.eventFlags[StoryFlag::LadySceneSeen] == 1;
    const bool motherSeen = gameState.eventFlags[StoryFlag::MotherAfterSeen] == 1;
    if (!doorOpen && !ladySeen) return EndGameGroup::Orbs;
    if (doorOpen && !ladySeen) return EndGameGroup::DoorOpen;
    if (doorOpen && ladySeen && !motherSeen) return EndGameGroup::Mother;
    if (motherSeen) return EndGameGroup::Farewell;
    return EndGameGroup::None;
}

// A talk, and whether the scientist turns to the opened door once it ends.
struct LabTalk {
    const TalkTable* talk;
    bool facesDoorAfter;
};

LabTalk ScientistTalk() {
    switch (gameState.storyStage) {
    case 13: return {&kScientistTalk13, false};
    case 15: return {&kScientistTalk15, false};
    case 17: return {&kScientistTalk17, false};
    case 19:
        return {gameState.eventFlags[StoryFlag::ScientistLongTalkHeard] == 0 ? &kScientistTalk19Long
                                                                             : &kScientistTalk19Short,
                false};
    case kLastStage:
        switch (CurrentEndGameGroup()) {
        case EndGameGroup::Orbs: return {&kScientistTalk21Orbs, false};
        case EndGameGroup::DoorOpen: return {&kScientistTalk21DoorOpen, true};
        case EndGameGroup::Mother: return {&kScientistTalk21Mother, true};
        case EndGameGroup::Farewell:
            return {gameState.eventFlags[StoryFlag::ScientistFarewellHeard] == 0 ? &kScientistTalk21Farewell
                                                                                 : &kScientistTalk21AfterFarewell,
                    true};
        case EndGameGroup::None: break;
        }
        break;
    default: break;
    }
    return {nullptr, false};
}

LabTalk AssistantTalk() {
    switch (gameState.storyStage) {
    case 13: return {&kAssistantTalk13, false};
    case 15: return {&kAssistantTalk15, false};
    case 17: return {&kAssistantTalk17, false};
    case 19: return {&kAssistantTalk19, false};
    case kLastStage:
        switch (CurrentEndGameGroup()) {
        case EndGameGroup::Orbs: return {&kAssistantTalk21Orbs, false};
        case EndGameGroup::DoorOpen: return {&kAssistantTalk21DoorOpen, false};
        case EndGameGroup::Mother: return {&kAssistantTalk21Mother, false};
        case EndGameGroup::Farewell:
            return {gameState.eventFlags[StoryFlag::AssistantFarewellHeard] == 0 ? &kAssistantTalk21Farewell
                                                                                 : &kAssistantTalk21AfterFarewell,
                    true};
        case EndGameGroup::None: break;
        }
        break;
    default: break;
    }
    return {nullptr, false};
}

// The hand-over's own steps after the facings the talk hands back
// (ScientistTalk21Orbs::TurnToDoor): a pause and the unlocking sounds.
enum HandOverStep : int32_t {
    TurnPause = 21,
    UnlockSounds = 15,
};

bool OwnsAllOrbs() {
    return gameState.itemOwned[ItemKind::OblivionOrb] == 1 && gameState.itemOwned[ItemKind::RuinsOrb] == 1 &&
           gameState.itemOwned[ItemKind::NadirOrb] == 1;
}

void RunHandOverStep() {
    switch (eventState.eventStep) {
    case ScientistTalk21Orbs::OrbTest:
        eventState.eventStep = OwnsAllOrbs() ? ScientistTalk21Orbs::OrbsOwned : ScientistTalk21Orbs::OrbsMissing;
        break;
    case ScientistTalk21Orbs::TurnToDoor:
        eventState.messageWindowState = 0;
        eventState.actorFacing[kScientistSlot] = 1;
        eventState.actorFacing[kAssistantSlot] = 1;
        hero.playerFacing = 1;
        eventState.eventStep = TurnPause;
        break;
    case TurnPause: eventState.eventStep = UnlockSounds; break;
    case UnlockSounds:
        // The lock's mechanism, each sound to its end, the picture frozen.
        for (int32_t i = 0; i < 3; ++i) PlaySoundToEnd(kSndTitleSelect);
        PlaySoundToEnd(kSndSaveDecide);
        PlaySoundToEnd(kSndDoorClick);
        PlaySoundToEnd(kSndDoorHiss);
        eventState.eventStep = ScientistTalk21Orbs::Unlocked;
        PlayFieldSound(kSndTalkOn);
        break;
    default: EndEvent(); break;
    }
}

// A talk with the scientist or the assistant. A talk started where the
// story has none for the speaker (an even stage, which only a boss room
// holds, or flags the story never sets together) ends at once, so its talk
// zone is cleared with it and starts nothing else.
void RunPersonTalk(LabTalk talk) {
    MarkEventFrame();
    if (talk.talk == nullptr) {
        EndEvent();
        return;
    }
    if (!RunTalkStep(*talk.talk)) RunHandOverStep();
    if (talk.facesDoorAfter && eventState.talkZone == 0) eventState.actorFacing[kScientistSlot] = 1;
}

// The tea machine: three drinks, one heal.
void RunTeaMachine() {
    MarkEventFrame();
    if (eventState.eventStep == TeaMachineTalk::Heal) {
        // One frame: the narrator's message shows, the hero is healed and
        // the heal sounds once; the message then waits in its own step.
        const TalkStep* healed = FindTalkStep(kTeaMachineTalk, TeaMachineTalk::Healed);
        ShowMessage(healed->face, healed->plate, healed->lines[0], healed->lines[1], healed->lines[2],
                    TeaMachineTalk::End);
        RefillHp();
        PlayFieldSound(kSndHeal);
        eventState.eventStep = TeaMachineTalk::Healed;
        return;
    }
    if (eventState.eventStep == TeaMachineTalk::Healed) RefillHp();
    RunTalk(kTeaMachineTalk);
}

void RunSealedDoorNotice() {
    MarkEventFrame();
    if (gameState.eventFlags[StoryFlag::LaboratorySealedDoorOpened] != 0) {
        EndEvent();
        return;
    }
    RunTalk(kSealedDoorTalk);
}

void RunLaboratoryTalk() {
    switch (eventState.talkZone) {
    case ZoneScientist: RunPersonTalk(ScientistTalk()); break;
    case ZoneAssistant: RunPersonTalk(AssistantTalk()); break;
    case ZoneTeaMachine: RunTeaMachine(); break;
    case ZoneSealedDoor: RunSealedDoorNotice(); break;
    default: break;
    }
}

// ---- The first visit (stage 13) ---------------------------------------------------

// Slots of the first visit: the friends, the scientist and the assistant.
constexpr PartySlots kVisitParty = {2, 0, 1};
constexpr int32_t kVisitScientistSlot = 3, kVisitAssistantSlot = 4;
constexpr float kFloor = 304.0f;

// The visit's own steps; the talk hands back the assistant's walks and
// the end (LabEntryTalk), and the room goes on from them here.
enum FirstVisitStep : int32_t {
    VisitSetUp = 0,
    VisitFacings = 100,
    VisitTalkSound = 1,
    CocoaPausesOne = 38,
    CocoaServesThird = 39,
    CocoaPausesTwo = 40,
    CocoaServesLast = 41,
    CocoaPausesThree = 42,
    CocoaServesDoctor = 43,
};

// The assistant's places as she serves the drinks.
constexpr float kTeaShelfX = 262.0f, kHakaseCupX = 400.0f, kMimiiCupX = 440.0f, kHeroCupX = 480.0f;
constexpr float kLunaCupX = 520.0f, kDoctorCupX = 379.0f, kCocoaHomeX = 288.0f;
constexpr int32_t kServePauseMs = 300;

// By the talk's rows.
constexpr FacingCue kFirstVisitFacings[] = {
    {9, 3, 1},   {LabEntryTalk::TeaFetched, 3, 0},  {32, 3, 1},  {33, 3, 0},  {53, 3, 0},  {55, 0, 0},
    {55, 1, 0},  {56, 1, 1},  {58, 0, 1},  {68, 0, 0},  {70, 1, 0},  {70, kHeroFacingSlot, 0},
    {73, 0, 1},  {73, 1, 1},  {73, kHeroFacingSlot, 1}, {95, 3, 1},  {96, 3, 0},  {97, 3, 1},
    {99, 3, 0},  {102, 0, 0}, {103, 0, 1},
};

bool AssistantWalks(int32_t step) {
    return step == LabEntryTalk::CocoaFetchesTea || step == LabEntryTalk::CocoaServesHakase ||
           step == LabEntryTalk::CocoaServesNext || step == CocoaServesThird || step == CocoaServesLast ||
           step == CocoaServesDoctor || step == LabEntryTalk::CocoaGoesBack;
}

void SetUpFirstVisit() {
    hero.playerX = 500.0f;
    hero.playerY = kFloor;
    const float places[5][2] = {{420, 304}, {460, 304}, {540, 304}, {357, 296}, {288, 296}};
    for (int32_t slot = 0; slot < 5; ++slot) {
        eventState.actorX[slot] = places[slot][0];
        eventState.actorY[slot] = places[slot][1];
        eventState.actorFacing[slot] = 0;
    }
    eventState.eventStep = VisitFacings;
}

// The assistant walks to a place: window closed, one pixel a frame.
void CocoaWalks(float delta, Reach comparison, float place, int32_t nextStep) {
    eventState.messageWindowState = 0;
    MoveUntil(eventState.actorX[kVisitAssistantSlot], delta, comparison, place, nextStep);
}

void RunFirstVisit() {
    if (!StorySceneFrame(kFloor)) return;
    const int32_t ran = eventState.eventStep;
    ApplyFacingCues(kFirstVisitFacings);
    uint8_t* cocoaFacing = &eventState.actorFacing[kVisitAssistantSlot];
    if (!RunTalkStep(kLabEntryTalk)) {
        switch (ran) {
        case VisitSetUp: SetUpFirstVisit(); break;
        case VisitFacings:
            hero.playerFacing = 1;
            FaceParty(1, 1, 1);
            eventState.eventStep = VisitTalkSound;
            break;
        case VisitTalkSound:
            PlayFieldSound(kSndTalkOn);
            eventState.eventStep = LabEntryTalk::FirstWords;
            break;
        case LabEntryTalk::CocoaFetchesTea:
            *cocoaFacing = 1;
            CocoaWalks(-1.0f, Reach::AtMost, kTeaShelfX, LabEntryTalk::TeaFetched);
            break;
        case LabEntryTalk::CocoaServesHakase:
            *cocoaFacing = 0;
            CocoaWalks(1.0f, Reach::AtLeast, kHakaseCupX, LabEntryTalk::HakaseServed);
            break;
        case LabEntryTalk::CocoaServesNext: CocoaWalks(1.0f, Reach::AtLeast, kMimiiCupX, CocoaPausesOne); break;
        case CocoaPausesOne: WaitThen(kServePauseMs, CocoaServesThird); break;
        case CocoaServesThird: CocoaWalks(1.0f, Reach::AtLeast, kHeroCupX, CocoaPausesTwo); break;
        case CocoaPausesTwo: WaitThen(kServePauseMs, CocoaServesLast); break;
        case CocoaServesLast: CocoaWalks(1.0f, Reach::AtLeast, kLunaCupX, CocoaPausesThree); break;
        case CocoaPausesThree: WaitThen(kServePauseMs, CocoaServesDoctor); break;
        case CocoaServesDoctor:
            *cocoaFacing = 1;
            CocoaWalks(-1.0f, Reach::AtMost, kDoctorCupX, LabEntryTalk::DoctorServed);
            break;
        case LabEntryTalk::CocoaGoesBack:
            eventState.actorFacing[kVisitScientistSlot] = 1;
            CocoaWalks(-1.0f, Reach::AtMost, kCocoaHomeX, LabEntryTalk::CocoaBack);
            if (eventState.eventStep == LabEntryTalk::CocoaBack) *cocoaFacing = 0;
            break;
        case LabEntryTalk::End:
            EndEventWithFlag(StoryFlag::LaboratoryFirstVisitSeen);
            PlayFieldSound(kSndDoorHiss);
            RequestRoomChange(kLaboratoryRoom, 59);
            return;
        default: break;
        }
    }
    DrawParty(kVisitParty, false);
    DrawActor(kVisitScientistSlot, kImgGyokuro, kScientistStanding, 1, 1.0f);
    if (AssistantWalks(ran)) {
        DrawActor(kVisitAssistantSlot, kImgCocoa, 0, 2, kWanderFps);
    } else {
        DrawActor(kVisitAssistantSlot, kImgCocoa, kAssistantStanding, 1, 1.0f);
    }
}

}  // namespace

const RoomFixtures kRoom60Fixtures = {
    .roomId = kLaboratoryRoom,
    .doors = kLaboratoryDoors,
    .talkZones = kLaboratoryTalkZones,
    .eventSpots = kLaboratorySpots,
};

void RunRoom60Script() {
    const int32_t stage = gameState.storyStage;
    if (stage == kFirstVisitStage && gameState.eventFlags[StoryFlag::LaboratoryFirstVisitSeen] == 0) RunFirstVisit();
    if (stage >= kFirstVisitStage && gameState.eventFlags[StoryFlag::LaboratoryFirstVisitSeen] == 1 &&
        gameState.roomId == kLaboratoryRoom) {
        RunScientistAndAssistant();
        RunLaboratoryTalk();
        OfferLaboratoryTalks();
    }
    if (gameState.eventFlags[StoryFlag::LaboratorySealedDoorOpened] == 1) RunDoors({&kLaboratoryDoors[0], 1});
    RunDoors({&kLaboratoryDoors[1], 1});
}
