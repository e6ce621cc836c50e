// The sky fortress (rooms 156, 157, 167 to 175): the flight there, its
// gate, the last save room, the final battles and the ending flight; its
// halls are in fortress_halls.cpp.
#include "dxlib.h"
#include "events/boss_setups.h"
#include "events/dialogue.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/late_scene_kit.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "events/triggers.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/field.h"

namespace {

// The story stage at which rooms 170 and 171 run their opening scenes; at any other stage only the
// boss setups and the after scenes are tried.
constexpr int32_t kFinalStage = 21;
// The floor of the hall of the last fight: the hero's drop, the friends' arrival and ルナ's landing
// all end at this y, and the gate room also stands its figure at it.
constexpr float kDeckFloorY = 524.0f;
constexpr float kWalkFps = 6.0f;
// The top of the fades kept in choiceCursor: the flash steps add to the cursor until it reaches
// this value and then clamp it there.
constexpr int32_t kFullAlpha = 255;

unsigned int White() { return GetColor(255, 255, 255); }

// ---- Room 170: the hall of the last fight ---------------------------------------

// The cast: ミミィ 0, ハカセ 1, ルナ 2, じい 3, the machine before the fight
// 4; the beaten machine 6; ホロ 7, ガニメデ 8, the phoenix 9.
constexpr int32_t kMimiiSlot = 0, kHakaseSlot = 1, kLunaSlot = 2, kJiiSlot = 3, kMachineSlot = 4;
// The beaten machine's slot is read for its place and facing by the boss phases and the after
// scene; the after scene's Warp step writes them again.
constexpr int32_t kBeatenSlot = 6, kHoroSlot = 7, kGanymedeSlot = 8, kPhoenixSlot = 9;
// A place far left of the view where the friends and the machine wait until a later step puts them
// in.
constexpr float kOutOfSight = -316.0f;
// ミミィ's run while MimiiRuns stands stops here, and DrawLastHallIntro draws her running only while
// she is still left of it.
constexpr float kMimiiStopX = 482.0f;
constexpr float kLunaLandX = 512.0f;
// The machine falls from y -200 at 9 a frame and stops at 440: 640 / 9 rounds up to 72 frames. じい
// climbs towards this same point.
constexpr float kMachineLandY = 440.0f, kMachineX = 670.0f;
// The frames of じい's flicker in JiiBlinks, counted in choiceCursor.
constexpr int32_t kPauseFrames = 60;

// The scene's own steps; the talk hands back じい's turn, the machine's
// fall, じい climbing in, the friends' leaving and the end
// (LastHallIntroTalk).
namespace LastHallIntro {
// RunLastHallIntro offers eventStep to RunTalkStep first, and only the steps it declines reach
// RunLastHallIntroStep, so these numbers and the talk's rows share the one eventStep.
enum : int32_t {
    SetUp = 0,
    Fall = 1,
    Land = 6,
    FriendsArrive = 7,
    FriendsWalkIn = 8,
    Music = 9,
    LunaJumps = 18,
    LunaFalls = 19,
    JiiBlinks = 35,
};
}

// One frame of the scene's own steps; each case either moves the cast and waits for an arrival, or
// does its work once and sets the next step at once.
void RunLastHallIntroStep() {
    auto& e = eventState;
    switch (e.eventStep) {
    // じい and ルナ stand at y 388 above the deck, while ミミィ, ハカセ and the machine are sent out of
    // sight until FriendsArrive.
    case LastHallIntro::SetUp:
        e.actorFacing[kJiiSlot] = 0;
        e.actorFacing[kLunaSlot] = 1;
        e.actorX[kJiiSlot] = 566.0f;
        e.actorY[kJiiSlot] = 388.0f;
        e.actorX[kLunaSlot] = 612.0f;
        e.actorY[kLunaSlot] = 388.0f;
        e.actorX[kMimiiSlot] = e.actorX[kHakaseSlot] = e.actorX[kMachineSlot] = kOutOfSight;
        e.eventStep = LastHallIntro::Fall;
        break;
    // The hero drops 5 a frame until his y is at least the floor; Land then pins him to the floor
    // exactly and clears his jump, so an overshoot of up to 5 is undone.
    case LastHallIntro::Fall:
        MoveUntil(hero.playerY, 5.0f, Reach::AtLeast, kDeckFloorY, LastHallIntro::Land);
        break;
    case LastHallIntro::Land:
        hero.playerJumping = 0;
        hero.playerY = kDeckFloorY;
        e.eventStep = LastHallIntro::FriendsArrive;
        break;
    // ミミィ and ハカセ both appear at x 400; the machine is parked above the view at x 670, y -200, for
    // MachineFalls later.
    case LastHallIntro::FriendsArrive:
        e.actorX[kMimiiSlot] = e.actorX[kHakaseSlot] = 400.0f;
        e.actorY[kMimiiSlot] = e.actorY[kHakaseSlot] = kDeckFloorY;
        e.actorFacing[kMimiiSlot] = 0;
        e.actorFacing[kHakaseSlot] = 1;
        e.actorX[kMachineSlot] = kMachineX;
        e.actorY[kMachineSlot] = -200.0f;
        e.actorFacing[kMachineSlot] = 1;
        e.eventStep = LastHallIntro::FriendsWalkIn;
        break;
    // ミミィ walks right 1 a frame with no limit while ハカセ walks left towards 40 left of the hero; if
    // ハカセ already stands at or left of that point, the step ends in its first frame.
    case LastHallIntro::FriendsWalkIn:
        e.actorX[kMimiiSlot] += 1.0f;
        MoveUntil(e.actorX[kHakaseSlot], -1.0f, Reach::AtMost, hero.playerX - 40.0f, LastHallIntro::Music);
        break;
    case LastHallIntro::Music:
        e.actorFacing[kMimiiSlot] = e.actorFacing[kHakaseSlot] = 0;
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicTension);
        e.eventStep = LastHallIntroTalk::FirstWords;
        break;
    case LastHallIntroTalk::JiiTurnsAway:
        e.messageWindowState = MessageWindow::None;
        e.actorFacing[kJiiSlot] = 0;
        e.eventStep = LastHallIntro::LunaJumps;
        break;
    // The facing and the jump sound are issued in every frame this step runs; WaitThen moves it on
    // to LunaFalls once its wait of 300 is over.
    case LastHallIntro::LunaJumps:
        WaitThen(300, LastHallIntro::LunaFalls);
        e.actorFacing[kJiiSlot] = 1;
        PlayFieldSound(kSndJump);
        break;
    // Two phases in one step: first ルナ moves left 3 a frame, clamped at x 512, then she falls 4 a
    // frame to the floor. From x 612 the first takes 34 frames; from y 388 the fall of 136 takes
    // 34 more.
    case LastHallIntro::LunaFalls:
        if (e.actorX[kLunaSlot] > kLunaLandX) {
            e.actorX[kLunaSlot] -= 3.0f;
            if (e.actorX[kLunaSlot] <= kLunaLandX) e.actorX[kLunaSlot] = kLunaLandX;
        } else {
            e.actorX[kLunaSlot] = kLunaLandX;
            e.actorY[kLunaSlot] += 4.0f;
            if (e.actorY[kLunaSlot] >= kDeckFloorY) {
                e.actorY[kLunaSlot] = kDeckFloorY;
                PlayFieldSound(kSndTalkOn);
                e.eventStep = LastHallIntroTalk::MimiiRuns;
            }
        }
        break;
    // The machine falls 9 a frame and is clamped at y 440; in the frame it lands the crash sound
    // plays, a shake of 40 by 4 starts and the talk goes on to MachineLanded.
    case LastHallIntroTalk::MachineFalls:
        e.messageWindowState = MessageWindow::None;
        e.actorY[kMachineSlot] += 9.0f;
        if (e.actorY[kMachineSlot] >= kMachineLandY) {
            e.actorY[kMachineSlot] = kMachineLandY;
            PlayFieldSound(kSndEggBossWallCrash);
            StartScreenShake(40, 4);
            e.eventStep = LastHallIntroTalk::MachineLanded;
        }
        break;
    // x and y each grow by 1 and clamp on their own, so the step ends only when both clamps hold.
    // From (566, 388) the y reaches 440 after 52 frames and the x reaches 670 after 104.
    case LastHallIntroTalk::JiiClimbsIn:
        e.messageWindowState = MessageWindow::None;
        e.actorX[kJiiSlot] = e.actorX[kJiiSlot] + 1.0f >= kMachineX ? kMachineX : e.actorX[kJiiSlot] + 1.0f;
        e.actorY[kJiiSlot] = e.actorY[kJiiSlot] + 1.0f >= kMachineLandY ? kMachineLandY : e.actorY[kJiiSlot] + 1.0f;
        if (e.actorX[kJiiSlot] == kMachineX && e.actorY[kJiiSlot] == kMachineLandY) {
            PlayFieldSound(kSndHoroTornado);
            e.eventStep = LastHallIntro::JiiBlinks;
        }
        break;
    // choiceCursor serves here as a frame counter; it is set back to 0 when the 60 frames are up,
    // as later steps count from it again.
    case LastHallIntro::JiiBlinks:
        e.choiceCursor += 1;
        if (e.choiceCursor >= kPauseFrames) {
            e.choiceCursor = 0;
            e.eventStep = LastHallIntroTalk::JiiGone;
        }
        break;
    // ミミィ walks left at 2.2 but never past the hero, ルナ walks left at 2.5 with no limit, and the
    // step ends once ハカセ, walking right at 1, reaches the hero; all three are then parked at x
    // 1000.
    case LastHallIntroTalk::FriendsLeave:
        e.messageWindowState = MessageWindow::None;
        e.actorX[kMimiiSlot] -= 2.2f;
        if (e.actorX[kMimiiSlot] < hero.playerX) e.actorX[kMimiiSlot] = hero.playerX;
        e.actorX[kHakaseSlot] += 1.0f;
        e.actorX[kLunaSlot] -= 2.5f;
        if (e.actorX[kHakaseSlot] >= hero.playerX) {
            e.actorX[kMimiiSlot] = e.actorX[kHakaseSlot] = e.actorX[kLunaSlot] = 1000.0f;
            e.eventStep = LastHallIntroTalk::Fight;
        }
        break;
    // The flag stops RunRoom170Script from starting this scene again and also stops its drawing in
    // this frame.
    case LastHallIntroTalk::End:
        EndEventWithFlag(StoryFlag::LastHallIntroSeen);
        ChangeEventMusic(EventMusicLastBossFirst);
        break;
    // A step that neither the talk nor this switch knows ends the event.
    default: EndEvent(); break;
    }
}

