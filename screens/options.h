// The options screen: the first pad's buttons given to six of the game's
// buttons, always all six in the order Z, X, C, S, A, Esc.
//
// Over its board it shows the pad bit each of the six reads, and two
// choices: start, which runs the six assignment steps, and back, which
// returns to the title. The assignment lives in padMap for the rest of the
// run: nothing stores it, and only a new start of the program brings the
// defaults back.
#pragma once

#include <cstdint>

// The screen's state, held in eventState.eventStep: the start choice, the
// assignment step of each row, the back choice.
namespace OptionsStep {
enum : int32_t {
    Start = 0,
    FirstRow = 1,  // Z; rows 1..6 are Z, X, C, S, A, Esc
    LastRow = 6,
    Back = 7,
};
}

// Scene Options: one pass; the frame loop clears and flips the screen.
void UpdateOptionsScreen();
// One pass of the assignment step that eventState.eventStep names (1..6);
// any other step does nothing.
void CaptureKeyAssignment();
