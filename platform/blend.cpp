// The pixel arithmetic of every draw: blending rows of straight or
// premultiplied source pixels, and solid colours, onto the back buffer under
// the blend mode and brightness in force. The formulas are in
// renderer.h; the SSE2 paths compute exactly what the scalar paths
// compute, four pixels at a time, and the AVX2 paths (taken where the
// processor has AVX2) eight at a time, so results never depend on the
// machine.
#include <algorithm>
#include <cstring>
#include <utility>

#include "renderer.h"

#if defined(__SSE2__) && !defined(ZORNE_BLEND_SCALAR)
#include <emmintrin.h>
#define ZORNE_BLEND_SSE2 1
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(ZORNE_BLEND_SCALAR)
#include <immintrin.h>
#define ZORNE_BLEND_AVX2 1
#endif

namespace plat::gfx {
namespace {

// x / 255 rounded to nearest, exact for 0 <= x <= 65025.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

constexpr uint32_t kRgbMask = 0x00FFFFFFu;

// One pixel by the formulas, specialised on which parts apply.
template <bool kAlpha, bool kBright, bool kLevel, bool kAdd>
inline uint32_t BlendPixel(uint32_t d, uint32_t s, const Pen& pen) {
    uint32_t a = kAlpha ? (s >> 24) : 255u;
    if (kLevel) a = Div255(a * static_cast<uint32_t>(pen.level));
    if (a == 0) return d;
    uint32_t out = 0;
    for (int ch = 0; ch < 3; ch++) {
        const int shift = 16 - 8 * ch;  // r, g, b
        uint32_t c = (s >> shift) & 255u;
        if (kBright) c = Div255(c * static_cast<uint32_t>(pen.bright[ch]));
        uint32_t dc = (d >> shift) & 255u;
        uint32_t r;
        if (kAdd) {
            r = dc + Div255(c * a);
            if (r > 255) r = 255;
        } else {
            r = Div255(c * a + dc * (255u - a));
        }
        out |= r << shift;
    }
    return out;
}

#if ZORNE_BLEND_SSE2
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i BroadcastAlpha(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xFF), 0xFF);
}
#endif

// The pixels of a row from i on, one at a time.
template <bool kAlpha, bool kBright, bool kLevel, bool kAdd, bool kReverse>
inline void RowScalar(uint32_t* dst, const uint32_t* src, int i, int n, const Pen& pen) {
    for (; i < n; i++) {
        uint32_t s = kReverse ? src[-i] : src[i];
        if (!kAlpha && !kBright && !kLevel && !kAdd) {
            dst[i] = s & kRgbMask;
        } else {
            dst[i] = BlendPixel<kAlpha, kBright, kLevel, kAdd>(dst[i], s, pen);
        }
    }
}

// A row of straight pixels. kReverse reads the source right to left;
// kSimd false keeps to the scalar arithmetic (the tests' reference).
template <bool kAlpha, bool kBright, bool kLevel, bool kAdd, bool kReverse, bool kSimd = true>
void Row(uint32_t* dst, const uint32_t* src, int n, const Pen& pen) {
    int i = 0;
#if ZORNE_BLEND_SSE2
    if (kSimd) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i c255 = _mm_set1_epi16(255);
    const __m128i rgbMask = _mm_set1_epi32(static_cast<int>(kRgbMask));
    const __m128i level = _mm_set1_epi16(static_cast<short>(pen.level));
    // Lanes are b, g, r, a per pixel; the alpha lane is left as it is.
    const __m128i bright = _mm_set_epi16(255, static_cast<short>(pen.bright[0]), static_cast<short>(pen.bright[1]),
                                         static_cast<short>(pen.bright[2]), 255,
                                         static_cast<short>(pen.bright[0]), static_cast<short>(pen.bright[1]),
                                         static_cast<short>(pen.bright[2]));
    const __m128i constAlpha = kLevel ? level : c255;  // used when the alpha is not honoured
    for (; i + 4 <= n; i += 4) {
        __m128i s;
        if (kReverse) {
            s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src - i - 3));
            s = _mm_shuffle_epi32(s, 0x1B);
        } else {
            s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        }
        if (kAlpha) {
            __m128i a32 = _mm_srli_epi32(s, 24);
            int zeroMask = _mm_movemask_epi8(_mm_cmpeq_epi32(a32, zero));
            if (zeroMask == 0xFFFF) continue;  // four transparent pixels
            if (!kBright && !kLevel && !kAdd) {
                int fullMask = _mm_movemask_epi8(_mm_cmpeq_epi32(a32, _mm_set1_epi32(255)));
                if (fullMask == 0xFFFF) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(s, rgbMask));
                    continue;
                }
            }
        } else if (!kBright && !kLevel && !kAdd) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(s, rgbMask));
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i slo = _mm_unpacklo_epi8(s, zero);
        __m128i shi = _mm_unpackhi_epi8(s, zero);
        __m128i alo, ahi;
        if (kAlpha) {
            alo = BroadcastAlpha(slo);
            ahi = BroadcastAlpha(shi);
            if (kLevel) {
                alo = Div255x8(_mm_mullo_epi16(alo, level));
                ahi = Div255x8(_mm_mullo_epi16(ahi, level));
            }
        } else {
            alo = constAlpha;
            ahi = constAlpha;
        }
        if (kBright) {
            slo = Div255x8(_mm_mullo_epi16(slo, bright));
            shi = Div255x8(_mm_mullo_epi16(shi, bright));
        }
        __m128i r;
        if (kAdd) {
            __m128i tlo = Div255x8(_mm_mullo_epi16(slo, alo));
            __m128i thi = Div255x8(_mm_mullo_epi16(shi, ahi));
            r = _mm_adds_epu8(d, _mm_packus_epi16(tlo, thi));
        } else {
            __m128i dlo = _mm_unpacklo_epi8(d, zero);
            __m128i dhi = _mm_unpackhi_epi8(d, zero);
            __m128i rlo = Div255x8(_mm_add_epi16(_mm_mullo_epi16(slo, alo), _mm_mullo_epi16(dlo, _mm_sub_epi16(c255, alo))));
            __m128i rhi = Div255x8(_mm_add_epi16(_mm_mullo_epi16(shi, ahi), _mm_mullo_epi16(dhi, _mm_sub_epi16(c255, ahi))));
            r = _mm_packus_epi16(rlo, rhi);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(r, rgbMask));
    }
    }
