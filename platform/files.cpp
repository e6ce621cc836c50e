// Placeholder until file access lands.
#include "dxlib.h"
#include "internal.h"
namespace plat {
std::string ResolvePath(const char* p) { return p ? p : ""; }
std::string Cp932ToUtf8(const char* t) { return t ? t : ""; }
std::u32string Cp932ToUtf32(const char*) { return {}; }
void FilesShutdown() {}
}  // namespace plat
int FileRead_open(const char*, int) { return 0; }
int FileRead_eof(int) { return 1; }
int FileRead_gets(char* b, int n, int) { if (n > 0) b[0] = 0; return -1; }
int FileRead_close(int) { return -1; }
namespace plat { int LiveFileCount() { return 0; } }
