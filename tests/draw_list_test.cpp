// The deferred draw list against a plain writer. Random sequences of passes
// (pictures of every kind drawn plain, mirrored, turned, scaled, additive,
// dimmed and brightened, boxes, circles, text, whole-screen draws, still
// views repeated and then broken, captures, pictures released, the back
// buffer written directly, lists that overflow) go through the real list,
// which notes the draws and writes them later with all its shortcuts, and
// through a plain writer here that draws each call at once by the drawing
// rules. After every pass the two screens must be the same to the bit.
//
// The sequences cover every shortcut the list takes: the list counts each
// one it takes, and the test requires every count to move. Most sequences
// draw through the widest blend path the processor has; every fifth one
// through the SSE2 rows and every fifth through the scalar ones, which
// draw turned pictures row by row.
//
// ZORNE_DRAW_LIST_SEQUENCES=N runs the seeds 1..N instead of the usual ones;
// ZORNE_DRAW_LIST_SEED=S runs that seed alone. A failing seed prints its
// sequence, call by call.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "draw_list.h"
#include "encode.h"
#include "headless_fixture.h"
#include "internal.h"
#include "renderer.h"

namespace {

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;
using plat::gfx::Pen;

// ---- the pictures ------------------------------------------------------------

uint32_t Argb(int a, int r, int g, int b) {
    auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// A soft-edged disc of the given size: opaque inside, fading over its edge.
uint32_t Disc(int x, int y, int size, int r, int g, int b) {
    const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
    const double edge = size / 2.0 - std::sqrt(dx * dx + dy * dy);
    return Argb(static_cast<int>(edge * 100.0), r, g, b);
}

enum Pic {
    kRoom,       // 640 x 480 without alpha: sets the whole screen
    kWide,       // 800 x 480 without alpha, drawn shifted left
    kLayer,      // 640 x 480, mostly clear: drawn from packed runs
    kVeil,       // 640 x 480, alpha 100 everywhere
    kHills,      // 640 x 480, clear above, opaque below: hides the rows it covers
    kSprite,     // 32 x 32 soft disc: drawn by inked blocks
    kBand,       // 100 x 24, clear and inked blocks side by side
    kBullet,     // 20 x 20, four clear columns and a disc
    kOdd,        // 13 x 7, every kind of alpha
    kColumn,     // 1 x 8 without alpha: a gauge column
    kAlphaColumn,  // 1 x 8 with alpha
    kFrame0,     // 8 frames of 24 x 24 cut from a mostly clear sheet
    kDot0 = kFrame0 + 8,  // 20 frames of 10 x 10 from a sheet of many runs a row
    kMade = kDot0 + 20,   // MakeGraph 48 x 40, captured into
    kSpare,      // a second load of the sprite, released in a pass
    kPicCount,
};

struct Graph {
    int handle = -1;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
};

std::string PicName(int pic) {
    static const char* const kNames[] = {"room", "wide", "layer", "veil", "hills", "sprite", "band",
                                         "bullet", "odd", "column", "alphaColumn"};
    if (pic < kFrame0) return kNames[pic];
    if (pic < kDot0) return "frame" + std::to_string(pic - kFrame0);
    if (pic < kMade) return "dot" + std::to_string(pic - kDot0);
    return pic == kMade ? "made" : "spare";
}

bool WritePng(const std::string& name, int w, int h, const std::function<uint32_t(int, int)>& pixel, bool alpha) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) px[size_t(y) * w + x] = pixel(x, y);
    }
    return EncodePng(name.c_str(), px.data(), w, h, alpha);
}

// ---- the calls -----------------------------------------------------------------

enum class Op { Clear, Draw, Rota, Box, Circle, Mode, Bright, Text, Capture, Poke, Remake, Release, Flip };

struct Call {
    Op op;
    int pic = 0;
    int v[6] = {};
    double scale = 0.0, angle = 0.0;

