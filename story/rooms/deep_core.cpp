// The deep core (rooms 150, 152 and 153): the knight's chamber with its
// three-phase fight, the deep antechamber and the mother's chamber.
#include "dxlib.h"
#include "events/boss_setups.h"
#include "events/dialogue.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/late_scene_kit.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/story_flags.h"

namespace {

// The floor line of the chamber's scenes: the hero lands on it, the companions stand on it (two of
// them 8 pixels above), and each conversation passes it to ConversationMayStep.
constexpr float kChamberFloorY = 524.0f;
constexpr float kWalkFps = 6.0f;
// Added to or taken from choiceCursor, which the white fades use as their alpha: from 0 the fade
// in takes 128 passes (127 steps reach 254, the 128th passes 255 and is clamped), and the fade out
// from 255 also 128 (after 127 steps 1 is still above 0).
constexpr int32_t kWhiteAlphaStep = 2;
constexpr int32_t kFullAlpha = 255;
// The actor slot whose x, y and facing place the beaten knight or mother in the after-fight
// scenes.
constexpr int32_t kBeatenSlot = 6;
// The door sound given to every door of these three rooms.
constexpr int32_t kDoorSoundBigDoor = 5;

// The four companions of the deep layer in slots 0 to 3, with the frame
// each stands in.
constexpr ImageId kCompanionStrips[4] = {kImgMimii, kImgHakase, kImgGyokuro, kImgCocoa};
// Standing frames in slot order, matching kCompanionStrips.
constexpr int32_t kCompanionStanding[4] = {2, 5, 4, 2};

// Walking makes the same animation call for all four; standing holds each one's own frame from
// kCompanionStanding.
void DrawCompanions(bool walking) {
    for (int32_t slot = 0; slot < 4; ++slot) {
        if (walking) {
            DrawActor(slot, kCompanionStrips[slot], 0, 2, kWalkFps);
        } else {
            DrawActor(slot, kCompanionStrips[slot], kCompanionStanding[slot], 1, 1.0f);
        }
    }
}

// The companions line up around the hero at `x` and spread out: ミミィ and
// ハカセ to his right, ギョクロ and ココア (a little higher) to his left.
void LineUpCompanions(float x) {
    hero.playerX = x;
    hero.playerY = kChamberFloorY;
    // All four start on the hero's x, so the spread begins from one point and the gather back ends
    // there.
    for (int32_t slot = 0; slot < 4; ++slot) eventState.actorX[slot] = x;
    eventState.actorY[0] = eventState.actorY[1] = kChamberFloorY;
    eventState.actorY[2] = eventState.actorY[3] = kChamberFloorY - 8.0f;
    eventState.actorFacing[0] = eventState.actorFacing[1] = 0;
    eventState.actorFacing[2] = eventState.actorFacing[3] = 1;
}

// Outward (1) or back to the hero (-1): ミミィ 1, ハカセ 2, ギョクロ -1,
// ココア -2 pixels a frame; the move ends on ミミィ's x.
bool SpreadCompanions(float direction, Reach comparison, float threshold, int32_t nextStep) {
    // Slots 1 to 3 move before MoveUntil checks slot 0, so on the pass the move ends they still
    // take their step. With the hero at 330 going outward, ミミィ stops at 380 after about 50 passes,
    // when ハカセ is near 430, ギョクロ near 280 and ココア near 230; going back reverses the same moves.
    eventState.actorX[1] += 2.0f * direction;
    eventState.actorX[2] -= 1.0f * direction;
    eventState.actorX[3] -= 2.0f * direction;
    return MoveUntil(eventState.actorX[0], direction, comparison, threshold, nextStep);
}

// A one-frame notice of a gift that records nothing: the message of
// `shownStep` for this frame, then that step and the item sound.
void ShowGiftNotice(const TalkTable& talk, int32_t shownStep) {
    // A missing talk row shows no message, but the step is still set and the sound still plays;
    // since the step moves to shownStep, the GiftNotice case runs for this one pass only.
    const TalkStep* row = FindTalkStep(talk, shownStep);
    if (row != nullptr) ShowMessage(row->face, row->plate, row->lines[0], row->lines[1], row->lines[2], shownStep);
    eventState.eventStep = shownStep;
    PlayFieldSound(kSndItemObtained);
}

// Hides the message window on every pass of the fade and reports true once the alpha has been
// clamped at 255.
bool FadeWhiteIn() {
    eventState.messageWindowState = MessageWindow::None;
    eventState.choiceCursor += kWhiteAlphaStep;
    if (eventState.choiceCursor < kFullAlpha) return false;
    eventState.choiceCursor = kFullAlpha;
    return true;
}

// The same in reverse, true once the alpha has been clamped at 0.
bool FadeWhiteOut() {
    eventState.messageWindowState = MessageWindow::None;
    eventState.choiceCursor -= kWhiteAlphaStep;
    if (eventState.choiceCursor > 0) return false;
    eventState.choiceCursor = 0;
    return true;
}

// ---- Room 150: the knight's chamber -------------------------------------------------

constexpr int32_t kKnightRoom = 150;
// The intro starts only once the hero's x reaches 330; the companions line up there and the event
// spot marks the same point.
constexpr float kKnightIntroX = 330.0f;
// Swing and period handed to Bobbed for every form and hand of the knight, so all of them move
// together.
constexpr float kKnightBob = 10.0f;
constexpr int32_t kKnightBobPeriod = 120;
// Where each of the knight's forms and hands hovers; the second and final forms are drawn only
// while their setup's pause shows.
constexpr float kFirstFormX = 530.0f, kFirstFormY = 359.0f;
constexpr float kSecondFormX = 400.0f, kSecondFormY = 320.0f;
constexpr float kFinalFormX = 400.0f, kFinalFormY = 190.0f;
constexpr float kLeftHandX = 510.0f, kRightHandX = 290.0f, kHandY = 220.0f;

// One door, which the script runs only once the after-fight scene has been seen.
constexpr DoorFixture kKnightDoors[] = {
    {10, 62, 492, 550, kKnightRoom, 149, kDoorSoundBigDoor, 0},
};
// The spot at the intro's trigger point on the floor, cast to the spot's 16-bit fields.
constexpr EventSpot kKnightSpots[] = {{static_cast<int16_t>(kKnightIntroX), static_cast<int16_t>(kChamberFloorY)}};

// The intro's own steps; the talk hands back the walk back
// (KnightIntroTalk::GatherBack).
namespace KnightIntro {
// The values follow the flow Land, SetUp, SpreadOut, TalkSound, not their numeric order: SetUp
// sits at 100, apart from the talk's steps, and End at 59.
enum : int32_t {
    Land = 0,
    SetUp = 100,
    SpreadOut = 1,
    TalkSound = 2,
    End = 59,
};
}

// The after-fight conversation's own steps; the talk hands back the white
// fades, the gift's notice and the end (KnightAfterTalk).
namespace KnightAfter {
// Music opens the scene at 0; Pause, at 11, follows the white fade out.
enum : int32_t {
    Music = 0,
    Pause = 11,
};
}

// ConversationMayStep gates every pass; RunTalkStep then takes the steps the talk table owns, so
// the switch handles only the intro's own steps and GatherBack. Any step neither knows ends the
// event at once.
void RunKnightIntro() {
    if (!ConversationMayStep(kChamberFloorY)) return;
    if (RunTalkStep(kKnightIntroTalk)) return;
    switch (eventState.eventStep) {
    case KnightIntro::Land:
        // The hero drops 4 pixels a pass and is snapped to the floor, so a fall that overshoots
        // still ends on 524.
        hero.playerY += 4.0f;
        if (hero.playerY >= kChamberFloorY) {
            hero.playerY = kChamberFloorY;
            eventState.eventStep = KnightIntro::SetUp;
        }
        break;
    case KnightIntro::SetUp:
        LineUpCompanions(kKnightIntroX);
        eventState.eventStep = KnightIntro::SpreadOut;
        break;
    case KnightIntro::SpreadOut:
        // The hero faces 0 like ミミィ and ハカセ while the group spreads.
        hero.playerFacing = 0;
        SpreadCompanions(1.0f, Reach::AtLeast, hero.playerX + 50.0f, KnightIntro::TalkSound);
        break;
    case KnightIntro::TalkSound:
        PlayFieldSound(kSndTalkOn);
        // ギョクロ and ココア turn to face 0 as well, so all four face the same way for the talk.
        eventState.actorFacing[2] = eventState.actorFacing[3] = 0;
        eventState.eventStep = KnightIntroTalk::FirstWords;
        break;
    // The talk hands this step back: the window is hidden and ミミィ and ハカセ turn toward the hero
    // before everyone walks in to his x.
    case KnightIntroTalk::GatherBack:
        eventState.messageWindowState = MessageWindow::None;
        eventState.actorFacing[0] = eventState.actorFacing[1] = 1;
        SpreadCompanions(-1.0f, Reach::AtMost, hero.playerX, KnightIntro::End);
        break;
    // Setting the flag stops RunRoom150Script from running or drawing the intro on later passes;
    // the battle music starts here.
    case KnightIntro::End:
        EndEventWithFlag(StoryFlag::KnightIntroSeen);
        ChangeEventMusic(EventMusicKnightBattle);
        break;
    default: EndEvent(); break;
    }
}

void DrawKnightIntro() {
    const int32_t step = eventState.eventStep;
    // The companions walk only while they move, in SpreadOut and GatherBack, and stand otherwise;
    // the first form hovers unflipped throughout the intro.
    DrawCompanions(step == KnightIntro::SpreadOut || step == KnightIntroTalk::GatherBack);
    DrawFigure(kImgEnemyKnightForm1, 0, kFirstFormX, Bobbed(kFirstFormY, kKnightBob, kKnightBobPeriod), 0);
}

void DrawSecondFormBlinking() {
    DrawFigure(kImgEnemyKnightForm2, 0, kSecondFormX, Bobbed(kSecondFormY, kKnightBob, kKnightBobPeriod), 1);
}

void DrawFinalFormBlinking() {
    DrawFigure(kImgEnemyKnightFinalForm, 0, kFinalFormX, Bobbed(kFinalFormY, kKnightBob, kKnightBobPeriod), 1);
    DrawFigure(kImgEnemyKnightLeftHand, 0, kLeftHandX, Bobbed(kHandY, kKnightBob, kKnightBobPeriod), 0);
    DrawFigure(kImgEnemyKnightRightHand, 0, kRightHandX, Bobbed(kHandY, kKnightBob, kKnightBobPeriod), 0);
}

// All three setups are asked on every pass and each result chooses what is drawn: Ran draws the
// new boss records, and a shown pause of the second or final setup draws that form blinking with
// flip 1. The first setup's pause draws nothing here.
void RunKnightPhases() {
    const BossSetupResult first = RunBossSetup(SetupKnightFirst);
    if (first == BossSetupResult::Ran) DrawNewBossRecords();
    const BossSetupResult second = RunBossSetup(SetupKnightSecond);
    if (second == BossSetupResult::PauseShown) DrawSecondFormBlinking();
    if (second == BossSetupResult::Ran) DrawNewBossRecords();
    const BossSetupResult final = RunBossSetup(SetupKnightFinal);
    if (final == BossSetupResult::PauseShown) DrawFinalFormBlinking();
    if (final == BossSetupResult::Ran) DrawNewBossRecords();
}

// Places the final form at slot 6's position with the given flip.
void DrawBeatenKnight(int32_t flip) {
    DrawFigure(kImgEnemyKnightFinalForm, 0, eventState.actorX[kBeatenSlot],
               Bobbed(eventState.actorY[kBeatenSlot], kKnightBob, kKnightBobPeriod), flip);
}

// Drawn blended with choiceCursor as its alpha, so it grows solid during the fade in and thins
// during the fade out.
void DrawWhiteKnight() {
    DrawFigureBlended(kImgWhiteKnight, 0, eventState.actorX[kBeatenSlot],
                      Bobbed(eventState.actorY[kBeatenSlot], kKnightBob, kKnightBobPeriod),
                      eventState.actorFacing[kBeatenSlot], eventState.choiceCursor);
}

void RunKnightAfter() {
    // While the hero's jump value is nonzero nothing steps; a value of 1 still draws the knight,
    // any other nonzero value draws nothing.
    if (hero.playerJumping != 0) {
        if (hero.playerJumping == 1) DrawBeatenKnight(1);
        return;
    }
    // Once the jump is over, the hero and slot 6 face each other, the hero is held still and the
    // pass goes through MarkEventFrame.
    FaceHeroAndActor(kBeatenSlot);
    FreezeHero();
    MarkEventFrame();
    if (!RunTalkStep(kKnightAfterTalk)) {
        switch (eventState.eventStep) {
        // The opening step: the talk sound and the ruins music, then the talk's first words.
        case KnightAfter::Music:
            PlayFieldSound(kSndTalkOn);
            ChangeEventMusic(EventMusicRuins);
            eventState.eventStep = KnightAfterTalk::FirstWords;
            break;
        case KnightAfterTalk::WhiteIn:
            // The white knight grows solid over about 128 passes, then the talk's farewell
            // follows.
            if (FadeWhiteIn()) eventState.eventStep = KnightAfterTalk::Farewell;
            break;
        case KnightAfterTalk::WhiteOut:
            // When the white has faded to 0 the pause begins.
            if (FadeWhiteOut()) eventState.eventStep = KnightAfter::Pause;
            break;
        case KnightAfter::Pause:
            // Passes 600 to WaitThen, which moves the talk on to AfterPause.
            WaitThen(600, KnightAfterTalk::AfterPause);
            PlayFieldSound(kSndTalkOn);
            break;
        case KnightAfterTalk::GiftNotice: ShowGiftNotice(kKnightAfterTalk, KnightAfterTalk::GiftMessage); break;
        // Returns before the drawing below, so the knight is not drawn on the pass the scene ends;
        // the music becomes the deep layer's.
        case KnightAfterTalk::End:
            EndEventWithFlag(StoryFlag::KnightSceneSeen);
            ChangeEventMusic(EventMusicDeepLayer);
            return;
        // Any unknown step ends the event, also without drawing.
        default: EndEvent(); return;
        }
    }
    // The knight: whole, then whitening, then fading; gone from the pause on.
    const int32_t step = eventState.eventStep;
    // Up to LastWhole the knight is whole and mirrored; in WhiteIn and Farewell slot 6's facing is
    // used and the white knight is laid over it; in WhiteOut only the fading white knight remains.
    if (step <= KnightAfterTalk::LastWhole) {
        DrawBeatenKnight(1);
    } else if (step == KnightAfterTalk::WhiteIn || step == KnightAfterTalk::Farewell) {
        DrawBeatenKnight(eventState.actorFacing[kBeatenSlot]);
        DrawWhiteKnight();
    } else if (step == KnightAfterTalk::WhiteOut) {
        DrawWhiteKnight();
    }
}

// ---- Room 152: the deep antechamber ------------------------------------------------

constexpr int32_t kAntechamber = 152;
// Two doors, both run on every pass of the room: one naming room 149 and one naming room 153.
constexpr DoorFixture kAntechamberDoors[] = {
    {177, 277, 492, 550, kAntechamber, 149, kDoorSoundBigDoor, 0},
    {688, 771, 492, 550, kAntechamber, 153, kDoorSoundBigDoor, 0},
};

// ---- Room 153: the mother's chamber ------------------------------------------------

constexpr int32_t kMotherRoom = 153;
// The mother's intro is not held back by the hero's x; 400 is only where the group lines up.
constexpr float kMotherIntroX = 400.0f;
// Where the mother hovers, mirrored, once she has appeared.
constexpr float kMotherX = 560.0f, kMotherY = 430.0f;
constexpr float kMotherBob = 10.0f;
constexpr int32_t kMotherBobPeriod = 120;
// The epithet the hero gets when the mother's after-fight scene ends.
constexpr int32_t kMotherEpithet = 31;

constexpr DoorFixture kMotherDoors[] = {
    {366, 437, 492, 550, kMotherRoom, 152, kDoorSoundBigDoor, 0},
};

// The intro's own steps; the talk hands back the mother's entrance and the
// walk back (MotherIntroTalk).
namespace MotherIntro {
// Same shape as KnightIntro: SetUp at 100 and End at 59.
enum : int32_t {
    Land = 0,
    SetUp = 100,
    SpreadOut = 1,
    TalkSound = 2,
    End = 59,
};
}

// The after-fight conversation's own steps; the talk hands back the white
// fades, the gift's notice and the end (MotherAfterTalk).
namespace MotherAfter {
// Pause, at 26, follows the white fade out.
enum : int32_t {
    Music = 0,
    Pause = 26,
};
}

void RunMotherIntro() {
    if (!ConversationMayStep(kChamberFloorY)) return;
    auto& e = eventState;
    // Facings are set before RunTalkStep so they already hold on the pass that step's message
    // shows: ミミィ turns at CallOut, and at Surprise ミミィ, ギョクロ and ココア face 0.
    if (e.eventStep == MotherIntroTalk::CallOut) e.actorFacing[0] = 1;
    if (e.eventStep == MotherIntroTalk::Surprise) e.actorFacing[0] = e.actorFacing[2] = e.actorFacing[3] = 0;
    if (RunTalkStep(kMotherIntroTalk)) return;
    switch (e.eventStep) {
    case MotherIntro::Land:
        hero.playerY += 4.0f;
        if (hero.playerY >= kChamberFloorY) {
            hero.playerY = kChamberFloorY;
            e.eventStep = MotherIntro::SetUp;
        }
        break;
    case MotherIntro::SetUp:
        LineUpCompanions(kMotherIntroX);
        e.eventStep = MotherIntro::SpreadOut;
        break;
    case MotherIntro::SpreadOut:
        hero.playerFacing = 0;
        SpreadCompanions(1.0f, Reach::AtLeast, hero.playerX + 50.0f, MotherIntro::TalkSound);
        break;
    case MotherIntro::TalkSound:
        PlayFieldSound(kSndTalkOn);
        e.eventStep = MotherIntroTalk::FirstWords;
        break;
    // The talk hands back Entrance: the window is hidden, the warp sound and the ruins music
    // start, and the step moves to Appears and is run at once, so the mother's first message shows
    // on this same pass.
    case MotherIntroTalk::Entrance:
        e.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndWarp);
        // The room's arrival left the chamber silent.
        ChangeEventMusic(EventMusicRuins);
        e.eventStep = MotherIntroTalk::Appears;
        RunTalkStep(kMotherIntroTalk);
        break;
    case MotherIntroTalk::GatherBack:
        e.messageWindowState = MessageWindow::None;
        e.actorFacing[0] = e.actorFacing[1] = 1;
        SpreadCompanions(-1.0f, Reach::AtMost, hero.playerX, MotherIntro::End);
        break;
    // The flag ends the intro for good; the mother's battle music starts.
    case MotherIntro::End:
        EndEventWithFlag(StoryFlag::MotherIntroSeen);
        ChangeEventMusic(EventMusicMotherBattle);
        break;
    default: EndEvent(); break;
    }
}

