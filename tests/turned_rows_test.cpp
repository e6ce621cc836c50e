// The turned rows kernel (BlendTurnedRows) against the sampling rule, pixel
// by pixel: sample i of row j lies at (x + j * stepRowX + i * ux,
// y + j * stepRowY + i * uy); a sample inside [lowX, limitX) x
// [lowY, limitY) is read with opaqueBits set and blended as BlendRow blends
// one pixel, and every other pixel is left as it was, around the rows too.
//
// The steps are mostly small multiples of one power of two, so that samples
// fall exactly on the picture's edges and the ends of the rows' stretches
// are whole numbers again and again: where finding those ends is off by
// one, a sample comes out wrong or is read from outside the picture (which
// the address sanitizer reports).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

#include "renderer.h"

namespace {

using plat::gfx::BlendPath;
using plat::gfx::Pen;

struct TurnedCase {
    int w, h;
    std::vector<uint32_t> pixels;
    plat::gfx::TurnedRows rows;
    Pen pen;

    std::string Describe() const {
        std::ostringstream out;
        const plat::gfx::TurnedRows& t = rows;
        out << "picture " << w << " x " << h << ", " << t.rows << " rows of " << t.width << ", x " << t.x << " y "
            << t.y << ", row steps " << t.stepRowX << " " << t.stepRowY << ", steps " << t.ux << " " << t.uy
            << ", bounds [" << t.lowX << ", " << t.limitX << ") x [" << t.lowY << ", " << t.limitY << "), opaque bits "
            << t.opaqueBits << ", pen additive " << pen.additive << " level " << pen.level << " bright "
            << pen.bright[0] << " " << pen.bright[1] << " " << pen.bright[2];
        return out.str();
    }
};

// A step of a few units of a power of two, now and then with a stray part.
int64_t Step(std::mt19937& rng, int64_t unit) {
    int64_t v = (static_cast<int64_t>(rng() % 9) - 4) * unit;
    if (rng() % 4 == 0) v += static_cast<int64_t>(rng() % 2001) - 1000;
    return v;
}

TurnedCase MakeCase(std::mt19937& rng) {
    TurnedCase c;
    c.w = 1 + static_cast<int>(rng() % 40);
    c.h = 1 + static_cast<int>(rng() % 40);
    c.pixels.resize(size_t(c.w) * c.h);
    static const uint32_t kAlphas[] = {0, 255, 255, 128, 1, 254};
    for (uint32_t& p : c.pixels) p = kAlphas[rng() % 6] << 24 | (rng() & 0x00FFFFFFu);
    plat::gfx::TurnedRows& t = c.rows;
    const int64_t unit = int64_t(1) << (12 + rng() % 5);
    t.width = 1 + static_cast<int>(rng() % 60);
    t.rows = 1 + static_cast<int>(rng() % 50);
    t.ux = static_cast<int32_t>(Step(rng, unit));
    t.uy = static_cast<int32_t>(Step(rng, unit));
    t.stepRowX = Step(rng, unit);
    t.stepRowY = Step(rng, unit);
    // Starts near the picture, on a unit or off it.
    t.x = (static_cast<int64_t>(rng() % (c.w + 20)) - 10) * 65536 + (rng() % 2 ? 0 : static_cast<int64_t>(rng() % 65536));
    t.y = (static_cast<int64_t>(rng() % (c.h + 20)) - 10) * 65536 + (rng() % 2 ? 0 : static_cast<int64_t>(rng() % 65536));
    t.lowX = 0;
    t.lowY = 0;
    t.limitX = c.w << 16;
    t.limitY = c.h << 16;
    if (rng() % 3 == 0) {  // only part of the picture holds anything
        const int a = static_cast<int>(rng() % c.w), b = static_cast<int>(rng() % c.w);
        t.lowX = std::min(a, b) << 16;
        t.limitX = (std::max(a, b) + 1) << 16;
        const int d = static_cast<int>(rng() % c.h), e = static_cast<int>(rng() % c.h);
        t.lowY = std::min(d, e) << 16;
        t.limitY = (std::max(d, e) + 1) << 16;
    }
    t.pixels = c.pixels.data();
    t.stride = c.w;
    t.opaqueBits = rng() % 4 == 0 ? 0xFF000000u : 0u;
    switch (rng() % 5) {
    case 0: break;  // plain
    case 1: c.pen.level = static_cast<int>(rng() % 256); break;
    case 2: c.pen.additive = true; break;
    case 3:
        c.pen.additive = true;
        c.pen.level = static_cast<int>(rng() % 256);
        break;
    default:
        for (int& b : c.pen.bright) b = static_cast<int>(rng() % 256);
        c.pen.level = rng() % 2 ? 255 : static_cast<int>(rng() % 256);
        break;
    }
    return c;
}

// Whether every sample coordinate of the rows fits in 32 bits, as the
// kernel requires (they lie between those of the corners).
bool Fits(const plat::gfx::TurnedRows& t) {
    for (int64_t j : {int64_t(0), int64_t(t.rows - 1)}) {
        for (int64_t i : {int64_t(0), int64_t(t.width - 1)}) {
            const int64_t x = t.x + j * t.stepRowX + i * t.ux, y = t.y + j * t.stepRowY + i * t.uy;
            if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return false;
        }
    }
    return true;
}

TEST(TurnedRowsTest, EachRowBlendsJustTheSamplesInsideThePicture) {
    if (!plat::gfx::BlendPathAvailable(BlendPath::Avx2)) GTEST_SKIP() << "the kernel needs AVX2";
    std::mt19937 rng(2024);
    constexpr int kMargin = 9;  // pixels around each row that must stay as they were
    int drawnSamples = 0;
    for (int n = 0; n < 4000; n++) {
        TurnedCase c = MakeCase(rng);
        if (!Fits(c.rows)) continue;
        const int stride = c.rows.width + 2 * kMargin;
        std::vector<uint32_t> want(size_t(stride) * (c.rows.rows + 2));
        for (uint32_t& p : want) p = rng() & 0x00FFFFFFu;
        std::vector<uint32_t> got = want;
        // The rule, one sample at a time through the scalar rows.
        ASSERT_TRUE(plat::gfx::UseBlendPath(BlendPath::Scalar));
        const plat::gfx::TurnedRows& t = c.rows;
        for (int64_t j = 0; j < t.rows; j++) {
            for (int64_t i = 0; i < t.width; i++) {
                const int64_t x = t.x + j * t.stepRowX + i * t.ux, y = t.y + j * t.stepRowY + i * t.uy;
                if (x < t.lowX || x >= t.limitX || y < t.lowY || y >= t.limitY) continue;
                const uint32_t s = c.pixels[size_t(y >> 16) * c.w + size_t(x >> 16)] | t.opaqueBits;
                plat::gfx::BlendRow(&want[size_t(j + 1) * stride + kMargin + i], &s, 1, c.pen, true);
                drawnSamples++;
            }
        }
        ASSERT_TRUE(plat::gfx::UseBlendPath(BlendPath::Avx2));
        c.rows.dst = got.data() + stride + kMargin;
        c.rows.dstStride = stride;
        ASSERT_TRUE(plat::gfx::BlendTurnedRows(c.rows, c.pen));
        plat::gfx::UseBestBlendPath();
        ASSERT_EQ(got, want) << "case " << n << ": " << c.Describe();
    }
    EXPECT_GT(drawnSamples, 100000);  // the cases drew, and not only at the edges
}

TEST(TurnedRowsTest, OnlyTheWidestPathDrawsThemAtOnce) {
    Pen pen;
    uint32_t pixel = 0xFFFFFFFFu, screen = 0;
    plat::gfx::TurnedRows t{&screen, 1, 1, 1, 0, 0, 0, 0, 65536, 0, 0, 0, 65536, 65536, &pixel, 1, 0};
    for (BlendPath path : {BlendPath::Scalar, BlendPath::Sse2}) {
        if (!plat::gfx::UseBlendPath(path)) continue;
        EXPECT_FALSE(plat::gfx::BlendTurnedRows(t, pen));
        EXPECT_EQ(screen, 0u);  // nothing drawn: the caller samples row by row
    }
    plat::gfx::UseBestBlendPath();
}

}  // namespace
