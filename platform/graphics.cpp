// The software renderer: the 640 x 480 back buffer, the table of graphs
// (loaded pictures, strip frames, screen captures) and every drawing call.
//
// The back buffer is a pixman x8r8g8b8 image (cleared with pixman_fill,
// captured with a pixman copy that makes every pixel opaque). Scaled and
// turned draws map screen pixels to picture pixels through a pixman
// transform with nearest-neighbour sampling; unscaled draws read the picture
// directly. Each drawing call here only notes an op in the draw list
// (draw_list.cpp), which writes the ops when the back buffer is needed;
// their pixels then go through the row kernels of blend.cpp, whose fixed
// integer arithmetic applies the blend mode and the brightness, so every
// frame comes out the same on every machine. No draw allocates memory.
//
// Graphs keep straight (not premultiplied) pixels, because a picture drawn
// with transparency off shows the colours of its transparent pixels too.
//
// Loading a picture reads its file and checks it (ProbeImage: the header and,
// for PNG, every chunk up to the end of the pixel data) at once, so a
// missing, cut or damaged file fails the load as before; the pixels are then
// decoded by a few worker threads (decode_pool.cpp) while the game goes on
// loading. The first
// call that needs a picture's pixels (a draw, a capture, a read-back) waits
// for it, decoding it on the spot when no worker has started it yet. The
// workers touch nothing but the pictures handed to them; the graph table,
// the log and everything else stay with the game's thread. A file that
// passes the checks and still cannot be decoded (only a crafted one can)
// is named in the log when that is found, and its handles then name
// nothing, as after a failed load.
#include <pixman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "decode_pool.h"
#include "draw_list.h"
#include "dxlib.h"
#include "encode.h"
#include "headless.h"
#include "internal.h"
#include "renderer.h"

namespace {

using plat::gfx::Decoding;
using plat::gfx::DrawOp;
using plat::gfx::OpKind;
using plat::gfx::Pen;
using plat::gfx::Picture;
using plat::gfx::Source;

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;

struct PixmanUnref {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanUnref>;

// One graph handle: a rectangle of a shared picture.
struct Graph {
    std::shared_ptr<Source> source;
    int x0 = 0, y0 = 0, w = 0, h = 0;
    int frame = -1;            // index in its strip, -1 for whole pictures
    bool alphaKnown = false;   // hasAlpha and inkEverywhere hold (set on the first draw)
    bool hasAlpha = false;     // some pixel of the rectangle is not opaque
    // Every block of the picture's ink marks that the rectangle covers is
    // inked, so a draw gains nothing by looking for clear ones.
    bool inkEverywhere = false;
    // The least rectangle [inkLeft, inkRight) x [inkTop, inkBottom) of the
    // graph outside which every pixel is clear (found at its first turned
    // draw).
    bool inkBoundsKnown = false;
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;

