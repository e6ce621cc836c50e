// How one noted op draws one screen row: unscaled pictures by their inked
// blocks or packed runs, columns repeated across, turned and scaled
// pictures sampled nearest-neighbour, and fills. The pixels then go through
// the row kernels of blend.cpp. The draw list (draw_list.cpp) decides which
// rows of which ops are drawn, and when.
#include <algorithm>
#include <cstring>

#include "draw_list.h"

namespace plat::gfx {
namespace {

constexpr int kW = kBackWidth;

// Draws the graph columns [from, to) of an unscaled op's picture row.
void BlendUnscaled(const DrawOp& op, uint32_t* back, int row, int64_t from, int64_t to) {
    const int64_t screenFrom = op.mirror ? op.left + op.width - to : op.left + from;
    uint32_t* dst = back + size_t(op.picTop + row) * kW + screenFrom;
    const uint32_t* srcRow = op.pixels + size_t(row) * op.stride;
    const int n = static_cast<int>(to - from);
    if (op.mirror) {
        BlendRowReversed(dst, srcRow + to - 1, n, op.pen, op.useAlpha);
    } else {
        BlendRow(dst, srcRow + from, n, op.pen, op.useAlpha);
    }
}

void DrawUnscaledRow(const DrawOp& op, uint32_t* back, int y) {
    const int row = static_cast<int>(y - op.picTop);
    if (op.inkPicture == nullptr || op.inkEverywhere) {
        BlendUnscaled(op, back, row, op.from, op.to);
        return;
    }
    if (op.packedRuns) {
        g_drawCounts.packedRunRows++;
        // Graph column c lands on screen column left + c, or mirrored on
        // left + width - 1 - c.
        uint32_t* dst = back + size_t(y) * kW;
        ForEachPackedRun(*op.inkPicture, op.inkY + row, static_cast<int>(op.inkX + op.from),
                         static_cast<int>(op.inkX + op.to), [&](int a, int b, const uint32_t* px) {
                             const int64_t from = a - op.inkX, to = b - op.inkX;
                             const int n = b - a;
                             if (op.mirror) {
                                 BlendRowReversed(dst + op.left + op.width - to, px + n - 1, n, op.pen, true);
                             } else {
                                 BlendRow(dst + op.left + from, px, n, op.pen, true);
                             }
                         });
        return;
    }
    g_drawCounts.inkBlockRows++;
    ForEachInkRun(*op.inkPicture, op.inkY + row, static_cast<int>(op.inkX + op.from),
                  static_cast<int>(op.inkX + op.to),
                  [&](int a, int b) { BlendUnscaled(op, back, row, a - op.inkX, b - op.inkX); });
}

// floor(a / b) for b > 0, given inverse = 1 / b. Each turned row asks for
// four of these, so the quotient is first taken as a product in floating
// point, far quicker than a 64-bit integer division, and then set right by
// whole steps: it is off by at most one, and the products compared stay
// near a, far from overflowing (a and b are sample coordinates and steps,
// below 2^41 in size, exact in a double).
int64_t FloorDiv(int64_t a, int64_t b, double inverse) {
    int64_t q = static_cast<int64_t>(static_cast<double>(a) * inverse);
    while (q * b > a) q--;
    while ((q + 1) * b <= a) q++;
    return q;
}

// Narrows [*lo, *hi) to the samples i with 0 <= start + i * step < limit.
void SamplesWithin(int64_t start, int64_t step, double inverse, int64_t limit, int64_t* lo, int64_t* hi) {
    int64_t from, to;
    if (step == 0) {
        if (start >= 0 && start < limit) return;
        from = 0;
        to = 0;
    } else if (step > 0) {
        from = -FloorDiv(start, step, inverse);          // ceil(-start / step)
        to = -FloorDiv(start - limit, step, inverse);    // ceil((limit - start) / step)
    } else {
        from = FloorDiv(start - limit, -step, -inverse) + 1;  // first i with start + i*step < limit
        to = FloorDiv(start, -step, -inverse) + 1;            // past the last i with start + i*step >= 0
    }
    if (from > *lo) *lo = from;
    if (to < *hi) *hi = to;
}

// inverseUx and inverseUy: 1 / ux and 1 / uy (0 for a step of 0).
void DrawTransformedRow(const DrawOp& op, uint32_t* back, int y, double inverseUx, double inverseUy) {
    const int64_t j = y - op.top;
    const int64_t x = op.rowX + op.stepRowX * j;
    const int64_t yy = op.rowY + op.stepRowY * j;
    int64_t lo = 0, hi = op.x1 - op.x0;
    SamplesWithin(x, op.ux, inverseUx, op.limitX, &lo, &hi);
    SamplesWithin(yy, op.uy, inverseUy, op.limitY, &lo, &hi);
    if (lo >= hi) return;
    const int64_t sx = x + lo * op.ux, sy = yy + lo * op.uy;
    uint32_t* dst = back + size_t(y) * kW + op.x0 + lo;
    const int n = static_cast<int>(hi - lo);
    if (op.wholeRows) {
        g_drawCounts.wholeRowTurns++;
        const uint32_t* src = op.pixels + size_t(sy >> 16) * op.stride + size_t(sx >> 16);
        if (op.ux > 0) {
            BlendRow(dst, src, n, op.pen, op.useAlpha);
        } else {
            BlendRowReversed(dst, src, n, op.pen, op.useAlpha);
        }
        return;
    }
    uint32_t row[kW];
    SampleRow(row, n, op.pixels, op.stride, sx, sy, op.ux, op.uy, op.opaqueBits);
    BlendRow(dst, row, n, op.pen, true);
}

// Turned rows, through BlendTurnedRows where the op's coordinates allow and
// the processor has it, else sampled row by row.
void DrawTransformedRows(const DrawOp& op, uint32_t* back, int from, int to) {
    if (op.fitsLanes && !op.wholeRows) {
        const int64_t j = from - op.top;
        TurnedRows rows;
        rows.dst = back + size_t(from) * kW + op.x0;
        rows.dstStride = kW;
        rows.width = op.x1 - op.x0;
        rows.rows = to - from;
        rows.x = op.rowX + op.stepRowX * j;
        rows.y = op.rowY + op.stepRowY * j;
        rows.stepRowX = op.stepRowX;
        rows.stepRowY = op.stepRowY;
        rows.ux = static_cast<int32_t>(op.ux);
        rows.uy = static_cast<int32_t>(op.uy);
        rows.lowX = op.lowX;
        rows.lowY = op.lowY;
        rows.limitX = static_cast<int32_t>(op.inkLimitX);
        rows.limitY = static_cast<int32_t>(op.inkLimitY);
        rows.pixels = op.pixels;
        rows.stride = op.stride;
        rows.opaqueBits = op.opaqueBits;
        if (BlendTurnedRows(rows, op.pen)) {
            g_drawCounts.turnedRowsAtOnce += to - from;
            return;
        }
    }
    const double inverseUx = op.ux != 0 ? 1.0 / static_cast<double>(op.ux) : 0.0;
    const double inverseUy = op.uy != 0 ? 1.0 / static_cast<double>(op.uy) : 0.0;
    for (int y = from; y < to; y++) DrawTransformedRow(op, back, y, inverseUx, inverseUy);
}

// Each pixel blends on its own, so the column's pixel repeated across the
// op's columns gives what each one-column draw would.
void DrawColumnRow(const DrawOp& op, uint32_t* back, int y) {
    const uint32_t pixel = op.pixels[size_t(y - op.picTop) * op.stride];
    const int n = op.x1 - op.x0;
    uint32_t row[kW];
    std::fill(row, row + n, pixel);
    BlendRow(back + size_t(y) * kW + op.x0, row, n, op.pen, op.useAlpha);
}

}  // namespace

void DrawOpRows(const DrawOp& op, uint32_t* back, int from, int to) {
    switch (op.kind) {
    case OpKind::Unscaled:
        if (op.inkPicture == nullptr || op.inkEverywhere) {
            // Graph column c lands on screen column left + c, or mirrored
            // on left + width - 1 - c.
            const int64_t row = from - op.picTop;
            const int64_t screenFrom = op.mirror ? op.left + op.width - op.to : op.left + op.from;
            const uint32_t* src = op.pixels + size_t(row) * op.stride + (op.mirror ? op.to - 1 : op.from);
            BlendRows(back + size_t(from) * kW + screenFrom, kW, src, op.stride, static_cast<int>(op.to - op.from),
                      to - from, op.pen, op.useAlpha, op.mirror);
        } else {
            for (int y = from; y < to; y++) DrawUnscaledRow(op, back, y);
        }
        break;
    case OpKind::Column:
        for (int y = from; y < to; y++) DrawColumnRow(op, back, y);
        break;
    case OpKind::Transformed: DrawTransformedRows(op, back, from, to); break;
    case OpKind::Fill:
        for (int y = from; y < to; y++) FillRow(back + size_t(y) * kW + op.x0, op.x1 - op.x0, op.colour, op.pen);
        break;
    }
}

void WriteRowOverBlack(const DrawOp& op, uint32_t* back, int y) {
    const int row = static_cast<int>(y - op.picTop);
    uint32_t* dst = back + size_t(y) * kW;
    const uint32_t* src = op.pixels + size_t(row) * op.stride;
    if (op.inkPicture == nullptr || op.inkEverywhere) {
        BlendRowOverBlack(dst + op.x0, src + op.from, op.x1 - op.x0);
        return;
    }
    // Screen column of graph column c: left + c.
    int64_t x = op.x0;
    if (op.packedRuns) {
        ForEachPackedRun(*op.inkPicture, op.inkY + row, static_cast<int>(op.inkX + op.from),
                         static_cast<int>(op.inkX + op.to), [&](int a, int b, const uint32_t* px) {
                             const int64_t from = a - op.inkX;
                             memset(dst + x, 0, size_t(op.left + from - x) * sizeof(uint32_t));
                             BlendRowOverBlack(dst + op.left + from, px, b - a);
                             x = op.left + from + (b - a);
                         });
        memset(dst + x, 0, size_t(op.x1 - x) * sizeof(uint32_t));
        return;
    }
    ForEachInkRun(*op.inkPicture, op.inkY + row, static_cast<int>(op.inkX + op.from),
                  static_cast<int>(op.inkX + op.to), [&](int a, int b) {
                      const int64_t from = a - op.inkX, to = b - op.inkX;
                      memset(dst + x, 0, size_t(op.left + from - x) * sizeof(uint32_t));
                      BlendRowOverBlack(dst + op.left + from, src + from, static_cast<int>(to - from));
                      x = op.left + to;
                  });
    memset(dst + x, 0, size_t(op.x1 - x) * sizeof(uint32_t));
}

}  // namespace plat::gfx
