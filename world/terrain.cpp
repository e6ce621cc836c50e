// The terrain-line table and the reader of terrain files.
#include "world/field.h"
#include "world/terrain.h"

#include <cmath>

#include "compat.h"
#include "dxlib.h"

void ScanTerrainNumbers(const char* text, int32_t numbers[4]) {
    // The count of fields read is ignored on purpose: the scan stops at the
    // first field that does not parse and leaves it and the rest untouched.
    int x1 = numbers[0];
    int y1 = numbers[1];
    int x2 = numbers[2];
    int y2 = numbers[3];
    sscanf_s(text, "%d,%d,%d,%d", &x1, &y1, &x2, &y2);
    numbers[0] = x1;
    numbers[1] = y1;
    numbers[2] = x2;
    numbers[3] = y2;
}

TerrainLine MakeTerrainLine(const int32_t numbers[4]) {
    TerrainLine line{};
    line.x1 = static_cast<float>(numbers[0]);
    line.y1 = static_cast<float>(numbers[1]);
    line.x2 = static_cast<float>(numbers[2]);
    line.y2 = static_cast<float>(numbers[3]);
    // The differences are rounded to f32 before the arctangent, which is
    // taken in double precision and rounded back; atan2(0, 0) is 0, so a
    // zero-length segment gets angle 0.
    float dy = line.y2 - line.y1;
    float dx = line.x2 - line.x1;
    line.angle = static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
    line.carryX = 0.0f;
    line.carryY = 0.0f;
    line.nearView = 0;
    return line;
}

int32_t LoadTerrainLines(const char* path) {
    int handle = FileRead_open(path, 0);
    if (handle == 0) return -1;
    field.terrainLineCount = 0;
    // Fields that do not parse on a line repeat the previous line's numbers;
    // on the first line of a file there is none, so they are 0.
    int32_t numbers[4] = {0, 0, 0, 0};
    char buffer[1024];
    // The end test comes before every read: an empty file gives no line, and
    // a line end after the last segment adds none.
    while (FileRead_eof(handle) == 0) {
        // The table has 500 slots; a longer file is read up to its 500th
        // line and the rest is left unread, never written past the table.
        if (field.terrainLineCount >= kTerrainLineSlots) break;
        buffer[0] = '\0';
        FileRead_gets(buffer, 1023, handle);
        ScanTerrainNumbers(buffer, numbers);
        field.terrainLines[field.terrainLineCount] = MakeTerrainLine(numbers);
        ++field.terrainLineCount;
    }
    FileRead_close(handle);
    return 0;
}
