// The row kernels against the blend formulas themselves, on every path:
// rows of every length from 0 to 24 (every way a row can end after whole
// blocks of eight or four), every pen, both directions, with the extremes
// of alpha and colour, and nothing written outside the row; and every
// colour, destination and alpha of one channel under the plain, additive
// and over-black rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "renderer.h"

namespace {

using plat::gfx::BlendPath;
using plat::gfx::Pen;

struct PathScope {
    ~PathScope() { plat::gfx::UseBestBlendPath(); }
};

// x / 255 rounded to nearest (no value the formulas make lies halfway).
uint32_t D(uint32_t x) { return (2 * x + 255) / 510; }

// One destination pixel after one source pixel, by the formulas: the alpha
// A (the source's, or 255 where it is not honoured) is scaled by the level;
// each channel is scaled by its brightness, then either added, D(c * A),
// saturating, or blended, D(c * A + d * (255 - A)). A = 0 leaves d.
uint32_t ByTheFormulas(uint32_t d, uint32_t s, const Pen& pen, bool useAlpha) {
    uint32_t a = useAlpha ? s >> 24 : 255u;
    a = D(a * static_cast<uint32_t>(pen.level));
    if (a == 0) return d;
    uint32_t out = 0;
    for (int ch = 0; ch < 3; ch++) {
        const int shift = 16 - 8 * ch;
        const uint32_t c = D(((s >> shift) & 255u) * static_cast<uint32_t>(pen.bright[ch]));
        const uint32_t dc = (d >> shift) & 255u;
        uint32_t r = pen.additive ? dc + D(c * a) : D(c * a + dc * (255u - a));
        if (r > 255) r = 255;
        out |= r << shift;
    }
    return out;
}

Pen MakePen(bool additive, int level, int r, int g, int b) {
    Pen pen;
    pen.additive = additive;
    pen.level = level;
    pen.bright[0] = r;
    pen.bright[1] = g;
    pen.bright[2] = b;
    return pen;
}

// Source rows that make the kernels take each of their shortcuts at the
// row's ends: extremes mixed pixel by pixel, clear but for the last pixel,
// and opaque but for the first.
uint32_t SourcePixel(int pattern, int i, int n, std::mt19937& rng) {
    const uint32_t rgb = (rng() % 4 == 0) ? (rng() % 2 ? 0x00FFFFFFu : 0u) : rng() & 0x00FFFFFFu;
    switch (pattern) {
    case 0: {
        static const uint32_t kAlphas[] = {0, 255, 1, 254, 128};
        const uint32_t a = i % 6 == 5 ? rng() % 256 : kAlphas[i % 6 % 5];
        return a << 24 | rgb;
    }
    case 1: return (i == n - 1 ? 0x80000000u : 0u) | rgb;
    default: return (i == 0 ? 0x40000000u : 0xFF000000u) | rgb;
    }
}

TEST(BlendRowsTest, EveryRowLengthFollowsTheFormulasAndWritesNothingOutsideTheRow) {
    PathScope scope;
    std::mt19937 rng(2412);
    const struct {
        const char* name;
        Pen pen;
    } pens[] = {
        {"plain", MakePen(false, 255, 255, 255, 255)},
        {"level 1", MakePen(false, 1, 255, 255, 255)},
        {"level 200", MakePen(false, 200, 255, 255, 255)},
        {"brightness", MakePen(false, 255, 0, 128, 254)},
        {"additive", MakePen(true, 255, 255, 255, 255)},
        {"additive, level 90, brightness", MakePen(true, 90, 255, 33, 255)},
    };
    constexpr int kGuard = 9;
    for (BlendPath path : {BlendPath::Scalar, BlendPath::Sse2, BlendPath::Avx2}) {
        if (!plat::gfx::UseBlendPath(path)) continue;
        for (const auto& pc : pens) {
            for (bool useAlpha : {true, false}) {
                for (bool reverse : {false, true}) {
                    for (int n = 0; n <= 24; n++) {
                        for (int pattern = 0; pattern < 3; pattern++) {
                            SCOPED_TRACE(testing::Message() << "path " << int(path) << ", " << pc.name << ", alpha "
                                                            << useAlpha << ", reversed " << reverse << ", " << n
                                                            << " pixels, pattern " << pattern);
                            std::vector<uint32_t> src(size_t(n) + 2 * kGuard), dst(size_t(n) + 2 * kGuard);
                            for (uint32_t& p : src) p = rng();  // the guards too
                            for (uint32_t& p : dst) p = rng() & 0x00FFFFFFu;
                            // Pixel i of the row is read from row[i], or
                            // from row[-i] when reversed.
                            uint32_t* row = reverse ? src.data() + kGuard + n - 1 : src.data() + kGuard;
                            for (int i = 0; i < n; i++) row[reverse ? -i : i] = SourcePixel(pattern, i, n, rng);
                            std::vector<uint32_t> expected = dst;
                            for (int i = 0; i < n; i++) {
                                uint32_t& d = expected[size_t(kGuard + i)];
                                d = ByTheFormulas(d, row[reverse ? -i : i], pc.pen, useAlpha);
                            }
                            if (reverse) {
                                plat::gfx::BlendRowReversed(dst.data() + kGuard, row, n, pc.pen, useAlpha);
                            } else {
                                plat::gfx::BlendRow(dst.data() + kGuard, row, n, pc.pen, useAlpha);
                            }
                            ASSERT_EQ(dst, expected);
                        }
                    }
                }
            }
        }
    }
}

// Every source colour c, destination d and alpha a of a channel, in rows of
// 256 alphas: the plain and additive rows and the row over black follow the
// formulas exactly on the SIMD paths (the scalar path meets the formulas in
// the test above). The destination's channels are d, d + 85 and d + 170, so
// 86 destinations give every (c, d) pair in one channel or another.
TEST(BlendRowsTest, EveryColourDestinationAndAlphaFollowTheFormulas) {
    PathScope scope;
    Pen plain, additive;
    additive.additive = true;
    std::vector<uint32_t> src(256), got(256), black(256);
    for (BlendPath path : {BlendPath::Sse2, BlendPath::Avx2}) {
        if (!plat::gfx::UseBlendPath(path)) continue;
        for (uint32_t c = 0; c < 256; c++) {
            const uint32_t rgb = c << 16 | c << 8 | c;
            for (uint32_t a = 0; a < 256; a++) src[a] = a << 24 | rgb;
            plat::gfx::BlendRowOverBlack(black.data(), src.data(), 256);
            for (uint32_t a = 0; a < 256; a++) {
                ASSERT_EQ(black[a], ByTheFormulas(0, src[a], Pen{}, true)) << "path " << int(path) << " c " << c
                                                                           << " a " << a;
            }
            for (uint32_t d = 0; d <= 85; d++) {
                const uint32_t dst = d << 16 | (d + 85) << 8 | (d + 170);
                for (const Pen* pen : {&plain, &additive}) {
                    const Pen& p = *pen;
                    std::fill(got.begin(), got.end(), dst);
                    plat::gfx::BlendRow(got.data(), src.data(), 256, p, true);
                    for (uint32_t a = 0; a < 256; a++) {
                        if (got[a] == ByTheFormulas(dst, src[a], p, true)) continue;
                        FAIL() << "path " << int(path) << (p.additive ? " additive" : " plain") << " c " << c << " d " << d
                               << " (+85, +170) a " << a;
                    }
                }
            }
        }
    }
}

}  // namespace
