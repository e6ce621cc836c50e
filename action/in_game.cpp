#include "action/in_game.h"

int32_t sceneSnapshot = 0;
int32_t menuOpenTime = 0;
int32_t deathTime = 0;
uint8_t worldSuspended = 0;
uint8_t bossDefeatActive = 0;
