/*
 * Owns the saved record and the new-game reset, which zeroes it, sets a 60 hit-point maximum and
 * resets the other run-long records.
 */
#include "frame/game_state.h"

#include <cstring>

#include "frame/event_state.h"
#include "frame/hero.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "frame/shake.h"

GameState gameState;
uint8_t loadedFromSave = 0;

void ResetGameState() {
    // A save file is the record's image: every byte, padding included, 0.
    memset(&gameState, 0, sizeof gameState);
    gameState.playerMaxHp = 60;
    ClearEventState();
    StopScreenShake();
    ResetHeroForNewGame();
    ResetStatusMenuForNewGame();
    ResetGameOverForNewGame();
    ResetBossFight();
    loadedFromSave = 0;
    frameCounter = 0;
}

int32_t HeroForm() {
    int32_t form = gameState.currentForm;
    // Out-of-range forms fall back so the result always indexes the per-form tables.
    return form >= 0 && form < kPlayerFormCount ? form : PlayerForm::Normal;
}

int32_t WeaponLevel(int32_t form) {
    int32_t level = gameState.weaponLevels[form];
    if (level < 0) return 0;
    // A stored 5 gives 2, a stored -1 gives 0.
    return level > 2 ? 2 : level;
}
