// The last boss of rooms 170 and 171.
#include "action/bosses/final_bosses.h"

#include "action/bosses/boss_effects.h"
#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

// The aim of the first phase's laser streams, set on the first frame of each window (aiTimer 30,
// 90, … 390) and reused by every later laser of that window, so each stream flies straight even
// while the hero moves.
float streamAimA = 0.0f;
// The aim of the second phase's sword streams from hand A, refreshed during the first three frames
// of each stream window that fall on an even frame.
float streamAimB = 0.0f;
// The aim of FinalStreamsRight's stream, refreshed during the first four frames of its first
// window and the first three of the others.
float streamAimC = 0.0f;
// The aim of FinalStreams' stream, refreshed during the first three frames of each window.
float streamAimD = 0.0f;

namespace {

// The bullet range that every firing call in this file draws its slots from.
constexpr int32_t kAll = kEnemyBulletSlots;

// ---- The fights ------------------------------------------------------------------

// Room 170's arena.
constexpr float kArenaLeft = 164.0f;
// The corner run of FirstCornerRun ends here, and FirstReturn heads for this x on the floor.
constexpr float kArenaRight = 655.0f;
// The turning line of the bounces, arcs and bob at the top. The second phase's rise and big legs
// also stop here.
constexpr float kArenaTop = 163.0f;
// The floor line where down legs end; 277 px below kArenaTop, so a 7 px leg takes 40 frames.
constexpr float kArenaFloor = 440.0f;
// The first phase's runs turn short of the right corner.
constexpr float kRunRight = 635.0f;
// Room 171's arena.
constexpr float kFinalLeft = 650.0f;
// The laps of FinalLap and FinalLapBack run around the box 650..1110 x 500..610. The rise and the
// runs of the final form also stop at its edges.
constexpr float kFinalRight = 1110.0f;
constexpr float kFinalTop = 500.0f;
constexpr float kFinalFloor = 610.0f;
// The first phase clears only the first 400 bullets after its runs.
constexpr int32_t kFirstPhaseRunsCleared = 400;

// The first phase's bounce and runs: five legs, the first four ending in a
// bounce sound. Its steps count in aiCount.
constexpr int32_t kLegs = 5;

// A leg of the second phase's big legs (SecondBigLegs): a move toward one
// coordinate.
struct Leg {
    // Chooses the coordinate LegTo moves: x when true, y otherwise.
    bool alongX;
    // The value the leg stops at. It can be reached from either side, because LegTo picks the sign
    // of the speed.
    float target;
};
// Starts from the bottom-left corner where SecondToCorner leaves it: up, right to 320, down, right
// to 480, up, right to 635, down. This traces a zigzag across the arena.
constexpr Leg kBigLegs[] = {
    {false, kArenaTop}, {true, 320.0f}, {false, kArenaFloor}, {true, 480.0f},
    {false, kArenaTop}, {true, 635.0f}, {false, kArenaFloor},
};
// This must equal the table's length. SecondBigLegs indexes kBigLegs by aiCount only while aiCount
// is below it, and leaves the state when it is reached.
constexpr int32_t kBigLegCount = 7;

// The radius while it fights with its legs or stalks fast, and otherwise.
constexpr float kWideRadius = 100.0f;
// Set back in SecondSwords and SecondBob. kWideRadius is set in SecondBigLegs and from frame 60 of
// SecondStalkFast, the same spans the shield rows guard.
constexpr float kBodyRadius = 75.0f;

// A leg along one coordinate at `speed`, held at its target; true on
// arrival.
bool LegTo(RoomEnemy& e, const Leg& leg, float speed) {
    // Binds a reference to the chosen coordinate so StepTo moves it in place. The sign points
    // toward the target; for example, y 440 with target 163 gives -speed.
    float& v = leg.alongX ? e.x : e.y;
    return StepTo(v, v < leg.target ? speed : -speed, leg.target);
}

// Passes aiCount, which the charge states count down from 255 by 3 a frame, so the circle follows
// that countdown. Every caller passes e.x except FinalCharge, which shifts the circle 170 px
// right.
void LastBossChargeCircle(const RoomEnemy& e, float cx) {
    DrawChargeCircleAtWorld(cx, e.y, e.aiCount, kRedWash);
}

// The rise of a wash after a charge: 3 a frame, at most 255.
void RaiseWash(RoomEnemy& e, ScreenColour colour) {
    // aiCount2 is the wash level DrawWash uses. On the frame a charge ends, the caller has just
    // set it to 255, and the cap keeps it there.
    e.aiCount2 = RampUp(e.aiCount2, 3);
    DrawWash(colour, e.aiCount2);
}

// ---- The first phase --------------------------------------------------------------

// The bounce (FirstBounce): drifting left, five legs between floor and
// ceiling, down first.
void FirstBounceStep(RoomEnemy& e) {
    // The leftward drift applies on every frame, whatever the leg.
    e.x -= 2.6f;
    // Even legs (0, 2, 4) go down with facing 0; odd legs go up with facing 1.
    const bool down = e.aiCount % 2 == 0;
    e.facing = down ? 0 : 1;
    e.y += down ? 7.0f : -7.0f;
    // Ends a leg when it reaches or passes its bound. An overshoot is pulled back onto the line: y
    // 437 + 7 = 444 becomes 440.
    const bool turned = down ? e.y >= kArenaFloor : e.y <= kArenaTop;
    if (!turned) return;
    e.y = down ? kArenaFloor : kArenaTop;
    // Only the first four turns sound. The fifth (aiCount 4) is silent, and BehaveLastBossFirst
    // moves on once aiCount reaches kLegs.
    if (e.aiCount < kLegs - 1) PlayFieldSound(kSndEggBossJump);
    e.aiCount += 1;
}

// The runs (FirstRuns): five runs between x 635 and 164, right first,
// climbing 0.8 px a frame.
void FirstRunsStep(RoomEnemy& e) {
    // Even legs run right to 635 and odd legs left to 164. With five legs, the last one (aiCount
    // 4) ends on the right.
    const bool right = e.aiCount % 2 == 0;
    // The climb is not bounded here. A full 471 px leg at 7 px takes 68 frames, so the boss rises
    // about 54 px per leg.
    e.y -= 0.8f;
    e.x += right ? 7.0f : -7.0f;
    const bool arrived = right ? e.x >= kRunRight : e.x <= kArenaLeft;
    if (!arrived) return;
    e.x = right ? kRunRight : kArenaLeft;
    // As in the bounce, only the first four arrivals play the sound.
    if (e.aiCount < kLegs - 1) PlayFieldSound(kSndEggBossJump);
    e.aiCount += 1;
}

// The arcs (FirstArcs): two arcs left, a wait facing left, two arcs right
// and a wait facing right.
enum FirstArcStep : int32_t {
    ArcDownLeft = 0,
    ArcUpLeft = 1,
    ArcWaitLeft = 2,
    ArcDownRight = 3,
    ArcUpRight = 4,
    ArcWaitRight = 5,
    // The value BehaveLastBossFirst waits for. The default branch of FirstArcsStep leaves aiCount
    // there.
    ArcsDone = 6,
};

// aiCount walks the enum in order, except that each wait sets the next step directly. A full arc
// from top to floor at 3 px takes about 93 frames and shifts the boss about 250 px sideways.
void FirstArcsStep(RoomEnemy& e) {
    switch (e.aiCount) {
    case ArcDownLeft:
    case ArcDownRight:
        // The enum value picks the side: the left pair moves -2.7, the right pair +2.7.
        e.x += e.aiCount == ArcDownLeft ? -2.7f : 2.7f;
        e.y += 3.0f;
        if (e.y >= kArenaFloor) {
            // Only the down arcs sound, on reaching the floor; the up arcs end at the top
            // silently.
            PlayFieldSound(kSndEggBossJump);
            e.aiCount += 1;
        }
        break;
    case ArcUpLeft:
    case ArcUpRight:
        e.x += e.aiCount == ArcUpLeft ? -2.7f : 2.7f;
        e.y -= 3.0f;
        if (e.y <= kArenaTop) e.aiCount += 1;
        break;
    case ArcWaitLeft:
        e.facing = 1;
        // After the 110-frame wait counted by CountFrames, it jumps over the rest of the left
        // steps to the first right arc.
        if (CountFrames(e, 110)) e.aiCount = ArcDownRight;
        break;
    case ArcWaitRight:
        e.facing = 0;
        if (CountFrames(e, 90)) e.aiCount = ArcsDone;
        break;
    default:
        break;
    }
}

// The drop and run (FirstDropAndRun): down to the floor, left to the
// corner, a wait facing right.
void FirstDropAndRunStep(RoomEnemy& e) {
    // Steps in aiCount: 0 drops at 5 px to the floor facing 1, 1 runs left at 7 px to 164, 2 waits
    // 90 frames facing 0, and 3 is the value the caller waits for.
    switch (e.aiCount) {
    case 0:
        e.facing = 1;
        e.y += 5.0f;
        if (e.y >= kArenaFloor) e.aiCount = 1;
        break;
    case 1:
        e.x -= 7.0f;
        if (e.x <= kArenaLeft) e.aiCount = 2;
        break;
    case 2:
        e.facing = 0;
        if (CountFrames(e, 90)) e.aiCount = 3;
        break;
    default:
        break;
    }
}

// Behaviour 46: the first phase's cycle of thirteen states. It sets its
// facing itself.
void BehaveLastBossFirst(int32_t slot) {
    // aiTimer counts frames in the timed states and is zeroed on each transition that used it.
    // aiCount counts legs or steps, or holds the charge and darkness countdowns.
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case FirstFanWait:
        e.aiTimer += 1;
        e.facing = 1;
        // After 300 frames the cycle starts its corner run. FireLastBossFirst fires its laser fans
        // during this wait.
        if (e.aiTimer >= 300) {
            e.aiTimer = 0;
            e.aiState = FirstCornerRun;
        }
        break;
    case FirstCornerRun:
        // The else-if chain moves only the coordinate whose step aiCount names: 0 runs left to
        // 164, 1 rises to the top, 2 runs right to 655. It then resets aiCount for the bounce,
        // which counts in it again.
        if (e.aiCount == 0 && StepTo(e.x, -7.0f, kArenaLeft)) {
            e.aiCount = 1;
        } else if (e.aiCount == 1 && StepTo(e.y, -5.0f, kArenaTop)) {
            e.aiCount = 2;
        } else if (e.aiCount == 2 && StepTo(e.x, 7.0f, kArenaRight)) {
            e.aiCount = 0;
            e.aiState = FirstSlashWait;
            e.facing = 0;
        }
        break;
    case FirstSlashWait:
        e.aiTimer += 1;
        if (e.aiTimer >= 300) {
            e.aiTimer = 0;
            e.aiState = FirstBounce;
            PlayFieldSound(kSndEggBossJump);
        }
        break;
    case FirstBounce:
        FirstBounceStep(e);
        // Reached after the fifth turn. aiCount is zeroed because FirstRuns counts its legs in it
        // too.
        if (e.aiCount == kLegs) {
            e.aiCount = 0;
            e.aiState = FirstLaserStreams;
        }
        break;
    case FirstLaserStreams:
        e.aiTimer += 1;
        // The sounds mark the first frame of each of FireLastBossFirst's seven stream windows. The
        // state ends at 470, after the last window closes at 419.
        if (IsOneOf(e.aiTimer, {30, 90, 150, 210, 270, 330, 390})) PlayFieldSound(kSndLaser);
        if (e.aiTimer >= 470) {
            e.aiTimer = 0;
            e.aiState = FirstRuns;
        }
        break;
    case FirstRuns:
        FirstRunsStep(e);
        if (e.aiCount == kLegs) {
            e.aiCount = 0;
            e.aiState = FirstFanWaitAgain;
            // The clear happens on the frame the fifth run ends, before the 300-frame fan wait
            // begins.
            ClearFirstEnemyBullets(kFirstPhaseRunsCleared);
        }
        break;
    case FirstFanWaitAgain:
        e.aiTimer += 1;
        if (e.aiTimer >= 300) {
            e.aiTimer = 0;
            e.aiState = FirstArcs;
        }
        break;
    case FirstArcs:
        FirstArcsStep(e);
        if (e.aiCount == ArcsDone) {
            // Both counters are zeroed so that FirstDropAndRunStep starts at its drop.
            e.aiTimer = e.aiCount = 0;
            e.aiState = FirstDropAndRun;
        }
        break;
    case FirstDropAndRun:
        FirstDropAndRunStep(e);
        if (e.aiCount == 3) {
            e.aiTimer = e.aiCount = 0;
            e.aiState = FirstToMiddle;
            PlayFieldSound(kSndEggBossJump);
            // The field is emptied before the walk to the middle and the charge.
            ClearAllEnemyBullets();
        }
        break;
    case FirstToMiddle:
        if (MoveToPoint(e, 2.0f, -2.0f, 400.0f, 350.0f)) {
            // aiCount becomes the charge countdown that LastBossChargeCircle and FirstCharge read.
            e.aiCount = 255;
            e.aiState = FirstCharge;
            PlayFieldSound(kSndHoroCharge);
        }
        break;
    case FirstCharge:
        // The screen darkens while the circle shrinks.
        e.aiCount -= 3;
        LastBossChargeCircle(e, e.x);
        if (e.aiCount < 0) {
            e.aiCount = 255;
            e.aiCount2 = 255;
            e.aiState = FirstDarkness;
            StartScreenShake(220, 5);
        }
        RaiseWash(e, kBlackWash);
        break;
    case FirstDarkness:
        // Black for 255 frames while the phoenixes come, then it clears.
        e.aiCount -= 1;
        // aiCount falls 1 a frame from 255. Once it hits 0 it stays there and the wash in aiCount2
        // begins falling, so the full black lasts 255 frames and the fade about 256 more.
        // FireLastBossFirst sends its phoenixes at aiCount 254, 194 and 134, 60 frames apart.
        if (e.aiCount < 1) {
            e.aiCount = 0;
            e.aiCount2 -= 1;
        }
        DrawWash(kBlackWash, e.aiCount2);
        // The state ends when the wash passes below 0, which also clears the phoenixes and any
        // other bullets.
        if (e.aiCount2 < 0) {
            e.aiCount2 = e.aiCount = 0;
            e.aiState = FirstReturn;
            ClearAllEnemyBullets();
        }
        break;
    case FirstReturn:
        // aiTimer advances only on frames when MoveToPoint reports arrival at the floor corner
        // (655, 440). The 90-frame pause therefore starts there.
        if (MoveToPoint(e, 2.0f, 2.0f, kArenaRight, kArenaFloor)) e.aiTimer += 1;
        if (e.aiTimer >= 90) {
            e.aiTimer = 0;
            e.aiState = FirstFanWait;
        }
        break;
    default:
        break;
    }
}

