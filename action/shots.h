// The hero's attacks: the firing of the five
// forms' normal, repeat and special attacks, and the per-frame update that
// moves, homes, draws and ends the shots.
#pragma once

#include <cstdint>

#include "world/field.h"

// The normal attack of the current form (every form but the gun).
void FireAttack();
// One repeat-fire shot of the gun form.
void FireGunRepeat();
// The special attack of the current form; clears every shot in flight.
void FireSpecialAttack();
// Steers one boomerang toward the hero once it is old enough.
void HomeBoomerang(int32_t shot);
// Moves, ages, draws and ends the shots; once per in-game frame.
void UpdatePlayerShots();

// What a form switch does to the table: every slot free, with age 0.
void EndShotsForFormSwitch();
// Slots whose `active` is 1.
int32_t CountActivePlayerShots();
