// The run of the library: start and end, the virtual clock, scripted input
// and closing, waiting, GetRand and the single running copy.
#include <fcntl.h>
#include <sys/file.h>

#include <fstream>
#include <set>

#include "headless_fixture.h"

using CoreTest = HeadlessTest;

TEST_F(CoreTest, ClockAdvancesBySixtiethsOfASecondPerFlip) {
    uint32_t start = HeadlessClock();
    int steps[3];
    for (int i = 0; i < 3; i++) {
        uint32_t before = HeadlessClock();
        ScreenFlip();
        steps[i] = static_cast<int>(HeadlessClock() - before);
    }
    EXPECT_EQ(steps[0] + steps[1] + steps[2], 50);  // 3 x 1000/60
    for (int i = 3; i < 60; i++) ScreenFlip();
    EXPECT_EQ(HeadlessClock() - start, 1000u);
    EXPECT_EQ(static_cast<uint32_t>(GetNowCount()), HeadlessClock());
}

TEST_F(CoreTest, FixedFrameStepAndStartValueWithTheTopBitSet) {
    HeadlessSetClock(0x80000000u - 10);
    HeadlessSetFrameStep(31);
    ScreenFlip();
    EXPECT_EQ(static_cast<uint32_t>(GetNowCount()), 0x80000000u + 21);
    EXPECT_EQ(GetNowCount() & 0x7FFFFFFF, 21);
    HeadlessSetFrameStep(0);
    ScreenFlip();
    EXPECT_EQ(GetNowCount() & 0x7FFFFFFF, 21);
}

TEST_F(CoreTest, WaitTimerAdvancesTheClockAndIsRecorded) {
    uint32_t start = HeadlessClock();
    EXPECT_EQ(WaitTimer(1500), 0);
    EXPECT_EQ(HeadlessClock() - start, 1500u);
    ASSERT_FALSE(HeadlessCalls().empty());
    EXPECT_EQ(HeadlessCalls().back().call, "WaitTimer");
    EXPECT_EQ(HeadlessCalls().back().a, 1500);
}

TEST_F(CoreTest, CloseDuringAWaitCutsItShortAndIsReportedNext) {
    HeadlessCloseAtNextWait();
    uint32_t start = HeadlessClock();
    WaitTimer(7000);
    EXPECT_EQ(HeadlessClock(), start);
    EXPECT_NE(ProcessMessage(), 0);
    EXPECT_NE(ProcessMessage(), 0);  // stays closed
}

// A close that arrives while no message processing runs (a slide of 21
// flips) is remembered and reported by the next ProcessMessage.
TEST_F(CoreTest, CloseDuringFlipsWithoutMessagesIsLatched) {
    HeadlessCloseAtFlip(5);
    for (int i = 0; i < 21; i++) ScreenFlip();
    EXPECT_NE(ProcessMessage(), 0);
}

// The area card's loop: message test, clear, draw, flip, up to 75 passes;
// a close at the 10th ProcessMessage ends it there, and the next loop ends
// before its first pass.
TEST_F(CoreTest, BlockingLoopEndsAtTheCloseAndTheNextLoopDoesNotStart) {
    HeadlessCloseAtProcessMessage(10);
    int passes = 0;
    for (int i = 0; i < 75; i++) {
        if (ProcessMessage() != 0) break;
        ClearDrawScreen();
        passes++;
        ScreenFlip();
    }
    EXPECT_EQ(passes, 9);
    int next = 0;
    for (int i = 0; i < 45; i++) {
        if (ProcessMessage() != 0) break;
        next++;
    }
    EXPECT_EQ(next, 0);
}

