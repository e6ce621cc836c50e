/*
 * Defines the hero's status record and globals declared in action/player_state.h, holding the
 * start values the program begins with.
 */
#include "action/player_state.h"

PlayerStatus playerStatus;

float playerX = 100.0f, playerY = 200.0f;
float playerSpeedX = 0.0f;
float playerMoveX = 0.0f;
float playerVelocityY = 0.0f;
int32_t playerFacing = 0;
int32_t playerJumping = 0;
int32_t jumpLatch = 0;
int32_t attackLatch = 0;
// 20 matches kSlideFramesIdle: a slide only begins when the count stands at this idle value.
int32_t slideFrames = 20;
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
int32_t enemyOnGround[kEnemyFlagSlots];
int32_t enemyJumping[kEnemyFlagSlots];
