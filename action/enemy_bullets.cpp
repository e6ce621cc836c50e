// Placing enemy bullets, and the moves the firing, the room bullet scripts
// and the rooms' bullet rules share. The per-frame pass is bullet_pass.cpp.
#include "action/enemy_bullets.h"

#include <cmath>

#include "action/effects.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "world/field.h"

// ---- Placing -------------------------------------------------------------------

BulletCursor BulletRange(int32_t limit) {
    // Clamping keeps every cursor inside the table, so TakeFreeBullet never reads past
    // kEnemyBulletSlots; a zero or negative limit gives an empty range that yields -1 at once.
    if (limit > kEnemyBulletSlots) limit = kEnemyBulletSlots;
    return BulletCursor{0, limit};
}

int32_t TakeFreeBullet(BulletCursor& cursor) {
    while (cursor.next < cursor.limit) {
        // The cursor moves past each slot it hands out, so the next call resumes above it even if
        // the pattern never fills that slot.
        const int32_t slot = cursor.next++;
        if (field.enemyBullets[slot].active == 0) return slot;
    }
    // Once exhausted the cursor stays exhausted: every later call also returns -1.
    return -1;
}

int32_t FirstFreeBullet(int32_t limit) {
    // A throwaway cursor, so two calls in a row return the same slot unless it was filled in
    // between.
    BulletCursor cursor = BulletRange(limit);
    return TakeFreeBullet(cursor);
}

namespace {
// A fresh bullet in the slot, every field but the start's zero.
EnemyBullet& StartBullet(int32_t slot, const BulletStart& from) {
    EnemyBullet& b = field.enemyBullets[slot];
    // Resetting the whole record first wipes the velocities, second velocity, counter and angle
    // left by the slot's previous bullet.
    b = EnemyBullet{};
    b.active = 1;
    b.x = from.x;
    b.y = from.y;
    b.radius = from.radius;
    b.kind = from.kind;
    b.damage = from.damage;
    return b;
}
}  // namespace

void LaunchBullet(int32_t slot, const BulletStart& from, float speed, float direction, bool aimedByAngle) {
    EnemyBullet& b = StartBullet(slot, from);
    b.vx = speed * std::cos(direction);
    b.vy = speed * std::sin(direction);
    // Without the flag the angle stays 0 from the reset. Example: speed 100, direction pi/2 gives
    // vx near 0, vy 100, moving downward since y grows downward.
    if (aimedByAngle) b.angle = direction;
}

void ThrowBullet(int32_t slot, const BulletStart& from, float vx2, float vy2) {
    // Velocity (vx, vy) stays zero from the reset, so only code that moves the second velocity
    // moves this bullet.
    EnemyBullet& b = StartBullet(slot, from);
    b.vx2 = vx2;
    b.vy2 = vy2;
}

float AimAtHero(float x, float y) {
    // Hero level and to the right gives 0; hero straight below gives pi/2.
    return std::atan2(hero.playerY - y, hero.playerX - x);
}

// ---- Moving ----------------------------------------------------------------------

void AddThrowGravity(EnemyBullet& b) {
    const Vec2 v = VecAddScaled(b.vx2, b.vy2, 0.0f, kThrowGravity);
    b.vx2 = v.x;
    b.vy2 = v.y;
}

void MoveBySecondVelocity(EnemyBullet& b) {
    const Vec2 p = VecAddScaled(b.x, b.y, b.vx2, b.vy2);
    b.x = p.x;
    b.y = p.y;
}

void MoveThrown(EnemyBullet& b) {
    // Gravity goes in before the move, so this step's motion already includes it.
    AddThrowGravity(b);
    MoveBySecondVelocity(b);
}

void MoveThrownBullets(int32_t limit, int32_t kind) {
    for (int32_t i = 0; i < limit; ++i) {
        EnemyBullet& b = field.enemyBullets[i];
        // Only active == 1 counts; any other nonzero value is skipped.
        if (b.active != 1) continue;
        if (kind >= 0 && b.kind != kind) continue;
        MoveThrown(b);
    }
}

void SetCourse(EnemyBullet& b, float speed, float direction) {
    b.vx = speed * std::cos(direction);
    b.vy = speed * std::sin(direction);
}

void ReAimAtHero(EnemyBullet& b, float speed) {
    const float aim = AimAtHero(b.x, b.y);
    b.angle = aim;
    SetCourse(b, speed, aim);
}

namespace {

// Straight up, as the rooms send bullets they turn.
constexpr float kStraightUp = kThreeHalvesPiF;

// The explosion picture, shown for a quarter of a second.
constexpr int32_t kExplosionMs = 250;
constexpr float kExplosionScale = 0.7f;
constexpr float kExplosionLevel = 150.0f;

}  // namespace

void SendUp(EnemyBullet& b, float speed) {
    // With kStraightUp, sin gives -1, so vy is -speed (upward on screen) and vx is only near 0,
    // not exactly 0.
    b.vx = speed * std::cos(kStraightUp);
    b.vy = speed * std::sin(kStraightUp);
}

void Explode(EnemyBullet& b, SoundId sound) {
    // The slot is free again at once, so a pattern's TakeFreeBullet can reuse it in the same
    // frame.
    b.active = 0;
    PlayFieldSound(sound);
    SpawnBurstEffect(BurstEffect{1, kExplosionMs, 0, b.x, b.y, StripHandles(kImgBurst), 1, 1.0f, 0, kExplosionScale,
                                 kExplosionLevel});
}

void ClearFirstEnemyBullets(int32_t count) {
    if (count > kEnemyBulletSlots) count = kEnemyBulletSlots;
    for (int32_t i = 0; i < count; ++i) field.enemyBullets[i].active = 0;
}
