// The hero: his status record and his values, shared by the world that
// places, carries and pushes him, the field that moves and hurts him, and
// the screens that heal him.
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

// The hero's body and the field's working values for him. Lifetime: the
// whole run. The member initialisers are the values the program starts
// with; the room loader and the new-game reset change only the ones they
// name (ResetHeroForNewGame), so position, speeds and most timers carry
// over from one game to the next.
struct Hero {
    float playerX = 100.0f, playerY = 200.0f;  // world centre
    float playerSpeedX = 0.0f;                 // px/s, positive to the right
    float playerMoveX = 0.0f;                  // horizontal motion accumulator
    float playerVelocityY = 0.0f;              // px/s, positive downwards
    int32_t playerFacing = 0;                  // 1 faces left, 0 right
    int32_t playerJumping = 0;                 // 1 from a jump start until landing
    int32_t jumpLatch = 0;                     // a confirming press must be let go before it jumps
    int32_t attackLatch = 0;
    int32_t slideFrames = 20;                  // 20 while no slide runs
    int32_t diveTapTimer = 20;
    int32_t diveTapState = 0;
    int32_t airDashCount = 0;
    int32_t dashTapRight = 0, dashTapLeft = 0;
    int32_t dashTimer = 0;
    uint8_t bulletParried = 0;
    uint8_t inWater = 0;
    float waterWobble = 0.0f;
    float bubbleX = 0.0f, bubbleY = -100.0f;
    int32_t bubbleTimer = 0;
    int32_t invincibleFrames = 0;
    int32_t hitStopFrames = 0;
    float knockbackRamp = 0.0f, knockbackRampY = 0.0f;
    int32_t specialGauge = 0;
    // Frames of the running special phase; zeroed by a form switch, in every
    // frame in which an event runs and by the game-over retry; a gun special
    // leaves it at 15 until its bullet leaves the view.
    int32_t shotTimer = 0;
};

extern Hero hero;

// What a new game does to the hero: the status record cleared whole with
// 60 hit points, the hurt timers, the knockback ramps, the water flag and
// the dive detector back to their start; position, speeds, slide, dash,
// bubble and gauge stay as they are.
void ResetHeroForNewGame();