// The machine's first figure is drawn in every step; during the friends' walks the function
// returns early, so the standing poses below are not drawn then.
void DrawLastHallIntro() {
    const int32_t step = eventState.eventStep;
    DrawActor(kMachineSlot, kImgEnemyLastBoss1, 0, 1, 1.0f);
    if (step == LastHallIntro::FriendsWalkIn || step == LastHallIntroTalk::FriendsLeave) {
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, kWalkFps);
        if (step == LastHallIntro::FriendsWalkIn) {
            DrawActor(kLunaSlot, kImgLuna, 3, 1, 1.0f);
        } else {
            DrawActor(kLunaSlot, kImgLuna, 0, 2, kWalkFps);
        }
        DrawActor(kHakaseSlot, kImgHakase, 0, 2, kWalkFps);
        // じい is drawn in this branch only while the friends walk in, so he is not drawn at all
        // while they leave.
        if (step == LastHallIntro::FriendsWalkIn) DrawActor(kJiiSlot, kImgJii, 2, 1, 1.0f);
        return;
    }
    // ルナ's frame turns from 3 to 1 at the talk row LunaTrusts; the comparison relies on the rows'
    // numeric order.
    DrawActor(kLunaSlot, kImgLuna, step < LastHallIntroTalk::LunaTrusts ? 3 : 1, 1, 1.0f);
    // ミミィ is drawn running at 10 a second only while she is short of kMimiiStopX; once clamped
    // there she stands in frame 2.
    if (step == LastHallIntroTalk::MimiiRuns && eventState.actorX[kMimiiSlot] < kMimiiStopX) {
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, 10.0f);
    } else {
        DrawActor(kMimiiSlot, kImgMimii, 2, 1, 1.0f);
    }
    DrawActor(kHakaseSlot, kImgHakase, 5, 1, 1.0f);
    // じい stands before JiiRises, bobs until JiiBlinks, and in JiiBlinks is drawn only on even
    // frames so he flickers; after that step he is not drawn.
    if (step < LastHallIntroTalk::JiiRises) {
        DrawActor(kJiiSlot, kImgJii, 2, 1, 1.0f);
    } else if (step < LastHallIntro::JiiBlinks) {
        DrawActorBobbing(kJiiSlot, kImgJii, 3, 2, 8.0f, 10.0f, 120);
    } else if (step == LastHallIntro::JiiBlinks && frameCounter % 2 == 0) {
        DrawActor(kJiiSlot, kImgJii, 3, 2, 8.0f);
    }
}

// The hero is held still and turned, the event frame is marked, and then the talk or the scene
// step runs; the draw follows only while the scene's flag is clear.
void RunLastHallIntro() {
    FreezeHero();
    hero.playerFacing = 0;
    MarkEventFrame();
    auto& e = eventState;
    // What changes while a message stands.
    if (e.eventStep == LastHallIntroTalk::JiiTurns) e.actorFacing[kJiiSlot] = 1;
    if (e.eventStep == LastHallIntroTalk::JiiRises) e.actorFacing[kLunaSlot] = 0;
    if (e.eventStep == LastHallIntroTalk::LunaPleads) e.actorFacing[kMimiiSlot] = e.actorFacing[kLunaSlot] = 1;
    // ミミィ runs right 2 a frame while the MimiiRuns message stands and is clamped at kMimiiStopX.
    if (e.eventStep == LastHallIntroTalk::MimiiRuns) {
        e.actorX[kMimiiSlot] += 2.0f;
        if (e.actorX[kMimiiSlot] > kMimiiStopX) e.actorX[kMimiiSlot] = kMimiiStopX;
    }
    if (!RunTalkStep(kLastHallIntroTalk)) RunLastHallIntroStep();
    if (gameState.eventFlags[StoryFlag::LastHallIntroSeen] == 0) DrawLastHallIntro();
}

// Runs in every frame of room 170, whatever the intro's flag; each RunBossSetup call decides
// itself whether its phase starts. While the second phase's pause shows, the beaten machine is
// drawn bobbing at slot 6's place.
void RunLastHallPhases() {
    if (RunBossSetup(SetupLastBossFirst) == BossSetupResult::Ran) DrawNewBossRecords();
    const BossSetupResult second = RunBossSetup(SetupLastBossSecond);
    if (second == BossSetupResult::PauseShown) {
        DrawFigure(kImgEnemyLastBoss2, 0, eventState.actorX[kBeatenSlot],
                   Bobbed(eventState.actorY[kBeatenSlot], 10.0f, 120), 1);
    }
    if (second == BossSetupResult::Ran) DrawNewBossRecords();
}

// The scene's own steps; the talk hands back the warp, the charge and the
// beam's start (LastHallAfterTalk).
namespace LastHallAfter {
// As in the intro, these steps share eventStep with the rows of LastHallAfterTalk, and only steps
// the talk declines reach RunLastHallAfterStep.
enum : int32_t {
    SetUp = 0,
    RedIn = 13,
    HoroStrikes = 14,
    GanymedeDives = 15,
    GanymedeLifts = 16,
    WhiteIn = 17,
    Beam = 20,
};
}

// The machine's tilt while it charges its beam: leaning away from where it
// faces.
double MachineTilt() {
    // The tilt's sign follows the beaten machine's facing: kEighthPi for facing 1, its negative
    // for any other facing.
    return eventState.actorFacing[kBeatenSlot] == 1 ? kEighthPi : -kEighthPi;
}

