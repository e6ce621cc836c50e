// Starting, saving, loading and going back to the title, played through the
// replay runner on the stand-in data.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/game_state.h"
#include "standin_folder.h"

namespace {

class SavesReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        const SharedStandIn& folder = SharedStandInFolder();
        ASSERT_EQ(folder.status, 0) << folder.output;
        char pattern[] = "/tmp/zorne-saves-XXXXXX";
        dir_ = mkdtemp(pattern);
        std::filesystem::create_directory_symlink(std::filesystem::path(folder.dir) / "dat",
                                                  std::filesystem::path(dir_) / "dat");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The runner's exit status; 124 when it was stopped after `limit`
    // seconds, so a run that hangs fails its test.
    int Run(const std::string& args, int limit = 300) {
        std::string command = "timeout " + std::to_string(limit) + " " + std::string(ZORNE_BUILD_DIR) +
                              "/zorne-replay --dir " + dir_ + " --seed 1 " + args + " --dump " + dir_ +
                              "/d.json >" + dir_ + "/out.txt 2>&1";
        int status = system(command.c_str());
        return WEXITSTATUS(status);
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
    }
    bool DumpHas(const std::string& field) const { return Read("d.json").find(field) != std::string::npos; }

    // A save of room `roomId` at story stage 5 with 80 hit points, with
    // bytes behind its texts and in its unused bytes.
    static std::string SaveImage(int32_t roomId) {
        GameState record;
        memset(&record, 0, sizeof record);
        record.storyStage = 5;
        record.playerMaxHp = 80;
        record.roomId = roomId;
        record.previousRoomId = 2;
        record.padding0[1] = 0x7E;
        record.padding1[0] = 0x42;
        memcpy(record.areaName, "x\0yz", 4);
        return std::string(reinterpret_cast<const char*>(&record), sizeof record);
    }
    static std::string Hex(const std::string& bytes) {
        static const char digits[] = "0123456789abcdef";
        std::string out;
        for (unsigned char b : bytes) {
            out.push_back(digits[b >> 4]);
            out.push_back(digits[b & 15]);
        }
        return out;
    }
    std::string dir_;
};

}  // namespace

// Down to new game and X: the controls board and room 0's load follow.
TEST_F(SavesReplayTest, NewGameFromTheTitleReachesRoomZero) {
    Write("in.txt", "2 down\n3 -\n4 x\n5 -\n");
    ASSERT_EQ(Run("--frames 6 --input " + dir_ + "/in.txt --log " + dir_ + "/l.jsonl"), 0) << Read("out.txt");
    EXPECT_TRUE(DumpHas("\"sceneId\":3,\"roomId\":0,")) << Read("d.json");
    EXPECT_TRUE(DumpHas("\"storyStage\":0,"));
    std::string log = Read("l.jsonl");
    std::string board = reinterpret_cast<const char*>(u8"\"file\":\"./dat/img/board/操作説明.png\"");
    EXPECT_NE(log.find("{\"call\":\"LoadGraph\"," + board), std::string::npos) << "the controls board";
    EXPECT_NE(log.find("{\"call\":\"DeleteGraph\"," + board), std::string::npos) << "released after its showing";
    EXPECT_EQ(Read("Log.txt"), "");
}

// Load on the title, X on the top slot and yes: the hero stands at room
// 1's save point with the village's music and the saved maximum HP.
TEST_F(SavesReplayTest, LoadOfARoomOneSavePlacesTheHeroAtTheSavePoint) {
    Write("save.dat", SaveImage(1));
    Write("in.txt", "2 x\n3 -\n4 x\n5 -\n6 x\n7 -\n");
    ASSERT_EQ(Run("--frames 9 --input " + dir_ + "/in.txt"), 0) << Read("out.txt");
    EXPECT_TRUE(DumpHas("\"sceneId\":3,\"roomId\":1,")) << Read("d.json");
    EXPECT_TRUE(DumpHas("\"playerX\":510,\"playerY\":304,\"playerHp\":80,\"playerMaxHp\":80,"));
    EXPECT_TRUE(DumpHas("\"loadedFromSave\":0,"));
    EXPECT_TRUE(DumpHas(reinterpret_cast<const char*>(u8"\"music\":\"./dat/music/村.ogg\"")));
    EXPECT_EQ(Read("save.dat"), SaveImage(1));
    EXPECT_EQ(Read("Log.txt"), "");
}

