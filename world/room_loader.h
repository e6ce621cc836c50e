// The room loader: builds the room named by roomId.
#pragma once

#include <cstdint>

// 1 when the load screen has just read a save into the game state; the
// first room load with a save point consumes it.
extern uint8_t loadedFromSave;
