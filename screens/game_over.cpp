#include "screens/game_over.h"

void UpdateGameOver() {}