    std::string Text() const {
        char buf[256];
        switch (op) {
        case Op::Clear: return "ClearDrawScreen()";
        case Op::Draw:
            snprintf(buf, sizeof buf, "DrawGraph(%d, %d, %s, trans %d)", v[0], v[1], PicName(pic).c_str(), v[2]);
            break;
        case Op::Rota:
            snprintf(buf, sizeof buf, "DrawRotaGraph(%d, %d, scale %.17g, angle %.17g, %s, trans %d, turn %d)", v[0],
                     v[1], scale, angle, PicName(pic).c_str(), v[2], v[3]);
            break;
        case Op::Box:
            snprintf(buf, sizeof buf, "DrawBox(%d, %d, %d, %d, 0x%06X, fill %d)", v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
        case Op::Circle:
            snprintf(buf, sizeof buf, "DrawCircle(%d, %d, r %d, 0x%06X, fill %d)", v[0], v[1], v[2], v[3], v[4]);
            break;
        case Op::Mode: snprintf(buf, sizeof buf, "SetDrawBlendMode(%d, %d)", v[0], v[1]); break;
        case Op::Bright: snprintf(buf, sizeof buf, "SetDrawBright(%d, %d, %d)", v[0], v[1], v[2]); break;
        case Op::Text:
            snprintf(buf, sizeof buf, "text %d x %d at %d, %d (pattern %d)", v[0], v[1], v[2], v[3], v[4]);
            break;
        case Op::Capture:
            snprintf(buf, sizeof buf, "GetDrawScreenGraph(%d, %d, %d, %d, made)", v[0], v[1], v[2], v[3]);
            break;
        case Op::Poke: snprintf(buf, sizeof buf, "back buffer written: %d pixels (pattern %d)", v[0], v[1]); break;
        case Op::Remake: return "DeleteGraph(made), MakeGraph(48, 40)";
        case Op::Release: return "DeleteGraph(spare)";
        case Op::Flip: return "ScreenFlip()";
        }
        return buf;
    }
};

// The pixels of a text line: premultiplied, mostly empty, glyph-like blobs.
std::vector<uint32_t> TextPixels(int w, int h, int pattern) {
    std::vector<uint32_t> px(size_t(w) * h, 0);
    std::mt19937 rng(static_cast<uint32_t>(pattern));
    for (uint32_t& p : px) {
        if (rng() % 3 != 0) continue;
        const uint32_t a = rng() % 256;
        p = a << 24 | (a * (rng() % 256) / 255) << 16 | (a * (rng() % 256) / 255) << 8 | (a * (rng() % 256) / 255);
    }
    return px;
}

// Where a direct write into the back buffer goes, and what it writes.
void PokePixels(int count, int pattern, const std::function<void(size_t, uint32_t)>& write) {
    std::mt19937 rng(static_cast<uint32_t>(pattern));
    const size_t start = rng() % (size_t(kW) * kH);
    for (int k = 0; k < count; k++) write((start + size_t(k) * 7) % (size_t(kW) * kH), rng() & 0x00FFFFFFu);
}

// ---- the plain writer ------------------------------------------------------------
//
// Draws each call at once, pixel by pixel or row by row, by the drawing
// rules: no list, no skipped pixels, turned pictures sampled by the point
// each screen pixel's centre maps to. Small draws go through the scalar
// rows (the reference arithmetic); large ones through the widest rows the
// processor has, which the blend tests hold to the same results.

class PlainWriter {
public:
    std::vector<uint32_t> screen = std::vector<uint32_t>(size_t(kW) * kH, 0);

    void SetMode(int mode, int param) {
        mode_ = (mode == 1 || mode == 2) ? mode : 0;
        param_ = std::clamp(param, 0, 255);
    }
    void SetBright(int r, int g, int b) {
        bright_[0] = std::clamp(r, 0, 255);
        bright_[1] = std::clamp(g, 0, 255);
        bright_[2] = std::clamp(b, 0, 255);
    }

    void Draw(const Graph& g, int x, int y, bool trans) {
        Rows(int64_t(g.w) * g.h, [&] {
            for (int r = 0; r < g.h; r++) {
                const int sy = y + r, c0 = std::max(0, -x), c1 = std::min(g.w, kW - x);
                if (sy < 0 || sy >= kH || c0 >= c1) continue;
                plat::gfx::BlendRow(&At(x + c0, sy), &g.px[size_t(r) * g.w + c0], c1 - c0, PenNow(), trans);
            }
        });
    }

    // Screen pixel (X, Y) of the bounding box shows the picture pixel its
    // centre maps to through the 16.16 transform, less one unit so that a
    // point on an edge falls left or above; pixels mapping outside the
    // picture are left alone.
    void Rota(const Graph& g, int cx, int cy, double scale, double angle, bool trans, bool turn) {
        if (!std::isfinite(scale) || !std::isfinite(angle) || scale == 0.0) return;
        const double cs = std::cos(angle), sn = std::sin(angle);
        const double hw = g.w * 0.5 * std::fabs(scale), hh = g.h * 0.5 * std::fabs(scale);
        const double ex = std::fabs(hw * cs) + std::fabs(hh * sn), ey = std::fabs(hw * sn) + std::fabs(hh * cs);
        const double fx0 = std::floor(cx - ex), fx1 = std::ceil(cx + ex);
        const double fy0 = std::floor(cy - ey), fy1 = std::ceil(cy + ey);
        if (fx1 <= 0 || fy1 <= 0 || fx0 >= kW || fy0 >= kH) return;
        const int bx0 = fx0 < 0 ? 0 : int(fx0), by0 = fy0 < 0 ? 0 : int(fy0);
        const int bx1 = fx1 > kW ? kW : int(fx1), by1 = fy1 > kH ? kH : int(fy1);
        const double m = turn ? -1.0 : 1.0;
        const double a = cs / scale, b = sn / scale, c = -sn / scale, d = cs / scale;
        const double ox = double(bx0) - cx, oy = double(by0) - cy;
        int64_t t[2][3];
        if (!Fixed(m * a, &t[0][0]) || !Fixed(m * b, &t[0][1]) || !Fixed(m * (a * ox + b * oy) + g.w * 0.5, &t[0][2]) ||
            !Fixed(c, &t[1][0]) || !Fixed(d, &t[1][1]) || !Fixed(c * ox + d * oy + g.h * 0.5, &t[1][2])) {
            return;
        }
        Rows(int64_t(bx1 - bx0) * (by1 - by0), [&] {
            for (int j = 0; j < by1 - by0; j++) {
                for (int i = 0; i < bx1 - bx0; i++) {
                    // The centre (i + 0.5, j + 0.5) through the matrix, rounded
                    // to 16.16 as pixman rounds a point.
                    int64_t p[2];
                    for (int k = 0; k < 2; k++) {
                        p[k] = t[k][0] * i + t[k][1] * j + t[k][2] + ((t[k][0] * 0x8000 + t[k][1] * 0x8000 + 0x8000) >> 16) - 1;
                    }
                    if (p[0] < 0 || p[1] < 0 || p[0] >= int64_t(g.w) << 16 || p[1] >= int64_t(g.h) << 16) continue;
                    const uint32_t s = g.px[size_t(p[1] >> 16) * g.w + size_t(p[0] >> 16)] | (trans ? 0u : 0xFF000000u);
                    plat::gfx::BlendRow(&At(bx0 + i, by0 + j), &s, 1, PenNow(), true);
                }
            }
        });
    }

