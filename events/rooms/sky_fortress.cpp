// The sky fortress (rooms 156 to 175): the flight there, its gate and
// halls, the final battles and the ending flight.
#include "action/enemy_drawing.h"
#include "dxlib.h"
#include "events/boss_setups.h"
#include "events/dialogue.h"
#include "events/event_steps.h"
#include "events/fades.h"
#include "events/room_fixtures.h"
#include "events/rooms/fixture_registry.h"
#include "events/rooms/late_scene_kit.h"
#include "events/rooms/room_scripts.h"
#include "events/talk/talks.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/field.h"

namespace {

// The storyStage at which room 170's intro plays.
constexpr int32_t kFinalStage = 21;
// The deck's floor line: the hero falls to it, and the friends and ルナ stand on it.
constexpr float kDeckFloorY = 524.0f;
constexpr float kWalkFps = 6.0f;
constexpr int32_t kFullAlpha = 255;
constexpr double kQuarterTurn = 1.5707963267948966;
// The size of MachineTilt's lean; its sign comes from the machine's facing.
constexpr double kEighthTurn = 0.39269908169872414;

// Draws each of the field's room enemies, from slot 0 up to roomEnemyCount - 1, in a frame where a
// boss set-up reports Ran; a count of 0 draws none.
void DrawNewBossRecords() {
    for (int32_t slot = 0; slot < field.roomEnemyCount; ++slot) DrawRoomEnemy(slot);
}

unsigned int White() { return GetColor(255, 255, 255); }

// ---- Room 170: the hall of the last fight ---------------------------------------

namespace LastHallFlag {
// Indices into gameState.eventFlags for room 170: IntroSeen gates the intro, DefeatShown and
// AfterSeen together gate the aftermath, and AfterSeen shares its index with
// StoryFlag::FinalScenesBegun.
enum : int32_t {
    IntroSeen = 173,
    FirstBeaten = 174,
    SecondBeaten = 175,
    DefeatShown = 176,
    AfterSeen = StoryFlag::FinalScenesBegun,
};
}

// The cast: ミミィ 0, ハカセ 1, ルナ 2, じい 3, the machine before the fight
// 4; the beaten machine 6; ホロ 7, ガニメデ 8, the phoenix 9.
constexpr int32_t kMimiiSlot = 0, kHakaseSlot = 1, kLunaSlot = 2, kJiiSlot = 3, kMachineSlot = 4;
constexpr int32_t kBeatenSlot = 6, kHoroSlot = 7, kGanymedeSlot = 8, kPhoenixSlot = 9;
// SetUp parks ミミィ, ハカセ and the machine at this x until their steps place them.
constexpr float kOutOfSight = -316.0f;
// ミミィ's run at step 20 is clamped here, and her drawing switches from running to standing once she
// reaches it.
constexpr float kMimiiStopX = 482.0f;
// ルナ first moves left 3 pixels a frame to this x, then drops 4 a frame to the deck.
constexpr float kLunaLandX = 512.0f;
// The machine lands at kMachineLandY, and じい later climbs to (kMachineX, kMachineLandY).
constexpr float kMachineLandY = 440.0f, kMachineX = 670.0f;
// Frames of じい's blink, counted in choiceCursor.
constexpr int32_t kPauseFrames = 60;

namespace LastHallIntro {
// The intro steps that code runs. A step without a case, such as 10, 32 or 42, reaches
// RunLastHallIntroStep's default and ends the event, unless RunTalkStep has handled it in that
// frame.
enum : int32_t {
    SetUp = 0,
    Fall = 1,
    Land = 6,
    FriendsArrive = 7,
    FriendsWalkIn = 8,
    Music = 9,
    JiiTurnsAway = 17,
    LunaJumps = 18,
    LunaFalls = 19,
    MimiiRuns = 20,
    LunaTrusts = 26,
    MachineFalls = 31,
    JiiRises = 30,
    JiiClimbsIn = 34,
    JiiBlinks = 35,
    JiiGone = 36,
    FriendsLeave = 41,
    End = 43,
};
}

// Runs only in frames that RunTalkStep did not handle, one case per step.
void RunLastHallIntroStep() {
    auto& e = eventState;
    switch (e.eventStep) {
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
    case LastHallIntro::Fall:
        // The hero goes down 5 pixels a frame, so the arrival frame may pass 524 by less than 5
        // pixels; Land undoes that by snapping him to the floor.
        MoveUntil(hero.playerY, 5.0f, Reach::AtLeast, kDeckFloorY, LastHallIntro::Land);
        break;
    case LastHallIntro::Land:
        hero.playerJumping = 0;
        hero.playerY = kDeckFloorY;
        e.eventStep = LastHallIntro::FriendsArrive;
        break;
    case LastHallIntro::FriendsArrive:
        e.actorX[kMimiiSlot] = e.actorX[kHakaseSlot] = 400.0f;
        e.actorY[kMimiiSlot] = e.actorY[kHakaseSlot] = kDeckFloorY;
        e.actorFacing[kMimiiSlot] = 0;
        e.actorFacing[kHakaseSlot] = 1;
        e.actorX[kMachineSlot] = kMachineX;
        // The machine starts above the screen, and MachineFalls drops it from here.
        e.actorY[kMachineSlot] = -200.0f;
        e.actorFacing[kMachineSlot] = 1;
        e.eventStep = LastHallIntro::FriendsWalkIn;
        break;
    case LastHallIntro::FriendsWalkIn:
        e.actorX[kMimiiSlot] += 1.0f;
        // ミミィ has no stop of her own: she walks right only as long as ハカセ walks left, until his x
        // is at most the hero's minus 40.
        MoveUntil(e.actorX[kHakaseSlot], -1.0f, Reach::AtMost, hero.playerX - 40.0f, LastHallIntro::Music);
        break;
    case LastHallIntro::Music:
        e.actorFacing[kMimiiSlot] = e.actorFacing[kHakaseSlot] = 0;
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicTension);
        // Step 10 has no case here and is left to RunTalkStep.
        e.eventStep = 10;
        break;
    case LastHallIntro::JiiTurnsAway:
        e.messageWindowState = MessageWindow::None;
        e.actorFacing[kJiiSlot] = 0;
        e.eventStep = LastHallIntro::LunaJumps;
        break;
    case LastHallIntro::LunaJumps:
        // WaitThen holds the game for 300 ms first, so じい's turn and the jump sound come only
        // after the pause, in the same frame.
        WaitThen(300, LastHallIntro::LunaFalls);
        e.actorFacing[kJiiSlot] = 1;
        PlayFieldSound(kSndJump);
        break;
    case LastHallIntro::LunaFalls:
        // The move has two phases. From x 612, 33 frames at 3 pixels leave ルナ at 513, and the 34th
        // clamps her to 512. Only from the next frame does she fall, 4 a frame, and from y 388 she
        // reaches 524 after 34 more frames.
        if (e.actorX[kLunaSlot] > kLunaLandX) {
            e.actorX[kLunaSlot] -= 3.0f;
            if (e.actorX[kLunaSlot] <= kLunaLandX) e.actorX[kLunaSlot] = kLunaLandX;
        } else {
            e.actorX[kLunaSlot] = kLunaLandX;
            e.actorY[kLunaSlot] += 4.0f;
            if (e.actorY[kLunaSlot] >= kDeckFloorY) {
                e.actorY[kLunaSlot] = kDeckFloorY;
                PlayFieldSound(kSndTalkOn);
                e.eventStep = LastHallIntro::MimiiRuns;
            }
        }
        break;
    case LastHallIntro::MachineFalls:
        e.messageWindowState = MessageWindow::None;
        // From y -200 at 9 pixels a frame, the machine passes 440 in the 72nd frame and is clamped
        // there.
        e.actorY[kMachineSlot] += 9.0f;
        if (e.actorY[kMachineSlot] >= kMachineLandY) {
            e.actorY[kMachineSlot] = kMachineLandY;
            PlayFieldSound(kSndEggBossWallCrash);
            StartScreenShake(40, 4);
            // Step 32 is left to RunTalkStep.
            e.eventStep = 32;
        }
        break;
    case LastHallIntro::JiiClimbsIn:
        e.messageWindowState = MessageWindow::None;
        // Each axis moves 1 pixel a frame and is clamped on its own. From (566, 388), y rests at
        // 440 after 52 frames while x needs 104. The clamps give exact values, which the equality
        // test below depends on.
        e.actorX[kJiiSlot] = e.actorX[kJiiSlot] + 1.0f >= kMachineX ? kMachineX : e.actorX[kJiiSlot] + 1.0f;
        e.actorY[kJiiSlot] = e.actorY[kJiiSlot] + 1.0f >= kMachineLandY ? kMachineLandY : e.actorY[kJiiSlot] + 1.0f;
        if (e.actorX[kJiiSlot] == kMachineX && e.actorY[kJiiSlot] == kMachineLandY) {
            PlayFieldSound(kSndHoroTornado);
            e.eventStep = LastHallIntro::JiiBlinks;
        }
        break;
    case LastHallIntro::JiiBlinks:
        // choiceCursor counts the blink's 60 frames and goes back to 0, so its next user starts
        // from 0.
        e.choiceCursor += 1;
        if (e.choiceCursor >= kPauseFrames) {
            e.choiceCursor = 0;
            e.eventStep = LastHallIntro::JiiGone;
        }
        break;
    case LastHallIntro::FriendsLeave:
        e.messageWindowState = MessageWindow::None;
        e.actorX[kMimiiSlot] -= 2.2f;
        // ミミィ stops at the hero and ルナ keeps walking. All three are sent to x 1000 once ハカセ has
        // reached the hero's x.
        if (e.actorX[kMimiiSlot] < hero.playerX) e.actorX[kMimiiSlot] = hero.playerX;
        e.actorX[kHakaseSlot] += 1.0f;
        e.actorX[kLunaSlot] -= 2.5f;
        if (e.actorX[kHakaseSlot] >= hero.playerX) {
            e.actorX[kMimiiSlot] = e.actorX[kHakaseSlot] = e.actorX[kLunaSlot] = 1000.0f;
            e.eventStep = 42;
        }
        break;
    case LastHallIntro::End:
        // EndEventWithFlag sets the flag and clears the event record; the music change comes after
        // it.
        EndEventWithFlag(LastHallFlag::IntroSeen);
        ChangeEventMusic(EventMusicLastBossFirst);
        break;
    // Any step without a case ends the event.
    default: EndEvent(); break;
    }
}

