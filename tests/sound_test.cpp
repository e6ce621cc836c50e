// Sound: loading WAV and Ogg Vorbis into memory or as streams, play types,
// voices, loop points, stop and resume, volume, records, and the mixer run
// on a buffer without a device.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "encode.h"
#include "headless_fixture.h"
#include "sound_internal.h"

namespace {

// A constant signal, every channel at `value`.
std::vector<int16_t> Flat(int frames, int channels, int16_t value) {
    return std::vector<int16_t>(static_cast<size_t>(frames) * static_cast<size_t>(channels), value);
}

// Frame i holds (i % 4096) * 8 on every channel, so a mixed sample names the
// frame it came from.
int16_t RampValue(int64_t frame) { return static_cast<int16_t>((frame % 4096) * 8); }
std::vector<int16_t> Ramp(int frames, int channels) {
    std::vector<int16_t> out;
    for (int i = 0; i < frames; i++) {
        for (int c = 0; c < channels; c++) out.push_back(RampValue(i));
    }
    return out;
}

// A sine of 440 Hz, something Vorbis keeps well.
std::vector<int16_t> Tone(int frames, int rate, int channels) {
    std::vector<int16_t> out;
    for (int i = 0; i < frames; i++) {
        const double v = 8000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate);
        for (int c = 0; c < channels; c++) out.push_back(static_cast<int16_t>(v));
    }
    return out;
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

void Le16(std::vector<unsigned char>* out, unsigned v) {
    out->push_back(static_cast<unsigned char>(v & 0xFF));
    out->push_back(static_cast<unsigned char>(v >> 8));
}
void Le32(std::vector<unsigned char>* out, uint32_t v) {
    Le16(out, v & 0xFFFF);
    Le16(out, v >> 16);
}
void Tag(std::vector<unsigned char>* out, const char* tag) {
    for (int k = 0; k < 4; k++) out->push_back(static_cast<unsigned char>(tag[k]));
}

// A WAV header with any format fields, followed by `dataBytes` bytes of
// data (the data chunk's size field says `statedDataBytes`).
std::vector<unsigned char> WavBytes(unsigned formatTag, unsigned channels, uint32_t rate, unsigned bits,
                                    uint32_t dataBytes, uint32_t statedDataBytes, unsigned char fill = 0x80) {
    std::vector<unsigned char> out;
    Tag(&out, "RIFF");
    Le32(&out, 36 + statedDataBytes);
    Tag(&out, "WAVE");
    Tag(&out, "fmt ");
    Le32(&out, 16);
    Le16(&out, formatTag);
    Le16(&out, channels);
    Le32(&out, rate);
    Le32(&out, rate * channels * bits / 8);
    Le16(&out, channels * bits / 8);
    Le16(&out, bits);
    Tag(&out, "data");
    Le32(&out, statedDataBytes);
    out.insert(out.end(), dataBytes, fill);
    return out;
}

// A tone with noise over it: enough for Vorbis to write many pages.
std::vector<int16_t> Noisy(int frames, int rate) {
    std::vector<int16_t> out;
    uint32_t seed = 12345;
    for (int i = 0; i < frames; i++) {
        seed = seed * 1664525u + 1013904223u;
        const double v = 6000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate) + static_cast<double>(seed >> 20) - 2048.0;
        out.push_back(static_cast<int16_t>(v));
        out.push_back(static_cast<int16_t>(-v));
    }
    return out;
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::vector<unsigned char> bytes;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    int c;
    while ((c = fgetc(f)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
    fclose(f);
    return bytes;
}

// An Ogg file with the body of its middle page scrambled: the decoder skips
// that page, so the stream holds less than its last page states.
std::vector<unsigned char> WithDamagedMiddlePage(std::vector<unsigned char> bytes) {
    std::vector<size_t> pages;
    for (size_t at = 0; at + 4 <= bytes.size(); at++) {
        if (memcmp(&bytes[at], "OggS", 4) == 0) pages.push_back(at);
    }
    if (pages.size() < 5) return {};
    const size_t page = pages[pages.size() / 2];
    for (size_t at = page + 40; at < page + 240 && at < bytes.size(); at++) bytes[at] ^= 0x5A;
    return bytes;
}

bool LogMentions(const std::string& name) {
    for (const std::string& line : HeadlessLogLines()) {
        if (line.find(name) != std::string::npos) return true;
    }
    return false;
}

class SoundTest : public HeadlessTest {
protected:
    // Writes a 16-bit WAV into the working directory and loads it.
    int LoadWav(const std::string& name, const std::vector<int16_t>& samples, int rate, int channels) {
        const int frames = static_cast<int>(samples.size()) / channels;
        EXPECT_TRUE(EncodeWav(Path(name).c_str(), samples.data(), frames, rate, channels));
        return LoadSoundMem(("./" + name).c_str(), 3, -1);
    }
    int LoadOgg(const std::string& name, const std::vector<int16_t>& samples, int rate, int channels) {
        const int frames = static_cast<int>(samples.size()) / channels;
        EXPECT_TRUE(EncodeOggVorbis(Path(name).c_str(), samples.data(), frames, rate, channels));
        return LoadSoundMem(("./" + name).c_str(), 3, -1);
    }
    // A quiet mono WAV of `ms` milliseconds at 1000 frames per second.
    int LoadEffect(const std::string& name, int ms) { return LoadWav(name, Flat(ms, 1, 100), 1000, 1); }
    // A 3 s Ogg at 44100 Hz, streamed like the game's music.
    int LoadMusic(const std::string& name) {
        SetCreateSoundDataType(3);
        return LoadOgg(name, Tone(3 * 44100, 44100, 2), 44100, 2);
    }
    int64_t Position(int handle) { return HeadlessGetSound(handle).positionMs; }
};

// ---- handles -------------------------------------------------------------------

TEST_F(SoundTest, CallsIgnoreNoneFailedStaleAndUnknownHandles) {
    const int live = LoadEffect("a.wav", 100);
    const int stale = LoadEffect("b.wav", 100);
    ASSERT_GT(stale, 0);
    ASSERT_EQ(DeleteSoundMem(stale), 0);
    for (int handle : {0, -1, stale, stale + 1000}) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(PlaySoundMem(handle, 1, 1), -1);
        EXPECT_EQ(PlaySoundMem(handle, 0, 1), -1);
        EXPECT_EQ(StopSoundMem(handle), -1);
        EXPECT_EQ(CheckSoundMem(handle), -1);
        EXPECT_EQ(SetLoopPosSoundMem(100, handle), -1);
        EXPECT_EQ(ChangeVolumeSoundMem(102, handle), -1);
        EXPECT_EQ(DeleteSoundMem(handle), -1);
        EXPECT_FALSE(HeadlessGetSound(handle).live);
    }
    // None of that touched the live sound or the clock.
    EXPECT_EQ(HeadlessClock(), 0u);
    EXPECT_EQ(CheckSoundMem(live), 0);
    EXPECT_EQ(HeadlessGetCounters().liveSounds, 1);
}

TEST_F(SoundTest, HandlesAreNeverZeroMinusOneOrReused) {
    std::vector<int> seen;
    for (int i = 0; i < 5; i++) {
        const int h = LoadEffect("a.wav", 50);
        ASSERT_NE(h, 0);
        ASSERT_NE(h, -1);
        for (int old : seen) EXPECT_NE(h, old);
        seen.push_back(h);
        EXPECT_EQ(DeleteSoundMem(h), 0);
    }
    EXPECT_EQ(HeadlessGetCounters().liveSounds, 0);
}

TEST_F(SoundTest, EveryCallIsHarmlessAfterTheEndAndStaleInTheNextRun) {
    const int h = LoadEffect("a.wav", 100);
    ASSERT_EQ(PlaySoundMem(h, 3, 1), 0);
    DxLib_End();
    EXPECT_EQ(LoadSoundMem("./a.wav", 3, -1), -1);
    EXPECT_EQ(PlaySoundMem(h, 0, 1), -1);
    EXPECT_EQ(CheckSoundMem(h), -1);
    EXPECT_EQ(StopSoundMem(h), -1);
    EXPECT_EQ(DeleteSoundMem(h), -1);
    EXPECT_EQ(SetCreateSoundDataType(3), -1);
    EXPECT_EQ(HeadlessGetCounters().liveSounds, 0);
    StartRun();
    EXPECT_EQ(CheckSoundMem(h), -1);
    // The new run decodes into memory again until told otherwise.
    const int again = LoadEffect("a.wav", 100);
    EXPECT_NE(again, h);
    EXPECT_FALSE(HeadlessGetSound(again).streamed);
}

// ---- loading -------------------------------------------------------------------

TEST_F(SoundTest, MissingFileFailsWithALogLineNamingIt) {
    EXPECT_EQ(LoadSoundMem("./dat/se/none.wav", 3, -1), -1);
    SetCreateSoundDataType(3);
    EXPECT_EQ(LoadSoundMem("./dat/music/none.ogg", 3, -1), -1);
    EXPECT_TRUE(LogMentions("./dat/se/none.wav: file not found"));
    EXPECT_TRUE(LogMentions("./dat/music/none.ogg: file not found"));
    EXPECT_EQ(HeadlessGetCounters().liveSounds, 0);
}

TEST_F(SoundTest, BrokenFilesFailCleanly) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const std::vector<unsigned char> riffOnly = {'R', 'I', 'F', 'F'};
    std::vector<unsigned char> cutInFormat = WavBytes(1, 1, 11025, 8, 0, 0);
    cutInFormat.resize(30);
    std::vector<unsigned char> noData = WavBytes(1, 1, 11025, 8, 0, 0);
    noData.resize(36);  // ends before the data chunk
    const std::vector<Case> cases = {
        {"empty.wav", {}},
        {"riff.wav", riffOnly},
        {"cutformat.wav", cutInFormat},
        {"nodata.wav", noData},
        {"zerodata.wav", WavBytes(1, 1, 11025, 8, 0, 0)},
        {"float.wav", WavBytes(3, 1, 11025, 32, 400, 400)},
        {"24bit.wav", WavBytes(1, 1, 11025, 24, 300, 300)},
        {"sixch.wav", WavBytes(1, 6, 11025, 16, 1200, 1200)},
        {"norate.wav", WavBytes(1, 1, 0, 16, 100, 100)},
        {"text.wav", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
        {"notvorbis.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (bool streamed : {false, true}) {
        if (streamed) SetCreateSoundDataType(3);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (streamed ? " streamed" : " in memory"));
            WriteBytes(Path(c.name), c.bytes);
            const size_t lines = HeadlessLogLines().size();
            EXPECT_EQ(LoadSoundMem((std::string("./") + c.name).c_str(), 3, -1), -1);
            ASSERT_EQ(HeadlessLogLines().size(), lines + 1);
            EXPECT_NE(HeadlessLogLines().back().find(std::string("Could not load ./") + c.name + ": "),
                      std::string::npos)
                << HeadlessLogLines().back();
        }
    }
    EXPECT_EQ(HeadlessGetCounters().liveSounds, 0);
}

