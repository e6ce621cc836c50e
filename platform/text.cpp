// Fonts and text: the game's font handles, one-line text drawing and the
// printfDx message overlay.
//
// Faces come from fontconfig and are rendered with FreeType. The game asks
// for "HGPｺﾞｼｯｸE", a proportional extra-bold Japanese gothic that Linux
// machines do not have; it resolves to the Japanese gothic the system has
// (a real bold face where one exists, otherwise the regular face made bolder
// by widening its outlines).
//
// Choices where the game only names the numbers:
//  - size is the height of the text cell in pixels: the face is scaled so
//    that its ascender-to-descender height equals the size, and y of a draw
//    call is the top of that cell (the baseline lies one ascender below);
//  - thickness widens the outlines: a regular face by (2 + thickness) % of
//    the size, a bold face by (thickness - 3) % (it is bold already);
//  - type 3 puts a one-pixel black edge under the glyphs (the coverage
//    dilated by one pixel in every direction); type 2 and others have none.
// Rendered glyphs and recently drawn lines are kept per font, so drawing the
// same texts every frame costs only the compositing.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "dxlib.h"
#include "internal.h"

namespace {

// ---- choosing a face ---------------------------------------------------------

struct FaceChoice {
    std::string file;  // "" when the system has no Japanese face
    int index = 0;
    bool bold = false;
};

// Japanese gothics found on Debian and elsewhere, proportional ones first.
const char* const kFallbackFamilies[] = {
    "IPAPGothic",   "IPAexGothic",   "Noto Sans CJK JP", "Source Han Sans JP", "VL PGothic",
    "TakaoPGothic", "IPAGothic",     "Noto Sans Mono CJK JP", "VL Gothic",   "TakaoGothic",
};

FcConfig* FontConfig();
FaceChoice FallbackFace();

// Family names compare as fontconfig compares them: blanks and ASCII case
// do not count.
std::string FamilyKey(const char* name) {
    std::string key;
    for (const char* p = name; *p != '\0'; p++) {
        if (*p == ' ') continue;
        key.push_back((*p >= 'A' && *p <= 'Z') ? static_cast<char>(*p - 'A' + 'a') : *p);
    }
    return key;
}

bool HasFamily(FcPattern* font, const char* family) {
    std::string wanted = FamilyKey(family);
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; i++) {
        if (FamilyKey(reinterpret_cast<const char*>(name)) == wanted) return true;
    }
    return false;
}

// The game's texts need kana, kanji and half-width katakana.
bool CoversJapanese(FcPattern* font) {
    FcCharSet* set = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch) return false;
    return FcCharSetHasChar(set, 0x3042) && FcCharSetHasChar(set, 0x6F22) && FcCharSetHasChar(set, 0xFF7A);
}

// The best match for a family (or for Japanese text when family is null),
// bold preferred. The caller destroys the result.
FcPattern* MatchFace(FcConfig* config, const char* family) {
    FcPattern* pattern = FcPatternCreate();
    if (family != nullptr) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    return font;
}

bool TakeFace(FcPattern* font, FaceChoice* choice) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return false;
    int index = 0, weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    choice->file = reinterpret_cast<const char*>(file);
    choice->index = index;
    choice->bold = weight >= FC_WEIGHT_BOLD;
    return true;
}

// The face for a requested family (UTF-8): the family itself when the system
// has it, else the fallback face below.
FaceChoice ChooseFace(const std::string& family) {
    static std::map<std::string, FaceChoice> chosen;
    auto known = chosen.find(family);
    if (known != chosen.end()) return known->second;

    FaceChoice choice;
    bool found = false;
    FcConfig* config = FontConfig();
    if (config != nullptr && !family.empty()) {
        FcPattern* font = MatchFace(config, family.c_str());
        found = font != nullptr && HasFamily(font, family.c_str()) && CoversJapanese(font) && TakeFace(font, &choice);
        if (font != nullptr) FcPatternDestroy(font);
    }
    if (!found) choice = FallbackFace();
    chosen.emplace(family, choice);
    return choice;
}