    uint32_t* Pixels() const {
        return source->picture.pixels.data() + size_t(y0) * source->width + x0;
    }
    int Stride() const { return source->width; }
};

struct State {
    bool ready = false;
    std::unordered_map<int, Graph> graphs;
    // Pictures handed to the decode pool whose end the game's thread has not
    // seen yet.
    std::vector<std::shared_ptr<Source>> inFlight;
    int blendMode = 0, blendParam = 0;
    int bright[3] = {255, 255, 255};
    Pen pen;
    PixmanImage backImage;
};
State g_state;

// The graphs found last, by handle: a draw finds its graph here without
// hashing. The table's entries stay where they are while others are added,
// and this is emptied whenever one is dropped.
struct RecentGraph {
    int handle;
    Graph* graph;
};
RecentGraph g_recent[64];

void ForgetRecentGraphs() { std::fill(std::begin(g_recent), std::end(g_recent), RecentGraph{0, nullptr}); }

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

void UpdatePen() {
    Pen pen;
    pen.additive = g_state.blendMode == 2;
    pen.level = g_state.blendMode == 0 ? 255 : g_state.blendParam;
    for (int i = 0; i < 3; i++) pen.bright[i] = g_state.bright[i];
    g_state.pen = pen;
}

void ResetDrawState() {
    g_state.blendMode = 0;
    g_state.blendParam = 0;
    for (int& b : g_state.bright) b = 255;
    UpdatePen();
}

// Logs a picture whose decoding failed after its load had succeeded, and
// drops its handles, which from now on name nothing.
void DropFailedSource(Source* source) {
    if (source->failureSeen) return;
    source->failureSeen = true;
    plat::Log("Could not load %s: %s", source->file.c_str(), source->error.c_str());
    for (auto it = g_state.graphs.begin(); it != g_state.graphs.end();) {
        it = it->second.source.get() == source ? g_state.graphs.erase(it) : std::next(it);
    }
    ForgetRecentGraphs();
}

// Takes note of the pictures whose decoding has ended, without waiting:
// failures are logged near the time they happen, not at the first draw.
void SettleDecoded() {
    auto& inFlight = g_state.inFlight;
    for (size_t i = 0; i < inFlight.size();) {
        if (!plat::gfx::DecodeEnded(*inFlight[i])) {
            i++;
            continue;
        }
        std::shared_ptr<Source> source = std::move(inFlight[i]);
        inFlight[i] = std::move(inFlight.back());
        inFlight.pop_back();
        if (source->decoding == Decoding::Failed) DropFailedSource(source.get());
    }
}

Graph* FindGraph(int handle) {
    if (!g_state.ready) return nullptr;
    RecentGraph& recent = g_recent[static_cast<unsigned>(handle) % 64];
    if (recent.graph != nullptr && recent.handle == handle) return recent.graph;
    auto it = g_state.graphs.find(handle);
    if (it == g_state.graphs.end()) return nullptr;
    recent = RecentGraph{handle, &it->second};
    return recent.graph;
}

bool RectHasAlpha(const Graph& g) {
    for (int y = 0; y < g.h; y++) {
        const uint32_t* row = g.Pixels() + size_t(y) * g.Stride();
        for (int x = 0; x < g.w; x++) {
            if ((row[x] >> 24) != 255) return true;
        }
    }
    return false;
}

// The graph of a handle with its pixels ready to read, waiting for its
// picture's decoding when needed; nullptr when the handle names nothing.
Graph* ReadyGraph(int handle) {
    Graph* g = FindGraph(handle);
    if (g == nullptr) return nullptr;
    Source* source = g->source.get();
    if (source->decoding != Decoding::Done && !plat::gfx::FinishDecode(source)) {
        DropFailedSource(source);
        return nullptr;
    }
    if (!g->alphaKnown) {
        g->alphaKnown = true;
        g->hasAlpha = !source->picture.opaque && RectHasAlpha(*g);
        const Picture& p = source->picture;
        g->inkEverywhere = !p.ink.empty();
        for (int y = 0; y < g->h && g->inkEverywhere; y++) {
            g->inkEverywhere = plat::gfx::AllBlocksMarked(p, p.ink, g->y0 + y, g->x0, g->x0 + g->w);
        }
    }
    return g;
}

// Finds the least rectangle outside which the graph is clear.
void FindInkBounds(Graph* g) {
    g->inkBoundsKnown = true;
    int left = g->w, right = 0, top = g->h, bottom = 0;
    for (int y = 0; y < g->h; y++) {
        const uint32_t* row = g->Pixels() + size_t(y) * g->Stride();
        int first = 0;
        while (first < g->w && (row[first] >> 24) == 0) first++;
        if (first == g->w) continue;
        int last = g->w;
        while ((row[last - 1] >> 24) == 0) last--;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right) left = right = top = bottom = 0;
    g->inkLeft = left;
    g->inkRight = right;
    g->inkTop = top;
    g->inkBottom = bottom;
}

// Registers a graph over a rectangle of the source.
int AddGraph(const std::shared_ptr<Source>& source, int x0, int y0, int w, int h, int frame) {
    Graph g;
    g.source = source;
    g.x0 = x0;
    g.y0 = y0;
    g.w = w;
    g.h = h;
    g.frame = frame;
    int handle = plat::NewHandle();
    g_state.graphs.emplace(handle, std::move(g));
    return handle;
}

// Reads the whole of a file; false on a read error.
bool ReadWholeFile(FILE* f, plat::gfx::ByteVector* bytes) {
    struct stat st;
    if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes->resize(static_cast<size_t>(st.st_size));
        bytes->resize(fread(bytes->data(), 1, bytes->size(), f));
    }
    // Anything beyond the size the file had (or all of it, for a file
    // without a size) is read in pieces.
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes->insert(bytes->end(), buf, buf + n);
    return ferror(f) == 0;
}

// Reads and checks a picture file and hands it to the decode pool; logs and
// returns nullptr on failure.
std::shared_ptr<Source> LoadSource(const char* path) {
    std::string utf8 = plat::Cp932ToUtf8(path);
    std::string fsPath = plat::ResolvePath(path);
    FILE* f = fsPath.empty() ? nullptr : fopen(fsPath.c_str(), "rb");
    if (f == nullptr) {
        plat::Log("Could not load %s: file not found", utf8.c_str());
        return nullptr;
    }
    auto source = std::make_shared<Source>();
    bool readOk = ReadWholeFile(f, &source->bytes);
    fclose(f);
    if (!readOk) {
        plat::Log("Could not load %s: read error", utf8.c_str());
        return nullptr;
    }
    std::string error;
    if (!plat::gfx::ProbeImage(source->bytes, &source->width, &source->height, &error)) {
        plat::Log("Could not load %s: %s", utf8.c_str(), error.c_str());
        return nullptr;
    }
    source->file = std::move(utf8);
    SettleDecoded();
    g_state.inFlight.push_back(source);
    plat::gfx::SubmitDecode(source);
    return source;
}

// ---- records ---------------------------------------------------------------

HeadlessCall DrawRecord(const char* call, int handle) {
    HeadlessCall c;
    c.call = call;
    c.handle = handle;
    if (handle != 0) plat::DescribeGraph(handle, &c.file, &c.frame);
    c.blendMode = g_state.blendMode;
    c.blendParam = g_state.blendParam;
    c.brightR = g_state.bright[0];
    c.brightG = g_state.bright[1];
    c.brightB = g_state.bright[2];
    return c;
}

void RecordLoad(const char* call, const std::string& file, int handle, int a = 0, int b = 0, int c = 0) {
    if (!plat::Recording(kRecordLoad)) return;
    HeadlessCall r;
    r.call = call;
    r.file = file;
    r.handle = handle;
    r.a = a;
    r.b = b;
    r.c = c;
    plat::Record(std::move(r));
}

// ---- drawing -----------------------------------------------------------------

// Draws a graph unscaled with its top-left at (left, top); mirrored draws
// read each row right to left.
//
// With transparency honoured, a clear pixel changes nothing in any blend
// mode, so each row is drawn only over the blocks of its picture row that
// hold anything else.
void BlitUnscaled(const Graph& g, int64_t left, int64_t top, bool useAlpha, bool mirror) {
    const int x0 = static_cast<int>(std::clamp<int64_t>(left, 0, kW));
    const int x1 = static_cast<int>(std::clamp<int64_t>(left + g.w, 0, kW));
    const int y0 = static_cast<int>(std::clamp<int64_t>(top, 0, kH));
    const int y1 = static_cast<int>(std::clamp<int64_t>(top + g.h, 0, kH));
    if (x0 >= x1 || y0 >= y1 || g_state.pen.Invisible()) return;
    DrawOp* lastOp = g.w == 1 && x0 == left ? plat::gfx::LastNotedOp() : nullptr;
    if (lastOp != nullptr) {
        // A one-column graph drawn just right of the same one, over the
        // same rows with the same pen, widens that op.
        DrawOp& last = *lastOp;
        const bool column = last.kind == OpKind::Column ||
                            (last.kind == OpKind::Unscaled && last.width == 1 && last.x0 == last.left);
        if (column && last.x1 == x0 && last.pixels == g.Pixels() && last.stride == g.Stride() &&
            last.picTop == top && last.top == y0 && last.bottom == y1 && last.useAlpha == useAlpha &&
            plat::gfx::SamePen(last.pen, g_state.pen)) {
            plat::gfx::g_drawCounts.columnsMerged++;
            last.kind = OpKind::Column;
            last.x1 = x1;
            last.inkPicture = nullptr;  // every pixel is drawn (a clear one changes nothing)
            last.packedRuns = false;
            return;
        }
    }
    DrawOp& op = plat::gfx::NoteOp(g_state.pen);
    op.kind = OpKind::Unscaled;
    op.top = y0;
    op.bottom = y1;
    op.x0 = x0;
    op.x1 = x1;
    op.pixels = g.Pixels();
    op.stride = g.Stride();
    op.left = left;
    op.picTop = top;
    op.width = g.w;
    op.useAlpha = useAlpha;
    op.mirror = mirror;
    // The visible columns of the graph.
    op.from = mirror ? left + g.w - x1 : x0 - left;
    op.to = mirror ? left + g.w - x0 : x1 - left;
    if (useAlpha && !g.source->picture.ink.empty()) {
        op.inkPicture = &g.source->picture;
        op.inkX = g.x0;
        op.inkY = g.y0;
        op.packedRuns = !g.source->picture.runs.empty();
        op.inkEverywhere = g.inkEverywhere && !op.packedRuns;
    }
}

// v in 16.16 fixed point, rounded to nearest with ties to even; false when
// it does not fit. The rounding is nearbyint's in the default mode, done in
// place: adding and taking away 1.5 * 2^52 leaves no fraction bits in a
// double below 2^51 in size, and the library call cost each turned draw six
// calls.
bool ToFixed(double v, pixman_fixed_t* out) {
    const double scaled = v * 65536.0;
    if (!(scaled > -2147483648.0 && scaled < 2147483648.0)) return false;
    constexpr double kRound = 6755399441055744.0;
    const double f = (scaled + kRound) - kRound;
    if (!(f > -2147483647.0 && f < 2147483647.0)) return false;
    *out = static_cast<pixman_fixed_t>(f);
    return true;
}

// std::floor and std::ceil, in place of the library calls: a double of
// 2^52 or more in size (or not finite) has no fraction, and below that its
// truncation to a whole number is exact.
double Floor(double v) {
    if (!(std::fabs(v) < 4503599627370496.0)) return v;
    const double t = static_cast<double>(static_cast<int64_t>(v));
    return t > v ? t - 1.0 : t;
}

double Ceil(double v) {
    if (!(std::fabs(v) < 4503599627370496.0)) return v;
    const double t = static_cast<double>(static_cast<int64_t>(v));
    return t < v ? t + 1.0 : t;
}

// Draws a graph centred at (cx, cy), scaled and turned clockwise by angle,
// mirrored left to right in its own space first when mirror is set.
//
// Screen pixel (X, Y) shows the picture point
//   u = w/2 +- ( cos(angle) (X + 0.5 - cx) + sin(angle) (Y + 0.5 - cy)) / scale
//   v = h/2 +  (-sin(angle) (X + 0.5 - cx) + cos(angle) (Y + 0.5 - cy)) / scale
// (minus for mirrored draws), so the picture's left edge is at
// cx - w * scale / 2 before turning. The mapping is a pixman transform in
// 16.16 fixed point; sampling is nearest-neighbour with pixman's rule (a
// point on a pixel edge takes the pixel to the left or above), done here
// row by row, straight into the blend, with the same integer steps pixman's
// nearest affine fetch takes, so the result is pixman's to the bit.
void BlitTransformed(Graph& g, int cx, int cy, double scale, double angle, bool trans, bool mirror) {
    if (!std::isfinite(scale) || !std::isfinite(angle) || scale == 0.0) return;
    const double cs = std::cos(angle), sn = std::sin(angle);
    const double hw = g.w * 0.5 * std::fabs(scale), hh = g.h * 0.5 * std::fabs(scale);
    const double ex = std::fabs(hw * cs) + std::fabs(hh * sn);
    const double ey = std::fabs(hw * sn) + std::fabs(hh * cs);
    double fx0 = Floor(cx - ex), fx1 = Ceil(cx + ex);
    double fy0 = Floor(cy - ey), fy1 = Ceil(cy + ey);
    if (fx1 <= 0 || fy1 <= 0 || fx0 >= kW || fy0 >= kH) return;
    const int bx0 = fx0 < 0 ? 0 : static_cast<int>(fx0);
    const int by0 = fy0 < 0 ? 0 : static_cast<int>(fy0);
    const int bx1 = fx1 > kW ? kW : static_cast<int>(fx1);
    const int by1 = fy1 > kH ? kH : static_cast<int>(fy1);
    const int bw = bx1 - bx0, bh = by1 - by0;
    if (bw <= 0 || bh <= 0) return;

    // Bounding-box pixel (i, j) is screen pixel (bx0 + i, by0 + j), sampled
    // at (i + 0.5, j + 0.5).
    const double m = mirror ? -1.0 : 1.0;
    const double a = cs / scale, b = sn / scale, c = -sn / scale, d = cs / scale;
    const double ox = double(bx0) - cx, oy = double(by0) - cy;
    pixman_transform_t t;
    memset(&t, 0, sizeof t);
    bool ok = ToFixed(m * a, &t.matrix[0][0]) && ToFixed(m * b, &t.matrix[0][1]) &&
              ToFixed(m * (a * ox + b * oy) + g.w * 0.5, &t.matrix[0][2]) && ToFixed(c, &t.matrix[1][0]) &&
              ToFixed(d, &t.matrix[1][1]) && ToFixed(c * ox + d * oy + g.h * 0.5, &t.matrix[1][2]);
    if (!ok) return;  // a scale so small the picture covers no pixel centre
    t.matrix[2][2] = pixman_fixed_1;

    // Row 0 starts where pixman puts it; row j starts m01 * j (or m11 * j)
    // further, exactly, since the sample points of the rows differ by whole
    // pixels. Coordinates are kept in 64 bits (pixman's are 32-bit; they
    // agree wherever pixman's do not overflow).
    pixman_vector_t v0;
    v0.vector[0] = pixman_fixed_1 / 2;
    v0.vector[1] = pixman_fixed_1 / 2;
    v0.vector[2] = pixman_fixed_1;
    if (!pixman_transform_point_3d(&t, &v0)) return;
    const int64_t ux = t.matrix[0][0], uy = t.matrix[1][0];
    const int64_t limitX = int64_t(g.w) << 16, limitY = int64_t(g.h) << 16;

    // Transparency off shows every pixel of the picture opaque; pixels
    // outside the picture are not touched either way.
    const uint32_t opaqueBits = trans ? 0u : 0xFF000000u;
    if (g_state.pen.Invisible()) return;
    // A small picture under a pen that changes its pixels is drawn from a
    // copy with the pen applied (made first: making it may write the list
    // out).
    Pen pen = g_state.pen;
    const uint32_t* pixels = g.Pixels();
    int stride = g.Stride();
    const uint32_t* copy = nullptr;
    if (!pen.Plain()) copy = plat::gfx::PenCopy(pixels, stride, g.w, g.h, g_state.pen, opaqueBits, &pen);
    DrawOp& op = plat::gfx::NoteOp(pen);
    op.kind = OpKind::Transformed;
    op.top = by0;
    op.bottom = by1;
    op.x0 = bx0;
    op.x1 = bx1;
    op.pixels = copy != nullptr ? copy : pixels;
    op.stride = copy != nullptr ? g.w : stride;
    // At scale 1 turned by half a turn (mirrored or not), each row of the
    // draw is a run of one picture row read forwards or backwards: it is
    // blended straight from the picture. Ignoring the alpha gives what
    // forcing it opaque gives, so trans stands in for opaqueBits there.
    op.wholeRows = uy == 0 && t.matrix[0][1] == 0 && (ux == pixman_fixed_1 || ux == -pixman_fixed_1);
    op.useAlpha = trans || copy != nullptr;  // a copy's alpha holds what the pen made of it
    // Under an additive pen that alpha is 255 throughout: the copy then
    // counts as opaque, and the turned rows add it without testing the
    // alpha of each block.
    op.opaqueBits = copy == nullptr ? opaqueBits : (pen.additive ? 0xFF000000u : 0u);
    // Sample i of row j lies at (x + i * ux, y + i * uy), less one unit so
    // that a point on a pixel edge falls to the left or above; the pixel is
    // that >> 16. Only the run of samples inside the picture is read.
    op.rowX = int64_t(v0.vector[0]) - 1;
    op.rowY = int64_t(v0.vector[1]) - 1;
    op.stepRowX = t.matrix[0][1];
    op.stepRowY = t.matrix[1][1];
    op.ux = ux;
    op.uy = uy;
    op.limitX = limitX;
    op.limitY = limitY;
    // Drawn honouring the alpha, samples outside the part of the picture
    // that holds anything change nothing.
    op.lowX = 0;
    op.lowY = 0;
    op.inkLimitX = static_cast<int32_t>(limitX);
    op.inkLimitY = static_cast<int32_t>(limitY);
    if (trans) {
        if (!g.inkBoundsKnown) FindInkBounds(&g);
        op.lowX = g.inkLeft << 16;
        op.lowY = g.inkTop << 16;
        op.inkLimitX = g.inkRight << 16;
        op.inkLimitY = g.inkBottom << 16;
    }
    // The coordinates are affine in the row and the column, so they lie
    // between those of the box's corners: from the start, the least and the
    // most that going down the rows and across the row add.
    const auto fits = [](int64_t start, int64_t down, int64_t across) {
        const int64_t least = start + std::min<int64_t>(down, 0) + std::min<int64_t>(across, 0);
        const int64_t most = start + std::max<int64_t>(down, 0) + std::max<int64_t>(across, 0);
        return least >= INT32_MIN && most <= INT32_MAX;
    };
    op.fitsLanes = fits(op.rowX, (bh - 1) * op.stepRowX, (bw - 1) * ux) &&
                   fits(op.rowY, (bh - 1) * op.stepRowY, (bw - 1) * uy);
}

// Fills the screen rectangle [x0, x1) x [top, bottom) with an opaque colour
// under the pen.
void FillRect(int top, int bottom, int x0, int x1, uint32_t colour) {
    top = std::max(top, 0);
    bottom = std::min(bottom, kH);
    x0 = std::max(x0, 0);
    x1 = std::min(x1, kW);
    if (top >= bottom || x0 >= x1 || g_state.pen.Invisible()) return;
    DrawOp& op = plat::gfx::NoteOp(g_state.pen);
    op.kind = OpKind::Fill;
    op.top = top;
    op.bottom = bottom;
    op.x0 = x0;
    op.x1 = x1;
    op.colour = colour;
}

void FillSpan(int y, int x0, int x1, uint32_t colour) {
    if (y >= 0 && y < kH) FillRect(y, y + 1, x0, x1, colour);
}

// floor(sqrt(v)) for v >= 0.
int64_t ISqrt(int64_t v) {
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
    while (r * r > v) r--;
    while ((r + 1) * (r + 1) <= v) r++;
    return r;
}

}  // namespace