// Chooses each figure by step. The machine is always drawn, at x -316 until FriendsArrive places
// it. At steps 8 and 41 the friends walk; otherwise ルナ shows frame 3 below step 26 and frame 1
// from step 26 on.
void DrawLastHallIntro() {
    const int32_t step = eventState.eventStep;
    DrawActor(kMachineSlot, kImgEnemyLastBoss1, 0, 1, 1.0f);
    if (step == LastHallIntro::FriendsWalkIn || step == LastHallIntro::FriendsLeave) {
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, kWalkFps);
        if (step == LastHallIntro::FriendsWalkIn) {
            DrawActor(kLunaSlot, kImgLuna, 3, 1, 1.0f);
        } else {
            DrawActor(kLunaSlot, kImgLuna, 0, 2, kWalkFps);
        }
        DrawActor(kHakaseSlot, kImgHakase, 0, 2, kWalkFps);
        if (step == LastHallIntro::FriendsWalkIn) DrawActor(kJiiSlot, kImgJii, 2, 1, 1.0f);
        return;
    }
    DrawActor(kLunaSlot, kImgLuna, step < LastHallIntro::LunaTrusts ? 3 : 1, 1, 1.0f);
    // ミミィ runs at 10 fps only at step 20, and only while she is short of her stop.
    if (step == LastHallIntro::MimiiRuns && eventState.actorX[kMimiiSlot] < kMimiiStopX) {
        DrawActor(kMimiiSlot, kImgMimii, 0, 2, 10.0f);
    } else {
        DrawActor(kMimiiSlot, kImgMimii, 2, 1, 1.0f);
    }
    DrawActor(kHakaseSlot, kImgHakase, 5, 1, 1.0f);
    // じい stands below step 30, bobs at steps 30 .. 34, shows only on even frameCounter values at
    // step 35 so that he blinks, and is not drawn from step 36 on.
    if (step < LastHallIntro::JiiRises) {
        DrawActor(kJiiSlot, kImgJii, 2, 1, 1.0f);
    } else if (step < LastHallIntro::JiiBlinks) {
        DrawActorBobbing(kJiiSlot, kImgJii, 3, 2, 8.0f, 10.0f, 120);
    } else if (step == LastHallIntro::JiiBlinks && frameCounter % 2 == 0) {
        DrawActor(kJiiSlot, kImgJii, 3, 2, 8.0f);
    }
}

