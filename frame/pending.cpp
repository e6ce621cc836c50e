// Scenes and services whose content is still to be built. Each runs once per
// pass (or per in-game frame) and, for now, does nothing beyond the scene
// change its callers rely on.
#include "events/events.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "screens/screens.h"

void UpdateTitleScreen() {}
void UpdateGameOver() {}
// The menu closes at once until it has content.
void UpdateStatusMenu() {
    CloseStatusMenu();
}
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

// Without its slide: the field relies on the scene it leaves.
void OpenStatusMenu() {
    sceneId = SceneId::StatusMenu;
}
void CloseStatusMenu() {
    statusMenu.menuPauseMs = ReadClock() - statusMenu.menuOpenTime;
    sceneId = SceneId::InGame;
}
void UpdateCoinExchange() {}

