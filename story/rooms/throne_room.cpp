// The throne room (room 137): the audience of stage 19, the rescue and じい's
// betrayal of stage 21; the palace's front corridor (room 138) with its
// quake conversation and its doors that open after the hangar scene; and
// the stairwell down to the hangar (room 139).
#include <cmath>

#include "dxlib.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "events/dialogue.h"
#include "events/triggers.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/geometry.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/field.h"

namespace {

// ---- Room 137: the throne room ------------------------------------------------

constexpr int32_t kThroneRoom = 137;
// Room ids of the corridor and the stairwell, used as door targets and as the ids of their own
// fixtures below.
constexpr int32_t kCorridor = 138;
constexpr int32_t kStairwell = 139;

// The throne room's two doors, one to room 136 and one to the corridor; RunRoom137Script runs them
// in every frame at every stage, during the scenes as well.
constexpr DoorFixture kThroneDoors[] = {
    {75, 147, 370, 450, kThroneRoom, 136, 5, 0},
    {1045, 1120, 370, 450, kThroneRoom, kCorridor, 5, 0},
};

// RunRoom137Script runs the audience only at stage 19 and the rescue only at stage 21, each until
// its own flag is set.
constexpr int32_t kAudienceStage = 19;
constexpr int32_t kRescueStage = 21;

// The hidden hero is held this far below the floor while the scenes run.
constexpr float kHiddenHeroY = 800.0f;
// Where the cast stands.
constexpr float kCastY = 425.0f;

// The cast's slots (both scenes), and the hero's figure in the rescue.
constexpr int32_t kLiberoSlot = 0, kLunaSlot = 1, kSoldierASlot = 2, kKingSlot = 3, kJiiyaSlot = 4,
                  kSoldierBSlot = 5, kJiiSlot = 6, kHoroSlot = 7;
// Slot 7 is ホロ in the audience and ミミィ in the rescue; the two scenes run at different stages, so
// both never need the slot at once. kHeroSlot holds the hero's figure, which is drawn apart from
// the hidden hero whose x the pans move.
constexpr int32_t kMimiiSlot = 7, kHakaseSlot = 8, kKokoSlot = 9, kHeroSlot = 10;

// Animation rates for the draw calls: 1 for a still frame, 8 for walkers, 10 for the hero's run in
// the regroup.
constexpr float kStillFps = 1.0f;
constexpr float kWalkFps = 8.0f;
constexpr float kHeroRunFps = 10.0f;

// One actor's starting place: x and y are copied into the float actor slots, and facing is the 0
// or 1 kept in actorFacing.
struct CastPlace {
    int8_t slot;
    int16_t x, y;
    uint8_t facing;
};

// The audience's eight, left to right as the table reads: ホロ and じい
// behind リベロ, the captives facing him.
constexpr CastPlace kAudienceCast[] = {
    {kLiberoSlot, 580, 425, 0}, {kLunaSlot, 670, 425, 1},    {kSoldierASlot, 720, 425, 1},
    {kKingSlot, 755, 425, 1},   {kJiiyaSlot, 790, 425, 1},   {kSoldierBSlot, 820, 425, 1},
    {kJiiSlot, 510, 425, 0},    {kHoroSlot, 460, 425, 0},
};
// The rescue's eleven: the same captives, the three friends by the left
// door, the hero's figure above the view.
constexpr CastPlace kRescueCast[] = {
    {kLiberoSlot, 580, 425, 0}, {kLunaSlot, 670, 425, 1},   {kSoldierASlot, 720, 425, 1},
    {kKingSlot, 755, 425, 1},   {kJiiyaSlot, 790, 425, 1},  {kSoldierBSlot, 820, 425, 1},
    {kJiiSlot, 510, 425, 0},    {kMimiiSlot, 194, 425, 0},  {kHakaseSlot, 154, 425, 0},
    {kKokoSlot, 114, 425, 0},   {kHeroSlot, 650, -20, 1},
};

// N comes from the array, so the audience's 8 places and the rescue's 11 go through the same
// function; slots not listed keep whatever they held.
template <size_t N>
void PlaceCast(const CastPlace (&cast)[N]) {
    for (const CastPlace& place : cast) {
        eventState.actorX[place.slot] = place.x;
        eventState.actorY[place.slot] = place.y;
        eventState.actorFacing[place.slot] = place.facing;
    }
}

void SetFacing(int32_t slot, uint8_t facing) {
    eventState.actorFacing[slot] = facing;
}

// Draws the room's picture centred in the world and shifted by the screen shake; both fade-in
// pictures start with it, so the fades show the hall as well as the cast.
void DrawRoomPictureAtCentre() {
    DrawAnimAtWorld(worldBounds.width / 2 + static_cast<float>(screenShake.shakeOffsetX),
                    worldBounds.height / 2 + static_cast<float>(screenShake.shakeOffsetY), 0, &field.roomImage, 1, 1.0f,
                    1.0, 0.0);
}

// ---- The audience (stage 19) ----

// The audience's own first steps; the talk hands back its pause and its
// end (ThroneAudienceTalk).
constexpr int32_t kAudienceSetUp = 0;
// Step 1 plays the talk sound and the tension music, then hands over to the talk's first words.
constexpr int32_t kAudienceMusic = 1;

// Strips and standing frames of the audience's eight, in slot order.
struct CastFigure {
    ImageId strip;
    int8_t frame;
};
// Indexed by slot: DrawAudienceCast uses the slot number as the index, so the order follows slots
// 0 to 7, not the order of kAudienceCast. DrawRescueCaptives reuses entries 0 to 6 but forces
// frame 2.
constexpr CastFigure kAudienceFigures[] = {
    {kImgLibero, 2}, {kImgLuna, 2}, {kImgSoldier, 2}, {kImgKing, 2},
    {kImgJiiya, 2},  {kImgSoldier, 2}, {kImgJii, 2},  {kImgHoro, 3},
};

// The count 8 must match kAudienceFigures; slots 8 and above are never drawn here.
void DrawAudienceCast() {
    for (int32_t slot = 0; slot < 8; ++slot) {
        DrawActor(slot, kAudienceFigures[slot].strip, kAudienceFigures[slot].frame, 1, kStillFps);
    }
}

// The picture FadeInScene shows while the audience fades in; PlaceCast has to run first, because
// the cast is drawn from the actor slots.
void DrawAudienceScene() {
    DrawRoomPictureAtCentre();
    DrawAudienceCast();
}

// Who turns while a line is spoken, by the talk's rows.
void TurnForAudienceLine(int32_t step) {
    // The cases are raw rows of kThroneAudienceTalk, so if the talk's rows shift, these turns fall
    // on the wrong lines.
    switch (step) {
    case 8: SetFacing(kSoldierASlot, 0); break;
    case 9: SetFacing(kSoldierASlot, 1); break;
    case 10: SetFacing(kLunaSlot, 0); break;
    case 17: SetFacing(kLunaSlot, 1); break;
    case 19: SetFacing(kLunaSlot, 0); break;
    case 22: SetFacing(kLunaSlot, 1); break;
    case 24: SetFacing(kJiiSlot, 1); break;
    case ThroneAudienceTalk::AfterPause: SetFacing(kHoroSlot, 1); break;
    default: break;
    }
}

// Runs one frame of the audience. The hero is stopped and held at y 800, and the turns for the
// current row are set before RunTalkStep can move the step on. The scene's own steps run only when
// the talk did not handle this step.
void RunAudience() {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    hero.playerJumping = 0;
    hero.playerY = kHiddenHeroY;
    const int32_t step = eventState.eventStep;
    TurnForAudienceLine(step);
    if (!RunTalkStep(kThroneAudienceTalk)) {
        switch (step) {
        case kAudienceSetUp:
            PlaceCast(kAudienceCast);
            // With the cast placed before the fade, DrawAudienceScene shows everyone in place from
            // the first faded frame.
            FadeInScene(DrawAudienceScene, false);
            eventState.eventStep = kAudienceMusic;
            break;
        case kAudienceMusic:
            PlayFieldSound(kSndTalkOn);
            ChangeEventMusic(EventMusicTension);
            eventState.eventStep = ThroneAudienceTalk::FirstWords;
            break;
        // WaitThen holds this step for 1000, then moves on to AfterPause, where ホロ turns.
        case ThroneAudienceTalk::Pause: WaitThen(1000, ThroneAudienceTalk::AfterPause); break;
        case ThroneAudienceTalk::End:
            // The captured picture holds the scene; the hall is then left
            // for room 110 as if from room 108.
            eventState.messageWindowState = 0;
            // The cast is drawn before the fade-out so that the captured screen holds it.
            DrawAudienceCast();
            FadeOutCapturedScreen();
            EndEventWithFlag(StoryFlag::ThroneAudienceSeen);
            RequestRoomChange(108, 110);
            // Returning skips the cast drawing below, since the fade-out has already shown the
            // cast.
            return;
        default: break;
        }
    }
    // The cast is drawn in every frame, the set-up frame too, whether or not the talk handled the
    // step.
    DrawAudienceCast();
}

// ---- The rescue (stage 21) ----

// The rescue's own steps; the talk hands back the others (ThroneRescueTalk),
// and the room goes on from them here.
constexpr int32_t kRescueSetUp = 0;
// Raw numbers of the scene's own steps, set among the talk's rows. A talk row with the same number
// would be taken by RunTalkStep first, because RunRescueOwnStep runs only when the talk did not
// handle the step.
constexpr int32_t kRescueMusic = 1;
constexpr int32_t kPanToDoor = 19;
constexpr int32_t kHeroDrops = 32;
constexpr int32_t kLiberoRecoils = 33;
constexpr int32_t kHeroWaits = 41;
constexpr int32_t kRegroup = 47;
constexpr int32_t kJiiWarps = 65;
constexpr int32_t kLunaLifted = 66;

// Where they are moved off to: out of the room, below its floor.
constexpr float kOffstageY = 800.0f;
// Both lie below the floor: fleeing soldiers go to 800, while ルナ and じい go to 840 when they vanish
// together.
constexpr float kGoneY = 840.0f;

// 0xRRGGBB colours for the full-screen flashes of the drop, the blast and the vanishing.
const unsigned int kWhite = 0xFFFFFF;
const unsigned int kCyan = 0x00FFFF;

// Draws slots 0 to 6, リベロ to じい, all on frame 2; the friends and the hero's figure are left out.
void DrawRescueCaptives() {
    for (int32_t slot = kLiberoSlot; slot <= kJiiSlot; ++slot) {
        DrawActor(slot, kAudienceFigures[slot].strip, 2, 1, kStillFps);
    }
}

// The rescue's fade-in picture holds only the hall and the captives.
void DrawRescueFadeIn() {
    DrawRoomPictureAtCentre();
    DrawRescueCaptives();
}

// One actor that walks (frames 0 and 1) in its step and stands otherwise.
void DrawWalkerOrStanding(int32_t slot, ImageId strip, bool walking, int32_t standingFrame) {
    // Walking loops two frames from frame 0 at kWalkFps; standing shows the single frame given.
    if (walking) {
        DrawActor(slot, strip, 0, 2, kWalkFps);
    } else {
        DrawActor(slot, strip, standingFrame, 1, kStillFps);
    }
}

// Each figure's frame depends only on the step. The > tests rely on the talk's numbers growing as
// the scene goes on, so リベロ keeps frame 3 from step 34 on and ルナ keeps it from after Blast.
void DrawRescueCast() {
    const int32_t step = eventState.eventStep;
    DrawActor(kLiberoSlot, kImgLibero, (step > kLiberoRecoils || step == ThroneRescueTalk::TensionAgain) ? 3 : 2, 1,
              kStillFps);
    DrawActor(kLunaSlot, kImgLuna, step > ThroneRescueTalk::Blast ? 3 : 2, 1, kStillFps);
    DrawWalkerOrStanding(kSoldierASlot, kImgSoldier,
                         step == ThroneRescueTalk::SoldierACries || step == ThroneRescueTalk::SoldierAFlees, 2);
    DrawWalkerOrStanding(kKingSlot, kImgKing, step == kRegroup, 2);
    DrawWalkerOrStanding(kJiiyaSlot, kImgJiiya, step == kRegroup, 2);
    DrawWalkerOrStanding(kSoldierBSlot, kImgSoldier, step == ThroneRescueTalk::SoldierBFlees, 2);
    if (step > ThroneRescueTalk::JiiSnaps) {
        // じい floats, bobbing 5 pixels over 90 frames.
        const float bob = 5.0f * std::sin(static_cast<float>(frameCounter % 90) * 4.0f * kPiF / 180.0f);
        DrawStripAtWorld(eventState.actorX[kJiiSlot] + static_cast<float>(screenShake.shakeOffsetX),
                         eventState.actorY[kJiiSlot] + static_cast<float>(screenShake.shakeOffsetY) + bob,
                         eventState.actorFacing[kJiiSlot], kImgJii, 3, 2, kWalkFps);
    } else {
        DrawActor(kJiiSlot, kImgJii, 2, 1, kStillFps);
    }
    DrawWalkerOrStanding(kMimiiSlot, kImgMimii, step == kRegroup, 2);
    DrawWalkerOrStanding(kHakaseSlot, kImgHakase, step == kRegroup, 5);
    DrawWalkerOrStanding(kKokoSlot, kImgKoko, step == kRegroup, 4);
    const float heroX = eventState.actorX[kHeroSlot];
    const float heroY = eventState.actorY[kHeroSlot];
    const int32_t flip = eventState.actorFacing[kHeroSlot];
    // In the regroup the figure runs on four frames of the hero's current form; otherwise
    // DrawHeroFigure gets pose 8 while リベロ recoils, 6 during the drop and 4 the rest of the time.
    if (step == kRegroup) {
        DrawAnimAtWorld(heroX + static_cast<float>(screenShake.shakeOffsetX),
                        heroY + static_cast<float>(screenShake.shakeOffsetY), flip, playerFormFrames[HeroForm()], 4,
                        kHeroRunFps, 1.0, 0.0);
    } else {
        DrawHeroFigure(heroX, heroY, flip, step == kLiberoRecoils ? 8 : step == kHeroDrops ? 6 : 4);
    }
    // The energy ball that holds ルナ blinks.
    if (frameCounter % 2 == 0 && (step >= kLunaLifted || step == ThroneRescueTalk::KokoCries)) {
        DrawChargeCircle(eventState.actorX[kLunaSlot], eventState.actorY[kLunaSlot], 30);
    }
}

// Who turns while a line is spoken, by the talk's rows.
void TurnForRescueLine(int32_t step) {
    // Raw rows of kThroneRescueTalk, as in TurnForAudienceLine; rows 94 and 95 both turn the king
    // back.
    switch (step) {
    case 9: SetFacing(kSoldierASlot, 0); break;
    case 10: SetFacing(kSoldierASlot, 1); break;
    case 22: SetFacing(kLunaSlot, 1); break;
    case 29: SetFacing(kJiiSlot, 0); break;
    case 43:
        SetFacing(kKingSlot, 0);
        SetFacing(kJiiyaSlot, 0);
        break;
    case ThroneRescueTalk::LiberoWonders: SetFacing(kLiberoSlot, 1); break;
    case ThroneRescueTalk::JiiRants:
        SetFacing(kJiiSlot, 1);
        SetFacing(kLunaSlot, 0);
        SetFacing(kKingSlot, 0);
        SetFacing(kJiiyaSlot, 0);
        break;
    case 92: SetFacing(kKingSlot, 1); break;
    case 94:
    case 95: SetFacing(kKingSlot, 0); break;
    default: break;
    }
}

// The scene's own steps: set-up, pans, moves, sounds, flashes, the end.
void RunRescueOwnStep(int32_t step) {
    // x is the hero's own x, which the pans move; the hero's figure has its own slot.
    float& x = hero.playerX;
    float* ax = eventState.actorX;
    float* ay = eventState.actorY;
    switch (step) {
    case kRescueSetUp:
        PlaceCast(kRescueCast);
        FadeInScene(DrawRescueFadeIn, false);
        eventState.eventStep = kRescueMusic;
        break;
    case kRescueMusic:
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicTension);
        eventState.eventStep = ThroneRescueTalk::FirstWords;
        break;
    case ThroneRescueTalk::DoorBursts:
        eventState.messageWindowState = 0;
        PlayFieldSound(kSndBigDoor);
        SetFacing(kLiberoSlot, 1);
        SetFacing(kJiiSlot, 1);
        eventState.eventStep = kPanToDoor;
        break;
    case kPanToDoor:
        // MoveUntil returns true in the frame it reaches 300 and moves to BurstIn; x is then set
        // to exactly 300, since an 8-pixel step can pass it, as from 305 to 297.
        if (MoveUntil(x, -8.0f, Reach::AtMost, 300.0f, ThroneRescueTalk::BurstIn)) {
            x = 300.0f;
            PlayFieldSound(kSndTalkOn);
        }
        break;
    case ThroneRescueTalk::PanToHall:
        SetFacing(kLiberoSlot, 0);
        eventState.messageWindowState = 0;
        // リベロ walks right 5 a frame during the pan, held at 645 by fmin.
        ax[kLiberoSlot] = std::fmin(ax[kLiberoSlot] + 5.0f, 645.0f);
        // The pan moves right 15 a frame to 630. On arrival the hero is put at y -20, above the
        // view, and the shake starts.
        if (MoveUntil(x, 15.0f, Reach::AtLeast, 630.0f, kHeroDrops)) {
            x = 630.0f;
            PlayFieldSound(kSndEggBossWallCrash);
            hero.playerY = -20.0f;
            StartScreenShake(20, 4);
        }
        break;
    case kHeroDrops:
        // The figure falls with the hero, both 9 a frame from -20. The hero passes 425 after 50
        // frames (-20 + 9 × 50 = 430), and then both are set to 425.
        ay[kHeroSlot] += 9.0f;
        if (MoveUntil(hero.playerY, 9.0f, Reach::AtLeast, kCastY, kLiberoRecoils)) {
            hero.playerY = kCastY;
            ay[kHeroSlot] = kCastY;
            PlayFieldSound(kSndGanymedeCrash);
            DrawFullScreenFlash(kWhite, kOpaque);
        }
        break;
    case kLiberoRecoils:
        // リベロ backs off 3 a frame, from as far as 645 down to 550, and the castle music starts
        // when he stops.
        if (MoveUntil(ax[kLiberoSlot], -3.0f, Reach::AtMost, 550.0f, ThroneRescueTalk::HeroLands)) {
            ax[kLiberoSlot] = 550.0f;
            ChangeEventMusic(EventMusicCastle);
        }
        break;
    case ThroneRescueTalk::PanToCaptives:
        eventState.messageWindowState = 0;
        // The pan moves right 10 a frame to 750, where ルナ turns.
        if (MoveUntil(x, 10.0f, Reach::AtLeast, 750.0f, ThroneRescueTalk::SoldierDoubts)) {
            x = 750.0f;
            SetFacing(kLunaSlot, 0);
        }
        break;
    case ThroneRescueTalk::HeroTurns:
        eventState.messageWindowState = 0;
        SetFacing(kHeroSlot, 0);
        // The next step waits 500 before soldier A cries out.
        eventState.eventStep = kHeroWaits;
        break;
    case kHeroWaits: WaitThen(500, ThroneRescueTalk::SoldierACries); break;
    case ThroneRescueTalk::SoldierBFlees:
        eventState.messageWindowState = 0;
        SetFacing(kSoldierBSlot, 0);
        // Soldier B runs right 6 a frame until x 1000, then drops to 800 below the floor, and
        // soldier A turns.
        if (MoveUntil(ax[kSoldierBSlot], 6.0f, Reach::AtLeast, 1000.0f, ThroneRescueTalk::SoldierAPanics)) {
            ay[kSoldierBSlot] = kOffstageY;
            SetFacing(kSoldierASlot, 0);
        }
        break;
    case ThroneRescueTalk::SoldierAFlees:
        eventState.messageWindowState = 0;
        // Soldier A leaves the same way, and once he is gone the rest turn for the regroup.
        if (MoveUntil(ax[kSoldierASlot], 6.0f, Reach::AtLeast, 1000.0f, kRegroup)) {
            ay[kSoldierASlot] = kOffstageY;
            SetFacing(kKingSlot, 1);
            SetFacing(kJiiyaSlot, 1);
            SetFacing(kLunaSlot, 1);
            SetFacing(kHeroSlot, 1);
        }
        break;
    case kRegroup:
        // The king, kJiiyaSlot and the hero's figure drift left 1 a frame while the friends run
        // right 6.5 and the view pans left 5. The step ends when the pan reaches 560. If x is
        // still 750 from PanToCaptives, that takes 38 frames and carries ミミィ from 194 to 441.
        ax[kKingSlot] -= 1.0f;
        ax[kJiiyaSlot] -= 1.0f;
        ax[kHeroSlot] -= 1.0f;
        ax[kMimiiSlot] += 6.5f;
        ax[kHakaseSlot] += 6.5f;
        ax[kKokoSlot] += 6.5f;
        if (MoveUntil(x, -5.0f, Reach::AtMost, 560.0f, ThroneRescueTalk::Regrouped)) {
            x = 560.0f;
            PlayFieldSound(kSndTalkOn);
        }
        break;
    case ThroneRescueTalk::TensionAgain: {
        // リベロ's "…じい？" stays up for one frame; the music turns
        // whatever was pressed.
        const TalkStep* line = FindTalkStep(kThroneRescueTalk, ThroneRescueTalk::LiberoWonders);
        ShowMessage(line->face, line->plate, line->lines[0], line->lines[1], line->lines[2],
                    ThroneRescueTalk::JiiLaughs);
        eventState.eventStep = ThroneRescueTalk::JiiLaughs;
        ChangeEventMusic(EventMusicTension);
        break;
    }
    case ThroneRescueTalk::JiiVanishes:
        // じい drops below the floor; the next frame plays the warp, and then ルナ rises.
        ay[kJiiSlot] = kOffstageY;
        eventState.messageWindowState = 0;
        eventState.eventStep = kJiiWarps;
        break;
    case kJiiWarps:
        PlaySoundToEnd(kSndHoroSword);
        PlayFieldSound(kSndWarp);
        eventState.eventStep = kLunaLifted;
        break;
    case kLunaLifted:
        // ルナ rises 3 a frame until MoveUntil's Below test against 269 passes. She is then set to
        // exactly 269, and the hero's figure and リベロ turn.
        if (MoveUntil(ay[kLunaSlot], -3.0f, Reach::Below, 269.0f, ThroneRescueTalk::LunaCaught)) {
            ay[kLunaSlot] = 269.0f;
            SetFacing(kHeroSlot, 0);
            SetFacing(kLiberoSlot, 0);
        }
        break;
    case ThroneRescueTalk::JiiReturns:
        // じい reappears at x 840, at ルナ's height of 269.
        ax[kJiiSlot] = 840.0f;
        ay[kJiiSlot] = 269.0f;
        eventState.messageWindowState = 0;
        PlayFieldSound(kSndHoroSword);
        eventState.eventStep = ThroneRescueTalk::JiiRants;
        break;
    case ThroneRescueTalk::Blast:
        eventState.messageWindowState = 0;
        PlayFieldSound(kSndFfbHoming);
        DrawFullScreenFlash(kWhite, kOpaque);
        eventState.eventStep = ThroneRescueTalk::LunaStruck;
        break;
    case ThroneRescueTalk::BothVanish:
        // Both go to 840, below the floor, under a cyan flash.
        ay[kLunaSlot] = kGoneY;
        ay[kJiiSlot] = kGoneY;
        eventState.messageWindowState = 0;
        PlayFieldSound(kSndHoroSword);
        DrawFullScreenFlash(kCyan, kOpaque);
        eventState.eventStep = ThroneRescueTalk::JiiWaits;
        break;
    // Once this flag is set, RunRescue skips the cast drawing in this frame and RunRoom137Script
    // skips the rescue from then on.
    case ThroneRescueTalk::End:
        EndEventWithFlag(StoryFlag::ThroneRescueSeen);
        RequestRoomChange(kThroneRoom, kCorridor);
        PlayDoorSoundInBackground(5);
        break;
    default: break;
    }
}