#endif
    RowScalar<kAlpha, kBright, kLevel, kAdd, kReverse>(dst, src, i, n, pen);
}

#if ZORNE_BLEND_AVX2
// The AVX2 rows work eight pixels at a time with D(x) = (x + 128) * 257 >> 16,
// which equals the two-shift form for every x the formulas produce
// (0..65025). Its two constants can be built once per row and kept in
// registers: left to itself the compiler rebuilds them inside the loops
// from a general register.
struct Div255Constants {
    __m256i add, times;
};

__attribute__((target("avx2"), always_inline)) inline Div255Constants MakeDiv255Constants() {
    __m256i add = _mm256_set1_epi16(128), times = _mm256_set1_epi16(257);
    asm("" : "+x"(add), "+x"(times));
    return Div255Constants{add, times};
}

__attribute__((target("avx2"), always_inline)) inline __m256i Div255x16(__m256i x, const Div255Constants& k) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, k.add), k.times);
}

// The same where a row keeps no constants of its own.
__attribute__((target("avx2"), always_inline)) inline __m256i Div255x16(__m256i x) {
    return Div255x16(x, Div255Constants{_mm256_set1_epi16(128), _mm256_set1_epi16(257)});
}

// Eight pixels blended by the formulas, each 16-bit lane holding one
// channel: the blue and red bytes of each pixel in one vector and the green
// byte in another, whose upper lanes are 0, so no byte needs moving across
// lanes and the result's top byte comes out 0. Lanes of clear pixels come
// out as d without its top byte (D(d * 255) = d).
template <bool kAlpha, bool kBright, bool kLevel, bool kAdd>
__attribute__((target("avx2"), always_inline)) inline __m256i BlendEight(__m256i s, __m256i d, __m256i level,
                                                                         __m256i brightRb, __m256i brightGa,
                                                                         const Div255Constants& k) {
    const __m256i evenBytes = _mm256_set1_epi16(0x00FF);
    const __m256i c255w = _mm256_set1_epi16(255);
    // The alpha A of each pixel in both of its 16-bit halves: the pixel's
    // top byte copied into both low bytes; with a level, D(alpha * level),
    // and without the alpha, the level itself (D(255 * level) = level).
    const __m256i alphaToHalves = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1,
                                                   3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    __m256i a = kAlpha ? _mm256_shuffle_epi8(s, alphaToHalves) : c255w;
    if (kLevel) a = kAlpha ? Div255x16(_mm256_mullo_epi16(a, level), k) : level;
    const __m256i greenToLow = _mm256_setr_epi8(1, -1, -1, -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1, 1, -1, -1,
                                                -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1);
    __m256i sRb = _mm256_and_si256(s, evenBytes);
    __m256i sGa = _mm256_shuffle_epi8(s, greenToLow);
    if (kBright) {
        sRb = Div255x16(_mm256_mullo_epi16(sRb, brightRb), k);
        sGa = Div255x16(_mm256_mullo_epi16(sGa, brightGa), k);
    }
    if (kAdd) {
        const __m256i tRb = Div255x16(_mm256_mullo_epi16(sRb, a), k);
        const __m256i tGa = Div255x16(_mm256_mullo_epi16(sGa, a), k);
        const __m256i rgbMask = _mm256_set1_epi32(static_cast<int>(kRgbMask));
        return _mm256_adds_epu8(_mm256_and_si256(d, rgbMask), _mm256_or_si256(tRb, _mm256_slli_epi16(tGa, 8)));
    }
    const __m256i inv = _mm256_xor_si256(a, c255w);
    const __m256i dRb = _mm256_and_si256(d, evenBytes);
    const __m256i dGa = _mm256_shuffle_epi8(d, greenToLow);
    const __m256i rRb = Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(sRb, a), _mm256_mullo_epi16(dRb, inv)), k);
    const __m256i rGa = Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(sGa, a), _mm256_mullo_epi16(dGa, inv)), k);
    return _mm256_or_si256(rRb, _mm256_slli_epi16(rGa, 8));
}

// Eight source pixels from pixel i of the row on.
template <bool kReverse>
__attribute__((target("avx2"), always_inline)) inline __m256i LoadEight(const uint32_t* src, int i) {
    if (!kReverse) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - i - 7)), reverse);
}

template <bool kAlpha, bool kBright, bool kLevel, bool kAdd, bool kReverse>
__attribute__((target("avx2"), always_inline)) inline void RowAvx2(uint32_t* dst, const uint32_t* src, int n,
                                                                   const Pen& pen) {
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(~kRgbMask));
    const __m256i rgbMask = _mm256_set1_epi32(static_cast<int>(kRgbMask));
    const __m256i level = _mm256_set1_epi16(static_cast<short>(pen.level));
    // Lanes are (b, r) and (g, 0) per pixel.
    const __m256i brightRb = _mm256_set1_epi32(pen.bright[2] | pen.bright[0] << 16);
    const __m256i brightGa = _mm256_set1_epi32(pen.bright[1]);
    const Div255Constants k = MakeDiv255Constants();
    constexpr bool kPlain = !kBright && !kLevel && !kAdd;
    // Blends eight source pixels onto the eight at dst + at, skipping the
    // arithmetic where all eight are clear, or opaque under a plain pen.
    const auto block = [&](__m256i s, __m256i d, int at) __attribute__((target("avx2"), always_inline)) {
        if (kAlpha) {
            if (_mm256_testz_si256(s, alphaBits)) return;  // eight transparent pixels
            if (kPlain && _mm256_testc_si256(s, alphaBits)) {  // eight opaque pixels
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + at), _mm256_and_si256(s, rgbMask));
                return;
            }
        } else if (kPlain) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + at), _mm256_and_si256(s, rgbMask));
            return;
        }
        const __m256i r = BlendEight<kAlpha, kBright, kLevel, kAdd>(s, d, level, brightRb, brightGa, k);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + at), r);
    };
    const auto dstEight = [&](int at) __attribute__((target("avx2"), always_inline)) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + at));
    };
    if (n < 8) {
        // A row of one to seven pixels: one block through masked loads and
        // stores, which touch no pixel outside the row.
        if (n <= 0) return;
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i inRow = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), lanes);
        __m256i s;
        if (kReverse) {
            // Lane k of the load is the pixel 7 - k places left of src[0].
            const __m256i wanted = _mm256_cmpgt_epi32(lanes, _mm256_set1_epi32(7 - n));
            s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src - 7), wanted);
            s = _mm256_permutevar8x32_epi32(s, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
        } else {
            s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src), inRow);
        }
        const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), inRow);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), inRow,
                               BlendEight<kAlpha, kBright, kLevel, kAdd>(s, d, level, brightRb, brightGa, k));
        return;
    }
    // Whole blocks until eight to fifteen pixels are left.
    int i = 0;
    for (; i + 16 <= n; i += 8) block(LoadEight<kReverse>(src, i), dstEight(i), i);
    if (n - i == 8) {
        block(LoadEight<kReverse>(src, i), dstEight(i), i);
        return;
    }
    // Nine to fifteen: the last eight pixels are blended from the pixels as
    // they were before the block at i wrote over some of them, so those
    // come out the same twice, and no masked load or store is needed.
    const __m256i lastS = LoadEight<kReverse>(src, n - 8);
    const __m256i lastD = dstEight(n - 8);
    block(LoadEight<kReverse>(src, i), dstEight(i), i);
    block(lastS, lastD, n - 8);
}
#endif

