// The screen shake: while active, a new random offset in x and y every pass
// that the world's pictures add to their positions.
#pragma once

#include <cstdint>

// Program-wide; zeroed by the new-game reset.
extern int32_t shakeActive;
extern int32_t shakeFrame;
extern int32_t shakeDuration;
extern int32_t shakeAmplitude;
extern int32_t shakeOffsetX;
extern int32_t shakeOffsetY;

void StartScreenShake(int32_t frames, int32_t amplitude);
// Once per pass, before the scene handler.
void UpdateScreenShake();
