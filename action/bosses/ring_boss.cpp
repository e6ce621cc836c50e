// The ring boss of room 69.
#include "action/bosses/ring_boss.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/geometry.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/enemy_kinds.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

// ---- The machine -----------------------------------------------------------------

// Slots 1 to 8 are the orbs, clockwise from the top of the ring.
constexpr int32_t kFirstOrb = 1;
constexpr int32_t kOrbCount = 8;
constexpr float kOrbParkedX = 2000.0f;

// The middle of the ring, where the blast goes off.
constexpr float kRingX = 501.0f;
constexpr float kRingY = 445.0f;

constexpr float kDashSpeed = 350.0f;
constexpr int32_t kDashAimFrames = 3;    // a dash aims in three frames: its first three,
constexpr int32_t kChargeAimFrom = 30;   // or from frame 30 in the first charge
constexpr int32_t kChargeFrames = 120;
constexpr int32_t kDashFrames = 90;
constexpr int32_t kWheelFrames = 150;
constexpr int32_t kFormFrames = 280;
constexpr int32_t kWidenFrames = 120;
constexpr int32_t kTourFrames = 960;
constexpr float kTourStep = 3.333f;
constexpr int32_t kTourLegFrames = 60;
constexpr int32_t kNarrowFrames = 180;   // of the breath, then it widens
constexpr int32_t kBreathWidenEnd = 300;
constexpr int32_t kBreathFrames = 330;
constexpr int32_t kChargeRadius = 150;   // the yellow circle shrinks from here
constexpr int32_t kFloodPeak = 185;      // frames the red flood grows
constexpr int32_t kFloodFrames = 370;
constexpr int32_t kFloodAlpha = 200;
constexpr int32_t kScatterFrames = 60;
constexpr int32_t kChargeShakeFrames = 300;
constexpr int32_t kChargeShakePixels = 3;
constexpr int32_t kBlastShakeFrames = 300;
constexpr int32_t kBlastShakePixels = 7;

// Where the dashes end and the wheels start.
constexpr float kWheelLowY = 582.0f;
constexpr float kWheelHighY = 291.0f;
constexpr float kOutOfSightX = 2001.0f;