#if ZORNE_BLEND_AVX2
// Many rows of a draw in one call. While a short row is blended, the
// pixels two rows on are fetched: small draws strewn over the screen
// otherwise wait for each row's pixels.
template <bool kAlpha, bool kBright, bool kLevel, bool kAdd, bool kReverse>
__attribute__((target("avx2"))) void RowsAvx2(uint32_t* dst, int dstStride, const uint32_t* src, int srcStride, int n,
                                              int rows, const Pen& pen) {
    for (int r = 0; r < rows; r++, dst += dstStride, src += srcStride) {
        if (n <= 64 && r + 2 < rows) {
            const char* ahead = reinterpret_cast<const char*>(dst + 2 * dstStride);
            for (int at = 0; at < n * 4; at += 64) _mm_prefetch(ahead + at, _MM_HINT_T0);
            _mm_prefetch(ahead + n * 4 - 1, _MM_HINT_T0);
        }
        RowAvx2<kAlpha, kBright, kLevel, kAdd, kReverse>(dst, src, n, pen);
    }
}
#endif

#if ZORNE_BLEND_AVX2
// Eight samples at a time through a gather. The lanes are 32 bits: every
// coordinate sampled is below 2^30 and every index below 2^28, and the
// wrapping sums of the steps give each exactly.
__attribute__((target("avx2"))) int SampleRowAvx2(uint32_t* out, int n, const uint32_t* pixels, int stride,
                                                  int64_t sx, int64_t sy, int64_t ux, int64_t uy,
                                                  uint32_t opaqueBits) {
    const auto low32 = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); };
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i x = _mm256_add_epi32(_mm256_set1_epi32(low32(sx)), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(low32(ux))));
    __m256i y = _mm256_add_epi32(_mm256_set1_epi32(low32(sy)), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(low32(uy))));
    const __m256i stepX = _mm256_set1_epi32(low32(ux * 8));
    const __m256i stepY = _mm256_set1_epi32(low32(uy * 8));
    const __m256i rowLength = _mm256_set1_epi32(stride);
    const __m256i bits = _mm256_set1_epi32(static_cast<int>(opaqueBits));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i index =
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(y, 16), rowLength), _mm256_srli_epi32(x, 16));
        const __m256i px = _mm256_i32gather_epi32(reinterpret_cast<const int*>(pixels), index, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_or_si256(px, bits));
        x = _mm256_add_epi32(x, stepX);
        y = _mm256_add_epi32(y, stepY);
    }
    return i;
}

// floor(a / b) for b > 0, given inverse = 1 / b: the quotient taken as a
// product in floating point, far quicker than a 64-bit integer division,
// then set right by whole steps (it is off by at most one while a and b
// stay below 2^41 in size, exact in a double).
int64_t FloorDiv(int64_t a, int64_t b, double inverse) {
    int64_t q = static_cast<int64_t>(static_cast<double>(a) * inverse);
    while (q * b > a) q--;
    while ((q + 1) * b <= a) q++;
    return q;
}

// The stretch [lo, hi) of each turned row whose samples lie inside the
// picture, found exactly with no division past the first row: along one
// axis, sample i of row j lies at x + j * rowStep + i * step, and it is
// inside while low <= it < limit; each end of the stretch is a ceiling of a
// quotient that changes by the same amount from row to row, so it is kept
// as a quotient and a remainder and moved on by whole steps. The four ends
// (the first sample inside and the first past it, along x and along y) move
// together in the 64-bit lanes of one vector: kept one by one, they took
// more registers than the kernel has spare and cost a row as much as its
// blocks. Along an axis with a step of 0 a row is inside whole or not at
// all: the rows inside are found once.
class TurnedSpans {
public:
    __attribute__((target("avx2"))) explicit TurnedSpans(const TurnedRows& t) : width_(t.width) {
        // Lanes 0 and 1 hold the x ends, 2 and 3 the y ends. Each axis is
        // turned to face forwards first: with a negative step,
        // -limit < -x - i * step <= -low. A row step matters only from the
        // second row on.
        struct Along {
            int64_t x, rowStep, step, low, limit;
        };
        const Along axes[2] = {{t.x, t.rows > 1 ? t.stepRowX : 0, t.ux, t.lowX, t.limitX},
                               {t.y, t.rows > 1 ? t.stepRowY : 0, t.uy, t.lowY, t.limitY}};
        alignas(32) double lessEnds[4], steps[4], rowSteps[4];
        bool fixed[2];
        for (int a = 0; a < 2; a++) {
            Along v = axes[a];
            fixed[a] = v.step == 0;
            if (fixed[a]) {
                RowsInside(v.x, v.rowStep, v.low, v.limit, t.rows);
                v = Along{0, 0, 1, 0, 0};  // lanes that stay put
            } else if (v.step < 0) {
                v = Along{-v.x, -v.rowStep, -v.step, 1 - v.limit, 1 - v.low};
            }
            // -n for the ends n = low - x and limit - x: ceil(n / step) is
            // -floor(-n / step).
            lessEnds[2 * a] = static_cast<double>(v.x - v.low);
            lessEnds[2 * a + 1] = static_cast<double>(v.x - v.limit);
            steps[2 * a] = steps[2 * a + 1] = static_cast<double>(v.step);
            rowSteps[2 * a] = rowSteps[2 * a + 1] = static_cast<double>(v.rowStep);
        }
        // Every value below lies under 2^41 in size, where a double holds
        // it and each product of two of them exactly.
        const __m256d step = _mm256_load_pd(steps);
        const __m256d inverse = _mm256_div_pd(_mm256_set1_pd(1.0), step);
        const __m256d lessEnd = _mm256_load_pd(lessEnds), rowStep = _mm256_load_pd(rowSteps);
        const __m256d lessC = FloorDivLanes(lessEnd, step, inverse);
        const __m256d q = FloorDivLanes(rowStep, step, inverse);
        // c = ceil(n / step) and r = c * step - n = -n - floor(-n / step) * step.
        c_ = ToInt64(_mm256_sub_pd(_mm256_setzero_pd(), lessC));
        r_ = ToInt64(_mm256_sub_pd(lessEnd, _mm256_mul_pd(lessC, step)));
        step_ = ToInt64(step);
        qPlusOne_ = ToInt64(_mm256_add_pd(q, _mm256_set1_pd(1.0)));
        rem_ = ToInt64(_mm256_sub_pd(rowStep, _mm256_mul_pd(q, step)));
        // A fixed axis lets every sample of a row in that it lets in at all.
        if (fixed[0] || fixed[1]) {
            alignas(32) int64_t c[4];
            _mm256_store_si256(reinterpret_cast<__m256i*>(c), c_);
            for (int a = 0; a < 2; a++) {
                if (!fixed[a]) continue;
                c[2 * a] = INT64_MIN / 4;
                c[2 * a + 1] = INT64_MAX / 4;
            }
            c_ = _mm256_load_si256(reinterpret_cast<const __m256i*>(c));
        }
    }