// The title's load choice with a named pipe at the top slot's path and a
// save whose maximum HP no game reaches in the middle one: the load screen
// opens at once, X on either of them is refused, Log.txt names both, and the
// bottom slot still loads.
TEST_F(SavesReplayTest, LoadChoiceNeverWaitsOnASlotAndRefusesDamagedOnes) {
    ASSERT_EQ(mkfifo((dir_ + "/save.dat").c_str(), 0600), 0);
    std::string huge = SaveImage(1);
    const int32_t maxHp = 1000000000;
    memcpy(&huge[offsetof(GameState, playerMaxHp)], &maxHp, sizeof maxHp);
    Write("save2.dat", huge);
    Write("save3.dat", SaveImage(1));
    Write("in.txt", "2 x\n3 -\n4 x\n5 -\n6 down\n7 -\n8 x\n9 -\n10 down\n11 -\n12 x\n13 -\n14 x\n15 -\n");
    ASSERT_EQ(Run("--frames 18 --input " + dir_ + "/in.txt", 60), 0) << Read("out.txt");
    EXPECT_TRUE(DumpHas("\"sceneId\":3,\"roomId\":1,")) << Read("d.json");
    EXPECT_TRUE(DumpHas("\"playerHp\":80,\"playerMaxHp\":80,"));
    const std::string log = Read("Log.txt");
    EXPECT_NE(log.find("save.dat is a named pipe, not a file: the slot shows NO DATA and cannot be loaded."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("save2.dat holds playerMaxHp 1000000000, outside 60..300: the slot shows NO DATA and cannot "
                       "be loaded."),
              std::string::npos)
        << log;
}

// The save screen over the live record: X, yes. The slot and the scratch
// file hold the live record byte for byte; Z gives it back to the field.
TEST_F(SavesReplayTest, SaveWritesAFileEqualToTheLiveRecord) {
    Write("state.dat", SaveImage(22));
    Write("in.txt", "2 x\n3 -\n4 x\n5 -\n6 z\n7 -\n");
    ASSERT_EQ(Run("--frames 6 --input " + dir_ + "/in.txt --state " + dir_ + "/state.dat --set sceneId=7"), 0)
        << Read("out.txt");
    EXPECT_EQ(Read("save.dat"), SaveImage(22));
    EXPECT_EQ(Read("save4.dat"), SaveImage(22));
    EXPECT_TRUE(DumpHas("\"sceneId\":3,")) << "Z returned to the field";
    EXPECT_TRUE(DumpHas("\"gameState\":\"" + Hex(SaveImage(22)) + "\"")) << "the live record restored";
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/save.dat.tmp"));
}

// In room 1, Esc and then X on "戻る": the title with its music, and the
// save files as they were.
TEST_F(SavesReplayTest, EscThenXReturnsToTheTitle) {
    Write("save.dat", SaveImage(1));
    Write("save3.dat", SaveImage(44));
    Write("in.txt", "5 esc\n6 -\n7 x\n8 -\n");
    ASSERT_EQ(Run("--frames 10 --input " + dir_ + "/in.txt --state " + dir_ +
                  "/save.dat --set sceneId=2 --set loadedFromSave=1"),
              0)
        << Read("out.txt");
    EXPECT_TRUE(DumpHas("\"sceneId\":1,\"roomId\":0,")) << Read("d.json");
    EXPECT_TRUE(DumpHas(reinterpret_cast<const char*>(u8"\"music\":\"./dat/music/タイトル.ogg\"")));
    EXPECT_TRUE(DumpHas("\"cameraX\":0,\"cameraY\":0,"));
    EXPECT_EQ(Read("save.dat"), SaveImage(1));
    EXPECT_EQ(Read("save3.dat"), SaveImage(44));
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/save2.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/save4.dat"));
}
