// The software renderer: the 640 x 480 back buffer, the table of graphs
// (loaded pictures, strip frames, screen captures) and every drawing call.
//
// The back buffer is a pixman x8r8g8b8 image (cleared with pixman_fill,
// captured with a pixman copy that makes every pixel opaque). Scaled and
// turned draws map screen pixels to picture pixels through a pixman
// transform with nearest-neighbour sampling; unscaled draws read the picture
// directly. Either way the pixels then go through the row kernels of
// blend.cpp, whose fixed integer arithmetic applies the blend mode and the
// brightness, so every frame comes out the same on every machine. No draw
// allocates memory.
//
// Graphs keep straight (not premultiplied) pixels, because a picture drawn
// with transparency off shows the colours of its transparent pixels too.
//
// Loading a picture reads its file and checks it (ProbeImage: the header and,
// for PNG, every chunk up to the end of the pixel data) at once, so a
// missing, cut or damaged file fails the load as before; the pixels are then
// decoded by a few worker threads while the game goes on loading. The first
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
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "dxlib.h"
#include "encode.h"
#include "graphics_internal.h"
#include "headless.h"
#include "internal.h"

namespace {

using plat::gfx::Pen;
using plat::gfx::Picture;

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;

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

struct PixmanUnref {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanUnref>;

// Where a picture's decoding stands. Pending pictures belong to the decoder
// (a worker, or the game's thread decoding it on the spot); the others to
// the game's thread alone.
enum class Decoding { Queued, Running, Done, Failed };

// A loaded or made picture, shared by the frames cut from it.
struct Source {
    int width = 0, height = 0;  // known from the file's header at load
    std::string file;           // UTF-8; "" for MakeGraph
    // Written under the decode pool's lock; read without it by the game's
    // thread, which then sees everything the decoder wrote before.
    std::atomic<Decoding> decoding{Decoding::Done};
    plat::gfx::ByteVector bytes;  // the file, until it is decoded
    Picture picture;
    std::string error;            // why decoding failed
    bool failureSeen = false;     // the game's thread has logged the failure
};

// One graph handle: a rectangle of a shared picture.
struct Graph {
    std::shared_ptr<Source> source;
    int x0 = 0, y0 = 0, w = 0, h = 0;
    int frame = -1;            // index in its strip, -1 for whole pictures
    bool alphaKnown = false;   // hasAlpha holds (set on the first draw)
    bool hasAlpha = false;     // some pixel of the rectangle is not opaque

    uint32_t* Pixels() const {
        return source->picture.pixels.data() + size_t(y0) * source->width + x0;
    }
    int Stride() const { return source->width; }
};

// ---- the decode pool -----------------------------------------------------------

// Worker threads that decode queued pictures, oldest first. Started at the
// first load of a run and stopped at its end.
class DecodePool {
public:
    // A program that ends without DxLib_End still stops its workers.
    ~DecodePool() { Stop(); }

    void Submit(const std::shared_ptr<Source>& source) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (workers_.empty()) Start();
            source->decoding = Decoding::Queued;
            queue_.push_back(source);
        }
        wake_.notify_one();
    }

    // Makes the picture ready to use: decodes it here when no worker has
    // taken it yet, else waits for its worker. False when it cannot be
    // decoded.
    bool Finish(Source* source) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (source->decoding == Decoding::Queued) {
            for (auto it = queue_.begin(); it != queue_.end(); ++it) {
                if (it->get() == source) {
                    std::shared_ptr<Source> mine = std::move(*it);
                    queue_.erase(it);
                    source->decoding = Decoding::Running;
                    lock.unlock();
                    Decode(source);
                    lock.lock();
                    break;
                }
            }
        }
        done_.wait(lock, [&] { return source->decoding == Decoding::Done || source->decoding == Decoding::Failed; });
        return source->decoding == Decoding::Done;
    }

    // Whether the picture's decoding has ended, without waiting.
    bool Ended(const Source& source) {
        std::lock_guard<std::mutex> lock(mutex_);
        return source.decoding == Decoding::Done || source.decoding == Decoding::Failed;
    }

    // Drops what no worker has started, waits for the rest and stops the
    // workers.
    void Stop() {
        std::vector<std::thread> workers;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (const std::shared_ptr<Source>& source : queue_) {
                source->decoding = Decoding::Failed;
                source->error = "the run ended before it was decoded";
            }
            queue_.clear();
            stopping_ = true;
            workers.swap(workers_);
        }
        wake_.notify_all();
        for (std::thread& t : workers) t.join();
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = false;
    }

