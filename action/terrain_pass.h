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

// Lines near the view: every tested line's nearView flag says whether it lies near
// the view this frame; only those lines take part in the probes.
void MarkNearViewLines();
// The probes: the hero's floor and wall scans, then each live
// enemy's.
void ProbeTerrain();
// The hero's terrain response: his wall block, landing, head bump and lift carry.
void RespondToPlayerTerrain();
// The enemies' terrain response: their landing, wall turn, lift carry
// and gravity.
void RespondToEnemyTerrain();
// The enemies' motion: live enemies move by their velocity.
void MoveRoomEnemies();
// In a pass longer than 17 ms, after the hero's motion and knockback: his
// probes and collision response again after every 17 ms or less of that
// motion, so a long pass never carries him through a wall or a floor that
// shorter passes would have stopped him at. A pass of 17 ms or less is left
// as it is.
void CheckHeroAlongLongPass();
