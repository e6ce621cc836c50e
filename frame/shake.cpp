#include "frame/shake.h"

#include "dxlib.h"

int32_t shakeActive = 0;
int32_t shakeFrame = 0;
int32_t shakeDuration = 0;
int32_t shakeAmplitude = 0;
int32_t shakeOffsetX = 0;
int32_t shakeOffsetY = 0;

void StartScreenShake(int32_t frames, int32_t amplitude) {
    shakeActive = 1;
    shakeFrame = 0;
    shakeDuration = frames;
    shakeAmplitude = amplitude;
}

namespace {
// int(2a * k / 10000 - a), truncated toward zero: -a..a.
int32_t ShakeOffset(int32_t amplitude) {
    int k = GetRand(10000);
    return static_cast<int32_t>(2.0 * amplitude * k / 10000.0 - amplitude);
}
}  // namespace

void UpdateScreenShake() {
    if (shakeActive != 1) return;
    shakeOffsetX = ShakeOffset(shakeAmplitude);
    shakeOffsetY = ShakeOffset(shakeAmplitude);
    shakeFrame += 1;
    if (shakeFrame > shakeDuration) {
        shakeActive = 0;
        shakeOffsetX = 0;
        shakeOffsetY = 0;
    }
}
