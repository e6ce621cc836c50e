// Placeholder until the movie writer lands.
#include "encode.h"
bool EncodeWmv(const char*, const uint32_t* const*, int, int, int, int, const int16_t*, int, int, int) { return false; }
