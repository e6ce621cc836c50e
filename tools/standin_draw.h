// Drawing for the stand-in data: colours taken from names, a small digit
// font, and a canvas of 0xAARRGGBB pixels with the few shapes the stand-in
// pictures are made of. Integer arithmetic only, so every picture comes out
// the same on every run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace standin {

// ---- Colours and the small digit font ---------------------------------------

inline uint32_t HashName(const char* text) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
        h ^= *p;
        h *= 16777619u;
    }
    return h;
}

// 0x00RRGGBB of hue 0..359 at the given saturation and value (0..255).
inline uint32_t HueColour(int hue, int saturation, int value) {
    int sector = hue / 60;
    int f = (hue % 60) * 255 / 60;
    int p = value * (255 - saturation) / 255;
    int q = value * (255 - saturation * f / 255) / 255;
    int t = value * (255 - saturation * (255 - f) / 255) / 255;
    int r = value, g = t, b = p;
    switch (sector) {
    case 0: r = value; g = t; b = p; break;
    case 1: r = q; g = value; b = p; break;
    case 2: r = p; g = value; b = t; break;
    case 3: r = p; g = q; b = value; break;
    case 4: r = t; g = p; b = value; break;
    default: r = value; g = p; b = q; break;
    }
    return static_cast<uint32_t>(r << 16 | g << 8 | b);
}

// A frame's colour: the name picks hue, saturation and value; each frame
// turns the hue by 47 degrees so neighbouring frames differ clearly.
inline uint32_t FrameColour(uint32_t hash, int frame) {
    int hue = static_cast<int>((hash % 360 + static_cast<uint32_t>(frame) * 47) % 360);
    int saturation = 150 + static_cast<int>((hash >> 9) % 90);
    int value = 190 + static_cast<int>((hash >> 17) % 60);
    return HueColour(hue, saturation, value);
}

// Black on light colours, white on dark ones.
inline uint32_t InkFor(uint32_t rgb) {
    int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    return (r * 299 + g * 587 + b * 114) / 1000 > 140 ? 0x000000u : 0xFFFFFFu;
}