TEST_F(CoreTest, ScriptedInputIsConsumedOncePerKeyRead) {
    HeadlessInput a{};
    a.keys[44] = 1;  // Z
    a.pad = 1 << 4;
    HeadlessInput b{};
    b.keys[203] = 1;  // cursor left
    HeadlessQueueInput(a);
    HeadlessQueueInput(b);
    char keys[256];
    GetHitKeyStateAll(keys);
    EXPECT_EQ(keys[44], 1);
    EXPECT_EQ(keys[203], 0);
    EXPECT_EQ(GetJoypadInputState(1), 1 << 4);
    // Flips of a blocking loop take nothing from the queue.
    for (int i = 0; i < 5; i++) ScreenFlip();
    GetHitKeyStateAll(keys);
    EXPECT_EQ(keys[44], 0);
    EXPECT_EQ(keys[203], 1);
    EXPECT_EQ(GetJoypadInputState(1), 0);
    // The queue is empty: the last state stays.
    GetHitKeyStateAll(keys);
    EXPECT_EQ(keys[203], 1);
    EXPECT_EQ(HeadlessQueuedInputs(), 0u);
}

TEST_F(CoreTest, GetRandCoversBothEndsAndIsReproducible) {
    std::set<int> seen;
    for (int i = 0; i < 400; i++) {
        int v = GetRand(3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(GetRand(0), 0);

    HeadlessSetRandSeed(77);
    int first[8];
    for (int& v : first) v = GetRand(10000);
    HeadlessSetRandSeed(77);
    for (int v : first) EXPECT_EQ(GetRand(10000), v);

    HeadlessQueueRand({0, 10000, 12000, -3});
    EXPECT_EQ(GetRand(10000), 0);
    EXPECT_EQ(GetRand(10000), 10000);
    EXPECT_EQ(GetRand(10000), 10000);  // clamped to the call's range
    EXPECT_EQ(GetRand(10000), 0);
}

TEST_F(CoreTest, InactiveWindowCountsTheWaitsItWouldHaveBlocked) {
    HeadlessSetInactive(true);
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    HeadlessSetInactive(false);
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(HeadlessGetCounters().inactiveWaits, 2);
}

// The title's Quit shuts the library down inside a pass; the loop still
// flips, reads the clock and asks ProcessMessage, which must report the end.
TEST_F(CoreTest, CallsAfterShutdownAreHarmless) {
    DxLib_End();
    EXPECT_EQ(ScreenFlip(), -1);
    GetNowCount();
    EXPECT_NE(ProcessMessage(), 0);
    EXPECT_NE(ClearDrawScreen(), 0);
    char keys[256];
    GetHitKeyStateAll(keys);
    EXPECT_EQ(GetJoypadInputState(1), 0);
    WaitTimer(100);
    DxLib_End();
    // A fresh start works again and drops the close flag and the clock.
    HeadlessSetClock(500);
    ASSERT_EQ(DxLib_Init(), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetNowCount(), 500);
}

TEST_F(CoreTest, SetDrawScreenAcceptsOnlyTheBackBuffer) {
    EXPECT_EQ(SetDrawScreen(-2), 0);
    EXPECT_NE(SetDrawScreen(0), 0);
}

// A second running copy is refused: DxLib_Init returns -1 while another
// process holds the lock.
TEST(SingleInstance, SecondCopyIsRefused) {
    char pattern[] = "/tmp/zorne-lock-XXXXXX";
    std::string dir = mkdtemp(pattern);
    const char* old = getenv("XDG_RUNTIME_DIR");
    std::string saved = old ? old : "";
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    int fd = open((dir + "/zorne.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    // The lock is per open file: a second open file description in this
    // process conflicts just as another process would.
    PlatformSetHeadless(false);
    std::string oldDir = std::filesystem::current_path().string();
    chdir(dir.c_str());
    // The running copy's log stays as it is.
    { std::ofstream(dir + "/Log.txt") << "the first copy's log\n"; }
    EXPECT_EQ(DxLib_Init(), -1);
    PlatformSetHeadless(true);
    std::ifstream log(dir + "/Log.txt");
    std::string line;
    std::getline(log, line);
    EXPECT_EQ(line, "the first copy's log");
    chdir(oldDir.c_str());
    close(fd);
    if (old) setenv("XDG_RUNTIME_DIR", saved.c_str(), 1); else unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove_all(dir);
}
