// The picture helpers every enemy drawing shares: a strip's frames at a
// world point, the turning and the floating bob some kinds are drawn with.
// The kind drawings (enemy_drawing.cpp), the bosses' drawings and firings
// (action/bosses/) use them.
#pragma once

#include <cstdint>

#include "frame/assets.h"

// Frames first..first + count - 1 of a strip at a world point, animated by
// the clock at `fps`; scale 1.
void DrawEnemyFrames(ImageId strip, float x, float y, int32_t flip, int32_t first, int32_t count, float fps,
                     double angle);
// One frame of a strip alone.
void DrawEnemyFrame(ImageId strip, float x, float y, int32_t flip, int32_t frame, double angle);
// One turn every `period` frames, by frameCounter.
double SpinAngle(int32_t period);

// The floating bob of the knight, the mother and the last bosses: 10 px
// with a 120-frame period. The bosses' muzzles bob with it.
float BobOffset();
// The slower, smaller bob of the last boss's final form: 5 px, 200 frames.
float SlowBobOffset();
