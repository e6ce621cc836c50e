// The hero's run control and movement steps.
//
// Each step reads the hold counts of this pass and the frame values that the
// earlier steps of the frame left in frameMotion; the hero moves once, by
// the frame velocity, in the last step. Whether the hero is "standing" is
// always this frame's standing flag: a landing in this frame's collision
// response, undone by a jump started since.
#include "action/player_move.h"

#include <cmath>

#include "action/shots.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "world/probes.h"

FrameMotion frameMotion;

const MotionRules& CurrentMotionRules() {
    return hero.inWater != 0 ? kWaterMotion : kDryMotion;
}

void BeginFrameMotion() {
    frameMotion = FrameMotion{0.0f, 0.0f, 0, ProbeNone, -1, ProbeNone, -1, 0, hero.playerX, hero.playerY, 0.0f, 0.0f};
}

namespace {

// Below this magnitude a run that no direction drives is stopped outright,
// so friction never leaves a creeping remainder.
constexpr float kRunStopSpeed = 5.0f;

bool Standing() {
    return frameMotion.standing != 0;
}

// Input that moves the hero is read only in play: no event, scene InGame.
bool PlayerInControl() {
    return !EventRuns() && sceneId == SceneId::InGame;
}

void ResetDiveDetector() {
    hero.diveTapTimer = kDiveTapWindow;
    hero.diveTapState = DiveTapIdle;
}

void StartJump() {
    frameMotion.standing = 0;
    frameMotion.vy += kJumpImpulse;
    hero.playerJumping = 1;
    hero.jumpLatch = 1;
    PlayFieldSound(kSndJump);
}

void StartMidAirJump() {
    hero.playerVelocityY = 0.0f;
    hero.jumpLatch = 1;
    playerStatus.playerSliding = 0;
    hero.slideFrames = kSlideFramesIdle;
    playerStatus.jumpCount = 2;
    frameMotion.vy = kMidAirJumpSpeed;
    PlayFieldSound(kSndJump);
}

// One direction of the air-dash double tap. `tap` is that direction's
// state, `otherTap` the opposite one's; `sign` is +1 for right, -1 for left.
void RunDashTap(int32_t button, int32_t& tap, int32_t& otherTap, float sign) {
    if (IsButtonHeld(button)) {
        // A press in one direction cancels a pending tap in the other.
        if (otherTap > DashTapIdle) {
            hero.dashTimer = 0;
            otherTap = DashTapIdle;
        }
        if (tap == DashTapIdle) {
            tap = DashTapFirstHeld;
            hero.dashTimer = kDashTapWindow;
        } else if (tap == DashTapReleased && hero.dashTimer > 0) {
            tap = DashTapStarted;
            hero.playerSpeedX = sign * CurrentMotionRules().airDash;
            playerStatus.airDashing = 1;
            hero.dashTimer = kAirDashFrames;
            hero.airDashCount += 1;
            PlayFieldSound(kSndAirDash);
        }
    } else if (tap == DashTapFirstHeld) {
        tap = DashTapReleased;
    }
}

// One pass of the air-dash rules: both directions, then the window.
void RunAirDashRules() {
    RunDashTap(LogicalButton::Right, hero.dashTapRight, hero.dashTapLeft, 1.0f);
    RunDashTap(LogicalButton::Left, hero.dashTapLeft, hero.dashTapRight, -1.0f);
    bool pending = hero.dashTapRight == DashTapFirstHeld || hero.dashTapRight == DashTapReleased ||
                   hero.dashTapLeft == DashTapFirstHeld || hero.dashTapLeft == DashTapReleased;
    if (pending) hero.dashTimer -= 1;
    // A closed window also clears the state of a finished dash.
    if (hero.dashTimer <= 0) {
        hero.dashTimer = 0;
        hero.dashTapRight = DashTapIdle;
        hero.dashTapLeft = DashTapIdle;
    }
}

}  // namespace