    // The stretch of the next row (the first call gives row 0's).
    __attribute__((target("avx2"), always_inline)) void Next(int* lo, int* hi) {
        const __m128i xs = _mm256_castsi256_si128(c_), ys = _mm256_extracti128_si256(c_, 1);
        const int64_t from = std::max({int64_t(0), int64_t(_mm_cvtsi128_si64(xs)), int64_t(_mm_cvtsi128_si64(ys))});
        int64_t to = std::min({int64_t(width_), int64_t(_mm_extract_epi64(xs, 1)), int64_t(_mm_extract_epi64(ys, 1))});
        if (j_ < firstRow_ || j_ >= endRow_) to = 0;
        j_++;
        *lo = static_cast<int>(from);
        *hi = static_cast<int>(std::max(from, to));
        // r += rem; with a carry (r >= step), r -= step and c -= q + 1,
        // else c -= q.
        const __m256i r = _mm256_add_epi64(r_, rem_);
        const __m256i over = _mm256_sub_epi64(r, step_);
        const __m256i noCarry = _mm256_cmpgt_epi64(_mm256_setzero_si256(), over);
        r_ = _mm256_add_epi64(over, _mm256_and_si256(step_, noCarry));
        c_ = _mm256_sub_epi64(_mm256_sub_epi64(c_, qPlusOne_), noCarry);
    }

private:
    // floor(a / b) in each lane for b > 0, given inverse = 1 / b: the
    // quotient taken as a product, then set right by one either way (it is
    // off by at most one while a and b stay below 2^41 in size).
    __attribute__((target("avx2"))) static __m256d FloorDivLanes(__m256d a, __m256d b, __m256d inverse) {
        const __m256d one = _mm256_set1_pd(1.0);
        __m256d q = _mm256_floor_pd(_mm256_mul_pd(a, inverse));
        q = _mm256_sub_pd(q, _mm256_and_pd(one, _mm256_cmp_pd(_mm256_mul_pd(q, b), a, _CMP_GT_OQ)));
        return _mm256_add_pd(q, _mm256_and_pd(one, _mm256_cmp_pd(_mm256_mul_pd(_mm256_add_pd(q, one), b), a,
                                                                 _CMP_LE_OQ)));
    }

    // Whole numbers below 2^51 in size, as 64-bit integers: added to
    // 2^52 + 2^51, a double holds the number in its low bits.
    __attribute__((target("avx2"))) static __m256i ToInt64(__m256d v) {
        const __m256d magic = _mm256_set1_pd(6755399441055744.0);
        return _mm256_sub_epi64(_mm256_castpd_si256(_mm256_add_pd(v, magic)), _mm256_castpd_si256(magic));
    }

    // Narrows the rows let in to those j of [0, rows) with
    // low <= x + j * rowStep < limit.
    void RowsInside(int64_t x, int64_t rowStep, int64_t low, int64_t limit, int rows) {
        int64_t first = 0, end = rows;
        if (rowStep == 0) {
            if (x < low || x >= limit) end = 0;
        } else {
            if (rowStep < 0) {
                x = -x;
                rowStep = -rowStep;
                const int64_t newLow = 1 - limit;
                limit = 1 - low;
                low = newLow;
            }
            // [ceil((low - x) / rowStep), ceil((limit - x) / rowStep))
            const double inverse = 1.0 / static_cast<double>(rowStep);
            first = -FloorDiv(x - low, rowStep, inverse);
            end = -FloorDiv(x - limit, rowStep, inverse);
        }
        firstRow_ = std::max(firstRow_, first);
        endRow_ = std::min(endRow_, end);
    }

    int width_;
    int64_t j_ = 0;
    int64_t firstRow_ = INT64_MIN, endRow_ = INT64_MAX;  // the rows both axes let in
    __m256i c_, r_, step_, qPlusOne_, rem_;
};