void RunLastHallAfterStep() {
    auto& e = eventState;
    const unsigned int red = GetColor(255, 0, 0);
    switch (e.eventStep) {
    // ホロ and the phoenix wait above the view at x 400, and ガニメデ waits above the hero at y -70, the
    // height his lift later returns to.
    case LastHallAfter::SetUp:
        PlayFieldSound(kSndTalkOn);
        e.actorX[kHoroSlot] = e.actorX[kPhoenixSlot] = 400.0f;
        e.actorY[kHoroSlot] = e.actorY[kPhoenixSlot] = -125.0f;
        e.actorX[kGanymedeSlot] = hero.playerX;
        e.actorY[kGanymedeSlot] = -70.0f;
        e.eventStep = LastHallAfterTalk::FirstWords;
        break;
    // The machine appears 130 to the side it faces, at the hero's height, with ホロ and the phoenix
    // moved over it; RunTalkStep is then called in this same frame so the AfterWarp row starts
    // without a gap.
    case LastHallAfterTalk::Warp:
        e.actorX[kBeatenSlot] = e.actorFacing[kBeatenSlot] == 1 ? hero.playerX + 130.0f : hero.playerX - 130.0f;
        e.actorY[kBeatenSlot] = hero.playerY;
        PlayFieldSound(kSndWarp);
        e.actorX[kHoroSlot] = e.actorX[kPhoenixSlot] = e.actorX[kBeatenSlot];
        ChangeEventMusic(EventMusicTension);
        e.eventStep = LastHallAfterTalk::AfterWarp;
        RunTalkStep(kLastHallAfterTalk);
        break;
    case LastHallAfterTalk::Charge:
        e.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndHoroCharge);
        StartScreenShake(200, 5);
        e.eventStep = LastHallAfter::RedIn;
        break;
    // The red flash grows by 5 a frame and is clamped at 255; counting from 0 it is full after 51
    // frames, when the phoenix sound plays and ホロ's strike begins.
    case LastHallAfter::RedIn:
        e.choiceCursor += 5;
        if (e.choiceCursor >= kFullAlpha) {
            e.choiceCursor = kFullAlpha;
            PlayFieldSound(kSndHoroPhoenix);
            e.eventStep = LastHallAfter::HoroStrikes;
        }
        DrawFullScreenFlash(red, e.choiceCursor);
        break;
    // ホロ and the phoenix fall 14 a frame; while ホロ is still above 30 over the machine, the red
    // fades by 3 a frame. On arrival he is pinned exactly 30 above it, which is the equality
    // DrawLastHallAfter checks to draw the white figure.
    case LastHallAfter::HoroStrikes:
        e.actorY[kHoroSlot] += 14.0f;
        e.actorY[kPhoenixSlot] += 14.0f;
        if (e.actorY[kHoroSlot] < e.actorY[kBeatenSlot] - 30.0f) {
            e.choiceCursor -= 3;
            DrawFullScreenFlash(red, e.choiceCursor);
        } else {
            e.actorY[kHoroSlot] = e.actorY[kBeatenSlot] - 30.0f;
            PlayFieldSound(kSndHoroToEdge);
            e.choiceCursor = 0;
            DrawFullScreenFlash(White(), kOpaque);
            e.eventStep = LastHallAfter::GanymedeDives;
        }
        break;
    // ガニメデ and the phoenix fall only while ガニメデ is above the hero, 8 and 14 a frame; the step ends
    // in the first frame his y reaches the hero's.
    case LastHallAfter::GanymedeDives:
        if (hero.playerY > e.actorY[kGanymedeSlot]) {
            e.actorY[kPhoenixSlot] += 14.0f;
            e.actorY[kGanymedeSlot] += 8.0f;
        }
        if (e.actorY[kGanymedeSlot] >= hero.playerY) {
            PlayFieldSound(kSndGanymedeDash);
            e.eventStep = LastHallAfter::GanymedeLifts;
        }
        break;
    // ガニメデ rises 8 a frame back to y -70 with ホロ rising 9 a frame; the shake starts in the frame
    // he arrives.
    case LastHallAfter::GanymedeLifts:
        e.actorY[kHoroSlot] -= 9.0f;
        if (MoveUntil(e.actorY[kGanymedeSlot], -8.0f, Reach::AtMost, -70.0f, LastHallAfter::WhiteIn)) {
            StartScreenShake(200, 5);
        }
        break;
    // The white grows like the red, 51 frames from 0; then the Cry row follows, whose frames
    // RunLastHallAfter draws on full white.
    case LastHallAfter::WhiteIn:
        e.choiceCursor += 5;
        if (e.choiceCursor >= kFullAlpha) {
            e.choiceCursor = kFullAlpha;
            PlayFieldSound(kSndHoroTornado);
            e.eventStep = LastHallAfterTalk::Cry;
        }
        DrawFullScreenFlash(White(), e.choiceCursor);
        break;
    // eventCounters[0] starts at 255 and eventCounters[1] is left as it stands; both feed
    // DrawBeamColumn in the Beam step.
    case LastHallAfterTalk::BeamStart:
        e.messageWindowState = MessageWindow::None;
        e.eventCounters[0] = kFullAlpha;
        PlayFieldSound(kSndHoroPhoenix);
        StartScreenShake(155, 5);
        DrawFullScreenFlash(White(), kOpaque);
        e.choiceCursor = 0;
        e.eventStep = LastHallAfter::Beam;
        break;
    // Each frame the beam counters move by 1 and choiceCursor grows by 1, so from 0 the beam lasts
    // 255 frames. Then the screen fades out, the event ends, room 171 is loaded with 170 as the
    // previous room, the after flag is set and the hero's form is set back to Normal.
    case LastHallAfter::Beam:
        e.eventCounters[0] -= 1;
        e.eventCounters[1] += 1;
        e.choiceCursor += 1;
        DrawFullScreenFlash(White(), kOpaque);
        if (e.choiceCursor >= kFullAlpha) {
            FadeOutCapturedScreen();
            EndEvent();
            gameState.previousRoomId = 170;
            gameState.roomId = 171;
            gameState.eventFlags[StoryFlag::FinalFormsAfterSeen] = 1;
            gameState.currentForm = PlayerForm::Normal;
            sceneId = SceneId::RoomLoad;
            e.choiceCursor = 0;
        }
        break;
    default: EndEvent(); break;
    }
}

void DrawLastHallAfter() {
    const auto& e = eventState;
    const int32_t step = e.eventStep;
    const float machineX = e.actorX[kBeatenSlot], machineY = e.actorY[kBeatenSlot];
    const int32_t facing = e.actorFacing[kBeatenSlot];
    const float bobbedY = Bobbed(machineY, 5.0f, 200);
    // DrawBeamColumn gets eventCounters[1], which grows by 1 a frame, and 3 × eventCounters[0] −
    // 45, which starts at 720 and falls by 3 a frame.
    if (step == LastHallAfter::Beam) {
        DrawBeamColumn(machineX, facing, e.eventCounters[1], 3 * e.eventCounters[0] - 45);
        DrawFigure(kImgEnemyLastBoss2, 5, machineX, machineY, facing, 1.0, MachineTilt());
        // A white box over the whole 640 by 480 view is blended in by choiceCursor, the white
        // figure is drawn on top, and the blend mode is set back so later drawing is not blended.
        SetDrawBlendMode(1, e.choiceCursor);
        DrawBox(0, 0, 640, 480, White(), 1);
        DrawFigure(kImgWhiteLastBoss, 0, machineX, machineY, facing, 1.0, MachineTilt());
        SetDrawBlendMode(0, 0);
        return;
    }
    // The machine's frame follows the step's number: frame 6 bobbing up to LastWhole, frame 5
    // bobbing until GanymedeLifts, then frame 5 tilted and still.
    if (step <= LastHallAfterTalk::LastWhole) {
        DrawFigure(kImgEnemyLastBoss2, 6, machineX, bobbedY, facing);
    } else if (step < LastHallAfter::GanymedeLifts) {
        DrawFigure(kImgEnemyLastBoss2, 5, machineX, bobbedY, facing);
    } else {
        DrawFigure(kImgEnemyLastBoss2, 5, machineX, machineY, facing, 1.0, MachineTilt());
    }
    // An exact float comparison, true from the frame HoroStrikes pins ホロ 30 above the machine
    // until he moves away.
    if (e.actorY[kHoroSlot] == machineY - 30.0f) DrawFigure(kImgWhiteLastBoss, 0, machineX, bobbedY, facing);
    // The phoenix is drawn only on even frames, turned by kHalfPi.
    if (frameCounter % 2 == 0) {
        DrawFigure(kImgBulletPhoenix, 0, e.actorX[kPhoenixSlot], e.actorY[kPhoenixSlot], e.actorFacing[kPhoenixSlot],
                   1.0, kHalfPi);
    }
    if (step == LastHallAfter::GanymedeLifts) {
        DrawActor(kHoroSlot, kImgHoro, 6, 2, 8.0f);
    } else {
        DrawActor(kHoroSlot, kImgHoro, 8, 1, 1.0f);
    }
    DrawActor(kGanymedeSlot, kImgGanymede, 0, 2, 8.0f);
}

