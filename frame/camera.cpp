#include "frame/camera.h"

WorldRect worldBounds;
WorldRect cullRect;
float cameraX = 0.0f;
float cameraY = 0.0f;

int32_t WorldToScreenX(float x) {
    return static_cast<int32_t>(x - cameraX);
}

int32_t WorldToScreenY(float y) {
    return static_cast<int32_t>(y - cameraY);
}

namespace {
void RefreshCullRect() {
    cullRect.left = cameraX - 64;
    cullRect.top = cameraY - 64;
    cullRect.right = cameraX + 640 + 64;
    cullRect.bottom = cameraY + 480 + 64;
}
}  // namespace

// The sums and differences are taken in double precision and stored as f32.

void ScrollCameraLeft(float p) {
    if (static_cast<int32_t>(p) - 240 > static_cast<int32_t>(worldBounds.left)) {
        cameraX = static_cast<float>(static_cast<double>(p) - 240.0);
    } else {
        cameraX = 0.0f;
    }
    RefreshCullRect();
}

void ScrollCameraRight(float p) {
    if (static_cast<int32_t>(p) + 240 < static_cast<int32_t>(worldBounds.right)) {
        cameraX = static_cast<float>(static_cast<double>(p) - 400.0);
    } else {
        cameraX = static_cast<float>(static_cast<double>(worldBounds.right) - 639.0);
    }
    RefreshCullRect();
}

void ScrollCameraUp(float p) {
    if (static_cast<int32_t>(p) - 240 > static_cast<int32_t>(worldBounds.top)) {
        cameraY = static_cast<float>(static_cast<double>(p) - 240.0);
    } else {
        cameraY = 0.0f;
    }
    RefreshCullRect();
}

void ScrollCameraDown(float p) {
    if (static_cast<int32_t>(p) + 240 < static_cast<int32_t>(worldBounds.bottom)) {
        cameraY = static_cast<float>(static_cast<double>(p) - 240.0);
    } else {
        cameraY = static_cast<float>(static_cast<double>(worldBounds.bottom) - 479.0);
    }
    RefreshCullRect();
}

void FollowPlayerWithCamera(float px, float py) {
    if (WorldToScreenX(px) <= 240) ScrollCameraLeft(px);
    // Measured again with the camera as the left rule left it; 399, not 400.
    if (WorldToScreenX(px) >= 399) ScrollCameraRight(px);
    if (WorldToScreenY(py) <= 240) ScrollCameraUp(py);
    // 239, not 240: every frame runs the up rule, the down rule or both.
    if (WorldToScreenY(py) >= 239) ScrollCameraDown(py);
}
