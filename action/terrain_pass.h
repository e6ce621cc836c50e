// The terrain pass of the in-game frame: which lines lie near the view, the
// probes of the hero and of the room enemies against them, the collision
// response of both, the enemies' gravity and the enemies' motion.
#pragma once

#include <cstdint>

#include "world/room_enemies.h"

// What one enemy's scan found this frame. Lifetime: one frame; ProbeTerrain
// clears every slot before it scans.
struct EnemyTerrainContact {
    int32_t floorResult;  // ProbeResult
    int32_t floorLine;    // -1 for none
    int32_t wallResult;
    int32_t wallLine;
};

extern EnemyTerrainContact enemyContacts[kRoomEnemySlots];

// Enemy gravity, px/s per second, and the enemies' fall speed limit.
constexpr float kEnemyGravity = 150.0f;
constexpr float kEnemyFallLimit = 260.0f;

// The lines the physics may test: the table's count, kept within the table.
int32_t TestedLineCount();

// Frame step 8: every tested line's nearView flag says whether it lies near
// the view this frame; only those lines take part in the probes.
void MarkNearViewLines();
// Frame step 9, first half: the hero's floor and wall scans, then each live
// enemy's.
void ProbeTerrain();
// Frame step 9: the hero's wall block, landing, head bump and lift carry.
void RespondToPlayerTerrain();
// Frame step 9, second half: the enemies' landing, wall turn, lift carry
// and gravity.
void RespondToEnemyTerrain();
// Frame step 13: live enemies move by their velocity.
void MoveRoomEnemies();