void RunLastHallIntro() {
    FreezeHero();
    hero.playerFacing = 0;
    MarkEventFrame();
    auto& e = eventState;
    // What changes while a message stands.
    if (e.eventStep == 11) e.actorFacing[kJiiSlot] = 1;
    if (e.eventStep == 30) e.actorFacing[kLunaSlot] = 0;
    if (e.eventStep == 40) e.actorFacing[kMimiiSlot] = e.actorFacing[kLunaSlot] = 1;
    // RunLastHallIntroStep has no case for step 20, so ミミィ's run sits here, before RunTalkStep: 2
    // pixels a frame, clamped at 482.
    if (e.eventStep == LastHallIntro::MimiiRuns) {
        e.actorX[kMimiiSlot] += 2.0f;
        if (e.actorX[kMimiiSlot] > kMimiiStopX) e.actorX[kMimiiSlot] = kMimiiStopX;
    }
    if (!RunTalkStep(kLastHallIntroTalk)) RunLastHallIntroStep();
    // Once the End step has set IntroSeen, the intro is not drawn, starting in that same frame.
    if (gameState.eventFlags[LastHallFlag::IntroSeen] == 0) DrawLastHallIntro();
}

// Runs in every frame in room 170, at any stage; each boss set-up's result tells what it did in
// this frame.
void RunLastHallPhases() {
    if (RunBossSetup(SetupLastBossFirst) == BossSetupResult::Ran) DrawNewBossRecords();
    const BossSetupResult second = RunBossSetup(SetupLastBossSecond);
    if (second == BossSetupResult::PauseShown) {
        // While the second set-up shows its pause, the beaten machine is drawn at slot 6, bobbing.
        DrawFigure(kImgEnemyLastBoss2, 0, eventState.actorX[kBeatenSlot],
                   Bobbed(eventState.actorY[kBeatenSlot], 10.0f, 120), 1);
    }
    if (second == BossSetupResult::Ran) DrawNewBossRecords();
}

