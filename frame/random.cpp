#include "frame/random.h"

#include <ctime>

#include "dxlib.h"

int32_t randomSeeded = 0;
uint32_t randomState = 0;

namespace {
// state = state * 214013 + 2531011 (mod 2^32); a draw is bits 16..30.
int32_t NextDraw() {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int32_t>((randomState >> 16) & 0x7FFF);
}
}  // namespace

int32_t RandomInt(int32_t low, int32_t high) {
    if (randomSeeded == 0) {
        randomState = static_cast<uint32_t>(time(nullptr));
        randomSeeded = 1;
    }
    int32_t r = NextDraw();
    // r * span fits in 64 bits whatever the span.
    int64_t span = static_cast<int64_t>(high) - low + 1;
    return low + static_cast<int32_t>(r * span / 32768);
}

double RandomSpread(double a) {
    int k = GetRand(10000);
    return 2.0 * a * k / 10000.0 - a;
}
