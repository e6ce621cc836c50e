// The current room's pictures: the room picture and its four layers.
#pragma once

#include <cstdint>

// Graph handles, 0 = none. Lifetime: one room; the room loader loads them
// and releases them at the next room load and on every return to the title.
extern int32_t roomImage, roomLayerA, roomLayerB, roomLayerC, roomLayerFront;