// While the hero is in the air the scene waits; with playerJumping at 1 the beaten machine is
// still drawn, with any other nonzero value nothing is.
void RunLastHallAfter() {
    if (hero.playerJumping != 0) {
        if (hero.playerJumping == 1) {
            DrawFigure(kImgEnemyLastBoss2, 6, eventState.actorX[kBeatenSlot],
                       Bobbed(eventState.actorY[kBeatenSlot], 5.0f, 200), eventState.actorFacing[kBeatenSlot]);
        }
        return;
    }
    FaceHeroAndActor(kBeatenSlot);
    FreezeHero();
    MarkEventFrame();
    // じい's cry stands on white, drawn before the figures.
    if (eventState.eventStep == LastHallAfterTalk::Cry) DrawFullScreenFlash(White(), kOpaque);
    if (!RunTalkStep(kLastHallAfterTalk)) RunLastHallAfterStep();
    // Once the Beam step sets the flag, the figures are no longer drawn, so the room change's last
    // frame shows none of them.
    if (gameState.eventFlags[StoryFlag::FinalFormsAfterSeen] == 0) DrawLastHallAfter();
}

// ---- Room 171: the falling deck -----------------------------------------------------

// The cast of the deck: ミミィ 0, ハカセ 1, ルナ 2, the machine 4, the hero
// 5, the beaten machine 6, ホロ 7 (the rescue vehicle in the ending),
// ガニメデ 8, the machine's beam 9.
constexpr int32_t kDeckHeroSlot = 5, kRescueSlot = 7;
// A pan moves the camera's target between x 250 and 750 at 15 a frame: 500 / 15 rounds up to 34
// frames.
constexpr float kDeckPanRight = 750.0f, kDeckPanLeft = 250.0f, kDeckPanStep = 15.0f;
constexpr float kLowerDeckY = 684.0f;
// The leap's run ends at x 290, its rise at y 100, and its dive at y 200.
constexpr float kLeapStartX = 290.0f, kLeapTopY = 100.0f, kLeapLandY = 200.0f;
constexpr float kHeroRunEndX = 1085.0f, kMachineSettleX = 680.0f, kMachineLowestY = 600.0f;
// The index, in the hero form's frame list, of the standing pose that the fade-in and the deck
// scene draw.
constexpr int32_t kHeroStanding = 4;

// The scene's own steps; the talk hands back the beam, the pans, ガニメデ's
// dash, the quake and the end (DeckIntroTalk).
namespace DeckIntro {
// The talk's rows of DeckIntroTalk share eventStep with these three steps.
enum : int32_t {
    FadeIn = 0,
    Beam = 35,
    Leap = 51,
};
}

// The sub-phases of the hero's leap, kept in eventCounters[0].
namespace Leap {
// The phases count up in order except that 2 is skipped; DrawDeckIntro compares phases with <=, so
// their numeric order matters.
enum : int32_t {
    Run = 0,
    Rise = 1,
    Dive = 3,
    Strike = 4,
    MachineFlung = 5,
    Fall = 6,
    Slide = 7,
};
}

// The deck as the fade-in shows it: the room, the hero standing and the
// cast in their places.
void DrawDeckFadeScene() {
    DrawAnimAtWorld(600.0f, 430.0f, 0, &field.roomLayerA, 1, 1.0f, 1.0, 0.0);
    DrawAnimAtWorld(600.0f, 430.0f, 0, &field.roomImage, 1, 1.0f, 1.0, 0.0);
    DrawAnimAtWorld(hero.playerX, hero.playerY, hero.playerFacing, &playerFormFrames[HeroForm()][kHeroStanding], 1, 1.0f,
                    1.0, 0.0);
    DrawActor(kLunaSlot, kImgLuna, 2, 1, 1.0f);
    DrawActor(kMimiiSlot, kImgMimii, 2, 1, 1.0f);
    DrawActor(kHakaseSlot, kImgHakase, 5, 1, 1.0f);
    DrawActor(kHoroSlot, kImgHoro, 0, 1, 1.0f);
    DrawActor(kGanymedeSlot, kImgGanymede, 8, 1, 1.0f);
}

// Faces the cast right, sets their places, fades the scene in from black with DrawDeckFadeScene,
// sets the draw brightness back to full after the fade, and starts the talk, all in one call.
void SetUpDeck() {
    auto& e = eventState;
    const int32_t facingRight[] = {kMimiiSlot, kHakaseSlot, kLunaSlot, kMachineSlot, kDeckHeroSlot, kHoroSlot,
                                   kGanymedeSlot};
    for (int32_t slot : facingRight) e.actorFacing[slot] = 1;
    // Slot 9 starts at x 700, from where the Beam step sends it left towards ホロ.
    const struct {
        int32_t slot;
        float x, y;
    } places[] = {{kMimiiSlot, 218, 234}, {kHakaseSlot, 258, 234}, {kDeckHeroSlot, 178, 234}, {kMachineSlot, 850, 234},
                  {kLunaSlot, 148, 234},  {kHoroSlot, 45, 234},    {kGanymedeSlot, 100, 226}, {kPhoenixSlot, 700, 234}};
    for (const auto& p : places) {
        e.actorX[p.slot] = p.x;
        e.actorY[p.slot] = p.y;
    }
    SetDrawBright(0, 0, 0);
    hero.playerJumping = 0;
    FadeInScene(DrawDeckFadeScene, false);
    e.choiceCursor = 0;
    PlayFieldSound(kSndTalkOn);
    SetDrawBright(255, 255, 255);
    e.eventStep = DeckIntroTalk::FirstWords;
}

// The hero's figure in slot 5 and the camera's target move together.
void MoveHeroAndTarget(float dx, float dy) {
    eventState.actorX[kDeckHeroSlot] += dx;
    eventState.actorY[kDeckHeroSlot] += dy;
    hero.playerX += dx;
    hero.playerY += dy;
}

// The beam column of the flung machine fades by 2 a frame and grows; when
// it has faded out, its growth starts again.
void FadeBeamColumn() {
    // Started at 255 when the machine is flung, the column fades out after 128 frames (255 − 2 ×
    // 128 = −1), when both counters are set back to 0 and the growth starts again.
    auto& e = eventState;
    e.eventCounters[1] += 1;
    e.eventCounters[2] -= 2;
    if (e.eventCounters[2] <= 0) e.eventCounters[2] = e.eventCounters[1] = 0;
}

