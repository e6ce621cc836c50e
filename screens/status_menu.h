// The status menu: the panel that slides in over the frozen field, the
// forms, the dumplings and the descriptions.
#pragma once

// The slide-in; ends in scene StatusMenu. Not built yet: it changes the
// scene at once.
void OpenStatusMenu();
// Leaving the menu: measures the pause and returns to the field.
void CloseStatusMenu();
// Scene StatusMenu. Not built yet: the menu closes at once.
void UpdateStatusMenu();
