// The trial's end: after room 70's story event, seven closing messages,
// the demo movie, and a fresh start at the title. Nothing is saved.
#pragma once

#include <cstdint>

// The scene's steps, held in eventState.eventStep (0 on entry).
namespace TrialEndStep {
enum : int32_t {
    Brighten = 0,       // full drawing brightness after the event's fade-out
    FirstMessage = 1,   // messages 1..7
    LastMessage = 7,
    CloseWindow = 8,
    Movie = 9,
    Reset = 10,
};
}

// Scene TrialEnd: one pass; the frame loop clears and flips the screen.
void UpdateTrialEnd();