// A sound file that holds less than it should keeps what it holds, in
// memory or streamed, and Log.txt says so in one line naming the file: a
// WAV whose data chunk is shorter than its size field, an Ogg file whose end
// is gone (its last whole page states the length of what is left, but the
// stream's end page is missing), and an Ogg file damaged inside, which
// decodes to less than its last page states (streamed, that shows only as
// it plays: see the mixer's tests). Whole files say nothing.
TEST_F(SoundTest, CutFilesKeepWhatTheyHoldWithALine) {
    ASSERT_TRUE(EncodeOggVorbis(Path("whole.ogg").c_str(), Noisy(2 * 44100, 44100).data(), 2 * 44100, 44100, 2));
    const std::vector<unsigned char> whole = ReadBytes(Path("whole.ogg"));
    std::vector<unsigned char> tail = whole;
    tail.resize(whole.size() / 2);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool streamed;
        const char* line;  // the start of the Log.txt line, or nullptr for none
        int64_t lengthMs;  // -1: shorter than the whole 2 s, as the decoder finds it
    };
    const Case cases[] = {
        {"cut.wav", WavBytes(1, 1, 1000, 8, 250, 1000), false,
         "./cut.wav is cut short: it holds 0.25 s of sound where its header states 1.00 s; what there is plays.", 250},
        {"cut.wav", WavBytes(1, 1, 1000, 8, 250, 1000), true,
         "./cut.wav is cut short: it holds 0.25 s of sound where its header states 1.00 s; what there is plays.", 250},
        {"whole.wav", WavBytes(1, 1, 1000, 8, 1000, 1000), false, nullptr, 1000},
        {"tail.ogg", tail, false, "./tail.ogg is cut short: its stream stops without its end, after ", -1},
        {"tail.ogg", tail, true, "./tail.ogg is cut short: its stream stops without its end, after ", -1},
        {"hole.ogg", WithDamagedMiddlePage(whole), false, "./hole.ogg is cut short: it holds ", -1},
        {"whole.ogg", whole, false, nullptr, 2000},
        {"whole.ogg", whole, true, nullptr, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.streamed ? " streamed" : " in memory"));
        WriteBytes(Path(c.name), c.bytes);
        SetCreateSoundDataType(c.streamed ? 3 : 0);
        const size_t lines = HeadlessLogLines().size();
        const int h = LoadSoundMem((std::string("./") + c.name).c_str(), 3, -1);
        ASSERT_GT(h, 0);
        const int64_t length = HeadlessGetSound(h).lengthMs;
        if (c.lengthMs >= 0) {
            EXPECT_EQ(length, c.lengthMs);
        } else {
            EXPECT_GT(length, 0);
            EXPECT_LT(length, 2000);
        }
        ASSERT_EQ(HeadlessLogLines().size(), lines + (c.line != nullptr ? 1 : 0));
        if (c.line != nullptr) {
            const std::string& line = HeadlessLogLines().back();
            EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
            EXPECT_NE(line.find("what there is plays."), std::string::npos) << line;
        }
        // What there is plays to its end.
        const uint32_t before = HeadlessClock();
        EXPECT_EQ(PlaySoundMem(h, 0, 1), 0);
        EXPECT_EQ(HeadlessClock() - before, static_cast<uint32_t>(length));
        DeleteSoundMem(h, 0);
    }
}