// ---- The second phase -------------------------------------------------------------

// The glide's steps (SecondGlide), in aiCount.
constexpr int32_t kGlideToMiddle = 0;
constexpr int32_t kGlideToCorner = 1;

// Behaviour 47: the second phase's cycle of twelve states.
void BehaveLastBossSecond(int32_t slot) {
    // Uses the same counters as the first phase. aiCount holds legs and steps, and aiCount2 the
    // white wash.
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case SecondRise:
        e.y -= 1.0f;
        // Rises 1 px a frame and is pinned to the top line on reaching it.
        if (e.y <= kArenaTop) {
            e.y = kArenaTop;
            e.aiState = SecondToCorner;
        }
        break;
    case SecondToCorner:
        // The big legs' table starts from this bottom-left corner (164, 440), so this move must
        // finish first.
        if (MoveToPoint(e, -7.0f, 5.0f, kArenaLeft, kArenaFloor)) {
            e.aiState = SecondBigLegs;
            PlayFieldSound(kSndHoroSword);
        }
        break;
    case SecondBigLegs:
        // Widened for the legs, matching the shield row {SecondBigLegs, 0, ShieldGuard}.
        e.radius = kWideRadius;
        // The count check comes first so kBigLegs is never read past its end. The check below then
        // leaves on the same frame the seventh leg arrives.
        if (e.aiCount < kBigLegCount && LegTo(e, kBigLegs[e.aiCount], 7.0f)) e.aiCount += 1;
        if (e.aiCount == kBigLegCount) {
            e.aiCount = 0;
            e.aiState = SecondSwords;
            ClearAllEnemyBullets();
        }
        break;
    case SecondSwords:
        e.aiTimer += 1;
        e.radius = kBodyRadius;
        // The sounds fall on the first frame of each kStreamWindows window, while
        // FireLastBossSecond streams from hand A. RunFirstRoomScript turns every bullet at the
        // hero at aiTimer 400.
        if (IsOneOf(e.aiTimer, {30, 90, 150, 210, 270})) PlayFieldSound(kSndHoroSword);
        if (e.aiTimer >= 500) {
            e.aiTimer = 0;
            e.aiState = SecondGlide;
            PlayFieldSound(kSndPekoAttach);
        }
        break;
    case SecondGlide:
        // Two steps: first to (400, 200), then down to the corner (164, 440), where aiCount is
        // zeroed for the later states.
        if (e.aiCount == kGlideToMiddle) {
            if (MoveToPoint(e, -2.0f, -4.0f, 400.0f, 200.0f)) e.aiCount = kGlideToCorner;
        } else if (MoveToPoint(e, -2.0f, 4.0f, kArenaLeft, kArenaFloor)) {
            e.aiCount = 0;
            e.aiState = SecondStalk;
        }
        break;
    case SecondStalk:
        e.aiTimer += 1;
        if (e.aiTimer == 60) PlayFieldSound(kSndMetal36a);
        // For 60 frames it stands still, then heads for the hero every frame until 600.
        // FireLastBossSecond adds shockwaves from frame 90.
        if (e.aiTimer >= 60) HeadForHero(e, 80.0f);
        if (e.aiTimer >= 600) {
            e.aiState = SecondStalkFast;
            e.aiTimer = 0;
            // StopMoving is called as each stalk ends, before the next state starts.
            StopMoving(e);
            PlayFieldSound(kSndMetal36a);
        }
        break;
    case SecondStalkFast:
        e.aiTimer += 1;
        if (e.aiTimer == 60) PlayFieldSound(kSndHoroSword);
        if (e.aiTimer >= 60) {
            // The wide radius begins on frame 60, the same frame the shield row {SecondStalkFast,
            // 60, ShieldGuard} names.
            e.radius = kWideRadius;
            HeadForHero(e, 110.0f);
        }
        if (e.aiTimer >= 600) {
            e.aiState = SecondBob;
            e.aiTimer = 0;
            StopMoving(e);
        }
        break;
    case SecondBob:
        e.aiTimer += 1;
        e.radius = kBodyRadius;
        if (IsOneOf(e.aiTimer, {30, 90, 150, 210, 270})) PlayFieldSound(kSndHoroSword);
        // The sound at 350 matches DrawSecondPhase switching SecondBob from frame 6 to 0.
        if (e.aiTimer == 350) PlayFieldSound(kSndPekoAttach);
        // Bobs at 5 px between the floor (aiCount 0, going down) and the top (aiCount 1, going
        // up). This runs for all 500 frames while the arms stream and the balls drop.
        if (e.aiCount == 0 && StepTo(e.y, 5.0f, kArenaFloor)) {
            e.aiCount = 1;
        } else if (e.aiCount == 1 && StepTo(e.y, -5.0f, kArenaTop)) {
            e.aiCount = 0;
        }
        if (e.aiTimer >= 500) {
            e.aiState = SecondArmsBounce;
            e.aiTimer = e.aiCount = 0;
            ClearAllEnemyBullets();
        }
        break;
    case SecondArmsBounce:
        e.aiTimer += 1;
        if (e.aiTimer == 30) PlayFieldSound(kSndHoroSword);
        // The arms fly during frames 30 to 119 (FireLastBossSecond). The rest of the 300 frames
        // lets RunFirstRoomScript bounce them.
        if (e.aiTimer >= 300) {
            e.aiTimer = 0;
            e.aiState = SecondCharge;
            e.aiCount = 255;
            PlayFieldSound(kSndHoroCharge);
            PlayFieldSound(kSndMetal36a);
        }
        break;
    case SecondCharge:
        // The same 86-frame countdown as FirstCharge. At its end the boss warps to x 400 at the
        // hero's height, and aiCount restarts at 0 for the pillar rows.
        e.aiCount -= 3;
        LastBossChargeCircle(e, e.x);
        if (e.aiCount < 0) {
            e.aiCount2 = 255;
            e.aiState = SecondPillarRows;
            PlayFieldSound(kSndWarp);
            e.x = 400.0f;
            e.y = hero.playerY;
            e.aiCount = 0;
        }
        RaiseWash(e, kWhiteWash);
        break;
    case SecondPillarRows:
        // Two flashes of the phoenix, each fading over 255 frames; the
        // rows of pillars grow in aiCount while the wash is below 100. The
        // wash passes below 0 between the flashes.
        if (e.aiCount2 < 100) {
            // While the wash is under 100, aiCount grows each frame and enemy bullets are defused
            // with kDefusedRadius.
            e.aiCount += 1;
            DefuseEnemyBullets(kDefusedRadius);
        }
        e.aiTimer += 1;
        // The two flashes set the wash to 255, which the decrement below turns into 254.
        // FireLastBossSecond fires a pillar row on these same frames.
        if (e.aiTimer == 45 || e.aiTimer == 345) {
            StartScreenShake(220, 5);
            PlayFieldSound(kSndHoroPhoenix);
            e.aiCount2 = 255;
            e.aiCount = 0;
        }
        if (e.aiTimer == 300) {
            ClearAllEnemyBullets();
            PlayFieldSound(kSndWarp);
            e.x = 400.0f;
            e.y = hero.playerY;
        }
        // Trace: after the flash at 45 the wash hits 0 at frame 299 and -1 at 300. The aiTimer >=
        // 350 guard keeps the state going, and after the flash at 345 it reaches -1 at frame 600,
        // which ends the state.
        e.aiCount2 -= 1;
        DrawWash(kWhiteWash, e.aiCount2);
        if (e.aiCount2 < 0 && e.aiTimer >= 350) {
            e.aiCount2 = e.aiCount = e.aiTimer = 0;
            e.aiState = SecondRest;
            PlayFieldSound(kSndMetal36a);
        }
        break;
    case SecondRest:
        e.aiTimer += 1;
        if (e.aiTimer >= 120) {
            // Every counter is zeroed before the cycle restarts with the rise.
            e.aiTimer = e.aiCount = e.aiCount2 = 0;
            e.aiState = SecondRise;
            ClearAllEnemyBullets();
        }
        break;
    default:
        break;
    }
}