// ---- platform-internal services ----------------------------------------------

namespace plat {

void GraphicsInit() {
    GraphicsShutdown();
    gfx::ResetDrawList();
    g_state.backImage.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, kW, kH, gfx::BackPixels(), kW * 4));
    g_state.ready = g_state.backImage != nullptr;
    if (!g_state.ready) Log("The drawing surface could not be created.");
}

void GraphicsShutdown() {
    gfx::FlushDraws();  // while every picture a noted draw reads is still held
    gfx::StopDecoding();
    g_state.inFlight.clear();
    g_state.graphs.clear();
    ForgetRecentGraphs();
    gfx::ForgetPictures();
    g_state.backImage.reset();
    g_state.ready = false;
    ResetDrawState();
}

uint32_t* BackBuffer() { return gfx::BackForWriting(); }

const uint32_t* FinishedBackBuffer() { return gfx::FinishedBack(); }

void BlitPremultiplied(const uint32_t* pixels, int width, int height, int strideBytes, int x, int y) {
    if (!g_state.ready || pixels == nullptr || width <= 0 || height <= 0 || strideBytes < width * 4) return;
    const int x0 = x < 0 ? 0 : x, x1 = x + width > kW ? kW : x + width;
    const int y0 = y < 0 ? 0 : y, y1 = y + height > kH ? kH : y + height;
    if (x0 >= x1 || y0 >= y1) return;
    uint32_t* back = gfx::BackForWritingIn(y0, y1, x0, x1);
    for (int row = y0; row < y1; row++) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                                size_t(row - y) * strideBytes) + (x0 - x);
        gfx::BlendRowPremultiplied(back + row * kW + x0, src, x1 - x0, g_state.pen);
    }
}

