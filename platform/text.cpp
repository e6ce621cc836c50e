// Placeholder until the font renderer lands.
#include "dxlib.h"
#include "internal.h"
namespace plat {
void TextInit() {}
void TextShutdown() {}
void DrawOverlay(uint32_t*) {}
}  // namespace plat
int CreateFontToHandle(const char*, int, int, int, int, int, int, int, int) { return -1; }
int DrawFormatStringToHandle(int, int, unsigned int, int, const char*, ...) { return -1; }
int printfDx(const char*, ...) { return 0; }
namespace plat { int LiveFontCount() { return 0; } }