// Turned rows: each row's stretch of samples inside the picture
// (TurnedSpans), sampled eight at a time from their coordinates in 32-bit
// lanes and blended as by BlendEight, with no row of samples written out in
// between. The eight samples are read one by one: on some processors this
// runs on, a gather instruction costs more than eight loads. A stretch of
// nine or more samples ends with an overlapping block, as in RowAvx2; a
// shorter one is blended as a block of eight whose lanes outside it come
// out clear, which leaves their pixels as they are.
//
// kOpaque: opaqueBits makes every sample opaque (a picture drawn without
// its alpha, or a copy made for an additive pen), and the pen is plainly
// additive: each block is added whole with no test of its alpha, lanes
// outside the picture adding nothing. Bullets are drawn so.
template <bool kBright, bool kLevel, bool kAdd, bool kOpaque = false>
__attribute__((target("avx2"))) void TurnedRowsAvx2(const TurnedRows& t, const Pen& pen) {
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(~kRgbMask));
    const __m256i rgbMask = _mm256_set1_epi32(static_cast<int>(kRgbMask));
    const __m256i level = _mm256_set1_epi16(static_cast<short>(pen.level));
    const __m256i brightRb = _mm256_set1_epi32(pen.bright[2] | pen.bright[0] << 16);
    const __m256i brightGa = _mm256_set1_epi32(pen.bright[1]);
    const Div255Constants k = MakeDiv255Constants();
    constexpr bool kPlain = !kBright && !kLevel && !kAdd;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // Lane sums wrap in 32 bits; every sum the rows take lies in range, so
    // each comes out exact.
    const __m256i laneX = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(t.ux));
    const __m256i laneY = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(t.uy));
    const __m256i eightX = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(t.ux) * 8u));
    const __m256i eightY = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(t.uy) * 8u));
    const __m256i all = _mm256_set1_epi32(-1);
    // Each lane's index x + y * stride in one multiply-add of 16-bit halves:
    // the whole-pixel x and y of a sample inside the picture, and the row
    // length, are below 2^15 (no picture side is longer), so the halves are
    // positive and the sum exact; lanes outside the picture are masked off.
    static_assert(kMaxPictureSide < (1 << 15));
    const __m256i oneAndRowLength = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(t.stride) << 16 | 1u));
    const __m256i bits = _mm256_set1_epi32(static_cast<int>(t.opaqueBits));
    const auto low32 = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); };
    // Under a plain additive pen, an opaque black sample changes nothing as
    // a clear one does, and keeps a block of opaque samples added whole.
    constexpr bool kPlainAdd = kAdd && !kBright && !kLevel;
    const __m256i nothing = kPlainAdd ? alphaBits : _mm256_setzero_si256();
    // The samples of the lanes at (X, Y), those outside `valid` adding or
    // blending nothing.
    const auto sample = [&](__m256i X, __m256i Y, __m256i valid) __attribute__((target("avx2"), always_inline)) {
        // (x, y) as the low and high halves of each lane: y is Y's high half.
        const __m256i xy = _mm256_blend_epi16(_mm256_srli_epi32(X, 16), Y, 0xAA);
        const __m256i index = _mm256_and_si256(valid, _mm256_madd_epi16(xy, oneAndRowLength));
        // The indices leave the vector two to a 64-bit move, half the
        // moves one by one would take, and are parted in general registers.
        const __m128i low = _mm256_castsi256_si128(index), high = _mm256_extracti128_si256(index, 1);
        const uint64_t pairs[4] = {uint64_t(_mm_cvtsi128_si64(low)), uint64_t(_mm_extract_epi64(low, 1)),
                                   uint64_t(_mm_cvtsi128_si64(high)), uint64_t(_mm_extract_epi64(high, 1))};
        const auto at = [&](int k) __attribute__((always_inline)) {
            return static_cast<int>(t.pixels[static_cast<uint32_t>(pairs[k / 2] >> (32 * (k % 2)))]);
        };
        const __m256i px = _mm256_setr_epi32(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7));
        // Opaque samples to be added keep only their colour (none outside).
        if (kOpaque) return _mm256_and_si256(valid, _mm256_and_si256(px, rgbMask));
        return _mm256_or_si256(_mm256_and_si256(valid, _mm256_or_si256(px, bits)), _mm256_andnot_si256(valid, nothing));
    };
    __m256i X, Y;
    int64_t x = 0, y = 0;
    // The lanes of the block that starts at sample i of the row.
    const auto lanesAt = [&](int i) __attribute__((target("avx2"), always_inline)) {
        X = _mm256_add_epi32(_mm256_set1_epi32(low32(x + i * int64_t(t.ux))), laneX);
        Y = _mm256_add_epi32(_mm256_set1_epi32(low32(y + i * int64_t(t.uy))), laneY);
    };
    static_assert(!kOpaque || kPlainAdd, "only a plain additive pen adds opaque samples whole");
    const auto blend = [&](__m256i s, __m256i d) __attribute__((target("avx2"), always_inline)) {
        if (kOpaque) return _mm256_adds_epu8(_mm256_and_si256(d, rgbMask), s);
        return BlendEight<true, kBright, kLevel, kAdd>(s, d, level, brightRb, brightGa, k);
    };
    const auto block = [&](__m256i s, __m256i d, uint32_t* at) __attribute__((target("avx2"), always_inline)) {
        if (kOpaque) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), blend(s, d));
            return;
        }
        if (_mm256_testz_si256(s, alphaBits)) return;  // eight clear samples
        if (kPlain && _mm256_testc_si256(s, alphaBits)) {  // eight opaque ones
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), _mm256_and_si256(s, rgbMask));
            return;
        }
        if (kPlainAdd && _mm256_testc_si256(s, alphaBits)) {
            // Eight opaque samples added whole: D(c * 255) = c (a pen
            // applied beforehand, ApplyPen, comes out so).
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(at),
                                _mm256_adds_epu8(_mm256_and_si256(d, rgbMask), _mm256_and_si256(s, rgbMask)));
            return;
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), blend(s, d));
    };
    const auto load = [&](const uint32_t* at) __attribute__((target("avx2"), always_inline)) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    };
    const int n = t.width;
    TurnedSpans spans(t);
    for (int j = 0; j < t.rows; j++) {
        x = t.x + j * t.stepRowX;
        y = t.y + j * t.stepRowY;
        uint32_t* dst = t.dst + size_t(j) * t.dstStride;
        int lo, hi;
        spans.Next(&lo, &hi);
        // The pixels two rows on are fetched meanwhile: small draws strewn
        // over the screen otherwise wait for each row's pixels.
        if (j + 2 < t.rows) {
            const char* ahead = reinterpret_cast<const char*>(dst + 2 * size_t(t.dstStride) + lo);
            _mm_prefetch(ahead, _MM_HINT_T0);
            _mm_prefetch(ahead + 64, _MM_HINT_T0);
        }
        if (lo >= hi) continue;
        if (hi - lo < 8) {
            // One block, through masked loads and stores when the row is
            // shorter than eight pixels.
            const int start = n < 8 ? 0 : std::min(lo, n - 8);
            const __m256i i = _mm256_add_epi32(lanes, _mm256_set1_epi32(start));
            const __m256i valid = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(lo), i),
                                                      _mm256_cmpgt_epi32(_mm256_set1_epi32(hi), i));
            lanesAt(start);
            const __m256i s = sample(X, Y, valid);
            if (n >= 8) {
                block(s, load(dst + start), dst + start);
            } else if (kOpaque || !_mm256_testz_si256(s, alphaBits)) {
                const __m256i inRow = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), lanes);
                const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), inRow);
                _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), inRow, blend(s, d));
            }
            continue;
        }
        int i = lo;
        lanesAt(i);
        for (; i + 16 <= hi; i += 8) {
            block(sample(X, Y, all), load(dst + i), dst + i);
            X = _mm256_add_epi32(X, eightX);
            Y = _mm256_add_epi32(Y, eightY);
        }
        if (hi - i == 8) {
            block(sample(X, Y, all), load(dst + i), dst + i);
            continue;
        }
        // Nine to fifteen left: the last eight are blended from the pixels
        // as they were before the block at i wrote over some of them.
        const __m256i s = sample(X, Y, all);
        lanesAt(hi - 8);
        const __m256i lastS = sample(X, Y, all);
        const __m256i lastD = load(dst + hi - 8);
        block(s, load(dst + i), dst + i);
        block(lastS, lastD, dst + hi - 8);
    }
}

