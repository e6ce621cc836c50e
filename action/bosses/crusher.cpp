// The crusher boss of room 102.
#include "action/bosses/crusher.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "action/enemy_pictures.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/geometry.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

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
        FireFallingFromRandomX(BulletStart{320.0f, 130.0f, 20.0f, 19, 20}, 320.0, 290.0f, 100.0, false, kAll);
    }
    if ((s == CrusherPatrolBob || s == CrusherCharge) && c <= 540) {
        Rearm(f, 2000);
        FireOne(BulletStart{e.x, e.y + 40.0f, 25.0f, kBulletBigBall, 30}, 650.0f, kFireHalfPi, false, kAll);
        PlayFieldSound(kSndSpecialTonfa);
    }
}

// ---- The room's bullets ----------------------------------------------------------

// The 5 pieces a big ball breaks into at the floor: 0, -π/4, ... -π.
constexpr int32_t kBurstPieces = 5;
constexpr float kBurstStep = 0.785398185f;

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
    {EnemyBehaviour::Crusher, nullptr, AlwaysKeepsFacing},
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
