// The laboratory's scientist as he wanders (room 60), which the laboratory's
// front (room 59) sets back to the start of his walk.
#pragma once

#include <cstdint>

// Lifetime: the whole run, zero at start; neither saved nor touched by a new
// game or an event's end.
struct Laboratory {
    int32_t scientistX;           // his x while he stands or wanders (world pixels)
    int32_t scientistWalkFrames;  // frames wandered; mod 600 the phase of his walk; 0 puts him back at the start
};

extern Laboratory laboratory;
