// The replay runner as a program: scripts, options and reports.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "exit_code.h"

namespace {

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zorne-replay-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A run without the game's data gets an empty dat/: every file fails
    // to load, and the game plays on.
    int Run(const std::string& args) {
        std::filesystem::create_directory(dir_ + "/dat");
        std::string command = std::string(ZORNE_BUILD_DIR) + "/zorne-replay --dir " + dir_ + " " + args +
                              " >" + dir_ + "/out.txt 2>&1";
        return ExitCodeOf(system(command.c_str()));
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
    ASSERT_EQ(Run("--frames 5 --frame-ms 20 --clock-start 1000 --set storyStage=7 --set flag[FormSwitchEnabled]=1 "
                  "--dump " + dir_ + "/d.json --trace " + dir_ + "/t.jsonl"),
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
    // A negative count of passes would never be reached: the run would go on
    // for ever.
    EXPECT_EQ(Run("--frames -5"), 2);
    Write("legs.txt", "--frames -5\n");
    EXPECT_EQ(Run("--legs " + dir_ + "/legs.txt"), 2);
    // A state that cannot be read is told as such, with the reason, not as
    // an image of 0 bytes.
    EXPECT_EQ(Run("--state " + dir_ + "/missing.dat"), 2);
    EXPECT_NE(Read("out.txt").find("cannot read the state " + dir_ + "/missing.dat: " + strerror(ENOENT)),
              std::string::npos)
        << Read("out.txt");
    EXPECT_EQ(Run("--state " + dir_ + "/dat"), 2);
    EXPECT_NE(Read("out.txt").find("cannot read the state " + dir_ + "/dat: " + strerror(EISDIR)), std::string::npos)
        << Read("out.txt");
}

// --help prints the usage and every option on the standard output and
// exits 0; a folder without dat/ is refused before the game starts, with a
// line that says so, instead of a run that draws black pictures.
TEST_F(ReplayTest, HelpAndAFolderWithoutDataAreAnswered) {
    const std::string runner = std::string(ZORNE_BUILD_DIR) + "/zorne-replay";
    int status = system((runner + " --help >" + dir_ + "/help.txt 2>" + dir_ + "/err.txt").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string help = Read("help.txt");
    EXPECT_EQ(help.rfind("usage: zorne-replay", 0), 0u) << help;
    for (const char* option : {"--dir", "--frames", "--input", "--frame-ms", "--dump", "--stop-when", "--foe-hp"}) {
        EXPECT_NE(help.find(std::string("  ") + option), std::string::npos) << option;
    }
    EXPECT_EQ(Read("err.txt"), "");
    status = system((runner + " --dir " + dir_ + " --frames 3 --dump " + dir_ + "/d.json >" + dir_ + "/out.txt 2>&1").c_str());
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(Read("out.txt").find("no dat/ folder"), std::string::npos) << Read("out.txt");
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/d.json"));
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/Log.txt")) << "the game never started";
}

// One --stop-when option ends the run once all its conditions hold; of
// several options, the first to hold ends it.
TEST_F(ReplayTest, StopConditionsJoinWithinAnOptionAndAcrossOptions) {
    const std::string sets = "--frames 20 --set-at 3:flag[FormSwitchEnabled]=1 --set-at 6:flag[MiddleUnlockSeen]=1 "
                             "--dump " + dir_ + "/d.json ";
    ASSERT_EQ(Run(sets + "--stop-when flag[FormSwitchEnabled]=1,flag[MiddleUnlockSeen]=1"), 0) << Read("out.txt");
    EXPECT_NE(Read("d.json").find("\"passes\":6"), std::string::npos) << Read("d.json");
    ASSERT_EQ(Run(sets + "--stop-when flag[MiddleUnlockSeen]=1 --stop-when flag[FormSwitchEnabled]=1"), 0)
        << Read("out.txt");
    EXPECT_NE(Read("d.json").find("\"passes\":3"), std::string::npos) << Read("d.json");
    EXPECT_EQ(Run(sets + "--stop-when flag[FormSwitchEnabled]=1,nothing"), 2);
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

// Enemy names and --set-at are checked before the run.
TEST_F(ReplayTest, BadFightOptionsAreRefused) {
    EXPECT_EQ(Run("--set enemy[50].x=1"), 2);
    EXPECT_EQ(Run("--set enemy[0].speed=1"), 2);
    EXPECT_EQ(Run("--set enemy[0].x=left"), 2);
    EXPECT_EQ(Run("--set-at 0:playerX=1"), 2);
    EXPECT_EQ(Run("--set-at 5:nothing=1"), 2);
    EXPECT_EQ(Run("--set-at 5playerX=1"), 2);
}

#include "standin_folder.h"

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

// --foe-hp shortens the fights with a room's ordinary enemies: each live one
// has at most the given hit points, while a guardian's fight keeps its own.
TEST_F(ReplayTest, FoeHpWeakensTheOrdinaryEnemiesButNotAFight) {
    const SharedStandIn& standIn = SharedStandInFolder();
    ASSERT_EQ(standIn.status, 0) << standIn.output;
    std::filesystem::create_directory_symlink(std::filesystem::path(standIn.dir) / "dat",
                                              std::filesystem::path(dir_) / "dat");
    auto enemies = [&](const std::string& room, const std::string& from, const std::string& extra) {
        EXPECT_EQ(Run("--frames 5 --seed 1 --set sceneId=2 --set roomId=" + room + " --set previousRoomId=" + from +
                      " --set storyStage=11 --dump " + dir_ + "/d.json" + extra),
                  0)
            << Read("out.txt");
        std::string dump = Read("d.json");
        size_t at = dump.find("\"enemies\":[");
        return at == std::string::npos ? std::string() : dump.substr(at, dump.find(']', at) - at);
    };
    // The first corridor of the ruins: a 30-point and a 20-point enemy in view.
    std::string plain = enemies("47", "44", "");
    EXPECT_NE(plain.find("\"hp\":30,"), std::string::npos) << plain;
    std::string weak = enemies("47", "44", " --foe-hp 1");
    EXPECT_NE(weak.find("\"hp\":1,"), std::string::npos) << weak;
    EXPECT_EQ(weak.find("\"hp\":30,"), std::string::npos) << weak;
    EXPECT_EQ(weak.find("\"hp\":20,"), std::string::npos) << weak;
    // A guardian's room at its stage: the fight's 250-point guardian stays.
    std::string fight = enemies("57", "48", " --foe-hp 1");
    EXPECT_NE(fight.find("\"hp\":250,"), std::string::npos) << fight;
    EXPECT_EQ(Run("--foe-hp 0"), 2);
    EXPECT_EQ(Run("--foe-hp many"), 2);
}

// --foe-hp holds every live enemy of a room without a fight at the cap, also
// the ones that stream in fresh from their templates as the hero walks on;
// the cap takes a number of hit points from 1.
TEST_F(ReplayTest, FoeHpHoldsTheEnemiesThatStreamInLater) {
    const SharedStandIn& standIn = SharedStandInFolder();
    ASSERT_EQ(standIn.status, 0) << standIn.output;
    std::filesystem::create_directory_symlink(std::filesystem::path(standIn.dir) / "dat",
                                              std::filesystem::path(dir_) / "dat");
    // The live enemies' hit points and slots of each trace line.
    auto liveEnemies = [this]() {
        std::vector<std::vector<std::pair<int, int>>> passes;  // (slot, hp)
        std::istringstream trace(Read("t.jsonl"));
        for (std::string line; std::getline(trace, line);) {
            passes.emplace_back();
            const size_t from = line.find("\"enemies\":[");
            const size_t to = line.find("],\"enemyRecords\"");
            if (from == std::string::npos || to == std::string::npos) continue;
            const std::string list = line.substr(from, to - from);
            for (size_t at = list.find("\"slot\":"); at != std::string::npos; at = list.find("\"slot\":", at + 1)) {
                const int slot = std::atoi(list.c_str() + at + 7);
                const int hp = std::atoi(list.c_str() + list.find("\"hp\":", at) + 5);
                passes.back().emplace_back(slot, hp);
            }
        }
        return passes;
    };
    Write("in.txt", "1 right\n");
    const std::string run = "--seed 1 --set sceneId=2 --set roomId=12 --set previousRoomId=11 --set storyStage=4 "
                            "--input " + dir_ + "/in.txt --trace " + dir_ + "/t.jsonl ";
    // The great cave's first enemies stand near the entrance; more come
    // into view as the hero walks right.
    ASSERT_EQ(Run(run + "--frames 5"), 0) << Read("out.txt");
    auto uncapped = liveEnemies();
    ASSERT_FALSE(uncapped.back().empty());
    for (const auto& [slot, hp] : uncapped.back()) EXPECT_GT(hp, 1) << "slot " << slot;

    ASSERT_EQ(Run(run + "--frames 200 --foe-hp 1"), 0) << Read("out.txt");
    auto capped = liveEnemies();
    const int firstSlots = static_cast<int>(uncapped.back().size());
    bool streamedIn = false;
    for (size_t pass = 1; pass < capped.size(); ++pass) {
        for (const auto& [slot, hp] : capped[pass]) {
            EXPECT_LE(hp, 1) << "slot " << slot << " at pass " << pass + 1;
            streamedIn = streamedIn || slot >= firstSlots;
        }
    }
    EXPECT_TRUE(streamedIn) << "an enemy came into view after the first pass";

    EXPECT_EQ(Run("--foe-hp 0"), 2);
    EXPECT_EQ(Run("--foe-hp many"), 2);
}
