// The deferred draw list and the still background.
//
// Draws are not written at once: each call notes what it will do (an op)
// and the ops are written together when something needs the back buffer (a
// flip, a capture, a read-back, text, a picture released) or the list is
// full. Writing them then goes band by band down the screen, every op over
// one band before the next band, so the band being drawn stays in the
// processor's cache while layer after layer is blended onto it. And a row
// that a later op sets wholly without reading it (an opaque picture or box
// across the whole width) skips the clear and every op before that one. A
// pixel gets the same ops in the same order either way, so the result is
// the same to the bit.
#include <algorithm>
#include <cstring>

#include <pixman.h>

#include "draw_list.h"

namespace plat::gfx {

DrawListCounters g_drawCounts{};

namespace {

constexpr int kW = kBackWidth;
constexpr int kH = kBackHeight;

// The back buffer lives for the whole process, so BackBuffer() is valid even
// before the first start; its top byte is always 0. Aligned to a cache line
// (see kDirtyBlock).
alignas(64) uint32_t g_back[kW * kH];

// A clear of the back buffer not written yet. ClearDrawScreen only notes it;
// writing out the draw list (FlushDraws) writes it, in the rows that no
// opaque draw across the whole width covers.
bool g_clearPending = false;

// Set while the back buffer holds the kept background of a still view
// (see below), or black when g_nearBlack is set, but for the blocks of 16
// columns marked in g_dirty[y] (bit b for the columns [16b, 16b + 16)) of
// each row y, which later draws may have changed. Anything else that writes
// to the back buffer marks what it wrote or clears the flag. A block is one
// cache line of the back buffer (both buffers are aligned to it): the least
// a copy back from the kept background moves anyway, where wider blocks
// made the thin borders of a mostly clear layer drawn over the background
// cost whole 128-byte copies.
constexpr int kDirtyBlock = 16;
static_assert(kW / kDirtyBlock <= 64, "a row's blocks fit in one word");
bool g_backNearKept = false;
bool g_nearBlack = false;
uint64_t g_dirty[kH];

// The bits of the blocks that hold a column of [x0, x1) (x0 < x1).
uint64_t DirtyBits(int x0, int x1) {
    const int first = x0 / kDirtyBlock, last = (x1 - 1) / kDirtyBlock;
    return (uint64_t(2) << last) - (uint64_t(1) << first);
}

void MarkDirty(int top, int bottom, int x0, int x1) {
    if (!g_backNearKept || x0 >= x1) return;
    const uint64_t bits = DirtyBits(x0, x1);
    for (int y = top; y < bottom; y++) g_dirty[y] |= bits;
}

void SettleClear() {
    if (!g_clearPending) return;
    g_clearPending = false;
    g_backNearKept = false;
    if (!pixman_fill(g_back, kW, 32, 0, 0, kW, kH, 0)) memset(g_back, 0, sizeof g_back);
}

// ---- the ops -------------------------------------------------------------------

constexpr int kMaxOps = 2048;
constexpr int kBandRows = 32;
constexpr int kBands = (kH + kBandRows - 1) / kBandRows;
DrawOp g_ops[kMaxOps];
int g_opCount = 0;

// Whether the op may set every pixel of some rows without reading them:
// it spans the whole width and its pen writes an opaque pixel as it is.
bool MayHideRows(const DrawOp& op) {
    return !op.pen.additive && op.pen.level == 255 && op.x0 == 0 && op.x1 == kW && op.kind != OpKind::Transformed;
}

// Whether such an op sets every pixel of screen row y (one of its rows)
// without reading it: a fill does, and so does a picture whose pixels there
// are all opaque or drawn as if they were.
bool HidesRow(const DrawOp& op, int y) {
    if (op.kind == OpKind::Fill || !op.useAlpha) return true;
    const Picture* picture = op.inkPicture;
    if (picture == nullptr || picture->solid.empty()) return false;
    return AllBlocksMarked(*picture, picture->solid, op.inkY + static_cast<int>(y - op.picTop),
                           static_cast<int>(op.inkX + op.from), static_cast<int>(op.inkX + op.to));
}

// How an op can write its columns of a row that is still to be cleared
// without the clear: a plain, unmirrored picture honouring its alpha is
// written as it would come out over black (BlendRowOverBlack), and a draw
// that sets its pixels without reading them is simply drawn.
enum class OverBlack : uint8_t { No, Picture, Draw };

OverBlack WritesOverBlack(const DrawOp& op) {
    if (op.pen.additive || op.pen.level != 255) return OverBlack::No;
    if (op.kind == OpKind::Fill) return OverBlack::Draw;
    if (op.kind != OpKind::Unscaled) return OverBlack::No;
    if (!op.useAlpha) return op.pen.Plain() ? OverBlack::Draw : OverBlack::No;
    return !op.mirror && op.pen.Plain() ? OverBlack::Picture : OverBlack::No;
}

// WritesOverBlack of each op being written with a clear, found once per
// write-out rather than once per row.
OverBlack g_overBlack[kMaxOps];

// Clears screen row y, which no op hides, merged into its first ops (of
// `ops`, the indices of the ops of its band, in order): while each next op
// that touches the row writes its columns without reading them (see
// WritesOverBlack) and they are columns no op before it wrote, the op writes
// them as it would over black; only the columns left over are cleared.
// Returns the index of the first op still to be drawn in the row (`end`
// when none is).
int ClearRow(const int16_t* ops, int count, int y, int end) {
    constexpr int kMaxSpans = 8;
    int spanFrom[kMaxSpans], spanTo[kMaxSpans];
    int spans = 0;
    uint32_t* row = g_back + size_t(y) * kW;
    int next = end;
    for (int k = 0; k < count; k++) {
        const DrawOp& op = g_ops[ops[k]];
        if (y < op.top || y >= op.bottom) continue;
        const OverBlack how = g_overBlack[ops[k]];
        bool apart = how != OverBlack::No && spans < kMaxSpans;
        for (int s = 0; s < spans && apart; s++) apart = op.x1 <= spanFrom[s] || spanTo[s] <= op.x0;
        if (!apart) {
            next = ops[k];
            break;
        }
        if (how == OverBlack::Picture) {
            g_drawCounts.overBlackPictures++;
            WriteRowOverBlack(op, g_back, y);
        } else {
            g_drawCounts.overBlackDraws++;
            DrawOpRow(op, g_back, y);
        }
        // Kept in order of their columns.
        int at = spans++;
        for (; at > 0 && spanFrom[at - 1] > op.x0; at--) {
            spanFrom[at] = spanFrom[at - 1];
            spanTo[at] = spanTo[at - 1];
        }
        spanFrom[at] = op.x0;
        spanTo[at] = op.x1;
    }
    if (spans > 0) g_drawCounts.clearRowsFolded++;
    int x = 0;
    for (int s = 0; s < spans; s++) {
        if (spanFrom[s] > x) memset(row + x, 0, size_t(spanFrom[s] - x) * sizeof(uint32_t));
        x = spanTo[s];
    }
    if (x < kW) memset(row + x, 0, size_t(kW - x) * sizeof(uint32_t));
    return next;
}

// Writes the ops [begin, end) to the back buffer, band by band, after the
// noted clear when `clear` is set (no op before begin then shows).
void WriteOps(int begin, int end, bool clear) {
    // The first op each row needs: the last one that hides the row, if any.
    static int firstOp[kH];
    std::fill(firstOp, firstOp + kH, -1);
    for (int i = begin; i < end; i++) {
        const DrawOp& op = g_ops[i];
        if (!MayHideRows(op)) continue;
        for (int y = op.top; y < op.bottom; y++) {
            if (HidesRow(op, y)) firstOp[y] = i;
        }
    }
    // The ops of each band, in order.
    static int16_t bandOps[kBands][kMaxOps];
    int bandCount[kBands] = {};
    for (int i = begin; i < end; i++) {
        const DrawOp& op = g_ops[i];
        if (clear) g_overBlack[i] = WritesOverBlack(op);
        for (int band = op.top / kBandRows; band <= (op.bottom - 1) / kBandRows; band++) {
            bandOps[band][bandCount[band]++] = static_cast<int16_t>(i);
        }
    }
    for (int band = 0; band < kBands; band++) {
        const int bandTop = band * kBandRows, bandBottom = std::min(bandTop + kBandRows, kH);
        int startOp[kBandRows];
        int latestStart = begin;  // an op from here on draws all its rows of the band
        for (int y = bandTop; y < bandBottom; y++) {
            int& start = startOp[y - bandTop];
            start = firstOp[y] >= 0 ? firstOp[y] : begin;
            if (firstOp[y] > begin) g_drawCounts.rowsHidden++;
            if (clear && firstOp[y] < 0) start = ClearRow(bandOps[band], bandCount[band], y, end);
            latestStart = std::max(latestStart, start);
        }
        for (int k = 0; k < bandCount[band]; k++) {
            const int i = bandOps[band][k];
            const DrawOp& op = g_ops[i];
            const int from = std::max(op.top, bandTop), to = std::min(op.bottom, bandBottom);
            if (i >= latestStart) {
                DrawOpRows(op, g_back, from, to);
                continue;
            }
            // The op's rows of the band that it draws, in runs.
            for (int y = from; y < to;) {
                if (i < startOp[y - bandTop]) {
                    y++;
                    continue;
                }
                int end = y + 1;
                while (end < to && i >= startOp[end - bandTop]) end++;
                DrawOpRows(op, g_back, y, end);
                y = end;
            }
        }
    }
}

// ---- the still background ----------------------------------------------------
//
// A pass that begins, after its clear, with the same large draws as the pass
// before it (a view that did not move: the room's pictures and layers at
// the same places) writes what those draws leave to a second buffer; each
// later pass that begins with them again starts from a copy of it and draws
// only the rest. Any change to a picture's pixels, and any picture released
// (whose memory a new one may take), forgets the buffer.

constexpr int kMaxKeptOps = 16;
constexpr int64_t kLargeOpPixels = 128 * 128;  // the least a draw covers to count as background
alignas(64) uint32_t g_kept[kW * kH];
DrawOp g_seenOps[kMaxKeptOps];  // the leading large draws of the last pass after a clear
int g_seenCount = 0;
bool g_keptValid = false;  // g_kept holds what g_seenOps leave on a cleared screen
int g_stillPasses = 0;     // passes in a row that began as the one before

// Marks what an op will write: its rectangle, or for a picture drawn from
// its packed runs (a mostly clear layer over the whole screen, say) just
// the blocks its runs reach.
void MarkOpDirty(const DrawOp& op) {
    if (!g_backNearKept) return;
    if (!op.packedRuns) {
        MarkDirty(op.top, op.bottom, op.x0, op.x1);
        return;
    }
    for (int y = op.top; y < op.bottom; y++) {
        ForEachPackedSpan(op, y, [&](int x0, int x1) { g_dirty[y] |= DirtyBits(x0, x1); });
    }
}

// The back buffer is the kept background, as it is right after a copy.
void BackIsKept() {
    g_backNearKept = true;
    g_nearBlack = false;
    std::fill(g_dirty, g_dirty + kH, uint64_t(0));
}

// Clears the back buffer. When it is known to be black but for the marked
// blocks (a pass of small draws only, over a clear), just those are cleared.
void ClearToBlack() {
    if (g_backNearKept && g_nearBlack) {
        g_drawCounts.blockClears++;
        for (int y = 0; y < kH; y++) {
            for (uint64_t bits = g_dirty[y]; bits != 0; bits &= bits - 1) {
                memset(g_back + size_t(y) * kW + size_t(__builtin_ctzll(bits)) * kDirtyBlock, 0,
                       kDirtyBlock * sizeof(uint32_t));
            }
        }
    } else {
        memset(g_back, 0, sizeof g_back);
    }
    g_backNearKept = true;
    g_nearBlack = true;
    std::fill(g_dirty, g_dirty + kH, uint64_t(0));
}

// Whether the op sets every pixel it draws without reading it: an opaque
// fill, or a picture drawn without its alpha under a pen that neither adds
// nor lets anything through.
bool SetsWithoutReading(const DrawOp& op) {
    if (op.pen.additive || op.pen.level != 255) return false;
    return op.kind == OpKind::Fill || ((op.kind == OpKind::Unscaled || op.kind == OpKind::Column) && !op.useAlpha);
}

// Makes the back buffer the kept background again, to draw the ops
// [begin, end) over: only the columns changed since it last was are copied
// back, when they are known, and of those only the blocks that none of
// the ops sets whole without reading (a dialogue window, say): whatever is
// under such an op does not show.
void RestoreKept(int begin, int end) {
    if (!g_backNearKept || g_nearBlack) {
        memcpy(g_back, g_kept, sizeof g_back);
    } else {
        g_drawCounts.blockCopiesBack++;
        static uint64_t covered[kH];
        std::fill(covered, covered + kH, uint64_t(0));
        for (int i = begin; i < end; i++) {
            const DrawOp& op = g_ops[i];
            if (!SetsWithoutReading(op)) continue;
            // The blocks wholly inside the op's columns.
            const int first = (op.x0 + kDirtyBlock - 1) / kDirtyBlock, last = op.x1 / kDirtyBlock;
            if (first >= last) continue;
            const uint64_t bits = (last >= 64 ? ~uint64_t(0) : (uint64_t(1) << last) - 1) & ~((uint64_t(1) << first) - 1);
            for (int y = op.top; y < op.bottom; y++) covered[y] |= bits;
        }
        for (int y = 0; y < kH; y++) {
            if ((g_dirty[y] & covered[y]) != 0) g_drawCounts.blocksLeftToOps++;
            // Block by block: a copy of a fixed size becomes a few vector
            // moves, where one of a run's varying size became a string move
            // whose start-up cost more than the copy of a block or two.
            for (uint64_t bits = g_dirty[y] & ~covered[y]; bits != 0; bits &= bits - 1) {
                const size_t at = size_t(y) * kW + size_t(__builtin_ctzll(bits)) * kDirtyBlock;
                memcpy(g_back + at, g_kept + at, kDirtyBlock * sizeof(uint32_t));
            }
        }
    }
    BackIsKept();
}

bool SameOp(const DrawOp& a, const DrawOp& b) {
    return a.kind == b.kind && a.top == b.top && a.bottom == b.bottom && a.x0 == b.x0 && a.x1 == b.x1 &&
           SamePen(a.pen, b.pen) && a.pixels == b.pixels && a.stride == b.stride && a.left == b.left &&
           a.picTop == b.picTop && a.width == b.width && a.from == b.from && a.to == b.to &&
           a.inkPicture == b.inkPicture && a.inkX == b.inkX && a.inkY == b.inkY && a.packedRuns == b.packedRuns &&
           a.inkEverywhere == b.inkEverywhere && a.useAlpha == b.useAlpha &&
           a.mirror == b.mirror && a.rowX == b.rowX && a.rowY == b.rowY && a.stepRowX == b.stepRowX &&
           a.stepRowY == b.stepRowY && a.ux == b.ux && a.uy == b.uy && a.limitX == b.limitX &&
           a.limitY == b.limitY && a.opaqueBits == b.opaqueBits && a.wholeRows == b.wholeRows && a.fitsLanes == b.fitsLanes &&
           a.lowX == b.lowX && a.lowY == b.lowY && a.inkLimitX == b.inkLimitX && a.inkLimitY == b.inkLimitY &&
           a.colour == b.colour;
}

// Whether an op sets every pixel of the screen without reading any.
bool SetsWholeScreen(const DrawOp& op) {
    return MayHideRows(op) && op.top == 0 && op.bottom == kH && (op.kind == OpKind::Fill || !op.useAlpha);
}

// The first noted op that can show: the last one that sets the whole
// screen, or else the first of all. The ops before it are skipped where
// they lie (moving them would copy much of the list every pass): none of
// their pixels would show. A room's drifting layers under its opaque
// picture then neither cost a draw nor stop the picture from being kept as
// a still background.
int FirstShownOp() {
    for (int i = g_opCount - 1; i > 0; i--) {
        if (SetsWholeScreen(g_ops[i])) {
            g_drawCounts.opsUnderWholeScreen += i;
            return i;
        }
    }
    return 0;
}

// How many of the noted ops from `first` on are large. Even a background
// that is only copied is worth keeping: a later pass that begins alike
// copies back just the blocks drawn over since. (No later draw sets the
// whole screen: `first` is the last such draw.)
int LeadingLargeOps(int first) {
    int k = 0;
    while (first + k < g_opCount && k < kMaxKeptOps) {
        const DrawOp& op = g_ops[first + k];
        if (int64_t(op.bottom - op.top) * (op.x1 - op.x0) < kLargeOpPixels) break;
        k++;
    }
    return k;
}

// ---- pen copies ------------------------------------------------------------------
//
// Small pictures turned many times with one pen (bullets) are drawn from a
// copy with the pen applied, made once: an additive pen then only adds.

constexpr int kCopyPixels = 1 << 16;
constexpr int kMaxCopyPixels = 64 * 64;
constexpr int kMaxCopies = 32;
struct PenCopyEntry {
    const uint32_t* pixels;
    int stride, w, h;
    Pen pen;
    uint32_t opaqueBits;
    int at;  // in g_copies
};
alignas(64) uint32_t g_copies[kCopyPixels];
PenCopyEntry g_copyEntries[kMaxCopies];
int g_copyCount = 0;
int g_copyPixelsUsed = 0;

void ForgetBackground() {
    g_drawCounts.backgroundsForgotten++;
    g_seenCount = 0;
    g_keptValid = false;
    g_backNearKept = false;
}

}  // namespace

uint32_t* BackPixels() { return g_back; }

void ResetDrawList() {
    ForgetPictures();
    memset(g_back, 0, sizeof g_back);
    g_clearPending = false;
    g_opCount = 0;
}

void NoteScreenClear() {
    g_opCount = 0;  // nothing drawn before a clear can show
    g_clearPending = true;
}

void FlushDraws() {
    if (g_opCount == 0) {
        SettleClear();
        return;
    }
    g_drawCounts.flushes++;
    const int first = FirstShownOp();
    int begin = first;
    if (g_clearPending) {
        const int k = LeadingLargeOps(first);
        bool same = k > 0 && k == g_seenCount;
        for (int i = 0; i < k && same; i++) same = SameOp(g_ops[first + i], g_seenOps[i]);
        // A background is kept once the view has stood still for two
        // passes in a row, so that a view that stops only now and then does
        // not pay for keeping one it hardly uses.
        g_stillPasses = same ? g_stillPasses + 1 : 0;
        if (same && (g_keptValid || g_stillPasses >= 2)) {
            if (g_keptValid) {
                g_drawCounts.stillBackgroundsUsed++;
                RestoreKept(first + k, g_opCount);
            } else {
                g_drawCounts.stillBackgroundsKept++;
                WriteOps(first, first + k, true);
                memcpy(g_kept, g_back, sizeof g_kept);
                g_keptValid = true;
                BackIsKept();
            }
            g_clearPending = false;
            begin = first + k;
        } else if (!same) {
            std::copy(g_ops + first, g_ops + first + k, g_seenOps);
            g_seenCount = k;
            g_keptValid = false;
        }
        // With no large draw to keep, the clear itself is what each pass
        // starts from: after one whole clear, the next ones clear only the
        // blocks drawn over since.
        if (k == 0) {
            ClearToBlack();
            g_clearPending = false;
        }
    }
    if (begin < g_opCount) {
        if (g_clearPending) {
            g_backNearKept = false;  // every pixel is written anew
        } else {
            for (int i = begin; i < g_opCount; i++) MarkOpDirty(g_ops[i]);
        }
        WriteOps(begin, g_opCount, g_clearPending);
    }
    g_opCount = 0;
    g_clearPending = false;
}

DrawOp& NoteOp(const Pen& pen) {
    if (g_opCount == kMaxOps) {
        g_drawCounts.fullListFlushes++;
        FlushDraws();
    }
    DrawOp& op = g_ops[g_opCount++];
    // Copied from a fresh op rather than built in place, which the
    // compiler writes as a string store whose start-up costs more than
    // the copy of one op.
    static const DrawOp kFresh{};
    op = kFresh;
    op.pen = pen;
    return op;
}

DrawOp* LastNotedOp() { return g_opCount > 0 ? &g_ops[g_opCount - 1] : nullptr; }

uint32_t* BackForWriting() {
    FlushDraws();
    g_backNearKept = false;  // the caller may write anywhere
    return g_back;
}

const uint32_t* FinishedBack() {
    FlushDraws();
    return g_back;
}

uint32_t* BackForWritingIn(int top, int bottom, int x0, int x1) {
    FlushDraws();
    MarkDirty(top, bottom, x0, x1);
    return g_back;
}

void ForgetPictures() {
    ForgetBackground();
    g_copyCount = 0;
    g_copyPixelsUsed = 0;
}

const uint32_t* PenCopy(const uint32_t* pixels, int stride, int w, int h, const Pen& pen, uint32_t opaqueBits,
                        Pen* applied) {
    if (int64_t(w) * h > kMaxCopyPixels) return nullptr;
    *applied = Pen{};
    applied->additive = pen.additive;
    for (int i = g_copyCount - 1; i >= 0; i--) {
        const PenCopyEntry& e = g_copyEntries[i];
        if (e.pixels == pixels && e.stride == stride && e.w == w && e.h == h && SamePen(e.pen, pen) &&
            e.opaqueBits == opaqueBits) {
            g_drawCounts.penCopiesUsed++;
            return g_copies + e.at;
        }
    }
    if (g_copyCount == kMaxCopies || g_copyPixelsUsed + w * h > kCopyPixels) {
        // Noted ops may draw from the copies, and the ops the still
        // background was kept for may name them.
        g_drawCounts.penCopiesRenewed++;
        FlushDraws();
        ForgetPictures();
    }
    PenCopyEntry& e = g_copyEntries[g_copyCount++];
    e = PenCopyEntry{pixels, stride, w, h, pen, opaqueBits, g_copyPixelsUsed};
    g_copyPixelsUsed += w * h;
    for (int y = 0; y < h; y++) ApplyPen(g_copies + e.at + size_t(y) * w, pixels + size_t(y) * stride, w, pen, opaqueBits);
    g_drawCounts.penCopiesUsed++;
    return g_copies + e.at;
}

}  // namespace plat::gfx
