#include "frame/camera.h"

WorldRect worldBounds;
WorldRect cullRect;
float cameraX = 0.0f;
float cameraY = 0.0f;
