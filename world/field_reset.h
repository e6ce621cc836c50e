// Clearing the field's shot tables on a room change.
//
// The room loader clears every player shot and every enemy bullet before it
// builds the next room, so nothing fired in one room flies on in the next;
// the returns to the title clear them too. The two tables belong to the
// field's attack and bullet code; these are the calls made into it.
#pragma once

// All 30 player shots, every field 0.
void ClearPlayerShots();
// All 500 enemy bullets, every field 0.
void ClearEnemyBullets();