// Runs one frame of the rescue. The hero is stopped and kept no lower than y 800, the turns for
// the current row are set, and the own steps run only when the talk did not handle the step.
void RunRescue() {
    MarkEventFrame();
    hero.playerSpeedX = 0.0f;
    hero.playerJumping = 0;
    if (hero.playerY >= kHiddenHeroY) hero.playerY = kHiddenHeroY;
    const int32_t step = eventState.eventStep;
    TurnForRescueLine(step);
    // Soldier A backs away while he cries out.
    if (step == ThroneRescueTalk::SoldierACries) {
        eventState.actorX[kSoldierASlot] = std::fmin(eventState.actorX[kSoldierASlot] + 0.4f, 730.0f);
    }
    if (!RunTalkStep(kThroneRescueTalk)) RunRescueOwnStep(step);
    // Once the end step has set the flag, the frame ends without drawing the cast.
    if (gameState.eventFlags[StoryFlag::ThroneRescueSeen] != 0) return;
    DrawRescueCast();
}

// ---- Room 138: the front corridor ------------------------------------------------

constexpr SavePointFixture kCorridorSavePoint = {216, 367, kSavePointSlot};
// The fixtures take an array; RunRoom138Script runs the one save point directly.
constexpr SavePointFixture kCorridorSavePoints[] = {kCorridorSavePoint};
// The stair door, which runs in every frame.
constexpr DoorFixture kCorridorStairDoor[] = {
    {330, 370, 332, 400, kCorridor, kStairwell, 1, 0},
};
// Open once the hangar scene has been seen.
constexpr DoorFixture kCorridorPalaceDoors[] = {
    {36, 117, 330, 400, kCorridor, kThroneRoom, 5, 0},
    {594, 634, 332, 400, kCorridor, 143, 5, 0},
};
// All three doors go into the fixtures, but RunRoom138Script runs the palace doors only once
// HangarSceneSeen is 1.
constexpr DoorFixture kCorridorDoors[] = {
    kCorridorStairDoor[0],
    kCorridorPalaceDoors[0],
    kCorridorPalaceDoors[1],
};
// The hero's floor height, the x beyond which holding Right asks for the remark, and the talk zone
// id that marks the request.
constexpr int32_t kCorridorFloorY = 366;
constexpr int32_t kCorridorRightEdge = 784;
constexpr int32_t kEdgeTalkZone = 19;
// Where the hero holds Right to hear the remark.
constexpr EventSpot kCorridorSpots[] = {{790, kCorridorFloorY}};

