// Random numbers: whole-number choices from the seeded linear congruential
// generator, and symmetric real spreads from the library's generator.
#pragma once

#include <cstdint>

// Program lifetime: RandomInt seeds its generator from the wall clock on
// its first use and never again.
extern int32_t randomSeeded;
extern uint32_t randomState;

// low..high, both included.
int32_t RandomInt(int32_t low, int32_t high);
// -a..a in 10001 even steps.
double RandomSpread(double a);
