// The status menu. Until its panel is built, opening it changes the scene
// and the menu closes again in its first pass, so the field sees the pause
// it would see.
#include "screens/status_menu.h"

#include "frame/menu_state.h"
#include "frame/scene.h"

void OpenStatusMenu() {
    sceneId = SceneId::StatusMenu;
}

void CloseStatusMenu() {
    statusMenu.menuPauseMs = ReadClock() - statusMenu.menuOpenTime;
    sceneId = SceneId::InGame;
}

void UpdateStatusMenu() {
    CloseStatusMenu();
}