// The face for Japanese text when the requested family is missing: the first
// known Japanese gothic, a bold one before a regular one, else whatever
// fontconfig offers for Japanese text. It depends on the system alone.
FaceChoice ChooseFallbackFace(FcConfig* config) {
    FaceChoice choice;
    if (config == nullptr) return choice;
    std::vector<FaceChoice> regular;
    for (const char* f : kFallbackFamilies) {
        FcPattern* font = MatchFace(config, f);
        FaceChoice c;
        bool take = font != nullptr && HasFamily(font, f) && CoversJapanese(font) && TakeFace(font, &c);
        if (font != nullptr) FcPatternDestroy(font);
        if (take && c.bold) return c;
        if (take) regular.push_back(c);
    }
    if (!regular.empty()) return regular.front();
    FcPattern* font = MatchFace(config, nullptr);
    if (font != nullptr) {
        if (CoversJapanese(font)) TakeFace(font, &choice);
        FcPatternDestroy(font);
    }
    return choice;
}

// ---- fonts and glyphs --------------------------------------------------------

// One rendered glyph. The bitmaps carry a blank border of one pixel so the
// edge (the dilated coverage) fits; left and top place the bordered bitmap
// relative to the pen position on the baseline.
struct Glyph {
    bool present = false;
    int left = 0, top = 0;
    int width = 0, height = 0;  // 0 for blanks
    FT_Pos advance = 0;         // 26.6
    std::vector<uint8_t> cover;
    std::vector<uint8_t> edge;  // fonts with an edge only
};

// A line as drawn once: premultiplied pixels and their offset from the top
// left of the text cell (width 0 when nothing is visible).
struct RenderedLine {
    int ox = 0, oy = 0, width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

struct Font {
    int size = 0, thick = 0, type = 0;
    FT_Face face = nullptr;
    int ascent = 0;         // cell top to baseline, pixels
    FT_Pos strength = 0;    // outline widening, 26.6
    bool withEdge = false;
    std::unordered_map<char32_t, Glyph> glyphs;
    // Lines drawn before, by their code page 932 bytes and colour: menus and
    // counters draw the same lines every frame.
    std::unordered_map<std::string, RenderedLine> lines;
    size_t lineBytes = 0;
};

// Bound of the line cache of one font; when full it starts afresh (the
// typewriter's growing rows would otherwise pile up).
constexpr size_t kLineCacheBytes = 2u << 20;

struct TextState {
    FT_Library library = nullptr;
    FcConfig* fontConfig = nullptr;  // loaded when a face is first chosen in a run
    // Loading the configuration and choosing the fallback face take a good
    // share of the start-up; the first run of the process does both on a
    // thread of its own from the start, and the first font waits for it.
    std::thread setup;
    FcConfig* setupConfig = nullptr;  // the thread's results, read after joining it
    FaceChoice setupFallback;

