// The options screen: the pad's buttons assigned to the game's buttons.
#pragma once

// Scene Options. Not built yet.
void UpdateOptionsScreen();