    // The box's pixels: all of them, or its outermost ones.
    void Box(int x1, int y1, int x2, int y2, uint32_t colour, bool fill) {
        Rows(int64_t(std::max(0, x2 - x1)) * std::max(0, y2 - y1), [&] {
            for (int y = std::max(y1, 0); y < std::min(y2, kH); y++) {
                for (int x = std::max(x1, 0); x < std::min(x2, kW); x++) {
                    if (fill || x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1) Fill(x, y, colour);
                }
            }
        });
    }

    // Pixel (i, j) is in the disc of r when (i - x)^2 + (j - y)^2 <= r^2;
    // the outline is the disc of r less the disc of r - 1.
    void Circle(int x, int y, int r, uint32_t colour, bool fill) {
        if (r < 0) return;
        Rows(int64_t(2 * r + 1) * (2 * r + 1), [&] {
            for (int j = std::max(y - r, 0); j <= std::min(y + r, kH - 1); j++) {
                for (int i = std::max(x - r, 0); i <= std::min(x + r, kW - 1); i++) {
                    const int64_t d2 = int64_t(i - x) * (i - x) + int64_t(j - y) * (j - y);
                    if (d2 <= int64_t(r) * r && (fill || r == 0 || d2 > int64_t(r - 1) * (r - 1))) Fill(i, j, colour);
                }
            }
        });
    }

    void Text(const std::vector<uint32_t>& px, int w, int h, int x, int y) {
        Rows(int64_t(w) * h, [&] {
            for (int r = 0; r < h; r++) {
                const int sy = y + r, c0 = std::max(0, -x), c1 = std::min(w, kW - x);
                if (sy < 0 || sy >= kH || c0 >= c1) continue;
                plat::gfx::BlendRowPremultiplied(&At(x + c0, sy), &px[size_t(r) * w + c0], c1 - c0, PenNow());
            }
        });
    }

private:
    uint32_t& At(int x, int y) { return screen[size_t(y) * kW + x]; }

    void Fill(int x, int y, uint32_t colour) { plat::gfx::FillRow(&At(x, y), 1, colour, PenNow()); }

    Pen PenNow() const {
        Pen pen;
        pen.additive = mode_ == 2;
        pen.level = mode_ == 0 ? 255 : param_;
        for (int i = 0; i < 3; i++) pen.bright[i] = bright_[i];
        return pen;
    }

    static bool Fixed(double v, int64_t* out) {
        const double f = std::nearbyint(v * 65536.0);
        if (!(f > -2147483647.0 && f < 2147483647.0)) return false;
        *out = static_cast<int64_t>(f);
        return true;
    }

    template <class F>
    void Rows(int64_t pixels, F f) {
        plat::gfx::UseBlendPath(pixels > 4096 ? best_ : plat::gfx::BlendPath::Scalar);
        f();
        plat::gfx::UseBlendPath(listPath);
    }

public:
    plat::gfx::BlendPath listPath = plat::gfx::BlendPath::Scalar;  // the real list's, set back after each draw

private:
    plat::gfx::BlendPath best_ = plat::gfx::BlendPathAvailable(plat::gfx::BlendPath::Avx2) ? plat::gfx::BlendPath::Avx2
                                                                                          : plat::gfx::BlendPath::Sse2;

    int mode_ = 0, param_ = 0;
    int bright_[3] = {255, 255, 255};
};

// ---- the sequences -------------------------------------------------------------

class Sequences {
public:
    explicit Sequences(uint32_t seed) : rng_(seed) {}

