// The enemy bullets: one fixed table that the enemy firing, the boss
// routines and the room bullet scripts fill, the bullet pass moves, draws
// and frees, and combat reads.
#pragma once

#include <cstdint>

#include "frame/assets.h"
#include "world/field.h"

// Bullet kinds that code other than the drawing names.
enum BulletKind : int32_t {
    kBulletBomb = 2,          // thrown bombs of rooms 33 and 86
    kBulletFfb = 4,           // the ring of room 86, the turning shots of room 84
    kBulletRed = 10,          // what rooms 81, 86 and 98 turn bullets into
    kBulletYellow = 11,
    kBulletThunder = 12,
    kBulletBigBall = 16,      // bursts at the floor of room 102
    kBulletSmallBigBall = 18, // left alone by room 98's column
    kBulletTinyBigBall = 20,  // the burst pieces of room 102
    kBulletPhoenix = 24,      // freed only far left or right of the view
    kBulletIce = 26,
    kBulletLargeShot = 29,
    kBulletFfbBlue = 30,
    kBulletBigSmallBall = 35,
    kBulletSecondFormArm = 36,
    kBulletThirdFormArm = 37,
    kBulletKindCount = 38     // kinds 0..37 have a picture
};


// ---- Placing bullets ----------------------------------------------------------

// The free slots a pattern may fill: it walks slots upward from 0 and may
// use only the first `limit` of them. Lifetime: one pattern.
struct BulletCursor {
    int32_t next;
    int32_t limit;
};

// A cursor over the first `limit` slots.
BulletCursor BulletRange(int32_t limit);
// The next free slot the pattern may fill, or -1 when its range holds no
// more free slots (the pattern then places fewer bullets, or none).
int32_t TakeFreeBullet(BulletCursor& cursor);

// The first free slot among the first `limit`, or -1.
int32_t FirstFreeBullet(int32_t limit);

// Where a new bullet starts and what it is.
struct BulletStart {
    float x, y;
    float radius;
    int32_t kind;
    int32_t damage;
};

// Writes every field of the bullet in `slot`: active, start, radius, kind,
// damage, the velocity speed x (cos, sin)(direction); second velocity,
// counter and angle 0, except that a bullet `aimedByAngle` also keeps its
// direction as its angle.
void LaunchBullet(int32_t slot, const BulletStart& from, float speed, float direction, bool aimedByAngle);
// A thrown bullet: at rest in the bullet pass, it moves only by its second
// velocity under the room scripts.
void ThrowBullet(int32_t slot, const BulletStart& from, float vx2, float vy2);

// The direction from (x, y) toward the hero, radians (y grows downward).
float AimAtHero(float x, float y);

// ---- Moving bullets -------------------------------------------------------------

// Gravity of thrown bullets, px/s per second.
constexpr float kThrowGravity = 680.0f;

// The thrown bullets' gravity, added to the second velocity.
void AddThrowGravity(EnemyBullet& b);
// The position moves by the second velocity.
void MoveBySecondVelocity(EnemyBullet& b);
// Thrown motion: falls under gravity along the second velocity.
void MoveThrown(EnemyBullet& b);
// Thrown motion for the active bullets among the first `limit` slots, of
// one kind or (kind < 0) of every kind.
void MoveThrownBullets(int32_t limit, int32_t kind);
// (vx, vy) = speed x (cos, sin)(direction); the angle is left as it was.
void SetCourse(EnemyBullet& b, float speed, float direction);
// Turns toward the hero at `speed` and keeps the direction as its angle.
void ReAimAtHero(EnemyBullet& b, float speed);
// Straight up at `speed`, as the arenas send the bullets they turn.
void SendUp(EnemyBullet& b, float speed);
// The bullet ends in an explosion picture with its sound.
void Explode(EnemyBullet& b, SoundId sound);
// The first `count` enemy bullets end (active 0): a fight's leftovers
// vanish.
void ClearFirstEnemyBullets(int32_t count);

// ---- The per-frame pass (bullet_pass.cpp) ------------------------------------------

// Moves, draws, applies the room's rules to, and culls every active bullet.
// Called once per frame at the end of the enemy pass, and only while the
// room has enemy slots in use.
void UpdateEnemyBullets();