void RunPlayerControl() {
    const MotionRules& rules = CurrentMotionRules();
    // A special attack or an air dash drives the hero by itself: no input,
    // no friction and no limit.
    if (playerStatus.specialActive == 0 && playerStatus.airDashing == 0) {
        if (PlayerInControl()) {
            if (IsButtonHeld(LogicalButton::Left)) {
                hero.playerSpeedX -= rules.runAcceleration;
                hero.playerFacing = 1;
            } else if (IsButtonHeld(LogicalButton::Right)) {
                hero.playerSpeedX += rules.runAcceleration;
                hero.playerFacing = 0;
            } else {
                if (hero.playerSpeedX > 0.0f) {
                    hero.playerSpeedX -= rules.friction;
                } else if (hero.playerSpeedX < 0.0f) {
                    hero.playerSpeedX += rules.friction;
                }
                // Friction may cross zero in one step; this stops it.
                if (std::fabs(hero.playerSpeedX) < kRunStopSpeed) {
                    hero.playerSpeedX = 0.0f;
                    hero.playerMoveX = 0.0f;
                }
            }
        }
        // The limit holds in events and outside play too; a slide may go
        // faster than a run.
        if (playerStatus.playerSliding == 0) {
            if (hero.playerSpeedX > rules.runLimit) hero.playerSpeedX = rules.runLimit;
            if (hero.playerSpeedX < -rules.runLimit) hero.playerSpeedX = -rules.runLimit;
        }
    }
    frameMotion.vx = hero.playerSpeedX;
    frameMotion.vy = 0.0f;
}

void UpdateDive() {
    if (Standing() || !PlayerInControl()) return;
    if (IsButtonHeld(LogicalButton::Down)) {
        if (hero.diveTapState == DiveTapIdle) {
            hero.diveTapState = DiveTapFirstHeld;
            hero.diveTapTimer = kDiveTapWindow;
            hero.diveTapTimer -= 1;
        } else if (hero.diveTapState == DiveTapFirstHeld) {
            hero.diveTapTimer -= 1;
        } else if (hero.diveTapState == DiveTapReleased) {
            if (hero.diveTapTimer > 0) {
                ResetDiveDetector();
                float diveSpeed = CurrentMotionRules().fallLimit;
                hero.playerVelocityY = diveSpeed;
                frameMotion.vy = diveSpeed;
            } else {
                ResetDiveDetector();
            }
        }
    } else if (hero.diveTapState == DiveTapFirstHeld) {
        // The timer stands still once the first press is released, so the
        // second press may come at any later moment of the airborne phase.
        hero.diveTapState = DiveTapReleased;
    }
    // A first press held for the whole window cancels the double tap.
    if (hero.diveTapTimer <= 0) ResetDiveDetector();
}

void UpdateSlideStart() {
    if (playerStatus.playerSliding != 0) hero.slideFrames -= 1;
    if (IsButtonHeld(LogicalButton::Down) && IsButtonHeld(LogicalButton::Z) && Standing() && hero.jumpLatch == 0 && PlayerInControl() &&
        playerStatus.attackPose == 0) {
        hero.jumpLatch = 1;
        if (hero.slideFrames == kSlideFramesIdle) {
            playerStatus.playerSliding = 1;
            PlayFieldSound(kSndSliding);
        }
        float speed = CurrentMotionRules().slideStart;
        hero.playerSpeedX = hero.playerFacing == 0 ? speed : -speed;
    }
    // Sliding off an edge leaves the mid-air jump available.
    if (playerStatus.playerSliding != 0 && !Standing()) playerStatus.jumpCount = 1;
}

void UpdateJump() {
    const bool zHeld = IsButtonHeld(LogicalButton::Z);
    const bool early = gameState.storyStage < kStageMidAirJump;
    if (zHeld && playerStatus.playerSliding == 0 && !EventRuns() && playerStatus.specialActive == 0 &&
        sceneId == SceneId::InGame && playerStatus.airDashing == 0) {
        if (early) {
            if (hero.jumpLatch == 0 && Standing()) StartJump();
        } else {
            if (playerStatus.jumpCount == 0 && Standing() && hero.jumpLatch == 0) {
                StartJump();
                playerStatus.jumpCount = 1;
            }
            // A jump of this frame has set the latch, so the mid-air jump
            // needs a new press.
            if (playerStatus.jumpCount == 1 && hero.jumpLatch == 0) StartMidAirJump();
        }
    }
    if (!zHeld && playerStatus.playerSliding == 0) {
        if (!early && playerStatus.jumpCount == 1) hero.jumpLatch = 0;
        if (Standing()) {
            if (!early) playerStatus.jumpCount = 0;
            hero.jumpLatch = 0;
        } else if (hero.playerVelocityY < 0.0f) {
            // Releasing Z while rising cuts the rise every frame: the
            // variable jump height.
            hero.playerVelocityY *= 0.5f;
        }
    }
}

