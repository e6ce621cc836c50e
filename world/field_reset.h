// The field tables that every room load and every return to the title clear.
#pragma once

void ClearPlayerShots();
void ClearEnemyBullets();
