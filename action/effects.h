// Burst effects and item drops: the additive flashes of kills and bullet
// explosions, and the life chips and coins that killed enemies leave; with
// them the boss HP bar, drawn right after the drops.
#pragma once

#include <cstdint>

#include "world/field.h"

// What a killed enemy leaves (its dropKind) and what a drop is.
enum DropKind : int32_t {
    DropNothing = 0,
    DropLifeChip = 1,
    DropCoin = 2,
};

// A drop lies this many in-game frames (and one more) before it is freed,
// blinking once fewer than kItemDropBlinkFrames are left.
constexpr int32_t kItemDropLifetime = 300;
constexpr int32_t kItemDropBlinkFrames = 120;

// Takes the first free slot (clock as its start); dropped when all are used.
void SpawnBurstEffect(BurstEffect effect);
// Draws and ages the burst effects; once per in-game frame.
void UpdateBurstEffects();
// The first free drop slot, or -1.
int32_t FindFreeDrop();
// `count` drops of `kind` at the point, the later ones scattered sideways;
// those that find no free slot are lost.
void SpawnDrops(float x, float y, int32_t kind, int32_t count);
// The drops of the enemy in that roomEnemies slot.
void SpawnEnemyDrops(int32_t enemySlot);
// The hero collects the drops he touches; once per in-game frame, after
// combat. A dead hero (scene GameOver) collects nothing.
void UpdateDropPickup();
// Ages, blinks and draws the lying drops; once per in-game frame while the
// world runs.
void UpdateItemDrops();
// The boss HP bar while a boss fight runs; right after the drops.
void DrawBossHpBar();
