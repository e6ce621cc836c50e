// The small pieces several boss families share.
#include "action/bosses/boss_kit.h"

#include <cmath>

#include "action/enemy_pictures.h"
#include "dxlib.h"
#include "frame/angles.h"
#include "frame/camera.h"
#include "frame/hero.h"

namespace {

// The far corner of the screen the washes cover.
constexpr int32_t kScreenRight = 640;
constexpr int32_t kScreenBottom = 480;

}  // namespace

void Frames(const BossPose& p, int32_t first, int32_t count, float fps, double angle) {
    // Drawn at the record's x but at the pose's y, which may carry a bob.
    DrawEnemyFrames(p.strip, p.e.x, p.y, p.e.facing, first, count, fps, angle);
}

void Frame(const BossPose& p, int32_t frame, double angle) {
    DrawEnemyFrame(p.strip, p.e.x, p.y, p.e.facing, frame, angle);
}

void DrawTinted(const BossPose& p, int32_t greenBlue, int32_t first, int32_t count, float fps) {
    SetDrawBright(255, greenBlue, greenBlue);
    Frames(p, first, count, fps);
    SetDrawBright(255, 255, 255);
}

void DrawSomersault(const BossPose& p, const Somersault& roll, int32_t leg, bool reversed) {
    // The angles of legs 0 to 3; reversing swaps those of legs 1 and 3.
    double angles[4] = {0.0, kHalfPi13, kPi13, kThreeHalvesPi13};
    if (reversed) {
        angles[1] = kThreeHalvesPi13;
        angles[3] = kHalfPi13;
    }
    // Leg 4 repeats leg 0's frames and angle; leg 5 or a negative leg draws nothing.
    const int32_t step = leg == 4 ? 0 : leg;
    if (step < 0 || step > 3) return;
    Frames(p, roll.legFrames[step], 2, roll.legFps[step], angles[step]);
}

bool OutsideSquareArena(const EnemyBullet& b) {
    // The y test uses >= but the x test uses >, so x 1020 stays inside while y 1020 is outside.
    return b.x < -20.0f || b.x > 1020.0f || b.y < -20.0f || b.y >= 1020.0f;
}

bool NeverLeavesArena(const EnemyBullet&) {
    return false;
}

void HeadForHero(RoomEnemy& e, float speed) {
    const float a = AimAtHero(e.x, e.y);
    e.vx = speed * std::cos(a);
    e.vy = speed * std::sin(a);
}

void StopMoving(RoomEnemy& e) {
    e.vx = 0.0f;
    e.vy = 0.0f;
}

void StunStandingHero() {
    // This only sets the stun; clearing it is left to the calling boss.
    if (hero.playerVelocityY == 0.0f) playerStatus.playerStunned = 1;
}

void StunStandingIdleHero() {
    if (hero.playerVelocityY == 0.0f && playerStatus.airDashing == 0 && playerStatus.playerHurt == 0) {
        playerStatus.playerStunned = 1;
    }
}

void FillScreen(unsigned int colour) {
    DrawBox(0, 0, kScreenRight, kScreenBottom, colour, 1);
}

void WashScreen(unsigned int colour, int32_t alpha) {
    SetDrawBlendMode(1, alpha);
    FillScreen(colour);
    SetDrawBlendMode(0, 0);
}

void DrawChargeCircle(float worldX, float worldY, int32_t radius, unsigned int colour) {
    DrawCircle(WorldToScreenX(worldX), WorldToScreenY(worldY), radius, colour, 1);
}

bool CountFrames(RoomEnemy& e, int32_t frames) {
    // Counted before the test: with frames 3 and aiTimer starting at 0, the calls return false,
    // false, true. With frames 1 or less, every call returns true.
    e.aiTimer += 1;
    if (e.aiTimer < frames) return false;
    e.aiTimer = 0;
    return true;
}

bool StepAlongLeg(RoomEnemy& e, const ArenaLeg& leg) {
    // A reference to x or y, so the step and the snap to the limit land on the record itself.
    float& v = leg.alongX ? e.x : e.y;
    v += leg.step;
    const bool arrived = leg.step > 0.0f ? v >= leg.limit : v <= leg.limit;
    if (arrived) v = leg.limit;
    return arrived;
}

bool RunAlongLegs(RoomEnemy& e, std::span<const ArenaLeg> legs, int32_t arrivalSound) {
    // Once the run ends, aiTimer equals the leg count, so later calls move nothing until the
    // caller resets it.
    if (e.aiTimer < 0 || e.aiTimer >= static_cast<int32_t>(legs.size())) return false;
    if (!StepAlongLeg(e, legs[e.aiTimer])) return false;
    e.aiTimer += 1;
    // With three legs, arrivals at legs 0 and 1 play the sound; arrival at leg 2 returns true
    // silently.
    if (e.aiTimer < static_cast<int32_t>(legs.size())) {
        PlayFieldSound(arrivalSound);
        return false;
    }
    return true;
}
