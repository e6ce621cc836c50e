// The hero's physics: run control, the movement steps (dive, slide, jump,
// mid-air jump, air dash, slide turn and end, parry brake) and gravity and
// motion. The terrain probes and the collision response that run between
// run control and the movement steps live in action/terrain_pass.h; the
// hurt knockback that follows them in action/player_hurt.h.
//
// Speeds are in pixels per second and are applied with frameDelta; the
// reactions to input (acceleration, friction, timers) act once per frame.
#pragma once

#include <cstdint>

// The Down double-tap detector of the dive (diveTapState).
enum DiveTapState : int32_t {
    DiveTapIdle = 0,
    DiveTapFirstHeld = 1,  // the first press is held; diveTapTimer counts down
    DiveTapReleased = 2,   // released; the next press dives
};

// The double-tap detector of the air dash, one per direction
// (dashTapRight, dashTapLeft).
enum DashTapState : int32_t {
    DashTapIdle = 0,
    DashTapFirstHeld = 1,  // first press held; dashTimer counts the window
    DashTapReleased = 2,   // released within the window
    DashTapStarted = 3,    // second press: the dash runs for 14 frames
};

// The motion values that differ on land and under water. Constant data.
struct MotionRules {
    float runAcceleration;  // px/s gained per frame while a direction is held
    float friction;         // px/s lost per frame while none is held
    float runLimit;         // px/s, except while sliding
    float gravity;          // px/s per second
    float fallLimit;        // px/s; also the dive speed
    float slideStart;       // px/s
    float slideTurn;        // px/s
    float airDash;          // px/s
};

constexpr MotionRules kDryMotion = {10.0f, 5.0f, 240.0f, 680.0f, 290.0f, 470.0f, 480.0f, 380.0f};
constexpr MotionRules kWaterMotion = {20.0f / 3.0f, 7.0f, 150.0f, 420.0f, 180.0f, 200.0f, 200.0f, 200.0f};

constexpr float kJumpImpulse = -390.0f;      // added to the frame velocity
constexpr float kMidAirJumpSpeed = -330.0f;  // set, not added
constexpr float kWallBounceSpeed = 200.0f;   // a dash or slide into a wall
constexpr float kHurtRiseLimit = -390.0f;    // no faster rise while hurt
constexpr int32_t kSlideFramesIdle = 20;     // slideFrames while no slide runs
constexpr int32_t kDiveTapWindow = 20;
constexpr int32_t kDashTapWindow = 20;
constexpr int32_t kAirDashFrames = 14;
// Story stages that unlock the mid-air jump, the air dash and its second
// and third use in one airborne phase.
constexpr int32_t kStageMidAirJump = 9;
constexpr int32_t kStageAirDash = 15;
constexpr int32_t kStageTripleAirDash = 21;

// The rules of the hero's surroundings this frame: water or dry land.
const MotionRules& CurrentMotionRules();

// The values of one in-game frame that the steps pass on to each other.
// Lifetime: one frame; BeginFrameMotion clears it at the start of every
// in-game frame (standing 0, no floor or wall line found).
struct FrameMotion {
    float vx, vy;         // the frame velocity, px/s: the hero moves by it at the end of the steps
    uint8_t standing;     // this frame's collision landed the hero and no jump started since
    int32_t floorResult;  // ProbeResult of the hero's floor scan
    int32_t floorLine;    // its line, -1 for none
    int32_t wallResult;   // ProbeResult of the hero's wall scan
    int32_t wallLine;
    uint8_t stoppedByWall;  // a wall ahead stopped the hero in this frame
    // Where the hero's motion of this frame began (after the collision
    // response, before the frame velocity moves him), and the velocity the
    // hurt knockback moved him by after it, px/s (0 when it did not).
    float moveStartX, moveStartY;
    float knockbackVx, knockbackVy;
};

extern FrameMotion frameMotion;

void BeginFrameMotion();

// Run control: acceleration, friction and the speed limit; sets the frame
// velocity to (playerSpeedX, 0).
void RunPlayerControl();

// The movement steps, in this order.
void UpdateDive();
void UpdateSlideStart();
void UpdateJump();
void UpdateAirDash();
void UpdateSlideTurnAndEnd();
void ApplyParryBrake();
void ApplyGravityAndMoveHero();
// All the movement steps.
void RunPlayerMovementSteps();
