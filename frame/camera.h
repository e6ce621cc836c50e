// The camera and the world rectangles.
#pragma once

// Six floats: a rectangle in world pixels (y downward).
struct WorldRect {
    float left, top, right, bottom, width, height;
};

// Program-wide: the current room's bounds, the view grown by 64 pixels on
// each side, and the view's top-left corner in world pixels.
extern WorldRect worldBounds;
extern WorldRect cullRect;
extern float cameraX;
extern float cameraY;
