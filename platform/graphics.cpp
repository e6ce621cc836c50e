// Placeholder until the software renderer lands.
#include "dxlib.h"
#include "internal.h"
#include <vector>
static std::vector<uint32_t> g_back(640 * 480);
namespace plat {
void GraphicsInit() {}
void GraphicsShutdown() {}
uint32_t* BackBuffer() { return g_back.data(); }
void BlitPremultiplied(const uint32_t*, int, int, int, int, int) {}
void DescribeGraph(int, std::string*, int*) {}
DrawState CurrentDrawState() { return {0, 0, 255, 255, 255}; }
}  // namespace plat
int LoadGraph(const char*, int) { return -1; }
int LoadDivGraph(const char*, int count, int, int, int, int, int* h) { for (int i = 0; i < count; i++) h[i] = -1; return -1; }
int MakeGraph(int, int, int) { return -1; }
int GetDrawScreenGraph(int, int, int, int, int, int) { return -1; }
int DeleteGraph(int, int) { return -1; }
int DrawGraph(int, int, int, int) { return -1; }
int DrawRotaGraph(int, int, double, double, int, int, int) { return -1; }
int DrawBox(int, int, int, int, unsigned int, int) { return 0; }
int DrawCircle(int, int, int, unsigned int, int) { return 0; }
unsigned int GetColor(int r, int g, int b) { return (unsigned)((r & 255) << 16 | (g & 255) << 8 | (b & 255)); }
int SetDrawBlendMode(int, int) { return 0; }
int SetDrawBright(int, int, int) { return 0; }
int ClearDrawScreen() { std::fill(g_back.begin(), g_back.end(), 0u); return 0; }
const uint32_t* HeadlessBackBuffer() { return g_back.data(); }
bool HeadlessGraphPixels(int, int*, int*, std::vector<uint32_t>*) { return false; }
bool HeadlessWritePng(const char*, const uint32_t*, int, int) { return false; }
namespace plat { int LiveGraphCount() { return 0; } }
