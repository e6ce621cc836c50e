// The row kernels' SIMD paths against the scalar arithmetic: every kernel
// (alpha honoured or not, brightness, level, additive, mirrored) on random
// rows, pens, lengths and alignments gives the same pixels on every path,
// and a whole drawn frame comes out the same whichever path drew it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "encode.h"
#include "headless_fixture.h"
#include "renderer.h"

namespace {

using plat::gfx::BlendPath;
using plat::gfx::Pen;

// Picks the scalar path for the scope of a test and the best one after.
struct PathScope {
    ~PathScope() { plat::gfx::UseBestBlendPath(); }
};

// Pixels that exercise every branch: runs of clear and of opaque pixels
// (the kernels' shortcuts), and any alpha in between.
uint32_t RandomPixel(std::mt19937& rng, int run) {
    uint32_t rgb = rng() & 0x00FFFFFFu;
    switch (run) {
    case 0: return rgb;                 // clear
    case 1: return 0xFF000000u | rgb;   // opaque
    default: return rng();
    }
}

Pen RandomPen(std::mt19937& rng, int kernel) {
    Pen pen;
    pen.additive = (kernel & 8) != 0;
    pen.level = (kernel & 4) != 0 ? 1 + static_cast<int>(rng() % 254) : 255;
    for (int& b : pen.bright) b = (kernel & 2) != 0 ? static_cast<int>(rng() % 256) : 255;
    if ((kernel & 2) != 0 && pen.bright[0] == 255 && pen.bright[1] == 255 && pen.bright[2] == 255) pen.bright[1] = 7;
    return pen;
}

TEST(BlendPathsTest, EveryKernelMatchesTheScalarArithmeticOnRandomRows) {
    PathScope scope;
    std::mt19937 rng(20261216);
    for (BlendPath path : {BlendPath::Sse2, BlendPath::Avx2}) {
        if (!plat::gfx::BlendPathAvailable(path)) continue;
        for (int kernel = 0; kernel < 32; kernel++) {
            const bool useAlpha = (kernel & 1) != 0, reverse = (kernel & 16) != 0;
            for (int trial = 0; trial < 40; trial++) {
                SCOPED_TRACE(testing::Message() << "path " << int(path) << " kernel " << kernel << " trial " << trial);
                const Pen pen = RandomPen(rng, kernel);
                const int n = static_cast<int>(rng() % 70);
                const int offset = static_cast<int>(rng() % 8);  // any alignment
                std::vector<uint32_t> src(n + 16), dst(n + 16);
                const int run = static_cast<int>(rng() % 3);
                for (size_t i = 0; i < src.size(); i++) {
                    src[i] = RandomPixel(rng, trial % 4 == 0 ? 2 : (i / 8 + run) % 3);
                    dst[i] = rng() & 0x00FFFFFFu;
                }
                std::vector<uint32_t> expected = dst, got = dst;
                const uint32_t* from = reverse ? src.data() + offset + n - 1 : src.data() + offset;
                ASSERT_TRUE(plat::gfx::UseBlendPath(BlendPath::Scalar));
                if (reverse) {
                    plat::gfx::BlendRowReversed(expected.data() + offset, from, n, pen, useAlpha);
                } else {
                    plat::gfx::BlendRow(expected.data() + offset, from, n, pen, useAlpha);
                }
                ASSERT_TRUE(plat::gfx::UseBlendPath(path));
                if (reverse) {
                    plat::gfx::BlendRowReversed(got.data() + offset, from, n, pen, useAlpha);
                } else {
                    plat::gfx::BlendRow(got.data() + offset, from, n, pen, useAlpha);
                }
                ASSERT_EQ(got, expected);
            }
        }
    }
}

// Solid colours and premultiplied rows (text) under every pen: the same
// pixels on every path.
TEST(BlendPathsTest, FillsAndPremultipliedRowsMatchTheScalarArithmetic) {
    PathScope scope;
    std::mt19937 rng(1812);
    for (BlendPath path : {BlendPath::Sse2, BlendPath::Avx2}) {
        if (!plat::gfx::BlendPathAvailable(path)) continue;
        for (int kernel = 0; kernel < 16; kernel += 2) {  // brightness, level, additive
            for (int trial = 0; trial < 60; trial++) {
                SCOPED_TRACE(testing::Message() << "path " << int(path) << " kernel " << kernel << " trial " << trial);
                const Pen pen = RandomPen(rng, kernel);
                const int n = static_cast<int>(rng() % 70);
                const int offset = static_cast<int>(rng() % 8);
                std::vector<uint32_t> src(n + 16), dst(n + 16);
                for (size_t i = 0; i < src.size(); i++) {
                    // Premultiplied: no channel above the alpha, and runs
                    // of empty pixels; now and then a colour above its
                    // alpha (an added glow), which must clamp.
                    const uint32_t a = (i / 8 + trial) % 3 == 0 ? 0u : rng() % 256;
                    uint32_t px = a << 24;
                    for (int ch = 0; ch < 3; ch++) px |= (a == 0 ? 0u : rng() % (a + 1)) << (8 * ch);
                    if (trial % 7 == 0) px = rng();
                    src[i] = px;
                    dst[i] = rng() & 0x00FFFFFFu;
                }
                const uint32_t colour = rng() & 0x00FFFFFFu;
                std::vector<uint32_t> expectFill = dst, gotFill = dst, expectText = dst, gotText = dst;
                ASSERT_TRUE(plat::gfx::UseBlendPath(BlendPath::Scalar));
                plat::gfx::FillRow(expectFill.data() + offset, n, colour, pen);
                plat::gfx::BlendRowPremultiplied(expectText.data() + offset, src.data() + offset, n, pen);
                ASSERT_TRUE(plat::gfx::UseBlendPath(path));
                plat::gfx::FillRow(gotFill.data() + offset, n, colour, pen);
                plat::gfx::BlendRowPremultiplied(gotText.data() + offset, src.data() + offset, n, pen);
                ASSERT_EQ(gotFill, expectFill);
                ASSERT_EQ(gotText, expectText);
            }
        }
    }
}

// A plain row drawn onto black without reading the row gives what clearing
// it and blending gives, on every path.
TEST(BlendPathsTest, RowsOverBlackMatchAClearAndABlend) {
    PathScope scope;
    std::mt19937 rng(480);
    for (BlendPath path : {BlendPath::Scalar, BlendPath::Sse2, BlendPath::Avx2}) {
        if (!plat::gfx::UseBlendPath(path)) continue;
        for (int trial = 0; trial < 60; trial++) {
            SCOPED_TRACE(testing::Message() << "path " << int(path) << " trial " << trial);
            const int n = static_cast<int>(rng() % 90);
            std::vector<uint32_t> src(n), expected(n, 0u), got(n);
            for (int i = 0; i < n; i++) {
                src[i] = RandomPixel(rng, trial % 4 == 0 ? 2 : (i / 8 + trial) % 3);
                got[i] = rng() & 0x00FFFFFFu;  // whatever the row held
            }
            plat::gfx::BlendRow(expected.data(), src.data(), n, Pen{}, true);
            plat::gfx::BlendRowOverBlack(got.data(), src.data(), n);
            ASSERT_EQ(got, expected);
        }
    }
}

// A frame of full-screen layers, sprites, mirrored and additive draws under
// changing brightness: the same back buffer on every path.
using BlendPathsFrameTest = HeadlessTest;

// A w x h picture of RandomPixel runs of runLength pixels, written as NAME
// and loaded; its handle, or -1.
int LoadRandomPicture(std::mt19937& rng, const std::string& name, int w, int h, int runLength) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (size_t k = 0; k < px.size(); k++) px[k] = RandomPixel(rng, static_cast<int>(k / runLength % 3));
    if (!EncodePng(name.c_str(), px.data(), w, h, true)) return -1;
    return LoadGraph(("./" + name).c_str());
}

