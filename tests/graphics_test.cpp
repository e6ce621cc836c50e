// The software renderer: graph handles, picture decoding, strip cutting,
// unscaled and rotated draws, blend modes, brightness, boxes, circles,
// captures, clipping and the call records.
//
// Expected pixels follow the drawing rules: with D(x) = x / 255 rounded,
// brightness gives c' = D(c * bright), the level A = D(alpha * param), alpha
// blending D(c' * A + d * (255 - A)) and additive blending
// min(255, d + D(c' * A)).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "encode.h"
#include "headless_fixture.h"

namespace {

const std::filesystem::path kDataDir = std::filesystem::path(__FILE__).parent_path() / "data";

uint32_t Back(int x, int y) { return HeadlessBackBuffer()[y * kScreenWidth + x]; }

// A picture written into the working directory; returns its game path.
std::string WritePicture(const std::string& name, int w, int h, const std::function<uint32_t(int, int)>& pixel,
                         bool withAlpha = true) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) px[size_t(y) * w + x] = pixel(x, y);
    }
    EXPECT_TRUE(EncodePng(name.c_str(), px.data(), w, h, withAlpha));
    return "./" + name;
}

// An 8 x 8 opaque green square: a small sprite every pixel of which shows.
int LoadSpot() { return LoadGraph(WritePicture("spot.png", 8, 8, [](int, int) { return 0xFF00FF00u; }).c_str()); }

// 120 x 40, clear but for an opaque run and a half-transparent one per row:
// a mostly clear picture, drawn from its packed runs.
int LoadSparse() {
    return LoadGraph(WritePicture("sparse.png", 120, 40, [](int x, int y) {
                         if (x >= 2 + y && x < 30 + y) return 0xFFFF8000u;
                         if (x >= 90 && x < 118) return 0x60FFFFFFu;
                         return 0x00FFFFFFu;
                     }).c_str());
}

std::string CopyFixture(const std::string& name) {
    std::filesystem::copy_file(kDataDir / name, name);
    return "./" + name;
}

std::vector<uint32_t> GraphPixels(int handle, int* w = nullptr, int* h = nullptr) {
    int gw = 0, gh = 0;
    std::vector<uint32_t> px;
    EXPECT_TRUE(HeadlessGraphPixels(handle, &gw, &gh, &px));
    if (w != nullptr) *w = gw;
    if (h != nullptr) *h = gh;
    return px;
}

bool LogMentions(const std::string& fragment) {
    for (const std::string& line : HeadlessLogLines()) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// 32 x 32, opaque, every pixel telling its own coordinates: (8x, 8y, 0x40).
uint32_t Coords(int x, int y) { return 0xFF000000u | uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | 0x40u; }

int CountLitPixels(const std::vector<uint32_t>& px) {
    int n = 0;
    for (uint32_t p : px) n += p != 0;
    return n;
}

// Whether the back buffer shows want(x, y) at every pixel; a failure says
// how many pixels differ and where the first one is.
testing::AssertionResult ScreenShows(const std::function<uint32_t(int, int)>& want) {
    int wrong = 0, firstX = 0, firstY = 0;
    for (int y = 0; y < kScreenHeight; y++) {
        for (int x = 0; x < kScreenWidth; x++) {
            if (Back(x, y) == want(x, y)) continue;
            if (wrong++ == 0) firstX = x, firstY = y;
        }
    }
    if (wrong == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << wrong << " pixels differ, the first at " << firstX << ", " << firstY;
}

// The same against a whole screen of expected pixels.
testing::AssertionResult ScreenShows(const std::vector<uint32_t>& want) {
    return ScreenShows([&](int x, int y) { return want[size_t(y) * kScreenWidth + x]; });
}

// A pen as the game sets it: blend mode and parameter, and brightness.
struct PenRule {
    int mode, param, bright[3];
};

// What the rules give for straight pixel s drawn over d with the pen.
uint32_t BlendByTheRules(uint32_t d, uint32_t s, const PenRule& pen) {
    auto d255 = [](uint32_t x) { return (x + 127) / 255; };  // x / 255 rounded (no ties occur)
    const uint32_t level = pen.mode == 0 ? 255u : uint32_t(pen.param);
    const uint32_t a = d255((s >> 24) * level);
    uint32_t out = 0;
    for (int ch = 0; ch < 3; ch++) {
        const int shift = 16 - 8 * ch;
        const uint32_t c = d255(((s >> shift) & 255u) * uint32_t(pen.bright[ch]));
        const uint32_t dc = (d >> shift) & 255u;
        const uint32_t r = pen.mode == 2 ? std::min(255u, dc + d255(c * a)) : d255(c * a + dc * (255u - a));
        out |= r << shift;
    }
    return out;
}

using GraphicsTest = HeadlessTest;

// ---- handles -----------------------------------------------------------------

TEST_F(GraphicsTest, HandlesAreNeverZeroOrMinusOneAndNeverReused) {
    std::string path = WritePicture("a.png", 4, 4, [](int, int) { return 0xFFFFFFFFu; });
    int h1 = LoadGraph(path.c_str());
    int h2 = LoadGraph(path.c_str());
    ASSERT_GT(h1, 0);
    ASSERT_GT(h2, 0);
    EXPECT_NE(h1, h2);
    EXPECT_EQ(HeadlessGetCounters().liveGraphs, 2);

    EXPECT_EQ(DeleteGraph(h1), 0);
    EXPECT_EQ(DeleteGraph(h1), -1);  // stale: ignored
    EXPECT_EQ(HeadlessGetCounters().liveGraphs, 1);
    int h3 = LoadGraph(path.c_str());
    EXPECT_NE(h3, h1);
    EXPECT_NE(h3, h2);

    // None, failure and stale numbers draw nothing.
    for (int h : {0, -1, h1, 987654321}) {
        EXPECT_EQ(DrawGraph(0, 0, h, 1), -1) << h;
        EXPECT_EQ(DrawRotaGraph(20, 20, 1.0, 0.0, h, 1, 0), -1) << h;
        EXPECT_EQ(DeleteGraph(h), -1) << h;
        EXPECT_EQ(GetDrawScreenGraph(0, 0, 640, 480, h, 1), -1) << h;
        EXPECT_FALSE(HeadlessGraphPixels(h, nullptr, nullptr, nullptr)) << h;
    }
    EXPECT_EQ(Back(0, 0), 0u);
    EXPECT_EQ(Back(20, 20), 0u);
}

TEST_F(GraphicsTest, FailedLoadsReturnMinusOneAndSayWhyInTheLog) {
    EXPECT_EQ(LoadGraph("./missing.png"), -1);
    EXPECT_TRUE(LogMentions("missing.png"));

    FILE* f = fopen("notes.png", "wb");
    fputs("this is text, not a picture", f);
    fclose(f);
    EXPECT_EQ(LoadGraph("./notes.png"), -1);
    EXPECT_TRUE(LogMentions("notes.png"));

    // A PNG cut short in its pixel data.
    std::string path = WritePicture("cut.png", 64, 64, [](int x, int y) { return 0xFF000000u | uint32_t(x * y); });
    std::filesystem::resize_file("cut.png", std::filesystem::file_size("cut.png") / 2);
    EXPECT_EQ(LoadGraph(path.c_str()), -1);
    EXPECT_TRUE(LogMentions("cut.png"));
    EXPECT_EQ(HeadlessGetCounters().liveGraphs, 0);
}

TEST_F(GraphicsTest, CallsAreHarmlessOutsideARunAndARestartDropsEverything) {
    std::string path = WritePicture("a.png", 2, 2, [](int, int) { return 0xFFFFFFFFu; });
    int h = LoadGraph(path.c_str());
    ASSERT_GT(h, 0);
    SetDrawBlendMode(2, 100);
    SetDrawBright(10, 20, 30);
    DxLib_End();

    EXPECT_EQ(LoadGraph(path.c_str()), -1);
    EXPECT_EQ(DrawGraph(0, 0, h, 1), -1);
    EXPECT_EQ(ClearDrawScreen(), -1);
    EXPECT_EQ(MakeGraph(640, 480, 0), -1);
    EXPECT_EQ(DeleteGraph(h), -1);
    DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), 1);
    DrawCircle(10, 10, 5, GetColor(255, 255, 255), 1);
    int strip[2] = {7, 7};
    EXPECT_EQ(LoadDivGraph(path.c_str(), 2, 2, 1, 1, 1, strip), -1);
    EXPECT_EQ(strip[0], -1);
    EXPECT_EQ(strip[1], -1);

    ASSERT_EQ(DxLib_Init(), 0);
    EXPECT_EQ(HeadlessGetCounters().liveGraphs, 0);
    EXPECT_FALSE(HeadlessGraphPixels(h, nullptr, nullptr, nullptr));
    EXPECT_EQ(Back(5, 5), 0u);
    // Blend and brightness are back to none and full.
    DrawBox(0, 0, 2, 2, GetColor(200, 100, 50), 1);
    EXPECT_EQ(Back(0, 0), 0xC86432u);
}

// ---- decoding --------------------------------------------------------------------

struct PictureCase {
    const char* file;
    int w, h;
    std::vector<uint32_t> pixels;
};

TEST_F(GraphicsTest, PngVariantsDecodeToStraightArgb) {
    std::vector<uint32_t> interlaced;
    for (int y = 0; y < 9; y++) {
        for (int x = 0; x < 9; x++) {
            interlaced.push_back(0xFF000000u | uint32_t(20 * x) << 16 | uint32_t(20 * y) << 8 | uint32_t(x + y));
        }
    }
    const PictureCase cases[] = {
        // 2-bit palette; tRNS makes entry 0 clear and entry 1 half.
        {"palette_trns.png", 4, 2,
         {0x00FF0000, 0x8000FF00, 0xFF0000FF, 0xFF0A141E, 0xFF0A141E, 0xFF0000FF, 0x8000FF00, 0x00FF0000}},
        // 4-bit grey widened: v * 17.
        {"grey4.png", 4, 1, {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF}},
        {"grey_alpha.png", 2, 1, {0x64C8C8C8, 0xFF323232}},
        // 16 bits scaled to 8: v * 255 / 65535 rounded (0xAB54 -> 0xAB, 0x8080 -> 0x80).
        {"rgba16.png", 2, 1, {0x80AB00FF, 0xFF12569A}},
        // The colour key matches the first pixel only when all 16 bits are compared.
        {"rgb16_trns.png", 2, 1, {0x00112233, 0xFF112233}},
        {"rgb_trns.png", 3, 1, {0x00FF00FF, 0xFFFF00FE, 0xFF010203}},
        {"interlaced.png", 9, 9, interlaced},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.file);
        int h = LoadGraph(CopyFixture(c.file).c_str());
        ASSERT_GT(h, 0);
        int w = 0, ht = 0;
        std::vector<uint32_t> px = GraphPixels(h, &w, &ht);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(ht, c.h);
        EXPECT_EQ(px, c.pixels);
    }
}