void DescribeGraph(int handle, std::string* utf8File, int* frame) {
    const Graph* g = FindGraph(handle);
    if (utf8File != nullptr) *utf8File = g != nullptr ? g->source->file : std::string();
    if (frame != nullptr) *frame = g != nullptr ? g->frame : -1;
}

DrawState CurrentDrawState() {
    return {g_state.blendMode, g_state.blendParam, g_state.bright[0], g_state.bright[1], g_state.bright[2]};
}

int LiveGraphCount() { return static_cast<int>(g_state.graphs.size()); }

}  // namespace plat

// ---- loading and releasing -----------------------------------------------------

int LoadGraph(const char* path, int) {
    if (!g_state.ready || path == nullptr) return -1;
    std::shared_ptr<Source> source = LoadSource(path);
    int handle = -1;
    if (source) handle = AddGraph(source, 0, 0, source->width, source->height, -1);
    RecordLoad("LoadGraph", plat::Cp932ToUtf8(path), handle);
    return handle;
}

// Frames are cut row by row from the top-left corner: frame i is column
// i % across, row i / across. A frame that does not lie wholly inside the
// picture (or beyond `down` rows) gets -1. Records: handle = first frame,
// a = count, b = frames cut, c = result.
int LoadDivGraph(const char* path, int count, int across, int down, int w, int h, int* handles) {
    if (handles == nullptr || count <= 0) return -1;
    for (int i = 0; i < count; i++) handles[i] = -1;
    if (!g_state.ready || path == nullptr) return -1;
    std::string utf8 = plat::Cp932ToUtf8(path);
    if (across <= 0 || down <= 0 || w <= 0 || h <= 0) {
        plat::Log("Could not load %s: bad frame grid %d x %d of %d x %d", utf8.c_str(), across, down, w, h);
        RecordLoad("LoadDivGraph", utf8, -1, count, 0, -1);
        return -1;
    }
    std::shared_ptr<Source> source = LoadSource(path);
    if (!source) {
        RecordLoad("LoadDivGraph", utf8, -1, count, 0, -1);
        return -1;
    }
    int cut = 0;
    for (int i = 0; i < count; i++) {
        const int64_t col = i % across, row = i / across;
        const int64_t fx = col * w, fy = row * h;
        if (row >= down || fx + w > source->width || fy + h > source->height) continue;
        handles[i] = AddGraph(source, static_cast<int>(fx), static_cast<int>(fy), w, h, i);
        cut++;
    }
    if (cut < count) {
        plat::Log("%s: %d of %d frames of %d x %d lie outside the %d x %d picture", utf8.c_str(), count - cut, count,
                  w, h, source->width, source->height);
    }
    RecordLoad("LoadDivGraph", utf8, handles[0], count, cut, 0);
    return 0;
}

