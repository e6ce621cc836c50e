// Scenes and services whose content is still to be built. Each runs once per
// pass (or per in-game frame) and, for now, does nothing.
#include "events/events.h"
#include "frame/scene.h"
#include "screens/screens.h"
#include "world/field_reset.h"

void UpdateTitleScreen() {}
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

// The room loader's clearing of the shot tables; the field's attack and
// bullet code fills these in.
void ClearPlayerShots() {}
void ClearEnemyBullets() {}
