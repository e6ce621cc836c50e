// The workshop's weapon-upgrade screen, run by an event step once per pass.
//
// It lists the five forms with their weapons, shows the two metals held,
// and on " 改造しますか？ " and "する" spends 5 metal to raise the
// highlighted form's weapon by a level: the first level with RareMetal at
// any story stage, the second with SecondMetal from stage 17. Its cursors
// are the floats of actor slot 10 (actorY[10] the row, actorX[10] the
// answer), which the screen sets itself at each opening.
#pragma once

#include <cstdint>

// What the screen shows, a ListMode. Lifetime: the whole run; every way
// out of the confirmation and the close leave the list.
extern int32_t upgradeMode;

// Metal spent on one level, and the story stage that offers the second.
constexpr int32_t kUpgradePrice = 5;
constexpr int32_t kStageSecondUpgrade = 17;

// One pass of the screen over the running event; when Z or C closes it, it
// adds 1 to eventStep, so the event goes on at its next step.
void RunWeaponUpgradeScreen();