// A new picture of opaque black. Records: a = w, b = h.
int MakeGraph(int w, int h, int) {
    if (!g_state.ready) return -1;
    int handle = -1;
    if (w > 0 && h > 0 && w <= plat::gfx::kMaxPictureSide && h <= plat::gfx::kMaxPictureSide &&
        int64_t(w) * h <= plat::gfx::kMaxPicturePixels) {
        auto source = std::make_shared<Source>();
        source->width = source->picture.width = w;
        source->height = source->picture.height = h;
        source->picture.pixels.assign(size_t(w) * h, 0xFF000000u);
        source->picture.opaque = true;
        handle = AddGraph(source, 0, 0, w, h, -1);
    }
    RecordLoad("MakeGraph", std::string(), handle, w, h);
    return handle;
}

// Copies the back buffer rectangle (x1, y1)-(x2, y2), as drawn so far, into
// the graph's top-left corner. The copy is opaque.
int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int handle, int) {
    Graph* g = ReadyGraph(handle);
    if (plat::Recording(kRecordImage)) {
        HeadlessCall c = DrawRecord("GetDrawScreenGraph", handle);
        c.x = x1;
        c.y = y1;
        c.a = x2;
        c.b = y2;
        plat::Record(std::move(c));
    }
    if (g == nullptr) return -1;
    int sx = x1 < 0 ? 0 : x1, sy = y1 < 0 ? 0 : y1;
    int ex = x2 > kW ? kW : x2, ey = y2 > kH ? kH : y2;
    int cw = ex - sx, ch = ey - sy;
    if (cw > g->w) cw = g->w;
    if (ch > g->h) ch = g->h;
    if (cw <= 0 || ch <= 0) return -1;
    plat::gfx::FlushDraws();
    // x8r8g8b8 to a8r8g8b8: pixman makes every copied pixel opaque.
    PixmanImage target(pixman_image_create_bits(PIXMAN_a8r8g8b8, g->w, g->h, g->Pixels(), g->Stride() * 4));
    if (!target) return -1;
    pixman_image_composite32(PIXMAN_OP_SRC, g_state.backImage.get(), nullptr, target.get(), sx, sy, 0, 0, 0, 0, cw,
                             ch);
    g->alphaKnown = true;
    g->hasAlpha = RectHasAlpha(*g);
    g->inkEverywhere = false;
    g->inkBoundsKnown = false;
    // The copy made clear pixels opaque: the blocks and runs no longer hold.
    g->source->picture.DropMarks();
    plat::gfx::ForgetPictures();
    return 0;
}

