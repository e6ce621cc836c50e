// Scenes and services whose content is still to be built. Each runs once per
// pass (or per in-game frame) and, for now, does nothing.
#include "events/events.h"
#include "frame/scene.h"
#include "screens/screens.h"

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

void RunRoomEventsLow() {}
void RunRoomEventsHigh() {}
void DrawMessageWindow() {}
void DrawChoiceWindow() {}

void OpenStatusMenu() {}
void CloseStatusMenu() {}
void UpdateCoinExchange() {}
