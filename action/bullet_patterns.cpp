// The bullet patterns the enemy kinds fire from.
#include "action/bullet_patterns.h"

#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/random.h"

// Writes the enemy's next shot time through the pass's reference, so a const FiringPass can still
// re-arm the enemy.
void Rearm(const FiringPass& f, int32_t intervalMs) {
    f.e.nextShotTime = f.clock + intervalMs;
}

void FireOne(const BulletStart& from, float speed, float direction, bool aimedByAngle, int32_t limit) {
    const int32_t slot = FirstFreeBullet(limit);
    if (slot >= 0) LaunchBullet(slot, from, speed, direction, aimedByAngle);
}

void FireFan(const BulletStart& from, int32_t count, float direction0, float step, float speed, bool aimedByAngle,
             int32_t limit) {
    // One cursor serves the whole fan so each bullet takes the next free slot; if slots run out at
    // bullet j, bullets 0 to j-1 stay launched and the rest are dropped.
    BulletCursor cursor = BulletRange(limit);
    for (int32_t j = 0; j < count; ++j) {
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot < 0) return;
        LaunchBullet(slot, from, speed, direction0 + j * step, aimedByAngle);
    }
}

void ThrowOne(const BulletStart& from, float vx2, float vy2, int32_t limit) {
    const int32_t slot = FirstFreeBullet(limit);
    if (slot >= 0) ThrowBullet(slot, from, vx2, vy2);
}

void FireFromRandomX(const BulletStart& from, double xSpread, float speed, float direction, bool aimedByAngle,
                     int32_t limit) {
    const int32_t slot = FirstFreeBullet(limit);
    if (slot < 0) return;
    // The random x goes on a copy, so the caller's start is unchanged for its later shots.
    BulletStart at = from;
    at.x = from.x + Spread(xSpread);
    LaunchBullet(slot, at, speed, direction, aimedByAngle);
}

void FireFallingFromRandomX(const BulletStart& from, double xSpread, float speed, double speedSpread,
                            bool aimedByAngle, int32_t limit) {
    const int32_t slot = FirstFreeBullet(limit);
    if (slot < 0) return;
    BulletStart at = from;
    // The x spread is drawn before the speed spread, which fixes the order of the random draws.
    at.x = from.x + Spread(xSpread);
    LaunchBullet(slot, at, speed + Spread(speedSpread), kHalfPiF, aimedByAngle);
}

bool FireLine(BulletCursor& cursor, const BulletStart& first, int32_t count, float stepX, float stepY, float speed,
              float direction, bool aimedByAngle) {
    for (int32_t j = 0; j < count; ++j) {
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot < 0) return false;
        BulletStart at = first;
        at.x = first.x + stepX * j;
        at.y = first.y + stepY * j;
        LaunchBullet(slot, at, speed, direction, aimedByAngle);
    }
    return true;
}

float SideOf(const RoomEnemy& e) {
    return e.x > hero.playerX ? kPiF : 0.0f;
}

float SideOrEqual(const RoomEnemy& e) {
    return e.x >= hero.playerX ? kPiF : 0.0f;
}

float Spread(double r) {
    return static_cast<float>(RandomSpread(r));
}

// Windows are inclusive at both ends: with {10,20} and {50,60}, 20 and 50 match while 21 does not.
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

void FireSimplePattern(const FiringPass& f, const SimplePattern& p) {
    const RoomEnemy& e = f.e;
    // A rangeSq of 0 fires at any distance; otherwise the hero must be strictly inside the range.
    if (p.rangeSq > 0.0f && !(f.distanceSq < p.rangeSq)) return;
    // Integer halving: maxHp 25 gives 1250 / 100 = 12, so hp 11 or below uses the weak interval.
    const bool weak = p.weakIntervalMs > 0 && e.hp < e.maxHp * 50 / 100;
    // Re-armed before any slot is sought, so the timer restarts even when FireFan places nothing.
    Rearm(f, weak ? p.weakIntervalMs : p.intervalMs);
    const float start = p.direction == FireAtHero ? AimAtHero(e.x, e.y) : SideOf(e);
    const BulletStart from{e.x, e.y, p.radius, p.bulletKind, p.damage};
    FireFan(from, p.count, start, p.step, p.speed, false, kEnemyBulletSlots);
    if (p.sound >= 0) PlayFieldSound(p.sound);
}
