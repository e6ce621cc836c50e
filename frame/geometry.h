// Drawing, vector and geometry helpers shared by every part of the game.
//
// All arithmetic is single precision: each difference, dot product and cross
// product is rounded to f32 before it is compared or used further. Their
// exact comparisons decide what touches what.
#pragma once

#include <cstdint>

#include "frame/camera.h"
#include "frame/terrain_line.h"

struct Vec2 {
    float x, y;
};

// Draws the frame of a strip that the clock selects, centred at the world
// position, scaled, rotated (radians) and mirrored when flip is nonzero.
// The screen shake is not added here.
void DrawAnimAtWorld(float x, float y, int32_t flip, const int32_t* handles, int32_t count, float fps,
                     double scale, double angle);

// A position moved by a velocity in px/s for one frame (frameDelta).
Vec2 VecAddScaled(float px, float py, float vx, float vy);
// Divides by the length without a zero test; callers never pass (0, 0).
Vec2 VecNormalize(float x, float y);
float VecLengthSq(float x, float y);

// The segment lies near the view grown by 60 pixels.
bool IsSegmentNearView(TerrainLine line);
// The circle's centre projects inside the segment and lies closer than r.
bool CircleHitsSegment(float cx, float cy, float r, TerrainLine line);
// The point lies on or to the left of the directed segment (above it for a
// segment drawn from left to right).
bool IsPointAboveLine(TerrainLine line, float x, float y);
// Crossing, touching and collinear segments intersect.
bool SegmentsIntersect(TerrainLine a, TerrainLine b);
bool CirclesOverlap(float x1, float y1, float r1, float x2, float y2, float r2);
// Strictly inside; width and height are ignored.
bool PointInRect(WorldRect rect, float x, float y);