namespace LastHallAfter {
// As with the intro, steps without a case (1 .. 6, 8 .. 11 and 18) reach the default and end the
// event, unless RunTalkStep handled them.
enum : int32_t {
    SetUp = 0,
    LastWhole = 6,
    Warp = 7,
    Charge = 12,
    RedIn = 13,
    HoroStrikes = 14,
    GanymedeDives = 15,
    GanymedeLifts = 16,
    WhiteIn = 17,
    Cry = 18,
    BeamStart = 19,
    Beam = 20,
};
}

// The machine's tilt while it charges its beam: leaning away from where it
// faces.
double MachineTilt() {
    // A facing of 1 leans by +kEighthTurn, and any other facing by -kEighthTurn.
    return eventState.actorFacing[kBeatenSlot] == 1 ? kEighthTurn : -kEighthTurn;
}

void RunLastHallAfterStep() {
    auto& e = eventState;
    const unsigned int red = GetColor(255, 0, 0);
    switch (e.eventStep) {
    case LastHallAfter::SetUp:
        PlayFieldSound(kSndTalkOn);
        // ホロ and the phoenix start together at (400, -125), and ガニメデ starts at y -70 straight
        // above the hero.
        e.actorX[kHoroSlot] = e.actorX[kPhoenixSlot] = 400.0f;
        e.actorY[kHoroSlot] = e.actorY[kPhoenixSlot] = -125.0f;
        e.actorX[kGanymedeSlot] = hero.playerX;
        e.actorY[kGanymedeSlot] = -70.0f;
        e.eventStep = 1;
        break;
    case LastHallAfter::Warp:
        // The machine is put 130 pixels from the hero on the side it faces: with the hero at x 480
        // and a facing of 1 it stands at 610. ホロ and the phoenix follow it in x.
        e.actorX[kBeatenSlot] = e.actorFacing[kBeatenSlot] == 1 ? hero.playerX + 130.0f : hero.playerX - 130.0f;
        e.actorY[kBeatenSlot] = hero.playerY;
        PlayFieldSound(kSndWarp);
        e.actorX[kHoroSlot] = e.actorX[kPhoenixSlot] = e.actorX[kBeatenSlot];
        ChangeEventMusic(EventMusicTension);
        e.eventStep = 8;
        // The talk's step 8 runs in this same frame, without waiting for the next one.
        RunTalkStep(kLastHallAfterTalk);
        break;
    case LastHallAfter::Charge:
        e.messageWindowState = MessageWindow::None;
        PlayFieldSound(kSndHoroCharge);
        StartScreenShake(200, 5);
        e.eventStep = LastHallAfter::RedIn;
        break;
    case LastHallAfter::RedIn:
        // The red rises 5 alpha a frame. From 0 it reaches exactly 255 in 51 frames, and the last
        // of those frames still draws it.
        e.choiceCursor += 5;
        if (e.choiceCursor >= kFullAlpha) {
            e.choiceCursor = kFullAlpha;
            PlayFieldSound(kSndHoroPhoenix);
            e.eventStep = LastHallAfter::HoroStrikes;
        }
        DrawFullScreenFlash(red, e.choiceCursor);
        break;
    case LastHallAfter::HoroStrikes:
        e.actorY[kHoroSlot] += 14.0f;
        e.actorY[kPhoenixSlot] += 14.0f;
        // While ホロ is above the machine's y - 30, the red fades by 3 a frame. With the machine at
        // y 524 and ホロ starting from -125, that is 44 frames, down to alpha 123; the 45th frame
        // snaps him.
        if (e.actorY[kHoroSlot] < e.actorY[kBeatenSlot] - 30.0f) {
            e.choiceCursor -= 3;
            DrawFullScreenFlash(red, e.choiceCursor);
        } else {
            // The snap must be exact: DrawLastHallAfter draws the white machine only while ホロ's y
            // equals the machine's y - 30.
            e.actorY[kHoroSlot] = e.actorY[kBeatenSlot] - 30.0f;
            PlayFieldSound(kSndHoroToEdge);
            e.choiceCursor = 0;
            DrawFullScreenFlash(White(), kOpaque);
            e.eventStep = LastHallAfter::GanymedeDives;
        }
        break;
    case LastHallAfter::GanymedeDives:
        // ガニメデ falls 8 pixels a frame only while he is above the hero. The step changes in the
        // frame he reaches or passes the hero's y.
        if (hero.playerY > e.actorY[kGanymedeSlot]) {
            e.actorY[kPhoenixSlot] += 14.0f;
            e.actorY[kGanymedeSlot] += 8.0f;
        }
        if (e.actorY[kGanymedeSlot] >= hero.playerY) {
            PlayFieldSound(kSndGanymedeDash);
            e.eventStep = LastHallAfter::GanymedeLifts;
        }
        break;
    case LastHallAfter::GanymedeLifts:
        e.actorY[kHoroSlot] -= 9.0f;
        // MoveUntil is true only in its arrival frame, so the shake starts once.
        if (MoveUntil(e.actorY[kGanymedeSlot], -8.0f, Reach::AtMost, -70.0f, LastHallAfter::WhiteIn)) {
            StartScreenShake(200, 5);
        }
        break;
    case LastHallAfter::WhiteIn:
        // choiceCursor was reset by HoroStrikes and rises the same way as the red did: 51 frames
        // to full white.
        e.choiceCursor += 5;
        if (e.choiceCursor >= kFullAlpha) {
            e.choiceCursor = kFullAlpha;
            PlayFieldSound(kSndHoroTornado);
            e.eventStep = LastHallAfter::Cry;
        }
        DrawFullScreenFlash(White(), e.choiceCursor);
        break;
    case LastHallAfter::BeamStart:
        e.messageWindowState = MessageWindow::None;
        // eventCounters[0] counts down from 255 and eventCounters[1] counts up, one a frame, for
        // the beam column's drawing.
        e.eventCounters[0] = kFullAlpha;
        PlayFieldSound(kSndHoroPhoenix);
        StartScreenShake(155, 5);
        DrawFullScreenFlash(White(), kOpaque);
        e.choiceCursor = 0;
        e.eventStep = LastHallAfter::Beam;
        break;
    case LastHallAfter::Beam:
        e.eventCounters[0] -= 1;
        e.eventCounters[1] += 1;
        e.choiceCursor += 1;
        DrawFullScreenFlash(White(), kOpaque);
        // choiceCursor goes from 0 to 255 in 255 frames. Then the frame as drawn so far, including
        // the opaque white box, fades out before the room change.
        if (e.choiceCursor >= kFullAlpha) {
            FadeOutCapturedScreen();
            // EndEvent comes after the fade, so the step the fade advanced is cleared with the
            // rest of the record. The game-state changes and the reset of choiceCursor follow it.
            EndEvent();
            gameState.previousRoomId = 170;
            gameState.roomId = 171;
            gameState.eventFlags[LastHallFlag::AfterSeen] = 1;
            gameState.currentForm = PlayerForm::Normal;
            // The next scene loads room 171, with 170 as the previous room.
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
    if (step == LastHallAfter::Beam) {
        // The column is given eventCounters[1] and 3 * eventCounters[0] - 45: 717 in the beam's
        // first frame (counter 254) and -45 when the counter reaches 0.
        DrawBeamColumn(machineX, facing, e.eventCounters[1], 3 * e.eventCounters[0] - 45);
        DrawFigure(kImgEnemyLastBoss2, 5, machineX, machineY, facing, 1.0, MachineTilt());
        // The full-screen white box and the white machine after it are both drawn with alpha
        // blending at choiceCursor, which grows from 1 over the beam; blending is then switched
        // off.
        SetDrawBlendMode(1, e.choiceCursor);
        DrawBox(0, 0, 640, 480, White(), 1);
        DrawFigure(kImgWhiteLastBoss, 0, machineX, machineY, facing, 1.0, MachineTilt());
        SetDrawBlendMode(0, 0);
        return;
    }
    // Steps up to 6 show frame 6 bobbing, steps 7 .. 15 show frame 5 bobbing, and from step 16 the
    // machine shows frame 5 tilted and still.
    if (step <= LastHallAfter::LastWhole) {
        DrawFigure(kImgEnemyLastBoss2, 6, machineX, bobbedY, facing);
    } else if (step < LastHallAfter::GanymedeLifts) {
        DrawFigure(kImgEnemyLastBoss2, 5, machineX, bobbedY, facing);
    } else {
        DrawFigure(kImgEnemyLastBoss2, 5, machineX, machineY, facing, 1.0, MachineTilt());
    }
    if (e.actorY[kHoroSlot] == machineY - 30.0f) DrawFigure(kImgWhiteLastBoss, 0, machineX, bobbedY, facing);
    // The phoenix shows only on even frameCounter values, so it flickers.
    if (frameCounter % 2 == 0) {
        DrawFigure(kImgBulletPhoenix, 0, e.actorX[kPhoenixSlot], e.actorY[kPhoenixSlot], e.actorFacing[kPhoenixSlot],
                   1.0, kQuarterTurn);
    }
    // ホロ shows his two frames from 6 only at step 16, while he rises.
    if (step == LastHallAfter::GanymedeLifts) {
        DrawActor(kHoroSlot, kImgHoro, 6, 2, 8.0f);
    } else {
        DrawActor(kHoroSlot, kImgHoro, 8, 1, 1.0f);
    }
    DrawActor(kGanymedeSlot, kImgGanymede, 0, 2, 8.0f);
}

void RunLastHallAfter() {
    // While the hero is in a jump, the aftermath waits. Only a playerJumping of 1 draws the
    // machine meanwhile; other nonzero values draw nothing.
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
    if (eventState.eventStep == LastHallAfter::Cry) DrawFullScreenFlash(White(), kOpaque);
    if (!RunTalkStep(kLastHallAfterTalk)) RunLastHallAfterStep();
    if (gameState.eventFlags[LastHallFlag::AfterSeen] == 0) DrawLastHallAfter();
}

}  // namespace

void RunRoom156Script() {}
void RunRoom157Script() {}
void RunRoom159Script() {}
void RunRoom160Script() {}
void RunRoom161Script() {}
void RunRoom162Script() {}
void RunRoom163Script() {}
void RunRoom164Script() {}
void RunRoom165Script() {}
void RunRoom166Script() {}
void RunRoom167Script() {}

// Each frame runs, in order: the intro at stage 21 until IntroSeen is set, the boss set-ups, then
// the aftermath while DefeatShown is exactly 1 and AfterSeen is still 0.
void RunRoom170Script() {
    const auto& flags = gameState.eventFlags;
    if (gameState.storyStage == kFinalStage && flags[LastHallFlag::IntroSeen] == 0) RunLastHallIntro();
    RunLastHallPhases();
    if (flags[LastHallFlag::DefeatShown] == 1 && flags[LastHallFlag::AfterSeen] == 0) RunLastHallAfter();
}

void RunRoom171Script() {}
void RunRoom175Script() {}
