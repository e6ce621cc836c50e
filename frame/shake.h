// The screen shake: while active, a new random offset in x and y every pass
// that the world's pictures add to their positions.
#pragma once

#include <cstdint>

// Lifetime: the whole run; stopped by the new-game reset.
struct ScreenShake {
    int32_t shakeActive;
    int32_t shakeFrame;
    int32_t shakeDuration;
    int32_t shakeAmplitude;
    int32_t shakeOffsetX;
    int32_t shakeOffsetY;
};

extern ScreenShake screenShake;

void StartScreenShake(int32_t frames, int32_t amplitude);
// Once per pass, before the scene handler.
void UpdateScreenShake();
// No shake, no offset (every field 0).
void StopScreenShake();
