// Enemy firing: the gate every live enemy passes once per frame, and the
// patterns of the simple kinds. The boss kinds' patterns follow their
// behaviours' states and live in boss_firing.cpp and final_boss_firing.cpp.
#include "action/enemy_firing.h"

#include <cmath>

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/menu_state.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "world/field.h"

float pillarColumns[6] = {};
float streamAimA = 0.0f;
float streamAimB = 0.0f;
float streamAimC = 0.0f;
float streamAimD = 0.0f;

void Rearm(const FiringPass& f, int32_t intervalMs) {
    f.e.nextShotTime = f.clock + intervalMs;
}

void FireOne(const BulletStart& from, float speed, float direction, bool aimedByAngle, int32_t limit) {
    BulletCursor cursor = BulletRange(limit);
    const int32_t slot = TakeFreeBullet(cursor);
    if (slot >= 0) LaunchBullet(slot, from, speed, direction, aimedByAngle);
}

void FireFan(const BulletStart& from, int32_t count, float direction0, float step, float speed, bool aimedByAngle,
             int32_t limit) {
    BulletCursor cursor = BulletRange(limit);
    for (int32_t j = 0; j < count; ++j) {
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot < 0) return;
        LaunchBullet(slot, from, speed, direction0 + j * step, aimedByAngle);
    }
}

void ThrowOne(const BulletStart& from, float vx2, float vy2, int32_t limit) {
    BulletCursor cursor = BulletRange(limit);
    const int32_t slot = TakeFreeBullet(cursor);
    if (slot >= 0) ThrowBullet(slot, from, vx2, vy2);
}

float SideOf(const RoomEnemy& e) {
    return e.x > hero.playerX ? kFirePi : 0.0f;
}

float SideOrEqual(const RoomEnemy& e) {
    return e.x >= hero.playerX ? kFirePi : 0.0f;
}

float Spread(double r) {
    return static_cast<float>(RandomSpread(r));
}

bool FiresAt(int32_t value, const int32_t* values, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        if (values[k] == value) return true;
    }
    return false;
}

bool InWindows(int32_t value, const int32_t* bounds, int32_t pairs) {
    for (int32_t k = 0; k < pairs; ++k) {
        if (value >= bounds[2 * k] && value <= bounds[2 * k + 1]) return true;
    }
    return false;
}

namespace {

// The direction a simple pattern starts from.
enum FireDirection : int32_t {
    FireAtHero,   // toward the hero from the enemy's centre
    FireSideways, // left when the enemy is right of the hero, else right
};

// A simple kind's one pattern: from the enemy's centre, `count` bullets at
// the start direction + j x step, while the hero is within range (0: any
// distance). Kinds that hurry when below half their hit points have a
// second interval. Constant data.
struct SimplePattern {
    int32_t kind;
    float rangeSq;
    int32_t intervalMs;
    int32_t weakIntervalMs;  // below maxHp x 50 / 100; 0 = none
    int32_t count;
    float step;
    FireDirection direction;
    float speed;
    float radius;
    int32_t bulletKind;
    int32_t damage;
    int32_t sound;  // SoundId, or -1 for none
};

constexpr float kRange260 = 67600.0f;
constexpr float kRange300 = 90000.0f;

constexpr SimplePattern kSimplePatterns[] = {
    {3, kRange260, 4000, 0, 1, 0.0f, FireAtHero, 100.0f, 8.0f, 0, 8, -1},
    {12, kRange260, 2500, 0, 1, 0.0f, FireAtHero, 150.0f, 8.0f, 0, 12, -1},
    {14, kRange300, 2300, 0, 8, 0.785398185f, FireAtHero, 140.0f, 10.0f, 1, 12, kSndGanymedeDash},
    {15, kRange300, 2000, 0, 1, 0.0f, FireSideways, 350.0f, 2.0f, 3, 10, kSndLaser},
    {16, 0.0f, 1000, 500, 1, 0.0f, FireSideways, 350.0f, 2.0f, 3, 18, kSndLaser},
    {20, kRange300, 1700, 0, 10, 0.628318548f, FireAtHero, 250.0f, 10.0f, 1, 15, kSndGanymedeDash},
    {40, kRange300, 2000, 0, 12, 0.52359879f, FireAtHero, 160.0f, 10.0f, 17, 20, kSndGanymedeDash},
    {42, kRange260, 2000, 0, 1, 0.0f, FireAtHero, 230.0f, 8.0f, 0, 20, -1},
    {53, 0.0f, 1700, 0, 6, 1.04719758f, FireAtHero, 100.0f, 20.0f, 29, 35, kSndFfbHoming},
    {61, kRange260, 2000, 0, 1, 0.0f, FireAtHero, 230.0f, 8.0f, 31, 25, kSndFfbIgnite},
    {62, 0.0f, 700, 400, 1, 0.0f, FireSideways, 350.0f, 2.0f, 3, 50, kSndLaser},
};

// The guardian lasers of rooms 64 and 96 hit harder.
int32_t LaserDamage(const SimplePattern& p) {
    if (p.kind == 16 && (gameState.roomId == 64 || gameState.roomId == 96)) return 30;
    return p.damage;
}

void FireSimplePattern(const FiringPass& f, const SimplePattern& p, float distanceSq) {
    const RoomEnemy& e = f.e;
    if (p.rangeSq > 0.0f && !(distanceSq < p.rangeSq)) return;
    const bool weak = p.weakIntervalMs > 0 && e.hp < e.maxHp * 50 / 100;
    Rearm(f, weak ? p.weakIntervalMs : p.intervalMs);
    const float start = p.direction == FireAtHero ? AimAtHero(e.x, e.y) : SideOf(e);
    const BulletStart from{e.x, e.y, p.radius, p.bulletKind, LaserDamage(p)};
    FireFan(from, p.count, start, p.step, p.speed, false, kEnemyBulletSlots);
    if (p.sound >= 0) PlayFieldSound(p.sound);
}

// Kind 28, the meteor core: meteors fall slantwise from above the view.
void FireMeteors(const FiringPass& f) {
    Rearm(f, 180);
    BulletCursor cursor = BulletRange(kEnemyBulletSlots);
    const int32_t slot = TakeFreeBullet(cursor);
    if (slot < 0) return;
    const BulletStart from{400.0f + Spread(440.0), -32.0f, 16.0f, 7, 15};
    LaunchBullet(slot, from, 300.0f, 1.96349549f, false);
}

// Kind 29, the volcano core: lumps thrown up from above its centre, in the
// first 50 slots.
void FireLava(const FiringPass& f) {
    Rearm(f, 150);
    BulletCursor cursor = BulletRange(50);
    const int32_t slot = TakeFreeBullet(cursor);
    if (slot < 0) return;
    const float vx2 = Spread(300.0);
    const float vy2 = Spread(300.0) - 320.0f;
    const BulletStart from{f.e.x, f.e.y - 30.0f, 10.0f, 8 + GetRand(3), 10};
    ThrowBullet(slot, from, vx2, vy2);
}

// Kind 33, the room-33 pool's core: a column of six thunderbolts falls at
// one of four places.
void FireThunderColumn(const FiringPass& f) {
    static constexpr float kColumns[4] = {87.0f, 195.0f, 303.0f, 413.0f};
    Rearm(f, 1000);
    const float x = kColumns[GetRand(3)];
    BulletCursor cursor = BulletRange(50);
    for (int32_t j = 0; j < 6; ++j) {
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot < 0) break;
        LaunchBullet(slot, BulletStart{x, 16.0f - 32.0f * j, 16.0f, kBulletThunder, 20}, 430.0f, kFireHalfPi, false);
    }
    PlayFieldSound(kSndGanymedeDash);
}