TEST_F(SoundTest, FormatsDecodeToTheirLengths) {
    struct Case {
        const char* name;
        int bits, channels, rate, frames;
        int64_t lengthMs;
    };
    // Lengths are frames / rate to the nearest millisecond.
    const Case cases[] = {
        {"m8_11025.wav", 8, 1, 11025, 2205, 200},
        {"s8_22050.wav", 8, 2, 22050, 11025, 500},
        {"m16_22050.wav", 16, 1, 22050, 5512, 250},
        {"s16_44100.wav", 16, 2, 44100, 4410, 100},
        {"s16_11025.wav", 16, 2, 11025, 33075, 3000},
        {"m16_48000.wav", 16, 1, 48000, 24, 1},
        {"m_44100.ogg", 0, 1, 44100, 3 * 44100, 3000},
        {"s_22050.ogg", 0, 2, 22050, 22050 + 2205, 1100},
    };
    for (bool streamed : {false, true}) {
        if (streamed) SetCreateSoundDataType(3);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (streamed ? " streamed" : " in memory"));
            const std::string name = (streamed ? "st_" : "mem_") + std::string(c.name);
            int h;
            if (c.bits == 8) {
                WriteBytes(Path(name), WavBytes(1, c.channels, c.rate, 8, c.frames * c.channels,
                                                c.frames * c.channels, 0x90));
                h = LoadSoundMem(("./" + name).c_str(), 3, -1);
            } else if (c.bits == 16) {
                h = LoadWav(name, Tone(c.frames, c.rate, c.channels), c.rate, c.channels);
            } else {
                h = LoadOgg(name, Tone(c.frames, c.rate, c.channels), c.rate, c.channels);
            }
            ASSERT_GT(h, 0) << (HeadlessLogLines().empty() ? "" : HeadlessLogLines().back());
            const HeadlessSoundInfo info = HeadlessGetSound(h);
            EXPECT_EQ(info.lengthMs, c.lengthMs);
            EXPECT_EQ(info.streamed, streamed);
            EXPECT_EQ(info.file, "./" + name);
            // A play and wait lasts exactly that long.
            const uint32_t before = HeadlessClock();
            EXPECT_EQ(PlaySoundMem(h, 0, 1), 0);
            EXPECT_EQ(HeadlessClock() - before, static_cast<uint32_t>(c.lengthMs));
            EXPECT_EQ(CheckSoundMem(h), 0);
        }
    }
}

