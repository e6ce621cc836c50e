// What the software renderer's files share: decoded pictures and the pixel
// arithmetic of drawing. Only the renderer's files of platform/ (graphics,
// the decode pool, the draw list, image decoding and blending), the tests
// and the benchmarks include it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace plat::gfx {

// ---- image_decode.cpp ------------------------------------------------------

// An allocator whose resize leaves new elements uninitialised: pixel and
// file buffers are written whole right after they are made, so clearing
// them first would only cost time.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            ::new (static_cast<void*>(p)) U;
        } else {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    }
};
using PixelVector = std::vector<uint32_t, UninitializedAllocator<uint32_t>>;
using ByteVector = std::vector<uint8_t, UninitializedAllocator<uint8_t>>;

// Pixels a picture row holds in blocks of kInkBlock columns: a block whose
// bit is clear holds only clear pixels (alpha 0), which no draw shows.
constexpr int kInkBlock = 32;

// A decoded picture: straight (not premultiplied) 0xAARRGGBB pixels, row by
// row without padding. Pictures without an alpha channel have alpha 255.
struct Picture {
    int width = 0;
    int height = 0;
    bool opaque = false;  // every alpha is 255
    PixelVector pixels;
    // For pictures with clear pixels (DecodeImage fills it): per row,
    // inkWords words of one bit per block, set where the block holds a pixel
    // that is not clear. Empty when unknown.
    int inkWords = 0;
    std::vector<uint64_t> ink;
    // Laid out as ink: set where every pixel of the block is opaque. Empty
    // when unknown.
    std::vector<uint64_t> solid;
    // For pictures at least half clear (DecodeImage fills it): each row's
    // runs of pixels that are not clear, in column order, and their pixels
    // packed one run after another. A draw honouring the alpha then reads
    // just those pixels, from one small stretch of memory, instead of
    // visiting every block a run touches row after row. Empty when unknown.
    struct InkRun {
        uint16_t from, to;  // the columns [from, to) of the row
        uint32_t at;        // packed[at] is the pixel in column from
    };
    std::vector<uint32_t> runStart;  // row y's runs are runs[runStart[y] .. runStart[y + 1])
    std::vector<InkRun> runs;
    PixelVector packed;

    // Forgets every mark made from the pixels (when they change or go).
    void DropMarks() {
        ink.clear();
        solid.clear();
        runStart.clear();
        runs.clear();
        PixelVector().swap(packed);
    }
};

// Calls f(a, b, pixels) for each run of row y's pixels that are not clear,
// cut to the columns [from, to) (from < to): pixels[0 .. b - a) are those
// of the columns [a, b). The picture must have its runs.
template <class F>
void ForEachPackedRun(const Picture& p, int y, int from, int to, F f) {
    const Picture::InkRun* run = p.runs.data() + p.runStart[y];
    const Picture::InkRun* end = p.runs.data() + p.runStart[y + 1];
    if (end - run > 8) {  // a row of a sheet of frames: find the first run ending past from
        run = std::partition_point(run, end, [&](const Picture::InkRun& r) { return r.to <= from; });
    }
    for (; run != end && run->from < to; ++run) {
        const int a = run->from > from ? run->from : from;
        const int b = run->to < to ? run->to : to;
        if (a < b) f(a, b, p.packed.data() + run->at + (a - run->from));
    }
}

// Whether every block of row y that holds a column of [from, to) is marked
// in `words` (ink or solid; from < to).
inline bool AllBlocksMarked(const Picture& p, const std::vector<uint64_t>& words, int y, int from, int to) {
    const uint64_t* row = words.data() + size_t(y) * p.inkWords;
    for (int block = from / kInkBlock, last = (to - 1) / kInkBlock; block <= last; block++) {
        if ((row[block / 64] >> (block % 64) & 1u) == 0) return false;
    }
    return true;
}

// Calls f(from, to) for each run of blocks of row y that may hold pixels
// that are not clear, cut to the columns [from, to) (from < to).
template <class F>
void ForEachInkRun(const Picture& p, int y, int from, int to, F f) {
    const uint64_t* words = p.ink.data() + size_t(y) * p.inkWords;
    const int last = (to - 1) / kInkBlock;
    int block = from / kInkBlock;
    while (block <= last) {
        // The next marked block, then the next unmarked one after it.
        const uint64_t marked = words[block / 64] >> (block % 64);
        if (marked == 0) {
            block = (block / 64 + 1) * 64;
            continue;
        }
        block += __builtin_ctzll(marked);
        if (block > last) break;
        int end = block;
        for (;;) {
            const uint64_t unmarked = ~words[end / 64] >> (end % 64);
            if (unmarked != 0) {
                end += __builtin_ctzll(unmarked);
                break;
            }
            end = (end / 64 + 1) * 64;
            if (end > last) break;
        }
        const int runFrom = block * kInkBlock > from ? block * kInkBlock : from;
        const int runTo = end * kInkBlock < to ? end * kInkBlock : to;
        f(runFrom, runTo);
        block = end;
    }
}

// Checks a PNG or JPEG file held in memory without decoding its pixels, and
// tells its size: the signature, the header, and for PNG every chunk up to
// the end of the pixel data (each complete, each critical one with a good
// checksum), so a file cut short or damaged is refused here already. On
// failure returns false and says why in *error (a short phrase for the log).
bool ProbeImage(const ByteVector& bytes, int* width, int* height, std::string* error);

// Decodes a PNG or JPEG file held in memory; the format is told by the
// content, never by the file name. `probed` says ProbeImage accepted these
// bytes, so the chunk checksums need not be checked again. On failure
// returns false and says why in *error (a short phrase for the log line).
bool DecodeImage(const ByteVector& bytes, bool probed, Picture* out, std::string* error);

