// Placeholder until the audio writers land.
#include "encode.h"
bool EncodeWav(const char*, const int16_t*, int, int, int) { return false; }
bool EncodeOggVorbis(const char*, const int16_t*, int, int, int) { return false; }
