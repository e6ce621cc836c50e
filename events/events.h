// The room events and dialogue windows as the in-game frame calls them.
#pragma once

// The per-frame event scripts of rooms 0 to 10 and of rooms 11 to 175.
void RunRoomEventsLow();
void RunRoomEventsHigh();
// The message window (states 1..3) and the three-way choice window (state 4).
void DrawMessageWindow();
void DrawChoiceWindow();