    // The calls of one sequence: a dozen passes, each ended by a flip.
    std::vector<Call> Make() {
        std::vector<Call> calls;
        calls.push_back({Op::Mode, 0, {0, 0}});
        calls.push_back({Op::Bright, 0, {255, 255, 255}});
        std::vector<Call> lastPass, lastBackground;
        const int passes = 10 + Below(5);
        for (int pass = 0; pass < passes; pass++) {
            std::vector<Call> now;
            const int r = Below(100);
            if (!lastPass.empty() && r < 25) {
                now = lastPass;  // the same pass again: a still view
            } else {
                if (Below(100) < 88) now.push_back({Op::Clear});
                std::vector<Call> background;
                if (!lastBackground.empty() && r < 70) {
                    background = lastBackground;
                    if (Below(5) == 0) Nudge(&background);  // broken
                } else {
                    background = Background();
                }
                lastBackground = background;
                now.insert(now.end(), background.begin(), background.end());
                SmallDraws(&now);
            }
            lastPass = now;
            calls.insert(calls.end(), now.begin(), now.end());
            calls.push_back({Op::Flip});
        }
        return calls;
    }

private:
    int Below(int n) { return static_cast<int>(rng_() % uint32_t(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    uint32_t Colour() { return rng_() & 0x00FFFFFFu; }

    Call Draw(int pic, int x, int y, int trans = 1) { return {Op::Draw, pic, {x, y, trans}}; }
    Call Rota(int pic, int x, int y, double scale, double angle, int trans, int turn) {
        Call c{Op::Rota, pic, {x, y, trans, turn}};
        c.scale = scale;
        c.angle = angle;
        return c;
    }
    Call Mode(int mode, int param) { return {Op::Mode, 0, {mode, param}}; }

    // Some pens, the plain one most often.
    void Pens(std::vector<Call>* out) {
        switch (Below(8)) {
        case 0: out->push_back(Mode(1, Below(256))); break;
        case 1: out->push_back(Mode(2, Between(1, 255))); break;
        case 2: out->push_back({Op::Bright, 0, {Below(256), Below(256), Below(256)}}); break;
        case 3: out->push_back(Mode(1, 0)); break;  // draws nothing
        default:
            out->push_back(Mode(0, 0));
            out->push_back({Op::Bright, 0, {255, 255, 255}});
            break;
        }
    }

    // The large draws a pass begins with: a room's pictures and layers.
    std::vector<Call> Background() {
        std::vector<Call> out;
        out.push_back(Mode(0, 0));
        out.push_back({Op::Bright, 0, {255, 255, 255}});
        switch (Below(8)) {
        case 0:
        case 7: break;  // small draws only
        case 1: out.push_back(Draw(kRoom, 0, 0, Below(2))); break;
        case 2: out.push_back(Draw(kWide, -Below(161), 0, 1)); break;
        case 3:  // drawn over by a whole-screen picture or box
            out.push_back(Draw(kSprite, Below(600), Below(440)));
            out.push_back(Draw(kLayer, Between(-40, 40), Between(-40, 40)));
            if (Below(2) == 0) {
                out.push_back(Draw(kRoom, 0, 0));
            } else {
                out.push_back({Op::Box, 0, {0, 0, kW, kH, int(Colour()), 1}});
            }
            break;
        case 4: out.push_back(Draw(kHills, 0, Between(-200, 200))); break;
        case 5: out.push_back({Op::Box, 0, {-Below(5), -Below(5), kW + Below(5), kH, int(Colour()), 1}}); break;
        default: out.push_back(Draw(kVeil, Between(-30, 30), Between(-30, 30))); break;
        }
        if (out.size() == 2) return out;  // no large draw, nor layers
        for (int n = Below(4); n > 0; n--) {
            const int pic = std::vector<int>{kLayer, kVeil, kHills, kWide}[Below(4)];
            if (Below(4) == 0) out.push_back(Mode(1, Between(1, 254)));
            if (pic == kHills && Below(2) == 0) {
                out.push_back(Draw(kHills, 0, Between(-100, 300)));  // whole rows: hides them
            } else {
                out.push_back(Draw(pic, Between(-120, 120), Between(-120, 120), Below(6) != 0));
            }
            out.push_back(Mode(0, 0));
        }
        return out;
    }

    // Moves one draw of a background a little, or changes its pen.
    void Nudge(std::vector<Call>* background) {
        std::vector<size_t> draws;
        for (size_t i = 0; i < background->size(); i++) {
            if ((*background)[i].op == Op::Draw || (*background)[i].op == Op::Box) draws.push_back(i);
        }
        if (draws.empty()) return;
        Call& c = (*background)[draws[Below(int(draws.size()))]];
        if (c.op == Op::Box) {
            c.v[4] ^= 0x010101;
        } else if (Below(3) == 0) {
            background->insert(background->begin() + (&c - background->data()), Mode(1, Between(100, 250)));
        } else {
            c.v[Below(2)] += Between(1, 8) * (Below(2) ? 1 : -1);
        }
    }

    void SmallDraws(std::vector<Call>* out) {
        const int count = Below(6) == 0 ? 0 : Between(1, 30);
        for (int k = 0; k < count; k++) {
            switch (Below(22)) {
            case 0: case 1: case 2:
                out->push_back(Draw(PickSmall(), Between(-40, kW + 8), Between(-40, kH + 8), Below(8) != 0));
                break;
            case 3: case 4:  // unturned: drawn unscaled, mirrored or not
                out->push_back(Rota(PickSmall(), Between(-20, kW + 20), Between(-20, kH + 20), 1.0, 0.0, Below(8) != 0,
                                    Below(2)));
                break;
            case 5: case 6: case 7: {
                static const double kScales[] = {1.0, 1.0, 1.0, 0.5, 0.75, 1.5, 2.0, -1.0, 3.25};
                out->push_back(Rota(PickSmall(), Between(-30, kW + 30), Between(-30, kH + 30), kScales[Below(9)],
                                    (rng_() % 100000) / 100000.0 * 14.0 - 7.0, Below(6) != 0, Below(3) == 0));
                break;
            }
            case 8:  // half a turn: rows read straight from the picture
                out->push_back(Rota(PickSmall(), Between(0, kW), Between(0, kH), 1.0, std::numbers::pi,
                                    Below(4) != 0, Below(2)));
                break;
            case 9: {  // a burst of additive bullets, some at one angle, some fading
                out->push_back(Mode(2, Between(100, 255)));
                const double shared = (rng_() % 1000) * 0.0131;
                const bool fading = Below(4) == 0;
                for (int n = Between(5, 60); n > 0; n--) {
                    if (fading) out->push_back(Mode(Between(1, 2), Between(1, 255)));
                    out->push_back(Rota(Below(3) ? kBullet : kSprite, Below(kW), Below(kH), Below(5) ? 1.0 : 0.8,
                                        Below(2) ? shared : (rng_() % 1000) * 0.0131 - 6.0, Below(8) != 0,
                                        Below(4) == 0));
                }
                out->push_back(Mode(0, 0));
                break;
            }
            case 10: case 11:
                out->push_back({Op::Box, 0, {Between(-20, kW), Between(-20, kH), Between(-20, kW + 20),
                                             Between(-20, kH + 20), int(Colour()), Below(2)}});
                break;
            case 12:
                out->push_back({Op::Circle, 0, {Between(-20, kW + 20), Between(-20, kH + 20), Between(-1, 50),
                                                int(Colour()), Below(2)}});
                break;
            case 13: {  // a gauge drawn column by column
                const int x = Between(-5, kW - 20), y = Between(-4, kH), n = Between(2, 80);
                const int pic = Below(2) ? kColumn : kAlphaColumn;
                for (int i = 0; i < n; i++) {
                    out->push_back(Draw(Below(40) == 0 ? kColumn + kAlphaColumn - pic : pic, x + i, y + (Below(50) == 0)));
                }
                break;
            }
            case 14:
                out->push_back({Op::Text, 0, {Between(4, 80), Between(4, 24), Between(-20, kW), Between(-10, kH),
                                              int(rng_() % 100000)}});
                break;
            case 15: Pens(out); break;
            case 16:  // a bar across the whole width: hides its rows
                out->push_back({Op::Box, 0, {-Below(3), Between(0, kH - 10), kW + Below(3), Between(0, kH),
                                             int(Colour()), 1}});
                break;
            case 17:
                out->push_back(Draw(kHills, 0, Between(100, 460), Below(4) != 0));
                break;
            case 18:
                if (Below(3) == 0) {
                    out->push_back({Op::Capture, 0, {Between(-20, kW), Between(-20, kH), Between(0, kW + 20),
                                                     Between(0, kH + 20)}});
                } else {
                    out->push_back(Draw(kMade, Between(-20, kW), Between(-20, kH), Below(2)));
                }
                break;
            case 19:
                switch (Below(4)) {
                case 0: out->push_back({Op::Poke, 0, {Between(1, 400), int(rng_() % 100000)}}); break;
                case 1: out->push_back({Op::Remake}); break;
                case 2: out->push_back({Op::Release}); break;
                default: out->push_back(Draw(kSpare, Below(kW), Below(kH))); break;
                }
                break;
            case 20:
                if (Below(4) == 0) {  // more than the list holds
                    for (int n = 2100; n > 0; n--) {
                        const int x = Below(kW), y = Below(kH);
                        out->push_back({Op::Box, 0, {x, y, x + 2, y + 1, int(Colour()), 1}});
                    }
                }
                break;
            default:
                out->push_back(Draw(Below(2) ? kLayer : kVeil, Between(-300, 300), Between(-200, 200), 1));
                break;
            }
        }
    }

    int PickSmall() {
        static const int kSmall[] = {kSprite, kSprite, kBand, kBullet, kOdd, kColumn, kAlphaColumn, kFrame0,
                                     kFrame0 + 5, kDot0, kDot0 + 13, kSpare};
        const int pic = kSmall[Below(12)];
        if (pic == kFrame0) return kFrame0 + Below(8);
        if (pic == kDot0) return kDot0 + Below(20);
        return pic;
    }

    std::mt19937 rng_;
};

// ---- the test ------------------------------------------------------------------

class DrawListTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        graphs_.resize(kPicCount);
        Load(kRoom, "room.png", 640, 480, false, [](int x, int y) { return Argb(255, x / 3, y / 2, (x ^ y) & 255); });
        Load(kWide, "wide.png", 800, 480, false, [](int x, int y) { return Argb(255, (x * 7) & 255, y, 90); });
        Load(kLayer, "layer.png", 640, 480, true, [](int x, int y) {
            const bool on = ((x / 24) * 7 + (y / 16) * 13) % 10 < 3 && x % 24 < 19;
            return on ? Argb(60 + (x % 24) * 10, 250, 200, y / 2) : Argb(0, 0, 0, 0);
        });
        Load(kVeil, "veil.png", 640, 480, true, [](int x, int y) { return Argb(100, 200, 210, (x + y) & 255); });
        Load(kHills, "hills.png", 640, 480, true, [](int x, int y) {
            const double top = 250 + 70 * std::sin(x / 40.0);
            return Argb(static_cast<int>((y - top) * 32), 40, 90 + y / 8, 60);
        });
        Load(kSprite, "sprite.png", 32, 32, true, [](int x, int y) { return Disc(x, y, 32, 220, 120, 40); });
        Load(kBand, "band.png", 100, 24, true, [](int x, int y) {
            return (x / 32) % 2 == 0 ? Argb(0, 0, 0, 0) : Argb(x * 5 + y, 30, 200, x);
        });
        Load(kBullet, "bullet.png", 20, 20, true,
             [](int x, int y) { return x < 4 ? Argb(0, 0, 0, 0) : Disc(x, y, 20, 255, 240, 120); });
        Load(kOdd, "odd.png", 13, 7, true, [](int x, int y) {
            const int a[] = {0, 255, 128, 1, 254, 77};
            return Argb(a[(x + 2 * y) % 6], x * 19, y * 35, 100);
        });
        Load(kColumn, "column.png", 1, 8, false, [](int, int y) { return Argb(255, 200, 30 * y, 30); });
        Load(kAlphaColumn, "alpha_column.png", 1, 8, true, [](int, int y) { return Argb(y * 36, 20, 250, 30 * y); });
        // A sheet of 4 x 2 frames, each a small shape in its corner.
        ASSERT_TRUE(WritePng("sheet.png", 96, 48, [](int x, int y) {
            const int fx = x % 24, fy = y % 24, k = x / 24 + 4 * (y / 24);
            return fx < 6 + k * 2 && fy < 10 + k ? Argb(90 + k * 20, 255, 60 * k, 80) : Argb(0, 0, 0, 0);
        }, true));
        LoadStrip(kFrame0, "sheet.png", 8, 4, 2, 24, 24);
        // 20 frames of 10 x 10 in one row: every picture row has 40 runs.
        ASSERT_TRUE(WritePng("dots.png", 200, 10, [](int x, int y) {
            return (x % 5 == 1 || x % 5 == 3) && y > 0 ? Argb(255 - x, x, y * 20, 200) : Argb(0, 0, 0, 0);
        }, true));
        LoadStrip(kDot0, "dots.png", 20, 20, 1, 10, 10);
        Remake();
        LoadSpare();
    }

    void Load(int pic, const char* name, int w, int h, bool alpha, const std::function<uint32_t(int, int)>& pixel) {
        ASSERT_TRUE(WritePng(name, w, h, pixel, alpha));
        graphs_[pic].handle = LoadGraph((std::string("./") + name).c_str());
        ReadBack(pic);
    }

    void LoadStrip(int first, const char* name, int count, int across, int down, int w, int h) {
        std::vector<int> handles(count);
        ASSERT_EQ(LoadDivGraph((std::string("./") + name).c_str(), count, across, down, w, h, handles.data()), 0);
        for (int i = 0; i < count; i++) {
            graphs_[first + i].handle = handles[i];
            ReadBack(first + i);
        }
    }

    void ReadBack(int pic) {
        Graph& g = graphs_[pic];
        ASSERT_TRUE(HeadlessGraphPixels(g.handle, &g.w, &g.h, &g.px)) << PicName(pic);
    }

    void Remake() {
        if (graphs_[kMade].handle > 0) DeleteGraph(graphs_[kMade].handle);
        graphs_[kMade].handle = MakeGraph(48, 40);
        ReadBack(kMade);
    }

    void LoadSpare() {
        graphs_[kSpare].handle = LoadGraph("./sprite.png");
        ReadBack(kSpare);
    }

    // Makes one call through the real list and through the plain writer.
    void Apply(const Call& c) {
        const Graph& g = graphs_[c.pic];
        switch (c.op) {
        case Op::Clear:
            ClearDrawScreen();
            std::fill(plain_.screen.begin(), plain_.screen.end(), 0u);
            break;
        case Op::Draw:
            // A released picture draws nothing.
            if (DrawGraph(c.v[0], c.v[1], g.handle, c.v[2]) == 0) plain_.Draw(g, c.v[0], c.v[1], c.v[2] != 0);
            break;
        case Op::Rota:
            if (DrawRotaGraph(c.v[0], c.v[1], c.scale, c.angle, g.handle, c.v[2], c.v[3]) == 0) {
                plain_.Rota(g, c.v[0], c.v[1], c.scale, c.angle, c.v[2] != 0, c.v[3] != 0);
            }
            break;
        case Op::Box:
            DrawBox(c.v[0], c.v[1], c.v[2], c.v[3], unsigned(c.v[4]), c.v[5]);
            plain_.Box(c.v[0], c.v[1], c.v[2], c.v[3], uint32_t(c.v[4]), c.v[5] != 0);
            break;
        case Op::Circle:
            DrawCircle(c.v[0], c.v[1], c.v[2], unsigned(c.v[3]), c.v[4]);
            plain_.Circle(c.v[0], c.v[1], c.v[2], uint32_t(c.v[3]), c.v[4] != 0);
            break;
        case Op::Mode:
            SetDrawBlendMode(c.v[0], c.v[1]);
            plain_.SetMode(c.v[0], c.v[1]);
            break;
        case Op::Bright:
            SetDrawBright(c.v[0], c.v[1], c.v[2]);
            plain_.SetBright(c.v[0], c.v[1], c.v[2]);
            break;
        case Op::Text: {
            const std::vector<uint32_t> px = TextPixels(c.v[0], c.v[1], c.v[4]);
            plat::BlitPremultiplied(px.data(), c.v[0], c.v[1], c.v[0] * 4, c.v[2], c.v[3]);
            plain_.Text(px, c.v[0], c.v[1], c.v[2], c.v[3]);
            break;
        }
        case Op::Capture: {
            Graph& made = graphs_[kMade];
            if (GetDrawScreenGraph(c.v[0], c.v[1], c.v[2], c.v[3], made.handle) != 0) break;
            // What was drawn so far, made opaque, into the graph's corner.
            const int sx = std::max(c.v[0], 0), sy = std::max(c.v[1], 0);
            const int cw = std::min(std::min(c.v[2], kW) - sx, made.w), ch = std::min(std::min(c.v[3], kH) - sy, made.h);
            for (int r = 0; r < ch; r++) {
                for (int x = 0; x < cw; x++) {
                    made.px[size_t(r) * made.w + x] = plain_.screen[size_t(sy + r) * kW + sx + x] | 0xFF000000u;
                }
            }
            std::vector<uint32_t> got;
            HeadlessGraphPixels(made.handle, nullptr, nullptr, &got);
            captureMatches_ = captureMatches_ && got == made.px;
            break;
        }
        case Op::Poke: {
            uint32_t* back = plat::BackBuffer();
            PokePixels(c.v[0], c.v[1], [&](size_t at, uint32_t colour) {
                back[at] = colour;
                plain_.screen[at] = colour;
            });
            break;
        }
        case Op::Remake: Remake(); break;
        case Op::Release:
            if (graphs_[kSpare].handle > 0) DeleteGraph(graphs_[kSpare].handle);
            graphs_[kSpare].handle = -1;
            break;
        case Op::Flip: ScreenFlip(); break;
        }
    }

    // Runs one sequence; "" when every pass came out the same, else what
    // differed and the whole sequence.
    std::string RunSequence(uint32_t seed) {
        // Every sequence starts from the same state: a black screen, no
        // background kept, the made picture black and the spare loaded.
        ClearDrawScreen();
        plat::gfx::ForgetPictures();
        HeadlessBackBuffer();
        Remake();
        if (graphs_[kSpare].handle <= 0) LoadSpare();
        plain_ = PlainWriter();
        captureMatches_ = true;
        const plat::gfx::BlendPath paths[] = {plat::gfx::BlendPath::Avx2, plat::gfx::BlendPath::Avx2,
                                              plat::gfx::BlendPath::Avx2, plat::gfx::BlendPath::Sse2,
                                              plat::gfx::BlendPath::Scalar};
        plain_.listPath = paths[seed % 5];
        if (!plat::gfx::BlendPathAvailable(plain_.listPath)) plain_.listPath = plat::gfx::BlendPath::Sse2;
        plat::gfx::UseBlendPath(plain_.listPath);
        const std::vector<Call> calls = Sequences(seed).Make();
        int pass = 0;
        for (size_t i = 0; i < calls.size(); i++) {
            Apply(calls[i]);
            if (calls[i].op != Op::Flip) continue;
            pass++;
            const uint32_t* back = HeadlessBackBuffer();
            std::string wrong;
            if (!std::equal(plain_.screen.begin(), plain_.screen.end(), back)) {
                int count = 0, first = -1;
                for (int p = 0; p < kW * kH; p++) {
                    if (back[p] == plain_.screen[p]) continue;
                    if (count++ == 0) first = p;
                }
                char buf[200];
                snprintf(buf, sizeof buf, "%d pixels differ, the first at %d, %d: 0x%06X drawn, 0x%06X by the rules",
                         count, first % kW, first / kW, back[first], plain_.screen[first]);
                wrong = buf;
            } else if (!captureMatches_) {
                wrong = "a capture differs from the screen drawn so far";
            }
            if (!wrong.empty()) {
                plat::gfx::UseBestBlendPath();
                static const char* const kPathNames[] = {"scalar", "SSE2", "AVX2"};
                std::ostringstream out;
                out << "seed " << seed << " (" << kPathNames[int(plain_.listPath)] << " rows), pass " << pass << ": "
                    << wrong
                    << "\n(run it alone with ZORNE_DRAW_LIST_SEED=" << seed << ")\nthe sequence up to there:\n";
                int shown = 1;
                out << "  pass 1:\n";
                for (size_t k = 0; k <= i; k++) {
                    out << "    " << calls[k].Text() << "\n";
                    if (calls[k].op == Op::Flip && k < i) out << "  pass " << ++shown << ":\n";
                }
                return out.str();
            }
        }
        plat::gfx::UseBestBlendPath();
        return "";
    }

    std::vector<Graph> graphs_;
    PlainWriter plain_;
    bool captureMatches_ = true;
};

std::vector<uint32_t> SeedsToRun(bool* all) {
    *all = true;
    if (const char* one = std::getenv("ZORNE_DRAW_LIST_SEED")) {
        *all = false;
        return {static_cast<uint32_t>(std::strtoul(one, nullptr, 10))};
    }
    int count = 80;
    if (const char* n = std::getenv("ZORNE_DRAW_LIST_SEQUENCES")) count = std::atoi(n);
    std::vector<uint32_t> seeds;
    for (int s = 1; s <= count; s++) seeds.push_back(static_cast<uint32_t>(s));
    return seeds;
}

TEST_F(DrawListTest, RandomPassesComeOutAsEachDrawWrittenAtOnce) {
    bool all = false;
    const std::vector<uint32_t> seeds = SeedsToRun(&all);
    const plat::gfx::DrawListCounters before = plat::gfx::DrawListCounts();
    for (uint32_t seed : seeds) {
        const std::string failure = RunSequence(seed);
        ASSERT_TRUE(failure.empty()) << failure;
    }
    if (!all) return;
    // Every shortcut was taken in these sequences.
    const plat::gfx::DrawListCounters after = plat::gfx::DrawListCounts();
    const struct {
        const char* name;
        int64_t plat::gfx::DrawListCounters::*count;
    } kShortcuts[] = {
        {"a list run full", &plat::gfx::DrawListCounters::fullListFlushes},
        {"ops under a whole-screen draw", &plat::gfx::DrawListCounters::opsUnderWholeScreen},
        {"rows hidden by a later op", &plat::gfx::DrawListCounters::rowsHidden},
        {"clears folded into ops", &plat::gfx::DrawListCounters::clearRowsFolded},
        {"rows written as over black", &plat::gfx::DrawListCounters::overBlackPictures},
        {"rows drawn in place of the clear", &plat::gfx::DrawListCounters::overBlackDraws},
        {"still backgrounds kept", &plat::gfx::DrawListCounters::stillBackgroundsKept},
        {"still backgrounds used", &plat::gfx::DrawListCounters::stillBackgroundsUsed},
        {"drawn blocks copied back", &plat::gfx::DrawListCounters::blockCopiesBack},
        {"drawn blocks left to opaque ops", &plat::gfx::DrawListCounters::blocksLeftToOps},
        {"drawn blocks cleared", &plat::gfx::DrawListCounters::blockClears},
        {"columns merged", &plat::gfx::DrawListCounters::columnsMerged},
        {"rows from packed runs", &plat::gfx::DrawListCounters::packedRunRows},
        {"rows by inked blocks", &plat::gfx::DrawListCounters::inkBlockRows},
        {"turned rows read straight", &plat::gfx::DrawListCounters::wholeRowTurns},
        {"turned rows eight pixels at a time", &plat::gfx::DrawListCounters::turnedRowsAtOnce},
        {"turned draws of a pen copy", &plat::gfx::DrawListCounters::penCopiesUsed},
        {"pen copies renewed", &plat::gfx::DrawListCounters::penCopiesRenewed},
        {"backgrounds forgotten", &plat::gfx::DrawListCounters::backgroundsForgotten},
    };
    for (const auto& s : kShortcuts) EXPECT_GT(after.*s.count, before.*s.count) << "never taken: " << s.name;
}

}  // namespace
