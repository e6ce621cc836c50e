// What the late bosses do to the screen besides their pictures and bullets:
// full-screen washes and the white overlay, charge circles, defused and
// cleared bullets, and moves that end on exact arrival at a point (the kit
// holds the moves, stuns and waits every boss shares). Drawn from inside
// the boss routines, so they lie under the boss's own picture of the frame.
#pragma once

#include <cstdint>

#include "world/field.h"

// The colour of a wash or a charge circle. Constant data.
struct ScreenColour {
    int32_t red, green, blue;
};

constexpr ScreenColour kRedWash{255, 0, 0};
constexpr ScreenColour kWhiteWash{255, 255, 255};
constexpr ScreenColour kBlackWash{0, 0, 0};
constexpr ScreenColour kCyanWash{0, 255, 255};
constexpr ScreenColour kOrangeWash{255, 80, 0};
constexpr ScreenColour kPurpleWash{64, 0, 128};
constexpr ScreenColour kYellowCircle{255, 255, 0};

// The whole screen filled in one colour at alpha `alpha`, then the blend
// mode back to none. The ramps pass values beyond 0..255 as they are; the
// library clamps them (above 255 draws as 255, below 0 as 0).
void DrawWash(ScreenColour colour, int32_t alpha);
// The white picture of the map folder over the whole screen at `alpha`.
void DrawWhiteOverlay(int32_t alpha);

// A wash's ramp: `alpha` raised by `step`, at most 255, or lowered by
// `step`, not below 0.
int32_t RampUp(int32_t alpha, int32_t step);
int32_t RampDown(int32_t alpha, int32_t step);

// A filled circle of `radius` at a screen point, on even frames only and
// while the radius is not negative: the charge of a blast, shrinking.
void DrawChargeCircle(int32_t screenX, int32_t screenY, int32_t radius, ScreenColour colour);
// The same at a world point.
void DrawChargeCircleAtWorld(float x, float y, int32_t radius, ScreenColour colour);

// Every active enemy bullet gets `radius` and can no longer hit the hero:
// most washes give -12, one 0.
void DefuseEnemyBullets(float radius);
constexpr float kDefusedRadius = -12.0f;
// Every enemy bullet ends.
void ClearAllEnemyBullets();

// One coordinate moved by `step` toward `target` and held there once it
// reaches or passes it; true when it equals the target.
bool StepTo(float& value, float step, float target);
// Both coordinates so: true on the frame both equal their targets exactly.
bool MoveToPoint(RoomEnemy& e, float stepX, float stepY, float targetX, float targetY);
