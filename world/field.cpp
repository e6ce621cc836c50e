/*
 * Holds the one Field instance and zeroes it whole or one shot table at a time.
 */
#include "world/field.h"

#include <cstring>

Field field;

void ClearField() {
    memset(&field, 0, sizeof field);
}

void ClearPlayerShots() {
    memset(field.playerShots, 0, sizeof field.playerShots);
}

void ClearEnemyBullets() {
    memset(field.enemyBullets, 0, sizeof field.enemyBullets);
}
