// Fonts, text drawing and the printfDx overlay.
//
// The game's texts are code page 932 at run time (plain literals here); the
// records carry UTF-8 (u8 literals here).
#include <algorithm>
#include <string>
#include <vector>

#include "headless_fixture.h"

namespace {

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

constexpr uint32_t kWhite = 0xFFFFFF;

struct Box {
    int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;  // inclusive
    int count = 0;
    bool empty() const { return count == 0; }
    int width() const { return empty() ? 0 : right - left + 1; }
};

// The pixels of a frame that differ from `background`.
Box InkBox(const uint32_t* pixels, uint32_t background = 0) {
    Box box;
    for (int y = 0; y < kScreenHeight; y++) {
        for (int x = 0; x < kScreenWidth; x++) {
            if ((pixels[y * kScreenWidth + x] & 0xFFFFFF) == background) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            box.count++;
        }
    }
    return box;
}

std::vector<uint32_t> BackBufferCopy() {
    const uint32_t* p = HeadlessBackBuffer();
    return std::vector<uint32_t>(p, p + kScreenWidth * kScreenHeight);
}

const HeadlessCall* LastCall(const std::string& name) {
    const auto& calls = HeadlessCalls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->call == name) return &*it;
    }
    return nullptr;
}

class TextTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ClearDrawScreen();
    }
    int MakeFont(int size, int thick, int type) {
        return CreateFontToHandle("HGPｺﾞｼｯｸE", size, thick, type, -1, -1, 0, -1, -1);
    }
};

// ---- conversion ---------------------------------------------------------------

struct ConversionCase {
    const char* name;
    std::string cp932;
    std::string utf8;
};

// The converter behind every record: code page 932 with its own table ("～"
// is U+FF5E), half-width katakana, 0x5C trail bytes, and broken bytes
// dropped one by one without losing the rest of the text.
TEST_F(TextTest, TextIsConvertedFromCodePage932Tolerantly) {
    const ConversionCase cases[] = {
        {"half-width katakana", "HGPｺﾞｼｯｸE", U8(u8"HGPｺﾞｼｯｸE")},
        {"full-width tilde", "ドア　ギィ～", U8(u8"ドア　ギィ\uFF5E")},
        {"0x5C trail bytes", "ソ表示\\", U8(u8"ソ表示\\")},
        {"half-width dots", "力尽きた･･･", U8(u8"力尽きた･･･")},
        {"lone lead byte at the end", std::string("あい") + "\x82", U8(u8"あい")},
        {"invalid byte inside", std::string("a") + "\x80" + "b" + "\xFF" + "c", "abc"},
        {"lead byte before a non-trail byte", std::string("x") + "\x81" + " y", "x y"},
        {"lead byte before an unassigned pair", std::string("\x82") + "AB", "AB"},
    };
    for (const ConversionCase& k : cases) {
        SCOPED_TRACE(k.name);
        HeadlessClearCalls();
        printfDx("%s", k.cp932.c_str());
        const HeadlessCall* call = LastCall("printfDx");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->text, k.utf8);
    }
}

// ---- fonts --------------------------------------------------------------------

TEST_F(TextTest, FontResolvesToAJapaneseFaceAndGetsAHandle) {
    int font = MakeFont(23, 3, 3);
    EXPECT_NE(font, 0);
    EXPECT_NE(font, -1);
    const HeadlessCall* load = LastCall("CreateFontToHandle");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->handle, font);
    // The setup installs a Japanese gothic; without one nothing would draw.
    EXPECT_FALSE(load->text.empty()) << "no Japanese font face on this machine";
    EXPECT_EQ(HeadlessGetCounters().liveFonts, 1);
    int other = MakeFont(15, 8, 3);
    EXPECT_NE(other, font);
    EXPECT_EQ(HeadlessGetCounters().liveFonts, 2);
}

