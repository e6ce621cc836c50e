// The demo movie: PlayMovie on small Windows Media files written by
// EncodeWmv, run headless. Frames are checked through the flip hook and the
// back buffer, timing through the virtual clock.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "encode.h"
#include "headless_fixture.h"

namespace {

// Colours are packed as 0x00RRGGBB, the layout Near checks, and each movie frame i is written in
// kTenColours[i], so a frame that lands out of order shows the wrong colour.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;
constexpr uint32_t kCyan = 0x00FFFF, kMagenta = 0xFF00FF, kWhite = 0xFFFFFF, kGrey = 0x808080;
constexpr uint32_t kDarkRed = 0x800000, kNavy = 0x000080;
const std::vector<uint32_t> kTenColours = {kRed,   kGreen,   kBlue,  kYellow,  kCyan,
                                           kMagenta, kWhite, kGrey, kDarkRed, kNavy};

// Lossy coding moves a solid colour a little; a wrong colour is far off.
constexpr int kColourTolerance = 24;

// Turns a u8 literal into plain char bytes so UTF-8 file names can be compared with std::string
// paths, logged file names and log lines.
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Compares blue, green and red one byte at a time; e.g. got 0xF01010 against want 0xFF0000 differs
// by 15, 16 and 16, all within 24, so it passes.
bool Near(uint32_t got, uint32_t want, int tolerance = kColourTolerance) {
    for (int shift = 0; shift <= 16; shift += 8) {
        int a = static_cast<int>((got >> shift) & 0xFF);
        int b = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    // Any bits in the top byte fail the match even when all three channels are close.
    return (got >> 24) == 0;  // 0x00RRGGBB
}

// Prints six hex digits for failure messages, e.g. 0xFF0000 as FF0000.
std::string Hex(uint32_t v) {
    char buf[16];
    snprintf(buf, sizeof buf, "%06X", v);
    return buf;
}

// One second of a 440 Hz tone, mono 16-bit.
std::vector<int16_t> Tone(int rate, int frames) {
    std::vector<int16_t> s(frames);
    // Sample i of a 440 Hz sine at the given rate, scaled to 8000 so it stays well inside the
    // int16 range.
    for (int i = 0; i < frames; i++) s[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
    return s;
}

// Writes a movie of solid-colour frames, one colour per frame.
bool WriteMovie(const std::string& path, int width, int height, int fps, const std::vector<uint32_t>& colours,
                bool withSound) {
    // Creates the parent folders so paths under dat/ can be written into a fresh working
    // directory.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<std::vector<uint32_t>> pixels;
    std::vector<const uint32_t*> frames;
    // All pixel buffers are built before any pointer is taken; taking data() while pixels still
    // grew could leave earlier pointers dangling after a reallocation.
    for (uint32_t c : colours) pixels.emplace_back(static_cast<size_t>(width) * height, c);
    for (auto& p : pixels) frames.push_back(p.data());
    const int rate = 22050;
    std::vector<int16_t> tone = Tone(rate, rate);
    // The sample count passed is rate, so with sound the track holds 22050 mono samples at 22050
    // Hz; without sound both count and first rate are 0.
    return EncodeWmv(path.c_str(), frames.data(), static_cast<int>(frames.size()), width, height, fps,
                     withSound ? tone.data() : nullptr, withSound ? rate : 0, rate, 1);
}

// Writes the bytes exactly as given; an empty vector gives the zero-length file the "empty" case
// needs.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a file that cannot be opened gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A valid PCM WAV file: a sound without any picture.
std::vector<uint8_t> WavBytes() {
    const int rate = 8000, frames = 800;
    std::vector<uint8_t> b;
    // Both helpers write little-endian, as the RIFF format requires.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; i++) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { b.push_back(v & 0xFF); b.push_back(v >> 8); };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    // The RIFF size counts everything after its own field: 36 header bytes plus 800 samples of 2
    // bytes, 1636.
    tag("RIFF"); put32(36 + frames * 2); tag("WAVE");
    // PCM format 1, one channel, 8000 Hz, 16000 bytes a second, 2-byte blocks of 16 bits.
    tag("fmt "); put32(16); put16(1); put16(1); put32(rate); put32(rate * 2); put16(2); put16(16);
    tag("data"); put32(frames * 2);
    std::vector<int16_t> tone = Tone(rate, frames);
    for (int16_t s : tone) put16(static_cast<uint16_t>(s));
    return b;
}

// What the flip hook saw: every presented frame and the clock at that moment.
// closeAtFrame > 0 latches a window close when that frame is shown.
struct Seen {
    std::vector<std::vector<uint32_t>> frames;
    std::vector<uint32_t> clocks;
    int closeAtFrame = 0;
};

// Copies each presented frame whole, since the buffer behind the pointer can be drawn over by the
// next frame.
void Collect(const uint32_t* frame, void* user) {
    Seen* seen = static_cast<Seen*>(user);
    seen->frames.emplace_back(frame, frame + kScreenWidth * kScreenHeight);
    seen->clocks.push_back(HeadlessClock());
    // closeAtFrame counts shown frames from 1, so 4 requests the close while the fourth frame is
    // on screen.
    if (seen->closeAtFrame > 0 && static_cast<int>(seen->frames.size()) == seen->closeAtFrame) {
        HeadlessRequestClose();
    }
}

// Frames are row-major, kScreenWidth pixels a row.
uint32_t Pixel(const std::vector<uint32_t>& frame, int x, int y) { return frame[y * kScreenWidth + x]; }

// Returns the first logged call with that name, so tests clear the log first when they need the
// call from one particular PlayMovie.
const HeadlessCall* FindCall(const char* name) {
    for (const HeadlessCall& c : HeadlessCalls()) {
        if (c.call == name) return &c;
    }
    return nullptr;
}

// A substring match, so the path may sit anywhere in a log line.
bool LogMentions(const std::string& text) {
    for (const std::string& line : HeadlessLogLines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

class MovieTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The hook is installed after the base set-up and writes into seen_, which the fixture
        // owns for the whole test.
        HeadlessSetFlipHook(Collect, &seen_);
    }
    Seen seen_;
};

// ---- files that do not play -------------------------------------------------

struct UnplayableCase {
    const char* label;
    const char* file;          // under the working directory; nullptr = not written
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> Garbage(size_t n) {
    std::vector<uint8_t> b(n);
    // A fixed seed and fixed shifts give the same bytes every run, so a failure repeats.
    uint32_t x = 2463534242u;
    for (auto& v : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        v = static_cast<uint8_t>(x);
    }
    return b;
}

TEST_F(MovieTest, FilesThatAreNoMovieReturnAtOnceAndAreLogged) {
    const std::vector<UnplayableCase> cases = {
        {"missing", nullptr, {}},
        {"empty", "dat/empty.wmv", {}},
        {"garbage", "dat/garbage.wmv", Garbage(8192)},
        {"text", "dat/text.wmv", {'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'v', 'i', 'e', '\n'}},
        {"sound only", "dat/sound.wmv", WavBytes()},
    };
    for (const UnplayableCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A case with no file falls back to a name that is never written.
        std::string file = c.file != nullptr ? c.file : "dat/missing.wmv";
        if (c.file != nullptr) WriteBytes(Path(file), c.bytes);
        std::string gamePath = "./" + file;
        // Cleared for each case so FindCall sees only this case's PlayMovie.
        HeadlessClearCalls();
        seen_.frames.clear();
        uint32_t before = HeadlessClock();

        EXPECT_EQ(PlayMovie(gamePath.c_str(), 1, 1), -1);

        // A file that does not play must not move the virtual clock at all.
        EXPECT_EQ(HeadlessClock(), before);
        EXPECT_TRUE(seen_.frames.empty());
        EXPECT_TRUE(LogMentions(gamePath)) << "no Log.txt line names " << gamePath;
        const HeadlessCall* call = FindCall("PlayMovie");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->file, gamePath);
        // Field c is 0 for a failed play; for a played movie it carries the 1000 ms checked below.
        EXPECT_EQ(call->c, 0);
        // ProcessMessage must still report the window open, or the game's frame loop would stop.
        EXPECT_EQ(ProcessMessage(), 0) << "a failed movie must not look like a closed window";
    }
}

TEST_F(MovieTest, HarmlessWhenTheLibraryIsNotRunning) {
    ASSERT_TRUE(WriteMovie(Path("dat/m.wmv"), 64, 48, 10, {kRed, kGreen}, false));
    // With the library ended, neither a real file nor a null path may play or present a frame.
    DxLib_End();
    EXPECT_EQ(PlayMovie("./dat/m.wmv", 1, 1), -1);
    EXPECT_EQ(PlayMovie(nullptr, 1, 1), -1);
    EXPECT_TRUE(seen_.frames.empty());
}

TEST_F(MovieTest, NullPathIsAMissingFile) {
    EXPECT_EQ(PlayMovie(nullptr, 1, 1), -1);
    EXPECT_TRUE(seen_.frames.empty());
}

// ---- playing ------------------------------------------------------------------

TEST_F(MovieTest, PlaysEveryFrameAtItsTimeCentredAndLeavesTheLastInTheBackBuffer) {
    ASSERT_TRUE(WriteMovie(Path("dat/demo.wmv"), 64, 48, 10, kTenColours, true));
    // A non-zero start shows the time stamps are measured from the call, not from clock zero.
    HeadlessSetClock(5000);
    const uint32_t start = HeadlessClock();

    EXPECT_EQ(PlayMovie("./dat/demo.wmv", 1, 1), 0);

    // Ten frames of 100 ms each: shown at 0, 100, ... 900 ms, and the call
    // returns when the last one has had its 100 ms.
    ASSERT_EQ(seen_.frames.size(), kTenColours.size());
    // Ten frames at 10 fps last 10 x 100 ms, and the call waits out the last frame's full 100 ms.
    EXPECT_EQ(HeadlessClock() - start, 1000u);
    // The 64 x 48 picture centred on the 640 x 480 screen.
    const int left = (640 - 64) / 2, top = (480 - 48) / 2, right = left + 64, bottom = top + 48;
    for (size_t i = 0; i < seen_.frames.size(); i++) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const std::vector<uint32_t>& f = seen_.frames[i];
        EXPECT_EQ(seen_.clocks[i] - start, 100u * i);
        EXPECT_TRUE(Near(Pixel(f, 320, 240), kTenColours[i]))
            << Hex(Pixel(f, 320, 240)) << " instead of " << Hex(kTenColours[i]);
        // Picture corners inside, their neighbours outside.
        EXPECT_TRUE(Near(Pixel(f, left, top), kTenColours[i]));
        EXPECT_TRUE(Near(Pixel(f, right - 1, bottom - 1), kTenColours[i]));
        // Each pixel just past an edge of the picture must stay black.
        EXPECT_EQ(Pixel(f, left - 1, top), 0u);
        EXPECT_EQ(Pixel(f, left, top - 1), 0u);
        EXPECT_EQ(Pixel(f, right, bottom - 1), 0u);
        EXPECT_EQ(Pixel(f, right - 1, bottom), 0u);
        int outside = 0;
        for (int y = 0; y < 480; y++) {
            for (int x = 0; x < 640; x++) {
                bool in = x >= left && x < right && y >= top && y < bottom;
                if (!in && Pixel(f, x, y) != 0u) outside++;
            }
        }
        EXPECT_EQ(outside, 0) << "pixels drawn outside the picture";
    }
    const uint32_t* back = HeadlessBackBuffer();
    // After the call the back buffer still holds the last presented frame.
    EXPECT_TRUE(std::equal(back, back + 640 * 480, seen_.frames.back().begin()));

    const HeadlessCall* call = FindCall("PlayMovie");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->file, "./dat/demo.wmv");
    EXPECT_EQ(call->a, 1);
    EXPECT_EQ(call->b, 1);
    // Field c equals the 1000 ms the clock moved; clockMs records the clock when the call was
    // made.
    EXPECT_EQ(call->c, 1000);
    EXPECT_EQ(call->clockMs, start);
    EXPECT_EQ(ProcessMessage(), 0);
}

// The clock moves by the frames' own times; where a frame lasts a fraction
// of a millisecond the container rounds the time stamps to milliseconds.
TEST_F(MovieTest, ClockAdvancesByTheMovieDuration) {
    struct Case {
        int fps, frames;
        bool sound;
        uint32_t durationMs;  // frames x 1000 / fps
        int toleranceMs;
    };
    // At 30 fps a frame lasts 33.3 ms; the container rounds stamps to whole milliseconds, so three
    // frames may total 99, 100 or 101 ms.
    const Case cases[] = {
        {10, 10, true, 1000, 0},
        {10, 10, false, 1000, 0},
        {25, 5, false, 200, 0},
        {30, 3, false, 100, 1},
        {1, 2, true, 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps, " + std::to_string(c.frames) + " frames");
        // Takes the first c.frames colours, so no case may ask for more than ten frames.
        std::vector<uint32_t> colours(kTenColours.begin(), kTenColours.begin() + c.frames);
        ASSERT_TRUE(WriteMovie(Path("dat/t.wmv"), 32, 32, c.fps, colours, c.sound));
        seen_.frames.clear();
        uint32_t before = HeadlessClock();
        EXPECT_EQ(PlayMovie("./dat/t.wmv", 1, 1), 0);
        EXPECT_EQ(static_cast<int>(seen_.frames.size()), c.frames);
        EXPECT_NEAR(static_cast<double>(HeadlessClock() - before), c.durationMs, c.toleranceMs);
        for (int i = 0; i < static_cast<int>(seen_.frames.size()); i++) {
            EXPECT_TRUE(Near(Pixel(seen_.frames[i], 320, 240), colours[i])) << "frame " << i;
        }
    }
}

// Pictures keep their own size times the scale, and are scaled down (aspect
// kept) only when they do not fit the screen.
TEST_F(MovieTest, PictureAreaFollowsSizeScaleAndScreenFit) {
    struct Case {
        int width, height, exRate;
        int left, top, right, bottom;  // expected area, right/bottom exclusive
    };
    // Worked sizes: 1280 x 480 halves to 640 x 240, top (480 - 240) / 2 = 120; 320 x 960 halves to
    // 160 x 480, left 240; 400 x 300 doubled to 800 x 600 shrinks by 0.8 to fill the screen.
    const Case cases[] = {
        {64, 48, 1, 288, 216, 352, 264},
        {64, 48, 2, 256, 192, 384, 288},
        {640, 480, 1, 0, 0, 640, 480},
        {1280, 480, 1, 0, 120, 640, 360},  // twice too wide: 640 x 240
        {320, 960, 1, 240, 0, 400, 480},   // twice too tall: 160 x 480
        {400, 300, 2, 0, 0, 640, 480},     // 800 x 600 scaled to the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " scale " + std::to_string(c.exRate));
        ASSERT_TRUE(WriteMovie(Path("dat/s.wmv"), c.width, c.height, 10, {kBlue, kYellow}, false));
        seen_.frames.clear();
        EXPECT_EQ(PlayMovie("./dat/s.wmv", c.exRate, 1), 0);
        ASSERT_EQ(seen_.frames.size(), 2u);
        // The second frame is checked; its yellow must fill the whole expected area and nothing
        // beyond it.
        const std::vector<uint32_t>& f = seen_.frames[1];
        int wrongInside = 0, drawnOutside = 0;
        for (int y = 0; y < 480; y++) {
            for (int x = 0; x < 640; x++) {
                bool in = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                if (in && !Near(Pixel(f, x, y), kYellow)) wrongInside++;
                if (!in && Pixel(f, x, y) != 0u) drawnOutside++;
            }
        }
        EXPECT_EQ(wrongInside, 0);
        EXPECT_EQ(drawnOutside, 0);
    }
}

// ---- closing the window -----------------------------------------------------

TEST_F(MovieTest, ClosingTheWindowEndsTheMovieEarly) {
    // Three ways a close arrives: at PlayMovie's first wait, latched before the call, or from the
    // flip hook when a chosen frame shows.
    enum Script { kCloseAtNextWait, kClosedBefore, kCloseWhileFrameShows };
    struct Case {
        const char* label;
        Script script;
        int closeAtFrame;
        size_t framesShown;
        uint32_t clockAdvance;  // frames of 100 ms before the close
    };
    const Case cases[] = {
        {"close during the wait", kCloseAtNextWait, 0, 0, 0},
        {"closed before the call", kClosedBefore, 0, 0, 0},
        {"close while the 4th frame shows", kCloseWhileFrameShows, 4, 4, 300},
        {"close while the last frame shows", kCloseWhileFrameShows, 10, 10, 900},
    };
    ASSERT_TRUE(WriteMovie(Path("dat/demo.wmv"), 64, 48, 10, kTenColours, true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh run for each case: a latched close lasts until DxLib_End.
        DxLib_End();
        ASSERT_EQ(DxLib_Init(), 0);
        seen_ = Seen{};
        seen_.closeAtFrame = c.closeAtFrame;
        // A close at the next wait or one latched before the call both end the movie before any
        // frame is shown.
        if (c.script == kCloseAtNextWait) HeadlessCloseAtNextWait();
        if (c.script == kClosedBefore) HeadlessRequestClose();
        uint32_t before = HeadlessClock();

        // The return value is not checked here; frames, clock and ProcessMessage tell how the
        // close was handled.
        PlayMovie("./dat/demo.wmv", 1, 1);

        EXPECT_EQ(seen_.frames.size(), c.framesShown);
        // Frames appear at 0, 100, 200 and 300 ms, so a close while the fourth shows leaves the
        // clock 300 ms on and skips that frame's wait.
        EXPECT_EQ(HeadlessClock() - before, c.clockAdvance);
        EXPECT_NE(ProcessMessage(), 0) << "the close must reach the frame loop";
        if (c.framesShown > 0) {
            const uint32_t* back = HeadlessBackBuffer();
            EXPECT_TRUE(std::equal(back, back + 640 * 480, seen_.frames.back().begin()));
            // The centre pixel shows the colour of the last frame shown before the close.
            EXPECT_TRUE(Near(back[240 * 640 + 320], kTenColours[c.framesShown - 1]));
        }
    }
}

// ---- Japanese file names -------------------------------------------------------

// The game names its movie in code page 932; the file on disk has the UTF-8
// name. (Needs the data path resolution of the file layer.)
TEST_F(MovieTest, FindsTheDemoMovieByItsJapaneseName) {
    // The file on disk is written with its UTF-8 name.
    ASSERT_TRUE(WriteMovie(Path(U8(u8"dat/ムービー.wmv")), 64, 48, 10, {kRed, kGreen, kBlue}, false));
    EXPECT_EQ(PlayMovie("./dat/ムービー.wmv", 1, 1), 0);
    EXPECT_EQ(seen_.frames.size(), 3u);
    const HeadlessCall* call = FindCall("PlayMovie");
    ASSERT_NE(call, nullptr);
    // The logged call records the name in UTF-8.
    EXPECT_EQ(call->file, U8(u8"./dat/ムービー.wmv"));

    // A missing Japanese-named file fails like any missing file, and the log names it in UTF-8.
    EXPECT_EQ(PlayMovie("./dat/ない.wmv", 1, 1), -1);
    EXPECT_TRUE(LogMentions(U8(u8"./dat/ない.wmv")));
}

// ---- damaged files ----------------------------------------------------------------

// A movie cut off part way plays what it holds (or nothing) and never reads
// past its end.
TEST_F(MovieTest, TruncatedMoviePlaysWhatItHolds) {
    ASSERT_TRUE(WriteMovie(Path("dat/full.wmv"), 64, 48, 10, kTenColours, true));
    std::vector<uint8_t> bytes = ReadBytes(Path("dat/full.wmv"));
    ASSERT_GT(bytes.size(), 1000u);
    // Cuts to half the file, to all but its last 100 bytes, and to its first 600 bytes.
    for (size_t keep : {bytes.size() / 2, bytes.size() - 100, static_cast<size_t>(600)}) {
        SCOPED_TRACE("kept " + std::to_string(keep) + " of " + std::to_string(bytes.size()) + " bytes");
        WriteBytes(Path("dat/cut.wmv"), std::vector<uint8_t>(bytes.begin(), bytes.begin() + keep));
        seen_.frames.clear();
        uint32_t before = HeadlessClock();
        int r = PlayMovie("./dat/cut.wmv", 1, 1);
        // A cut file may play in part or fail, but must not return anything else.
        EXPECT_TRUE(r == 0 || r == -1);
        EXPECT_LE(seen_.frames.size(), kTenColours.size());
        EXPECT_LE(HeadlessClock() - before, 1000u);
        if (r == -1) {
            // A failed play must leave the clock where it was.
            EXPECT_EQ(HeadlessClock(), before);
        }
        // Whatever frames were shown must be the movie's leading frames, in order.
        for (size_t i = 0; i < seen_.frames.size(); i++) {
            EXPECT_TRUE(Near(Pixel(seen_.frames[i], 320, 240), kTenColours[i])) << "frame " << i;
        }
    }
}

// ---- the writer -----------------------------------------------------------------

TEST(EncodeWmvTest, SameInputGivesTheSameBytes) {
    // mkdtemp rewrites the X characters in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/zorne-wmv-XXXXXX";
    std::string dir = mkdtemp(pattern);
    const std::string a = dir + "/a.wmv", b = dir + "/b.wmv";
    ASSERT_TRUE(WriteMovie(a, 64, 48, 10, kTenColours, true));
    ASSERT_TRUE(WriteMovie(b, 64, 48, 10, kTenColours, true));
    std::vector<uint8_t> x = ReadBytes(a), y = ReadBytes(b);
    EXPECT_FALSE(x.empty());
    // Two encodes of the same input must give identical bytes.
    EXPECT_TRUE(x == y);
    std::filesystem::remove_all(dir);
}

TEST(EncodeWmvTest, RefusesWhatItCannotWrite) {
    char pattern[] = "/tmp/zorne-wmv-XXXXXX";
    std::string dir = mkdtemp(pattern);
    const std::string ok = dir + "/m.wmv";
    std::vector<uint32_t> pixels(32 * 32, kRed);
    const uint32_t* frames[1] = {pixels.data()};
    const uint32_t* missingFrame[1] = {nullptr};
    std::vector<int16_t> tone = Tone(8000, 8000);
    struct Case {
        const char* label;
        std::string path;
        const uint32_t* const* frames;
        int count, width, height, fps, rate, channels;
        const int16_t* samples;
    };
    const Case cases[] = {
        {"no path", "", frames, 1, 32, 32, 10, 8000, 1, nullptr},
        {"no frames", ok, frames, 0, 32, 32, 10, 8000, 1, nullptr},
        {"null frame", ok, missingFrame, 1, 32, 32, 10, 8000, 1, nullptr},
        {"zero width", ok, frames, 1, 0, 32, 10, 8000, 1, nullptr},
        {"zero fps", ok, frames, 1, 32, 32, 0, 8000, 1, nullptr},
        {"three channels", ok, frames, 1, 32, 32, 10, 8000, 3, tone.data()},
        {"zero rate", ok, frames, 1, 32, 32, 10, 0, 1, tone.data()},
        {"no such folder", dir + "/none/m.wmv", frames, 1, 32, 32, 10, 8000, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An empty path in the table stands for a null path.
        const char* path = c.path.empty() ? nullptr : c.path.c_str();
        // A sample count of 4000 goes with any case that has samples, 0 with the others.
        EXPECT_FALSE(EncodeWmv(path, c.frames, c.count, c.width, c.height, c.fps, c.samples,
                               c.samples != nullptr ? 4000 : 0, c.rate, c.channels));
    }
    // The same frame and tone buffers with valid sizes, rate and channel count do write a file.
    EXPECT_TRUE(EncodeWmv(ok.c_str(), frames, 1, 32, 32, 10, tone.data(), 4000, 8000, 1));
    std::filesystem::remove_all(dir);
}

}  // namespace
