// The drawing of the room enemies by kind: one animated strip for most
// kinds, a picture chosen by the behaviour's state for the bosses, and the
// blink of a hurt enemy.
#pragma once

#include <cstdint>

#include "frame/assets.h"

// Draws the live enemy in `slot`. A hurt enemy shows only in frames with an
// even frameCounter, so it blinks; some kinds look different while hurt.
void DrawRoomEnemy(int32_t slot);

// ---- Shared by the kind drawings and the bosses' firing ---------------------------

// The floating bob of the knight, the mother and the last bosses: 10 px
// with a 120-frame period.
float BobOffset();
// The slower, smaller bob of the last boss's final form: 5 px, 200 frames.
float SlowBobOffset();

// Frames first..first + count - 1 of a strip at a world point, animated by
// the clock at `fps`; scale 1.
void DrawEnemyFrames(ImageId strip, float x, float y, int32_t flip, int32_t first, int32_t count, float fps,
                     double angle);
// One frame of a strip alone.
void DrawEnemyFrame(ImageId strip, float x, float y, int32_t flip, int32_t frame, double angle);
// One turn every `period` frames, by frameCounter.
double SpinAngle(int32_t period);

// The bosses drawn by the state of their behaviour (kinds 11, 36, 37, 50,
// 51, 52, 58, 64, 65 and 66); the same whether hurt or not.
void DrawStateDrivenBoss(int32_t slot);