TEST_F(GraphicsTest, RgbaAndRgbPngFromOurWriter) {
    auto pattern = [](int x, int y) { return uint32_t(x * 60) << 24 | uint32_t(x * 50) << 16 | uint32_t(y * 90) << 8 | 7u; };
    int rgba = LoadGraph(WritePicture("rgba.png", 4, 2, pattern, true).c_str());
    int rgb = LoadGraph(WritePicture("rgb.png", 4, 2, pattern, false).c_str());
    std::vector<uint32_t> a = GraphPixels(rgba), b = GraphPixels(rgb);
    ASSERT_EQ(a.size(), 8u);
    ASSERT_EQ(b.size(), 8u);
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 4; x++) {
            EXPECT_EQ(a[y * 4 + x], pattern(x, y));
            EXPECT_EQ(b[y * 4 + x], pattern(x, y) | 0xFF000000u);  // no alpha channel: opaque
        }
    }
}

TEST_F(GraphicsTest, JpegDecodesAndTheFormatIsToldByContent) {
    // Four flat 16 x 16 quadrants, each one whole JPEG block group.
    const uint32_t colours[4] = {0xC81E1E, 0x1EB43C, 0x2828C8, 0x808080};
    std::vector<uint32_t> px(32 * 32);
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 32; x++) px[y * 32 + x] = colours[(y / 16) * 2 + x / 16];
    }
    // A JPEG named .png and a PNG named .jpg both load.
    ASSERT_TRUE(EncodeJpeg("photo.png", px.data(), 32, 32, 95));
    std::string png = WritePicture("picture.jpg", 2, 1, [](int x, int) { return x ? 0xFF123456u : 0x80654321u; });
    int hj = LoadGraph("./photo.png");
    int hp = LoadGraph(png.c_str());
    ASSERT_GT(hj, 0);
    ASSERT_GT(hp, 0);
    EXPECT_EQ(GraphPixels(hp), (std::vector<uint32_t>{0x80654321u, 0xFF123456u}));

    int w = 0, h = 0;
    std::vector<uint32_t> got = GraphPixels(hj, &w, &h);
    ASSERT_EQ(w, 32);
    ASSERT_EQ(h, 32);
    for (int q = 0; q < 4; q++) {
        int cx = (q % 2) * 16 + 8, cy = (q / 2) * 16 + 8;
        uint32_t g = got[cy * 32 + cx];
        SCOPED_TRACE(q);
        EXPECT_EQ(g >> 24, 0xFFu);  // JPEG pictures are opaque
        for (int shift : {16, 8, 0}) {
            int want = int(colours[q] >> shift & 255), have = int(g >> shift & 255);
            EXPECT_NEAR(have, want, 4) << "channel shift " << shift;
        }
    }
}

TEST_F(GraphicsTest, RoomSizedPicturesLoad) {
    for (auto [w, h] : {std::pair{4000, 800}, std::pair{3000, 1500}}) {
        std::string path = WritePicture("room.png", w, h, [](int x, int y) { return 0xFF000000u | uint32_t(x ^ y); },
                                        false);
        int g = LoadGraph(path.c_str());
        ASSERT_GT(g, 0) << w << " x " << h;
        int gw = 0, gh = 0;
        std::vector<uint32_t> px = GraphPixels(g, &gw, &gh);
        EXPECT_EQ(gw, w);
        EXPECT_EQ(gh, h);
        EXPECT_EQ(px[size_t(h - 1) * w + (w - 1)], 0xFF000000u | uint32_t((w - 1) ^ (h - 1)));
        DeleteGraph(g);
    }
}

// ---- strips ----------------------------------------------------------------------

// Frame f of a strip picture fills its cell with (f, x, y).
uint32_t StripPixel(int f, int x, int y) { return 0xFF000000u | uint32_t(f) << 16 | uint32_t(x) << 8 | uint32_t(y); }

