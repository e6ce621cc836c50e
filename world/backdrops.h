// Room backdrops: the background layers of the current room, placed with
// parallax against the camera, some tiled and some drifting with the frame
// counter, and the room picture over them.
#pragma once

#include <cstdint>

// The frame of the archive monitor shown in room 146. Program lifetime:
// 0 at start, never reset; re-chosen in room 146 every 120 frames.
extern int32_t monitorFrame;

// The first drawing of every in-game frame (skipped while the world is
// suspended): the room's layers in table order, then the room picture.
void DrawRoomBackdrop();

// Which copy of a room's backdrop is drawn where, for tests and tools: the
// world point (before the shake) of copy `index` in drawing order, and its
// layer (0 A, 1 B, 2 C). False when the room has no such copy. Copies of
// the special arrangements of rooms 146 and 153 are not listed.
struct BackdropCopy {
    int32_t layer;
    float x, y;
    double angle;
};
bool FindBackdropCopy(int32_t roomId, int32_t index, BackdropCopy* copy);