// ---- The final form ----------------------------------------------------------------

// The phoenix's black wash (FinalPhoenix): its phase in aiTimer.
enum FinalPhoenixPhase : int32_t {
    PhoenixDarkens = 0,
    PhoenixClears = 1,
    // These values live in aiTimer, not as a frame count. FinalPhoenix moves through them.
    PhoenixDone = 2,
};

// The laps (FinalLap, FinalLapBack): their legs in aiCount.
bool FinalLapStep(RoomEnemy& e) {
    // Legs in aiCount: 0 goes to the bottom-left corner (650, 610), 1 climbs at 2 px to 500, 2
    // runs right at 6 px to 1110, and the default descends to the floor. It returns true only on
    // that last arrival, and the caller resets aiCount.
    switch (e.aiCount) {
    case 0:
        if (MoveToPoint(e, -6.0f, 2.0f, kFinalLeft, kFinalFloor)) e.aiCount = 1;
        return false;
    case 1:
        if (StepTo(e.y, -2.0f, kFinalTop)) e.aiCount = 2;
        return false;
    case 2:
        if (StepTo(e.x, 6.0f, kFinalRight)) e.aiCount = 3;
        return false;
    default:
        return StepTo(e.y, 2.0f, kFinalFloor);
    }
}

// Legs in aiCount: 0 goes to the top-right corner (1110, 500), 1 drops to the floor, and the
// default runs left to 650. It returns true on arrival there.
bool FinalLapBackStep(RoomEnemy& e) {
    switch (e.aiCount) {
    case 0:
        if (MoveToPoint(e, 6.0f, -2.0f, kFinalRight, kFinalTop)) e.aiCount = 1;
        return false;
    case 1:
        if (StepTo(e.y, 2.0f, kFinalFloor)) e.aiCount = 2;
        return false;
    default:
        return StepTo(e.x, -6.0f, kFinalLeft);
    }
}