// Both readers stop at the length the stream states, even where the file
// holds more (as after a seek in a damaged Ogg file whose stated length is
// short): a read near the end returns just what is left, then nothing.
TEST_F(SoundTest, ReadersStopAtTheStatedLength) {
    const std::vector<int16_t> tone = Tone(22050, 22050, 2);
    ASSERT_TRUE(EncodeWav(Path("len.wav").c_str(), tone.data(), 22050, 22050, 2));
    ASSERT_TRUE(EncodeOggVorbis(Path("len.ogg").c_str(), tone.data(), 22050, 22050, 2));
    for (const char* name : {"len.wav", "len.ogg"}) {
        SCOPED_TRACE(name);
        std::string error;
        std::unique_ptr<plat::SoundSource> source = plat::OpenSoundSource(Path(name), &error);
        ASSERT_NE(source, nullptr) << error;
        ASSERT_GE(source->format.frames, 22050);
        source->format.frames = 20000;  // the stated length, shorter than the data
        ASSERT_TRUE(source->Seek(19900));
        std::vector<int16_t> out(4096 * 2);
        EXPECT_EQ(source->Read(out.data(), 4096), 100);
        EXPECT_EQ(source->position, 20000);
        EXPECT_EQ(source->Read(out.data(), 4096), 0);
    }
}

TEST_F(SoundTest, OggWriterGivesTheSameBytesForTheSameSamples) {
    const std::vector<int16_t> tone = Tone(20000, 22050, 2);
    auto read = [](const std::string& path) {
        std::vector<char> bytes;
        FILE* f = fopen(path.c_str(), "rb");
        if (f == nullptr) return bytes;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
        fclose(f);
        return bytes;
    };
    ASSERT_TRUE(EncodeOggVorbis(Path("1.ogg").c_str(), tone.data(), 20000, 22050, 2));
    ASSERT_TRUE(EncodeOggVorbis(Path("2.ogg").c_str(), tone.data(), 20000, 22050, 2));
    const std::vector<char> first = read(Path("1.ogg"));
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, read(Path("2.ogg")));
    EXPECT_FALSE(EncodeOggVorbis(Path("no/such/dir.ogg").c_str(), tone.data(), 20000, 22050, 2));
    EXPECT_FALSE(EncodeWav(Path("no/such/dir.wav").c_str(), tone.data(), 20000, 22050, 2));
}

TEST_F(SoundTest, SoundsStreamOnlyAfterTheSwitch) {
    const int wavBefore = LoadEffect("a.wav", 100);
    const int oggBefore = LoadOgg("a.ogg", Tone(4410, 44100, 1), 44100, 1);
    EXPECT_EQ(SetCreateSoundDataType(3), 0);
    const int wavAfter = LoadSoundMem("./a.wav", 3, -1);
    const int oggAfter = LoadSoundMem("./a.ogg", 3, -1);
    EXPECT_FALSE(HeadlessGetSound(wavBefore).streamed);
    EXPECT_FALSE(HeadlessGetSound(oggBefore).streamed);
    EXPECT_TRUE(HeadlessGetSound(wavAfter).streamed);
    EXPECT_TRUE(HeadlessGetSound(oggAfter).streamed);
    // A streamed sound has one voice: playing it again restarts it.
    PlaySoundMem(wavAfter, 1, 1);
    HeadlessAdvanceClock(30);
    PlaySoundMem(wavAfter, 1, 1);
    EXPECT_EQ(plat::SoundTestVoicePositionsMs(wavAfter), std::vector<int64_t>({0}));
}

// ---- play types ----------------------------------------------------------------

TEST_F(SoundTest, PlayAndWaitAdvancesTheClockByTheLength) {
    // 0.25 s at 22050 Hz, cut to whole frames.
    const int h = LoadWav("wait.wav", Tone(5512, 22050, 1), 22050, 1);
    HeadlessSetClock(1000);
    EXPECT_EQ(PlaySoundMem(h, 0, 1), 0);
    EXPECT_EQ(HeadlessClock(), 1250u);
    EXPECT_EQ(CheckSoundMem(h), 0);
    EXPECT_EQ(HeadlessGetSound(h).playType, 0);
}

TEST_F(SoundTest, PlayAndWaitReturnsEarlyWhenTheWindowCloses) {
    const int h = LoadEffect("a.wav", 400);
    HeadlessCloseAtNextWait();
    EXPECT_EQ(PlaySoundMem(h, 0, 1), 0);
    EXPECT_EQ(HeadlessClock(), 0u);
    EXPECT_NE(ProcessMessage(), 0);
}