// Releases one graph; other frames of its strip keep the shared picture.
int DeleteGraph(int handle, int) {
    if (!g_state.ready) return -1;
    auto it = g_state.graphs.find(handle);
    std::string file = it != g_state.graphs.end() ? it->second.source->file : std::string();
    int result = -1;
    if (it != g_state.graphs.end()) {
        plat::gfx::FlushDraws();  // noted draws may read the picture it may free
        g_state.graphs.erase(it);
        ForgetRecentGraphs();
        plat::gfx::ForgetPictures();
        result = 0;
    }
    RecordLoad("DeleteGraph", file, handle, 0, 0, result);
    return result;
}

// ---- drawing calls ---------------------------------------------------------------

// Records: a = trans.
int DrawGraph(int x, int y, int handle, int trans) {
    if (!g_state.ready) return -1;
    if (plat::Recording(kRecordImage)) {
        HeadlessCall c = DrawRecord("DrawGraph", handle);
        c.x = x;
        c.y = y;
        c.a = trans;
        plat::Record(std::move(c));
    }
    const Graph* g = ReadyGraph(handle);
    if (g == nullptr) return -1;
    BlitUnscaled(*g, x, y, trans != 0 && g->hasAlpha, false);
    return 0;
}

// Records: a = trans, b = turn.
int DrawRotaGraph(int cx, int cy, double scale, double angle, int handle, int trans, int turn) {
    if (!g_state.ready) return -1;
    if (plat::Recording(kRecordImage)) {
        HeadlessCall c = DrawRecord("DrawRotaGraph", handle);
        c.x = cx;
        c.y = cy;
        c.scale = scale;
        c.angle = angle;
        c.a = trans;
        c.b = turn;
        plat::Record(std::move(c));
    }
    Graph* g = ReadyGraph(handle);
    if (g == nullptr) return -1;
    const bool mirror = turn != 0;
    if (scale == 1.0 && angle == 0.0) {
        // The same pixels the transformed path samples, without sampling:
        // even sizes sit at cx - w/2; odd sizes put their half pixel where
        // the nearest rule does (to the right, or left when mirrored).
        const int64_t left = int64_t(cx) - (mirror ? (g->w + 1) / 2 : g->w / 2);
        BlitUnscaled(*g, left, int64_t(cy) - g->h / 2, trans != 0 && g->hasAlpha, mirror);
        return 0;
    }
    BlitTransformed(*g, cx, cy, scale, angle, trans != 0, mirror);
    return 0;
}

