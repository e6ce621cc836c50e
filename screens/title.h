// The title screen: its menu of new game, load, options and quit, and the
// scene that starts it over (the title music and a new game state).
#pragma once

// Scene TitleStart: the title music starts over, the game state is reset
// and the title shows from the next pass.
void RunTitleStart();
// Scene Title: one pass of the title menu. Not built yet: it shows nothing.
void UpdateTitleScreen();
