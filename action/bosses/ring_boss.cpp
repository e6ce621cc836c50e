// The ring boss of room 69.
#include "action/bosses/ring_boss.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "action/enemy_pictures.h"
#include "frame/assets.h"
#include "frame/geometry.h"
#include "frame/scene.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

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
        FireFan(BulletStart{e.x, e.y, 10.0f, 6, 15}, 3, t * 0.5f, 2.09439516f, 400.0f, false, kAll);
        PlayFieldSound(kSndGanymedeDash);
    }
    static constexpr int32_t kBursts[] = {60, 180, 300, 420, 540, 660, 780, 900};
    if (s == RingTour && FiresAt(t, kBursts)) {
        Rearm(f, 120);
        FireFan(BulletStart{e.x, e.y, 15.0f, kBulletFfb, 15}, 15, AimAtHero(e.x, e.y), 0.418879032f, 300.0f, false,
                kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    if (s == RingBlast && t <= 300) {
        Rearm(f, 50);
        FireFan(BulletStart{e.x, e.y, 15.0f, kBulletFfb, 15}, 10, 0.0f, 0.628318548f, 300.0f, false, 400);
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
    {EnemyBehaviour::RingBoss, nullptr, AlwaysKeepsFacing},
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
