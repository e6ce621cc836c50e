// The enemy bullet table. Its per-frame pass arrives with the enemy work;
// until then bullets are only cleared.
#include "action/enemy_bullets.h"

#include <cstring>

#include "world/field_reset.h"

EnemyBullet enemyBullets[kEnemyBulletSlots];

void ClearEnemyBullets() {
    memset(enemyBullets, 0, sizeof enemyBullets);
}