void UpdateAirDash() {
    if (gameState.storyStage < kStageAirDash) return;
    // One dash per airborne phase, three from the last stage: the rules run
    // for each dash count in turn, and only the one matching the count acts.
    int32_t dashes = gameState.storyStage >= kStageTripleAirDash ? 3 : 1;
    for (int32_t used = 0; used < dashes; ++used) {
        if (playerStatus.jumpCount >= 1 && playerStatus.airDashing == 0 && hero.airDashCount == used && !EventRuns()) {
            RunAirDashRules();
        }
    }
}

void UpdateSlideTurnAndEnd() {
    const MotionRules& rules = CurrentMotionRules();
    if (playerStatus.playerSliding != 0 && Standing()) {
        if (hero.playerSpeedX > 0.0f && IsButtonHeld(LogicalButton::Left)) {
            hero.playerSpeedX = -rules.slideTurn;
        } else if (hero.playerSpeedX <= 0.0f && IsButtonHeld(LogicalButton::Right)) {
            hero.playerSpeedX = rules.slideTurn;
        }
    }
    if (hero.slideFrames <= 0) {
        playerStatus.playerSliding = 0;
        hero.slideFrames = kSlideFramesIdle;
        if (Standing()) {
            hero.playerSpeedX = 0.0f;
            frameMotion.vx = 0.0f;
            hero.playerMoveX = 0.0f;
        }
    }
}

void ApplyParryBrake() {
    // A bullet the tonfa destroyed brakes the hero once.
    if (hero.bulletParried == 1) {
        hero.bulletParried = 0;
        frameMotion.vx *= 0.5f;
        hero.playerSpeedX *= 0.5f;
        hero.playerMoveX *= 0.5f;
    }
}

void ApplyGravityAndMoveHero() {
    const MotionRules& rules = CurrentMotionRules();
    hero.playerMoveX += frameMotion.vx;
    hero.playerVelocityY += frameMotion.vy;
    if (!Standing()) {
        hero.playerVelocityY += rules.gravity * frameDelta;
        if (playerStatus.airDashing != 0) hero.playerVelocityY = 0.0f;
        // In the frame of a jump the frame velocity holds the impulse plus
        // the new vertical velocity, so that frame moves about twice as far.
        frameMotion.vy += hero.playerVelocityY;
        if (playerStatus.playerHurt != 0) {
            if (hero.playerVelocityY < kHurtRiseLimit) hero.playerVelocityY = kHurtRiseLimit;
            if (frameMotion.vy < kHurtRiseLimit) frameMotion.vy = kHurtRiseLimit;
        }
        if (hero.playerVelocityY > rules.fallLimit) hero.playerVelocityY = rules.fallLimit;
        if (frameMotion.vy > rules.fallLimit) frameMotion.vy = rules.fallLimit;
    }
    if (playerStatus.airDashing != 0) {
        hero.dashTimer -= 1;
        if (hero.dashTimer < 1) playerStatus.airDashing = 0;
    }
    if (EventRuns()) {
        playerStatus.specialActive = 0;
        hero.specialGauge = 1;
        hero.shotTimer = 0;
        playerStatus.playerHurt = 0;
    }
    // An event or a boss's stun holds the hero; the vertical velocity keeps
    // its value.
    if (EventRuns() || playerStatus.playerStunned != 0) {
        frameMotion.vx = 0.0f;
        frameMotion.vy = 0.0f;
        hero.playerSpeedX = 0.0f;
        hero.playerMoveX = 0.0f;
    }
    frameMotion.moveStartX = hero.playerX;
    frameMotion.moveStartY = hero.playerY;
    hero.playerX += frameMotion.vx * frameDelta;
    hero.playerY += frameMotion.vy * frameDelta;
}

void RunPlayerMovementSteps() {
    UpdateDive();
    UpdateSlideStart();
    UpdateJump();
    UpdateAirDash();
    UpdateSlideTurnAndEnd();
    ApplyParryBrake();
    ApplyGravityAndMoveHero();
}
