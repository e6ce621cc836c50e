// The crusher boss of room 102.
#include "action/bosses/crusher.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/enemy_kinds.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

// ---- The machine -----------------------------------------------------------------

// The body moves its two parts itself: they stand on its x and rise and
// fall by its steps.
constexpr int32_t kPlungerSlot = 1;
constexpr int32_t kCrusherSlot = 2;

// It patrols under the ceiling between two ends, 3 px a frame, and comes
// down to its floor.
constexpr float kLeftEnd = 110.0f;
constexpr float kRightEnd = 530.0f;
constexpr float kPatrolStep = 3.0f;
constexpr float kMiddleX = 320.0f;
constexpr float kMiddleNear = 1.0f;      // 319..321 counts as the middle
constexpr float kCeilingY = 200.0f;
constexpr float kFloorY = 370.0f;

// The plunger's heights, and where an idle part waits out of the room.
constexpr float kPlungerDownY = 267.0f;
constexpr float kPlungerUpY = 80.0f;
constexpr float kPlungerRestY = 250.0f;
constexpr float kPlungerLowY = 970.0f;
constexpr float kPartParkedY = 1000.0f;

// Its steps, px a frame.
constexpr float kClimbStep = 3.0f;         // up to the ceiling, and the bob
constexpr float kToSideStep = 2.0f;        // to an end before the climb
constexpr float kToSideFastStep = 6.0f;    // the same before the charge
constexpr float kFollowStep = 2.0f;        // under the hero while it charges
constexpr float kPlungerDownStep = 5.0f;
constexpr float kStompStep = 8.0f;
constexpr float kRiseStep = 2.0f;          // back up after the stomp
constexpr float kPartDropStep = 6.0f;      // the plunger and the crusher's swap, and the drop
constexpr float kSweepStep = 8.0f;
constexpr float kLiftStep = 8.0f;
constexpr float kSettleStep = 2.0f;
// The plunger sounds as it passes this band above the body's middle.
constexpr float kClankHigh = 54.0f;
constexpr float kClankLow = 46.0f;

constexpr int32_t kPatrolFrames = 540;     // before a stomp, a bob or a charge
constexpr int32_t kStunFrames = 200;       // of the stomp
constexpr int32_t kRiseFromFrame = 300;    // of the stomp
constexpr int32_t kBobFrames = 1100;
constexpr int32_t kClimbFastFrom = 80;
constexpr int32_t kChargeCount = 150;      // the disc's radius at the start of the charge
constexpr int32_t kSweepFrom = 60;
constexpr int32_t kSweepFade = 255;
constexpr int32_t kLiftFrom = 140;
constexpr int32_t kSettleFrom = 80;
constexpr int32_t kClearedBullets = 400;
constexpr int32_t kStompShakeFrames = 250;
constexpr int32_t kStompShakePixels = 4;
constexpr int32_t kChargeShakeFrames = 300;
constexpr int32_t kChargeShakePixels = 4;

// The patrol's direction, in aiTimer.
enum CrusherPatrol : int32_t {
    PatrolRight = 0,
    PatrolLeft = 1,
};

// The side of the hero it makes for, in aiCount.
enum CrusherSide : int32_t {
    SideLeft = 0,
    SideRight = 1,
};

unsigned int White() {
    return GetColor(255, 255, 255);
}

// On the first frame of a state (aiTimer 0): the side the hero is on (the
// left when he stands exactly at its x).
void ChooseSide(RoomEnemy& b) {
    if (b.aiTimer == 0) b.aiCount = hero.playerX > b.x ? SideRight : SideLeft;
}

float SideX(const RoomEnemy& b) {
    return b.aiCount == SideRight ? kRightEnd : kLeftEnd;
}

// A step toward the chosen side's end; true once it is there.
bool MoveToSide(RoomEnemy& b, float step) {
    if (b.aiCount == SideRight) {
        b.x += step;
        if (b.x >= kRightEnd) b.x = kRightEnd;
    } else {
        b.x -= step;
        if (b.x <= kLeftEnd) b.x = kLeftEnd;
    }
    return b.x == SideX(b);
}

void Patrol(RoomEnemy& b) {
    if (b.aiTimer == PatrolLeft) {
        b.x -= kPatrolStep;
        if (b.x <= kLeftEnd) {
            b.x = kLeftEnd;
            b.aiTimer = PatrolRight;
        }
    } else {
        b.x += kPatrolStep;
        if (b.x >= kRightEnd) {
            b.x = kRightEnd;
            b.aiTimer = PatrolLeft;
        }
    }
}