void DrawMotherIntro() {
    const int32_t step = eventState.eventStep;
    DrawCompanions(step == MotherIntro::SpreadOut || step == MotherIntroTalk::GatherBack);
    // The mother shows from Appears on; SetUp is excluded because its value, 100, lies above
    // Appears although she has not come yet.
    if (step >= MotherIntroTalk::Appears && step != MotherIntro::SetUp) {
        DrawFigure(kImgEnemyMother, 0, kMotherX, Bobbed(kMotherY, kMotherBob, kMotherBobPeriod), 1);
    }
}

// Unlike the knight, the beaten mother always follows slot 6's facing.
void DrawBeatenMother() {
    DrawFigure(kImgEnemyMother, 0, eventState.actorX[kBeatenSlot],
               Bobbed(eventState.actorY[kBeatenSlot], kMotherBob, kMotherBobPeriod), eventState.actorFacing[kBeatenSlot]);
}

// Lays a full-screen white box at alpha choiceCursor over the mother, then the white mother at the
// same alpha, since blending is still on; with withMother false only the white box is drawn,
// fading the screen back. Blending is off again at the end.
void DrawMotherWhitening(bool withMother) {
    const auto& e = eventState;
    if (withMother) DrawBeatenMother();
    SetDrawBlendMode(1, e.choiceCursor);
    DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), 1);
    if (withMother) {
        DrawFigure(kImgWhiteMother, 0, e.actorX[kBeatenSlot], Bobbed(e.actorY[kBeatenSlot], kMotherBob, kMotherBobPeriod),
                   e.actorFacing[kBeatenSlot]);
    }
    SetDrawBlendMode(0, 0);
}

