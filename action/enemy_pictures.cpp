// The picture helpers every enemy drawing shares.
#include "action/enemy_pictures.h"

#include <cmath>

#include "frame/angles.h"
#include "frame/geometry.h"
#include "frame/scene.h"

void DrawEnemyFrames(ImageId strip, float x, float y, int32_t flip, int32_t first, int32_t count, float fps,
                     double angle) {
    // Frame handles are consecutive, so offsetting the strip's first handle by `first` selects
    // frames first..first + count - 1.
    DrawAnimAtWorld(x, y, flip, StripHandles(strip) + first, count, fps, 1.0, angle);
}

void DrawEnemyFrame(ImageId strip, float x, float y, int32_t flip, int32_t frame, double angle) {
    DrawAnimAtWorld(x, y, flip, StripHandles(strip) + frame, 1, 1.0f, 1.0, angle);
}

double SpinAngle(int32_t period) {
    // The angle climbs evenly with frameCounter % period and snaps back to 0 every `period`
    // frames.
    return (frameCounter % period) * kTwoPi13 / period;
}

float BobOffset() {
    // The product is rounded to a float before the sine.
    const float phase = static_cast<float>(frameCounter % 120) * kSixtiethPiF;
    // The phase restarts every 120 frames, giving an offset between -10 and 10 px.
    return 10.0f * std::sin(phase);
}

float SlowBobOffset() {
    const float phase = static_cast<float>(frameCounter % 200) * kHundredthPiF;
    // Same scheme with a 200-frame phase and a 5 px amplitude.
    return 5.0f * std::sin(phase);
}