TEST_F(BlendPathsFrameTest, AWholeFrameIsTheSameOnEveryPath) {
    PathScope scope;
    std::mt19937 rng(7);
    std::vector<int> graphs;
    for (int i = 0; i < 3; i++) {
        const int w = 100 + static_cast<int>(rng() % 700), h = 60 + static_cast<int>(rng() % 500);
        const int g = LoadRandomPicture(rng, "layer" + std::to_string(i) + ".png", w, h, 37);
        ASSERT_GT(g, 0);
        graphs.push_back(g);
    }
    struct Draw {
        int graph, x, y, mode, param, bright, turn;
        double scale;
    };
    std::vector<Draw> draws;
    for (int i = 0; i < 60; i++) {
        draws.push_back({graphs[rng() % graphs.size()], static_cast<int>(rng() % 800) - 80,
                         static_cast<int>(rng() % 600) - 60, static_cast<int>(rng() % 3),
                         static_cast<int>(rng() % 256), static_cast<int>(rng() % 256), static_cast<int>(rng() % 2),
                         i % 5 == 0 ? 1.5 : 1.0});
    }
    auto drawFrame = [&] {
        ClearDrawScreen();
        for (const Draw& d : draws) {
            SetDrawBlendMode(d.mode, d.param);
            SetDrawBright(255, d.bright, 255);
            DrawRotaGraph(d.x, d.y, d.scale, 0.0, d.graph, 1, d.turn);
            DrawGraph(d.y, d.x, d.graph, 0);
        }
        SetDrawBlendMode(0, 0);
        SetDrawBright(255, 255, 255);
        return std::vector<uint32_t>(HeadlessBackBuffer(), HeadlessBackBuffer() + kScreenWidth * kScreenHeight);
    };
    ASSERT_TRUE(plat::gfx::UseBlendPath(BlendPath::Scalar));
    const std::vector<uint32_t> reference = drawFrame();
    for (BlendPath path : {BlendPath::Sse2, BlendPath::Avx2}) {
        if (!plat::gfx::UseBlendPath(path)) continue;
        EXPECT_EQ(drawFrame(), reference) << "path " << int(path);
    }
}