TEST_F(GraphicsTest, ConveyorStripIsCutRowByRow) {
    // 4 across, 2 down, 60 x 15: frame f sits at column f % 4, row f / 4.
    std::string path = WritePicture("conveyor.png", 240, 30, [](int x, int y) {
        return StripPixel((y / 15) * 4 + x / 60, x % 60, y % 15);
    });
    int frames[8];
    ASSERT_EQ(LoadDivGraph(path.c_str(), 8, 4, 2, 60, 15, frames), 0);
    EXPECT_EQ(HeadlessGetCounters().liveGraphs, 8);
    for (int f = 0; f < 8; f++) {
        SCOPED_TRACE(f);
        int w = 0, h = 0;
        std::vector<uint32_t> px = GraphPixels(frames[f], &w, &h);
        ASSERT_EQ(w, 60);
        ASSERT_EQ(h, 15);
        EXPECT_EQ(px[0], StripPixel(f, 0, 0));
        EXPECT_EQ(px[14 * 60 + 59], StripPixel(f, 59, 14));
    }

    // A frame draws its own cell only.
    DrawGraph(10, 10, frames[5], 1);
    EXPECT_EQ(Back(10, 10), StripPixel(5, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(Back(69, 24), StripPixel(5, 59, 14) & 0xFFFFFF);
    EXPECT_EQ(Back(70, 10), 0u);
    EXPECT_EQ(Back(10, 25), 0u);

    // Deleting one frame leaves the others whole.
    EXPECT_EQ(DeleteGraph(frames[6]), 0);
    EXPECT_EQ(HeadlessGetCounters().liveGraphs, 7);
    ClearDrawScreen();
    DrawGraph(0, 0, frames[6], 1);
    DrawRotaGraph(100, 100, 1.0, 0.0, frames[7], 1, 0);  // 60 x 15 centred: left 70, top 93
    EXPECT_EQ(Back(0, 0), 0u);
    EXPECT_EQ(Back(70, 93), StripPixel(7, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(GraphPixels(frames[4])[0], StripPixel(4, 0, 0));
}

TEST_F(GraphicsTest, FramesOutsideThePictureGetMinusOne) {
    // 100 x 20 cut into 40 x 15 frames, 3 across and 2 down: only the first
    // two frames lie wholly inside.
    std::string path = WritePicture("small.png", 100, 20, [](int x, int y) { return StripPixel(0, x, y); });
    int frames[6];
    EXPECT_EQ(LoadDivGraph(path.c_str(), 6, 3, 2, 40, 15, frames), 0);
    EXPECT_GT(frames[0], 0);
    EXPECT_GT(frames[1], 0);
    for (int i = 2; i < 6; i++) EXPECT_EQ(frames[i], -1) << i;
    EXPECT_EQ(GraphPixels(frames[1])[0], StripPixel(0, 40, 0));
    EXPECT_TRUE(LogMentions("small.png"));

    // A missing file fills every entry with -1.
    int failed[3] = {5, 5, 5};
    EXPECT_EQ(LoadDivGraph("./none.png", 3, 3, 1, 8, 8, failed), -1);
    for (int h : failed) EXPECT_EQ(h, -1);
}

// ---- unscaled and rotated draws ---------------------------------------------------

TEST_F(GraphicsTest, TransparencyFlag) {
    // A clear red pixel and a half-transparent white one, over blue 128.
    std::string path = WritePicture("t.png", 2, 1, [](int x, int) { return x ? 0x80FFFFFFu : 0x00FF0000u; });
    int h = LoadGraph(path.c_str());
    DrawBox(0, 0, 640, 480, GetColor(0, 0, 128), 1);
    DrawGraph(10, 10, h, 1);
    EXPECT_EQ(Back(10, 10), 0x000080u);  // alpha 0: nothing
    // D(255 * 128 + d * 127): 128, 128, D(32640 + 16256) = 192.
    EXPECT_EQ(Back(11, 10), 0x8080C0u);
    DrawGraph(10, 20, h, 0);  // transparency off: the stored colours, opaque
    EXPECT_EQ(Back(10, 20), 0xFF0000u);
    EXPECT_EQ(Back(11, 20), 0xFFFFFFu);
    // The same through the sampling path.
    DrawRotaGraph(101, 31, 2.0, 0.0, h, 0, 0);  // 4 x 2 at (99, 30)
    EXPECT_EQ(Back(99, 30), 0xFF0000u);
    EXPECT_EQ(Back(102, 31), 0xFFFFFFu);
    DrawRotaGraph(101, 41, 2.0, 0.0, h, 1, 0);
    EXPECT_EQ(Back(99, 40), 0x000080u);
    EXPECT_EQ(Back(102, 41), 0x8080C0u);
}

// A screen pixel and the picture pixel it must show (-1, -1: nothing).
struct Probe {
    int x, y;
    int u, v;
};

struct RotaCase {
    const char* name;
    double scale, angle;
    int turn;
    std::vector<Probe> probes;
};

TEST_F(GraphicsTest, RotaGraphCentreMirrorScaleAndQuarterTurn) {
    const double quarter = std::numbers::pi / 2;
    const RotaCase cases[] = {
        // 32 x 32 centred at (100, 200): x 84..115, y 184..215.
        {"centre", 1.0, 0.0, 0, {{84, 184, 0, 0}, {115, 215, 31, 31}, {90, 200, 6, 16}, {83, 184, -1, -1},
                                 {116, 184, -1, -1}, {84, 183, -1, -1}, {84, 216, -1, -1}}},
        {"mirror", 1.0, 0.0, 1, {{84, 184, 31, 0}, {115, 184, 0, 0}, {90, 215, 25, 31}, {83, 184, -1, -1},
                                 {116, 184, -1, -1}}},
        // Scale 2: x 68..131, each picture pixel twice.
        {"scale 2", 2.0, 0.0, 0, {{68, 168, 0, 0}, {69, 169, 0, 0}, {70, 168, 1, 0}, {131, 231, 31, 31},
                                  {67, 200, -1, -1}, {132, 200, -1, -1}, {100, 167, -1, -1}, {100, 232, -1, -1}}},
        // Scale 0.5: x 92..107; samples fall on picture pixel edges, where
        // the pixel to the left (above) is taken.
        {"scale 0.5", 0.5, 0.0, 0, {{92, 192, 0, 0}, {93, 192, 2, 0}, {107, 207, 30, 30}, {91, 200, -1, -1},
                                    {108, 200, -1, -1}, {100, 191, -1, -1}, {100, 208, -1, -1}}},
        // Clockwise: the top-left corner goes to the top right, the
        // bottom-left corner to the top left.
        {"quarter turn", 1.0, quarter, 0, {{115, 184, 0, 0}, {84, 184, 0, 31}, {84, 215, 31, 31}, {115, 215, 31, 0},
                                           {110, 190, 6, 5}, {83, 200, -1, -1}, {116, 200, -1, -1}}},
        // Mirrored first, then turned.
        {"mirror and quarter turn", 1.0, quarter, 1, {{115, 184, 31, 0}, {84, 184, 31, 31}, {110, 190, 25, 5}}},
        {"half turn", 1.0, std::numbers::pi, 0, {{84, 184, 31, 31}, {115, 215, 0, 0}}},
    };
    int h = LoadGraph(WritePicture("coords.png", 32, 32, Coords).c_str());
    ASSERT_GT(h, 0);
    for (const RotaCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearDrawScreen();
        EXPECT_EQ(DrawRotaGraph(100, 200, c.scale, c.angle, h, 1, c.turn), 0);
        for (const Probe& p : c.probes) {
            uint32_t want = p.u < 0 ? 0u : Coords(p.u, p.v) & 0xFFFFFF;
            EXPECT_EQ(Back(p.x, p.y), want) << "at " << p.x << ", " << p.y;
        }
    }
}

// Scale 1 without turning is drawn without sampling; it must put every
// pixel where the sampled path would (a scale a hair above 1 takes that
// path with the same transform), odd sizes and mirroring included, so a
// sprite does not jump when its scale moves off 1.
TEST_F(GraphicsTest, UnscaledRotaGraphMatchesTheSampledPath) {
    for (auto [w, h] : {std::pair{4, 4}, std::pair{5, 3}, std::pair{7, 6}, std::pair{1, 1}}) {
        int g = LoadGraph(WritePicture("odd.png", w, h, Coords).c_str());
        ASSERT_GT(g, 0);
        for (int turn : {0, 1}) {
            SCOPED_TRACE(testing::Message() << w << " x " << h << " turn " << turn);
            ClearDrawScreen();
            DrawRotaGraph(50, 50, 1.0, 0.0, g, 1, turn);
            std::vector<uint32_t> fast(HeadlessBackBuffer(), HeadlessBackBuffer() + 640 * 480);
            ClearDrawScreen();
            DrawRotaGraph(50, 50, 1.0 + 1e-12, 0.0, g, 1, turn);
            std::vector<uint32_t> sampled(HeadlessBackBuffer(), HeadlessBackBuffer() + 640 * 480);
            EXPECT_EQ(fast, sampled);
            EXPECT_EQ(CountLitPixels(fast), w * h);
        }
        DeleteGraph(g);
    }
}

// Half a turn at scale 1 turns the picture upside down; mirrored first, it
// flips it top to bottom only. Every pixel lands there with its alpha (or
// opaque without transparency), clipped at the screen's edge.
TEST_F(GraphicsTest, HalfTurnsPutEveryPixelInItsPlace) {
    // 40 x 30; alpha 0, 128 and 255 in turn by column.
    auto pixel = [](int u, int v) {
        const uint32_t alpha[3] = {0x00u, 0x80u, 0xFFu};
        return alpha[u % 3] << 24 | uint32_t(u * 6) << 16 | uint32_t(v * 8) << 8 | 0x10u;
    };
    const int h = LoadGraph(WritePicture("turn.png", 40, 30, pixel).c_str());
    ASSERT_GT(h, 0);
    const uint32_t ground = 0x404040u;
    // D(c * a + d * (255 - a)) per channel.
    auto over = [&](uint32_t s, bool trans) {
        const uint32_t a = trans ? s >> 24 : 255u;
        uint32_t out = 0;
        for (int shift : {16, 8, 0}) {
            uint32_t x = ((s >> shift) & 255u) * a + ((ground >> shift) & 255u) * (255u - a) + 128u;
            out |= ((x + (x >> 8)) >> 8) << shift;
        }
        return out;
    };
    // Centred at (10, 100): columns -10..29 (the first ten off screen),
    // rows 85..114.
    for (int turn : {0, 1}) {
        for (int trans : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "turn " << turn << " trans " << trans);
            DrawBox(0, 0, 640, 480, ground, 1);
            ASSERT_EQ(DrawRotaGraph(10, 100, 1.0, std::numbers::pi, h, trans, turn), 0);
            for (int y = 84; y <= 115; y++) {
                for (int x = 0; x <= 30; x++) {
                    const int col = x + 10, line = y - 85;
                    uint32_t want = ground;
                    if (col < 40 && line >= 0 && line < 30) {
                        want = over(pixel(turn ? col : 39 - col, 29 - line), trans != 0);
                    }
                    ASSERT_EQ(Back(x, y), want) << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(GraphicsTest, RotatedDrawsKeepTransparencyAndClip) {
    // Transparent except a 2 x 2 opaque block at the top-left corner.
    int h = LoadGraph(WritePicture("corner.png", 20, 20, [](int x, int y) {
        return x < 2 && y < 2 ? 0xFFFFFFFFu : 0x00FFFFFFu;
    }).c_str());
    DrawRotaGraph(50, 50, 1.0, std::numbers::pi / 2, h, 1, 0);
    // Turned clockwise, the block sits at the top right: x 58..59, y 40..41.
    EXPECT_EQ(Back(59, 40), 0xFFFFFFu);
    EXPECT_EQ(Back(58, 41), 0xFFFFFFu);
    EXPECT_EQ(Back(40, 40), 0u);
    EXPECT_EQ(Back(50, 50), 0u);

    // Partly and wholly off screen, any angle, huge scales: clipped.
    DrawRotaGraph(0, 0, 1.0, 0.3, h, 1, 0);
    DrawRotaGraph(639, 479, 3.0, -2.0, h, 1, 1);
    DrawRotaGraph(-100000, 5, 1.0, 1.0, h, 1, 0);
    DrawRotaGraph(320, 240, 1000.0, 268435.455, h, 1, 0);
    DrawRotaGraph(320, 240, 0.0, 0.0, h, 1, 0);
    DrawRotaGraph(320, 240, 1e-9, 0.0, h, 1, 0);
    DrawRotaGraph(320, 240, NAN, 0.0, h, 1, 0);
}

// ---- blending and brightness --------------------------------------------------

struct BlendCase {
    int mode, param;
    uint32_t want;
};

TEST_F(GraphicsTest, BlendModesClampTheirParameter) {
    // Source 0xC0A020 over 0x406080.
    const BlendCase cases[] = {
        {1, 300, 0xC0A020},  // clamped to 255: the source
        {1, -20, 0x406080},  // clamped to 0: nothing
        // D(192*128 + 64*127) = 128, D(160*128 + 96*127) = 128, D(32*128 + 128*127) = 80
        {1, 128, 0x808050},
        {2, 300, 0xFFFFA0},  // 64+192, 96+160 saturate; 128+32
        {2, -20, 0x406080},
        {2, 128, 0xA0B090},  // + D(192*128) = 96, D(160*128) = 80, D(32*128) = 16
        {0, 77, 0xC0A020},
        {7, 100, 0xC0A020},  // unknown modes draw as mode 0
    };
    HeadlessSetRecordMask(kRecordImage);
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " param " << c.param);
        SetDrawBlendMode(0, 0);
        DrawBox(0, 0, 640, 480, 0x406080, 1);
        SetDrawBlendMode(c.mode, c.param);
        HeadlessClearCalls();
        DrawBox(10, 10, 20, 20, 0xC0A020, 1);
        EXPECT_EQ(Back(15, 15), c.want);
        EXPECT_EQ(Back(5, 5), 0x406080u);
        ASSERT_EQ(HeadlessCalls().size(), 1u);
        EXPECT_EQ(HeadlessCalls()[0].blendParam, c.param < 0 ? 0 : (c.param > 255 ? 255 : c.param));
        EXPECT_EQ(HeadlessCalls()[0].blendMode, c.mode == 7 ? 0 : c.mode);
    }
}

TEST_F(GraphicsTest, BlendingAppliesToPicturesWithOrWithoutTransparency) {
    int h = LoadGraph(WritePicture("p.png", 3, 1, [](int x, int) {
        return x == 0 ? 0x80FFFFFFu : (x == 1 ? 0x80FF0000u : 0x00FFFFFFu);
    }).c_str());
    // Alpha 128 at level 128: A = D(128 * 128) = 64; white over black gives 64.
    SetDrawBlendMode(1, 128);
    DrawGraph(0, 0, h, 1);
    EXPECT_EQ(Back(0, 0), 0x404040u);
    EXPECT_EQ(Back(2, 0), 0u);
    // Transparency off under alpha 150: D(255 * 150) = 150 on every pixel.
    SetDrawBlendMode(1, 150);
    DrawGraph(0, 1, h, 0);
    EXPECT_EQ(Back(0, 1), 0x969696u);
    EXPECT_EQ(Back(2, 1), 0x969696u);
    // Additive at 255 over 0x406080: + D(255 * 128) = 128 on red.
    SetDrawBlendMode(0, 0);
    DrawBox(0, 2, 10, 3, 0x406080, 1);
    SetDrawBlendMode(2, 255);
    DrawGraph(0, 2, h, 1);
    EXPECT_EQ(Back(1, 2), 0xC06080u);
    EXPECT_EQ(Back(0, 2), 0xC0E0FFu);  // + 128 on each channel, blue saturates
    EXPECT_EQ(Back(2, 2), 0x406080u);
}

struct BrightCase {
    int r, g, b;
    uint32_t box;      // a white box
    uint32_t picture;  // the opaque pixel 0x804020
};

TEST_F(GraphicsTest, BrightnessMultipliesEachChannelAndPersists) {
    const BrightCase cases[] = {
        {255, 255, 255, 0xFFFFFF, 0x804020},
        {128, 258, -5, 0x80FF00, 0x404000},  // clamped to 128, 255, 0; D(128*128) = 64
        {128, 64, 255, 0x8040FF, 0x401020},  // D(64*64) = 16
        {0, 0, 0, 0x000000, 0x000000},
    };
    int h = LoadGraph(WritePicture("p.png", 1, 1, [](int, int) { return 0xFF804020u; }).c_str());
    for (const BrightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << ", " << c.g << ", " << c.b);
        ClearDrawScreen();
        SetDrawBright(c.r, c.g, c.b);
        ScreenFlip();  // the brightness stays set across frames
        DrawBox(0, 0, 4, 4, 0xFFFFFF, 1);
        DrawGraph(10, 10, h, 1);
        DrawRotaGraph(21, 21, 2.0, 0.0, h, 1, 0);
        EXPECT_EQ(Back(1, 1), c.box);
        EXPECT_EQ(Back(10, 10), c.picture);
        EXPECT_EQ(Back(20, 20), c.picture);
    }
    // With additive blending: + D(D(255 * 128) * 255) = 128 on 0x101010.
    SetDrawBright(255, 255, 255);
    DrawBox(0, 0, 4, 4, 0x101010, 1);
    SetDrawBright(128, 128, 128);
    SetDrawBlendMode(2, 255);
    DrawBox(0, 0, 4, 4, 0xFFFFFF, 1);
    EXPECT_EQ(Back(0, 0), 0x909090u);
    // Clearing is not affected.
    DrawBox(0, 0, 640, 480, 0xFFFFFF, 1);
    EXPECT_EQ(ClearDrawScreen(), 0);
    EXPECT_EQ(Back(0, 0), 0u);
    EXPECT_EQ(Back(639, 479), 0u);
}

// ---- boxes and circles ----------------------------------------------------------

TEST_F(GraphicsTest, BoxEdgesAreExclusive) {
    const uint32_t white = GetColor(255, 255, 255);
    EXPECT_EQ(white, 0xFFFFFFu);
    EXPECT_EQ(GetColor(255, 80, 0), 0xFF5000u);
    EXPECT_EQ(GetColor(0, 0, 0), 0u);
    DrawBox(10, 20, 13, 22, white, 1);
    EXPECT_EQ(Back(10, 20), white);
    EXPECT_EQ(Back(12, 21), white);
    EXPECT_EQ(Back(13, 20), 0u);
    EXPECT_EQ(Back(10, 22), 0u);
    EXPECT_EQ(Back(9, 20), 0u);
    EXPECT_EQ(Back(10, 19), 0u);

    // Empty boxes draw nothing.
    DrawBox(50, 50, 50, 60, white, 1);
    DrawBox(60, 50, 55, 60, white, 1);
    DrawBox(50, 50, 60, 50, white, 1);
    DrawBox(50, 50, 50, 50, white, 0);
    for (int y = 45; y < 65; y++) {
        for (int x = 45; x < 65; x++) EXPECT_EQ(Back(x, y), 0u) << x << ", " << y;
    }

    // Off-screen edges are clipped (the right edge 643 occurs).
    DrawBox(-10, -10, 643, 3, white, 1);
    EXPECT_EQ(Back(0, 0), white);
    EXPECT_EQ(Back(639, 2), white);
    EXPECT_EQ(Back(639, 3), 0u);
}

TEST_F(GraphicsTest, BoxOutlineIsOnePixelInsideAndBlendsEachPixelOnce) {
    SetDrawBlendMode(1, 128);  // white at 128 over black: D(255 * 128) = 128
    DrawBox(30, 30, 35, 34, 0xFFFFFF, 0);
    const uint32_t half = 0x808080;
    for (int x = 30; x < 35; x++) {
        EXPECT_EQ(Back(x, 30), half) << x;
        EXPECT_EQ(Back(x, 33), half) << x;
    }
    for (int y = 31; y < 33; y++) {
        EXPECT_EQ(Back(30, y), half) << y;
        EXPECT_EQ(Back(34, y), half) << y;
        for (int x = 31; x < 34; x++) EXPECT_EQ(Back(x, y), 0u) << x << ", " << y;
    }
    EXPECT_EQ(Back(35, 30), 0u);
    EXPECT_EQ(Back(30, 34), 0u);

    // The whole-screen outline of (0, 0)-(640, 480).
    SetDrawBlendMode(0, 0);
    ClearDrawScreen();
    DrawBox(0, 0, 640, 480, 0xFFFFFF, 0);
    EXPECT_EQ(Back(0, 0), 0xFFFFFFu);
    EXPECT_EQ(Back(639, 479), 0xFFFFFFu);
    EXPECT_EQ(Back(639, 200), 0xFFFFFFu);
    EXPECT_EQ(Back(300, 479), 0xFFFFFFu);
    EXPECT_EQ(Back(1, 1), 0u);
    EXPECT_EQ(Back(638, 478), 0u);
}

int CountLit(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; y++) {
        for (int x = x0; x <= x1; x++) n += Back(x, y) != 0;
    }
    return n;
}

TEST_F(GraphicsTest, CircleCoversPixelsWithinTheRadius) {
    const uint32_t white = 0xFFFFFF;
    // Radius 0: the centre pixel alone.
    DrawCircle(50, 50, 0, white, 1);
    EXPECT_EQ(Back(50, 50), white);
    EXPECT_EQ(CountLit(45, 45, 55, 55), 1);
    // Radius 1: the centre and its four neighbours.
    DrawCircle(80, 50, 1, white, 1);
    EXPECT_EQ(CountLit(75, 45, 85, 55), 5);
    EXPECT_EQ(Back(81, 51), 0u);
    // Radius 2: dx^2 + dy^2 <= 4 -> rows of 1, 3, 5, 3, 1 pixels.
    DrawCircle(100, 100, 2, white, 1);
    EXPECT_EQ(CountLit(95, 95, 105, 105), 13);
    EXPECT_EQ(Back(102, 100), white);
    EXPECT_EQ(Back(101, 101), white);
    EXPECT_EQ(Back(100, 102), white);
    EXPECT_EQ(Back(102, 101), 0u);
    EXPECT_EQ(Back(101, 102), 0u);
    // Negative radius: nothing.
    DrawCircle(200, 200, -1, white, 1);
    EXPECT_EQ(CountLit(195, 195, 205, 205), 0);
    // Radius 5 under alpha: every covered pixel blended once (D(255*100) = 100).
    SetDrawBlendMode(1, 100);
    DrawCircle(300, 300, 5, white, 1);
    EXPECT_EQ(Back(300, 300), 0x646464u);
    EXPECT_EQ(Back(305, 300), 0x646464u);
    EXPECT_EQ(Back(303, 304), 0x646464u);  // 9 + 16 = 25
    EXPECT_EQ(Back(304, 304), 0u);         // 32 > 25
    // Partly off screen.
    DrawCircle(-5, 2, 10, white, 1);
    EXPECT_EQ(Back(0, 2), 0x646464u);
    DrawCircle(639, 479, 100, white, 1);
}

// ---- captures ----------------------------------------------------------------------

TEST_F(GraphicsTest, CaptureCopiesTheScreenAsDrawnSoFarAndIsOpaque) {
    int h = MakeGraph(640, 480, 0);
    ASSERT_GT(h, 0);
    int w = 0, ht = 0;
    std::vector<uint32_t> fresh = GraphPixels(h, &w, &ht);
    ASSERT_EQ(w, 640);
    ASSERT_EQ(ht, 480);
    EXPECT_EQ(fresh[0], 0xFF000000u);  // a new graph is opaque black

    DrawBox(0, 0, 320, 240, GetColor(255, 0, 0), 1);
    printfDx("never in a capture");
    ScreenFlip();  // the back buffer keeps its content
    EXPECT_EQ(Back(0, 0), 0xFF0000u);
    ASSERT_EQ(GetDrawScreenGraph(0, 0, 640, 480, h, 1), 0);
    DrawBox(400, 300, 410, 310, GetColor(0, 255, 0), 1);  // after the capture

    std::vector<uint32_t> cap = GraphPixels(h);
    EXPECT_EQ(cap[0], 0xFFFF0000u);
    EXPECT_EQ(cap[239 * 640 + 319], 0xFFFF0000u);
    EXPECT_EQ(cap[240 * 640 + 320], 0xFF000000u);
    EXPECT_EQ(cap[305 * 640 + 405], 0xFF000000u);

    // Drawn back with transparency on over white: every pixel covers.
    DrawBox(0, 0, 640, 480, 0xFFFFFF, 1);
    DrawGraph(0, 0, h, 1);
    for (int i = 0; i < 640 * 480; i++) {
        ASSERT_EQ(HeadlessBackBuffer()[i], cap[i] & 0xFFFFFF) << i;
    }
}

// A clear must show under whatever is drawn next, however it is drawn:
// only a plain opaque picture covering the whole screen hides it.
TEST_F(GraphicsTest, EveryDrawAfterAClearStartsFromBlack) {
    // Column x, row y shows (x & 255, y & 255, 0x40); pixel (10, 10) of the
    // second picture is half transparent.
    auto screen = [](int x, int y) { return 0xFF000040u | uint32_t(x & 255) << 16 | uint32_t(y & 255) << 8; };
    const int opaque = LoadGraph(WritePicture("screen.png", 640, 480, screen).c_str());
    const int holed = LoadGraph(
        WritePicture("holed.png", 640, 480, [&](int x, int y) {
            return x == 10 && y == 10 ? 0x80FFFFFFu : screen(x, y);
        }).c_str());
    ASSERT_GT(opaque, 0);
    ASSERT_GT(holed, 0);
    const int capture = MakeGraph(640, 480, 0);
    ASSERT_GT(capture, 0);
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::vector<std::pair<int, int>> blackPixels;   // still as cleared
        std::vector<std::pair<int, int>> picturePixels;  // the picture as it is
    };
    const Case cases[] = {
        {"whole screen", [&] { DrawGraph(0, 0, opaque, 1); }, {}, {{0, 0}, {639, 479}, {300, 200}}},
        {"one column short", [&] { DrawGraph(1, 0, opaque, 1); }, {{0, 0}, {0, 479}}, {}},
        {"one row short", [&] { DrawGraph(0, -1, opaque, 1); }, {{0, 479}, {639, 479}}, {}},
        {"a small box", [&] { DrawBox(5, 5, 6, 6, GetColor(255, 255, 255), 1); }, {{0, 0}, {639, 479}}, {}},
        {"nothing", [] {}, {{0, 0}, {320, 240}, {639, 479}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), 1);
        ClearDrawScreen();
        c.draw();
        for (auto [x, y] : c.blackPixels) EXPECT_EQ(Back(x, y), 0u) << x << ", " << y;
        for (auto [x, y] : c.picturePixels) EXPECT_EQ(Back(x, y), screen(x, y) & 0xFFFFFF) << x << ", " << y;
    }
    // The mirrored draw covers the screen with column 639 - x at x; the
    // shifted one shows column 0 at 1.
    ClearDrawScreen();
    DrawRotaGraph(320, 240, 1.0, 0.0, opaque, 1, 1);
    EXPECT_EQ(Back(0, 7), screen(639, 7) & 0xFFFFFF);
    ClearDrawScreen();
    DrawGraph(1, 0, opaque, 1);
    EXPECT_EQ(Back(1, 7), screen(0, 7) & 0xFFFFFF);
    // At half level every channel is D(c * 128) over black.
    ClearDrawScreen();
    SetDrawBlendMode(1, 128);
    DrawGraph(0, 0, opaque, 1);
    SetDrawBlendMode(0, 0);
    EXPECT_EQ(Back(255, 1), 0x800120u);  // (255, 1, 64) -> (128, 1, 32)
    // A half transparent pixel blends over black, not over what was there.
    DrawBox(0, 0, 640, 480, GetColor(0, 0, 255), 1);
    ClearDrawScreen();
    DrawGraph(0, 0, holed, 1);
    EXPECT_EQ(Back(10, 10), 0x808080u);  // D(255 * 128) = 128 per channel
    EXPECT_EQ(Back(11, 10), screen(11, 10) & 0xFFFFFF);
    // A capture right after a clear is black.
    DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), 1);
    ClearDrawScreen();
    ASSERT_EQ(GetDrawScreenGraph(0, 0, 640, 480, capture, 1), 0);
    std::vector<uint32_t> captured = GraphPixels(capture);
    EXPECT_EQ(captured[0], 0xFF000000u);
    EXPECT_EQ(captured[240 * 640 + 320], 0xFF000000u);
}

// A draw that sets whole rows without reading them hides what was drawn
// there before, and only there; everything else blends as drawn.
TEST_F(GraphicsTest, WholeRowsSetByALaterDrawHideOnlyThoseRows) {
    // Rows 0-49 opaque red (with the row in green), rows 50-99 half
    // transparent white.
    auto band = [](int, int y) { return y < 50 ? 0xFFFF0000u | uint32_t(y) << 8 : 0x80FFFFFFu; };
    const int bandGraph = LoadGraph(WritePicture("band.png", 640, 100, band).c_str());
    const int spot = LoadGraph(WritePicture("spot.png", 40, 40, [](int, int) { return 0xFF00FF00u; }).c_str());
    ASSERT_GT(bandGraph, 0);
    ASSERT_GT(spot, 0);
    const uint32_t blue = 0x0000FFu;
    const uint32_t whiteOverBlue = 0x8080FFu;   // D(255 * 128), D(255 * 128 + 255 * 127)
    const uint32_t whiteOverGreen = 0x80FF80u;
    auto red = [](int y) { return 0xFF0000u | uint32_t(y) << 8; };

    // Over a blue screen, a turned green square in rows 35-85, then the band
    // at row 20: rows 20-69 red, rows 70-119 white over what was there.
    DrawBox(0, 0, 640, 480, blue, 1);
    DrawRotaGraph(100, 60, 1.0, 0.3, spot, 1, 0);
    DrawGraph(0, 20, bandGraph, 1);
    EXPECT_EQ(Back(100, 10), blue);
    EXPECT_EQ(Back(100, 45), red(25));
    EXPECT_EQ(Back(100, 69), red(49));
    EXPECT_EQ(Back(100, 75), whiteOverGreen);
    EXPECT_EQ(Back(300, 75), whiteOverBlue);
    EXPECT_EQ(Back(100, 130), blue);

    // After a clear, the rows the band does not set stay black or blend over
    // black.
    ClearDrawScreen();
    DrawGraph(0, 20, bandGraph, 1);
    EXPECT_EQ(Back(5, 19), 0u);
    EXPECT_EQ(Back(5, 20), red(0));
    EXPECT_EQ(Back(5, 70), 0x808080u);
    EXPECT_EQ(Back(5, 120), 0u);

    // Draws that do not set whole rows hide nothing: one column short, added,
    // at half level, and a box at half level.
    struct Case {
        const char* name;
        std::function<void()> draw;
        int x;
        uint32_t expected;  // at (x, 30), over blue
    };
    const Case cases[] = {
        {"one column short", [&] { DrawGraph(1, 20, bandGraph, 1); }, 0, blue},
        {"added", [&] {
             SetDrawBlendMode(2, 255);
             DrawGraph(0, 20, bandGraph, 1);
         }, 0, 0xFF0AFFu},
        {"half level", [&] {
             SetDrawBlendMode(1, 128);
             DrawGraph(0, 20, bandGraph, 1);
         }, 0, 0x80057Fu},  // D(255 * 128), D(10 * 128), D(255 * 127)
        {"box at half level", [&] {
             SetDrawBlendMode(1, 128);
             DrawBox(0, 25, 640, 35, 0xFF0000u, 1);
         }, 0, 0x80007Fu},
        {"opaque box", [&] { DrawBox(0, 25, 640, 35, 0xFF0000u, 1); }, 0, 0xFF0000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearDrawScreen();
        DrawBox(0, 0, 640, 480, blue, 1);
        c.draw();
        SetDrawBlendMode(0, 0);
        EXPECT_EQ(Back(c.x, 30), c.expected);
        EXPECT_EQ(Back(c.x, 10), blue);
    }
}

// After a clear, draws side by side, apart, overlapping or many in a row
// each start from black where nothing was drawn before them in the pass,
// and blend over the earlier draws where they overlap them.
TEST_F(GraphicsTest, DrawsSideBySideAfterAClearStartFromBlackOrFromEachOther) {
    // (200, 100, 50) at alpha 128; column 5 is clear (its colour still
    // (200, 100, 50)) and column 6 opaque.
    auto veil = [](int x, int) {
        return x == 5 ? 0x00C86432u : (x == 6 ? 0xFFC86432u : 0x80C86432u);
    };
    const int wide = LoadGraph(WritePicture("veil.png", 320, 40, veil).c_str());
    const int strip = LoadGraph(WritePicture("strip.png", 32, 40, veil).c_str());
    ASSERT_GT(wide, 0);
    ASSERT_GT(strip, 0);
    const uint32_t overBlack = 0x643219u;   // D(200 * 128), D(100 * 128), D(50 * 128)
    const uint32_t opaque = 0xC86432u;
    const uint32_t overVeil = 0x964B26u;    // D(200 * 128 + 100 * 127), ... over overBlack
    const uint32_t overGrey = 0xA47259u;    // D(200 * 128 + 128 * 127), ... over 0x808080
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::vector<std::pair<std::pair<int, int>, uint32_t>> pixels;  // (x, y) and its colour
    };
    const Case cases[] = {
        {"two halves side by side", [&] {
             DrawGraph(0, 0, wide, 1);
             DrawGraph(320, 0, wide, 1);
         }, {{{10, 5}, overBlack}, {{330, 5}, overBlack}, {{5, 5}, 0}, {{325, 5}, 0}, {{6, 5}, opaque},
             {{639, 39}, overBlack}, {{10, 40}, 0}}},
        {"apart, with a gap between", [&] {
             DrawGraph(-300, 0, wide, 1);
             DrawGraph(400, 0, wide, 1);
         }, {{{10, 5}, overBlack}, {{19, 5}, overBlack}, {{20, 5}, 0}, {{200, 5}, 0}, {{399, 5}, 0},
             {{405, 5}, 0}, {{406, 5}, opaque}, {{639, 5}, overBlack}}},
        {"overlapping", [&] {
             DrawGraph(0, 0, wide, 1);
             DrawGraph(100, 0, wide, 1);
         }, {{{50, 5}, overBlack}, {{105, 5}, overBlack}, {{106, 5}, opaque}, {{150, 5}, overVeil},
             {{400, 5}, overBlack}, {{420, 5}, 0}}},
        {"many strips in a row", [&] {
             for (int i = 0; i < 20; i++) DrawGraph(i * 32, 0, strip, 1);
         }, {{{10, 5}, overBlack}, {{37, 5}, 0}, {{42, 5}, overBlack}, {{256 + 5, 5}, 0}, {{256 + 6, 5}, opaque},
             {{608 + 5, 5}, 0}, {{608 + 10, 5}, overBlack}, {{639, 5}, overBlack}}},
        {"a box beside, a picture over both", [&] {
             DrawBox(0, 0, 100, 40, 0x0000FFu, 1);
             DrawGraph(100, 0, wide, 1);
             DrawGraph(90, 0, strip, 1);
         }, {{{55, 5}, 0x0000FFu}, {{95, 5}, 0x0000FFu}, {{96, 5}, opaque}, {{98, 5}, 0x643298u},
             {{110, 5}, overVeil}, {{150, 5}, overBlack}, {{420, 5}, 0}}},
        {"without transparency first", [&] {
             DrawGraph(0, 0, wide, 0);
             DrawGraph(320, 0, wide, 1);
         }, {{{5, 5}, opaque}, {{10, 5}, opaque}, {{330, 5}, overBlack}, {{325, 5}, 0}}},
        {"mirrored first", [&] {
             DrawRotaGraph(160, 20, 1.0, 0.0, wide, 1, 1);
             DrawGraph(320, 0, wide, 1);
         }, {{{319 - 5, 5}, 0}, {{319 - 6, 5}, opaque}, {{10, 5}, overBlack}, {{330, 5}, overBlack}}},
        {"added first", [&] {
             SetDrawBlendMode(2, 255);
             DrawGraph(0, 0, wide, 1);
             SetDrawBlendMode(0, 0);
             DrawGraph(320, 0, wide, 1);
         }, {{{10, 5}, overBlack}, {{5, 5}, 0}, {{330, 5}, overBlack}, {{325, 5}, 0}}},
        {"over a box at half level", [&] {
             SetDrawBlendMode(1, 128);
             DrawBox(0, 0, 640, 40, 0xFFFFFFu, 1);
             SetDrawBlendMode(0, 0);
             DrawGraph(0, 0, wide, 1);
         }, {{{10, 5}, overGrey}, {{5, 5}, 0x808080u}, {{330, 5}, 0x808080u}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawBox(0, 0, 640, 480, 0xFFFFFFu, 1);
        ClearDrawScreen();
        c.draw();
        SetDrawBlendMode(0, 0);
        for (const auto& [at, colour] : c.pixels) EXPECT_EQ(Back(at.first, at.second), colour) << at.first << ", " << at.second;
        EXPECT_EQ(Back(320, 240), 0u);
    }
}

// A mostly clear picture (a layer or a sheet of sprites) shows, at any
// place, clipped at every edge of the screen, mirrored or cut into frames,
// over black or over what is there and under every pen, exactly what the
// rules give pixel by pixel: its clear pixels change nothing, its opaque
// and half-transparent ones blend as drawn.
TEST_F(GraphicsTest, MostlyClearPicturesBlendEveryPixelByTheRules) {
    // 100 x 24. Row y: a half-transparent run of 12 at columns 3 + y with
    // alphas 20, 39, 58 ..., an opaque run of 10 at 50 + y / 2, a lone
    // faint pixel at 97, the last column opaque on odd rows; row 5 clear.
    // Clear pixels keep a colour, which no draw honouring alpha may show.
    constexpr int kPicW = 100, kPicH = 24;
    auto pixel = [](int x, int y) -> uint32_t {
        const uint32_t rgb = uint32_t(x * 2) << 16 | uint32_t(y * 10) << 8 | uint32_t(255 - x);
        if (y == 5) return rgb;
        if (x >= 3 + y && x < 15 + y) return uint32_t(20 + 19 * (x - 3 - y)) << 24 | rgb;
        if (x >= 50 + y / 2 && x < 60 + y / 2) return 0xFF000000u | rgb;
        if (x == 97) return 0x03000000u | rgb;
        if (x == kPicW - 1 && y % 2 == 1) return 0xFF000000u | rgb;
        return rgb;
    };
    const std::string path = WritePicture("sheet.png", kPicW, kPicH, pixel);
    const int whole = LoadGraph(path.c_str());
    int frames[5] = {};
    ASSERT_GT(whole, 0);
    ASSERT_EQ(LoadDivGraph(path.c_str(), 5, 5, 1, 20, kPicH, frames), 0);

    using Pen = PenRule;
    auto blend = BlendByTheRules;
    struct Draw {
        const char* name;
        int handle;
        int frameX;  // the graph's first column in the picture
        int width;
        int left, top;
        bool mirror;
    };
    const Draw draws[] = {
        {"past the top left corner", whole, 0, kPicW, -7, -5, false},
        {"past the bottom right corner", whole, 0, kPicW, 583, 461, false},
        {"inside, at odd offsets", whole, 0, kPicW, 271, 133, false},
        {"mirrored past the left edge", whole, 0, kPicW, -10, 200, true},
        {"mirrored past the right edge", whole, 0, kPicW, 561, 300, true},
        {"a frame cut from the sheet", frames[2], 40, 20, 17, 77, false},
        {"a frame past the right edge", frames[3], 60, 20, 627, 9, false},
        {"a frame mirrored", frames[0], 0, 20, 401, 403, true},
    };
    const Pen pens[] = {
        {0, 0, {255, 255, 255}},
        {1, 100, {255, 255, 255}},
        {2, 200, {255, 255, 255}},
        {0, 0, {128, 200, 7}},
    };
    const uint32_t box = 0x1E3C5Au;
    std::vector<uint32_t> expected(size_t(kScreenWidth) * kScreenHeight);
    for (const Draw& draw : draws) {
        for (const Pen& pen : pens) {
            for (bool overBox : {false, true}) {
                SCOPED_TRACE(testing::Message() << draw.name << ", mode " << pen.mode << " level " << pen.param
                                                << " blue " << pen.bright[2] << (overBox ? ", over a box" : ""));
                DrawBox(0, 0, 640, 480, 0xFFFFFFu, 1);
                ClearDrawScreen();
                if (overBox) DrawBox(0, 0, 640, 480, box, 1);
                SetDrawBlendMode(pen.mode, pen.param);
                SetDrawBright(pen.bright[0], pen.bright[1], pen.bright[2]);
                if (draw.mirror) {
                    // Centred on the graph's middle: unscaled, columns read right to left.
                    DrawRotaGraph(draw.left + draw.width / 2, draw.top + kPicH / 2, 1.0, 0.0, draw.handle, 1, 1);
                } else {
                    DrawGraph(draw.left, draw.top, draw.handle, 1);
                }
                SetDrawBlendMode(0, 0);
                SetDrawBright(255, 255, 255);
                std::fill(expected.begin(), expected.end(), overBox ? box : 0u);
                for (int gy = 0; gy < kPicH; gy++) {
                    for (int gx = 0; gx < draw.width; gx++) {
                        const int x = draw.mirror ? draw.left + draw.width - 1 - gx : draw.left + gx;
                        const int y = draw.top + gy;
                        if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) continue;
                        uint32_t& d = expected[size_t(y) * kScreenWidth + x];
                        d = blend(d, pixel(draw.frameX + gx, gy), pen);
                    }
                }
                EXPECT_TRUE(ScreenShows(expected));
            }
        }
    }
}

// One-column pictures drawn side by side (a gauge drawn column by column)
// show each column blended once by the rules, whether the draws continue
// one another or break off: a gap, another pen, another picture, another
// row, the screen's edges, a column drawn again or right to left, and over
// black or over what is there.
TEST_F(GraphicsTest, OneColumnDrawsSideBySideBlendEachColumnOnce) {
    // 1 x 12: row y has alpha 255 - 21y (255 down to 24, then clear in row
    // 11) and a colour of its own; the second column is opaque.
    auto column = [](int, int y) -> uint32_t {
        const uint32_t rgb = uint32_t(40 + 17 * y) << 16 | uint32_t(230 - 13 * y) << 8 | uint32_t(90 + 7 * y);
        return (y == 11 ? 0u : uint32_t(255 - 21 * y) << 24) | rgb;
    };
    auto solid = [](int, int y) -> uint32_t { return 0xFF000000u | uint32_t(10 * y) << 16 | 0x8040u; };
    const int gauge = LoadGraph(WritePicture("gauge.png", 1, 12, column).c_str());
    const int other = LoadGraph(WritePicture("gauge2.png", 1, 12, solid).c_str());
    ASSERT_GT(gauge, 0);
    ASSERT_GT(other, 0);
    struct Col {
        int handle, x, y, trans;
        PenRule pen;
    };
    const PenRule plain{0, 0, {255, 255, 255}};
    const PenRule half{1, 100, {255, 255, 255}};
    const PenRule added{2, 200, {200, 255, 60}};
    auto run = [&](int handle, int from, int to, int y, int trans, const PenRule& pen) {
        std::vector<Col> cols;
        for (int x = from; x < to; x++) cols.push_back({handle, x, y, trans, pen});
        return cols;
    };
    auto join = [](std::vector<std::vector<Col>> parts) {
        std::vector<Col> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* name;
        std::vector<Col> cols;
        bool overBox;
    };
    const Case cases[] = {
        {"a run drawn opaque", run(gauge, 35, 96, 28, 0, plain), true},
        {"a run honouring alpha, over black", run(gauge, 35, 96, 28, 1, plain), false},
        {"a run at half level", run(gauge, 35, 96, 28, 1, half), true},
        {"a run added with brightness", run(gauge, 35, 96, 28, 1, added), true},
        {"broken by a gap, a pen, a picture and a row",
         join({run(gauge, 10, 20, 5, 1, plain), run(gauge, 21, 30, 5, 1, plain), run(gauge, 30, 40, 5, 1, half),
               run(other, 40, 50, 5, 1, plain), run(gauge, 50, 60, 6, 1, plain), run(gauge, 60, 70, 5, 0, plain)}),
         true},
        {"past the top and the right edge", join({run(gauge, 600, 645, -3, 1, plain), run(gauge, 0, 8, 475, 1, half)}),
         true},
        {"drawn again and right to left",
         join({run(gauge, 100, 110, 50, 1, half), run(gauge, 109, 120, 50, 1, half),
               {{gauge, 130, 50, 1, half}, {gauge, 129, 50, 1, half}, {gauge, 128, 50, 1, half}}}),
         false},
    };
    const uint32_t box = 0x1E3C5Au;
    std::vector<uint32_t> expected(size_t(kScreenWidth) * kScreenHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawBox(0, 0, 640, 480, 0xFFFFFFu, 1);
        ClearDrawScreen();
        if (c.overBox) DrawBox(0, 0, 640, 480, box, 1);
        std::fill(expected.begin(), expected.end(), c.overBox ? box : 0u);
        for (const Col& col : c.cols) {
            SetDrawBlendMode(col.pen.mode, col.pen.param);
            SetDrawBright(col.pen.bright[0], col.pen.bright[1], col.pen.bright[2]);
            DrawGraph(col.x, col.y, col.handle, col.trans);
            for (int gy = 0; gy < 12; gy++) {
                const int y = col.y + gy;
                if (col.x < 0 || col.x >= kScreenWidth || y < 0 || y >= kScreenHeight) continue;
                uint32_t s = (col.handle == gauge ? column : solid)(0, gy);
                if (col.trans == 0) s |= 0xFF000000u;
                uint32_t& d = expected[size_t(y) * kScreenWidth + col.x];
                d = BlendByTheRules(d, s, col.pen);
            }
        }
        SetDrawBlendMode(0, 0);
        SetDrawBright(255, 255, 255);
        EXPECT_TRUE(ScreenShows(expected));
    }
}

// Passes that begin alike (a view that does not move) show what each of
// them draws: what changed since the pass before shows as it is now, be it
// a sprite, the place or the pen of a layer, a picture captured into, or a
// picture released and another loaded.
TEST_F(GraphicsTest, PassesThatBeginAlikeShowWhatEachOfThemDraws) {
    // (x & 255, y & 255, 0x40) at alpha 128; the other layer (0, 0, 200) at
    // alpha 128 too.
    auto layerPixel = [](int x, int y) { return 0x80000040u | uint32_t(x & 255) << 16 | uint32_t(y & 255) << 8; };
    const int layer = LoadGraph(WritePicture("layer.png", 640, 480, layerPixel).c_str());
    const int spot = LoadSpot();
    const int capture = MakeGraph(640, 480, 0);
    ASSERT_GT(layer, 0);
    ASSERT_GT(spot, 0);
    ASSERT_GT(capture, 0);
    auto D = [](uint32_t v) { return (v * 2 + 255) / 510; };  // v / 255 rounded
    // The layer drawn at (dx, 0) over black, seen at (x, y), with every
    // channel of its colour at brightness b first.
    auto layerOverBlack = [&](int x, int y, int dx, uint32_t b = 255) {
        const uint32_t p = layerPixel(x - dx, y);
        const uint32_t r = D(D((p >> 16 & 255) * b) * 128), g = D(D((p >> 8 & 255) * b) * 128), bl = D(D(0x40 * b) * 128);
        return r << 16 | g << 8 | bl;
    };
    auto pass = [&](int layerX, int spotX) {
        ClearDrawScreen();
        DrawGraph(layerX, 0, layer, 1);
        DrawGraph(spotX, 100, spot, 1);
    };

    // The sprite moves over a still layer: this pass's sprite shows, the
    // last one's does not.
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        pass(0, 20 * i);
        EXPECT_EQ(Back(20 * i + 3, 103), 0x00FF00u);
        EXPECT_EQ(Back(300, 200), layerOverBlack(300, 200, 0));
        if (i > 0) {
            EXPECT_EQ(Back(20 * i - 17, 103), layerOverBlack(20 * i - 17, 103, 0));
        }
    }
    // The layer moves, then stays at its new place.
    for (int i = 0; i < 3; i++) {
        pass(3, 0);
        EXPECT_EQ(Back(1, 5), 0u);
        EXPECT_EQ(Back(300, 200), layerOverBlack(300, 200, 3));
    }
    // The pen changes, then stays.
    for (int i = 0; i < 3; i++) {
        SetDrawBright(100, 100, 100);
        pass(3, 0);
        SetDrawBright(255, 255, 255);
        EXPECT_EQ(Back(300, 200), layerOverBlack(300, 200, 3, 100));
    }

    // A capture drawn as the background (at brightness 254, which makes
    // every pixel blend), and the screen captured into it in the middle of
    // a pass: the next pass shows the new capture.
    auto drawCapture = [&] {
        ClearDrawScreen();
        SetDrawBright(254, 254, 254);
        DrawGraph(0, 0, capture, 1);
        SetDrawBright(255, 255, 255);
    };
    DrawBox(0, 0, 640, 480, 0x0000FFu, 1);
    ASSERT_EQ(GetDrawScreenGraph(0, 0, 640, 480, capture, 1), 0);
    for (int i = 0; i < 3; i++) {
        drawCapture();
        EXPECT_EQ(Back(10, 10), 0x0000FEu);  // D(255 * 254)
    }
    DrawBox(0, 0, 64, 64, 0xFF0000u, 1);
    ASSERT_EQ(GetDrawScreenGraph(0, 0, 640, 480, capture, 1), 0);
    drawCapture();
    EXPECT_EQ(Back(10, 10), 0xFE0000u);
    EXPECT_EQ(Back(100, 100), 0x0000FDu);  // D(254 * 254)

    // The layer released and another loaded (its memory may be the same).
    for (int i = 0; i < 3; i++) pass(0, 0);
    ASSERT_EQ(DeleteGraph(layer), 0);
    const int other = LoadGraph(WritePicture("other.png", 640, 480, [](int, int) { return 0x800000C8u; }).c_str());
    ASSERT_GT(other, 0);
    for (int i = 0; i < 3; i++) {
        ClearDrawScreen();
        DrawGraph(0, 0, other, 1);
        EXPECT_EQ(Back(300, 200), 0x000064u);  // D(200 * 128)
    }
}

// However many draws a pass makes, and whatever it releases or captures on
// the way, every draw shows in order.
// A pass that starts again from a still view's background shows nothing of
// what the pass before drew over it: boxes, sprites, mostly clear pictures
// (mirrored or not, past an edge), text, and draws written out in the
// middle of a pass because there were too many to hold.
TEST_F(GraphicsTest, APassOverAStillBackgroundShowsNoneOfTheLastPassesDraws) {
    auto layerPixel = [](int x, int y) { return 0x80000040u | uint32_t(x & 255) << 16 | uint32_t(y & 255) << 8; };
    const int layer = LoadGraph(WritePicture("layer.png", 640, 480, layerPixel).c_str());
    // The same colours opaque: a background that is only copied.
    const int solid = LoadGraph(WritePicture("solid.png", 640, 480, [&](int x, int y) {
                                    return 0xFF000000u | layerPixel(x, y);
                                }).c_str());
    const int spot = LoadSpot();
    const int sparse = LoadSparse();
    const int font = CreateFontToHandle("IPAPGothic", 15, 6, 3, -1, -1, 0, -1, -1);
    ASSERT_GT(layer, 0);
    ASSERT_GT(solid, 0);
    ASSERT_GT(spot, 0);
    ASSERT_GT(sparse, 0);
    ASSERT_GT(font, 0);
    auto D = [](uint32_t v) { return (v * 2 + 255) / 510; };  // v / 255 rounded
    std::vector<uint32_t> overBlack(size_t(kScreenWidth) * kScreenHeight), copied(overBlack.size());
    for (int y = 0; y < kScreenHeight; y++) {
        for (int x = 0; x < kScreenWidth; x++) {
            const uint32_t p = layerPixel(x, y);
            overBlack[size_t(y) * kScreenWidth + x] = D((p >> 16 & 255) * 128) << 16 | D((p >> 8 & 255) * 128) << 8 | D(0x40 * 128);
            copied[size_t(y) * kScreenWidth + x] = p & 0xFFFFFFu;
        }
    }
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"a box", [] { DrawBox(100, 100, 140, 130, 0xFFFFFFu, 1); }},
        {"a sprite", [&] { DrawGraph(301, 17, spot, 1); }},
        {"a mostly clear picture past the right edge", [&] { DrawGraph(571, 433, sparse, 1); }},
        {"a mostly clear picture mirrored past the left edge", [&] { DrawRotaGraph(40, 200, 1.0, 0.0, sparse, 1, 1); }},
        {"text", [&] { DrawFormatStringToHandle(200, 300, 0xFFFFFFu, font, "%s", "HP 999"); }},
        {"more draws than a pass holds", [&] {
             for (int i = 0; i < 3000; i++) DrawGraph(i % 600, (i / 600) * 90 + i % 7, spot, 1);
         }},
    };
    for (bool opaque : {false, true}) {
        const int backdrop = opaque ? solid : layer;
        const std::vector<uint32_t>& background = opaque ? copied : overBlack;
        auto pass = [&](const std::function<void()>& extra) {
            ClearDrawScreen();
            DrawGraph(0, 0, backdrop, 1);
            extra();
            return std::vector<uint32_t>(HeadlessBackBuffer(), HeadlessBackBuffer() + background.size());
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (opaque ? " over an opaque background" : ""));
            pass([] {});
            pass([] {});
            pass([] {});
            const std::vector<uint32_t> drawn = pass(c.draw);
            EXPECT_NE(drawn, background);  // the draw showed
            pass([] {});
            EXPECT_TRUE(ScreenShows(background));
        }
    }
}

