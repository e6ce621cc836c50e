// Placeholder until the bounded string functions land.
#include "compat.h"
int strcpy_s(char* d, size_t n, const char*) { if (d && n) d[0] = 0; return kCompatErange; }
int strncpy_s(char* d, size_t n, const char*, size_t) { if (d && n) d[0] = 0; return kCompatErange; }
int sscanf_s(const char*, const char*, ...) { return 0; }