    // A program that ends without DxLib_End still waits for the thread.
    ~TextState() {
        if (setup.joinable()) setup.join();
    }
    std::map<int, std::unique_ptr<Font>> fonts;
    std::unique_ptr<Font> overlayFont;
    bool overlayFontTried = false;
    std::vector<std::u32string> overlayLines;
    bool overlayLineOpen = false;  // the last line has not ended yet
    std::vector<RenderedLine> overlayRendered;  // by line; redone after printfDx
    bool overlayDirty = false;
    // Scratch buffers, reused from draw to draw.
    std::vector<uint8_t> cover, edge;
    std::vector<uint32_t> pixels;
    std::string lineKey;
};
TextState g_text;

// The configuration belongs to the run and is destroyed at its end: FcFini
// cannot safely be followed by a new start, and a configuration left alive
// keeps blocks that leak checkers cannot trace. Faces once chosen are
// remembered for the process, so later runs rarely load it at all.
// The fallback face, once known, holds for the process.
std::optional<FaceChoice> g_fallbackFace;

// Takes over what the set-up thread found.
void JoinFontSetup() {
    if (!g_text.setup.joinable()) return;
    g_text.setup.join();
    g_text.fontConfig = g_text.setupConfig;
    g_text.setupConfig = nullptr;
    if (!g_fallbackFace) g_fallbackFace = g_text.setupFallback;
}

FcConfig* FontConfig() {
    JoinFontSetup();
    if (g_text.fontConfig == nullptr) g_text.fontConfig = FcInitLoadConfigAndFonts();
    return g_text.fontConfig;
}

FaceChoice FallbackFace() {
    JoinFontSetup();
    if (!g_fallbackFace) g_fallbackFace = ChooseFallbackFace(FontConfig());
    return *g_fallbackFace;
}

constexpr int kOverlaySize = 16;
constexpr int kOverlayLines = kScreenHeight / kOverlaySize;

void CloseFont(Font* font) {
    if (font != nullptr && font->face != nullptr) FT_Done_Face(font->face);
    if (font != nullptr) font->face = nullptr;
}

// Opens the face for a font; a font without face stays valid and draws
// nothing.
std::unique_ptr<Font> OpenFont(const FaceChoice& choice, int size, int thick, int type) {
    auto font = std::make_unique<Font>();
    font->size = size;
    font->thick = thick;
    font->type = type;
    font->withEdge = type == 3;
    if (choice.file.empty() || g_text.library == nullptr || size <= 0) return font;
    FT_Face face = nullptr;
    if (FT_New_Face(g_text.library, choice.file.c_str(), choice.index, &face) != 0) return font;
    int units = face->ascender - face->descender;
    if (!FT_IS_SCALABLE(face) || units <= 0) {
        FT_Done_Face(face);
        return font;
    }
    int ppem = std::max(1, (size * face->units_per_EM + units / 2) / units);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem)) != 0) {
        FT_Done_Face(face);
        return font;
    }
    font->face = face;
    font->ascent = (face->ascender * ppem + face->units_per_EM / 2) / face->units_per_EM;
    int percent = choice.bold ? std::max(0, thick - 3) : 2 + std::max(0, thick);
    font->strength = static_cast<FT_Pos>(ppem) * 64 * percent / 100;
    return font;
}

