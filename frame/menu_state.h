// What the field and its pause screens share: the status menu's pause and
// cursor, and the game over's death time and suspended world.
#pragma once

#include <cstdint>

// Lifetime: the whole run; kept from one opening of the menu to the next.
struct StatusMenuState {
    int32_t menuOpenTime;      // clock when C opened the status menu
    int32_t menuPauseMs;       // length of the last stay in the menu; enemy timers wait it out
    int32_t statusMenuRow;     // 0..5; row 1 is the form row
    int32_t statusMenuColumn;  // on the form row, the PlayerForm highlighted
};

extern StatusMenuState statusMenu;

// A new game: row 1, everything else 0.
void ResetStatusMenuForNewGame();

// Lifetime: the whole run.
struct GameOverState {
    int32_t deathTime;       // clock at which the death message stops showing
    uint8_t worldSuspended;  // the retry menu shows: the world stands still
};

extern GameOverState gameOver;

// A new game: the world runs again; the death time stays as it is.
void ResetGameOverForNewGame();

// How long the death message takes to come: the game-over overlay counts
// toward clock + this.
constexpr int32_t kDeathMessageDelayMs = 5000;
