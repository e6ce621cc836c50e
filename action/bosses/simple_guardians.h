// The guardians that fight with the simple routines of the enemy pass: the
// laser shuttles of rooms 54, 64, 96 (BLUE04) and 163 (DT3), the chasing
// eggs of room 55, the box bouncers of room 56, and the still guardian of
// room 57 with its never-killed blade. Each room's lock opens when its
// guardians are down.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

extern const BossFamily kSimpleGuardiansFamily;