// White text lands in its cell: y is the top of a cell as high as the size.
TEST_F(TextTest, TextDrawsInsideItsCell) {
    struct Case {
        int size, thick, type;
        const char* text;
    };
    const Case cases[] = {
        {23, 3, 2, "忘却の宝玉を手に入れた。"},
        {23, 3, 3, "あいうアイウ漢字"},
        {15, 8, 3, "ｺﾞｼｯｸ～×3"},
        {15, 6, 3, "最大HP  ：120"},
        {19, 3, 3, "12345"},
    };
    const int x = 100, y = 200;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        int font = MakeFont(k.size, k.thick, k.type);
        ClearDrawScreen();
        EXPECT_EQ(DrawFormatStringToHandle(x, y, kWhite, font, "%s", k.text), 0);
        Box ink = InkBox(HeadlessBackBuffer());
        ASSERT_FALSE(ink.empty());
        // The edge may reach one pixel beyond the glyphs.
        EXPECT_GE(ink.top, y - 1);
        EXPECT_LE(ink.bottom, y + k.size);
        EXPECT_GE(ink.left, x - 2);
        EXPECT_LE(ink.right, x + static_cast<int>(strlen(k.text)) * k.size);
        // The strokes are fully covered somewhere: the brightest pixel is white.
        uint32_t brightest = 0;
        const uint32_t* p = HeadlessBackBuffer();
        for (int i = 0; i < kScreenWidth * kScreenHeight; i++) brightest = std::max(brightest, p[i] & 0xFFFFFF);
        EXPECT_EQ(brightest, kWhite);
    }
}

// The colour is the text's; anti-aliased pixels are shades of it. The same
// text drawn before in another colour must not come back in that colour.
TEST_F(TextTest, TextTakesItsColour) {
    int font = MakeFont(23, 3, 2);
    DrawFormatStringToHandle(10, 10, kWhite, font, "団子");
    ClearDrawScreen();
    DrawFormatStringToHandle(10, 10, GetColor(255, 255, 128), font, "団子");
    const uint32_t* p = HeadlessBackBuffer();
    bool full = false;
    for (int i = 0; i < kScreenWidth * kScreenHeight; i++) {
        uint32_t r = (p[i] >> 16) & 0xFF, g = (p[i] >> 8) & 0xFF, b = p[i] & 0xFF;
        ASSERT_EQ(r, g);
        ASSERT_LE(b, r);
        if (p[i] == 0xFFFF80) full = true;
    }
    EXPECT_TRUE(full);
}

// A proportional face: narrow letters take less room than wide ones.
TEST_F(TextTest, FaceIsProportional) {
    int font = MakeFont(23, 3, 2);
    DrawFormatStringToHandle(0, 0, kWhite, font, "iiiiiiii");
    int narrow = InkBox(HeadlessBackBuffer()).width();
    ClearDrawScreen();
    DrawFormatStringToHandle(0, 0, kWhite, font, "WWWWWWWW");
    int wide = InkBox(HeadlessBackBuffer()).width();
    EXPECT_GT(narrow, 0);
    EXPECT_LT(narrow * 2, wide);
}

// Type 3 lays a black edge under the glyphs; type 2 has none. On grey, white
// text only brightens pixels unless there is an edge.
TEST_F(TextTest, OnlyTypeThreeHasABlackEdge) {
    for (int type : {2, 3}) {
        SCOPED_TRACE(type);
        int font = MakeFont(23, 3, type);
        DrawBox(0, 0, kScreenWidth, kScreenHeight, GetColor(128, 128, 128), 1);
        ASSERT_EQ(HeadlessBackBuffer()[0], 0x808080u) << "needs the back buffer drawing";
        DrawFormatStringToHandle(50, 50, kWhite, font, "ゾルネの国");
        const uint32_t* p = HeadlessBackBuffer();
        int darker = 0, brighter = 0;
        for (int i = 0; i < kScreenWidth * kScreenHeight; i++) {
            uint32_t r = (p[i] >> 16) & 0xFF;
            if (r < 128) darker++;
            if (r > 128) brighter++;
        }
        EXPECT_GT(brighter, 0);
        if (type == 3) {
            EXPECT_GT(darker, 20);
        } else {
            EXPECT_EQ(darker, 0);
        }
    }
}

// The message typewriter can leave a row ending in the first byte of a
// character: the row draws as if the byte were not there.
TEST_F(TextTest, CutFinalCharacterDrawsTheRestOfTheRow) {
    int font = MakeFont(23, 3, 3);
    DrawFormatStringToHandle(40, 300, kWhite, font, "力尽きた");
    std::vector<uint32_t> whole = BackBufferCopy();
    ClearDrawScreen();
    HeadlessClearCalls();
    std::string cut = std::string("力尽きた") + "\x82";
    EXPECT_EQ(DrawFormatStringToHandle(40, 300, kWhite, font, "%s", cut.c_str()), 0);
    EXPECT_EQ(BackBufferCopy(), whole);
    EXPECT_FALSE(InkBox(whole.data()).empty());
    const HeadlessCall* call = LastCall("DrawFormatStringToHandle");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->text, U8(u8"力尽きた"));
}

