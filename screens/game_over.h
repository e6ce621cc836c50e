// Game over: the death message, and the retry menu of a boss room.
#pragma once

// Scene GameOver, after the in-game frame. Not built yet.
void UpdateGameOver();