// Records: x, y = x1, y1; a, b = x2, y2; c = colour; frame = fill.
int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fill) {
    if (!g_state.ready) return -1;
    if (plat::Recording(kRecordImage)) {
        HeadlessCall c = DrawRecord("DrawBox", 0);
        c.x = x1;
        c.y = y1;
        c.a = x2;
        c.b = y2;
        c.c = static_cast<int>(colour);
        c.frame = fill;
        plat::Record(std::move(c));
    }
    if (x2 <= x1 || y2 <= y1) return 0;
    const uint32_t rgb = colour & 0x00FFFFFFu;
    if (fill != 0) {
        FillRect(y1, y2, x1, x2, rgb);
        return 0;
    }
    // The outline: the rectangle's outermost pixels, each blended once.
    FillSpan(y1, x1, x2, rgb);
    if (y2 - 1 > y1) FillSpan(y2 - 1, x1, x2, rgb);
    const int top = (y1 + 1) < 0 ? 0 : y1 + 1, bottom = (y2 - 1) > kH ? kH : y2 - 1;
    for (int y = top; y < bottom; y++) {
        FillSpan(y, x1, x1 + 1, rgb);
        if (x2 - 1 > x1) FillSpan(y, x2 - 1, x2, rgb);
    }
    return 0;
}

