// Enemy firing: once per frame for every live enemy, after its drawing, the
// kind decides whether it places new bullets (start, velocity, radius,
// bullet kind, damage) and which sound plays. Timed patterns wait for the
// enemy's millisecond timer; the others fire on a behaviour counter.
#pragma once

#include <cstdint>

#include "action/enemy_bullets.h"
#include "world/room_enemies.h"

// The firing step of the enemy pass for the live enemy in `slot`.
void FireRoomEnemy(int32_t slot);

// Program lifetime, zero at start. The x of the six pillar columns of the
// mother's storm; her behaviour draws them anew for every storm.
extern float pillarColumns[6];
// Stored aims of the last bosses' streams (radians): computed at the first
// frames of a stream's window and kept for the rest of it. They keep their
// values between frames and across rooms.
extern float streamAimA;  // kind 64
extern float streamAimB;  // kind 65
extern float streamAimC;  // kind 66, state 1
extern float streamAimD;  // kind 66, state 4

// ---- Shared by the kinds' patterns -------------------------------------------------

// π and π/2 as the patterns' floats.
constexpr float kFirePi = 3.14159274f;
constexpr float kFireHalfPi = 1.57079637f;

// One pass of the firing gate: the enemy and the clock it used. Lifetime:
// one call of FireRoomEnemy.
struct FiringPass {
    RoomEnemy& e;
    int32_t clock;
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

// The patterns of the boss kinds, by the state of their behaviour; false
// for a kind they do not cover.
bool FireEarlyBoss(const FiringPass& f);   // kinds 11, 21, 23, 25, 36, 37, 45, 50, 51
bool FireLateBoss(const FiringPass& f);    // kinds 52, 54, 55, 58, 64, 65, 66
