// The fall of a beaten story boss: the boss spins out of the room, a
// picture drops where it died, and at the end the story moves on.
#pragma once

// Once per frame while bossDefeatActive is 1, as the last step of combat
// resolution (which starts the sequence at the boss's death).
void UpdateBossDefeat();
