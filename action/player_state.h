// The hero's state: the status record and the hero's global values.
//
// None of it is saved: a load sets playerHp to the maximum and the room
// loader places the hero.
#pragma once

#include <cstdint>

// Lifetime: the whole run; cleared whole by the new-game reset, which then
// sets playerHp to 60.
struct PlayerStatus {
    uint8_t playerHurt;      // hurt and invincible while invincibleFrames counts
    uint8_t knockbackActive; // the knockback arc of the last hit runs
    uint8_t knockbackSide;   // 1 pushes to the right, 0 to the left
    int32_t attackPose;      // 0 none; 1..24 frames of the attack pose drawn
    int32_t attackPower;     // damage of the current attack
    int32_t playerHp;
    uint8_t playerStunned;   // all speeds held at 0
    int32_t jumpCount;       // 0 on the ground, 1 after a jump, 2 after the mid-air jump
    uint8_t specialActive;
    uint8_t airDashing;
    uint8_t playerSliding;
};

extern PlayerStatus playerStatus;

// The enemy tables have 50 slots; these flags cover every one of them.
constexpr int kEnemyFlagSlots = 50;

// The hero's globals, program lifetime. Start values are those the program
// starts with; the room loader and the reset change the ones they name.
extern float playerX, playerY;       // world centre; starts (100, 200)
extern float playerSpeedX;           // px/s, positive to the right
extern float playerMoveX;            // horizontal motion accumulator
extern float playerVelocityY;        // px/s, positive downwards
extern int32_t playerFacing;         // 1 faces left, 0 right
extern int32_t playerJumping;        // 1 from a jump start until landing
extern int32_t jumpLatch;
extern int32_t attackLatch;
extern int32_t slideFrames;          // 20 while no slide runs
extern int32_t diveTapTimer;         // starts 20
extern int32_t diveTapState;
extern int32_t airDashCount;
extern int32_t dashTapRight, dashTapLeft;
extern int32_t dashTimer;
extern uint8_t bulletParried;
extern uint8_t inWater;
extern float waterWobble;
extern float bubbleX, bubbleY;       // bubbleY starts -100
extern int32_t bubbleTimer;
extern int32_t invincibleFrames;
extern int32_t hitStopFrames;
extern float knockbackRamp, knockbackRampY;
extern int32_t specialGauge;
extern int32_t enemyOnGround[kEnemyFlagSlots];
extern int32_t enemyJumping[kEnemyFlagSlots];