TEST_F(SoundTest, BackgroundPlayLastsItsLength) {
    const int h = LoadEffect("a.wav", 400);
    HeadlessSetClock(0x7FFFFF00u);  // across the top bit of the clock
    ASSERT_EQ(PlaySoundMem(h, 1, 1), 0);
    EXPECT_EQ(HeadlessClock(), 0x7FFFFF00u);  // does not wait
    EXPECT_EQ(CheckSoundMem(h), 1);
    HeadlessAdvanceClock(150);
    EXPECT_EQ(Position(h), 150);
    HeadlessAdvanceClock(249);
    EXPECT_EQ(CheckSoundMem(h), 1);
    HeadlessAdvanceClock(1);
    EXPECT_EQ(CheckSoundMem(h), 0);
    // Over; a resume would start from the beginning.
    EXPECT_EQ(Position(h), 0);
}

TEST_F(SoundTest, LoopPlaysUntilStopped) {
    const int h = LoadEffect("sky.wav", 400);
    PlaySoundMem(h, 3, 1);
    HeadlessAdvanceClock(100000);
    EXPECT_EQ(CheckSoundMem(h), 1);
    EXPECT_EQ(Position(h), 0);  // 100000 is a whole number of 400 ms rounds
    HeadlessAdvanceClock(1234);
    EXPECT_EQ(Position(h), 34);
    StopSoundMem(h);
    EXPECT_EQ(CheckSoundMem(h), 0);
}

TEST_F(SoundTest, AnEffectOverlapsItselfInThreeVoicesAndAFourthPlayRestartsTheOldest) {
    const int h = LoadEffect("a.wav", 1000);
    for (int i = 0; i < 3; i++) {
        PlaySoundMem(h, 1, 1);
        HeadlessAdvanceClock(100);
    }
    EXPECT_EQ(plat::SoundTestVoicePositionsMs(h), std::vector<int64_t>({300, 200, 100}));
    PlaySoundMem(h, 1, 1);
    // The voice started first was taken; the others play on.
    EXPECT_EQ(plat::SoundTestVoicePositionsMs(h), std::vector<int64_t>({200, 100, 0}));
    // The voices end one after another: the last 1000 ms after the 4th play.
    HeadlessAdvanceClock(800);
    EXPECT_EQ(plat::SoundTestVoicePositionsMs(h), std::vector<int64_t>({900, 800}));
    HeadlessAdvanceClock(199);
    EXPECT_EQ(CheckSoundMem(h), 1);
    HeadlessAdvanceClock(1);
    EXPECT_EQ(CheckSoundMem(h), 0);
    // Stop ends every voice at once.
    for (int i = 0; i < 3; i++) PlaySoundMem(h, 1, 1);
    EXPECT_EQ(plat::SoundTestVoicePositionsMs(h).size(), 3u);
    StopSoundMem(h);
    EXPECT_EQ(CheckSoundMem(h), 0);
    EXPECT_TRUE(plat::SoundTestVoicePositionsMs(h).empty());
}

// ---- loop points ---------------------------------------------------------------

TEST_F(SoundTest, LoopPointWrapsALoopingPlay) {
    struct Case {
        int loopMs;  // -1: none set
        uint32_t playedMs;
        int64_t positionMs;
    };
    // A 3000 ms stream: from the end, play resumes at the loop point; a loop
    // point at or past the end loops from 0.
    const Case cases[] = {
        {1000, 2999, 2999}, {1000, 3000, 1000}, {1000, 3500, 1500}, {1000, 6250, 2250},
        {2060, 3500, 2560}, {0, 3500, 500},     {-1, 3500, 500},    {3000, 3500, 500},
        {44586, 7250, 1250},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loopMs);
        SCOPED_TRACE(c.playedMs);
        // Built piece by piece: GCC 12 warns falsely about "m" + a string.
        std::string name = "m";
        name += std::to_string(n++);
        name += ".ogg";
        const int h = LoadMusic(name);
        ASSERT_GT(h, 0);
        if (c.loopMs >= 0) {
            EXPECT_EQ(SetLoopPosSoundMem(c.loopMs, h), 0);
        }
        EXPECT_EQ(HeadlessGetSound(h).loopPointMs, c.loopMs < 0 ? 0 : c.loopMs);
        PlaySoundMem(h, 3, 1);
        HeadlessAdvanceClock(c.playedMs);
        EXPECT_EQ(Position(h), c.positionMs);
        EXPECT_EQ(CheckSoundMem(h), 1);
        DeleteSoundMem(h);
    }
}

TEST_F(SoundTest, LoopPointDoesNotMakeABackgroundPlayLoop) {
    const int h = LoadEffect("a.wav", 500);
    SetLoopPosSoundMem(150, h);
    PlaySoundMem(h, 1, 1);
    HeadlessAdvanceClock(500);
    EXPECT_EQ(CheckSoundMem(h), 0);
}

// ---- stop, resume, volume --------------------------------------------------------