// The leap's phase lives in eventCounters[0] while eventStep stays at Leap; the slide's end moves
// eventStep on to the talk.
void RunLeap() {
    auto& e = eventState;
    int32_t& phase = e.eventCounters[0];
    switch (phase) {
    // From the set-up x 178 the run takes 28 frames at 4 a frame; the hero's x is then pinned at
    // the start point together with slot 5's.
    case Leap::Run:
        MoveHeroAndTarget(4.0f, 0.0f);
        if (e.actorX[kDeckHeroSlot] >= kLeapStartX) {
            e.actorX[kDeckHeroSlot] = hero.playerX = kLeapStartX;
            PlayFieldSound(kSndJump);
            phase = Leap::Rise;
        }
        break;
    // From y 234 the rise takes 67 frames at 2 a frame, carrying the hero 335 to the right.
    case Leap::Rise:
        MoveHeroAndTarget(5.0f, -2.0f);
        if (e.actorY[kDeckHeroSlot] <= kLeapTopY) {
            e.actorY[kDeckHeroSlot] = hero.playerY = kLeapTopY;
            phase = Leap::Dive;
        }
        break;
    // The dive from y 100 to 200 takes 40 frames at 2.5 a frame, 6 to the right each.
    case Leap::Dive:
        MoveHeroAndTarget(6.0f, 2.5f);
        if (e.actorY[kDeckHeroSlot] >= kLeapLandY) {
            e.actorY[kDeckHeroSlot] = hero.playerY = kLeapLandY;
            phase = Leap::Strike;
        }
        break;
    // A single frame: a white flash and the crash sound, then the machine is flung.
    case Leap::Strike:
        DrawFullScreenFlash(White(), kOpaque);
        PlayFieldSound(kSndGanymedeCrash);
        phase = Leap::MachineFlung;
        break;
    // The machine is pushed right 3 a frame from its set-up x 850 to 980, about 44 frames, while
    // the hero rises 2 a frame.
    case Leap::MachineFlung:
        MoveHeroAndTarget(0.0f, -2.0f);
        e.actorX[kMachineSlot] += 3.0f;
        if (e.actorX[kMachineSlot] >= 980.0f) {
            e.eventCounters[2] = kFullAlpha;
            PlayFieldSound(kSndHoroPhoenix);
            phase = Leap::Fall;
        }
        break;
    // The fall ends on hero.playerY, not slot 5's y; slot 5 is pinned to the lower deck at once,
    // and the hero's y only at the slide's end.
    case Leap::Fall:
        FadeBeamColumn();
        e.actorFacing[kMachineSlot] = 0;
        MoveHeroAndTarget(1.0f, 5.0f);
        e.actorX[kMachineSlot] -= 2.0f;
        e.actorY[kMachineSlot] += 3.0f;
        if (hero.playerY >= kLowerDeckY) {
            PlayFieldSound(kSndSliding);
            e.actorY[kDeckHeroSlot] = kLowerDeckY;
            hero.playerFacing = 1;
            e.actorFacing[kDeckHeroSlot] = 1;
            e.actorFacing[kMachineSlot] = 0;
            phase = Leap::Slide;
        }
        break;
    // The hero slides right 2 a frame up to kHeroRunEndX while the machine sinks until its x is at
    // most 680, its y held at 600; the talk goes on once both hold.
    case Leap::Slide:
        FadeBeamColumn();
        if (e.actorX[kDeckHeroSlot] < kHeroRunEndX) MoveHeroAndTarget(2.0f, 0.0f);
        if (e.actorX[kMachineSlot] >= kMachineSettleX) {
            e.actorX[kMachineSlot] -= 2.0f;
            e.actorY[kMachineSlot] += 4.0f;
            if (e.actorY[kMachineSlot] > kMachineLowestY) e.actorY[kMachineSlot] = kMachineLowestY;
        }
        if (e.actorX[kDeckHeroSlot] >= kHeroRunEndX && e.actorX[kMachineSlot] <= kMachineSettleX) {
            PlayFieldSound(kSndTalkOn);
            hero.playerY = kLowerDeckY;
            e.eventStep = DeckIntroTalk::AfterLeap;
        }
        break;
    default: break;
    }
}

// A pan of the camera's target; true in the frame it arrives.
bool Pan(float step, Reach comparison, float limit, int32_t nextStep) {
    eventState.messageWindowState = MessageWindow::None;
    return MoveUntil(hero.playerX, step, comparison, limit, nextStep);
}

void RunDeckIntroStep() {
    auto& e = eventState;
    switch (e.eventStep) {
    case DeckIntro::FadeIn: SetUpDeck(); break;
    case DeckIntroTalk::BeamSound:
        e.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndHadouBeam);
        e.eventStep = DeckIntro::Beam;
        break;
    // The beam moves left 13 and ホロ right 8 a frame, closing 21 a frame; from 700 and 45, with
    // ホロ's 40 added, they meet after 30 frames.
    case DeckIntro::Beam:
        e.actorX[kPhoenixSlot] -= 13.0f;
        e.actorX[kHoroSlot] += 8.0f;
        if (e.actorX[kHoroSlot] + 40.0f >= e.actorX[kPhoenixSlot]) {
            PlayFieldSound(kSndDefeated);
            e.actorX[kPhoenixSlot] = -100.0f;
            DrawFullScreenFlash(White(), kOpaque);
            e.eventStep = DeckIntroTalk::HoroWounded;
        }
        break;
    case DeckIntroTalk::PanToMachine:
        if (Pan(kDeckPanStep, Reach::AtLeast, kDeckPanRight, DeckIntroTalk::JiiCurses)) {
            ChangeEventMusic(EventMusicLastBossFirst);
        }
        break;
    case DeckIntroTalk::PanBack: Pan(-kDeckPanStep, Reach::AtMost, kDeckPanLeft, DeckIntroTalk::Escape); break;
    // The talk is run in this same frame, so GanymedeAnswers starts without a gap.
    case DeckIntroTalk::GanymedeDash:
        e.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndGanymedeDash);
        e.eventStep = DeckIntroTalk::GanymedeAnswers;
        RunTalkStep(kDeckIntroTalk);
        break;
    case DeckIntroTalk::PanToCharge:
        if (Pan(kDeckPanStep, Reach::AtLeast, kDeckPanRight, DeckIntroTalk::ChargeTalk)) PlayFieldSound(kSndCharge);
        break;
    case DeckIntroTalk::PanBackToHero:
        // When the pan back arrives, the hero's x is set back to slot 5's x, so the leap moves
        // both from the same point.
        if (Pan(-kDeckPanStep, Reach::AtMost, kDeckPanLeft, DeckIntro::Leap)) hero.playerX = e.actorX[kDeckHeroSlot];
        break;
    case DeckIntro::Leap: RunLeap(); break;
    // As with the dash, the talk's next row starts in the same frame as the quake.
    case DeckIntroTalk::Quake:
        PlayFieldSound(kSndZugoon);
        StartScreenShake(120, 5);
        e.eventStep = DeckIntroTalk::Sinking;
        RunTalkStep(kDeckIntroTalk);
        break;
    case DeckIntroTalk::End:
        EndEventWithFlag(StoryFlag::LastBattleBegun);
        ChangeEventMusic(EventMusicLastBossThird);
        break;
    default: EndEvent(); break;
    }
}

void DrawDeckIntro() {
    const auto& e = eventState;
    const int32_t step = e.eventStep, phase = e.eventCounters[0];
    // The phase is read in every step; the beam column is drawn only during the fall and the
    // slide.
    if (phase == Leap::Fall || phase == Leap::Slide) {
        DrawBeamColumn(e.actorX[kMachineSlot], e.actorFacing[kMachineSlot], e.eventCounters[1], e.eventCounters[2]);
    }
    const float machineY = Bobbed(e.actorY[kMachineSlot], 5.0f, 200);
    const int32_t machineFacing = e.actorFacing[kMachineSlot];
    // The machine's frame: turned in the flung and falling phases, frame 4 from PanToCharge until
    // the strike, frame 0 after that, frame 2 before.
    if (step == DeckIntro::Leap && (phase == Leap::MachineFlung || phase == Leap::Fall)) {
        DrawFigure(kImgEnemyLastBoss3, 3, e.actorX[kMachineSlot], machineY, machineFacing, 1.0, kHalfPi);
    } else if (step >= DeckIntroTalk::PanToCharge && step <= DeckIntro::Leap && phase <= Leap::Strike) {
        DrawFigure(kImgEnemyLastBoss3, 4, e.actorX[kMachineSlot], machineY, machineFacing);
    } else if (step >= DeckIntro::Leap) {
        DrawFigure(kImgEnemyLastBoss3, 0, e.actorX[kMachineSlot], machineY, machineFacing);
    } else {
        DrawFigure(kImgEnemyLastBoss3, 2, e.actorX[kMachineSlot], machineY, machineFacing);
    }
    // The hero in slot 5: standing, or his leap's poses.
    const int32_t* poses = playerFormFrames[HeroForm()];
    // The run draws 4 poses from pose 0 at 12 a second; the other phases draw one pose each, and
    // the slide uses pose 11.
    int32_t pose = kHeroStanding, poseCount = 1;
    if (step == DeckIntro::Leap) {
        switch (phase) {
        case Leap::Run: pose = 0, poseCount = 4; break;
        case Leap::Rise: pose = 5; break;
        case Leap::Dive:
        case Leap::Strike: pose = 8; break;
        case Leap::MachineFlung:
        case Leap::Fall: pose = 6; break;
        default: pose = 11; break;
        }
    }
    DrawAnimAtWorld(e.actorX[kDeckHeroSlot] + static_cast<float>(screenShake.shakeOffsetX),
                    e.actorY[kDeckHeroSlot] + static_cast<float>(screenShake.shakeOffsetY), e.actorFacing[kDeckHeroSlot],
                    poses + pose, poseCount, 12.0f, 1.0, 0.0);
    DrawActor(kLunaSlot, kImgLuna, 2, 1, 1.0f);
    DrawActor(kMimiiSlot, kImgMimii, 2, 1, 1.0f);
    DrawActor(kHakaseSlot, kImgHakase, 5, 1, 1.0f);
    DrawActor(kHoroSlot, kImgHoro, step >= DeckIntroTalk::HoroWounded ? 9 : 0, 1, 1.0f);
    if (step >= DeckIntroTalk::GanymedeDash) {
        DrawActor(kGanymedeSlot, kImgGanymede, 0, 2, kWalkFps);
    } else {
        DrawActor(kGanymedeSlot, kImgGanymede, 8, 1, 1.0f);
    }
    DrawActor(kPhoenixSlot, kImgBulletMedo, 2, 1, 1.0f);
    // The charge circle is drawn 170 left of the machine, on even frames only, from ChargeTalk
    // until the strike.
    const bool charging = step >= DeckIntroTalk::ChargeTalk && step <= DeckIntro::Leap && phase <= Leap::Strike;
    if (charging && frameCounter % 2 == 0) {
        DrawChargeCircle(e.actorX[kMachineSlot] - 170.0f + static_cast<float>(screenShake.shakeOffsetX),
                         machineY + static_cast<float>(screenShake.shakeOffsetY), 100);
    }
}