// The record holds the formatted text in UTF-8 with the position, colour and
// font, whatever the font draws.
TEST_F(TextTest, DrawIsRecordedWithTheFormattedText) {
    int font = MakeFont(15, 6, 3);
    HeadlessClearCalls();
    DrawFormatStringToHandle(320, 96, GetColor(255, 255, 128), font, "×%d", 3);
    const HeadlessCall* call = LastCall("DrawFormatStringToHandle");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->text, U8(u8"×3"));
    EXPECT_EQ(call->x, 320);
    EXPECT_EQ(call->y, 96);
    EXPECT_EQ(static_cast<uint32_t>(call->c), 0xFFFF80u);
    EXPECT_EQ(call->handle, font);

    DrawFormatStringToHandle(0, 0, kWhite, font, "%sを手に入れた。", "ＢＣ･ＢＯＸ");
    EXPECT_EQ(LastCall("DrawFormatStringToHandle")->text, U8(u8"ＢＣ･ＢＯＸを手に入れた。"));
    DrawFormatStringToHandle(0, 0, kWhite, font, "武器Lv  ：ノ%d:侍%d:西%d:原%d:マ%d", 1, 2, 3, 4, 5);
    EXPECT_EQ(LastCall("DrawFormatStringToHandle")->text, U8(u8"武器Lv  ：ノ1:侍2:西3:原4:マ5"));
}

// Text longer than any the game draws still formats whole.
TEST_F(TextTest, LongTextIsFormattedWhole) {
    int font = MakeFont(15, 6, 3);
    std::string many(700, 'a');
    DrawFormatStringToHandle(0, 0, kWhite, font, "%s%d", many.c_str(), 7);
    EXPECT_EQ(LastCall("DrawFormatStringToHandle")->text, many + "7");
}

// A character the face has no glyph for draws nothing (0xF040 is the first
// user-defined character of the code page, empty in Japanese fonts).
TEST_F(TextTest, MissingGlyphDrawsNothing) {
    int font = MakeFont(23, 3, 3);
    EXPECT_EQ(DrawFormatStringToHandle(0, 0, kWhite, font, "%s", "\xF0\x40"), 0);
    EXPECT_TRUE(InkBox(HeadlessBackBuffer()).empty());
}

TEST_F(TextTest, HandlesThatNameNoFontDrawNothing) {
    int font = MakeFont(23, 3, 3);
    HeadlessClearCalls();
    for (int bad : {0, -1, font + 1000, 987654}) {
        EXPECT_EQ(DrawFormatStringToHandle(10, 10, kWhite, bad, "あ"), -1);
    }
    EXPECT_TRUE(InkBox(HeadlessBackBuffer()).empty());
    EXPECT_EQ(LastCall("DrawFormatStringToHandle"), nullptr);
}

// The brightness in force multiplies text like every other drawing.
TEST_F(TextTest, TextHonoursTheDrawingBrightness) {
    int font = MakeFont(23, 3, 2);
    SetDrawBright(255, 0, 0);
    DrawFormatStringToHandle(10, 10, kWhite, font, "あ");
    SetDrawBright(255, 255, 255);
    Box ink = InkBox(HeadlessBackBuffer());
    ASSERT_FALSE(ink.empty());
    const uint32_t* p = HeadlessBackBuffer();
    for (int i = 0; i < kScreenWidth * kScreenHeight; i++) ASSERT_EQ(p[i] & 0x00FFFF, 0u);
}

