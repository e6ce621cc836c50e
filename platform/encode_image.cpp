// Placeholder until the image writers land.
#include "encode.h"
bool EncodePng(const char*, const uint32_t*, int, int, bool) { return false; }
bool EncodeJpeg(const char*, const uint32_t*, int, int, int) { return false; }