using TurnedFn = void (*)(const TurnedRows&, const Pen&);

// By index: bit 0 brightness, 1 level, 2 additive.
constexpr TurnedFn kTurnedAvx2[8] = {
    &TurnedRowsAvx2<false, false, false>, &TurnedRowsAvx2<true, false, false>,
    &TurnedRowsAvx2<false, true, false>,  &TurnedRowsAvx2<true, true, false>,
    &TurnedRowsAvx2<false, false, true>,  &TurnedRowsAvx2<true, false, true>,
    &TurnedRowsAvx2<false, true, true>,   &TurnedRowsAvx2<true, true, true>,
};
#endif

#if ZORNE_BLEND_AVX2
// Fills eight pixels at a time: d = D(term + d * inv) per channel, where
// the terms are c' * A of each channel; returns the pixels done.
__attribute__((target("avx2"))) int FillBlendAvx2(uint32_t* dst, int n, uint32_t termR, uint32_t termG,
                                                  uint32_t termB, uint32_t inv) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i terms =
        _mm256_set1_epi64x(static_cast<long long>(uint64_t(termB) | uint64_t(termG) << 16 | uint64_t(termR) << 32));
    const __m256i invv = _mm256_set1_epi16(static_cast<short>(inv));
    const __m256i rgbMask = _mm256_set1_epi32(static_cast<int>(kRgbMask));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i rlo = Div255x16(_mm256_add_epi16(terms, _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), invv)));
        const __m256i rhi = Div255x16(_mm256_add_epi16(terms, _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), invv)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_and_si256(_mm256_packus_epi16(rlo, rhi), rgbMask));
    }
    return i;
}

// Adds one colour to eight pixels at a time, saturating; returns the pixels
// done.
__attribute__((target("avx2"))) int FillAddAvx2(uint32_t* dst, int n, uint32_t add) {
    const __m256i addv = _mm256_set1_epi32(static_cast<int>(add));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_adds_epu8(d, addv));
    }
    return i;
}

// Premultiplied pixels eight at a time by the formulas; returns the pixels
// done. A pixel that is 0 changes nothing, as the formulas give.
template <bool kPlain, bool kAdd>
__attribute__((target("avx2"))) int PremultipliedAvx2(uint32_t* dst, const uint32_t* src, int n, const Pen& pen) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c255w = _mm256_set1_epi16(255);
    const __m256i rgbMask = _mm256_set1_epi32(static_cast<int>(kRgbMask));
    const __m256i level = _mm256_set1_epi16(static_cast<short>(pen.level));
    const short br = static_cast<short>(pen.bright[0]), bg = static_cast<short>(pen.bright[1]),
                bb = static_cast<short>(pen.bright[2]);
    const __m256i bright = _mm256_setr_epi16(bb, bg, br, 255, bb, bg, br, 255, bb, bg, br, 255, bb, bg, br, 255);
    const __m256i alphaLo = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1, 3,
                                             -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i alphaHi = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11, -1,
                                             11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_testz_si256(s, s)) continue;  // eight empty pixels
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i clo = _mm256_unpacklo_epi8(s, zero);
        __m256i chi = _mm256_unpackhi_epi8(s, zero);
        __m256i alo = _mm256_shuffle_epi8(s, alphaLo);
        __m256i ahi = _mm256_shuffle_epi8(s, alphaHi);
        if (!kPlain) {
            clo = Div255x16(_mm256_mullo_epi16(Div255x16(_mm256_mullo_epi16(clo, bright)), level));
            chi = Div255x16(_mm256_mullo_epi16(Div255x16(_mm256_mullo_epi16(chi, bright)), level));
            alo = Div255x16(_mm256_mullo_epi16(alo, level));
            ahi = Div255x16(_mm256_mullo_epi16(ahi, level));
        }
        __m256i r;
        if (kAdd) {
            r = _mm256_adds_epu8(d, _mm256_packus_epi16(clo, chi));
        } else {
            const __m256i tlo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_xor_si256(alo, c255w)));
            const __m256i thi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_xor_si256(ahi, c255w)));
            r = _mm256_packus_epi16(_mm256_add_epi16(clo, tlo), _mm256_add_epi16(chi, thi));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_and_si256(r, rgbMask));
    }
    return i;
}
#endif

#if ZORNE_BLEND_AVX2
// A plain alpha-honoured row onto black, eight pixels at a time, without
// reading the destination: d = D(c * a); returns the pixels done.
__attribute__((target("avx2"))) int OverBlackAvx2(uint32_t* dst, const uint32_t* src, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(~kRgbMask));
    const __m256i rgbMask = _mm256_set1_epi32(static_cast<int>(kRgbMask));
    const Div255Constants k = MakeDiv255Constants();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        __m256i r;
        if (_mm256_testz_si256(s, alphaBits)) {
            r = zero;
        } else if (_mm256_testc_si256(s, alphaBits)) {
            r = _mm256_and_si256(s, rgbMask);
        } else {
            r = BlendEight<true, false, false, true>(s, zero, zero, zero, zero, k);  // 0 + D(c * a)
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), r);
    }
    return i;
}
#endif