// Fonts die with the run; the next run creates and draws them anew.
TEST_F(TextTest, FontsWorkAgainAfterARestart) {
    int old = MakeFont(23, 3, 3);
    for (int run = 0; run < 2; run++) {
        SCOPED_TRACE(run);
        DxLib_End();
        EXPECT_EQ(HeadlessGetCounters().liveFonts, 0);
        EXPECT_EQ(CreateFontToHandle("HGPｺﾞｼｯｸE", 23, 3, 3, -1, -1, 0, -1, -1), -1);  // not running
        EXPECT_EQ(DrawFormatStringToHandle(0, 0, kWhite, old, "あ"), -1);
        ASSERT_EQ(DxLib_Init(), 0);
        EXPECT_EQ(DrawFormatStringToHandle(0, 0, kWhite, old, "あ"), -1);  // stale
        int font = MakeFont(23, 3, 3);
        EXPECT_NE(font, old);
        DrawFormatStringToHandle(0, 0, kWhite, font, "あ");
        EXPECT_FALSE(InkBox(HeadlessBackBuffer()).empty());
        ClearDrawScreen();
        // A name not asked for before makes the run look the face up anew.
        int named = CreateFontToHandle(run == 0 ? "ＭＳ ゴシック" : "IPAPGothic", 15, 6, 3, -1, -1, 0, -1, -1);
        DrawFormatStringToHandle(0, 0, kWhite, named, "あ");
        EXPECT_FALSE(InkBox(HeadlessBackBuffer()).empty());
        ClearDrawScreen();
        old = font;
    }
}

// ---- printfDx overlay ---------------------------------------------------------

struct Frames {
    std::vector<std::vector<uint32_t>> frames;
    static void Hook(const uint32_t* frame, void* user) {
        static_cast<Frames*>(user)->frames.emplace_back(frame, frame + kScreenWidth * kScreenHeight);
    }
};

// The overlay is drawn over the presented frame only: the back buffer and
// screen captures never hold it, and blend and brightness do not touch it.
TEST_F(TextTest, PrintfOverlayAppearsOnlyInPresentedFrames) {
    Frames frames;
    HeadlessSetFlipHook(&Frames::Hook, &frames);
    HeadlessClearCalls();
    printfDx("CheckStatePadに渡した値が不正です\n");
    const HeadlessCall* call = LastCall("printfDx");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->text, U8(u8"CheckStatePadに渡した値が不正です\n"));

    SetDrawBlendMode(1, 0);
    SetDrawBright(0, 0, 0);
    ScreenFlip();
    SetDrawBlendMode(0, 0);
    SetDrawBright(255, 255, 255);
    EXPECT_TRUE(InkBox(HeadlessBackBuffer()).empty());
    ASSERT_EQ(frames.frames.size(), 1u);
    const std::vector<uint32_t> shown = frames.frames[0];
    Box ink = InkBox(shown.data());
    ASSERT_FALSE(ink.empty());
    EXPECT_LE(ink.left, 8);
    EXPECT_LE(ink.top, 8);
    EXPECT_LT(ink.bottom, 24);  // one line at the top
    EXPECT_NE(std::find(shown.begin(), shown.end(), kWhite), shown.end());

    // The game never clears it: it stays on later frames.
    ScreenFlip();
    ASSERT_EQ(frames.frames.size(), 2u);
    EXPECT_EQ(frames.frames[1], shown);

    int capture = MakeGraph(640, 480, 0);
    GetDrawScreenGraph(0, 0, 640, 480, capture, 1);
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(HeadlessGraphPixels(capture, &w, &h, &pixels)) << "needs screen captures";
    ASSERT_EQ(w * h, kScreenWidth * kScreenHeight);
    for (uint32_t& px : pixels) px &= 0xFFFFFF;
    EXPECT_TRUE(InkBox(pixels.data()).empty());
}

// Lines split at "\n" and scroll: only the last lines that fit the screen
// stay.
TEST_F(TextTest, PrintfOverlayKeepsTheLastLinesThatFit) {
    Frames frames;
    HeadlessSetFlipHook(&Frames::Hook, &frames);
    printfDx("one\ntwo\n");
    ScreenFlip();
    Box two = InkBox(frames.frames.back().data());
    EXPECT_GE(two.bottom, 16);  // the second line sits below the first
    EXPECT_LT(two.bottom, 40);
    for (int i = 0; i < 60; i++) printfDx("line %d\n", i);
    ScreenFlip();
    Box full = InkBox(frames.frames.back().data());
    EXPECT_GT(full.bottom, kScreenHeight - 24);  // the screen is full of lines
    EXPECT_LT(full.top, 8);                      // and the oldest scrolled away above
}

}  // namespace
