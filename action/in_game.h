// Values of the in-game frame that other scenes read.
#pragma once

#include <cstdint>

// Program lifetime.
extern int32_t sceneSnapshot;  // graph of the last screen still; the screen showing it deletes it
extern int32_t menuOpenTime;   // clock when C opened the status menu
extern int32_t deathTime;      // clock at which the death message stops showing
extern uint8_t worldSuspended; // the game-over retry menu shows: the world stands still
extern uint8_t bossDefeatActive;
