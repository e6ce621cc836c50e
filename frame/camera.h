// The camera and the world rectangles.
//
// The world is in float pixels with y downward; the view shows 640 x 480 of
// it from the camera's top-left corner. Four scroll rules, one per
// direction, follow the player and keep the view inside the room.
#pragma once

#include <cstdint>

// Six floats: a rectangle in world pixels.
struct WorldRect {
    float left, top, right, bottom, width, height;
};

// Program lifetime: the current room's bounds, the view grown by 64 pixels
// on each side, and the view's top-left corner.
extern WorldRect worldBounds;
extern WorldRect cullRect;
extern float cameraX;
extern float cameraY;

// World to screen, truncated toward zero.
int32_t WorldToScreenX(float x);
int32_t WorldToScreenY(float y);

// Each sets one camera coordinate from the player's, then refreshes cullRect.
void ScrollCameraLeft(float playerXPos);
void ScrollCameraRight(float playerXPos);
void ScrollCameraUp(float playerYPos);
void ScrollCameraDown(float playerYPos);
// The in-game frame's use of the four rules, once per frame after the
// player has moved: the player moves freely between screen x 241 and 398 and
// pushes the view beyond them; vertically the view holds him at screen y 240.
void FollowPlayerWithCamera(float playerXPos, float playerYPos);