// Each orb's way out of the ring's middle, (x, y) in -1, 0, 1.
constexpr int8_t kOrbOut[kOrbCount][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// The ring's placing: the frame of state 7 at which a record appears, and
// where (slot 0 is the boss).
struct RingPlacing {
    int32_t frame;
    int32_t slot;
    float x, y;
};
constexpr RingPlacing kRingPlacings[] = {
    {60, 0, kRingX, kRingY},   {90, 1, 501.0f, 300.0f},  {110, 2, 597.0f, 349.0f},
    {130, 3, 646.0f, 445.0f},  {150, 4, 597.0f, 541.0f}, {170, 5, 501.0f, 590.0f},
    {190, 6, 405.0f, 541.0f},  {210, 7, 366.0f, 445.0f}, {230, 8, 405.0f, 349.0f},
};

// The boss's path inside the ring: one direction per 60 frames.
constexpr int8_t kTourPath[kTourFrames / kTourLegFrames][2] = {
    {0, -1}, {0, 1},  {-1, -1}, {1, 1},  {-1, 0}, {1, 0},  {-1, 1}, {1, -1},
    {0, 1},  {0, -1}, {1, 1},   {-1, -1}, {1, 0}, {-1, 0}, {1, -1}, {-1, 1},
};

// Every orb one step out of (`sign` 1) or into (-1) the ring; the straight
// orbs move `straight`, the diagonal ones `diagonal` on each axis.
void MoveRing(float straight, float diagonal, float sign) {
    for (int32_t i = 0; i < kOrbCount; ++i) {
        RoomEnemy& orb = field.roomEnemies[kFirstOrb + i];
        const bool isDiagonal = kOrbOut[i][0] != 0 && kOrbOut[i][1] != 0;
        const float step = (isDiagonal ? diagonal : straight) * sign;
        orb.x += kOrbOut[i][0] * step;
        orb.y += kOrbOut[i][1] * step;
    }
}

// The end of a timed state: it stops, warps and goes on to `next`.
void WarpOn(RoomEnemy& e, int32_t next) {
    StopMoving(e);
    e.aiTimer = 0;
    PlayFieldSound(kSndWarp);
    e.aiState = next;
}

void BehaveRingBoss(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case RingCharge:
        if (e.aiTimer >= kChargeAimFrom && e.aiTimer < kChargeAimFrom + kDashAimFrames) HeadForHero(e, kDashSpeed);
        e.aiTimer += 1;
        if (e.aiTimer >= kChargeFrames) WarpOn(e, RingDashFirst);
        return;
    case RingDashFirst:
    case RingDashSecond:
    case RingDashThird:
    case RingDashFourth:
        if (e.aiTimer < kDashAimFrames) HeadForHero(e, kDashSpeed);
        e.aiTimer += 1;
        if (e.aiTimer < kDashFrames) return;
        if (e.aiState == RingDashFourth) {
            e.x = kRingX;
            e.y = kWheelLowY;
        }
        WarpOn(e, e.aiState + 1);
        return;
    case RingWheelLow:
        e.aiTimer += 1;
        if (e.aiTimer < kWheelFrames) return;
        e.x = kRingX;
        e.y = kWheelHighY;
        WarpOn(e, RingWheelHigh);
        return;
    case RingWheelHigh:
        e.aiTimer += 1;
        if (e.aiTimer < kWheelFrames) return;
        e.x = kOutOfSightX;
        e.y = kRingY;
        WarpOn(e, RingForm);
        return;
    case RingForm:
        e.aiTimer += 1;
        for (const RingPlacing& p : kRingPlacings) {
            if (p.frame != e.aiTimer) continue;
            field.roomEnemies[p.slot].x = p.x;
            field.roomEnemies[p.slot].y = p.y;
            PlayFieldSound(kSndWarp);
        }
        if (e.aiTimer >= kFormFrames) WarpOn(e, RingWidens);
        return;
    case RingWidens:
        e.aiTimer += 1;
        if (e.aiTimer <= kWidenFrames) MoveRing(1.333f, 1.222f, 1.0f);
        if (e.aiTimer <= kWidenFrames) return;
        e.aiTimer = 0;
        e.aiState = RingTour;
        return;
    case RingTour: {
        e.aiTimer += 1;
        const int32_t leg = e.aiTimer / kTourLegFrames;
        if (leg < kTourFrames / kTourLegFrames) {
            e.x += kTourPath[leg][0] * kTourStep;
            e.y += kTourPath[leg][1] * kTourStep;
        }
        if (e.aiTimer < kTourFrames) return;
        e.aiTimer = 0;
        e.aiState = RingBreathes;
        return;
    }
    case RingBreathes:
        e.aiTimer += 1;
        if (e.aiTimer < kNarrowFrames) {
            MoveRing(4.333f, 4.222f, -1.0f);
        } else if (e.aiTimer < kBreathWidenEnd) {
            MoveRing(3.0f, 3.522f, 1.0f);
        }
        if (e.aiTimer < kBreathFrames) return;
        e.aiTimer = kChargeRadius;
        StartScreenShake(kChargeShakeFrames, kChargeShakePixels);
        PlayFieldSound(kSndCharge);
        e.aiState = RingChargeBlast;
        return;
    case RingChargeBlast:
        if (frameCounter % 2 == 0 && e.aiTimer > 0) {
            e.aiTimer -= 1;
            DrawChargeCircle(kRingX, kRingY, e.aiTimer, GetColor(255, 255, 0));
        }
        if (e.aiTimer != 0) return;
        FillScreen(GetColor(255, 255, 255));
        PlayFieldSound(kSndBigExplosion);
        StartScreenShake(kBlastShakeFrames, kBlastShakePixels);
        e.aiTimer = 0;
        e.aiState = RingBlast;
        return;
    case RingBlast:
        WashScreen(GetColor(e.aiCount, 0, 0), kFloodAlpha);
        e.aiCount += e.aiTimer < kFloodPeak ? 1 : -1;
        e.aiTimer += 1;
        if (e.aiTimer < kFloodFrames) return;
        e.aiTimer = 0;
        e.aiCount = 0;
        e.aiState = RingScatter;
        return;
    case RingScatter:
        MoveRing(1.0f, 1.0f, 1.0f);
        if (!CountFrames(e, kScatterFrames)) return;
        for (int32_t i = 0; i < kOrbCount; ++i) field.roomEnemies[kFirstOrb + i].x = kOrbParkedX;
        PlayFieldSound(kSndPekoAttach);
        field.enemyBullets[0] = EnemyBullet{};
        e.aiState = RingCharge;
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

// ---- Drawing -------------------------------------------------------------------

// The whole boss while its orbs are gathered in it, the big body alone once
// they are out; it spins faster while it charges its blast.
void DrawRingBoss(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const int32_t s = e.aiState;
    if (s <= RingWheelHigh) {
        DrawEnemyFrame(kImgEnemyPekoComplete, e.x, e.y, e.facing, 0, SpinAngle(150));
    } else {
        DrawEnemyFrame(kImgEnemyPekoLarge, e.x, e.y, e.facing, 0, SpinAngle(s == RingChargeBlast ? 50 : 150));
    }
}

// The orbs spin with the boss in slot 0.
void DrawRingOrb(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const bool charging = field.roomEnemies[0].aiState == RingChargeBlast;
    DrawEnemyFrame(kImgEnemyPekoSmall, e.x, e.y, e.facing, 0, SpinAngle(charging ? 50 : 150));
}

// ---- Firing ---------------------------------------------------------------------

void FireRingBoss(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    if ((s == RingWheelLow || s == RingWheelHigh) && t >= 15 && t <= 134) {
        // Three arms of a turning wheel.
        Rearm(f, 80);
        FireFan(BulletStart{e.x, e.y, 10.0f, kBulletGreen, 15}, 3, t * 0.5f, kTwoThirdsPiF, 400.0f, false, kAll);
        PlayFieldSound(kSndGanymedeDash);
    }
    static constexpr int32_t kBursts[] = {60, 180, 300, 420, 540, 660, 780, 900};
    if (s == RingTour && FiresAt(t, kBursts)) {
        Rearm(f, 120);
        FireFan(BulletStart{e.x, e.y, 15.0f, kBulletFfb, 15}, 15, AimAtHero(e.x, e.y), kTwoFifteenthsPiF, 300.0f, false,
                kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    if (s == RingBlast && t <= 300) {
        Rearm(f, 50);
        FireFan(BulletStart{e.x, e.y, 15.0f, kBulletFfb, 15}, 10, 0.0f, kFifthPiF, 300.0f, false, 400);
    }
}

// ---- The room's bullets ----------------------------------------------------------

// During the blast the first 300 bullets sway diagonally on a 120-frame
// beat.
void RunBulletScript(const RoomEnemy& enemy) {
    if (enemy.aiState != RingBlast) return;
    const float push = frameCounter % 120 < 60 ? 78.0f : -78.0f;
    for (int32_t i = 0; i < 300; ++i) {
        EnemyBullet& b = field.enemyBullets[i];
        if (b.active != 1) continue;
        const Vec2 v = VecAddScaled(b.vx2, b.vy2, push, push);
        b.vx2 = v.x;
        b.vy2 = v.y;
        MoveBySecondVelocity(b);
    }
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::RingBoss, .draw = DrawRingBoss, .fire = FireRingBoss, .contactDamage = 20,
     .keepsActingWhileHurt = true, .death = KillEndsStoryFight},
    {.kind = EnemyKind::RingOrb, .draw = DrawRingOrb, .contactDamage = 20, .shotProof = true},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::RingBoss, BehaveRingBoss, AlwaysKeepsFacing},
};

constexpr BossRoom kRooms[] = {
    {.roomId = kRingBossRoom, .bulletScript = RunBulletScript, .bulletGone = OutsideSquareArena},
};

// Its death clears the orbs' records.
constexpr StageKillRow kStageKill = {13, kBossBulletsCleared, CompanionsZeroed, kNoEntry, 14};

constexpr StageDefeatRow kStageDefeat = {
    .stage = 14,
    .style = BossSpinsOut,
    .boss = {kImgEnemyPekoComplete, 0, 1, 1.0f},
    .endY = 1200.0f,
    .nextStage = 15,
    .clearsEnemies = true,
};

}  // namespace

constinit const BossFamily kRingBossFamily = {
    "the ring boss of room 69", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