// Kind 34, the propeller: six bombs thrown toward the hero's side, in the
// first 16 slots.
void FireBombs(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    Rearm(f, 2400);
    BulletCursor cursor = BulletRange(16);
    for (int32_t j = 0; j < 6; ++j) {
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot < 0) break;
        const float vx2 = e.x < hero.playerX ? Spread(150.0) + 200.0f : Spread(150.0) - 200.0f;
        const float vy2 = Spread(50.0) - 70.0f;
        ThrowBullet(slot, BulletStart{e.x, e.y, 10.0f, kBulletYellow, 15}, vx2, vy2);
    }
    PlayFieldSound(kSndBombThrow);
}

// Kinds 39 and 59, the cannons: a big ball from the muzzle on the hero's
// side.
void FireCannon(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    Rearm(f, 2000);
    const float muzzleX = e.x > hero.playerX ? e.x - 50.0f : e.x + 50.0f;
    FireOne(BulletStart{muzzleX, e.y, 25.0f, kBulletBigBall, 30}, 600.0f, SideOf(e), false, kEnemyBulletSlots);
    PlayFieldSound(kSndSpecialTonfa);
}

// Kind 44, the ground runner of room 98: a falling spark below it and a
// ball toward the hero's side.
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

// Kinds that fire by code rather than by a table row.
bool FireCodedKind(const FiringPass& f) {
    switch (f.e.kind) {
    case 28: FireMeteors(f); return true;
    case 29: FireLava(f); return true;
    case 33: FireThunderColumn(f); return true;
    case 34: FireBombs(f); return true;
    case 39:
    case 59: FireCannon(f); return true;
    case 44: FireGroundRunner(f); return true;
    default: return false;
    }
}

// Kinds 3, 11, 12, ... : every kind that ever fires.
bool IsFiringKind(int32_t kind) {
    switch (kind) {
    case 3: case 11: case 12: case 14: case 15: case 16: case 20: case 21: case 23: case 25: case 28:
    case 29: case 33: case 34: case 36: case 37: case 39: case 40: case 42: case 44: case 45: case 50:
    case 51: case 52: case 53: case 54: case 55: case 58: case 59: case 61: case 62: case 64: case 65:
    case 66:
        return true;
    default:
        return false;
    }
}

}  // namespace

void FireRoomEnemy(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    const int32_t clock = ReadClock();
    // The time spent in the status menu does not count toward the timer,
    // until the first firing enemy passes the gate after it.
    if (e.nextShotTime >= clock - statusMenu.menuPauseMs || !IsFiringKind(e.kind)) return;
    statusMenu.menuPauseMs = 0;
    const FiringPass f{e, clock};
    const float dx = e.x - hero.playerX;
    const float dy = e.y - hero.playerY;
    const float distanceSq = dx * dx + dy * dy;
    for (const SimplePattern& p : kSimplePatterns) {
        if (p.kind == e.kind) {
            FireSimplePattern(f, p, distanceSq);
            return;
        }
    }
    if (FireCodedKind(f)) return;
    if (FireEarlyBoss(f)) return;
    FireLateBoss(f);
}