// Room 171's scene frame: the hero faces right and is held still, facings change with the standing
// message, then the talk or the step runs, and the draw follows while the flag is clear.
void RunDeckIntro() {
    FreezeHero();
    hero.playerFacing = 1;
    MarkEventFrame();
    auto& e = eventState;
    if (e.eventStep == DeckIntroTalk::HoroFaces) e.actorFacing[kHoroSlot] = 0;
    if (e.eventStep == DeckIntroTalk::HoroWounded) {
        e.actorFacing[kMimiiSlot] = e.actorFacing[kHakaseSlot] = e.actorFacing[kLunaSlot] = 0;
        e.actorFacing[kDeckHeroSlot] = 0;
    }
    if (!RunTalkStep(kDeckIntroTalk)) RunDeckIntroStep();
    if (gameState.eventFlags[StoryFlag::LastBattleBegun] == 0) DrawDeckIntro();
}

// The scene's own steps; the talk hands back the charge and the blast
// (DeckEndingTalk).
namespace DeckEnding {
enum : int32_t {
    SetUp = 0,
    WhiteIn = 4,
    Rescue = 7,
    End = 8,
};
}

void DrawBeatenMachine() {
    DrawFigure(kImgEnemyLastBoss3, 0, eventState.actorX[kBeatenSlot], eventState.actorY[kBeatenSlot],
               eventState.actorFacing[kBeatenSlot]);
}

// The steps of the ending on the deck, again sharing eventStep with DeckEndingTalk's rows.
void RunDeckEndingStep() {
    auto& e = eventState;
    switch (e.eventStep) {
    // The rescue vehicle waits off the right at x 1650 at the hero's height.
    case DeckEnding::SetUp:
        PlayFieldSound(kSndTalkOn);
        e.actorX[kRescueSlot] = 1650.0f;
        e.actorY[kRescueSlot] = hero.playerY;
        e.actorFacing[kRescueSlot] = 1;
        FaceHeroAndActor(kBeatenSlot);
        e.eventStep = DeckEndingTalk::FirstWords;
        break;
    case DeckEndingTalk::Charge:
        e.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndHoroCharge);
        StartScreenShake(80, 5);
        e.eventStep = DeckEnding::WhiteIn;
        break;
    // 51 frames of white from 0; the cursor is set back to 0, which the Rescue step counts from.
    case DeckEnding::WhiteIn:
        e.choiceCursor += 5;
        DrawFullScreenFlash(White(), e.choiceCursor);
        if (e.choiceCursor >= kFullAlpha) {
            e.choiceCursor = 0;
            e.eventStep = DeckEndingTalk::Curse;
        }
        break;
    case DeckEndingTalk::Blast:
        e.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndHoroPhoenix);
        StartScreenShake(260, 7);
        DrawFullScreenFlash(White(), kOpaque);
        e.eventStep = DeckEnding::Rescue;
        break;
    // The vehicle moves left 15 a frame, taking 86 frames from 1650 to 360, where it stops and the
    // hero rises 3 a frame; the step lasts 255 frames of choiceCursor.
    case DeckEnding::Rescue:
        e.choiceCursor += 1;
        e.actorX[kRescueSlot] -= 15.0f;
        DrawFullScreenFlash(White(), kOpaque);
        if (e.actorX[kRescueSlot] <= 360.0f) {
            e.actorX[kRescueSlot] = 360.0f;
            hero.playerY -= 3.0f;
        }
        // The vehicle has reached the hero: he is carried off.
        if (hero.playerX >= e.actorX[kRescueSlot]) hero.playerX = 1800.0f;
        if (e.choiceCursor >= kFullAlpha) {
            e.choiceCursor = kFullAlpha;
            e.eventStep = DeckEnding::End;
        }
        break;
    // WaitTimer is DxLib's blocking wait in milliseconds, so this step holds the frame 1.5 seconds
    // on white before fading out and again before room 175 loads.
    case DeckEnding::End:
        DrawFullScreenFlash(White(), kOpaque);
        WaitTimer(1500);
        FadeOutCapturedScreen();
        EndEvent();
        gameState.eventFlags[StoryFlag::DeckEndingSeen] = 1;
        gameState.roomId = 175;
        gameState.previousRoomId = 171;
        // The screen stays black a while before the ending flight.
        WaitTimer(7000);
        sceneId = SceneId::RoomLoad;
        break;
    default: EndEvent(); break;
    }
}

// Like the after scene in room 170, the ending waits for a landed hero, drawing the beaten machine
// only while playerJumping is 1.
void RunDeckEnding() {
    if (hero.playerJumping != 0) {
        if (hero.playerJumping == 1) DrawBeatenMachine();
        return;
    }
    FreezeHero();
    MarkEventFrame();
    if (eventState.eventStep == DeckEndingTalk::Curse) DrawFullScreenFlash(White(), kOpaque);
    if (!RunTalkStep(kDeckEndingTalk)) RunDeckEndingStep();
    if (gameState.eventFlags[StoryFlag::DeckEndingSeen] != 0) return;
    const int32_t step = eventState.eventStep;
    // The machine is drawn up to the Rescue step, where its white figure is blended over it by
    // choiceCursor, the same cursor that ends the step.
    if (step <= DeckEnding::Rescue) DrawBeatenMachine();
    if (step == DeckEnding::Rescue) {
        DrawFigureBlended(kImgLastWhite, 0, eventState.actorX[kBeatenSlot], eventState.actorY[kBeatenSlot],
                          eventState.actorFacing[kBeatenSlot], eventState.choiceCursor);
    }
    DrawActor(kRescueSlot, kImgVehicle3, 0, 1, 1.0f);
}

// ---- Room 175: the ending flight ------------------------------------------------------

constexpr float kAboveTheView = -100.0f;
// The cast: the vehicle 0, the pillar 1, ガニメデ 2, ホロ riding him 3.
constexpr int32_t kVehicleSlot = 0, kPillarSlot = 1, kRiderGanymedeSlot = 2, kRiderHoroSlot = 3;
// The bob shared by the flights' vehicles, their riders and the vehicle standing at the gate.
constexpr int32_t kFlightBobPeriod = 160;
constexpr float kFlightBob = 10.0f;

// The flight's own steps; the talk hands back the riders' drift and dash
// and the ending music (EndingFlightTalk).
namespace EndingFlight {
enum : int32_t {
    SetUp = 0,
    FlyIn = 1,
    Music = 2,
    RidersLeave = 22,
    FlyAway = 34,
};
}