const Glyph& GetGlyph(Font& font, char32_t ch) {
    auto found = font.glyphs.find(ch);
    if (found != font.glyphs.end()) return found->second;
    Glyph& g = font.glyphs[ch];
    FT_UInt index = FT_Get_Char_Index(font.face, ch);
    if (index == 0) return g;  // no glyph: draws nothing, takes no room
    if (FT_Load_Glyph(font.face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return g;
    FT_GlyphSlot slot = font.face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return g;
    if (font.strength > 0) {
        // Widening grows the outline by half the strength on each side;
        // shifting it keeps the ink where the regular glyph starts.
        FT_Outline_Embolden(&slot->outline, font.strength);
        FT_Outline_Translate(&slot->outline, font.strength / 2, 0);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.present = true;
    g.advance = slot->advance.x + font.strength;
    if (bm.rows == 0 || bm.width == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
    g.width = static_cast<int>(bm.width) + 2;
    g.height = static_cast<int>(bm.rows) + 2;
    g.left = slot->bitmap_left - 1;
    g.top = slot->bitmap_top + 1;
    g.cover.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (unsigned row = 0; row < bm.rows; row++) {
        const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
        memcpy(&g.cover[(row + 1) * g.width + 1], src, bm.width);
    }
    if (font.withEdge) {
        g.edge.assign(g.cover.size(), 0);
        for (int y = 0; y < g.height; y++) {
            for (int x = 0; x < g.width; x++) {
                uint8_t m = 0;
                for (int dy = -1; dy <= 1; dy++) {
                    int yy = y + dy;
                    if (yy < 0 || yy >= g.height) continue;
                    for (int dx = -1; dx <= 1; dx++) {
                        int xx = x + dx;
                        if (xx < 0 || xx >= g.width) continue;
                        m = std::max(m, g.cover[yy * g.width + xx]);
                    }
                }
                g.edge[y * g.width + x] = m;
            }
        }
    }
    return g;
}

inline uint32_t Scale255(uint32_t v, uint32_t a) { return (v * a + 127) / 255; }

// Renders one line into g_text.pixels as premultiplied 0xAARRGGBB: the glyphs
// in `colour` over their black edge. (*ox, *oy) is the image's top-left
// relative to the top-left of the text cell. False when nothing is visible.
bool RenderLine(Font& font, const std::u32string& text, uint32_t colour, int* ox, int* oy, int* w, int* h) {
    if (font.face == nullptr) return false;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    FT_Pos pen = 0;
    for (char32_t ch : text) {
        const Glyph& g = GetGlyph(font, ch);
        if (!g.present) continue;
        if (g.width > 0) {
            int x0 = static_cast<int>((pen + 32) >> 6) + g.left;
            int y0 = font.ascent - g.top;
            if (!any) {
                minX = x0, minY = y0, maxX = x0 + g.width, maxY = y0 + g.height;
                any = true;
            } else {
                minX = std::min(minX, x0), minY = std::min(minY, y0);
                maxX = std::max(maxX, x0 + g.width), maxY = std::max(maxY, y0 + g.height);
            }
        }
        pen += g.advance;
    }
    if (!any) return false;
    int width = maxX - minX, height = maxY - minY;
    size_t area = static_cast<size_t>(width) * height;
    g_text.cover.assign(area, 0);
    g_text.edge.assign(area, 0);
    pen = 0;
    for (char32_t ch : text) {
        const Glyph& g = GetGlyph(font, ch);
        if (!g.present) continue;
        if (g.width > 0) {
            int x0 = static_cast<int>((pen + 32) >> 6) + g.left - minX;
            int y0 = font.ascent - g.top - minY;
            // Locals, so the byte stores cannot make the compiler reload
            // the glyph's size in the inner loops.
            const int gw = g.width, gh = g.height;
            const bool withEdge = !g.edge.empty();
            for (int y = 0; y < gh; y++) {
                uint8_t* cover = &g_text.cover[(y0 + y) * width + x0];
                const uint8_t* src = &g.cover[y * gw];
                for (int x = 0; x < gw; x++) cover[x] = std::max(cover[x], src[x]);
                if (withEdge) {
                    uint8_t* edge = &g_text.edge[(y0 + y) * width + x0];
                    const uint8_t* esrc = &g.edge[y * gw];
                    for (int x = 0; x < gw; x++) edge[x] = std::max(edge[x], esrc[x]);
                }
            }
        }
        pen += g.advance;
    }
    uint32_t r = (colour >> 16) & 0xFF, gr = (colour >> 8) & 0xFF, b = colour & 0xFF;
    g_text.pixels.resize(area);
    for (size_t i = 0; i < area; i++) {
        uint32_t c = g_text.cover[i];
        uint32_t e = g_text.edge[i];
        if ((c | e) == 0) {
            g_text.pixels[i] = 0;
            continue;
        }
        uint32_t a = c + Scale255(e, 255 - c);
        g_text.pixels[i] = a << 24 | Scale255(r, c) << 16 | Scale255(gr, c) << 8 | Scale255(b, c);
    }
    *ox = minX;
    *oy = minY;
    *w = width;
    *h = height;
    return true;
}

// The rendered form of a line, from the font's cache or rendered now.
// Nothing visible gives null.
const RenderedLine* CachedLine(Font& font, const char* cp932, uint32_t colour) {
    std::string& key = g_text.lineKey;
    key.assign(cp932);
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    auto found = font.lines.find(key);
    if (found == font.lines.end()) {
        RenderedLine line;
        if (RenderLine(font, plat::Cp932ToUtf32(cp932), colour, &line.ox, &line.oy, &line.width, &line.height)) {
            line.pixels.assign(g_text.pixels.begin(), g_text.pixels.end());
        }
        size_t bytes = line.pixels.size() * sizeof(uint32_t) + key.size() + sizeof(RenderedLine);
        if (font.lineBytes + bytes > kLineCacheBytes) {
            font.lines.clear();
            font.lineBytes = 0;
        }
        font.lineBytes += bytes;
        found = font.lines.emplace(key, std::move(line)).first;
    }
    return found->second.width > 0 ? &found->second : nullptr;
}

// printf into a stack buffer, or the heap for the rare long text.
struct Formatted {
    char small[512];
    std::string large;
    const char* text = small;
};

void FormatInto(Formatted* out, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(out->small, sizeof out->small, format, copy);
    va_end(copy);
    out->text = out->small;
    if (n < 0) {
        out->small[0] = '\0';
    } else if (static_cast<size_t>(n) >= sizeof out->small) {
        out->large.resize(static_cast<size_t>(n) + 1);
        vsnprintf(out->large.data(), out->large.size(), format, args);
        out->text = out->large.c_str();
    }
}

void AppendOverlay(const std::u32string& text) {
    for (char32_t ch : text) {
        if (!g_text.overlayLineOpen) {
            g_text.overlayLines.emplace_back();
            g_text.overlayLineOpen = true;
        }
        if (ch == U'\n') {
            g_text.overlayLineOpen = false;
            continue;
        }
        g_text.overlayLines.back().push_back(ch);
    }
    if (g_text.overlayLines.size() > static_cast<size_t>(kOverlayLines)) {
        g_text.overlayLines.erase(g_text.overlayLines.begin(),
                                  g_text.overlayLines.end() - kOverlayLines);
    }
    g_text.overlayDirty = true;
}

}  // namespace

namespace plat {

void TextInit() {
    if (g_text.library == nullptr && FT_Init_FreeType(&g_text.library) != 0) {
        g_text.library = nullptr;
        Log("The font renderer could not be started: text will not be drawn");
    }
    if (g_text.library != nullptr && !g_fallbackFace && !g_text.setup.joinable()) {
        // The thread uses fontconfig alone, and only its own objects.
        g_text.setup = std::thread([] {
            g_text.setupConfig = FcInitLoadConfigAndFonts();
            g_text.setupFallback = ChooseFallbackFace(g_text.setupConfig);
        });
    }
}

void TextShutdown() {
    JoinFontSetup();
    for (auto& entry : g_text.fonts) CloseFont(entry.second.get());
    g_text.fonts.clear();
    CloseFont(g_text.overlayFont.get());
    g_text.overlayFont.reset();
    g_text.overlayFontTried = false;
    g_text.overlayLines.clear();
    g_text.overlayLineOpen = false;
    g_text.overlayRendered.clear();
    g_text.overlayDirty = false;
    if (g_text.library != nullptr) FT_Done_FreeType(g_text.library);
    g_text.library = nullptr;
    if (g_text.fontConfig != nullptr) FcConfigDestroy(g_text.fontConfig);
    g_text.fontConfig = nullptr;
}

bool OverlayShown() { return !g_text.overlayLines.empty(); }

// White text with a black edge straight onto the frame's pixels: the overlay
// is outside the game's drawing, so blend mode and brightness do not apply.
void DrawOverlay(uint32_t* frame) {
    if (frame == nullptr || g_text.overlayLines.empty()) return;
    if (!g_text.overlayFontTried) {
        g_text.overlayFontTried = true;
        g_text.overlayFont = OpenFont(ChooseFace(""), kOverlaySize, 0, 3);
    }
    if (!g_text.overlayFont) return;
    if (g_text.overlayDirty) {
        g_text.overlayDirty = false;
        g_text.overlayRendered.assign(g_text.overlayLines.size(), RenderedLine{});
        for (size_t line = 0; line < g_text.overlayLines.size(); line++) {
            RenderedLine& r = g_text.overlayRendered[line];
            if (RenderLine(*g_text.overlayFont, g_text.overlayLines[line], 0xFFFFFF, &r.ox, &r.oy, &r.width,
                           &r.height)) {
                r.pixels.assign(g_text.pixels.begin(), g_text.pixels.end());
            }
        }
    }
    for (size_t line = 0; line < g_text.overlayRendered.size(); line++) {
        const RenderedLine& r = g_text.overlayRendered[line];
        if (r.width == 0) continue;
        int left = 2 + r.ox, top = static_cast<int>(line) * kOverlaySize + r.oy;
        for (int y = std::max(0, -top); y < r.height && top + y < kScreenHeight; y++) {
            uint32_t* dst = frame + (top + y) * kScreenWidth;
            const uint32_t* src = &r.pixels[static_cast<size_t>(y) * r.width];
            for (int x = std::max(0, -left); x < r.width && left + x < kScreenWidth; x++) {
                uint32_t s = src[x];
                uint32_t a = s >> 24;
                if (a == 0) continue;
                uint32_t d = dst[left + x];
                uint32_t inv = 255 - a;
                uint32_t red = ((s >> 16) & 0xFF) + Scale255((d >> 16) & 0xFF, inv);
                uint32_t green = ((s >> 8) & 0xFF) + Scale255((d >> 8) & 0xFF, inv);
                uint32_t blue = (s & 0xFF) + Scale255(d & 0xFF, inv);
                dst[left + x] = std::min(red, 255u) << 16 | std::min(green, 255u) << 8 | std::min(blue, 255u);
            }
        }
    }
}

int LiveFontCount() { return static_cast<int>(g_text.fonts.size()); }

}  // namespace plat

int CreateFontToHandle(const char* fontName, int size, int thick, int fontType, int, int, int, int, int) {
    if (!plat::Running()) return -1;
    std::string family = plat::Cp932ToUtf8(fontName != nullptr ? fontName : "");
    FaceChoice choice = ChooseFace(family);
    if (choice.file.empty()) {
        plat::Log("No Japanese font found for %s: text will not be drawn", family.c_str());
    }
    std::unique_ptr<Font> font = OpenFont(choice, size, thick, fontType);
    if (!choice.file.empty() && font->face == nullptr) {
        plat::Log("Could not load font %s for %s", choice.file.c_str(), family.c_str());
    }
    int handle = plat::NewHandle();
    g_text.fonts.emplace(handle, std::move(font));
    if (plat::Recording(kRecordLoad)) {
        HeadlessCall c;
        c.call = "CreateFontToHandle";
        c.handle = handle;
        c.text = choice.file;
        c.a = size;
        c.b = thick;
        c.c = fontType;
        plat::Record(std::move(c));
    }
    return handle;
}

int DrawFormatStringToHandle(int x, int y, unsigned int colour, int fontHandle, const char* format, ...) {
    auto found = g_text.fonts.find(fontHandle);
    if (found == g_text.fonts.end() || format == nullptr) return -1;
    Formatted formatted;
    va_list args;
    va_start(args, format);
    FormatInto(&formatted, format, args);
    va_end(args);
    if (plat::Recording(kRecordText)) {
        plat::DrawState state = plat::CurrentDrawState();
        HeadlessCall c;
        c.call = "DrawFormatStringToHandle";
        c.x = x;
        c.y = y;
        c.c = static_cast<int>(colour);
        c.handle = fontHandle;
        c.text = plat::Cp932ToUtf8(formatted.text);
        c.blendMode = state.blendMode;
        c.blendParam = state.blendParam;
        c.brightR = state.brightR;
        c.brightG = state.brightG;
        c.brightB = state.brightB;
        plat::Record(std::move(c));
    }
    Font& font = *found->second;
    if (font.face == nullptr) return 0;
    if (const RenderedLine* line = CachedLine(font, formatted.text, colour & 0xFFFFFF)) {
        plat::BlitPremultiplied(line->pixels.data(), line->width, line->height, line->width * 4, x + line->ox,
                                y + line->oy);
    }
    return 0;
}

int printfDx(const char* format, ...) {
    if (!plat::Running() || format == nullptr) return -1;
    Formatted formatted;
    va_list args;
    va_start(args, format);
    FormatInto(&formatted, format, args);
    va_end(args);
    if (plat::Recording(kRecordPrintf)) {
        HeadlessCall c;
        c.call = "printfDx";
        c.text = plat::Cp932ToUtf8(formatted.text);
        plat::Record(std::move(c));
    }
    AppendOverlay(plat::Cp932ToUtf32(formatted.text));
    return 0;
}