private:
    // Called with the lock held.
    void Start() {
        unsigned n = std::thread::hardware_concurrency();
        n = n == 0 ? 2 : std::min(n, 8u);
        for (unsigned i = 0; i < n; i++) workers_.emplace_back([this] { Work(); });
    }

    void Work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping
            std::shared_ptr<Source> source = std::move(queue_.front());
            queue_.pop_front();
            source->decoding = Decoding::Running;
            lock.unlock();
            Decode(source.get());
            source.reset();
            lock.lock();
        }
    }

    // Decodes outside the lock: a running picture is touched by its decoder
    // alone until it is marked ended.
    void Decode(Source* source) {
        std::string error;
        bool ok = plat::gfx::DecodeImage(source->bytes, true, &source->picture, &error);
        if (ok && (source->picture.width != source->width || source->picture.height != source->height)) {
            ok = false;
            error = "the picture's size differs from its header";
        }
        plat::gfx::ByteVector().swap(source->bytes);
        if (!ok) {
            plat::gfx::PixelVector().swap(source->picture.pixels);
            source->picture.DropMarks();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            source->error = std::move(error);
            source->decoding = ok ? Decoding::Done : Decoding::Failed;
        }
        done_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;  // work queued, or stopping
    std::condition_variable done_;  // a picture's decoding ended
    std::deque<std::shared_ptr<Source>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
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
DecodePool g_pool;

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
}

