// Combat resolution: shots against enemies, enemies and bullets against the
// hero.
#pragma once

#include <cstdint>

// Once per in-game frame in scene InGame; 1 in the frame in which the
// hero's hit points reach 0, else 0.
int32_t ResolveCombat();
