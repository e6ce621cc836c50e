// The guard robot of room 86.
#include "action/bosses/lap_runner.h"

#include "action/bosses/boss_kit.h"
#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/enemy_kinds.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

// Most of its shots use the first 200 slots.
constexpr int32_t kShotSlots = 200;

// ---- The machine -----------------------------------------------------------------

// The arena's corners; a lap runs 8 px a frame along one side at a time.
constexpr float kLeftX = 41.0f;
constexpr float kRightX = 599.0f;
constexpr float kCeilingY = 213.0f;
constexpr float kFloorY = 456.0f;
constexpr float kLapStep = 8.0f;

// Its laps, a leg a quarter turn: from the floor clockwise (as the screen
// shows it, y downward), back along the floor to the left wall; and the same
// the other way round.
constexpr ArenaLeg kLap[5] = {{true, kLeftX, -kLapStep},
                              {false, kCeilingY, -kLapStep},
                              {true, kRightX, kLapStep},
                              {false, kFloorY, kLapStep},
                              {true, kLeftX, -kLapStep}};
constexpr ArenaLeg kLapBack[5] = {{true, kRightX, kLapStep},
                                  {false, kCeilingY, -kLapStep},
                                  {true, kLeftX, -kLapStep},
                                  {false, kFloorY, kLapStep},
                                  {true, kRightX, kLapStep}};

constexpr int32_t kStartFrames = 30;
constexpr int32_t kThrowFrames = 150;
constexpr int32_t kRingFrames = 240;
constexpr int32_t kRiseFrames = 30;      // of the ring volleys, 5 px a frame up
constexpr float kRiseStep = 5.0f;
constexpr float kArcStepX = 5.0f;
constexpr float kArcStepY = 3.0f;
constexpr float kMiddleX = 316.0f;       // the arc turns up here; the blast's middle
constexpr int32_t kSprayFrames = 240;
constexpr int32_t kSlowShotFrames = 240;
constexpr int32_t kCreepFrames = 240;
constexpr float kCreepStep = 3.0f;
constexpr int32_t kFlickerFrames = 240;
constexpr int32_t kDropFromFrame = 45;
constexpr float kDropStep = 10.0f;
constexpr int32_t kChargeRadius = 150;   // the circle shrinks from here
constexpr int32_t kChargeShakeFrames = 150;
constexpr int32_t kChargeShakePixels = 4;
constexpr int32_t kStunFrames = 60;
constexpr int32_t kBlastShakeFrames = 250;
constexpr int32_t kBlastShakePixels = 6;
constexpr int32_t kOverlayPeak = 125;    // alpha the overlay fades in to, and out from
constexpr int32_t kRestFrames = 180;
constexpr int32_t kClearedBullets = 400;

unsigned int Yellow() {
    return GetColor(255, 255, 0);
}

// The charge after the landing: a yellow circle shrinking on the even
// frames, the floor shaking; the stun ends after 60 frames. True in the
// frame the circle has gone.
bool Charge(RoomEnemy& e) {
    if (frameCounter % 2 == 0 && e.aiCount >= 0) {
        e.aiCount -= 1;
        DrawChargeCircle(kMiddleX, kFloorY, e.aiCount, Yellow());
    }
    if (e.aiTimer == 0) {
        StartScreenShake(kChargeShakeFrames, kChargeShakePixels);
        PlayFieldSound(kSndCharge);
    }
    if (e.aiTimer >= kStunFrames) playerStatus.playerStunned = 0;
    e.aiTimer += 1;
    return e.aiCount <= 0;
}

// The blast: one white frame, then the yellow overlay fades in and out.
void Blast(RoomEnemy& e) {
    FillScreen(GetColor(255, 255, 255));
    PlayFieldSound(kSndBigExplosion);
    StartScreenShake(kBlastShakeFrames, kBlastShakePixels);
    e.aiTimer = 1;
    e.aiCount = kOverlayPeak;
    ClearFirstEnemyBullets(kClearedBullets);
}

// One frame of the overlay; true once it has faded out.
bool Overlay(RoomEnemy& e) {
    int32_t alpha;
    if (e.aiTimer < kOverlayPeak) {
        e.aiTimer += 1;
        alpha = e.aiTimer;
    } else {
        e.aiCount -= 1;
        alpha = e.aiCount;
    }
    WashScreen(Yellow(), alpha);
    return e.aiCount <= 0;
}

