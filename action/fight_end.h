// The end of guardian and story-boss fights: what a kill does beyond the
// drops and the flash, by room, by kind and by story stage.
#pragma once

#include <cstdint>

// Called by combat resolution for every kill, after the drops and the
// burst: ends a guardian fight when the room's guardians are all down,
// ends a story boss's fight (flags, story stage, bullets, music, and the
// defeat sequence started), and clears or deactivates the dead record.
void EndFightsOnKill(int32_t slot);

// The first `count` enemy bullets end (the fight's leftovers vanish).
void ClearFirstEnemyBullets(int32_t count);