using RowFn = void (*)(uint32_t*, const uint32_t*, int, const Pen&);
using RowsFn = void (*)(uint32_t*, int, const uint32_t*, int, int, int, const Pen&);

// Row kernels by index (bit 0 alpha, 1 brightness, 2 level, 3 additive,
// 4 reversed), one table per path.
template <BlendPath kPath, int kIndex>
constexpr RowFn RowOf() {
    constexpr bool a = (kIndex & 1) != 0, b = (kIndex & 2) != 0, l = (kIndex & 4) != 0, d = (kIndex & 8) != 0,
                   r = (kIndex & 16) != 0;
#if ZORNE_BLEND_AVX2
    if constexpr (kPath == BlendPath::Avx2) return &RowAvx2<a, b, l, d, r>;
#endif
    if constexpr (kPath == BlendPath::Scalar) return &Row<a, b, l, d, r, false>;
    return &Row<a, b, l, d, r>;
}

template <BlendPath kPath, int... kI>
constexpr auto MakeTable(std::integer_sequence<int, kI...>) {
    struct Table {
        RowFn fn[sizeof...(kI)];
    };
    return Table{{RowOf<kPath, kI>()...}};
}

constexpr auto kRowsScalar = MakeTable<BlendPath::Scalar>(std::make_integer_sequence<int, 32>{});
constexpr auto kRowsSse2 = MakeTable<BlendPath::Sse2>(std::make_integer_sequence<int, 32>{});
constexpr auto kRowsAvx2 = MakeTable<BlendPath::Avx2>(std::make_integer_sequence<int, 32>{});

#if ZORNE_BLEND_AVX2
template <int... kI>
constexpr auto MakeRowsTable(std::integer_sequence<int, kI...>) {
    struct Table {
        RowsFn fn[sizeof...(kI)];
    };
    return Table{{&RowsAvx2<(kI & 1) != 0, (kI & 2) != 0, (kI & 4) != 0, (kI & 8) != 0, (kI & 16) != 0>...}};
}
constexpr auto kManyRowsAvx2 = MakeRowsTable(std::make_integer_sequence<int, 32>{});
#endif

#if ZORNE_BLEND_SSE2
constexpr bool kHaveSse2 = true;
#else
constexpr bool kHaveSse2 = false;
#endif

bool HaveAvx2() {
#if ZORNE_BLEND_AVX2
    static const bool have = [] {
        __builtin_cpu_init();  // may run before the library's own start-up
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return have;
#else
    return false;
#endif
}

// The kernels in use: the widest the processor has, unless a test chose.
const RowFn* g_rows = HaveAvx2() ? kRowsAvx2.fn : kRowsSse2.fn;
bool g_avx2 = HaveAvx2();
bool g_sse2 = kHaveSse2;  // false on the scalar path

inline int RowIndex(const Pen& pen, bool useAlpha, bool reverse) {
    bool bright = pen.bright[0] != 255 || pen.bright[1] != 255 || pen.bright[2] != 255;
    return (useAlpha ? 1 : 0) | (bright ? 2 : 0) | (pen.level != 255 ? 4 : 0) | (pen.additive ? 8 : 0) |
           (reverse ? 16 : 0);
}

}  // namespace

bool BlendPathAvailable(BlendPath path) {
    switch (path) {
    case BlendPath::Scalar: return true;
    case BlendPath::Sse2: return kHaveSse2;
    case BlendPath::Avx2: return HaveAvx2();
    }
    return false;
}

bool UseBlendPath(BlendPath path) {
    if (!BlendPathAvailable(path)) return false;
    g_rows = path == BlendPath::Avx2 ? kRowsAvx2.fn : (path == BlendPath::Sse2 ? kRowsSse2.fn : kRowsScalar.fn);
    g_avx2 = path == BlendPath::Avx2;
    g_sse2 = path != BlendPath::Scalar;
    return true;
}

void UseBestBlendPath() {
    g_rows = HaveAvx2() ? kRowsAvx2.fn : kRowsSse2.fn;
    g_avx2 = HaveAvx2();
    g_sse2 = kHaveSse2;
}

void SampleRow(uint32_t* out, int n, const uint32_t* pixels, int stride, int64_t sx, int64_t sy, int64_t ux,
               int64_t uy, uint32_t opaqueBits) {
    int i = 0;
#if ZORNE_BLEND_AVX2
    if (g_avx2) i = SampleRowAvx2(out, n, pixels, stride, sx, sy, ux, uy, opaqueBits);
#endif
    sx += i * ux;
    sy += i * uy;
    for (; i < n; i++, sx += ux, sy += uy) out[i] = pixels[size_t(sy >> 16) * stride + size_t(sx >> 16)] | opaqueBits;
}

bool BlendTurnedRows(const TurnedRows& rows, const Pen& pen) {
#if ZORNE_BLEND_AVX2
    if (!g_avx2) return false;
    if (pen.Invisible() || rows.width <= 0) return true;
    const bool bright = pen.bright[0] != 255 || pen.bright[1] != 255 || pen.bright[2] != 255;
    const bool plainAdd = pen.additive && !bright && pen.level == 255;
    if (plainAdd && (rows.opaqueBits & ~kRgbMask) == ~kRgbMask) {
        TurnedRowsAvx2<false, false, true, true>(rows, pen);
    } else {
        kTurnedAvx2[(bright ? 1 : 0) | (pen.level != 255 ? 2 : 0) | (pen.additive ? 4 : 0)](rows, pen);
    }
    return true;
#else
    (void)rows;
    (void)pen;
    return false;
#endif
}

void ApplyPen(uint32_t* out, const uint32_t* src, int n, const Pen& pen, uint32_t opaqueBits) {
    const uint32_t level = static_cast<uint32_t>(pen.level);
    for (int i = 0; i < n; i++) {
        const uint32_t s = src[i] | opaqueBits;
        const uint32_t a = Div255((s >> 24) * level);
        uint32_t rgb = 0;
        for (int ch = 0; ch < 3; ch++) {
            const int shift = 16 - 8 * ch;
            uint32_t c = Div255(((s >> shift) & 255u) * static_cast<uint32_t>(pen.bright[ch]));
            if (pen.additive) c = Div255(c * a);
            rgb |= c << shift;
        }
        out[i] = (pen.additive ? 255u : a) << 24 | rgb;
    }
}