void BehaveLapRunner(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case LapWait:
        e.facing = 0;
        if (!CountFrames(e, kStartFrames)) return;
        PlayFieldSound(kSndGanymedeDash);
        field.enemyBullets[0] = EnemyBullet{};
        e.aiState = LapRun;
        return;
    case LapRun:
        if (!RunAlongLegs(e, kLap, kSndGanymedeDash)) return;
        e.aiTimer = 0;
        e.aiState = LapThrowBombs;
        return;
    case LapThrowBombs:
        e.facing = 1;
        if (CountFrames(e, kThrowFrames)) e.aiState = LapRingVolleys;
        return;
    case LapRingVolleys:
        if (e.aiTimer < kRiseFrames) e.y -= kRiseStep;
        if (CountFrames(e, kRingFrames)) e.aiState = LapArcRight;
        return;
    case LapArcRight: {
        const bool rising = e.x > kMiddleX;
        e.x += kArcStepX;
        e.y += rising ? -kArcStepY : kArcStepY;
        if (e.x < kRightX) return;
        e.x = kRightX;
        e.aiState = LapSpray;
        ClearFirstEnemyBullets(kClearedBullets);
        return;
    }
    case LapSpray:
        e.facing = 0;
        if (CountFrames(e, kSprayFrames)) e.aiState = LapSlowShots;
        return;
    case LapSlowShots:
        if (CountFrames(e, kSlowShotFrames)) e.aiState = LapCreepLeft;
        return;
    case LapCreepLeft:
        e.x -= kCreepStep;
        if (e.x < kLeftX) e.x = kLeftX;
        if (CountFrames(e, kCreepFrames)) e.aiState = LapFlicker;
        return;
    case LapFlicker:
        e.facing = 1;
        e.y = static_cast<float>(RandomInt(static_cast<int32_t>(kCeilingY), static_cast<int32_t>(kFloorY)));
        if (!CountFrames(e, kFlickerFrames)) return;
        e.aiState = LapDropToMiddle;
        e.x = kMiddleX;
        e.y = kCeilingY;
        PlayFieldSound(kSndWarp);
        return;
    case LapDropToMiddle:
        e.aiTimer += 1;
        if (e.aiTimer >= kDropFromFrame) e.y += kDropStep;
        if (e.y < kFloorY) return;
        e.y = kFloorY;
        e.aiCount = kChargeRadius;
        e.aiTimer = 0;
        e.aiState = LapCharge;
        PlayFieldSound(kSndEggBossWallCrash);
        StunStandingIdleHero();
        return;
    case LapCharge:
        if (!Charge(e)) return;
        Blast(e);
        e.aiState = LapBlast;
        return;
    case LapBlast:
        if (!Overlay(e)) return;
        e.aiTimer = 0;
        e.aiState = LapRest;
        return;
    case LapRest:
        if (!CountFrames(e, kRestFrames)) return;
        e.aiState = LapRunBack;
        ClearFirstEnemyBullets(kClearedBullets);
        return;
    case LapRunBack:
        if (!RunAlongLegs(e, kLapBack, kSndGanymedeDash)) return;
        e.aiTimer = 0;
        e.aiState = LapWait;
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

// ---- Drawing -------------------------------------------------------------------

void DrawLapRunner(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgGanymede, e.y};
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    static constexpr Somersault kRoll = {{0, 0, 2, 0}, {8.0f, 8.0f, 8.0f, 8.0f}};
    if (IsOneOf(s, {LapWait, LapArcRight, LapCreepLeft})) {
        Frames(p, 0, 2, 8.0f);
    } else if (s == LapThrowBombs) {
        Frames(p, 6, 2, 8.0f);
    } else if (IsOneOf(s, {LapRingVolleys, LapSpray, LapSlowShots, LapFlicker})) {
        Frames(p, 4, 2, 8.0f);
    } else if (s == LapDropToMiddle) {
        Frame(p, 8);
    } else if (s == LapRest) {
        DrawTinted(p, t + 75, 8, 1, 1.0f);
    } else if (s == LapCharge) {
        DrawTinted(p, 255 - 2 * t, 8, 1, 1.0f);
    } else if (s == LapBlast) {
        DrawTinted(p, 0, 2, 2, 8.0f);
    } else if (s == LapRun || s == LapRunBack) {
        DrawSomersault(p, kRoll, t, s == LapRunBack);
    }
}

// ---- Firing ---------------------------------------------------------------------

// The curtain's seven columns: 8, 7, 7, 7, 7, 14 and 7 bullets.
constexpr int32_t kCurtainColumns[7] = {8, 7, 7, 7, 7, 14, 7};

// Falling from above in the overlay's second frame, rising from below as
// it fades.
void FireCurtain(const RoomEnemy& e) {
    const bool fromAbove = e.aiTimer == 2;
    BulletCursor cursor = BulletRange(400);
    for (int32_t column = 0; column < 7; ++column) {
        const BulletStart top = fromAbove ? BulletStart{40.0f + 100.0f * column, 16.0f, 16.0f, kBulletThunder, 25}
                                          : BulletStart{90.0f + 100.0f * column, 464.0f, 16.0f, kBulletThunder, 25};
        const float rowStep = fromAbove ? -32.0f : 32.0f;
        const float direction = fromAbove ? kHalfPiF : -kHalfPiF;
        if (!FireLine(cursor, top, kCurtainColumns[column], 0.0f, rowStep, 490.0f, direction, false)) break;
    }
    // The sound plays also when the curtain is cut short.
    PlayFieldSound(kSndEggBossWallCrash);
}