// Behaviour 48: the final form's cycle of fifteen states.
void BehaveLastBossFinal(int32_t slot) {
    // Same counter roles as the other phases. aiTimer also holds the phoenix phase in
    // FinalPhoenix.
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case FinalRiseAndFans:
        // aiTimer stays at 0 until the rise to 500 is complete, so the 300-frame count, and the
        // fans that need t > 0, start only at the top.
        if (e.y > kFinalTop) {
            StepTo(e.y, -1.0f, kFinalTop);
        } else {
            e.aiTimer += 1;
        }
        if (e.aiTimer >= 300) {
            e.aiTimer = 0;
            e.aiState = FinalStreamsRight;
        }
        break;
    case FinalStreamsRight:
        // Drifts right at 3 px up to 1110 while FireFinalStream fires. The sounds skip the first
        // window at 30.
        StepTo(e.x, 3.0f, kFinalRight);
        e.aiTimer += 1;
        if (IsOneOf(e.aiTimer, {90, 150, 210, 270})) PlayFieldSound(kSndHoroSword);
        if (e.aiTimer >= 450) {
            e.aiTimer = 0;
            e.aiState = FinalThunder;
            ClearAllEnemyBullets();
        }
        break;
    case FinalThunder:
        e.aiTimer += 1;
        // Lasts 500 frames while FireLastBossFinal drops columns of thunder, which
        // ApplyFinalRoomRule bursts at y 700.
        if (e.aiTimer >= 500) {
            e.aiTimer = 0;
            e.aiState = FinalSlashesLeft;
        }
        break;
    case FinalSlashesLeft:
        // x moves only on frames after y has reached the floor and been pinned there, so the boss
        // first descends, then slides left to 650.
        e.y += 1.0f;
        if (e.y >= kFinalFloor) {
            e.y = kFinalFloor;
            e.x -= 3.0f;
        }
        if (e.x <= kFinalLeft) {
            e.x = kFinalLeft;
            e.aiState = FinalStreams;
            ClearAllEnemyBullets();
        }
        break;
    case FinalStreams:
        e.aiTimer += 1;
        if (IsOneOf(e.aiTimer, {30, 90, 150, 210, 270})) PlayFieldSound(kSndHoroSword);
        // Lasts 500 frames. RunFinalRoomScript turns the arm parts at the hero at frame 450.
        if (e.aiTimer >= 500) {
            e.aiTimer = 0;
            e.aiState = FinalRiseAndRings;
        }
        break;
    case FinalRiseAndRings:
        // The mirror of FinalSlashesLeft: it rises to 500, then slides right to 1110, where
        // FinalLapStep's first leg begins.
        e.y -= 1.0f;
        if (e.y <= kFinalTop) {
            e.y = kFinalTop;
            e.x += 3.0f;
        }
        if (e.x >= kFinalRight) {
            e.x = kFinalRight;
            e.aiState = FinalLap;
        }
        break;
    case FinalLap:
        if (FinalLapStep(e)) {
            e.aiCount = 0;
            e.aiState = FinalWaves;
            ClearAllEnemyBullets();
        }
        break;
    case FinalWaves:
        // The sound is tested before the increment, so each sound falls on the frame when aiTimer
        // still holds 30, 100 and so on.
        if (IsOneOf(e.aiTimer, {30, 100, 170, 240, 310, 380})) PlayFieldSound(kSndHadouBeam);
        e.aiTimer += 1;
        if (e.aiTimer >= 450) {
            e.aiTimer = 0;
            e.aiState = FinalTornadoes;
        }
        break;
    case FinalTornadoes:
        e.aiTimer += 1;
        if (e.aiTimer >= 500) {
            e.aiTimer = 0;
            e.aiState = FinalMeteors;
        }
        break;
    case FinalMeteors:
        e.aiTimer += 1;
        if (e.aiTimer >= 300) {
            e.aiTimer = 0;
            e.aiState = FinalShockwaves;
        }
        break;
    case FinalShockwaves:
        // aiCount 0 walks left at 4 px to 650, from 1110 after the lap, which takes 115 frames.
        // Only then does aiTimer count the 500 frames.
        if (e.aiCount == 0) {
            if (StepTo(e.x, -4.0f, kFinalLeft)) e.aiCount = 1;
        } else {
            e.aiTimer += 1;
        }
        if (e.aiTimer >= 500) {
            e.aiTimer = 0;
            // aiCount restarts at 255 for the 86-frame charge countdown.
            e.aiCount = 255;
            e.aiState = FinalCharge;
            StartScreenShake(80, 4);
            PlayFieldSound(kSndHoroCharge);
            ClearAllEnemyBullets();
        }
        break;
    case FinalCharge:
        // Its circle stands 170 px right of it.
        e.aiCount -= 3;
        LastBossChargeCircle(e, e.x + 170.0f);
        if (e.aiCount < 0) {
            e.aiCount2 = 255;
            e.aiState = FinalPillarRow;
            // Facing is forced to 0, and FinalFormKeepsFacing holds it through FinalPillarRow, so
            // the eleven pillars stand to the right. Only y warps to the hero's height; x stays at
            // 650.
            e.facing = 0;
            PlayFieldSound(kSndWarp);
            e.y = hero.playerY;
            e.aiCount = 0;
        }
        RaiseWash(e, kRedWash);
        break;
    case FinalPillarRow:
        if (e.aiCount2 < 100) {
            e.aiCount += 1;
            DefuseEnemyBullets(kDefusedRadius);
        }
        e.aiTimer += 1;
        // One flash only. The wash starts at 255 and falls just 39 before frame 40 resets it, so
        // it cannot pass 0 early and no timer guard is needed. It then ends at frame 295.
        if (e.aiTimer == 40) {
            StartScreenShake(220, 5);
            PlayFieldSound(kSndHoroPhoenix);
            e.aiCount2 = 255;
            e.aiCount = 0;
        }
        e.aiCount2 -= 1;
        DrawWash(kRedWash, e.aiCount2);
        if (e.aiCount2 < 0) {
            ClearAllEnemyBullets();
            e.aiCount2 = e.aiCount = e.aiTimer = 0;
            e.aiState = FinalPhoenix;
            PlayFieldSound(kSndHoroCharge);
        }
        break;
    case FinalPhoenix:
        // Darkens to black, calls the phoenix at full black, clears again.
        DrawWash(kBlackWash, e.aiCount2);
        if (e.aiTimer == PhoenixDarkens) {
            e.aiCount2 += 3;
            if (e.aiCount2 >= 255) {
                PlayFieldSound(kSndHoroPhoenix);
                e.aiTimer = PhoenixClears;
                e.aiCount2 = 255;
            }
        } else if (e.aiTimer == PhoenixClears) {
            // Clearing from 255 by 3 reaches 0 after 85 frames. The done check below then leaves
            // on that same frame.
            e.aiCount2 -= 3;
            if (e.aiCount2 < 1) {
                e.aiTimer = PhoenixDone;
                e.aiCount2 = 0;
            }
        }
        if (e.aiTimer == PhoenixDone) {
            e.aiCount2 = e.aiTimer = 0;
            e.aiState = FinalLapBack;
        }
        break;
    case FinalLapBack:
        // After the return lap all three counters are 0 again, and the cycle restarts with the
        // rise.
        if (FinalLapBackStep(e)) {
            e.aiCount = 0;
            e.aiState = FinalRiseAndFans;
            ClearAllEnemyBullets();
        }
        break;
    default:
        break;
    }
}

