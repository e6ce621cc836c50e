// The band swimmer of room 98.
#include "action/bosses/band_swimmer.h"

#include "action/enemy_kinds.h"
#include "frame/assets.h"
#include "frame/hero.h"

namespace {

// A falling spark below it and a ball toward the hero's side.
void FireGroundRunner(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    Rearm(f, 2000);
    BulletCursor cursor = BulletRange(kEnemyBulletSlots);
    int32_t slot = TakeFreeBullet(cursor);
    if (slot >= 0) {
        LaunchBullet(slot, BulletStart{e.x, e.y + 30.0f, 10.0f, kBulletYellow, 15}, 150.0f, kFireHalfPi, false);
        slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            LaunchBullet(slot, BulletStart{e.x, e.y, 15.0f, kBulletSmallBigBall, 20}, 350.0f, SideOf(e), false);
        }
    }
    PlayFieldSound(kSndLaser);
    PlayFieldSound(kSndEggBossLand);
}

// A bullet that enters the hero's column rises (a spark with a sound); one
// that reaches the floor slides along it toward him. Its ball is left alone.
void ApplyColumnRule(EnemyBullet& b) {
    if (b.kind == kBulletSmallBigBall) return;
    if (b.x >= hero.playerX - 20.0f && b.x <= hero.playerX + 20.0f) {
        if (b.kind == kBulletYellow) PlayFieldSound(kSndGanymedeDash);
        b.kind = kBulletRed;
        SendUp(b, 300.0f);
    }
    if (b.y >= 570.0f) {
        b.y = 570.0f;
        b.vx = hero.playerX > b.x ? 250.0f : -250.0f;
    }
}

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::GroundRunner, .fire = FireGroundRunner, .contactDamage = 35, .keepsActingWhileHurt = true},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::BandSwimmer, nullptr, nullptr},
};

constexpr GuardianRow kGuardian = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0,
                                   .zeroLast = 0, .flag = 109, .bulletsCleared = 100};

constexpr BossRoom kRooms[] = {
    {.roomId = kBandSwimmerRoom, .bulletRule = ApplyColumnRule, .guardian = &kGuardian},
};

}  // namespace

constinit const BossFamily kBandSwimmerFamily = {
    "the band swimmer of room 98", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
