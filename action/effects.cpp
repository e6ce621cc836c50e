// Burst effects, item drops and the boss HP bar. The effect and drop tables,
// their spawning, drawing and pickup arrive with the enemy work, which is
// the only source of bursts and drops; until then there is nothing to draw
// or collect.
#include "action/effects.h"

void UpdateBurstEffects() {}
void UpdateDropPickup() {}
void UpdateItemDrops() {}
void DrawBossHpBar() {}