// ---- Drawing -------------------------------------------------------------------

// The first phase: one picture turned by its state. The states that read
// `aiCount` draw nothing while it is negative.
void DrawFirstPhase(int32_t slot) {
    // The states that never read aiCount are tested first, so FirstCharge and FirstDarkness still
    // draw when their countdowns go below 0. The c < 0 guard only affects the leg-counting states
    // below it.
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgEnemyLastBoss1, e.y};
    const int32_t s = e.aiState;
    const int32_t c = e.aiCount;
    if (IsOneOf(s, {FirstFanWait, FirstLaserStreams, FirstToMiddle, FirstCharge, FirstDarkness, FirstReturn})) {
        Frame(p, 0);
    } else if (s == FirstSlashWait || s == FirstFanWaitAgain) {
        Frame(p, 0, kPi13);
    } else if (s == FirstArcs) {
        Frame(p, 0, SpinAngle(50));
    } else if (c < 0) {
        return;
    } else if (s == FirstCornerRun) {
        // The tilt follows the corner run's leg: none on the first run left, kHalfPi13 on the
        // climb, kPi13 on the run right.
        Frame(p, 0, c == 0 ? 0.0 : (c == 1 ? kHalfPi13 : kPi13));
    } else if (s == FirstBounce) {
        // Down legs (0, 2, 4) tilt -kPi13; up legs are drawn level.
        Frame(p, 0, IsOneOf(c, {0, 2, 4}) ? -kPi13 : 0.0);
    } else if (s == FirstRuns) {
        Frame(p, 0, IsOneOf(c, {0, 2, 4}) ? kHalfPi13 : -kHalfPi13);
    } else if (s == FirstDropAndRun) {
        Frame(p, 0, c == 0 ? -kHalfPi13 : 0.0);
    }
}

// The second phase; it floats except while it charges, stands its pillars
// and rests.
void DrawSecondPhase(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    // Two poses: `floating` adds BobOffset to y, while `p` uses the plain y for the charge, the
    // pillars and the rest.
    const BossPose floating{e, kImgEnemyLastBoss2, e.y + BobOffset()};
    const BossPose p{e, kImgEnemyLastBoss2, e.y};
    const int32_t t = e.aiTimer;
    const int32_t c = e.aiCount;
    switch (e.aiState) {
    case SecondRise:
    case SecondToCorner:
    case SecondGlide: Frame(floating, 0); return;
    case SecondBigLegs: Frames(floating, 7, 3, 12.0f); return;
    case SecondSwords: Frame(floating, 6); return;
    // Frame 1 up to frame 10, frame 2 up to frame 60, then frame 3 once it starts moving on frame
    // 61.
    case SecondStalk: Frame(floating, t <= 10 ? 1 : (t <= 60 ? 2 : 3)); return;
    case SecondStalkFast:
        if (t > 60) {
            Frames(floating, 7, 3, 12.0f);
        } else {
            Frame(floating, t <= 10 ? 1 : 2);
        }
        return;
    case SecondBob: Frame(floating, t <= 350 ? 6 : 0); return;
    case SecondArmsBounce: Frame(floating, t <= 280 ? 6 : (t <= 290 ? 1 : 2)); return;
    // The picture follows the countdown: frame 3 from 255 down to 170, frame 4 down to 101, frame
    // 5 below that.
    case SecondCharge: Frame(p, c >= 170 ? 3 : (c >= 101 ? 4 : 5)); return;
    case SecondPillarRows:
        // Shaking with the screen.
        DrawEnemyFrame(p.strip, e.x + screenShake.shakeOffsetX, e.y + screenShake.shakeOffsetY, e.facing, 3, 0.0);
        return;
    case SecondRest: Frame(p, t <= 10 ? 2 : (t <= 19 ? 1 : 0)); return;
    default: return;
    }
}

// The final form, with its slow bob (not while it charges).
void DrawFinalForm(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    // SlowBobOffset is added to every pose except the charge, which the DrawEnemyFrame call at the
    // end draws at plain e.y.
    const BossPose p{e, kImgEnemyLastBoss3, e.y + SlowBobOffset()};
    const int32_t s = e.aiState;
    if (IsOneOf(s, {FinalRiseAndFans, FinalRiseAndRings, FinalLap, FinalLapBack})) {
        Frame(p, 0);
    } else if (s == FinalStreamsRight || s == FinalStreams) {
        Frame(p, 1);
    } else if (IsOneOf(s, {FinalThunder, FinalSlashesLeft, FinalWaves, FinalTornadoes, FinalMeteors, FinalPhoenix})) {
        Frame(p, 2);
    } else if (s == FinalShockwaves || s == FinalPillarRow) {
        Frame(p, 3);
    } else if (s == FinalCharge) {
        DrawEnemyFrame(p.strip, e.x, e.y, e.facing, 4, 0.0);
    }
}