TEST_F(SoundTest, StopKeepsThePositionForAResume) {
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed);
        if (streamed) SetCreateSoundDataType(3);
        const int h = LoadWav(streamed ? "s.wav" : "m.wav", Tone(11025 * 3, 11025, 2), 11025, 2);
        EXPECT_EQ(HeadlessGetSound(h).streamed, streamed);
        // Never played: a resume starts at 0.
        PlaySoundMem(h, 3, 0);
        EXPECT_EQ(Position(h), 0);
        HeadlessAdvanceClock(1234);
        StopSoundMem(h);
        EXPECT_EQ(Position(h), 1234);
        EXPECT_FALSE(HeadlessGetSound(h).playing);
        HeadlessAdvanceClock(5000);  // stopped: nothing moves
        EXPECT_EQ(Position(h), 1234);
        PlaySoundMem(h, 3, 0);
        HeadlessAdvanceClock(100);
        EXPECT_EQ(Position(h), 1334);
        // top 0 on a sound that plays lets it go on.
        PlaySoundMem(h, 3, 0);
        EXPECT_EQ(Position(h), 1334);
        StopSoundMem(h);
        PlaySoundMem(h, 3, 1);
        EXPECT_EQ(Position(h), 0);
        HeadlessAdvanceClock(2900);
        StopSoundMem(h);
        // A resume near the end runs to the end, then loops from the start.
        PlaySoundMem(h, 3, 0);
        HeadlessAdvanceClock(300);
        EXPECT_EQ(Position(h), 200);
        DeleteSoundMem(h);
    }
}

TEST_F(SoundTest, VolumeIsKeptAcrossStopAndResume) {
    const int h = LoadMusic("m.ogg");
    EXPECT_EQ(HeadlessGetSound(h).volume, 255);
    PlaySoundMem(h, 3, 1);
    EXPECT_EQ(ChangeVolumeSoundMem(102, h), 0);
    StopSoundMem(h);
    PlaySoundMem(h, 3, 0);
    EXPECT_EQ(HeadlessGetSound(h).volume, 102);
    PlaySoundMem(h, 3, 1);
    EXPECT_EQ(HeadlessGetSound(h).volume, 102);
    ChangeVolumeSoundMem(300, h);
    EXPECT_EQ(HeadlessGetSound(h).volume, 255);
    ChangeVolumeSoundMem(-4, h);
    EXPECT_EQ(HeadlessGetSound(h).volume, 0);
}

TEST_F(SoundTest, StoppingOrDeletingOneSoundTouchesNoOther) {
    const int music = LoadEffect("music.wav", 1000);
    const int door = LoadEffect("door.wav", 600);
    const int other = LoadEffect("other.wav", 600);
    PlaySoundMem(music, 3, 1);
    PlaySoundMem(door, 1, 1);
    PlaySoundMem(other, 1, 1);
    HeadlessAdvanceClock(100);
    StopSoundMem(other);
    DeleteSoundMem(music);
    EXPECT_EQ(CheckSoundMem(door), 1);
    // Waits (a blocking sound, a timer) do not stop it either.
    const int wait = LoadEffect("wait.wav", 200);
    PlaySoundMem(wait, 0, 1);
    WaitTimer(100);
    EXPECT_EQ(Position(door), 400);
    EXPECT_EQ(CheckSoundMem(door), 1);
    EXPECT_EQ(Position(other), 100);
}

// ---- records -----------------------------------------------------------------------

TEST_F(SoundTest, CallsAreRecordedWithTheirFile) {
    HeadlessClearCalls();
    const int se = LoadEffect("se.wav", 100);
    const int missing = LoadSoundMem("./none.ogg", 3, -1);
    SetCreateSoundDataType(3);
    const int music = LoadOgg("bgm.ogg", Tone(4410, 44100, 1), 44100, 1);
    SetLoopPosSoundMem(350, music);
    PlaySoundMem(music, 3, 1);
    ChangeVolumeSoundMem(102, music);
    CheckSoundMem(music);
    StopSoundMem(music);
    PlaySoundMem(se, 1, 0);
    DeleteSoundMem(music);
    DeleteSoundMem(music);  // stale: still recorded with its file
    DeleteSoundMem(0);
    struct Expect {
        const char* call;
        const char* file;
        int handle, a, b;
    };
    const Expect expected[] = {
        {"LoadSoundMem", "./se.wav", se, 0, 0},
        {"LoadSoundMem", "./none.ogg", -1, 0, 0},
        {"LoadSoundMem", "./bgm.ogg", music, 1, 0},
        {"SetLoopPosSoundMem", "./bgm.ogg", music, 350, 0},
        {"PlaySoundMem", "./bgm.ogg", music, 3, 1},
        {"ChangeVolumeSoundMem", "./bgm.ogg", music, 102, 0},
        {"StopSoundMem", "./bgm.ogg", music, 0, 0},
        {"PlaySoundMem", "./se.wav", se, 1, 0},
        {"DeleteSoundMem", "./bgm.ogg", music, 0, 0},
        {"DeleteSoundMem", "./bgm.ogg", music, 0, 0},
        {"DeleteSoundMem", "", 0, 0, 0},
    };
    EXPECT_EQ(missing, -1);
    const std::vector<HeadlessCall>& calls = HeadlessCalls();
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].call, expected[i].call);
        EXPECT_EQ(calls[i].file, expected[i].file);
        EXPECT_EQ(calls[i].handle, expected[i].handle);
        EXPECT_EQ(calls[i].a, expected[i].a);
        EXPECT_EQ(calls[i].b, expected[i].b);
    }
    // A deleted sound still names its file; it is no longer live.
    const HeadlessSoundInfo gone = HeadlessGetSound(music);
    EXPECT_FALSE(gone.live);
    EXPECT_EQ(gone.file, "./bgm.ogg");
}

TEST_F(SoundTest, MovieAudioIsDiscardedWithoutAMixer) {
    const std::vector<int16_t> samples = Flat(4800, 2, 1000);
    plat::MovieAudioPush(samples.data(), 4800, 48000, 2);
    EXPECT_EQ(plat::MovieAudioQueuedMs(), 0);
    plat::MovieAudioStop();
}

