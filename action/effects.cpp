// Burst effects, item drops and the boss HP bar. Their spawning, drawing and
// pickup arrive with the enemy work, the only source of bursts and drops.
#include "action/effects.h"

BurstEffect burstEffects[kBurstEffectSlots];
ItemDrop itemDrops[kItemDropSlots];

void SpawnBurstEffect(BurstEffect) {}
void UpdateBurstEffects() {}
int32_t FindFreeDrop() { return -1; }
void SpawnDrops(float, float, int32_t, int32_t) {}
void SpawnEnemyDrops(int32_t) {}
void UpdateDropPickup() {}
void UpdateItemDrops() {}
void DrawBossHpBar() {}