// ---- Firing ---------------------------------------------------------------------

// Streams fired on every frame of their windows along an aim stored at
// the window's first frames.
constexpr int32_t kStreamWindows[][2] = {{30, 59}, {90, 119}, {150, 179}, {210, 239}, {270, 299}};

// The fan of eight lasers of kinds 64 and 66: it sweeps from one side of
// the aim toward the hero's far side.
void FireLaserFan(const RoomEnemy& e, int32_t damage) {
    // Mirrored by the hero's side: the first laser starts kTwoSeventhsPiF to one side of the aim,
    // and seven steps of kTwentiethPiF move the rest toward the hero's side. Damage is 30 in the
    // first phase and 25 in the final form.
    const float aim = AimAtHero(e.x, e.y);
    const bool heroRight = hero.playerX > e.x;
    const float start = heroRight ? aim - kTwoSeventhsPiF : aim + kTwoSeventhsPiF;
    const float step = heroRight ? kTwentiethPiF : -kTwentiethPiF;
    FireFan(BulletStart{e.x, e.y, 2.0f, kBulletLaser, damage}, 8, start, step, 600.0f, true, kAll);
    PlayFieldSound(kSndLaser);
}

void FireLastBossFirst(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // Each state's block is tested on its own, so the order of the blocks does not matter.
    if (s == FirstFanWait || s == FirstFanWaitAgain) {
        Rearm(f, 1400);
        FireLaserFan(e, 30);
    }
    if (s == FirstSlashWait) {
        Rearm(f, 500);
        FireOne(BulletStart{e.x, e.y, 16.0f, kBulletSlashWave, 35}, 800.0f, AimAtHero(e.x, e.y), true, kAll);
        PlayFieldSound(kSndSpecialSamurai);
    }
    static constexpr int32_t kWindows[][2] = {{30, 59},   {90, 119},  {150, 179}, {210, 239},
                                              {270, 299}, {330, 359}, {390, 419}};
    if (s == FirstLaserStreams && InWindows(t, kWindows)) {
        // (t - 30) % 60 is 0 only on the first frame of each window. For example, t 95 gives 5, so
        // the laser reuses the aim taken at 90.
        if ((t - 30) % 60 == 0) streamAimA = AimAtHero(e.x, e.y);
        FireOne(BulletStart{e.x, e.y, 2.0f, kBulletLaser, 30}, 900.0f, streamAimA, true, kAll);
    }
    if (s == FirstArcs) {
        Rearm(f, 1200);
        // Twelve lasers kSixthPiF apart, starting on the hero's line.
        FireFan(BulletStart{e.x, e.y, 2.0f, kBulletLaser, 30}, 12, AimAtHero(e.x, e.y), kSixthPiF, 400.0f, true, kAll);
        PlayFieldSound(kSndLaser);
    }
    if (s == FirstDarkness) {
        // Phoenixes from beyond the top-left and bottom-right corners of the
        // arena and from below its middle.
        float x = 0.0f;
        float y = 0.0f;
        // The three values come 60 frames apart in FirstDarkness's countdown from 255. Each
        // phoenix is aimed at the hero from its own start point.
        if (e.aiCount == 254) {
            x = -50.0f;
            y = 50.0f;
        } else if (e.aiCount == 194) {
            x = 850.0f;
            y = 550.0f;
        } else if (e.aiCount == 134) {
            x = 400.0f;
            y = 750.0f;
        } else {
            return;
        }
        FireOne(BulletStart{x, y, 75.0f, kBulletBlackPhoenix, 70}, 550.0f, AimAtHero(x, y), true, kAll);
        PlayFieldSound(kSndHoroPhoenix);
    }
}

// The two hands of the second form, bobbing with its body.
struct Muzzles {
    // Hand A's point.
    float ax, ay;
    // Hand B's point.
    float bx, by;
};

Muzzles SecondFormMuzzles(const RoomEnemy& e) {
    // The bob matches DrawSecondPhase's floating pose, so the shots leave the drawn hands. With
    // facing 1, hand A is 37 px right and hand B 40 px left of centre; otherwise they are
    // mirrored.
    const float bob = BobOffset();
    const bool left = e.facing == 1;
    return Muzzles{left ? e.x + 37.0f : e.x - 37.0f, e.y - 35.0f + bob, left ? e.x - 40.0f : e.x + 40.0f,
                   e.y - 28.0f + bob};
}

// Whether t is within the first `frames` frames of a stream window.
bool AtWindowStart(int32_t t, int32_t frames) {
    // For example, with frames 3 the window starting at 90 gives true for t 90, 91 and 92, and
    // false from 93.
    for (const auto& window : kStreamWindows) {
        if (t >= window[0] && t < window[0] + frames) return true;
    }
    return false;
}

