// Enemy firing: the gate every live enemy passes once per frame, and the
// patterns of the plain kinds. The boss and guardian kinds' patterns follow
// their behaviours' states and live with their families (action/bosses/).
#include "action/enemy_firing.h"

#include "action/bosses/registry.h"
#include "action/bullet_patterns.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "world/enemy_kinds.h"
#include "world/field.h"

namespace {

// The plain kinds that fire one simple pattern each.
constexpr SimplePattern kSimplePatterns[] = {
    {EnemyKind::FakeFlower, kRange260, 4000, 0, 1, 0.0f, FireAtHero, 100.0f, 8.0f, kBulletSmallBall8, 8, -1},
    {EnemyKind::FakeFlowerLv2, kRange260, 2500, 0, 1, 0.0f, FireAtHero, 150.0f, 8.0f, kBulletSmallBall8, 12, -1},
    {EnemyKind::Blue03Draft21, kRange300, 2300, 0, 8, kQuarterPiF, FireAtHero, 140.0f, 10.0f, kBulletSmallBall2, 12, kSndGanymedeDash},
    {EnemyKind::Blue05, kRange300, 2000, 0, 1, 0.0f, FireSideways, 350.0f, 2.0f, kBulletLaser, 10, kSndLaser},
    {EnemyKind::KingdomPizza, kRange300, 2000, 0, 12, kSixthPiF, FireAtHero, 160.0f, 10.0f, kBulletGun3, 20, kSndGanymedeDash},
    {EnemyKind::FakeFlowerLv3, kRange260, 2000, 0, 1, 0.0f, FireAtHero, 230.0f, 8.0f, kBulletSmallBall8, 20, -1},
    {EnemyKind::SkySeahorse, kRange260, 2000, 0, 1, 0.0f, FireAtHero, 230.0f, 8.0f, kBulletFfbBlueStill, 25, kSndFfbIgnite},
};

const SimplePattern* FindSimplePattern(int32_t kind) {
    for (const SimplePattern& p : kSimplePatterns) {
        if (p.kind == kind) return &p;
    }
    return nullptr;
}

// The cannons: a big ball from the muzzle on the hero's side.
bool IsCannon(int32_t kind) {
    return kind == EnemyKind::Cannon || kind == EnemyKind::BlackCannon;
}

void FireCannon(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    Rearm(f, 2000);
    const float muzzleX = e.x > hero.playerX ? e.x - 50.0f : e.x + 50.0f;
    FireOne(BulletStart{muzzleX, e.y, 25.0f, kBulletBigBall, 30}, 600.0f, SideOf(e), false, kEnemyBulletSlots);
    PlayFieldSound(kSndSpecialTonfa);
}

// Every kind that ever fires: a plain pattern, the cannons, or a boss or
// guardian kind with patterns of its own.
bool IsFiringKind(int32_t kind) {
    if (FindSimplePattern(kind) != nullptr || IsCannon(kind)) return true;
    const BossKind* boss = FindBossKind(kind);
    return boss != nullptr && boss->fire != nullptr;
}

}  // namespace

void FireRoomEnemy(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    const int32_t clock = ReadClock();
    // The time spent in the status menu does not count toward the timer,
    // until the first firing enemy passes the gate after it.
    if (e.nextShotTime >= clock - statusMenu.menuPauseMs || !IsFiringKind(e.kind)) return;
    statusMenu.menuPauseMs = 0;
    const float dx = e.x - hero.playerX;
    const float dy = e.y - hero.playerY;
    const FiringPass f{e, clock, dx * dx + dy * dy};
    if (const SimplePattern* p = FindSimplePattern(e.kind)) {
        FireSimplePattern(f, *p);
    } else if (IsCannon(e.kind)) {
        FireCannon(f);
    } else {
        FindBossKind(e.kind)->fire(f);
    }
}