// Body and plunger up or down together.
void Lift(RoomEnemy& b, RoomEnemy& p, float dy) {
    b.y += dy;
    p.y += dy;
}

// To an end of the ceiling, then up to it: true once it is there.
bool ClimbAtSide(RoomEnemy& b, RoomEnemy& p, float step) {
    if (MoveToSide(b, step)) Lift(b, p, -kClimbStep);
    if (b.y > kCeilingY) return false;
    b.y = kCeilingY;
    return true;
}

// To the middle, the plunger down, then the stomp: true once it is on the
// floor.
bool Stomp(RoomEnemy& b, RoomEnemy& p) {
    const bool atMiddle = b.x >= kMiddleX - kMiddleNear && b.x <= kMiddleX + kMiddleNear;
    if (!atMiddle) {
        b.x += b.x < kMiddleX ? kPatrolStep : -kPatrolStep;
        return false;
    }
    if (p.y < kPlungerDownY) {
        p.y += kPlungerDownStep;
    } else {
        p.y = kPlungerDownY;
        b.y += kStompStep;
    }
    if (b.y < kFloorY) return false;
    b.y = kFloorY;
    return true;
}

// Up and down between the ceiling and the floor, its way in aiCount2.
void Bob(RoomEnemy& b, RoomEnemy& p) {
    if (b.aiCount2 == 0) {
        Lift(b, p, kClimbStep);
        if (b.y >= kFloorY) {
            b.y = kFloorY;
            b.aiCount2 = 1;
        }
    } else {
        Lift(b, p, -kClimbStep);
        if (b.y <= kCeilingY) {
            b.y = kCeilingY;
            b.aiCount2 = 0;
        }
    }
}

// The charge: the disc (drawn with the body) shrinks on the even frames.
void Charge(RoomEnemy& b) {
    if (frameCounter % 2 == 0 && b.aiCount2 >= 0) b.aiCount2 -= 1;
    if (b.aiTimer == 0) {
        StartScreenShake(kChargeShakeFrames, kChargeShakePixels);
        PlayFieldSound(kSndCharge);
    }
    b.aiTimer += 1;
}

// The sweep: after a pause the body runs to the chosen wall with the
// crusher under it while a white flash fades. True once both are done.
bool Sweep(RoomEnemy& b) {
    ChooseSide(b);
    b.aiTimer += 1;
    if (b.aiTimer == kSweepFrom) {
        PlayFieldSound(kSndFfbHoming);
        b.aiCount2 = kSweepFade;
    }
    if (b.aiTimer < kSweepFrom) return false;
    b.aiCount2 -= 1;
    const bool atWall = MoveToSide(b, kSweepStep);
    WashScreen(White(), b.aiCount2);
    return atWall && b.aiCount2 <= 0;
}

void ResetCounters(RoomEnemy& b) {
    b.aiTimer = 0;
    b.aiCount = 0;
    b.aiCount2 = 0;
}

