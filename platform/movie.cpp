// Placeholder until movie playback lands.
#include "dxlib.h"
#include "internal.h"
int PlayMovie(const char*, int, int) { return -1; }
