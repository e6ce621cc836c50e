// Terrain lines: the solid geometry of a room, one straight segment each.
#pragma once

#include <cstdint>

struct TerrainLine {
    float x1, y1;     // first end point, world pixels
    float x2, y2;     // second end point
    float angle;      // atan2(y2 - y1, x2 - x1), set when read
    float carryX;     // what a rider is moved by, px/s
    float carryY;
    uint8_t nearView; // the segment lies near the view this frame
};

constexpr int kTerrainLineSlots = 500;

// Lifetime: one room; cleared by the room loader before each room block.
extern TerrainLine terrainLines[kTerrainLineSlots];
extern int32_t terrainLineCount;
