/*
 * Defines the shared menu and game-over state and their new-game resets.
 */
#include "frame/menu_state.h"

StatusMenuState statusMenu;
GameOverState gameOver;

void ResetStatusMenuForNewGame() {
    statusMenu = StatusMenuState{};
    statusMenu.statusMenuRow = 1;
}

void ResetGameOverForNewGame() {
    gameOver.worldSuspended = 0;
}