// The quake's own steps before the talk's first words; the pause lasts 40 frames.
constexpr int32_t kQuakeStart = 0;
constexpr int32_t kQuakePause = 1;
constexpr float kQuakePauseFrames = 40.0f;

// Runs one frame of the quake. While playerJumping is 1, the hero is lowered 4 a frame until he
// reaches 366, and the scene waits; any other non-zero playerJumping just holds the scene.
void RunCorridorQuake() {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    if (hero.playerJumping != 0) {
        if (hero.playerJumping == 1) {
            hero.playerY += 4.0f;
            if (hero.playerY >= static_cast<float>(kCorridorFloorY)) hero.playerJumping = 0;
        }
        return;
    }
    if (RunTalkStep(kCorridorQuakeTalk)) return;
    switch (eventState.eventStep) {
    case kQuakeStart:
        PlayFieldSound(kSndHoroPhoenix);
        // The sound and the shake open the scene, and the hero is put exactly on the floor, since
        // the fall above can leave him past it.
        StartScreenShake(40, 5);
        hero.playerY = static_cast<float>(kCorridorFloorY);
        eventState.eventStep = kQuakePause;
        break;
    case kQuakePause:
        // The pause counts in actor slot 0, which the last event's end left at 0.
        eventState.actorX[0] += 1.0f;
        // Counting 1 a frame from 0, this reaches 40 after 40 frames.
        if (eventState.actorX[0] >= kQuakePauseFrames) {
            PlayFieldSound(kSndTalkOn);
            eventState.eventStep = CorridorQuakeTalk::FirstWords;
        }
        break;
    default: break;
    }
}

