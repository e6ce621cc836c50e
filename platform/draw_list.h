// The deferred draw list between the drawing calls (graphics.cpp) and the
// back buffer: draw_list.cpp keeps the noted ops and decides which rows of
// which ops are written when, with the still background; draw_ops.cpp
// draws one op over one screen row. Only those three files and the tests
// include this.
#pragma once

#include <cstdint>

#include "headless.h"
#include "renderer.h"

namespace plat::gfx {

constexpr int kBackWidth = kScreenWidth;
constexpr int kBackHeight = kScreenHeight;

// Column: a graph one column wide drawn unscaled at each of the columns
// [x0, x1) (runs of such draws side by side, a gauge drawn column by column,
// are noted as one op).
enum class OpKind : uint8_t { Unscaled, Column, Transformed, Fill };

struct DrawOp {
    OpKind kind = OpKind::Fill;
    int top = 0, bottom = 0;  // the screen rows [top, bottom) it may touch
    int x0 = 0, x1 = 0;       // the screen columns [x0, x1) it may touch
    Pen pen;
    const uint32_t* pixels = nullptr;  // the graph's top-left pixel
    int stride = 0;
    // Unscaled: the graph's top-left on the screen, its width, the graph
    // columns [from, to) shown, and for skipping clear blocks the picture
    // with the graph's corner in it (nullptr: draw every pixel).
    int64_t left = 0, picTop = 0;
    int width = 0;
    int64_t from = 0, to = 0;
    const Picture* inkPicture = nullptr;
    int inkX = 0, inkY = 0;
    bool packedRuns = false;  // inkPicture has its runs: draw from them
    bool inkEverywhere = false;  // every block the graph covers is inked: draw every pixel
    bool useAlpha = false, mirror = false;
    // Transformed: sample i of bounding-box row j lies at
    // (rowX + j * stepRowX + i * ux, rowY + j * stepRowY + i * uy).
    int64_t rowX = 0, rowY = 0, stepRowX = 0, stepRowY = 0, ux = 0, uy = 0, limitX = 0, limitY = 0;
    uint32_t opaqueBits = 0;
    bool wholeRows = false;
    bool fitsLanes = false;  // every sample coordinate of the op fits in 32 bits (BlendTurnedRows)
    // Where the picture holds anything that shows: samples outside
    // [lowX, inkLimitX) x [lowY, inkLimitY) change nothing.
    int32_t lowX = 0, lowY = 0, inkLimitX = 0, inkLimitY = 0;
    // Fill: the colour.
    uint32_t colour = 0;
};

// ---- draw_list.cpp ---------------------------------------------------------

// The back buffer itself, 640 x 480, aligned to a cache line, whatever the
// list still holds: for making the pixman image over it.
uint32_t* BackPixels();
// Drops every noted op and clear, forgets the still background and makes
// the back buffer black.
void ResetDrawList();
// Notes a clear of the whole screen: nothing noted before it can show.
void NoteScreenClear();
// A free op, set to defaults with the pen, for a draw to fill in; the list
// is written out first when it is full.
DrawOp& NoteOp(const Pen& pen);
// The op noted last since the list was last written, or nullptr.
DrawOp* LastNotedOp();
// Writes the noted clear and every noted op to the back buffer.
void FlushDraws();
// The back buffer with everything noted written, for a caller that writes
// into it anywhere.
uint32_t* BackForWriting();
// The same, only to be read.
const uint32_t* FinishedBack();
// The same for a caller that writes only into the rectangle
// [x0, x1) x [top, bottom).
uint32_t* BackForWritingIn(int top, int bottom, int x0, int x1);
// Forgets all that is kept from pictures' pixels, the still background and
// the pen copies: a picture's pixels changed or one was released (and a new
// one may take its memory). Called with nothing noted.
void ForgetPictures();
// A copy of a small graph's pixels with the pen applied (ApplyPen), kept
// until pictures are forgotten: drawn with *applied, honouring its alpha,
// it gives what the graph drawn with `pen` and opaqueBits gives. nullptr
// when the graph is too large for one. Making one may write the list out.
const uint32_t* PenCopy(const uint32_t* pixels, int stride, int w, int h, const Pen& pen, uint32_t opaqueBits,
                        Pen* applied);

// How often each shortcut of the list was taken, for the tests to see that
// they exercise all of them. Counted per op or per row, never per pixel.
struct DrawListCounters {
    int64_t flushes;
    int64_t fullListFlushes;       // the list ran full in a pass
    int64_t opsUnderWholeScreen;   // ops skipped under a later whole-screen draw
    int64_t rowsHidden;            // rows started at a later op that hides them
    int64_t clearRowsFolded;       // cleared rows whose clear some op took over
    int64_t overBlackPictures;     // op rows written as over black
    int64_t overBlackDraws;        // op rows drawn in place of the clear
    int64_t stillBackgroundsKept;  // kept backgrounds written
    int64_t stillBackgroundsUsed;  // passes started from a kept background
    int64_t blockCopiesBack;       // of those, passes that copied back only drawn blocks
    int64_t blocksLeftToOps;       // rows of those whose blocks an opaque op sets again
    int64_t blockClears;           // passes of small draws that cleared only drawn blocks
    int64_t columnsMerged;         // one-column draws widening the op before
    int64_t packedRunRows;         // rows drawn from packed runs
    int64_t inkBlockRows;          // rows drawn by their inked blocks
    int64_t wholeRowTurns;         // turned rows read straight from a picture row
    int64_t turnedRowsAtOnce;      // turned rows sampled and blended eight pixels at a time
    int64_t penCopiesUsed;         // turned draws of a copy with the pen applied
    int64_t penCopiesRenewed;      // copies dropped to make room
    int64_t backgroundsForgotten;
};
extern DrawListCounters g_drawCounts;
inline DrawListCounters DrawListCounts() { return g_drawCounts; }

// ---- draw_ops.cpp ----------------------------------------------------------

// Draws op's pixels of the screen rows [from, to) (some of its rows) onto
// `back`, row by row.
void DrawOpRows(const DrawOp& op, uint32_t* back, int from, int to);
inline void DrawOpRow(const DrawOp& op, uint32_t* back, int y) { DrawOpRows(op, back, y, y + 1); }
// Writes an unmirrored unscaled op's columns of screen row y as they would
// come out over black: clear blocks of the picture become black without
// being read.
void WriteRowOverBlack(const DrawOp& op, uint32_t* back, int y);
// Calls f(x0, x1) for each span [x0, x1) of screen row y (one of its rows)
// that an op drawn from its packed runs writes.
template <class F>
void ForEachPackedSpan(const DrawOp& op, int y, F f) {
    ForEachPackedRun(*op.inkPicture, op.inkY + static_cast<int>(y - op.picTop), static_cast<int>(op.inkX + op.from),
                     static_cast<int>(op.inkX + op.to), [&](int a, int b, const uint32_t*) {
                         // Graph column c lands on left + c, or mirrored on left + width - 1 - c.
                         const int64_t from = a - op.inkX, to = b - op.inkX;
                         const int64_t x0 = op.mirror ? op.left + op.width - to : op.left + from;
                         f(static_cast<int>(x0), static_cast<int>(x0 + (to - from)));
                     });
}

}  // namespace plat::gfx
