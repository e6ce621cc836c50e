// The enemy bullets: one fixed table that the enemy firing, the boss
// routines and the room bullet scripts fill, and combat reads.
#pragma once

#include <cstdint>

constexpr int kEnemyBulletSlots = 500;

// One bullet of an enemy. Lifetime: the table lives for the whole run;
// freeing a bullet writes `active` = 0 only, so a free slot keeps its last
// values until a spawner overwrites them; a room load, the game-over retry
// and the returns to the title clear the whole table (every field 0).
struct EnemyBullet {
    uint8_t active;   // 1 in use
    float x, y;       // world centre
    float radius;     // the hero is hit within radius + 12
    float vx, vy;     // px/s, integrated by the bullet pass
    int32_t kind;     // 0..37: picture and special handling
    int32_t damage;   // hit points taken from the hero on contact
    float vx2, vy2;   // second velocity of the room bullet scripts
    int32_t counter;  // frame counter of some room scripts
    float angle;      // drawing angle of some kinds, steering of some scripts
};

extern EnemyBullet enemyBullets[kEnemyBulletSlots];

// Clears the whole table (every field 0).
void ClearEnemyBullets();
