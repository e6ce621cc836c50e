// The save screen: what a save writes, what the field resumes with, the
// keys of the list and of the confirmation, and saves into a folder that
// refuses them.
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "screens_fixture.h"

namespace {

using SaveScreenTest = ScreenTest;

// The working directory on a small file system of its own, where a disk
// can really be full or read-only. Needs the right to mount (root); the
// tests are skipped where it is missing.
class RealDiskSaveTest : public ScreenTest {
protected:
    void PrepareWorkDir() override {
        mounted_ = mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k,mode=755") == 0;
        if (mounted_) {
            ASSERT_EQ(chdir(dir_.c_str()), 0);
        }
    }
    void TearDown() override {
        if (mounted_) {
            ASSERT_EQ(chdir("/"), 0);
            umount2(dir_.c_str(), MNT_DETACH);
        }
        ScreenTest::TearDown();
    }
    // Fills the file system to its last byte.
    void FillDisk() const {
        FILE* filler = fopen(Path("filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        setvbuf(filler, nullptr, _IONBF, 0);
        char block[4096] = {};
        while (fwrite(block, sizeof block, 1, filler) == 1) {}
        while (fwrite(block, 1, 1, filler) == 1) {}
        fclose(filler);
    }
    // A save into the top slot, refused by the disk: the old slot keeps its
    // bytes, no temporary is left, the failed save's sign shows, and the
    // field resumes with the live record.
    void ExpectRefusedSaveLosesNothing(const GameState& old, const GameState& live, const char* reason) {
        HeadlessClearCalls();
        gameState = live;
        OpenSaveScreen();
        Pass();
        Tap({LogicalButton::X});
        Pass({LogicalButton::X});
        EXPECT_TRUE(SameBytes(ReadFile("save.dat"), Image(old)));
        EXPECT_FALSE(Exists("save.dat.tmp"));
        EXPECT_FALSE(Exists("save4.dat.tmp"));
        EXPECT_TRUE(DrewText(100, 115, "NO DATA"));
        ASSERT_FALSE(HeadlessLogLines().empty());
        EXPECT_NE(HeadlessLogLines().back().find("save.dat"), std::string::npos) << HeadlessLogLines().back();
        EXPECT_NE(HeadlessLogLines().back().find(reason), std::string::npos) << HeadlessLogLines().back();
        Pass();
        Tap({LogicalButton::Z});
        EXPECT_EQ(sceneId, SceneId::InGame);
        EXPECT_TRUE(SameBytes(Image(gameState), Image(live)));
    }
    bool mounted_ = false;
};

}  // namespace

// The slot receives the live record of the moment the screen opened, byte
// for byte (unused bytes and bytes behind the texts included), although the
// list has read other slots over the live record since; a second save in
// the same visit writes the same bytes; leaving restores the live record,
// sets the jump latch and returns to the field.
TEST_F(SaveScreenTest, SavesWriteTheRecordOfTheOpeningAndLeavingRestoresIt) {
    GameState live = SampleRecord(1, 75);
    GameState third = SampleRecord(30, 95);
    third.coinCount = 9;
    WriteFile("save3.dat", Image(third));
    gameState = live;
    playerStatus.playerHp = 75;
    OpenSaveScreen();
    int32_t fieldSnapshot = sceneSnapshot;

    Pass();
    EXPECT_TRUE(SameBytes(ReadFile("save4.dat"), Image(live)));
    EXPECT_EQ(gameState.coinCount, 9) << "the list leaves the last slot it read in the live record";
    EXPECT_TRUE(DrewText(100, 110, "NO DATA"));
    EXPECT_TRUE(DrewText(100, 110 + 128, "NO DATA"));
    EXPECT_TRUE(DrewText(315, 113 + 256, "9"));

    Tap({LogicalButton::Down});
    EXPECT_EQ(slotScreen.slotCursor, 1);
    Tap({LogicalButton::X});
    EXPECT_EQ(slotScreen.slotScreenMode, SlotScreenMode::Confirm);
    EXPECT_EQ(CountPlays(kSndDecide), 1);
    Tap({LogicalButton::X});
    EXPECT_TRUE(SameBytes(ReadFile("save2.dat"), Image(live)));
    EXPECT_EQ(CountPlays(kSndSaveDecide), 1);
    EXPECT_EQ(slotScreen.slotScreenMode, SlotScreenMode::List);
    EXPECT_EQ(slotScreen.slotCursor, 1) << "the list comes back on the saved slot";
    EXPECT_EQ(sceneId, SceneId::Save);

    Tap({LogicalButton::Up});
    Tap({LogicalButton::X});
    Tap({LogicalButton::X});
    EXPECT_TRUE(SameBytes(ReadFile("save.dat"), Image(live)));
    EXPECT_FALSE(Exists("save.dat.tmp"));

    hero.jumpLatch = 0;
    Pass({LogicalButton::C});
    EXPECT_EQ(sceneId, SceneId::InGame);
    EXPECT_TRUE(SameBytes(Image(gameState), Image(live)));
    EXPECT_EQ(playerStatus.playerHp, 75);
    EXPECT_EQ(hero.jumpLatch, 1);
    EXPECT_EQ(CountCalls("DeleteGraph", fieldSnapshot), 1);
    EXPECT_EQ(CountPlays(kSndMenuClose), 1);
    EXPECT_EQ(slotScreen.slotCursor, 0);
    EXPECT_EQ(slotScreen.scratchWritten, 0);
    EXPECT_EQ(slotScreen.scratchTaken, 0);

    // A save file read back is the record written, byte for byte.
    GameState read;
    ASSERT_EQ(ReadSlotFile(1, &read), SaveFileRead::Whole);
    EXPECT_TRUE(SameBytes(Image(read), Image(live)));
}

// Cancel and decide in one pass of the list: the screen closes and no
// confirmation stays open for the next visit.
TEST_F(SaveScreenTest, CancelAndDecideTogetherCloseTheList) {
    gameState = SampleRecord(1, 60);
    OpenSaveScreen();
    Pass();
    Pass({LogicalButton::Z, LogicalButton::X});
    EXPECT_EQ(sceneId, SceneId::InGame);
    EXPECT_EQ(slotScreen.slotScreenMode, SlotScreenMode::List);
    EXPECT_EQ(confirmSnapshot, 0);
    EXPECT_EQ(CountPlays(kSndDecide), 0);
}

// In the confirmation: no and cancel write nothing; Z with X closes the
// dialog, which puts the answer on yes, and then saves, releasing the
// dialog's still once. Every confirmation opens on yes.
TEST_F(SaveScreenTest, ConfirmationAnswers) {
    gameState = SampleRecord(1, 60);
    OpenSaveScreen();
    Pass();

    Tap({LogicalButton::X});
    Tap({LogicalButton::Right});
    EXPECT_EQ(slotScreen.yesNoCursor, 1);
    Tap({LogicalButton::X});
    EXPECT_FALSE(Exists("save.dat"));
    EXPECT_EQ(slotScreen.slotScreenMode, SlotScreenMode::List);
    EXPECT_EQ(slotScreen.yesNoCursor, 0);

    Tap({LogicalButton::X});
    Tap({LogicalButton::C});
    EXPECT_FALSE(Exists("save.dat"));
    EXPECT_EQ(slotScreen.slotScreenMode, SlotScreenMode::List);
    EXPECT_EQ(CountPlays(kSndMenuClose), 2);

    Tap({LogicalButton::X});
    int32_t still = confirmSnapshot;
    Tap({LogicalButton::Right});
    Pass({LogicalButton::Z, LogicalButton::X});
    EXPECT_TRUE(SameBytes(ReadFile("save.dat"), Image(SampleRecord(1, 60))));
    EXPECT_EQ(CountPlays(kSndMenuClose), 3);
    EXPECT_EQ(CountPlays(kSndSaveDecide), 1);
    EXPECT_LT(LastCall("PlaySoundMem", soundHandles[kSndMenuClose]), FirstCall("PlaySoundMem", soundHandles[kSndSaveDecide]))
        << "the dialog closes before the slot is written";
    EXPECT_EQ(CountCalls("DeleteGraph", still), 1);
    EXPECT_EQ(slotScreen.slotScreenMode, SlotScreenMode::List);
}

namespace {

// A folder that refuses a save, made by the test in the working directory.
struct FaultCase {
    const char* name;
    const char* directory;        // a folder standing where a file should be, or nullptr
    HeadlessWriteFault fault;
    bool slotSaved;               // save.dat receives the live record all the same
};

}  // namespace

// No refusal loses anything: the old slot keeps its bytes (or receives the
// live record when only the scratch file fails), the sign of a failed save
// shows on the slot's row, the save sound plays, Log.txt says why, no
// temporary file is left, and leaving gives back the live record.
TEST_F(SaveScreenTest, RefusedWritesLoseNothing) {
    const FaultCase cases[] = {
        {"the slot is a folder", "save.dat", kWriteFaultNone, false},
        {"the scratch file is a folder", "save4.dat", kWriteFaultNone, true},
        {"the folder is read-only", nullptr, kWriteFaultReadOnly, false},
        {"the disk is full", nullptr, kWriteFaultDiskFull, false},
    };
    GameState old = SampleRecord(11, 90);
    GameState other = SampleRecord(24, 70);
    GameState live = SampleRecord(1, 65);
    for (const FaultCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(Path("save.dat"));
        std::filesystem::remove_all(Path("save4.dat"));
        if (test.directory != nullptr) {
            std::filesystem::create_directory(Path(test.directory));
            std::ofstream(Path(std::string(test.directory) + "/keep"), std::ios::binary) << "kept";
        }
        if (test.directory == nullptr || std::string(test.directory) != "save.dat") WriteFile("save.dat", Image(old));
        WriteFile("save3.dat", Image(other));
        HeadlessSetWriteFault(test.fault);
        HeadlessClearCalls();
        size_t logLines = HeadlessLogLines().size();
        gameState = live;
        OpenSaveScreen();

        Pass();
        EXPECT_EQ(gameState.roomId, other.roomId) << "the list read the third slot over the live record";
        Tap({LogicalButton::X});
        Pass({LogicalButton::X});
        if (test.slotSaved) {
            EXPECT_TRUE(SameBytes(ReadFile("save.dat"), Image(live))) << "never another slot's record";
            EXPECT_FALSE(DrewText(100, 115, "NO DATA"));
        } else {
            if (test.directory == nullptr) {
                EXPECT_TRUE(SameBytes(ReadFile("save.dat"), Image(old)));
            } else {
                EXPECT_EQ(ReadFile("save.dat/keep"), "kept");
            }
            EXPECT_TRUE(DrewText(100, 115, "NO DATA")) << "the failed save's sign on the top row";
        }
        EXPECT_EQ(CountPlays(kSndSaveDecide), 1);
        EXPECT_FALSE(Exists("save.dat.tmp"));
        EXPECT_FALSE(Exists("save4.dat.tmp"));
        EXPECT_GT(HeadlessLogLines().size(), logLines);
        Pass();

        Tap({LogicalButton::Z});
        EXPECT_EQ(sceneId, SceneId::InGame);
        EXPECT_TRUE(SameBytes(Image(gameState), Image(live)));
        HeadlessSetWriteFault(kWriteFaultNone);
    }
}

// A scratch file that cannot be written is tried again at each pass of the
// list; Log.txt says so once.
TEST_F(SaveScreenTest, ScratchFileIsRetriedUntilWritten) {
    gameState = SampleRecord(1, 60);
    HeadlessSetWriteFault(kWriteFaultReadOnly);
    OpenSaveScreen();
    size_t logLines = HeadlessLogLines().size();
    Pass();
    Pass();
    EXPECT_EQ(slotScreen.scratchWritten, 0);
    EXPECT_EQ(HeadlessLogLines().size(), logLines + 1);
    EXPECT_NE(HeadlessLogLines().back().find("save4.dat"), std::string::npos) << HeadlessLogLines().back();
    HeadlessSetWriteFault(kWriteFaultNone);
    Pass();
    EXPECT_EQ(slotScreen.scratchWritten, 2);
    EXPECT_TRUE(SameBytes(ReadFile("save4.dat"), Image(SampleRecord(1, 60))));
}

TEST_F(RealDiskSaveTest, FullDiskKeepsTheOldSlot) {
    if (!mounted_) GTEST_SKIP() << "no file system can be mounted here";
    GameState old = SampleRecord(11, 90);
    WriteFile("save.dat", Image(old));
    FillDisk();
    ExpectRefusedSaveLosesNothing(old, SampleRecord(1, 65), strerror(ENOSPC));
}

TEST_F(RealDiskSaveTest, ReadOnlyFolderKeepsTheOldSlot) {
    if (!mounted_) GTEST_SKIP() << "no file system can be mounted here";
    GameState old = SampleRecord(11, 90);
    WriteFile("save.dat", Image(old));
    ASSERT_EQ(mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    ExpectRefusedSaveLosesNothing(old, SampleRecord(1, 65), strerror(EROFS));
}
