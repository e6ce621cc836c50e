// The enemy bullets: one fixed table that the enemy firing, the boss
// routines and the room bullet scripts fill, the bullet pass moves, draws
// and frees, and combat reads.
#pragma once

#include <cstdint>

#include "frame/assets.h"
#include "world/field.h"

// The bullet kinds, by picture (see kBulletLooks in bullet_pass.cpp) and
// by what the code does with them.
enum BulletKind : int32_t {
    kBulletSmallBall8 = 0,      // the fake flowers' shot
    kBulletSmallBall2 = 1,      // the common small shot
    kBulletBomb = 2,            // thrown bombs of rooms 33 and 86
    kBulletLaser = 3,           // drawn at its own angle
    kBulletFfb = 4,             // the ring of room 86, the turning shots of room 84
    kBulletStone = 5,           // the falling stones of room 53
    kBulletGreen = 6,
    kBulletMeteor = 7,
    // 8..11: the four balls (small, green, red, yellow) a mixed volley picks from.
    kBulletMixedFirst = 8,      // the small ball's picture again
    kBulletMixedGreen = 9,      // only ever picked by a mixed volley
    kBulletRed = 10,            // what rooms 81, 86 and 98 turn bullets into
    kBulletYellow = 11,
    kBulletThunder = 12,
    kBulletShuriken = 13,
    kBulletMeiru = 14,          // faces the boss's side
    kBulletDimensionBall = 15,  // sends the hero back instead of hurting him
    kBulletBigBall = 16,        // bursts at the floor of room 102
    kBulletGun3 = 17,
    kBulletSmallBigBall = 18,   // left alone by room 98's column
    kBulletBlade = 19,          // the falling blades of room 102
    kBulletTinyBigBall = 20,    // the burst pieces of room 102
    kBulletHadou = 21,
    kBulletKamaitachi = 22,     // trembles, drawn twice on even frames
    kBulletShockwave = 23,      // trails in rooms 135 and 170
    kBulletPhoenix = 24,        // freed only far left or right of the view
    kBulletHugeBigBall = 25,
    kBulletIce = 26,
    kBulletBeamCannon = 27,
    kBulletMedo = 28,           // the standing pillars, seen only in three boss phases
    kBulletLargeShot = 29,
    kBulletFfbBlue = 30,
    kBulletFfbBlueStill = 31,   // the second picture of the blue strip only
    kBulletBlackPhoenix = 32,   // drawn every second frame
    kBulletSlashWave = 33,
    kBulletLastMedo = 34,       // the last boss's pillars, seen only in two of its phases
    kBulletBigSmallBall = 35,
    kBulletSecondFormArm = 36,
    kBulletThirdFormArm = 37,
    kBulletKindCount = 38       // kinds 0..37 have a picture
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
// one kind or (kEveryBulletKind, or any kind < 0) of every kind.
constexpr int32_t kEveryBulletKind = -1;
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
