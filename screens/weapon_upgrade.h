// The workshop's weapon-upgrade screen, run by an event step once per pass.
#pragma once

// One pass of the screen over the running event; when it closes it adds 1
// to eventStep, so the event goes on at its next step. Not built yet: it
// closes in its first pass.
void RunWeaponUpgradeScreen();