void FireLastBossSecond(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // The streams fire only on even frames of frameCounter. That is why their aim is taken over
    // several start frames: any three consecutive frames hold at least one even one.
    const bool even = frameCounter % 2 == 0;
    const Muzzles m = SecondFormMuzzles(e);
    const BulletStart armA{m.ax, m.ay, 6.0f, kBulletSecondFormArm, 30};
    const BulletStart armB{m.bx, m.by, 6.0f, kBulletSecondFormArm, 30};
    if (s == SecondRise) {
        Rearm(f, 800);
        FireOne(BulletStart{e.x, e.y, 15.0f, kBulletBigSmallBall, 30}, 600.0f, AimAtHero(e.x, e.y), true, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == SecondSwords && even && InWindows(t, kStreamWindows)) {
        // The aim is taken from hand A, the hand that fires this stream.
        if (AtWindowStart(t, 3)) streamAimB = AimAtHero(m.ax, m.ay);
        FireOne(armA, 740.0f, streamAimB, true, kAll);
    }
    if (s == SecondGlide) {
        Rearm(f, 1200);
        // Sixteen lasers kEighthPiF apart, starting on the hero's line.
        FireFan(BulletStart{e.x, e.y, 2.0f, kBulletLaser, 30}, 16, AimAtHero(e.x, e.y), kEighthPiF, 400.0f, true, kAll);
        PlayFieldSound(kSndLaser);
    }
    if (s == SecondStalk && t >= 90) {
        Rearm(f, 1400);
        // The shockwave starts 100 px from the centre, on the side facing selects. It runs flat,
        // at 0 or kPiF, toward the hero's side.
        const float x = e.facing == 1 ? e.x - 100.0f : e.x + 100.0f;
        const float direction = e.x < hero.playerX ? 0.0f : kPiF;
        FireOne(BulletStart{x, e.y, 70.0f, kBulletShockwave, 40}, 600.0f, direction, true, kAll);
        PlayFieldSound(kSndHoroShockwave);
    }
    if (s == SecondBob) {
        if (even && InWindows(t, kStreamWindows)) {
            const float direction = SideOf(e);
            // A shared cursor makes hand B take the next free slot after hand A. If A finds no
            // slot, B is not tried.
            BulletCursor cursor = BulletRange(kAll);
            int32_t slot = TakeFreeBullet(cursor);
            if (slot >= 0) LaunchBullet(slot, armA, 600.0f, direction, true);
            if (slot >= 0) slot = TakeFreeBullet(cursor);
            if (slot >= 0) LaunchBullet(slot, armB, 600.0f, direction, true);
        }
        static constexpr int32_t kDrops[] = {60, 150, 240, 320};
        // The big balls drop straight down at frames 60, 150, 240 and 320. RunFirstRoomScript
        // rolls them once they reach the floor.
        if (FiresAt(t, kDrops)) {
            FireOne(BulletStart{e.x, e.y, 15.0f, kBulletBigSmallBall, 30}, 400.0f, kHalfPiF, true, kAll);
            PlayFieldSound(kSndFfbHoming);
        }
    }
    if (s == SecondArmsBounce && t >= 30 && t <= 119 && even) {
        const bool heroLeft = e.x > hero.playerX;
        BulletCursor cursor = BulletRange(kAll);
        int32_t slot = TakeFreeBullet(cursor);
        // The two hands leave at opposite-signed diagonals chosen by the hero's side, A at speed
        // 330 and B at 600. RunFirstRoomScript then sets every arm part to 330 on each frame of
        // this state and the charge.
        if (slot >= 0) LaunchBullet(slot, armA, 330.0f, heroLeft ? -kThreeQuarterPiF : -kQuarterPiF, true);
        if (slot >= 0) slot = TakeFreeBullet(cursor);
        if (slot >= 0) LaunchBullet(slot, armB, 600.0f, heroLeft ? kThreeQuarterPiF : kQuarterPiF, true);
    }
    if (s == SecondPillarRows && (t == 45 || t == 345)) {
        // A row of standing pillars on the side it faces.
        const RoomEnemy& body = field.roomEnemies[0];
        const bool left = e.facing == 1;
        const BulletStart first{left ? body.x - 100.0f : body.x + 100.0f, body.y, 50.0f, kBulletLastMedo, 100};
        BulletCursor cursor = BulletRange(kAll);
        FireLine(cursor, first, 8, left ? -50.0f : 50.0f, 0.0f, 0.0f, left ? kPiF : 0.0f, true);
    }
}

// The final form's two streams; FinalStreamsRight stores its aim in streamAimC over
// the first four frames of the first window, FinalStreams in streamAimD over the
// first three of each.
void FireFinalStream(const RoomEnemy& e, float& storedAim, int32_t firstWindowFrames) {
    const int32_t t = e.aiTimer;
    // Fires only on even frames inside kStreamWindows.
    if (frameCounter % 2 != 0 || !InWindows(t, kStreamWindows)) return;
    const float bob = SlowBobOffset();
    const float x = e.facing == 1 ? e.x + 37.0f : e.x - 37.0f;
    const float y = e.y - 35.0f + bob;
    // The first window (30 to 59) uses the caller's count: 4 for FinalStreamsRight, 3 for
    // FinalStreams. Every later window uses 3.
    const int32_t frames = t < 90 ? firstWindowFrames : 3;
    if (AtWindowStart(t, frames)) storedAim = AimAtHero(x, y);
    FireOne(BulletStart{x, y, 6.0f, kBulletThirdFormArm, 30}, 740.0f, storedAim, true, kAll);
}

void FireLastBossFinal(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // t > 0 means the rise is over, since FinalRiseAndFans holds aiTimer at 0 until the boss
    // reaches the top.
    if (s == FinalRiseAndFans && t > 0) {
        Rearm(f, 1200);
        FireLaserFan(e, 25);
    }
    if (s == FinalStreamsRight) FireFinalStream(e, streamAimC, 4);
    if (s == FinalThunder) {
        Rearm(f, 700);
        const float x = static_cast<float>(RandomInt(578, 1181));
        BulletCursor cursor = BulletRange(kAll);
        // Eight bolts stacked 32 px apart upward from y 380, at a random x, all sent at 590 along
        // kHalfPiF.
        FireLine(cursor, BulletStart{x, 380.0f, 16.0f, kBulletThunder, 25}, 8, 0.0f, -32.0f, 590.0f, kHalfPiF, false);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == FinalSlashesLeft) {
        Rearm(f, 530);
        // The slash leaves 30 px above the centre and is aimed from that point.
        FireOne(BulletStart{e.x, e.y - 30.0f, 16.0f, kBulletSlashWave, 30}, 800.0f, AimAtHero(e.x, e.y - 30.0f), true,
                kAll);
        PlayFieldSound(kSndSpecialSamurai);
    }
    if (s == FinalStreams) FireFinalStream(e, streamAimD, 3);
    if (s == FinalRiseAndRings) {
        Rearm(f, 1200);
        // Ten shots kFifthPiF apart, starting on the hero's line.
        FireFan(BulletStart{e.x, e.y, 16.0f, kBulletGun3, 25}, 10, AimAtHero(e.x, e.y), kFifthPiF, 600.0f, true, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    static constexpr int32_t kWaves[][2] = {{30, 60}, {100, 130}, {170, 200}, {240, 270}, {310, 340}, {380, 410}};
    if (s == FinalWaves && InWindows(t, kWaves)) {
        // The wave starts 70 px out on the side facing selects (right for facing 0) and 30 px up.
        const float x = e.facing == 0 ? e.x + 70.0f : e.x - 70.0f;
        FireOne(BulletStart{x, e.y - 30.0f, 18.0f, kBulletHadou, 25}, 560.0f, AimAtHero(x, e.y - 30.0f), true, kAll);
    }
    if (s == FinalTornadoes) {
        // Tornadoes rising from below the arena.
        Rearm(f, 700);
        // A single tornado per firing, from y 900 at a random x. The sound plays even when no slot
        // is free.
        const int32_t slot = FirstFreeBullet(kAll);
        if (slot >= 0) {
            const float x = static_cast<float>(RandomInt(620, 1140));
            LaunchBullet(slot, BulletStart{x, 900.0f, 55.0f, kBulletKamaitachi, 30}, 300.0f, -kHalfPiF, true);
        }
        PlayFieldSound(kSndHoroTornado);
    }
    if (s == FinalMeteors) {
        // Meteors slanting down over the arena.
        Rearm(f, 300);
        FireFromRandomX(BulletStart{960.0f, 360.0f, 16.0f, kBulletMeteor, 20}, 400.0, 370.0f, kMeteorSlantF, false,
                        kAll);
    }
    if (s == FinalShockwaves) {
        Rearm(f, 1800);
        FireOne(BulletStart{e.x, e.y, 75.0f, kBulletShockwave, 40}, 650.0f, AimAtHero(e.x, e.y), true, kAll);
        PlayFieldSound(kSndHoroShockwave);
    }
    if (s == FinalPillarRow && t == 40) {
        // Eleven pillars, from 100 px right of slot 0's body outward in 50 px steps (to +600).
        // They always stand to the right, because FinalCharge set facing 0 and it is kept.
        const RoomEnemy& body = field.roomEnemies[0];
        BulletCursor cursor = BulletRange(kAll);
        FireLine(cursor, BulletStart{body.x + 100.0f, body.y, 50.0f, kBulletLastMedo, 80}, 11, 50.0f, 0.0f, 0.0f, 0.0f,
                 true);
    }
    // Fired from the fixed point (540, 380), aimed at the hero.
    if (s == FinalPhoenix && e.aiCount2 == 255) {
        FireOne(BulletStart{540.0f, 380.0f, 100.0f, kBulletBlackPhoenix, 60}, 550.0f, AimAtHero(540.0f, 380.0f), true,
                kAll);
    }
}


// ---- The rooms' bullets ----------------------------------------------------------

// The whole screen white for this one frame, with the release sound.
void Flash() {
    PlayFieldSound(kSndUnlock);
    // A filled white box over 0..640 x 0..480.
    DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), 1);
}

// Room 170: the second phase turns every shot at the hero with a flash,
// rolls its balls along the floor and bounces its arm parts inside the box
// 70..730 x 68..535 (off a side the angle mirrors about the vertical, pi - a,
// off the floor or the top about the horizontal, 2 pi - a).
void RunFirstRoomScript(const RoomEnemy& enemy) {
    // Room 170 also hosts the first phase; only the second phase drives these bullets.
    if (enemy.kind != EnemyKind::LastBossSecond) return;
    // At aiTimer 400, every active bullet of any kind is sent at the hero at 550.
    if (enemy.aiState == SecondSwords && enemy.aiTimer == 400) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active == 1) ReAimAtHero(b, 550.0f);
        }
        Flash();
    } else if (enemy.aiState == SecondBob) {
        // Big balls that reach the floor roll along it toward the hero.
        for (EnemyBullet& b : field.enemyBullets) {
            // Pinning the ball at 523, just above the 525 test, while setting it on a flat course
            // means each ball is turned only once. Its direction depends on which side of the boss
            // the hero is, not the ball.
            if (b.active != 1 || b.kind != kBulletBigSmallBall || !(b.y >= 525.0f)) continue;
            b.y = 523.0f;
            b.angle = enemy.x > hero.playerX ? kPiF : 0.0f;
            SetCourse(b, 800.0f, b.angle);
        }
    } else if (enemy.aiState == SecondArmsBounce || enemy.aiState == SecondCharge) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1 || b.kind != kBulletSecondFormArm) continue;
            // For example, an arm at angle a leaving past the right side is put back at 730 with
            // pi - a, and one past the floor is put back at 535 with 2 pi - a. The course is reset
            // at 330 every frame, bounced or not.
            if (b.x < 70.0f) {
                b.x = 70.0f;
                b.angle = kPiF - b.angle;
            } else if (b.x > 730.0f) {
                b.x = 730.0f;
                b.angle = kPiF - b.angle;
            }
            if (b.y > 535.0f) {
                b.y = 535.0f;
                b.angle = kTwoPiF - b.angle;
            } else if (b.y < 68.0f) {
                b.y = 68.0f;
                b.angle = kTwoPiF - b.angle;
            }
            SetCourse(b, 330.0f, b.angle);
        }
    }
}