// ---- Room 139: the stairwell -------------------------------------------------------

constexpr DoorFixture kStairwellDoors[] = {
    {72, 122, 135, 185, kStairwell, kCorridor, 1, 0},
    {516, 566, 659, 709, kStairwell, 140, 1, 0},
};

}  // namespace

// The rescue drops the hero in from above the hall.
const RoomFixtures kRoom137Fixtures = {
    .roomId = kThroneRoom,
    .doors = kThroneDoors,
    .openTop = true,
};

// The corridor's fixtures list all its doors, its one save point and the spot at x 790 on the
// floor.
const RoomFixtures kRoom138Fixtures = {
    .roomId = kCorridor,
    .savePoints = kCorridorSavePoints,
    .doors = kCorridorDoors,
    .eventSpots = kCorridorSpots,
};

// The stairwell has only doors: one back to the corridor and one to room 140.
const RoomFixtures kRoom139Fixtures = {
    .roomId = kStairwell,
    .doors = kStairwellDoors,
};

// The audience at stage 19 and the rescue at stage 21 each run until their flag is set; the doors
// run after them in every frame at every stage.
void RunRoom137Script() {
    if (gameState.storyStage == kAudienceStage) {
        if (gameState.eventFlags[StoryFlag::ThroneAudienceSeen] == 0) RunAudience();
    } else if (gameState.storyStage == kRescueStage && gameState.eventFlags[StoryFlag::ThroneRescueSeen] == 0) {
        RunRescue();
    }
    RunDoors(kThroneDoors);
}

// Order in each frame: the save point, the quake at stage 21 until it has been seen, the stair
// door, the palace doors once the hangar scene has been seen, and then the edge remark.
void RunRoom138Script() {
    RunSavePoint(kCorridorSavePoint);
    if (gameState.storyStage == kRescueStage && gameState.eventFlags[StoryFlag::CorridorQuakeSeen] == 0) {
        RunCorridorQuake();
    }
    RunDoors(kCorridorStairDoor);
    if (gameState.eventFlags[StoryFlag::HangarSceneSeen] == 1) RunDoors(kCorridorPalaceDoors);
    // The zone set below is read here in the next frame, so the remark starts one frame after
    // Right is held at the edge.
    if (eventState.talkZone == kEdgeTalkZone) RunTalk(kCorridorEdgeTalk);
    // Holding Right at the edge, on the ground, asks for the remark; no
    // test of a running event.
    if (hero.playerX >= static_cast<float>(kCorridorRightEdge) && IsButtonHeld(LogicalButton::Right) &&
        hero.playerJumping == 0) {
        eventState.talkZone = kEdgeTalkZone;
    }
}

// Only the doors act in the stairwell.
void RunRoom139Script() {
    RunDoors(kStairwellDoors);
}