void RunMotherAfter() {
    if (hero.playerJumping != 0) {
        // As with the knight: a jump value of 1 still draws the beaten mother, other nonzero
        // values draw nothing, and nothing steps.
        if (hero.playerJumping == 1) DrawBeatenMother();
        return;
    }
    FaceHeroAndActor(kBeatenSlot);
    MarkEventFrame();
    FreezeHero();
    if (!RunTalkStep(kMotherAfterTalk)) {
        switch (eventState.eventStep) {
        case MotherAfter::Music:
            PlayFieldSound(kSndTalkOn);
            ChangeEventMusic(EventMusicRuins);
            eventState.eventStep = MotherAfterTalk::FirstWords;
            break;
        case MotherAfterTalk::WhiteIn:
            // Full white leads to the mother's last words.
            if (FadeWhiteIn()) eventState.eventStep = MotherAfterTalk::LastWords;
            break;
        case MotherAfterTalk::WhiteOut:
            // The pause begins once the white has faded to 0.
            if (FadeWhiteOut()) eventState.eventStep = MotherAfter::Pause;
            break;
        case MotherAfter::Pause:
            // Passes 600 to WaitThen, which moves the talk on to AfterPause.
            WaitThen(600, MotherAfterTalk::AfterPause);
            PlayFieldSound(kSndTalkOn);
            break;
        case MotherAfterTalk::GiftNotice: ShowGiftNotice(kMotherAfterTalk, MotherAfterTalk::GiftMessage); break;
        case MotherAfterTalk::End:
            // Sets the epithet to 31 before the flag ends the event; no drawing follows on this
            // pass.
            gameState.epithetIndex = kMotherEpithet;
            // The ruins music plays on.
            EndEventWithFlag(StoryFlag::MotherAfterSeen);
            return;
        default: EndEvent(); return;
        }
    }
    const int32_t step = eventState.eventStep;
    // Whole until LastWhole, then whitening with the mother in WhiteIn and LastWords, then only
    // the screen's white fading in WhiteOut.
    if (step <= MotherAfterTalk::LastWhole) {
        DrawBeatenMother();
    } else if (step == MotherAfterTalk::WhiteIn || step == MotherAfterTalk::LastWords) {
        DrawMotherWhitening(true);
    } else if (step == MotherAfterTalk::WhiteOut) {
        DrawMotherWhitening(false);
    }
}

}  // namespace

