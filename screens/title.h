// The title screen: its menu of load, new game, options and quit, and the
// scene that starts it over (the title music and a new game state).
#pragma once

#include <cstdint>

// The options screen's board ("./dat/img/board/オプション.png", a graph
// handle): the title's options choice loads it, the options screen draws it
// and deletes it when it is left. Lifetime: one visit of the options screen.
extern int32_t optionsBoard;

// The title's rows, top to bottom: the value of eventState.eventStep while
// the title shows.
namespace TitleRow {
enum : int32_t {
    Load = 0,
    NewGame = 1,
    Options = 2,
    Quit = 3,
};
constexpr int32_t kCount = 4;
}

// Scene TitleStart: the title music starts over, the game state is reset
// and the title shows from the next pass.
void RunTitleStart();
// Scene Title: one pass of the title menu, clearing and flipping the screen
// itself. Up and Down move the cursor with wrap-around; X acts on its row:
// the load screen, a new game (room 0's load), the options screen, or the
// end of the program.
void UpdateTitleScreen();