// ---- the mixer ------------------------------------------------------------------------

class SoundMixTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        plat::SoundTestUseOfflineMixer(kRate);
    }
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
        plat::SoundTestMix(out.data(), frames);
        return out;
    }
    static float Sample(int16_t v) { return v / 32768.0f; }

    static constexpr int kRate = 48000;
};

TEST_F(SoundMixTest, VoicesAreScaledByVolumeAndSummed) {
    const int a = LoadWav("a.wav", Flat(1000, 1, 8192), kRate, 1);
    const int b = LoadWav("b.wav", Flat(500, 2, -4096), kRate, 2);
    PlaySoundMem(a, 1, 1);
    PlaySoundMem(b, 1, 1);
    ChangeVolumeSoundMem(102, a);
    std::vector<float> out = Mix(400);
    const float expected = Sample(8192) * 102.0f / 255.0f + Sample(-4096);
    EXPECT_FLOAT_EQ(out[0], expected);
    EXPECT_FLOAT_EQ(out[1], expected);
    EXPECT_FLOAT_EQ(out[799], expected);
    // b ends after 500 frames, a after 1000; then silence, and both are over.
    out = Mix(700);
    EXPECT_FLOAT_EQ(out[2 * 99], expected);
    EXPECT_FLOAT_EQ(out[2 * 100], Sample(8192) * 102.0f / 255.0f);
    EXPECT_FLOAT_EQ(out[2 * 599 + 1], Sample(8192) * 102.0f / 255.0f);
    EXPECT_EQ(out[2 * 600], 0.0f);
    EXPECT_EQ(out[2 * 699 + 1], 0.0f);
    EXPECT_EQ(CheckSoundMem(a), 0);
    EXPECT_EQ(CheckSoundMem(b), 0);
}

TEST_F(SoundMixTest, StereoChannelsStaySeparate) {
    std::vector<int16_t> samples;
    for (int i = 0; i < 100; i++) {
        samples.push_back(8192);
        samples.push_back(-16384);
    }
    const int h = LoadWav("s.wav", samples, kRate, 2);
    PlaySoundMem(h, 1, 1);
    const std::vector<float> out = Mix(10);
    EXPECT_FLOAT_EQ(out[6], 0.25f);
    EXPECT_FLOAT_EQ(out[7], -0.5f);
}

TEST_F(SoundMixTest, EightBitSamplesAreUnsignedAroundTheMiddle) {
    // Stereo frames of 0xC0 left and 0x40 right: +64 and -64 steps of 128.
    std::vector<unsigned char> bytes = WavBytes(1, 2, kRate, 8, 200, 200);
    for (size_t i = 44; i < bytes.size(); i += 2) {
        bytes[i] = 0xC0;
        bytes[i + 1] = 0x40;
    }
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed);
        if (streamed) SetCreateSoundDataType(3);
        WriteBytes(Path("u8.wav"), bytes);
        const int h = LoadSoundMem("./u8.wav", 3, -1);
        PlaySoundMem(h, 1, 1);
        const std::vector<float> out = Mix(100);
        EXPECT_FLOAT_EQ(out[2 * 99], 0.5f);
        EXPECT_FLOAT_EQ(out[2 * 99 + 1], -0.5f);
        EXPECT_EQ(Mix(1)[0], 0.0f);
    }
}

TEST_F(SoundMixTest, FourthPlayRestartsTheOldestVoice) {
    const int h = LoadWav("ramp.wav", Ramp(2000, 1), kRate, 1);
    for (int i = 0; i < 3; i++) {
        PlaySoundMem(h, 1, 1);
        Mix(100);
    }
    // Voices at frames 300, 200 and 100; the 4th play takes the first.
    PlaySoundMem(h, 1, 1);
    const std::vector<float> out = Mix(1);
    EXPECT_FLOAT_EQ(out[0], Sample(RampValue(200)) + Sample(RampValue(100)) + Sample(RampValue(0)));
}

TEST_F(SoundMixTest, LoopResumesAtTheLoopPointToTheFrame) {
    // 44100 Hz: 15 ms is 661.5 frames, so the loop starts at frame 661.
    plat::SoundTestUseOfflineMixer(44100);
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed);
        if (streamed) SetCreateSoundDataType(3);
        const int h = LoadWav(streamed ? "s.wav" : "m.wav", Ramp(1500, 2), 44100, 2);
        SetLoopPosSoundMem(15, h);
        PlaySoundMem(h, 3, 1);
        const std::vector<float> out = Mix(1500 + 839 + 2);
        EXPECT_FLOAT_EQ(out[2 * 1499], Sample(RampValue(1499)));
        EXPECT_FLOAT_EQ(out[2 * 1500], Sample(RampValue(661)));
        EXPECT_FLOAT_EQ(out[2 * 1501 + 1], Sample(RampValue(662)));
        // Second round: 1500 - 661 = 839 frames later, the loop point again.
        EXPECT_FLOAT_EQ(out[2 * (1500 + 839)], Sample(RampValue(661)));
        EXPECT_EQ(CheckSoundMem(h), 1);
        DeleteSoundMem(h);
    }
}