void FireLapRunner(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    if ((s == LapRun || s == LapRunBack) && t == LapLegCeiling) {
        Rearm(f, 150);
        FireOne(BulletStart{e.x, e.y, 10.0f, kBulletSmallBall2, 15}, 360.0f,
                AimAtHero(e.x, e.y) + Spread(kSpread22HalfDeg15), false, kShotSlots);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == LapThrowBombs) {
        Rearm(f, 250);
        const float vx2 = Spread(300.0) + 400.0f;
        const float vy2 = Spread(270.0) - 420.0f;
        ThrowOne(BulletStart{e.x, e.y, 15.0f, kBulletBomb, 20}, vx2, vy2, kShotSlots);
        PlayFieldSound(kSndBombThrow);
    }
    if (s == LapRingVolleys) {
        Rearm(f, 800);
        FireFan(BulletStart{e.x, e.y, 10.0f, kBulletFfb, 25}, 10, AimAtHero(e.x, e.y), kFifthPiF, 200.0f, false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == LapSpray) {
        Rearm(f, 200);
        const float direction = AimAtHero(e.x, e.y) + Spread(kSpread10Deg17);
        FireOne(BulletStart{e.x, e.y, 10.0f, kBulletMixedFirst + GetRand(3), 15}, 280.0f, direction, false, kShotSlots);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == LapSlowShots && t <= 150) {
        Rearm(f, 150);
        FireOne(BulletStart{e.x, e.y, 10.0f, kBulletSmallBall2, 20}, 130.0f, kPiF + Spread(kSpread5Deg10), false,
                kShotSlots);
        PlayFieldSound(kSndGanymedeDash);
    } else if (s == LapSlowShots && t >= 151 && t <= 240) {
        // Warp balls: they send the hero back instead of hurting him.
        Rearm(f, 200);
        const float direction = AimAtHero(e.x, e.y) + Spread(kSpread10Deg9);
        FireOne(BulletStart{e.x, e.y, 28.0f, kBulletDimensionBall, 0}, 260.0f + Spread(100.0), direction, false,
                kShotSlots);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == LapFlicker) {
        Rearm(f, 120);
        const float direction = Spread(kSpread10Deg9);
        FireOne(BulletStart{e.x, e.y, 10.0f, kBulletMixedFirst + GetRand(3), 15}, 500.0f, direction, false, kShotSlots);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == LapBlast && (t == 2 || e.aiCount == 123)) FireCurtain(e);
}

// ---- The room's bullets ----------------------------------------------------------

// Thrown bombs fall while it throws; its rings stop 25 frames after they
// are fired and fly at the hero from their 45th.
void RunBulletScript(const RoomEnemy& enemy) {
    if (enemy.aiState == LapThrowBombs || enemy.aiState == LapRingVolleys) {
        MoveThrownBullets(kShotSlots, kBulletBomb);
    }
    if (!InRange(enemy.aiState, LapRingVolleys, LapSpray)) return;
    for (int32_t i = 0; i < kShotSlots; ++i) {
        EnemyBullet& b = field.enemyBullets[i];
        if (b.active != 1 || b.kind != kBulletFfb) continue;
        b.counter += 1;
        if (b.counter == 25) b.vx = b.vy = 0.0f;
        if (b.counter == 45) SetCourse(b, 350.0f, AimAtHero(b.x, b.y));
    }
}

// While it sprays and fires its slow shots, they bounce off the floor
// upward and off the left wall to the right; its bombs blow up at the
// arena's edges.
void ApplyBulletRule(EnemyBullet& b) {
    const int32_t state = field.roomEnemies[0].aiState;
    if (b.kind >= kBulletMixedFirst && b.kind <= kBulletYellow && (state == LapSpray || state == LapSlowShots)) {
        if (b.y >= 470.0f) {
            b.kind = kBulletRed;
            PlayFieldSound(kSndGanymedeDash);
            SendUp(b, 550.0f);
        }
        if (b.x <= 27.0f) {
            b.kind = kBulletYellow;
            PlayFieldSound(kSndGanymedeDash);
            b.vx = 550.0f;
            b.vy = 0.0f;
        }
    }
    if (b.kind == kBulletBomb && (b.x >= 623.0f || b.y <= 189.0f || b.y >= 480.0f)) Explode(b, kSndBomb);
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::GanymedeGuard, .draw = DrawLapRunner, .fire = FireLapRunner, .contactDamage = 25,
     .keepsActingWhileHurt = true, .death = KillEndsStoryFight},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::LapRunner, BehaveLapRunner, AlwaysKeepsFacing},
};

constexpr BossRoom kRooms[] = {
    {.roomId = kLapRunnerRoom, .bulletScript = RunBulletScript, .bulletRule = ApplyBulletRule,
     .bulletGone = NeverLeavesArena},
};

// Its death ends stage 15 and leaves where it fell for its figure.
constexpr StageKillRow kStageKill = {15, kBossBulletsCleared, BossSlotOff, 4, 16};

// The beaten robot drops to the floor; the room keeps its records.
constexpr StageDefeatRow kStageDefeat = {
    .stage = 16,
    .style = FigureLands,
    .dropped = {{kImgGanymede, 8, 1, 1.0f}, 4, 3.0f, 456.0f, false},
    .nextStage = 17,
};

}  // namespace

constinit const BossFamily kLapRunnerFamily = {
    "the guard robot of room 86", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