// Turned and scaled draws sample the picture eight pixels at a time where
// the processor allows: any angle, scale, mirror and transparency, pictures
// cut by the screen's edges, the same pixels as one sample at a time.
TEST_F(BlendPathsFrameTest, TurnedDrawsAreTheSameOnEveryPath) {
    PathScope scope;
    if (!plat::gfx::BlendPathAvailable(BlendPath::Avx2)) GTEST_SKIP() << "no AVX2 here";
    std::mt19937 rng(5);
    std::vector<int> graphs;
    for (int i = 0; i < 3; i++) {
        const int w = 3 + static_cast<int>(rng() % 900), h = 3 + static_cast<int>(rng() % 700);
        const int g = LoadRandomPicture(rng, "turned" + std::to_string(i) + ".png", w, h, 29);
        ASSERT_GT(g, 0);
        graphs.push_back(g);
    }
    struct Draw {
        int graph, x, y, trans, turn;
        double scale, angle;
    };
    std::vector<Draw> draws;
    const double scales[] = {1.0, 0.37, 1.5, 2.0, 3.7, -1.0};
    for (int i = 0; i < 40; i++) {
        draws.push_back({graphs[rng() % graphs.size()], static_cast<int>(rng() % 900) - 130,
                         static_cast<int>(rng() % 700) - 110, static_cast<int>(rng() % 2),
                         static_cast<int>(rng() % 2), scales[rng() % 6], (rng() % 6283) / 1000.0});
    }
    auto drawFrame = [&] {
        ClearDrawScreen();
        DrawBox(0, 0, 640, 480, 0x204060u, 1);
        for (const Draw& d : draws) DrawRotaGraph(d.x, d.y, d.scale, d.angle, d.graph, d.trans, d.turn);
        return std::vector<uint32_t>(HeadlessBackBuffer(), HeadlessBackBuffer() + kScreenWidth * kScreenHeight);
    };
    ASSERT_TRUE(plat::gfx::UseBlendPath(BlendPath::Scalar));
    const std::vector<uint32_t> reference = drawFrame();
    ASSERT_TRUE(plat::gfx::UseBlendPath(BlendPath::Avx2));
    EXPECT_EQ(drawFrame(), reference);
}

}  // namespace

namespace {

// Unscaled draws skip the clear ends of each row; the sampled path (a scale
// a hair above 1 picks the same pixels) reads every pixel. Pictures with
// clear borders, holes and clear rows, drawn plain, mirrored and cut by the
// screen's edges in every blend mode, come out the same both ways.
TEST_F(BlendPathsFrameTest, SkippingClearPixelsChangesNothing) {
    std::mt19937 rng(11);
    for (int picture = 0; picture < 4; picture++) {
        const int w = 5 + static_cast<int>(rng() % 90), h = 5 + static_cast<int>(rng() % 90);
        std::vector<uint32_t> px(size_t(w) * h, 0u);
        for (int y = 0; y < h; y++) {
            if (y % 7 == 3) continue;  // a clear row
            const int from = static_cast<int>(rng() % w), to = from + static_cast<int>(rng() % (w - from + 1));
            for (int x = from; x < to; x++) px[size_t(y) * w + x] = rng() % 5 == 0 ? (rng() & 0xFFFFFFu) : rng();
        }
        const std::string name = "spans" + std::to_string(picture) + ".png";
        ASSERT_TRUE(EncodePng(name.c_str(), px.data(), w, h, true));
        const int g = LoadGraph(("./" + name).c_str());
        ASSERT_GT(g, 0);
        for (int trial = 0; trial < 12; trial++) {
            const int cx = static_cast<int>(rng() % 760) - 60, cy = static_cast<int>(rng() % 600) - 60;
            const int mode = trial % 3, turn = (trial / 3) % 2;
            SCOPED_TRACE(testing::Message() << w << " x " << h << " at " << cx << ", " << cy << " mode " << mode
                                            << " turn " << turn);
            auto draw = [&](double scale) {
                ClearDrawScreen();
                DrawBox(0, 0, 640, 480, 0x336699u, 1);
                SetDrawBlendMode(mode, 180);
                DrawRotaGraph(cx, cy, scale, 0.0, g, 1, turn);
                SetDrawBlendMode(0, 0);
                return std::vector<uint32_t>(HeadlessBackBuffer(), HeadlessBackBuffer() + kScreenWidth * kScreenHeight);
            };
            EXPECT_EQ(draw(1.0), draw(1.0 + 1e-12));
        }
    }
}

}  // namespace