// Room 171: the arm parts all turn at the hero at once, with the flash.
void RunFinalRoomScript(const RoomEnemy& enemy) {
    // Fires on a single frame, 50 frames before FinalStreams ends.
    if (enemy.aiState != FinalStreams || enemy.aiTimer != 450) return;
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active == 1 && b.kind == kBulletThirdFormArm) ReAimAtHero(b, 550.0f);
    }
    Flash();
}

// Room 171: the thunderbolts burst at the floor.
void ApplyFinalRoomRule(EnemyBullet& b) {
    // The thunder, sent downward at 590, bursts with the wall-crash sound once its y reaches 700.
    if (b.kind == kBulletThunder && b.y >= 700.0f) Explode(b, kSndEggBossWallCrash);
}

// ---- Facing ---------------------------------------------------------------------

// The second phase keeps its facing while it stands its pillars, but for
// the middle of that state.
bool SecondPhaseKeepsFacing(const RoomEnemy& e) {
    // Returns true up to the first flash at 45 and from the second at 345, the frames when the
    // pillar rows fire on the side it faces. Between them it returns false.
    return e.aiState == SecondPillarRows && (e.aiTimer <= 45 || e.aiTimer >= 345);
}

// Holds the facing 0 that FinalCharge set for the whole pillar state.
bool FinalFormKeepsFacing(const RoomEnemy& e) {
    return e.aiState == FinalPillarRow;
}

// ---- The registry's rows ----------------------------------------------------------

constexpr ShieldRow kSecondPhaseShields[] = {
    {SecondBigLegs, 0, ShieldGuard},
    {SecondStalkFast, 60, ShieldGuard},
};

// All three forms deal 40 on contact and keep acting while hurt. Only the first keeps its own
// facing, since BehaveLastBossFirst sets facing itself, and only the second has shield rows.
constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::LastBossFirst, .draw = DrawFirstPhase, .fire = FireLastBossFirst, .contactDamage = 40,
     .keepsActingWhileHurt = true, .keepsOwnFacing = true, .death = KillEndsStoryFight},
    {.kind = EnemyKind::LastBossSecond, .draw = DrawSecondPhase, .fire = FireLastBossSecond, .contactDamage = 40,
     .keepsActingWhileHurt = true, .death = KillEndsStoryFight, .shields = kSecondPhaseShields},
    {.kind = EnemyKind::LastBossFinal, .draw = DrawFinalForm, .fire = FireLastBossFinal, .contactDamage = 40,
     .keepsActingWhileHurt = true, .death = KillEndsStoryFight},
};

// The third column is the keep-facing test. The first phase has none; its kind row's
// keepsOwnFacing covers it.
constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::LastBossFirstPhase, BehaveLastBossFirst, nullptr},
    {EnemyBehaviour::LastBossSecondPhase, BehaveLastBossSecond, SecondPhaseKeepsFacing},
    {EnemyBehaviour::LastBossFinal, BehaveLastBossFinal, FinalFormKeepsFacing},
};

// Room 170 counts by flags: the first phase's death goes on to the second
// set-up, the second's ends the fight.
constexpr RoomKillRow kFirstRoomKills[] = {
    {kNoEntry, StoryFlag::LastBossFirstBeaten, PhaseWon, 0, true},
    {StoryFlag::LastBossFirstBeaten, StoryFlag::LastBossSecondBeaten, FightWon, 0, true},
};
// Room 171 has one kill row, so killing the final form wins the fight.
constexpr RoomKillRow kFinalRoomKills[] = {
    {kNoEntry, StoryFlag::LastBossThirdBeaten, FightWon, 0, true},
};

// Each defeat row names the flag that must be set and a second flag that limits the picture to one
// showing.
constexpr RoomDefeatRow kFirstRoomDefeat = {StoryFlag::LastBossSecondBeaten, StoryFlag::LastHallDefeatShown, RoomLastPictureOnce,
                                            {kImgEnemyLastBoss2, 6, 1, 1.0f}, 0.0f};
constexpr RoomDefeatRow kFinalRoomDefeat = {StoryFlag::LastBossThirdBeaten, StoryFlag::DeckDefeatShown, RoomLastPictureOnce,
                                            {kImgEnemyLastBoss3, 0, 1, 1.0f}, 0.0f};

// Both rooms keep their bullets with NeverLeavesArena. Only room 171 adds a per-bullet rule, for
// the thunder.
constexpr BossRoom kRooms[] = {
    {.roomId = kLastBossRoom, .bulletScript = RunFirstRoomScript, .bulletGone = NeverLeavesArena,
     .kills = kFirstRoomKills, .defeat = &kFirstRoomDefeat},
    {.roomId = kLastBossFinalRoom, .bulletScript = RunFinalRoomScript, .bulletRule = ApplyFinalRoomRule,
     .bulletGone = NeverLeavesArena, .kills = kFinalRoomKills, .defeat = &kFinalRoomDefeat},
};

}  // namespace

// The family bundles the kinds, behaviours and rooms above. Its last two entries are left null.
constinit const BossFamily kFinalBossesFamily = {
    "the last boss of rooms 170 and 171", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
