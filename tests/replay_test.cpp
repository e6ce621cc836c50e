// The replay runner as a program: scripts, options and reports.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "standin_folder.h"

namespace {

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zorne-replay-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    int Run(const std::string& args) {
        std::string command = std::string(ZORNE_BUILD_DIR) + "/zorne-replay --dir " + dir_ + " " + args +
                              " >" + dir_ + "/out.txt 2>&1";
        int status = system(command.c_str());
        return WEXITSTATUS(status);
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
    }
    std::string dir_;
};

}  // namespace

TEST_F(ReplayTest, RunsTheGivenPassesAndDumpsTheState) {
    ASSERT_EQ(Run("--frames 5 --frame-ms 20 --clock-start 1000 --set storyStage=7 --set flag[11]=1 --dump " + dir_ +
                  "/d.json --trace " + dir_ + "/t.jsonl"),
              0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_NE(dump.find("\"passes\":5"), std::string::npos) << dump;
    // The title start's pass flips once; each of the four title passes flips
    // twice (the title's own flip and the frame loop's), 20 ms each.
    EXPECT_NE(dump.find("\"flips\":9"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"clockMs\":1180"), std::string::npos) << dump;
    // The title start of the first pass resets the game state, so what
    // --set wrote before it is gone.
    EXPECT_NE(dump.find("\"storyStage\":0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"sceneId\":1"), std::string::npos) << dump;
    std::string trace = Read("t.jsonl");
    size_t lines = 0;
    for (char c : trace) lines += c == '\n';
    EXPECT_EQ(lines, 5u);
}

TEST_F(ReplayTest, SameScriptAndSeedGiveTheSameDump) {
    Write("in.txt", "1 z\n3 left,pad:5\n4 -\n");
    std::string args = "--frames 8 --seed 42 --input " + dir_ + "/in.txt --dump " + dir_ + "/";
    ASSERT_EQ(Run(args + "a.json"), 0) << Read("out.txt");
    ASSERT_EQ(Run(args + "b.json"), 0) << Read("out.txt");
    EXPECT_EQ(Read("a.json"), Read("b.json"));
}

TEST_F(ReplayTest, BadOptionsAndScriptsAreRefused) {
    EXPECT_EQ(Run("--frames x"), 2);
    EXPECT_EQ(Run("--set nothing=1"), 2);
    EXPECT_EQ(Run("--set flag[200]=1"), 2);
    Write("bad.txt", "1 jump\n");
    EXPECT_EQ(Run("--input " + dir_ + "/bad.txt"), 2);
    Write("short.dat", "abc");
    EXPECT_EQ(Run("--state " + dir_ + "/short.dat"), 2);
}

// Start-up on the stand-in data reaches the title with its music looping
// from the start; a missing picture leaves the game running and is named in
// Log.txt.
TEST_F(ReplayTest, StartUpOnStandInDataReachesTheTitleWithItsMusic) {
    std::string generate = std::string(ZORNE_BUILD_DIR) + "/zorne-standin-data " + dir_ + " >/dev/null";
    ASSERT_EQ(system(generate.c_str()), 0);
    ASSERT_EQ(Run("--frames 3 --seed 1 --dump " + dir_ + "/d.json --log " + dir_ + "/l.jsonl"), 0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_NE(dump.find("\"sceneId\":1"), std::string::npos) << dump;
    EXPECT_NE(dump.find(reinterpret_cast<const char*>(u8"\"music\":\"./dat/music/タイトル.ogg\"")), std::string::npos)
        << dump;
    std::string log = Read("l.jsonl");
    EXPECT_NE(log.find("{\"call\":\"SetLoopPosSoundMem\""), std::string::npos);
    size_t play = log.find(reinterpret_cast<const char*>(u8"{\"call\":\"PlaySoundMem\",\"file\":\"./dat/music/タイトル.ogg\""));
    ASSERT_NE(play, std::string::npos) << log;
    EXPECT_NE(log.find("\"a\":3,\"b\":1", play), std::string::npos) << "looped from the start";
    EXPECT_EQ(Read("Log.txt"), "") << "every file of the catalogue loads";

    std::filesystem::remove(dir_ + reinterpret_cast<const char*>(u8"/dat/img/enemy/忍者.png"));
    ASSERT_EQ(Run("--frames 3 --dump " + dir_ + "/d2.json"), 0) << Read("out.txt");
    EXPECT_NE(Read("d2.json").find("\"sceneId\":1"), std::string::npos);
    EXPECT_NE(Read("Log.txt").find(reinterpret_cast<const char*>(u8"./dat/img/enemy/忍者.png")), std::string::npos)
        << Read("Log.txt");
}

namespace {

// The value of a number field in a JSON line of the runner's reports.
double NumberIn(const std::string& line, const std::string& name, size_t from = 0) {
    const std::string key = "\"" + name + "\":";
    const size_t at = line.find(key, from);
    if (at == std::string::npos) return -1.0e30;
    return std::strtod(line.c_str() + at + key.size(), nullptr);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The run's dat/ in `dir` is the shared stand-in folder's.
void UseSharedStandIn(const std::string& dir) {
    const SharedStandIn& standIn = SharedStandInFolder();
    ASSERT_EQ(standIn.status, 0) << standIn.output;
    std::filesystem::create_directory_symlink(std::filesystem::path(standIn.dir) / "dat",
                                              std::filesystem::path(dir) / "dat");
}

// The egg boss of room 15 written by hand, as its set-up writes it.
const char* const kEggBossSets =
    " --set sceneId=2 --set roomId=15 --set previousRoomId=14 --set storyStage=4 --set flag[9]=1"
    " --set enemy[0].state=1 --set enemy[0].kind=7 --set enemy[0].behaviour=6 --set enemy[0].x=537"
    " --set enemy[0].y=315 --set enemy[0].radius=70 --set enemy[0].ignoresTerrain=1 --set enemy[0].facing=1"
    " --set enemy[0].hp=200 --set enemy[0].maxHp=200 --set bossFightActive=1";

}  // namespace

// A fight in the stand-in world: the enemy fields are written at the end of
// the first in-game pass (pass 2, after the room's load in pass 1), the
// trace follows the boss's machine and the hero's stun, and --set-at
// writes at the end of its pass.
TEST_F(ReplayTest, FightWrittenByHandIsTracedPassByPass) {
    UseSharedStandIn(dir_);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Run(std::string("--frames 200 --seed 1 --frame-ms 20") + kEggBossSets +
                  " --set-at 150:enemy[0].hp=1 --trace " + dir_ + "/t.jsonl --dump " + dir_ + "/d.json"),
              0)
        << Read("out.txt");
    const auto trace = Lines(Read("t.jsonl"));
    ASSERT_EQ(trace.size(), 200u);
    EXPECT_NE(trace[0].find("\"enemies\":[]"), std::string::npos) << trace[0];
    const size_t boss = trace[1].find("{\"slot\":0,\"kind\":7,\"behaviour\":6,\"aiState\":0,\"aiTimer\":0");
    ASSERT_NE(boss, std::string::npos) << trace[1];
    EXPECT_EQ(NumberIn(trace[1], "x", boss), 537.0);
    EXPECT_EQ(NumberIn(trace[1], "bossFightActive"), 1.0);
    // The machine runs from pass 3: the hop, then the flight.
    EXPECT_EQ(NumberIn(trace[2], "aiState", boss), 1.0);
    // Its first landing stuns the standing hero for the pause's 40 passes.
    int stunned = 0;
    for (const std::string& line : trace) stunned += NumberIn(line, "playerStunned") == 1.0 ? 1 : 0;
    EXPECT_GE(stunned, 39) << "the hero stands";
    EXPECT_EQ(NumberIn(trace[148], "hp", trace[148].find("\"slot\":0")), 200.0);
    EXPECT_EQ(NumberIn(trace[149], "hp", trace[149].find("\"slot\":0")), 1.0);
    EXPECT_NE(Read("d.json").find("\"maxHp\":200"), std::string::npos);
    // --stop-when takes enemy fields too: the run ends in the pass of the
    // first landing, before the pause (and its stun) begins.
    ASSERT_EQ(Run(std::string("--frames 300 --seed 1 --frame-ms 20") + kEggBossSets +
                  " --stop-when enemy[0].aiState=2 --dump " + dir_ + "/stop.json"),
              0)
        << Read("out.txt");
    const std::string stop = Read("stop.json");
    EXPECT_LT(NumberIn(stop, "passes"), 300.0);
    EXPECT_EQ(NumberIn(stop, "aiState", stop.find("\"slot\":0")), 2.0);
    EXPECT_EQ(NumberIn(stop, "aiTimer", stop.find("\"slot\":0")), 0.0);
    EXPECT_EQ(NumberIn(stop, "y", stop.find("\"slot\":0")), 315.0);
}

// Beating it: at pass 60 the boss is stopped (a state its machine does not
// know), put on the hero and brought to one hit point; from pass 61 the
// hero attacks. Its death ends stage 4, the defeat sequence stage 5.
TEST_F(ReplayTest, FightIsWonThroughTheRunner) {
    UseSharedStandIn(dir_);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Run(std::string("--frames 60 --seed 1 --frame-ms 20") + kEggBossSets + " --dump " + dir_ + "/at.json"),
              0)
        << Read("out.txt");
    const std::string at = Read("at.json");
    const long heroX = std::lround(NumberIn(at, "playerX"));
    const long heroY = std::lround(NumberIn(at, "playerY"));
    Write("attack.txt", "61 x\n62 -\n");
    const std::string hit = " --set-at 60:enemy[0].aiState=99 --set-at 60:enemy[0].x=" + std::to_string(heroX) +
                            " --set-at 60:enemy[0].y=" + std::to_string(heroY) + " --set-at 60:enemy[0].hp=1";
    ASSERT_EQ(Run(std::string("--frames 500 --seed 1 --frame-ms 20") + kEggBossSets + hit + " --input " + dir_ +
                  "/attack.txt --trace " + dir_ + "/t.jsonl --dump " + dir_ + "/d.json"),
              0)
        << Read("out.txt");
    const auto trace = Lines(Read("t.jsonl"));
    ASSERT_EQ(trace.size(), 500u);
    EXPECT_EQ(NumberIn(trace[59], "storyStage"), 4.0);
    int killedAt = -1;
    for (size_t i = 0; i < trace.size() && killedAt < 0; ++i) {
        if (NumberIn(trace[i], "storyStage") == 5.0) killedAt = static_cast<int>(i) + 1;
    }
    EXPECT_GT(killedAt, 60);
    EXPECT_LT(killedAt, 70) << "the boomerang meets it at once";
    const std::string dump = Read("d.json");
    EXPECT_EQ(NumberIn(dump, "storyStage"), 6.0) << dump.substr(0, 400);
    EXPECT_EQ(NumberIn(dump, "bossFightActive"), 0.0);
    EXPECT_NE(dump.find("\"enemies\":[]"), std::string::npos);
}

// Enemy names and --set-at are checked before the run.
TEST_F(ReplayTest, BadFightOptionsAreRefused) {
    EXPECT_EQ(Run("--set enemy[50].x=1"), 2);
    EXPECT_EQ(Run("--set enemy[0].speed=1"), 2);
    EXPECT_EQ(Run("--set enemy[0].x=left"), 2);
    EXPECT_EQ(Run("--set-at 0:playerX=1"), 2);
    EXPECT_EQ(Run("--set-at 5:nothing=1"), 2);
    EXPECT_EQ(Run("--set-at 5playerX=1"), 2);
}

// A stand-in talk opens the coin exchange in place of the in-game frame:
// the script buys a dumpling (X, X on "する") and closes the stall with Z,
// and the talk ends; the game-state tables take --set entries.
TEST_F(ReplayTest, ScreenTalkOpensAVillageScreen) {
    const SharedStandIn& standIn = SharedStandInFolder();
    ASSERT_EQ(standIn.status, 0) << standIn.output;
    std::filesystem::create_directory_symlink(std::filesystem::path(standIn.dir) / "dat",
                                              std::filesystem::path(dir_) / "dat");
    Write("in.txt", "3 x\n4 -\n5 x\n6 -\n7 z\n8 -\n");
    ASSERT_EQ(Run("--frames 10 --seed 1 --set sceneId=3 --set roomId=2 --set coinCount=30 --set itemCount[5]=2 "
                  "--screen exchange --input " + dir_ + "/in.txt --dump " + dir_ + "/d.json --log " + dir_ + "/l.jsonl"),
              0)
        << Read("out.txt");
    std::string log = Read("l.jsonl");
    EXPECT_NE(log.find(reinterpret_cast<const char*>(u8"\"file\":\"./dat/se/交換.wav\"")), std::string::npos);
    std::string dump = Read("d.json");
    size_t state = dump.find("\"gameState\":\"");
    ASSERT_NE(state, std::string::npos);
    state += std::strlen("\"gameState\":\"");
    EXPECT_EQ(dump.substr(state + 2 * 6604, 8), "0a000000") << "30 coins less 20";
    EXPECT_EQ(dump.substr(state + 2 * (48 + 4 * 5), 8), "03000000") << "one more dumpling";
    EXPECT_EQ(Run("--screen nothing"), 2);
    EXPECT_EQ(Run("--set itemCount[10]=1"), 2);
}
