/*
 * Drives the screen shake: StartScreenShake arms it, UpdateScreenShake draws new offsets each pass
 * until the duration runs out, StopScreenShake zeroes everything.
 */
#include "frame/shake.h"

#include "dxlib.h"

ScreenShake screenShake;

void StartScreenShake(int32_t frames, int32_t amplitude) {
    screenShake.shakeActive = 1;
    screenShake.shakeFrame = 0;
    screenShake.shakeDuration = frames;
    screenShake.shakeAmplitude = amplitude;
}

namespace {
// int(2a * k / 10000 - a), truncated toward zero: -a..a.
int32_t ShakeOffset(int32_t amplitude) {
    // With amplitude 4, k of 0, 5000 and 10000 gives -4, 0 and 4.
    int k = GetRand(10000);
    return static_cast<int32_t>(2.0 * amplitude * k / 10000.0 - amplitude);
}
}  // namespace

void UpdateScreenShake() {
    if (screenShake.shakeActive != 1) return;
    screenShake.shakeOffsetX = ShakeOffset(screenShake.shakeAmplitude);
    screenShake.shakeOffsetY = ShakeOffset(screenShake.shakeAmplitude);
    screenShake.shakeFrame += 1;
    // The frame is counted before the test, so a duration of 3 gives three shaken passes and the
    // fourth ends with zero offsets.
    if (screenShake.shakeFrame > screenShake.shakeDuration) {
        screenShake.shakeActive = 0;
        screenShake.shakeOffsetX = 0;
        screenShake.shakeOffsetY = 0;
    }
}

void StopScreenShake() {
    screenShake = ScreenShake{};
}
