// Terrain lines: the solid geometry of a room, one straight segment each,
// read from the room's terrain file.
#pragma once

#include <cstdint>

#include "world/field.h"



// Reads a terrain file into terrainLines[0..] and sets terrainLineCount to
// the number of lines read: 0 once read, -1 when the file does not open
// (then the table and the count stay as they are). A file holds one segment
// per line, "x1,y1,x2,y2" in whole world pixels.
int32_t LoadTerrainLines(const char* path);

// The numbers of one line of a terrain file, scanned as "%d,%d,%d,%d" into
// numbers[0..3]: a field that does not parse keeps the value it holds, so a
// caller that passes the previous line's numbers repeats them.
void ScanTerrainNumbers(const char* text, int32_t numbers[4]);

// The record of a segment: end points as floats, the angle from the f32
// differences through a double-precision atan2, no carry, not near the view.
TerrainLine MakeTerrainLine(const int32_t numbers[4]);
