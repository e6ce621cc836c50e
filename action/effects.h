// Burst effects and item drops: the additive flashes of kills and bullet
// explosions, and the life chips and coins that killed enemies leave.
#pragma once

// Draws and ages the burst effects; once per in-game frame.
void UpdateBurstEffects();
// The hero collects the drops he touches; once per in-game frame.
void UpdateDropPickup();
// Ages, blinks and draws the lying drops; once per in-game frame while the
// world runs.
void UpdateItemDrops();
// The boss HP bar while a boss fight runs; right after the drops.
void DrawBossHpBar();
