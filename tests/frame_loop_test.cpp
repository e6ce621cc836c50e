// The game's start-up, frame loop and scene dispatch, run headless.
#include "headless_fixture.h"

#include "frame/input.h"
#include "game/frame_loop.h"
#include "frame/scene.h"

namespace {

// The start-up of the real program, without the window.
class FrameLoopTest : public HeadlessTest {
protected:
    void SetUp() override {
        MakeWorkDir();
        PlatformSetHeadless(true);
        HeadlessSetRandSeed(1);
        sceneId = SceneId::TitleStart;
        frameDelta = 0.017f;  // the value the program starts with
        musicHandle = 0;
        ASSERT_EQ(StartUp(), 0);
    }
};

struct DeltaCase {
    int stepMs;
    float expected;
};

}  // namespace

TEST_F(FrameLoopTest, FirstPassStartsFromSeventeenMilliseconds) {
    EXPECT_EQ(frameDelta, 0.017f);
}

TEST_F(FrameLoopTest, FrameDeltaIsThePassLengthCappedAtThirtyMilliseconds) {
    const DeltaCase cases[] = {
        {0, 0.0f},                                   // two passes within one millisecond
        {17, static_cast<float>(17 / 1000.0)},
        {30, 0.03f},                                 // exactly 30 ms: not above the cap
        {31, 0.03f},                                 // capped
        {250, 0.03f},
    };
    // A scene with no handler: the frame loop's own flip is the pass's only
    // one (the title flips once more in each of its passes).
    sceneId = SceneId::kCount;
    for (const DeltaCase& c : cases) {
        HeadlessSetFrameStep(c.stepMs);
        RunFramePass();
        EXPECT_EQ(frameDelta, c.expected) << c.stepMs << " ms";
    }
}

// The 31-bit clock wraps; the pass across the wrap keeps its true length.
TEST_F(FrameLoopTest, PassAcrossTheClockWrapKeepsItsLength) {
    HeadlessSetClock(0xFFFFFFF8u);  // 0x7FFFFFF8 once masked
    lastFrameClock = ReadClock();
    HeadlessSetFrameStep(17);
    RunFramePass();
    EXPECT_EQ(ReadClock(), 9);
    EXPECT_EQ(frameDelta, static_cast<float>(17 / 1000.0));
}

TEST_F(FrameLoopTest, FrameCounterCountsEveryPassAndUnknownScenesRunNothing) {
    int before = frameCounter;
    sceneId = 99;
    RunFramePass();
    sceneId = -4;
    RunFramePass();
    EXPECT_EQ(frameCounter, before + 2);
    EXPECT_EQ(HeadlessGetCounters().flips, 2);
}

TEST_F(FrameLoopTest, KeysAndPadMergeIntoHoldCounts) {
    HeadlessInput in{};
    in.keys[44] = 1;  // Z, bound to pad bit 6
    for (int i = 0; i < 3; i++) {
        HeadlessQueueInput(in);
        RunFramePass();
        EXPECT_EQ(CheckStatePad(padMap[LogicalButton::Z]), i + 1);
    }
    // The pad button takes over in the pass after the key's release: the
    // count goes on, so it does not read as a new press.
    HeadlessInput pad{};
    pad.pad = 1 << 6;
    HeadlessQueueInput(pad);
    RunFramePass();
    EXPECT_EQ(CheckStatePad(padMap[LogicalButton::Z]), 4);
    HeadlessQueueInput(HeadlessInput{});
    RunFramePass();
    EXPECT_EQ(CheckStatePad(padMap[LogicalButton::Z]), 0);
}

TEST_F(FrameLoopTest, BadPadBitPrintsTheMessageAndGivesMinusOne) {
    HeadlessClearCalls();
    EXPECT_EQ(CheckStatePad(16), -1);
    EXPECT_EQ(CheckStatePad(-1), -1);
    int printed = 0;
    for (const HeadlessCall& c : HeadlessCalls()) {
        if (c.call == "printfDx") {
            EXPECT_EQ(c.text, reinterpret_cast<const char*>(u8"CheckStatePadに渡した値が不正です\n"));
            printed++;
        }
    }
    EXPECT_EQ(printed, 2);
}

// The loop runs until the window closes, then shuts the library down and
// the entry returns 0.
TEST(FrameLoop, WinMainRunsUntilTheWindowClosesThenShutsDown) {
    char pattern[] = "/tmp/zorne-test-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::string oldDir = std::filesystem::current_path().string();
    chdir(dir.c_str());
    PlatformSetHeadless(true);
    sceneId = SceneId::TitleStart;
    musicHandle = 0;
    HeadlessCloseAtProcessMessage(6);
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 1), 0);
    EXPECT_NE(ProcessMessage(), 0);  // shut down
    EXPECT_EQ(sceneId, SceneId::Title);       // the title start ran in the first pass
    chdir(oldDir.c_str());
    std::filesystem::remove_all(dir);
}

#include "encode.h"

#include <vector>

// The title start loops the title music from its start; coming back to it
// from the game deletes the game's music first.
TEST_F(FrameLoopTest, TitleStartLoopsTheTitleMusicAndReplacesTheOld) {
    std::filesystem::create_directories(Path("dat/music"));
    std::vector<int16_t> tone(22050);
    for (size_t i = 0; i < tone.size(); i++) tone[i] = static_cast<int16_t>((i % 50) * 400 - 10000);
    ASSERT_TRUE(EncodeOggVorbis(Path(reinterpret_cast<const char*>(u8"dat/music/タイトル.ogg")).c_str(), tone.data(),
                                static_cast<int>(tone.size()), 22050, 1));
    HeadlessClearCalls();
    RunFramePass();
    EXPECT_EQ(sceneId, SceneId::Title);
    std::vector<std::string> calls;
    for (const HeadlessCall& c : HeadlessCalls()) {
        if (c.call.find("Sound") != std::string::npos) calls.push_back(c.call);
    }
    const std::vector<std::string> first = {"LoadSoundMem", "SetLoopPosSoundMem", "PlaySoundMem"};
    EXPECT_EQ(calls, first) << "nothing to delete at the first title start";
    int title = musicHandle;
    HeadlessSoundInfo music = HeadlessGetSound(title);
    EXPECT_TRUE(music.playing);
    EXPECT_TRUE(music.streamed);
    EXPECT_EQ(music.playType, 3);
    EXPECT_EQ(music.file, reinterpret_cast<const char*>(u8"./dat/music/タイトル.ogg"));

    // Back to the title from the game.
    sceneId = SceneId::TitleStart;
    HeadlessClearCalls();
    RunFramePass();
    ASSERT_FALSE(HeadlessCalls().empty());
    EXPECT_EQ(HeadlessCalls().front().call, "DeleteSoundMem");
    EXPECT_EQ(HeadlessCalls().front().handle, title);
    EXPECT_FALSE(HeadlessGetSound(title).live);
    EXPECT_NE(musicHandle, title);
    EXPECT_TRUE(HeadlessGetSound(musicHandle).playing);
}