// Digits 0..9, three pixels wide and five high; bit 2 is the left column.
constexpr uint8_t kDigitFont[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Capital letters, digits and a few signs, five pixels wide and seven high;
// bit 4 is the left column. For the labels of boards and menu rows.
struct Glyph {
    char c;
    uint8_t rows[7];
};

constexpr Glyph kLetterFont[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
    {'D', {28, 18, 17, 17, 17, 18, 28}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
    {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
    {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 17, 10, 4, 4, 4}},    {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'0', {14, 17, 19, 21, 25, 17, 14}},
    {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},
    {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'+', {0, 4, 4, 31, 4, 4, 0}},       {'-', {0, 0, 0, 31, 0, 0, 0}},       {'/', {0, 1, 2, 4, 8, 16, 0}},
    {':', {0, 12, 12, 0, 12, 12, 0}},    {',', {0, 0, 0, 0, 12, 4, 8}},       {'.', {0, 0, 0, 0, 0, 12, 12}},
    {'(', {2, 4, 8, 8, 8, 4, 2}},        {')', {8, 4, 2, 2, 2, 4, 8}},
};

// Each character takes 6 columns of `scale` pixels, the last one blank.
inline int TextWidth(const std::string& text, int scale) {
    return text.empty() ? 0 : (static_cast<int>(text.size()) * 6 - 1) * scale;
}

// ---- Pictures -----------------------------------------------------------------

struct Canvas {
    int width, height;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB

    void Put(int x, int y, uint32_t argb) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = argb;
    }
};

// A canvas of width x height transparent pixels. Its pixel store is the one
// the last canvas handed back, so picture after picture reuses one block of
// memory instead of fresh pages for each.
inline std::vector<uint32_t>& SpareStore() {
    static std::vector<uint32_t> store;
    return store;
}

inline Canvas TakeCanvas(int width, int height) {
    Canvas canvas{width, height, std::move(SpareStore())};
    canvas.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    return canvas;
}

inline void GiveBack(Canvas* canvas) {
    SpareStore() = std::move(canvas->pixels);
}

// Fills the rectangle [x, x + width) x [y, y + height), clipped to the canvas.
inline void FillRect(Canvas* canvas, int x, int y, int width, int height, uint32_t argb) {
    int x1 = std::max(0, x), y1 = std::max(0, y);
    int x2 = std::min(canvas->width, x + width), y2 = std::min(canvas->height, y + height);
    if (x1 >= x2) return;
    for (int row = y1; row < y2; row++) {
        uint32_t* line = canvas->pixels.data() + static_cast<size_t>(row) * canvas->width;
        std::fill(line + x1, line + x2, argb);
    }
}

// Writes `number` at (x, y), each font pixel a scale x scale block.
inline void DrawNumber(Canvas* canvas, int x, int y, int number, int scale, uint32_t argb) {
    std::string digits = std::to_string(number);
    for (size_t i = 0; i < digits.size(); i++) {
        if (digits[i] < '0' || digits[i] > '9') continue;
        const uint8_t* glyph = kDigitFont[digits[i] - '0'];
        int left = x + static_cast<int>(i) * 4 * scale;
        for (int row = 0; row < 5; row++) {
            for (int column = 0; column < 3; column++) {
                if (glyph[row] >> (2 - column) & 1) FillRect(canvas, left + column * scale, y + row * scale, scale, scale, argb);
            }
        }
    }
}

// One frame at (x0, y0): a half-transparent border band around an opaque
// centre, a one-pixel outline and the frame number in the top right corner,
// inside the band, where it stays clear of any text the game draws over the
// picture (twice the size on pictures of 160 pixels and more). A frame too
// small for the number in its corner (a digit tile of the HUD, 8 x 10) is
// its number instead: opaque throughout, no outline, the digits centred and
// as large as the frame holds, so the tile reads as the digit it stands
// for. Frames too small even for that keep the band and outline that fit.
inline void PaintFrame(Canvas* canvas, int x0, int y0, int width, int height, uint32_t rgb, int frame) {
    int shortSide = width < height ? width : height;
    int band = shortSide >= 8 ? shortSide / 8 : 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            bool inBand = x < band || y < band || x >= width - band || y >= height - band;
            canvas->Put(x0 + x, y0 + y, (inBand ? 0x80000000u : 0xFF000000u) | rgb);
        }
    }
    uint32_t ink = 0xFF000000u | InkFor(rgb);
    if (width >= 3 && height >= 3) {
        for (int x = 0; x < width; x++) {
            canvas->Put(x0 + x, y0, ink);
            canvas->Put(x0 + x, y0 + height - 1, ink);
        }
        for (int y = 0; y < height; y++) {
            canvas->Put(x0, y0 + y, ink);
            canvas->Put(x0 + width - 1, y0 + y, ink);
        }
    }
    int count = static_cast<int>(std::to_string(frame).size());
    int textWidth = count * 4 - 1;
    int scale = shortSide >= 160 ? 2 : 1;
    if (textWidth * scale + 6 <= width && 5 * scale + 6 <= height) {
        DrawNumber(canvas, x0 + width - 3 - textWidth * scale, y0 + 3, frame, scale, ink);
        return;
    }
    const int fit = std::min(width / textWidth, height / 5);
    if (fit < 1) return;
    FillRect(canvas, x0, y0, width, height, 0xFF000000u | rgb);
    DrawNumber(canvas, x0 + (width - textWidth * fit) / 2, y0 + (height - 5 * fit) / 2, frame, fit, ink);
}

// Writes `text` with its top-left corner at (x, y), each font pixel a
// scale x scale block; small letters are drawn as capitals, and a character
// the font lacks as a blank.
inline void DrawText(Canvas* canvas, int x, int y, const std::string& text, int scale, uint32_t argb) {
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
        for (const Glyph& g : kLetterFont) {
            if (g.c != c) continue;
            int left = x + static_cast<int>(i) * 6 * scale;
            for (int row = 0; row < 7; row++) {
                for (int column = 0; column < 5; column++) {
                    if (g.rows[row] >> (4 - column) & 1) FillRect(canvas, left + column * scale, y + row * scale, scale, scale, argb);
                }
            }
            break;
        }
    }
}

// A line from (x1, y1) to (x2, y2) with square pens of `thickness` pixels.
inline void DrawLine(Canvas* canvas, int x1, int y1, int x2, int y2, int thickness, uint32_t argb) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int half = thickness / 2;
    for (;;) {
        FillRect(canvas, x1 - half, y1 - half, thickness, thickness, argb);
        if (x1 == x2 && y1 == y2) break;
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

// A filled disc, or a ring `thickness` pixels wide when thickness > 0.
inline void DrawDisc(Canvas* canvas, int cx, int cy, int radius, int thickness, uint32_t argb) {
    int inner = thickness > 0 ? std::max(0, radius - thickness) : -1;
    for (int y = -radius; y <= radius; y++) {
        for (int x = -radius; x <= radius; x++) {
            int d = x * x + y * y;
            if (d > radius * radius || (inner >= 0 && d < inner * inner)) continue;
            canvas->Put(cx + x, cy + y, argb);
        }
    }
}

}  // namespace standin
