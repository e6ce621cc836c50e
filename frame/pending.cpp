// Scenes and services whose content is still to be built. Each handler runs
// once per pass of its scene and, for now, does nothing.
#include "dxlib.h"
#include "frame/game_state.h"
#include "frame/scene.h"

void UpdateTitleScreen() {}
void LoadRoom() {}
void UpdateInGame() {}
void UpdateGameOver() {}
void UpdateStatusMenu() {}
void UpdateItemObtained() {}
void UpdateSaveScreen() {}
void UpdateLoadScreen() {}
void UpdateReturnToTitlePrompt() {}
void UpdateStaffRoll() {}
void UpdateOptionsScreen() {}
void UpdateTrialEnd() {}
