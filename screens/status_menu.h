// The status menu: the panel that slides in over the frozen field, the
// epithet, the forms, the items with the three dumplings, and the
// description of whatever the cursor rests on.
//
// The in-game frame opens it on C (snapshot of the field, opening sound,
// OpenStatusMenu, music lowered); Z or C closes it again. The cursor lives
// in statusMenu (frame/menu_state.h) and is kept from one opening to the
// next.
#pragma once

#include <cstdint>

// Frames of each slide, and the panel's step per frame.
constexpr int32_t kMenuSlideFrames = 21;
constexpr int32_t kMenuSlideStep = 13;
// The panel's top edge, in every frame of the slides and the menu.
constexpr int32_t kMenuPanelY = 60;
// The music's volume once the menu has closed.
constexpr int32_t kFullMusicVolume = 255;

// The cursor's rows.
namespace StatusMenuRow {
enum : int32_t {
    Epithet = 0,
    Forms = 1,
    FirstItems = 2,  // rows 2..5 hold two item cells each
    LastItems = 5,
};
}

// The slide-in: 21 flipped frames of the panel moving in from the left over
// the dimmed snapshot, with the HUD on top; no window messages are taken
// meanwhile. Ends in scene StatusMenu. Does nothing in that scene already.
void OpenStatusMenu();
// The slide-out, the same frames in reverse; then books the time since C was
// pressed into menuPauseMs, puts the cursor on the form row at the form worn,
// deletes the snapshot and returns to scene InGame. Does nothing in scene
// InGame already.
void CloseStatusMenu();
// Scene StatusMenu: one pass, which clears and flips the screen itself.
void UpdateStatusMenu();