// Room 150's fixtures: its one door and the intro's event spot.
const RoomFixtures kRoom150Fixtures = {
    .roomId = kKnightRoom,
    .doors = kKnightDoors,
    .eventSpots = kKnightSpots,
};

void RunRoom150Script() {
    const auto& flags = gameState.eventFlags;
    // The intro runs only before its flag is set and only while the hero stands at x 330 or
    // beyond; until then the knight and the companions are still drawn.
    if (flags[StoryFlag::KnightIntroSeen] == 0) {
        if (hero.playerX >= kKnightIntroX) RunKnightIntro();
        // Checks the flag again after the run, so the intro is not drawn on the pass that set it.
        if (gameState.eventFlags[StoryFlag::KnightIntroSeen] == 0) DrawKnightIntro();
    }
    // The fight's phases are asked on every pass, whatever the intro's state.
    RunKnightPhases();
    // The after-fight scene runs from the defeat being shown until it has been seen.
    if (flags[StoryFlag::KnightDefeatShown] == 1 && flags[StoryFlag::KnightSceneSeen] == 0) RunKnightAfter();
    // The door works only after that scene.
    if (flags[StoryFlag::KnightSceneSeen] == 1) RunDoors(kKnightDoors);
}

// Rooms 152 and 153 have doors but no event spots.
const RoomFixtures kRoom152Fixtures = {
    .roomId = kAntechamber,
    .doors = kAntechamberDoors,
};

const RoomFixtures kRoom153Fixtures = {
    .roomId = kMotherRoom,
    .doors = kMotherDoors,
};

// The antechamber has no event; its doors run on every pass.
void RunRoom152Script() {
    RunDoors(kAntechamberDoors);
}

void RunRoom153Script() {
    const auto& flags = gameState.eventFlags;
    if (flags[StoryFlag::MotherIntroSeen] == 0) {
        // Not gated by the hero's x, unlike room 150's intro.
        RunMotherIntro();
        if (flags[StoryFlag::MotherIntroSeen] == 0) DrawMotherIntro();
    }
    // Only Ran draws anything here; a shown pause of the mother's setup draws nothing.
    if (RunBossSetup(SetupMother) == BossSetupResult::Ran) DrawNewBossRecords();
    if (flags[StoryFlag::MotherDefeatShown] == 1 && flags[StoryFlag::MotherAfterSeen] == 0) RunMotherAfter();
    // The door works only after the after-fight scene.
    if (flags[StoryFlag::MotherAfterSeen] == 1) RunDoors(kMotherDoors);
}