void RunEndingFlightStep() {
    auto& e = eventState;
    switch (e.eventStep) {
    // choiceCursor holds the vehicle's scale in hundredths; DrawEndingFlight divides it by 100, so
    // 100 draws it at full size.
    case EndingFlight::SetUp:
        e.actorX[kVehicleSlot] = 740.0f;
        e.actorY[kVehicleSlot] = 240.0f;
        e.actorFacing[kVehicleSlot] = 1;
        e.choiceCursor = 100;
        e.actorX[kPillarSlot] = -150.0f;
        e.actorY[kPillarSlot] = 300.0f;
        e.actorX[kRiderGanymedeSlot] = 670.0f;
        e.actorY[kRiderGanymedeSlot] = 300.0f;
        e.actorFacing[kRiderGanymedeSlot] = 0;
        e.actorX[kRiderHoroSlot] = 665.0f;
        e.actorY[kRiderHoroSlot] = 265.0f;
        e.actorFacing[kRiderHoroSlot] = 1;
        PlayFieldSound(kSndVehicle);
        e.eventStep = EndingFlight::FlyIn;
        break;
    // The vehicle flies in from 740 to 320 at 1 a frame: 420 frames.
    case EndingFlight::FlyIn: MoveUntil(e.actorX[kVehicleSlot], -1.0f, Reach::AtMost, 320.0f, EndingFlight::Music); break;
    case EndingFlight::Music:
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicVillage);
        e.eventStep = EndingFlightTalk::FirstWords;
        break;
    // ガニメデ drifts left 1 a frame from 670 to 270, 400 frames, with both riders rising 0.4 a frame,
    // 160 in all.
    case EndingFlightTalk::RidersDrift:
        e.messageWindowState = MessageWindow::None;
        e.actorX[kRiderHoroSlot] -= 1.0f;
        e.actorY[kRiderGanymedeSlot] -= 0.4f;
        e.actorY[kRiderHoroSlot] -= 0.4f;
        if (MoveUntil(e.actorX[kRiderGanymedeSlot], -1.0f, Reach::AtMost, 270.0f, EndingFlightTalk::RidersTalk)) {
            PlayFieldSound(kSndTalkOn);
        }
        break;
    case EndingFlightTalk::RidersDash:
        e.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndGanymedeDash);
        e.eventStep = EndingFlight::RidersLeave;
        break;
    // The riders leave at 3 a frame until ガニメデ is past x -100.
    case EndingFlight::RidersLeave:
        e.actorX[kRiderHoroSlot] -= 3.0f;
        if (MoveUntil(e.actorX[kRiderGanymedeSlot], -3.0f, Reach::AtMost, -100.0f, EndingFlightTalk::AfterRiders)) {
            PlayFieldSound(kSndTalkOn);
        }
        break;
    case EndingFlightTalk::EndingMusic:
        e.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndVehicle);
        ChangeEventMusic(EventMusicEnding);
        e.eventStep = EndingFlight::FlyAway;
        break;
    // From 320 the vehicle flies left 3 a frame to −250: 190 frames.
    case EndingFlight::FlyAway:
        e.actorX[kVehicleSlot] -= 3.0f;
        if (e.actorX[kVehicleSlot] <= -250.0f) {
            FadeOutCapturedScreen();
            // The staff roll counts its pages in the cleared event record.
            EndEventWithFlag(StoryFlag::EndingFlightSeen);
            sceneId = SceneId::StaffRoll;
            LoadStaffRollPages();
        }
        break;
    default: EndEvent(); break;
    }
}

void DrawEndingFlight() {
    const auto& e = eventState;
    DrawFigure(kImgPillar3, 0, e.actorX[kPillarSlot], e.actorY[kPillarSlot], 0);
    DrawFigure(kImgVehicle2, 0, e.actorX[kVehicleSlot], Bobbed(e.actorY[kVehicleSlot], kFlightBob, kFlightBobPeriod),
               e.actorFacing[kVehicleSlot], e.choiceCursor / 100.0);
    DrawActorBobbing(kRiderGanymedeSlot, kImgGanymede, 0, 2, kWalkFps, kFlightBob, kFlightBobPeriod);
    DrawActorBobbing(kRiderHoroSlot, kImgHoro, 0, 1, 1.0f, kFlightBob, kFlightBobPeriod);
}

void RunEndingFlight() {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    if (!RunTalkStep(kEndingFlightTalk)) RunEndingFlightStep();
    if (gameState.eventFlags[StoryFlag::EndingFlightSeen] == 0) DrawEndingFlight();
}

// ---- Room 156: the flight to the fortress ------------------------------------------

constexpr int32_t kNightFlightRoom = 156, kGateRoom = 157, kLastSaveRoom = 167;
constexpr int32_t kFlightVehicleSlot = 0, kGardenSlot = 1;

// The flight's own steps; the talk hands back the flight on
// (NightFlightTalk::FlyOn).
namespace NightFlight {
// Scale is 0 so that it runs first; SetUp is numbered 100 and reached only from it.
enum : int32_t {
    Scale = 0,
    SetUp = 100,
    FlyIn = 1,
    Music = 2,
    GardenNears = 26,
    Shrink = 27,
    Close = 28,
    End = 49,
};
}

void DrawNightFlight() {
    const auto& e = eventState;
    DrawFigure(kImgSkyGardenView, 0, e.actorX[kGardenSlot], Bobbed(e.actorY[kGardenSlot], 3.0f, kFlightBobPeriod), 0);
    DrawFigure(kImgVehicle2, 0, e.actorX[kFlightVehicleSlot],
               Bobbed(e.actorY[kFlightVehicleSlot], kFlightBob, kFlightBobPeriod), e.actorFacing[kFlightVehicleSlot],
               e.choiceCursor / 100.0);
}

void RunNightFlightStep() {
    auto& e = eventState;
    switch (e.eventStep) {
    case NightFlight::Scale:
        e.choiceCursor = 100;
        e.eventStep = NightFlight::SetUp;
        break;
    case NightFlight::SetUp:
        e.actorFacing[kFlightVehicleSlot] = 0;
        e.actorX[kFlightVehicleSlot] = -100.0f;
        e.actorY[kFlightVehicleSlot] = 240.0f;
        e.actorX[kGardenSlot] = 815.0f;
        e.actorY[kGardenSlot] = 320.0f;
        e.eventStep = NightFlight::FlyIn;
        break;
    // The vehicle flies in from −100 to 300 at 1 a frame: 400 frames.
    case NightFlight::FlyIn:
        MoveUntil(e.actorX[kFlightVehicleSlot], 1.0f, Reach::AtLeast, 300.0f, NightFlight::Music);
        break;
    case NightFlight::Music:
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicChildren);
        e.eventStep = NightFlightTalk::FirstWords;
        break;
    // In the frame it reaches 700 the vehicle drops to y 290 and turns to facing 1, ready to fly
    // back past the garden.
    case NightFlightTalk::FlyOn:
        e.messageWindowState = MessageWindow::None;
        if (MoveUntil(e.actorX[kFlightVehicleSlot], 3.0f, Reach::AtLeast, 700.0f, NightFlight::GardenNears)) {
            e.actorY[kFlightVehicleSlot] = 290.0f;
            e.actorFacing[kFlightVehicleSlot] = 1;
        }
        break;
    // The garden nears from 815 to 520 at 1 a frame, 295 frames, and the scale is set to 100 for
    // the shrink.
    case NightFlight::GardenNears:
        if (MoveUntil(e.actorX[kGardenSlot], -1.0f, Reach::AtMost, 520.0f, NightFlight::Shrink)) e.choiceCursor = 100;
        break;
    // The scale falls by 1 on even frames only, so from 100 the shrink lasts about 200 frames
    // while the garden and the vehicle drift left.
    case NightFlight::Shrink:
        e.actorX[kGardenSlot] -= 1.0f;
        e.actorX[kFlightVehicleSlot] -= 2.0f;
        if (frameCounter % 2 == 0) e.choiceCursor -= 1;
        if (e.choiceCursor <= 0) e.eventStep = NightFlight::Close;
        break;
    case NightFlight::Close:
        e.messageWindowState = MessageWindow::None;
        e.eventStep = NightFlight::End;
        break;
    default: EndEvent(); break;
    }
}