// Takes note of the pictures whose decoding has ended, without waiting:
// failures are logged near the time they happen, not at the first draw.
void SettleDecoded() {
    auto& inFlight = g_state.inFlight;
    for (size_t i = 0; i < inFlight.size();) {
        if (!g_pool.Ended(*inFlight[i])) {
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
    auto it = g_state.graphs.find(handle);
    return it == g_state.graphs.end() ? nullptr : &it->second;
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
    if (source->decoding != Decoding::Done && !g_pool.Finish(source)) {
        DropFailedSource(source);
        return nullptr;
    }
    if (!g->alphaKnown) {
        g->alphaKnown = true;
        g->hasAlpha = !source->picture.opaque && RectHasAlpha(*g);
    }
    return g;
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
    g_pool.Submit(source);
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

// ---- the draw list -------------------------------------------------------------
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
    bool useAlpha = false, mirror = false;
    // Transformed: sample i of bounding-box row j lies at
    // (rowX + j * stepRowX + i * ux, rowY + j * stepRowY + i * uy).
    int64_t rowX = 0, rowY = 0, stepRowX = 0, stepRowY = 0, ux = 0, uy = 0, limitX = 0, limitY = 0;
    double inverseUx = 0.0, inverseUy = 0.0;  // 1 / ux and 1 / uy (0 for a step of 0)
    uint32_t opaqueBits = 0;
    bool wholeRows = false;
    // Fill: the colour.
    uint32_t colour = 0;
};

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
    return plat::gfx::AllBlocksMarked(*picture, picture->solid, op.inkY + static_cast<int>(y - op.picTop),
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

// Draws the graph columns [from, to) of an unscaled op's picture row.
void BlendUnscaled(const DrawOp& op, int row, int64_t from, int64_t to) {
    const int64_t screenFrom = op.mirror ? op.left + op.width - to : op.left + from;
    uint32_t* dst = g_back + size_t(op.picTop + row) * kW + screenFrom;
    const uint32_t* srcRow = op.pixels + size_t(row) * op.stride;
    const int n = static_cast<int>(to - from);
    if (op.mirror) {
        plat::gfx::BlendRowReversed(dst, srcRow + to - 1, n, op.pen, op.useAlpha);
    } else {
        plat::gfx::BlendRow(dst, srcRow + from, n, op.pen, op.useAlpha);
    }
}

void DrawUnscaledRow(const DrawOp& op, int y) {
    const int row = static_cast<int>(y - op.picTop);
    if (op.inkPicture == nullptr) {
        BlendUnscaled(op, row, op.from, op.to);
        return;
    }
    if (op.packedRuns) {
        // Graph column c lands on screen column left + c, or mirrored on
        // left + width - 1 - c.
        uint32_t* dst = g_back + size_t(y) * kW;
        plat::gfx::ForEachPackedRun(*op.inkPicture, op.inkY + row, static_cast<int>(op.inkX + op.from),
                                    static_cast<int>(op.inkX + op.to), [&](int a, int b, const uint32_t* px) {
                                        const int64_t from = a - op.inkX, to = b - op.inkX;
                                        const int n = b - a;
                                        if (op.mirror) {
                                            plat::gfx::BlendRowReversed(dst + op.left + op.width - to, px + n - 1, n,
                                                                        op.pen, true);
                                        } else {
                                            plat::gfx::BlendRow(dst + op.left + from, px, n, op.pen, true);
                                        }
                                    });
        return;
    }
    plat::gfx::ForEachInkRun(*op.inkPicture, op.inkY + row, static_cast<int>(op.inkX + op.from),
                             static_cast<int>(op.inkX + op.to),
                             [&](int a, int b) { BlendUnscaled(op, row, a - op.inkX, b - op.inkX); });
}

void SamplesWithin(int64_t start, int64_t step, double inverse, int64_t limit, int64_t* lo, int64_t* hi);

void DrawTransformedRow(const DrawOp& op, int y) {
    const int64_t j = y - op.top;
    const int64_t x = op.rowX + op.stepRowX * j;
    const int64_t yy = op.rowY + op.stepRowY * j;
    int64_t lo = 0, hi = op.x1 - op.x0;
    SamplesWithin(x, op.ux, op.inverseUx, op.limitX, &lo, &hi);
    SamplesWithin(yy, op.uy, op.inverseUy, op.limitY, &lo, &hi);
    if (lo >= hi) return;
    const int64_t sx = x + lo * op.ux, sy = yy + lo * op.uy;
    uint32_t* dst = g_back + size_t(y) * kW + op.x0 + lo;
    const int n = static_cast<int>(hi - lo);
    if (op.wholeRows) {
        const uint32_t* src = op.pixels + size_t(sy >> 16) * op.stride + size_t(sx >> 16);
        if (op.ux > 0) {
            plat::gfx::BlendRow(dst, src, n, op.pen, op.useAlpha);
        } else {
            plat::gfx::BlendRowReversed(dst, src, n, op.pen, op.useAlpha);
        }
        return;
    }
    uint32_t row[kW];
    plat::gfx::SampleRow(row, n, op.pixels, op.stride, sx, sy, op.ux, op.uy, op.opaqueBits);
    plat::gfx::BlendRow(dst, row, n, op.pen, true);
}

// Each pixel blends on its own, so the column's pixel repeated across the
// op's columns gives what each one-column draw would.
void DrawColumnRow(const DrawOp& op, int y) {
    const uint32_t pixel = op.pixels[size_t(y - op.picTop) * op.stride];
    const int n = op.x1 - op.x0;
    uint32_t row[kW];
    std::fill(row, row + n, pixel);
    plat::gfx::BlendRow(g_back + size_t(y) * kW + op.x0, row, n, op.pen, op.useAlpha);
}

void DrawOpRow(const DrawOp& op, int y) {
    switch (op.kind) {
    case OpKind::Unscaled: DrawUnscaledRow(op, y); break;
    case OpKind::Column: DrawColumnRow(op, y); break;
    case OpKind::Transformed: DrawTransformedRow(op, y); break;
    case OpKind::Fill: plat::gfx::FillRow(g_back + size_t(y) * kW + op.x0, op.x1 - op.x0, op.colour, op.pen); break;
    }
}

// Writes an unmirrored unscaled op's columns of screen row y as they would
// come out over black: clear blocks of the picture become black without
// being read.
void WriteRowOverBlack(const DrawOp& op, int y) {
    const int row = static_cast<int>(y - op.picTop);
    uint32_t* dst = g_back + size_t(y) * kW;
    const uint32_t* src = op.pixels + size_t(row) * op.stride;
    if (op.inkPicture == nullptr) {
        plat::gfx::BlendRowOverBlack(dst + op.x0, src + op.from, op.x1 - op.x0);
        return;
    }
    // Screen column of graph column c: left + c.
    int64_t x = op.x0;
    if (op.packedRuns) {
        plat::gfx::ForEachPackedRun(*op.inkPicture, op.inkY + row, static_cast<int>(op.inkX + op.from),
                                    static_cast<int>(op.inkX + op.to), [&](int a, int b, const uint32_t* px) {
                                        const int64_t from = a - op.inkX;
                                        memset(dst + x, 0, size_t(op.left + from - x) * sizeof(uint32_t));
                                        plat::gfx::BlendRowOverBlack(dst + op.left + from, px, b - a);
                                        x = op.left + from + (b - a);
                                    });
        memset(dst + x, 0, size_t(op.x1 - x) * sizeof(uint32_t));
        return;
    }
    plat::gfx::ForEachInkRun(*op.inkPicture, op.inkY + row, static_cast<int>(op.inkX + op.from),
                             static_cast<int>(op.inkX + op.to), [&](int a, int b) {
                                 const int64_t from = a - op.inkX, to = b - op.inkX;
                                 memset(dst + x, 0, size_t(op.left + from - x) * sizeof(uint32_t));
                                 plat::gfx::BlendRowOverBlack(dst + op.left + from, src + from, static_cast<int>(to - from));
                                 x = op.left + to;
                             });
    memset(dst + x, 0, size_t(op.x1 - x) * sizeof(uint32_t));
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
            WriteRowOverBlack(op, y);
        } else {
            DrawOpRow(op, y);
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
        for (int y = bandTop; y < bandBottom; y++) {
            int& start = startOp[y - bandTop];
            start = firstOp[y] >= 0 ? firstOp[y] : begin;
            if (clear && firstOp[y] < 0) start = ClearRow(bandOps[band], bandCount[band], y, end);
        }
        for (int k = 0; k < bandCount[band]; k++) {
            const int i = bandOps[band][k];
            const DrawOp& op = g_ops[i];
            const int from = std::max(op.top, bandTop), to = std::min(op.bottom, bandBottom);
            for (int y = from; y < to; y++) {
                if (i >= startOp[y - bandTop]) DrawOpRow(op, y);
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

void ForgetBackground() {
    g_seenCount = 0;
    g_keptValid = false;
    g_backNearKept = false;
}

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
        plat::gfx::ForEachPackedRun(*op.inkPicture, op.inkY + static_cast<int>(y - op.picTop),
                                    static_cast<int>(op.inkX + op.from), static_cast<int>(op.inkX + op.to),
                                    [&](int a, int b, const uint32_t*) {
                                        // Graph column c lands on left + c, or mirrored on left + width - 1 - c.
                                        const int64_t from = a - op.inkX, to = b - op.inkX;
                                        const int64_t x0 = op.mirror ? op.left + op.width - to : op.left + from;
                                        g_dirty[y] |= DirtyBits(static_cast<int>(x0), static_cast<int>(x0 + (to - from)));
                                    });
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

// Makes the back buffer the kept background again: only the columns
// changed since it last was are copied back, when they are known.
void RestoreKept() {
    if (!g_backNearKept || g_nearBlack) {
        memcpy(g_back, g_kept, sizeof g_back);
    } else {
        for (int y = 0; y < kH; y++) {
            // Block by block: a copy of a fixed size becomes a few vector
            // moves, where one of a run's varying size became a string move
            // whose start-up cost more than the copy of a block or two.
            for (uint64_t bits = g_dirty[y]; bits != 0; bits &= bits - 1) {
                const size_t at = size_t(y) * kW + size_t(__builtin_ctzll(bits)) * kDirtyBlock;
                memcpy(g_back + at, g_kept + at, kDirtyBlock * sizeof(uint32_t));
            }
        }
    }
    BackIsKept();
}

bool SamePen(const Pen& a, const Pen& b) {
    return a.additive == b.additive && a.level == b.level && a.bright[0] == b.bright[0] &&
           a.bright[1] == b.bright[1] && a.bright[2] == b.bright[2];
}

bool SameOp(const DrawOp& a, const DrawOp& b) {
    return a.kind == b.kind && a.top == b.top && a.bottom == b.bottom && a.x0 == b.x0 && a.x1 == b.x1 &&
           SamePen(a.pen, b.pen) && a.pixels == b.pixels && a.stride == b.stride && a.left == b.left &&
           a.picTop == b.picTop && a.width == b.width && a.from == b.from && a.to == b.to &&
           a.inkPicture == b.inkPicture && a.inkX == b.inkX && a.inkY == b.inkY && a.packedRuns == b.packedRuns &&
           a.useAlpha == b.useAlpha &&
           a.mirror == b.mirror && a.rowX == b.rowX && a.rowY == b.rowY && a.stepRowX == b.stepRowX &&
           a.stepRowY == b.stepRowY && a.ux == b.ux && a.uy == b.uy && a.limitX == b.limitX &&
           a.limitY == b.limitY && a.opaqueBits == b.opaqueBits && a.wholeRows == b.wholeRows &&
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
        if (SetsWholeScreen(g_ops[i])) return i;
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

// Writes the noted clear and every noted op to the back buffer.
void FlushDraws() {
    if (g_opCount == 0) {
        SettleClear();
        return;
    }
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
                RestoreKept();
            } else {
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

// A free slot for a new op, writing the list out first when it is full.
DrawOp& NewOp() {
    if (g_opCount == kMaxOps) FlushDraws();
    DrawOp& op = g_ops[g_opCount++];
    op = DrawOp{};
    op.pen = g_state.pen;
    return op;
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
    if (g.w == 1 && x0 == left && g_opCount > 0) {
        // A one-column graph drawn just right of the same one, over the
        // same rows with the same pen, widens that op.
        DrawOp& last = g_ops[g_opCount - 1];
        const bool column = last.kind == OpKind::Column ||
                            (last.kind == OpKind::Unscaled && last.width == 1 && last.x0 == last.left);
        if (column && last.x1 == x0 && last.pixels == g.Pixels() && last.stride == g.Stride() &&
            last.picTop == top && last.top == y0 && last.bottom == y1 && last.useAlpha == useAlpha &&
            SamePen(last.pen, g_state.pen)) {
            last.kind = OpKind::Column;
            last.x1 = x1;
            last.inkPicture = nullptr;  // every pixel is drawn (a clear one changes nothing)
            last.packedRuns = false;
            return;
        }
    }
    DrawOp& op = NewOp();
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
    }
}

bool ToFixed(double v, pixman_fixed_t* out) {
    double f = std::nearbyint(v * 65536.0);
    if (!(f > -2147483647.0 && f < 2147483647.0)) return false;
    *out = static_cast<pixman_fixed_t>(f);
    return true;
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
void BlitTransformed(const Graph& g, int cx, int cy, double scale, double angle, bool trans, bool mirror) {
    if (!std::isfinite(scale) || !std::isfinite(angle) || scale == 0.0) return;
    const double cs = std::cos(angle), sn = std::sin(angle);
    const double hw = g.w * 0.5 * std::fabs(scale), hh = g.h * 0.5 * std::fabs(scale);
    const double ex = std::fabs(hw * cs) + std::fabs(hh * sn);
    const double ey = std::fabs(hw * sn) + std::fabs(hh * cs);
    double fx0 = std::floor(cx - ex), fx1 = std::ceil(cx + ex);
    double fy0 = std::floor(cy - ey), fy1 = std::ceil(cy + ey);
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
    DrawOp& op = NewOp();
    op.kind = OpKind::Transformed;
    op.top = by0;
    op.bottom = by1;
    op.x0 = bx0;
    op.x1 = bx1;
    op.pixels = g.Pixels();
    op.stride = g.Stride();
    // At scale 1 turned by half a turn (mirrored or not), each row of the
    // draw is a run of one picture row read forwards or backwards: it is
    // blended straight from the picture. Ignoring the alpha gives what
    // forcing it opaque gives, so trans stands in for opaqueBits there.
    op.wholeRows = uy == 0 && t.matrix[0][1] == 0 && (ux == pixman_fixed_1 || ux == -pixman_fixed_1);
    op.useAlpha = trans;
    op.opaqueBits = opaqueBits;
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
    op.inverseUx = ux != 0 ? 1.0 / static_cast<double>(ux) : 0.0;
    op.inverseUy = uy != 0 ? 1.0 / static_cast<double>(uy) : 0.0;
}

// Fills the screen rectangle [x0, x1) x [top, bottom) with an opaque colour
// under the pen.
void FillRect(int top, int bottom, int x0, int x1, uint32_t colour) {
    top = std::max(top, 0);
    bottom = std::min(bottom, kH);
    x0 = std::max(x0, 0);
    x1 = std::min(x1, kW);
    if (top >= bottom || x0 >= x1 || g_state.pen.Invisible()) return;
    DrawOp& op = NewOp();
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
    ForgetBackground();
    g_state.backImage.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, kW, kH, g_back, kW * 4));
    memset(g_back, 0, sizeof g_back);
    g_clearPending = false;
    g_opCount = 0;
    g_state.ready = g_state.backImage != nullptr;
    if (!g_state.ready) Log("The drawing surface could not be created.");
}

void GraphicsShutdown() {
    FlushDraws();  // while every picture a noted draw reads is still held
    g_pool.Stop();
    g_state.inFlight.clear();
    g_state.graphs.clear();
    ForgetBackground();
    g_state.backImage.reset();
    g_state.ready = false;
    ResetDrawState();
}

uint32_t* BackBuffer() {
    FlushDraws();
    g_backNearKept = false;  // the caller may write anywhere
    return g_back;
}

const uint32_t* FinishedBackBuffer() {
    FlushDraws();
    return g_back;
}

void BlitPremultiplied(const uint32_t* pixels, int width, int height, int strideBytes, int x, int y) {
    if (!g_state.ready || pixels == nullptr || width <= 0 || height <= 0 || strideBytes < width * 4) return;
    const int x0 = x < 0 ? 0 : x, x1 = x + width > kW ? kW : x + width;
    const int y0 = y < 0 ? 0 : y, y1 = y + height > kH ? kH : y + height;
    if (x0 >= x1 || y0 >= y1) return;
    FlushDraws();
    MarkDirty(y0, y1, x0, x1);
    for (int row = y0; row < y1; row++) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                                size_t(row - y) * strideBytes) + (x0 - x);
        gfx::BlendRowPremultiplied(g_back + row * kW + x0, src, x1 - x0, g_state.pen);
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
    FlushDraws();
    // x8r8g8b8 to a8r8g8b8: pixman makes every copied pixel opaque.
    PixmanImage target(pixman_image_create_bits(PIXMAN_a8r8g8b8, g->w, g->h, g->Pixels(), g->Stride() * 4));
    if (!target) return -1;
    pixman_image_composite32(PIXMAN_OP_SRC, g_state.backImage.get(), nullptr, target.get(), sx, sy, 0, 0, 0, 0, cw,
                             ch);
    g->alphaKnown = true;
    g->hasAlpha = RectHasAlpha(*g);
    // The copy made clear pixels opaque: the blocks and runs no longer hold.
    g->source->picture.DropMarks();
    ForgetBackground();
    return 0;
}

// Releases one graph; other frames of its strip keep the shared picture.
int DeleteGraph(int handle, int) {
    if (!g_state.ready) return -1;
    auto it = g_state.graphs.find(handle);
    std::string file = it != g_state.graphs.end() ? it->second.source->file : std::string();
    int result = -1;
    if (it != g_state.graphs.end()) {
        FlushDraws();  // noted draws may read the picture it may free
        g_state.graphs.erase(it);
        ForgetBackground();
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
    g_opCount = 0;  // nothing drawn before a clear can show
    g_clearPending = true;
    return 0;
}

// ---- headless read-back --------------------------------------------------------

const uint32_t* HeadlessBackBuffer() {
    FlushDraws();
    return g_back;
}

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