void BehaveCrusher(int32_t slot) {
    RoomEnemy& b = field.roomEnemies[slot];
    RoomEnemy& p = field.roomEnemies[kPlungerSlot];
    RoomEnemy& k = field.roomEnemies[kCrusherSlot];
    p.x = b.x;
    k.x = b.x;
    switch (b.aiState) {
    case CrusherClimb:
        ChooseSide(b);
        b.aiTimer += 1;
        if (!ClimbAtSide(b, p, kToSideStep)) return;
        b.aiTimer = 0;
        b.aiCount = 0;
        b.aiState = CrusherPatrolAndStomp;
        return;
    case CrusherPatrolAndStomp:
        b.aiCount += 1;
        if (b.aiCount < kPatrolFrames) {
            Patrol(b);
            return;
        }
        if (!Stomp(b, p)) return;
        b.aiCount = 0;
        b.aiTimer = 0;
        b.aiState = CrusherStomped;
        PlayFieldSound(kSndEggBossWallCrash);
        StartScreenShake(kStompShakeFrames, kStompShakePixels);
        StunStandingIdleHero();
        return;
    case CrusherStomped:
        b.aiCount += 1;
        if (b.aiCount >= kStunFrames) playerStatus.playerStunned = 0;
        if (b.aiCount >= kRiseFromFrame) b.y -= kRiseStep;
        if (b.y <= kCeilingY) {
            b.y = kCeilingY;
            p.y -= kRiseStep;
        }
        if (p.y > kPlungerUpY) return;
        p.y = kPlungerUpY;
        b.aiCount = 0;
        b.aiState = CrusherPatrolBob;
        return;
    case CrusherPatrolBob:
        b.aiCount += 1;
        Patrol(b);
        if (b.aiCount >= kPatrolFrames) Bob(b, p);
        if (b.aiCount < kBobFrames || b.y != kFloorY) return;
        ResetCounters(b);
        b.aiState = CrusherClimbFast;
        return;
    case CrusherClimbFast: {
        ChooseSide(b);
        b.aiTimer += 1;
        if (b.aiTimer < kClimbFastFrom) return;
        if (!ClimbAtSide(b, p, kToSideFastStep)) return;
        b.aiTimer = 0;
        b.aiCount = 0;
        b.aiCount2 = kChargeCount;
        b.aiState = CrusherCharge;
        return;
    }
    case CrusherCharge:
        b.aiCount += 1;
        if (b.aiCount < kPatrolFrames) {
            b.x += hero.playerX > b.x ? kFollowStep : -kFollowStep;
        } else {
            Charge(b);
        }
        if (b.aiCount2 >= 1) return;
        FillScreen(White());
        PlayFieldSound(kSndPekoAttach);
        ResetCounters(b);
        b.aiState = CrusherPlungerDown;
        return;
    case CrusherPlungerDown:
        p.y += kPartDropStep;
        if (p.y <= kPlungerDownY) return;
        k.y = kPlungerDownY;
        p.y = kPartParkedY;
        PlayFieldSound(kSndWarp);
        FillScreen(White());
        b.aiState = CrusherSweep;
        return;
    case CrusherSweep:
        if (!Sweep(b)) return;
        p.y = k.y;
        k.y = kPartParkedY;
        PlayFieldSound(kSndFfbIgnite);
        ResetCounters(b);
        b.aiState = CrusherDrop;
        return;
    case CrusherDrop:
        if (p.y < kPlungerLowY) {
            p.y += kPartDropStep;
            if (p.y >= kPlungerLowY) p.y = kPlungerLowY;
        } else {
            b.y += kPartDropStep;
        }
        if (b.y < kFloorY) return;
        b.y = kFloorY;
        b.aiState = CrusherLift;
        PlayFieldSound(kSndBomb);
        return;
    case CrusherLift:
        b.aiTimer += 1;
        if (b.aiTimer >= kLiftFrom) {
            p.y -= kLiftStep;
            if (p.y <= kPlungerDownY) b.y -= kLiftStep;
        }
        // The plunger passes the body's middle: one clank.
        if (b.y - kClankHigh <= p.y && p.y < b.y - kClankLow) PlayFieldSound(kSndGanymedeDash);
        if (b.y > kCeilingY) return;
        b.y = kCeilingY;
        p.y = kPlungerUpY;
        FillScreen(White());
        PlayFieldSound(kSndPekoAttach);
        b.aiTimer = 0;
        b.aiState = CrusherSettle;
        return;
    case CrusherSettle:
        b.aiTimer += 1;
        if (b.aiTimer >= kSettleFrom) Lift(b, p, kSettleStep);
        if (b.y < kFloorY) return;
        b.aiTimer = 0;
        b.y = kFloorY;
        b.aiState = CrusherClimb;
        p.y = kPlungerRestY;
        ClearFirstEnemyBullets(kClearedBullets);
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

// ---- Drawing -------------------------------------------------------------------

// The body and its two parts (slots 1 and 2), drawn together by the body,
// all on slot 0's x and with the screen shake. While it charges its blast
// a yellow disc shrinks.
void DrawSpider(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const RoomEnemy& body = field.roomEnemies[0];
    const RoomEnemy& rod = field.roomEnemies[1];
    const RoomEnemy& special = field.roomEnemies[2];
    const float x = body.x + screenShake.shakeOffsetX;
    DrawEnemyFrame(kImgEnemySpider, x, body.y + screenShake.shakeOffsetY, e.facing, 0, 0.0);
    DrawEnemyFrame(kImgEnemySpiderRod, x, rod.y + screenShake.shakeOffsetY, e.facing, 0, 0.0);
    DrawEnemyFrame(kImgEnemySpiderSpecial, x,
                   static_cast<float>(special.y + screenShake.shakeOffsetY + RandomSpread(1.0)), e.facing, 0, 0.0);
    DrawEnemyFrame(kImgEnemyJoint, x, body.y + screenShake.shakeOffsetY - 10.0f, e.facing, 0, 0.0);
    if (body.aiState == CrusherCharge && body.aiCount >= 540 && frameCounter % 2 == 0 && body.aiCount2 >= 0) {
        DrawCircle(WorldToScreenX(body.x), WorldToScreenY(body.y), body.aiCount2, GetColor(255, 255, 0), 1);
    }
}

// ---- Firing ---------------------------------------------------------------------

void FireSpider(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t c = e.aiCount;
    if (s == CrusherPatrolAndStomp && c <= 540) {
        Rearm(f, 1500);
        ThrowOne(BulletStart{e.x, e.y + 60.0f, 10.0f, kBulletRed, 12}, Spread(170.0), 0.0f, kAll);
        PlayFieldSound(kSndLaser);
    }
    if (s == CrusherStomped && c <= 250) {
        Rearm(f, 200);
        FireFallingFromRandomX(BulletStart{320.0f, 130.0f, 20.0f, kBulletBlade, 20}, 320.0, 290.0f, 100.0, false, kAll);
    }
    if ((s == CrusherPatrolBob || s == CrusherCharge) && c <= 540) {
        Rearm(f, 2000);
        FireOne(BulletStart{e.x, e.y + 40.0f, 25.0f, kBulletBigBall, 30}, 650.0f, kHalfPiF, false, kAll);
        PlayFieldSound(kSndSpecialTonfa);
    }
}

// ---- The room's bullets ----------------------------------------------------------

// The 5 pieces a big ball breaks into at the floor: 0, -π/4, ... -π.
constexpr int32_t kBurstPieces = 5;
constexpr float kBurstStep = kQuarterPiF;

void BurstBigBall(float x) {
    BulletCursor cursor = BulletRange(kEnemyBulletSlots);
    const BulletStart from{x, 433.0f, 5.0f, kBulletTinyBigBall, 15};
    for (int32_t j = 0; j < kBurstPieces; ++j) {
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot < 0) break;
        LaunchBullet(slot, from, 700.0f, 0.0f - j * kBurstStep, false);
    }
    PlayFieldSound(kSndWesternAttack);
}

// Red balls bounce in the arena under a gravity added every third frame;
// big balls burst at the floor. It tests nothing of the enemy, so it runs
// once for each of the three live records.
void RunBulletScript(const RoomEnemy&) {
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active != 1 || b.kind != kBulletRed) continue;
        // Every test before the move; a ball freed at the floor is left as
        // it was freed.
        if (b.y >= 435.0f) b.vy2 = -b.vy2;
        if (b.y >= 455.0f) {
            b.active = 0;
            continue;
        }
        if (b.x <= 10.0f || b.x >= 630.0f) b.vx2 = -b.vx2;
        if (frameCounter % 3 == 0) AddThrowGravity(b);
        MoveBySecondVelocity(b);
    }
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active != 1 || b.kind != kBulletBigBall || !(b.y >= 435.0f)) continue;
        b.active = 0;
        BurstBigBall(b.x);
    }
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Spider, .draw = DrawSpider, .fire = FireSpider, .contactDamage = 35,
     .keepsActingWhileHurt = true, .death = KillEndsStoryFight},
    // Drawn by the body; never touches the hero (radius -12).
    {.kind = EnemyKind::SpiderPlunger, .contactDamage = 10, .shotProof = true},
    // Drawn by the body; hurts wherever it stands.
    {.kind = EnemyKind::SpiderCrusher, .contactDamage = 50, .shotProof = true},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::Crusher, BehaveCrusher, AlwaysKeepsFacing},
};

constexpr BossRoom kRooms[] = {
    {.roomId = kCrusherRoom, .bulletScript = RunBulletScript},
};

// It dies where it stands: no fling.
constexpr StageKillRow kStageKill = {17, kBossBulletsCleared, BossStopsDead, kNoEntry, 18};

// The body, its rod and its joint fall together.
constexpr FallingPart kFallingParts[] = {
    {kImgEnemySpider, 0.0f},
    {kImgEnemySpiderRod, 120.0f},
    {kImgEnemyJoint, 10.0f},
};

constexpr StageDefeatRow kStageDefeat = {
    .stage = 18,
    .style = PartsFallOut,
    .endY = 1200.0f,
    .parts = kFallingParts,
    .nextStage = 19,
    .clearsEnemies = true,
};

}  // namespace

constinit const BossFamily kCrusherFamily = {
    "the crusher boss of room 102", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