// The largest picture accepted (room pictures reach 4000 x 800 and
// 3000 x 1500; this leaves room and refuses absurd headers).
constexpr int kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = int64_t(64) << 20;

// ---- blend.cpp -------------------------------------------------------------
//
// Every draw ends in one of the row kernels below, whose arithmetic is fixed
// (the same result on every machine, SIMD or not). With D(x) = x / 255
// rounded to nearest (x >= 0; a tie cannot occur):
//
//   source pixel (a, c) straight; a = 255 when the alpha is not honoured
//   c' = D(c * bright_c)                 brightness, per colour channel
//   A  = D(a * level)                    level = 255 in mode 0, else param
//   modes 0 and 1: d = D(c' * A + d * (255 - A))
//   mode 2:        d = min(255, d + D(c' * A))
//
// For premultiplied sources (text) the colour is scaled by the level too:
//   c'' = D(D(cp * bright_c) * level), A as above
//   modes 0 and 1: d = c'' + D(d * (255 - A))
//   mode 2:        d = min(255, d + c'')
//
// The back buffer's top byte is kept 0.

struct Pen {
    bool additive = false;  // mode 2
    int level = 255;        // 0..255
    int bright[3] = {255, 255, 255};  // r, g, b, each 0..255
    bool Plain() const { return !additive && level == 255 && bright[0] == 255 && bright[1] == 255 && bright[2] == 255; }
    bool Invisible() const { return level == 0; }
};

inline bool SamePen(const Pen& a, const Pen& b) {
    return a.additive == b.additive && a.level == b.level && a.bright[0] == b.bright[0] &&
           a.bright[1] == b.bright[1] && a.bright[2] == b.bright[2];
}

// The row kernels' ways of computing, all with the same results: one pixel
// at a time, four (SSE2) or eight (AVX2). The widest the processor has is
// used; tests choose one to compare them.
enum class BlendPath { Scalar, Sse2, Avx2 };
bool BlendPathAvailable(BlendPath path);
// False (and nothing changed) when the processor lacks it.
bool UseBlendPath(BlendPath path);
void UseBestBlendPath();

// Nearest samples along a row of a picture: out[i] is the pixel in column
// (sx + i * ux) >> 16 and row (sy + i * uy) >> 16 (16.16 fixed point, row
// length `stride`), with opaqueBits set. Every sample must lie inside the
// picture, which is at most kMaxPictureSide pixels each way.
void SampleRow(uint32_t* out, int n, const uint32_t* pixels, int stride, int64_t sx, int64_t sy, int64_t ux,
               int64_t uy, uint32_t opaqueBits);

// BlendRow (or BlendRowReversed when reversed) over `rows` rows at once:
// row r blends src + r * srcStride onto dst + r * dstStride.
void BlendRows(uint32_t* dst, int dstStride, const uint32_t* src, int srcStride, int n, int rows, const Pen& pen,
               bool useAlpha, bool reversed);

// Turned or scaled rows sampled nearest-neighbour and blended with the alpha
// honoured, eight pixels at a time through one call for many rows: row j
// (from 0) of `rows` blends onto dst + j * dstStride its `width` samples
// i = 0, 1, ... at (x + j * stepRowX + i * ux, y + j * stepRowY + i * uy)
// (16.16 fixed point), each of those inside the picture (lowX <= x < limitX,
// lowY <= y < limitY: the whole picture, or the part of it outside which
// every pixel is clear when those are not to show) read from `pixels` (row
// length `stride`) with opaqueBits set; samples outside it leave their
// pixel as it is. Every sample coordinate of the rows must fit in 32 bits
// with its sign, and the bounds lie in [0, kMaxPictureSide << 16]. Returns false, drawing nothing, where
// the widest path in use is not AVX2: the caller then samples row by row
// (SampleRow and BlendRow give the same pixels).
struct TurnedRows {
    uint32_t* dst;
    int dstStride;
    int width, rows;
    int64_t x, y, stepRowX, stepRowY;
    int32_t ux, uy, lowX, lowY, limitX, limitY;
    const uint32_t* pixels;
    int stride;
    uint32_t opaqueBits;
};
bool BlendTurnedRows(const TurnedRows& rows, const Pen& pen);

// The pixels a pen makes of n straight source pixels (with opaqueBits
// set), to be drawn with a simpler pen that gives the same results: for an
// additive pen, D(c' * A) of each channel with alpha 255, to be added by a
// plain additive pen; for any other, c' and A, to be blended by a plain
// pen.
void ApplyPen(uint32_t* out, const uint32_t* src, int n, const Pen& pen, uint32_t opaqueBits);

// Blends n straight source pixels onto n back-buffer pixels. useAlpha false
// treats every source pixel as opaque.
void BlendRow(uint32_t* dst, const uint32_t* src, int n, const Pen& pen, bool useAlpha);
// The same with the source read right to left (mirrored draws): src points
// at the source pixel that lands on dst[0], the next one is src[-1].
void BlendRowReversed(uint32_t* dst, const uint32_t* src, int n, const Pen& pen, bool useAlpha);
// What BlendRow with a plain pen and the alpha honoured gives over n black
// pixels, written without reading them (the row need not be black yet).
void BlendRowOverBlack(uint32_t* dst, const uint32_t* src, int n);
// Blends an opaque colour (0x00RRGGBB) onto n pixels.
void FillRow(uint32_t* dst, int n, uint32_t colour, const Pen& pen);
// Blends n premultiplied 0xAARRGGBB pixels onto n pixels.
void BlendRowPremultiplied(uint32_t* dst, const uint32_t* src, int n, const Pen& pen);

}  // namespace plat::gfx