// Pixel (i, j) is covered when (i - x)^2 + (j - y)^2 <= r^2: radius 0 is
// one pixel, a negative radius draws nothing. The outline (fill 0) is the
// disc of r without the disc of r - 1. Records: a = r, b = fill, c = colour.
int DrawCircle(int x, int y, int r, unsigned int colour, int fill) {
    if (!g_state.ready) return -1;
    if (plat::Recording(kRecordImage)) {
        HeadlessCall c = DrawRecord("DrawCircle", 0);
        c.x = x;
        c.y = y;
        c.a = r;
        c.b = fill;
        c.c = static_cast<int>(colour);
        plat::Record(std::move(c));
    }
    if (r < 0) return 0;
    const uint32_t rgb = colour & 0x00FFFFFFu;
    const int64_t rr = int64_t(r) * r;
    const int64_t inner = int64_t(r - 1) * (r - 1);
    const int64_t jFrom = std::max<int64_t>(int64_t(y) - r, 0);
    const int64_t jTo = std::min<int64_t>(int64_t(y) + r, kH - 1);
    for (int64_t j = jFrom; j <= jTo; j++) {
        const int64_t dy = j - y;
        const int64_t half = ISqrt(rr - dy * dy);
        const int64_t left = std::max<int64_t>(int64_t(x) - half, -1);
        const int64_t right = std::min<int64_t>(int64_t(x) + half + 1, kW + 1);
        if (fill != 0 || r == 0 || dy * dy > inner) {
            FillSpan(static_cast<int>(j), static_cast<int>(left), static_cast<int>(right), rgb);
            continue;
        }
        const int64_t in = ISqrt(inner - dy * dy);
        const int64_t innerLeft = std::max<int64_t>(int64_t(x) - in, -1);
        const int64_t innerRight = std::min<int64_t>(int64_t(x) + in + 1, kW + 1);
        FillSpan(static_cast<int>(j), static_cast<int>(left), static_cast<int>(innerLeft), rgb);
        FillSpan(static_cast<int>(j), static_cast<int>(innerRight), static_cast<int>(right), rgb);
    }
    return 0;
}

// Channels are clamped to 0..255.
unsigned int GetColor(int red, int green, int blue) {
    return static_cast<unsigned int>(Clamp255(red) << 16 | Clamp255(green) << 8 | Clamp255(blue));
}

int SetDrawBlendMode(int mode, int param) {
    g_state.blendMode = (mode == 1 || mode == 2) ? mode : 0;
    g_state.blendParam = Clamp255(param);
    UpdatePen();
    return 0;
}

int SetDrawBright(int red, int green, int blue) {
    g_state.bright[0] = Clamp255(red);
    g_state.bright[1] = Clamp255(green);
    g_state.bright[2] = Clamp255(blue);
    UpdatePen();
    return 0;
}

// Black, whatever the blend mode and brightness.
int ClearDrawScreen() {
    if (!g_state.ready) return -1;
    plat::NoteClear();
    SettleDecoded();
    plat::gfx::NoteScreenClear();
    return 0;
}

// ---- headless read-back --------------------------------------------------------

const uint32_t* HeadlessBackBuffer() { return plat::gfx::FinishedBack(); }

bool HeadlessGraphPixels(int handle, int* width, int* height, std::vector<uint32_t>* pixels) {
    const Graph* g = ReadyGraph(handle);
    if (g == nullptr) return false;
    if (width != nullptr) *width = g->w;
    if (height != nullptr) *height = g->h;
    if (pixels != nullptr) {
        pixels->resize(size_t(g->w) * g->h);
        for (int y = 0; y < g->h; y++) {
            const uint32_t* row = g->Pixels() + size_t(y) * g->Stride();
            std::copy(row, row + g->w, pixels->data() + size_t(y) * g->w);
        }
    }
    return true;
}

bool HeadlessWritePng(const char* utf8Path, const uint32_t* pixels, int width, int height) {
    if (utf8Path == nullptr || pixels == nullptr) return false;
    return EncodePng(utf8Path, pixels, width, height, false);
}
