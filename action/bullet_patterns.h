// The bullet patterns the enemy kinds fire from: the pass record of the
// firing gate, the placing of one bullet, a fan or a thrown bullet, the
// direction and timing tests, and the simple pattern that most plain kinds
// and a few guardians fire. The firing gate (enemy_firing.cpp) and every
// boss family's firing (action/bosses/) use them.
#pragma once

#include <cstdint>

#include "action/enemy_bullets.h"
#include "world/field.h"

// One pass of the firing gate: the enemy, the clock it used and its squared
// distance from the hero. Lifetime: one call of FireRoomEnemy.
struct FiringPass {
    RoomEnemy& e;
    int32_t clock;
    float distanceSq;
};

// A timed pattern fires: the enemy may fire again `intervalMs` from now.
// Set before the bullets are placed, whether or not a slot is free.
void Rearm(const FiringPass& f, int32_t intervalMs);

// One bullet in the first free slot among the first `limit`.
void FireOne(const BulletStart& from, float speed, float direction, bool aimedByAngle, int32_t limit);
// `count` bullets from one start, bullet j at direction0 + j x step, in the
// free slots among the first `limit` (fewer when too few are free).
void FireFan(const BulletStart& from, int32_t count, float direction0, float step, float speed, bool aimedByAngle,
             int32_t limit);
// One thrown bullet in the first free slot among the first `limit`.
void ThrowOne(const BulletStart& from, float vx2, float vy2, int32_t limit);

// A shot from a random x (from.x ± xSpread) at `direction`, in the first
// free slot among the first `limit`. The spread is drawn only when a slot
// is free.
void FireFromRandomX(const BulletStart& from, double xSpread, float speed, float direction, bool aimedByAngle,
                     int32_t limit);
// A shot falling straight down from a random x (from.x ± xSpread) at
// speed ± speedSpread (drawn after the x), in the first free slot among
// the first `limit`; nothing is drawn when no slot is free.
void FireFallingFromRandomX(const BulletStart& from, double xSpread, float speed, double speedSpread,
                            bool aimedByAngle, int32_t limit);
// `count` bullets in a line from `first`, bullet j at first + j x (stepX,
// stepY) (a column, a row), in the free slots the cursor still holds. False
// once the cursor ran out of free slots.
bool FireLine(BulletCursor& cursor, const BulletStart& first, int32_t count, float stepX, float stepY, float speed,
              float direction, bool aimedByAngle);

// π when the enemy stands right of the hero, else 0.
float SideOf(const RoomEnemy& e);
// The same with π also when the enemy stands exactly at the hero's x.
float SideOrEqual(const RoomEnemy& e);
// RandomSpread as a float.
float Spread(double r);
// Whether value is one of `values`.
bool FiresAt(int32_t value, const int32_t* values, int32_t count);
template <int32_t N>
bool FiresAt(int32_t value, const int32_t (&values)[N]) {
    return FiresAt(value, values, N);
}
// Whether value lies in one of the windows (pairs of first and last).
bool InWindows(int32_t value, const int32_t* bounds, int32_t pairs);
template <int32_t N>
bool InWindows(int32_t value, const int32_t (&bounds)[N][2]) {
    return InWindows(value, &bounds[0][0], N);
}

// ---- The simple pattern ----------------------------------------------------------

// The direction a simple pattern starts from.
enum FireDirection : int32_t {
    FireAtHero,   // toward the hero from the enemy's centre
    FireSideways, // left when the enemy is right of the hero, else right
};

// A kind's one pattern: from the enemy's centre, `count` bullets at the
// start direction + j x step, while the hero is within range (0: any
// distance). Kinds that hurry when below half their hit points have a
// second interval. Constant data.
struct SimplePattern {
    int32_t kind;            // EnemyKind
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

// The ranges the simple patterns use, squared: 260 and 300 px.
constexpr float kRange260 = 67600.0f;
constexpr float kRange300 = 90000.0f;

// Fires the pattern when the hero is in its range; its timer re-arms even
// when no slot is free.
void FireSimplePattern(const FiringPass& f, const SimplePattern& p);
