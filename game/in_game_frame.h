// The in-game frame: the handler of the scene InGame, and of GameOver,
// where the game-over overlay follows it.
#pragma once

// One whole frame of play, in its fixed order.
void UpdateInGame();