void BlendRow(uint32_t* dst, const uint32_t* src, int n, const Pen& pen, bool useAlpha) {
    if (n <= 0 || pen.Invisible()) return;
    g_rows[RowIndex(pen, useAlpha, false)](dst, src, n, pen);
}

void BlendRows(uint32_t* dst, int dstStride, const uint32_t* src, int srcStride, int n, int rows, const Pen& pen,
               bool useAlpha, bool reversed) {
    if (n <= 0 || rows <= 0 || pen.Invisible()) return;
    const int index = RowIndex(pen, useAlpha, reversed);
#if ZORNE_BLEND_AVX2
    if (g_avx2) {
        kManyRowsAvx2.fn[index](dst, dstStride, src, srcStride, n, rows, pen);
        return;
    }
#endif
    for (int r = 0; r < rows; r++) g_rows[index](dst + size_t(r) * dstStride, src + size_t(r) * srcStride, n, pen);
}

void BlendRowReversed(uint32_t* dst, const uint32_t* src, int n, const Pen& pen, bool useAlpha) {
    if (n <= 0 || pen.Invisible()) return;
    g_rows[RowIndex(pen, useAlpha, true)](dst, src, n, pen);
}

void BlendRowOverBlack(uint32_t* dst, const uint32_t* src, int n) {
    if (n <= 0) return;
    int i = 0;
#if ZORNE_BLEND_AVX2
    if (g_avx2) i = OverBlackAvx2(dst, src, n);
#endif
    memset(dst + i, 0, size_t(n - i) * sizeof(uint32_t));
    BlendRow(dst + i, src + i, n - i, Pen{}, true);
}

void FillRow(uint32_t* dst, int n, uint32_t colour, const Pen& pen) {
    if (n <= 0 || pen.Invisible()) return;
    const uint32_t a = static_cast<uint32_t>(pen.level);
    uint32_t c[3];
    for (int ch = 0; ch < 3; ch++) {
        c[ch] = Div255(((colour >> (16 - 8 * ch)) & 255u) * static_cast<uint32_t>(pen.bright[ch]));
    }
    if (pen.additive) {
        // d + D(c' * A), saturating.
        uint32_t add = Div255(c[0] * a) << 16 | Div255(c[1] * a) << 8 | Div255(c[2] * a);
        if (add == 0) return;
        int i = 0;
#if ZORNE_BLEND_AVX2
        if (g_avx2) i = FillAddAvx2(dst, n, add);
#endif
#if ZORNE_BLEND_SSE2
        const __m128i addv = _mm_set1_epi32(static_cast<int>(add));
        for (; g_sse2 && i + 4 <= n; i += 4) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(d, addv));
        }
#endif
        for (; i < n; i++) {
            uint32_t d = dst[i];
            uint32_t out = 0;
            for (int ch = 0; ch < 3; ch++) {
                const int shift = 16 - 8 * ch;
                uint32_t r = ((d >> shift) & 255u) + ((add >> shift) & 255u);
                out |= (r > 255 ? 255u : r) << shift;
            }
            dst[i] = out;
        }
        return;
    }
    if (a == 255) {
        uint32_t v = c[0] << 16 | c[1] << 8 | c[2];
        for (int i = 0; i < n; i++) dst[i] = v;
        return;
    }
    // D(c' * A + d * (255 - A)).
    const uint32_t inv = 255u - a;
    int i = 0;
#if ZORNE_BLEND_AVX2
    if (g_avx2) i = FillBlendAvx2(dst, n, c[0] * a, c[1] * a, c[2] * a, inv);
#endif
#if ZORNE_BLEND_SSE2
    const __m128i zero = _mm_setzero_si128();
    const __m128i term = _mm_set_epi16(0, static_cast<short>(c[0] * a), static_cast<short>(c[1] * a),
                                       static_cast<short>(c[2] * a), 0, static_cast<short>(c[0] * a),
                                       static_cast<short>(c[1] * a), static_cast<short>(c[2] * a));
    const __m128i invv = _mm_set1_epi16(static_cast<short>(inv));
    const __m128i rgbMask = _mm_set1_epi32(static_cast<int>(kRgbMask));
    for (; g_sse2 && i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i dlo = _mm_unpacklo_epi8(d, zero);
        __m128i dhi = _mm_unpackhi_epi8(d, zero);
        __m128i rlo = Div255x8(_mm_add_epi16(term, _mm_mullo_epi16(dlo, invv)));
        __m128i rhi = Div255x8(_mm_add_epi16(term, _mm_mullo_epi16(dhi, invv)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(_mm_packus_epi16(rlo, rhi), rgbMask));
    }
#endif
    for (; i < n; i++) {
        uint32_t d = dst[i];
        uint32_t out = 0;
        for (int ch = 0; ch < 3; ch++) {
            const int shift = 16 - 8 * ch;
            out |= Div255(c[ch] * a + ((d >> shift) & 255u) * inv) << shift;
        }
        dst[i] = out;
    }
}

void BlendRowPremultiplied(uint32_t* dst, const uint32_t* src, int n, const Pen& pen) {
    if (n <= 0 || pen.Invisible()) return;
    const uint32_t level = static_cast<uint32_t>(pen.level);
    const bool plain = pen.Plain();
    int i = 0;
#if ZORNE_BLEND_AVX2
    if (g_avx2) {
        if (plain) {
            i = PremultipliedAvx2<true, false>(dst, src, n, pen);
        } else if (pen.additive) {
            i = PremultipliedAvx2<false, true>(dst, src, n, pen);
        } else {
            i = PremultipliedAvx2<false, false>(dst, src, n, pen);
        }
    }
#endif
    for (; i < n; i++) {
        uint32_t s = src[i];
        uint32_t sa = s >> 24;
        if (sa == 0 && (s & kRgbMask) == 0) continue;
        uint32_t a = plain ? sa : Div255(sa * level);
        uint32_t d = dst[i];
        uint32_t out = 0;
        for (int ch = 0; ch < 3; ch++) {
            const int shift = 16 - 8 * ch;
            uint32_t c = (s >> shift) & 255u;
            if (!plain) c = Div255(Div255(c * static_cast<uint32_t>(pen.bright[ch])) * level);
            uint32_t dc = (d >> shift) & 255u;
            uint32_t r = pen.additive ? dc + c : c + Div255(dc * (255u - a));
            out |= (r > 255 ? 255u : r) << shift;
        }
        dst[i] = out;
    }
}

}  // namespace plat::gfx
