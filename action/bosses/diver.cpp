// The diving boss of room 53.
#include "action/bosses/diver.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "frame/assets.h"
#include "frame/hero.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

void FireDiver(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    if (s == DiverVolley || s == DiverVolleyAgain) {
        Rearm(f, 70);
        FireOne(BulletStart{e.x, e.y, 15.0f, kBulletFfb, 15}, 320.0f, AimAtHero(e.x, e.y) + Spread(0.523598776), false,
                25);
        PlayFieldSound(kSndFfbIgnite);
    }
    if (s == DiverSweep) {
        // Straight down, then straight up.
        Rearm(f, 500);
        FireFan(BulletStart{e.x, e.y, 10.0f, 1, 15}, 2, kFireHalfPi, -2.0f * kFireHalfPi, 550.0f, false, kAll);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == DiverQuake && t <= 400) {
        // Stones raining from above the view.
        Rearm(f, 80);
        FireFallingFromRandomX(BulletStart{500.0f, -10.0f, 10.0f, 5, 10}, 500.0, 240.0f, 100.0, false, 30);
    }
    if (s == DiverStalk) {
        // The four diagonals.
        static constexpr float kDiagonals[4] = {0.785398185f, 2.3561945f, -0.785398185f, -2.3561945f};
        Rearm(f, 1000);
        BulletCursor cursor = BulletRange(kAll);
        for (float direction : kDiagonals) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            LaunchBullet(slot, BulletStart{e.x, e.y, 10.0f, 1, 15}, 260.0f, direction, false);
        }
        PlayFieldSound(kSndGanymedeDash);
    }
    static constexpr int32_t kStrafeWindows[][2] = {{30, 79},   {130, 179}, {230, 279},
                                                    {330, 379}, {430, 479}, {530, 579}};
    if (s == DiverWarpStrafe && InWindows(t, kStrafeWindows)) {
        Rearm(f, 50);
        const bool left = e.x > hero.playerX;
        const BulletStart from{left ? e.x - 80.0f : e.x + 80.0f, e.y + 16.0f, 15.0f, kBulletFfb, 12};
        FireOne(from, 550.0f, left ? kFirePi : 0.0f, false, 20);
        PlayFieldSound(kSndFfbIgnite);
    }
}

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Diver, .fire = FireDiver, .contactDamage = 15, .keepsActingWhileHurt = true,
     .death = KillEndsStoryFight},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::Diver, nullptr, nullptr},
};

// Its bullets fly until they leave the square arena.
constexpr BossRoom kRooms[] = {
    {.roomId = kDiverRoom, .bulletGone = OutsideSquareArena},
};

constexpr StageKillRow kStageKill = {11, kBossBulletsCleared, RecordsKept, kNoEntry, 12};

constexpr StageDefeatRow kStageDefeat = {
    .stage = 12,
    .style = BossSpinsOut,
    .boss = {kImgEnemyBossTwoOne, 0, 1, 1.0f},
    .endY = 1200.0f,
    .nextStage = 13,
    .clearsEnemies = true,
};

}  // namespace

constinit const BossFamily kDiverFamily = {
    "the diving boss of room 53", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