// The End step is taken before the talk: the view is drawn once more so the captured screen holds
// it, then it fades out and room 157 is loaded.
void RunNightFlight() {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    if (eventState.eventStep == NightFlight::End) {
        DrawNightFlight();
        FadeOutCapturedScreen();
        EndEventWithFlag(StoryFlag::NightFlightSeen);
        gameState.roomId = kGateRoom;
        gameState.previousRoomId = kNightFlightRoom;
        sceneId = SceneId::RoomLoad;
        PlayFieldSound(kSndVehicle);
        return;
    }
    if (!RunTalkStep(kNightFlightTalk)) RunNightFlightStep();
    DrawNightFlight();
}

// ---- Rooms 157 and 167: the gate and the last save point ----------------------------

// The vehicle-swap penguin in slot 11 at (x, y), and its trigger: Up in
// x - 10 .. x + 10, y - 10 .. y + 30.
void RunVehicleSwapPoint(int16_t x, int16_t y) {
    // The penguin's place is written to slot 11 in every frame the point runs.
    eventState.actorX[kFirstChestSlot] = x;
    eventState.actorY[kFirstChestSlot] = y;
    DrawStripAtWorld(x, y, 0, kImgWarpPenpen, 0, 6, 3.0f);
    if (hero.playerX >= static_cast<float>(x - 10)) TrySwapVehicleRooms(x + 10, y - 10, y + 30);
}

constexpr SavePointFixture kGateSavePoint = {465, 524, kSavePointSlot};
constexpr SavePointFixture kGateSavePoints[] = {kGateSavePoint};
constexpr int16_t kGateSwapX = 520, kGateSwapY = 524;
constexpr TalkZoneFixture kGateTalkZones[] = {{152, 212, 490, 540, 0, 1}};
// The walk-off exit into the fortress lies on the floor the hero arrives on
// from room 159, so it is tried here rather than listed with the tables the
// stand-in world lays floors under.
constexpr ExitFixture kGateExit = {ExitKind::WalkRight, 597, 630, 394, 560, kGateRoom, 159, 2};
constexpr EventSpot kGateSpots[] = {{kGateSwapX, kGateSwapY}};
constexpr int32_t kLiberoSlot = 0;

// The landing's own steps: the hero turns, the talk sound; the talk hands
// back the end (LandingTalk::End).
namespace Landing {
enum : int32_t {
    Turn = 0,
    TalkSound = 1,
};
}

// The talk runs first; only steps it declines reach the switch, and any unknown step ends the
// event.
void RunLandingTalk() {
    MarkEventFrame();
    if (RunTalkStep(kLandingTalk)) return;
    switch (eventState.eventStep) {
    case Landing::Turn:
        hero.playerFacing = 1;
        eventState.eventStep = Landing::TalkSound;
        break;
    case Landing::TalkSound:
        PlayFieldSound(kSndTalkOn);
        eventState.eventStep = LandingTalk::FirstWords;
        break;
    case LandingTalk::End: EndEventWithFlag(StoryFlag::FortressLandingSeen); break;
    default: EndEvent(); break;
    }
}

// Only the FlyBack step moves the hero to room 140; any other step the talk declines ends the
// event in place.
void RunLiberoAtTheGate() {
    MarkEventFrame();
    if (RunTalkStep(kLiberoAtTheGateTalk)) return;
    if (eventState.eventStep == LiberoAtTheGateTalk::FlyBack) {
        EndEvent();
        gameState.roomId = 140;
        gameState.previousRoomId = kGateRoom;
        sceneId = SceneId::RoomLoad;
        PlayFieldSound(kSndVehicle);
        return;
    }
    EndEvent();
}

constexpr SavePointFixture kLastSavePoint = {150, 304, kSavePointSlot};
constexpr SavePointFixture kLastSavePoints[] = {kLastSavePoint};
constexpr int16_t kLastSwapX = 450, kLastSwapY = 304;
// The pit to the hall of the last fight is tried first; its zone reaches
// below the room's bottom, so the hero falls into it through the floor.
constexpr ExitFixture kLastSaveExits[] = {
    {ExitKind::Touch, 245, 400, 460, 540, kLastSaveRoom, 170, 0},
    {ExitKind::WalkLeft, kNoBound, 20, 161, 340, kLastSaveRoom, 166, 2},
};
// The event spot stands 10 below the swap point.
constexpr EventSpot kLastSaveSpots[] = {{kLastSwapX, kLastSwapY + 10}};

}  // namespace

const RoomFixtures kRoom157Fixtures = {
    .roomId = kGateRoom,
    .savePoints = kGateSavePoints,
    .talkZones = kGateTalkZones,
    .eventSpots = kGateSpots,
};

const RoomFixtures kRoom167Fixtures = {
    .roomId = kLastSaveRoom,
    .savePoints = kLastSavePoints,
    .exits = kLastSaveExits,
    .eventSpots = kLastSaveSpots,
};

namespace {

}  // namespace

void RunRoom156Script() {
    // The hero stays above the view, whatever the flags.
    hero.playerY = kAboveTheView;
    if (gameState.eventFlags[StoryFlag::NightFlightSeen] == 0) RunNightFlight();
}
// The landing talk runs until its flag is set, and ribero's talk zone is offered only after it, so
// the two talks never both start.
void RunRoom157Script() {
    const auto& flags = gameState.eventFlags;
    if (flags[StoryFlag::FortressLandingSeen] == 0) RunLandingTalk();
    if (eventState.talkZone == 1) RunLiberoAtTheGate();
    RunSavePoint(kGateSavePoint);
    // The swap point appears at the gate only once room 167 has been reached; RunRoom167Script
    // sets that flag each time it runs.
    if (flags[StoryFlag::LastSaveRoomReached] == 1) RunVehicleSwapPoint(kGateSwapX, kGateSwapY);
    DrawFigure(kImgVehicle, 0, 100.0f, Bobbed(495.0f, 5.0f, kFlightBobPeriod), 0);
    // ribero faces 0 unless a talk has started, when his facing is left as the talk sets it; his
    // place is written again in every frame.
    if (eventState.talkStarted == 0) eventState.actorFacing[kLiberoSlot] = 0;
    eventState.actorX[kLiberoSlot] = 180.0f;
    eventState.actorY[kLiberoSlot] = kDeckFloorY;
    DrawActor(kLiberoSlot, kImgLibero, 2, 1, 1.0f);
    if (flags[StoryFlag::FortressLandingSeen] == 1) OfferTalkZones(kGateTalkZones);
    RunExits({&kGateExit, 1});
}
void RunRoom167Script() {
    gameState.eventFlags[StoryFlag::LastSaveRoomReached] = 1;
    RunSavePoint(kLastSavePoint);
    RunVehicleSwapPoint(kLastSwapX, kLastSwapY);
    RunExits(kLastSaveExits);
}

// The intro runs at the final stage until seen, the boss phases are tried every frame, and the
// after scene runs only between the defeat being shown and its own flag.
void RunRoom170Script() {
    const auto& flags = gameState.eventFlags;
    if (gameState.storyStage == kFinalStage && flags[StoryFlag::LastHallIntroSeen] == 0) RunLastHallIntro();
    RunLastHallPhases();
    if (flags[StoryFlag::LastHallDefeatShown] == 1 && flags[StoryFlag::FinalFormsAfterSeen] == 0) RunLastHallAfter();
}

// Room 171 follows the same order as room 170: the intro, then the third boss setup, then the
// ending between the deck's defeat flag and its own.
void RunRoom171Script() {
    const auto& flags = gameState.eventFlags;
    if (gameState.storyStage == kFinalStage && flags[StoryFlag::LastBattleBegun] == 0) RunDeckIntro();
    if (RunBossSetup(SetupLastBossThird) == BossSetupResult::Ran) DrawNewBossRecords();
    if (flags[StoryFlag::DeckDefeatShown] == 1 && flags[StoryFlag::DeckEndingSeen] == 0) RunDeckEnding();
}
void RunRoom175Script() {
    // The hero stands above the view, unseen, whatever the flags.
    hero.playerY = kAboveTheView;
    if (gameState.eventFlags[StoryFlag::EndingFlightSeen] == 0) RunEndingFlight();
}