TEST_F(SoundMixTest, LoopPointPastTheEndLoopsFromTheStart) {
    const int h = LoadWav("ramp.wav", Ramp(480, 1), kRate, 1);
    SetLoopPosSoundMem(44586, h);
    PlaySoundMem(h, 3, 1);
    const std::vector<float> out = Mix(481);
    EXPECT_FLOAT_EQ(out[2 * 479], Sample(RampValue(479)));
    EXPECT_FLOAT_EQ(out[2 * 480], Sample(RampValue(0)));
}

TEST_F(SoundMixTest, StoppedStreamResumesWhereItStopped) {
    SetCreateSoundDataType(3);
    const int h = LoadWav("ramp.wav", Ramp(3000, 1), kRate, 1);
    PlaySoundMem(h, 3, 1);
    Mix(300);
    StopSoundMem(h);
    EXPECT_EQ(Mix(5)[0], 0.0f);
    EXPECT_EQ(Position(h), 300 * 1000 / kRate);
    PlaySoundMem(h, 3, 0);
    EXPECT_FLOAT_EQ(Mix(1)[0], Sample(RampValue(300)));
    PlaySoundMem(h, 3, 1);
    EXPECT_FLOAT_EQ(Mix(1)[0], Sample(RampValue(0)));
}

TEST_F(SoundMixTest, StreamedOggMixesLikeTheDecodedOne) {
    const std::vector<int16_t> tone = Tone(6000, 22050, 2);
    const int memory = LoadOgg("t.ogg", tone, 22050, 2);
    SetCreateSoundDataType(3);
    const int stream = LoadSoundMem("./t.ogg", 3, -1);
    ASSERT_GT(stream, 0);
    PlaySoundMem(memory, 1, 1);
    const std::vector<float> fromMemory = Mix(14000);
    EXPECT_EQ(CheckSoundMem(memory), 0);
    PlaySoundMem(stream, 1, 1);
    const std::vector<float> fromStream = Mix(14000);
    EXPECT_EQ(CheckSoundMem(stream), 0);
    EXPECT_EQ(fromMemory, fromStream);
    // 6000 frames at 22050 Hz last about 13061 frames at 48000 Hz.
    int last = 0;
    for (int i = 0; i < 14000; i++) {
        if (fromMemory[2 * i] != 0.0f) last = i;
    }
    EXPECT_NEAR(last, 13061, 40);
}

// A stream that ends before its stated length while it plays (a damaged Ogg
// file, streamed like the music) plays what there is and ends; Log.txt says
// so once, however often it is played.
TEST_F(SoundMixTest, AStreamEndingEarlyPlaysWhatThereIsAndSaysSoOnce) {
    ASSERT_TRUE(EncodeOggVorbis(Path("whole.ogg").c_str(), Noisy(2 * 44100, 44100).data(), 2 * 44100, 44100, 2));
    WriteBytes(Path("hole.ogg"), WithDamagedMiddlePage(ReadBytes(Path("whole.ogg"))));
    SetCreateSoundDataType(3);
    const size_t lines = HeadlessLogLines().size();
    const int h = LoadSoundMem("./hole.ogg", 3, -1);
    ASSERT_GT(h, 0);
    EXPECT_EQ(HeadlessLogLines().size(), lines) << "a stream shows its damage only as it plays";
    for (int play = 0; play < 2; play++) {
        PlaySoundMem(h, 1, 1);
        const std::vector<float> out = Mix(3 * kRate);  // more than the 2 s it states
        EXPECT_NE(out[2 * kRate / 2], 0.0f) << "what there is plays";
        EXPECT_EQ(CheckSoundMem(h), 0) << "and then the play is over";
    }
    ASSERT_EQ(HeadlessLogLines().size(), lines + 1);
    const std::string& line = HeadlessLogLines().back();
    EXPECT_EQ(line.rfind("./hole.ogg is cut short: it holds ", 0), 0u) << line;
    EXPECT_NE(line.find(" s of sound where its header states 2.00 s; what there is plays."), std::string::npos) << line;
}

TEST_F(SoundMixTest, ResamplingKeepsTheLevel) {
    const int h = LoadWav("low.wav", Flat(2205, 1, 16384), 22050, 1);
    PlaySoundMem(h, 1, 1);
    const std::vector<float> out = Mix(5000);
    // 0.1 s of sound: about 4800 frames at the mix rate, at level 0.5.
    int loud = 0;
    for (int i = 0; i < 5000; i++) {
        if (out[2 * i] > 0.25f) loud++;
    }
    EXPECT_NEAR(loud, 4800, 8);
    EXPECT_NEAR(out[2 * 2400], 0.5f, 1e-3f);
    EXPECT_NEAR(out[2 * 2400 + 1], 0.5f, 1e-3f);
    EXPECT_EQ(CheckSoundMem(h), 0);
}

TEST_F(SoundMixTest, MovieAudioIsQueuedAndMixed) {
    const std::vector<int16_t> samples = Flat(4800, 1, -8192);
    plat::MovieAudioPush(samples.data(), 4800, kRate, 1);
    EXPECT_EQ(plat::MovieAudioQueuedMs(), 100);
    std::vector<float> out = Mix(2400);
    EXPECT_FLOAT_EQ(out[0], -0.25f);
    EXPECT_FLOAT_EQ(out[2 * 2399 + 1], -0.25f);
    EXPECT_EQ(plat::MovieAudioQueuedMs(), 50);
    plat::MovieAudioStop();
    EXPECT_EQ(plat::MovieAudioQueuedMs(), 0);
    EXPECT_EQ(Mix(10)[0], 0.0f);
}

}  // namespace
