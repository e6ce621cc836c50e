// The saved game and its new-game reset.
#pragma once

// Clears the game state for a new game.
void ResetGameState();
