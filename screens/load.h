// The load screen: the title's way back into a saved game.
#pragma once

#include <cstdint>

// The load screen's background ("./dat/img/map/ロード背景.png", a graph
// handle): the title's load choice loads it, the load screen draws it and
// deletes it on both ways out. Lifetime: one visit of the load screen.
extern int32_t loadBackground;

// Scene Load: one pass, clearing and flipping the screen itself. X on a
// slot and yes load it (scene RoomLoad, the room loader places the hero at
// the room's save point); Z or C returns to the title through TitleStart.
void UpdateLoadScreen();