TEST_F(GraphicsTest, PassesOfSmallDrawsOverAClearShowNoneOfTheLastPassesDraws) {
    const int spot = LoadSpot();
    const int sparse = LoadSparse();
    const int font = CreateFontToHandle("IPAPGothic", 15, 6, 3, -1, -1, 0, -1, -1);
    ASSERT_GT(spot, 0);
    ASSERT_GT(sparse, 0);
    ASSERT_GT(font, 0);
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"a box", [] { DrawBox(100, 100, 140, 130, 0xFFFFFFu, 1); }},
        {"a sprite past the right edge", [&] { DrawGraph(636, 17, spot, 1); }},
        {"a mostly clear picture past the bottom edge", [&] { DrawGraph(300, 460, sparse, 1); }},
        {"a mostly clear picture mirrored past the left edge", [&] { DrawRotaGraph(40, 200, 1.0, 0.0, sparse, 1, 1); }},
        {"text", [&] { DrawFormatStringToHandle(200, 300, 0xFFFFFFu, font, "%s", "HP 999"); }},
        {"more draws than a pass holds", [&] {
             for (int i = 0; i < 3000; i++) DrawGraph(i % 600, (i / 600) * 90 + i % 7, spot, 1);
         }},
        {"a whole-screen box", [] { DrawBox(0, 0, 640, 480, 0x102030u, 1); }},
    };
    // Each pass clears and draws one small sprite, where the pass number
    // puts it; the screen must be black but for it.
    int passes = 0;
    auto pass = [&](const std::function<void()>& extra) {
        ClearDrawScreen();
        const int sx = 20 + (passes % 5) * 50, sy = 400 - passes % 3;
        passes++;
        DrawGraph(sx, sy, spot, 1);
        extra();
        return ScreenShows([&](int x, int y) {
            const bool onSpot = x >= sx && x < sx + 8 && y >= sy && y < sy + 8;
            return onSpot ? 0x00FF00u : 0u;
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pass([] {});
        pass([] {});
        EXPECT_FALSE(pass(c.draw));  // the draw showed
        for (int after = 0; after < 2; after++) EXPECT_TRUE(pass([] {}));
    }
}

TEST_F(GraphicsTest, DrawsUnderAWholeScreenDrawShowNowhereAndThoseBesideItStay) {
    // Layers that drift every pass, under a room picture or box that may
    // cover the whole screen, with a sprite that moves on top of it.
    auto roomPixel = [](int x, int y) { return 0xFF000000u | uint32_t(x * 3 & 255) << 16 | uint32_t(y & 255) << 8 | 0x21u; };
    const int room = LoadGraph(WritePicture("room.png", 640, 480, roomPixel).c_str());
    const int haze = LoadGraph(WritePicture("haze.png", 640, 480, [](int x, int y) {
                                   return 0x70000000u | uint32_t(y & 255) << 16 | uint32_t(x & 255);
                               }).c_str());
    // Clear but for a ring of opaque runs: a picture drawn from its packed runs.
    const int clouds = LoadGraph(WritePicture("clouds.png", 300, 200, [](int x, int y) {
                                     const int dx = x - 150, dy = y - 100, d = dx * dx + dy * dy;
                                     return d > 60 * 60 && d < 90 * 90 ? 0xFFE0E0F0u : 0x00FFFFFFu;
                                 }).c_str());
    const int spot = LoadSpot();
    ASSERT_GT(room, 0);
    ASSERT_GT(haze, 0);
    ASSERT_GT(clouds, 0);
    ASSERT_GT(spot, 0);
    struct Case {
        const char* name;
        std::function<void()> cover;
        std::function<uint32_t(int, int)> expected;  // the screen without the sprite
    };
    const Case cases[] = {
        {"an opaque room picture", [&] { DrawGraph(0, 0, room, 1); },
         [&](int x, int y) { return roomPixel(x, y) & 0xFFFFFFu; }},
        {"an opaque room picture drawn as such", [&] { DrawGraph(0, 0, room, 0); },
         [&](int x, int y) { return roomPixel(x, y) & 0xFFFFFFu; }},
        {"a box over the whole screen", [] { DrawBox(0, 0, 640, 480, 0x345678u, 1); },
         [](int, int) { return 0x345678u; }},
        // One row short of the screen: the layers must still show in row 0,
        // where the (still) haze over black is the rule's a * c / 255.
        {"a room picture a row low", [&] { DrawGraph(0, 1, room, 1); },
         [&](int x, int y) {
             if (y > 0) return roomPixel(x, y - 1) & 0xFFFFFFu;
             auto d = [](uint32_t v) { return (v * 0x70 * 2 + 255) / 510; };
             return d(0) << 16 | d(0) << 8 | d(uint32_t(x & 255));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool stillLayers = std::string(c.name).find("a row low") != std::string::npos;
        for (int pass = 0; pass < 8; pass++) {
            SCOPED_TRACE(testing::Message() << "pass " << pass);
            const int drift = stillLayers ? 0 : pass * 7;
            ClearDrawScreen();
            if (!stillLayers) DrawGraph(drift - 640, 0, haze, 1);
            DrawGraph(drift, 0, haze, 1);
            if (!stillLayers) DrawGraph(200 - drift, 150 + pass, clouds, 1);
            c.cover();
            const int sx = 100 + (pass % 3) * 40, sy = 50 + pass;
            DrawGraph(sx, sy, spot, 1);
            EXPECT_TRUE(ScreenShows([&](int x, int y) {
                const bool onSpot = x >= sx && x < sx + 8 && y >= sy && y < sy + 8;
                return onSpot ? 0x00FF00u : c.expected(x, y);
            }));
        }
    }
}

TEST_F(GraphicsTest, LongPassesReleasesAndCapturesKeepEveryDraw) {
    // 5000 one-pixel boxes, each its own colour, and a box over the first
    // row drawn after them.
    for (int i = 0; i < 5000; i++) DrawBox(i % 640, i / 640, i % 640 + 1, i / 640 + 1, uint32_t(i) * 2654435761u & 0xFFFFFF, 1);
    DrawBox(0, 0, 640, 1, 0x123456u, 1);
    for (int i = 0; i < 5000; i++) {
        const uint32_t expected = i < 640 ? 0x123456u : uint32_t(i) * 2654435761u & 0xFFFFFF;
        ASSERT_EQ(Back(i % 640, i / 640), expected) << i;
    }

    // A picture released right after its draw still shows.
    const int square = LoadGraph(WritePicture("square.png", 8, 8, [](int, int) { return 0xFFABCDEFu; }).c_str());
    ASSERT_GT(square, 0);
    ClearDrawScreen();
    DrawGraph(100, 100, square, 1);
    EXPECT_EQ(DeleteGraph(square), 0);
    EXPECT_EQ(Back(104, 104), 0xABCDEFu);

    // A capture holds what was drawn before it, not after.
    const int capture = MakeGraph(16, 16, 0);
    ASSERT_GT(capture, 0);
    ClearDrawScreen();
    DrawBox(0, 0, 16, 16, 0x00FF00u, 1);
    ASSERT_EQ(GetDrawScreenGraph(0, 0, 16, 16, capture, 1), 0);
    DrawBox(0, 0, 16, 16, 0xFF0000u, 1);
    DrawGraph(20, 0, capture, 1);
    EXPECT_EQ(GraphPixels(capture)[0], 0xFF00FF00u);
    EXPECT_EQ(Back(0, 0), 0xFF0000u);
    EXPECT_EQ(Back(20, 0), 0x00FF00u);
}

TEST_F(GraphicsTest, FarOffScreenDrawsClip) {
    // 4000 pixels wide: column x shows (x & 255, x >> 8, y).
    auto px = [](int x, int y) { return 0xFF000000u | uint32_t(x & 255) << 16 | uint32_t(x >> 8) << 8 | uint32_t(y); };
    int h = LoadGraph(WritePicture("wide.png", 4000, 20, px).c_str());
    ASSERT_GT(h, 0);
    DrawGraph(-3000, -15, h, 1);
    EXPECT_EQ(Back(0, 0), px(3000, 15) & 0xFFFFFF);
    EXPECT_EQ(Back(639, 4), px(3639, 19) & 0xFFFFFF);
    EXPECT_EQ(Back(0, 5), 0u);
    DrawGraph(-5000, 0, h, 1);
    DrawGraph(640, 100, h, 1);
    DrawGraph(0, 480, h, 1);
    DrawGraph(INT_MIN, INT_MIN, h, 1);
    DrawGraph(INT_MAX, INT_MAX, h, 0);
    DrawRotaGraph(INT_MIN, INT_MAX, 1.0, 0.0, h, 1, 1);
    DrawRotaGraph(INT_MAX, INT_MIN, 1.5, 0.5, h, 1, 0);
    DrawBox(INT_MIN, INT_MIN, INT_MAX, 1, 0xFFFFFF, 0);
    DrawCircle(INT_MAX, INT_MIN, INT_MAX, 0xFFFFFF, 1);
    EXPECT_EQ(Back(100, 200), 0u);
    DrawBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0x000000, 1);
    DrawRotaGraph(-3000, 300, 1.0, 0.0, h, 1, 1);
    EXPECT_EQ(Back(100, 100), 0u);
    EXPECT_EQ(Back(100, 300), 0u);
    // Mirrored and centred: left edge at 320 - 2000, so screen x shows
    // column 3999 - (x + 1680); top edge at 230.
    DrawRotaGraph(320, 240, 1.0, 0.0, h, 1, 1);
    EXPECT_EQ(Back(320, 240), px(1999, 10) & 0xFFFFFF);
    EXPECT_EQ(Back(0, 230), px(2319, 0) & 0xFFFFFF);
}

// ---- records and read-back --------------------------------------------------------

TEST_F(GraphicsTest, DrawsAndLoadsAreRecorded) {
    HeadlessSetRecordMask(kRecordImage | kRecordLoad);
    std::string path = WritePicture("strip.png", 20, 10, [](int, int) { return 0xFFFFFFFFu; });
    int frames[2];
    LoadDivGraph(path.c_str(), 2, 2, 1, 10, 10, frames);
    int snap = MakeGraph(640, 480, 0);
    SetDrawBlendMode(1, 999);
    SetDrawBright(1, 2, 300);
    DrawGraph(5, 6, frames[1], 0);
    DrawRotaGraph(7, 8, 0.5, 1.25, frames[0], 1, 1);
    DrawBox(1, 2, 3, 4, 0x123456, 0);
    DrawCircle(9, 10, 11, 0x654321, 1);
    GetDrawScreenGraph(0, 0, 640, 480, snap, 1);
    DeleteGraph(snap);

    const std::vector<HeadlessCall>& calls = HeadlessCalls();
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].call, "LoadDivGraph");
    EXPECT_EQ(calls[0].file, "./strip.png");
    EXPECT_EQ(calls[0].handle, frames[0]);
    EXPECT_EQ(calls[0].a, 2);
    EXPECT_EQ(calls[1].call, "MakeGraph");
    EXPECT_EQ(calls[1].handle, snap);

    const HeadlessCall& dg = calls[2];
    EXPECT_EQ(dg.call, "DrawGraph");
    EXPECT_EQ(dg.file, "./strip.png");
    EXPECT_EQ(dg.frame, 1);
    EXPECT_EQ(dg.x, 5);
    EXPECT_EQ(dg.y, 6);
    EXPECT_EQ(dg.a, 0);
    EXPECT_EQ(dg.blendMode, 1);
    EXPECT_EQ(dg.blendParam, 255);
    EXPECT_EQ(dg.brightR, 1);
    EXPECT_EQ(dg.brightG, 2);
    EXPECT_EQ(dg.brightB, 255);

    const HeadlessCall& rg = calls[3];
    EXPECT_EQ(rg.call, "DrawRotaGraph");
    EXPECT_EQ(rg.frame, 0);
    EXPECT_EQ(rg.x, 7);
    EXPECT_EQ(rg.y, 8);
    EXPECT_EQ(rg.scale, 0.5);
    EXPECT_EQ(rg.angle, 1.25);
    EXPECT_EQ(rg.a, 1);
    EXPECT_EQ(rg.b, 1);

    EXPECT_EQ(calls[4].call, "DrawBox");
    EXPECT_EQ(calls[4].a, 3);
    EXPECT_EQ(calls[4].b, 4);
    EXPECT_EQ(calls[4].c, 0x123456);
    EXPECT_EQ(calls[5].call, "DrawCircle");
    EXPECT_EQ(calls[5].x, 9);
    EXPECT_EQ(calls[5].a, 11);
    EXPECT_EQ(calls[5].c, 0x654321);
    EXPECT_EQ(calls[6].call, "GetDrawScreenGraph");
    EXPECT_EQ(calls[6].handle, snap);
    EXPECT_EQ(calls[7].call, "DeleteGraph");
    EXPECT_EQ(calls[7].handle, snap);
}

TEST_F(GraphicsTest, BackBufferWrittenAsPngReadsBackTheSame) {
    DrawBox(0, 0, 640, 480, 0x336699, 1);
    DrawCircle(320, 240, 50, 0xFFCC00, 1);
    ASSERT_TRUE(HeadlessWritePng("frame.png", HeadlessBackBuffer(), 640, 480));
    int h = LoadGraph("./frame.png");
    ASSERT_GT(h, 0);
    std::vector<uint32_t> px = GraphPixels(h);
    ASSERT_EQ(px.size(), size_t(640 * 480));
    for (int i = 0; i < 640 * 480; i++) ASSERT_EQ(px[i], HeadlessBackBuffer()[i] | 0xFF000000u) << i;
    EXPECT_EQ(HeadlessGetCounters().clearCalls, 0);
    ClearDrawScreen();
    EXPECT_EQ(HeadlessGetCounters().clearCalls, 1);
}

}  // namespace
