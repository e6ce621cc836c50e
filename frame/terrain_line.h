// The terrain segment: the record the room's terrain table holds and the
// geometric tests take.
#pragma once

#include <cstdint>

// One terrain segment, read from the room's terrain file.
struct TerrainLine {
    float x1, y1;     // first end point, world pixels
    float x2, y2;     // second end point
    float angle;      // atan2(y2 - y1, x2 - x1), set when read
    float carryX;     // what a rider is moved by, px/s
    float carryY;
    uint8_t nearView; // the segment lies near the view this frame
};
