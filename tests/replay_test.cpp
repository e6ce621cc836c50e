// The replay runner as a program: scripts, options and reports.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "exit_code.h"
#include "frame/game_state.h"
#include "replay_scene_fixture.h"
#include "standin_folder.h"

namespace {

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zorne-replay-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A run without the game's data gets an empty dat/: every file fails
    // to load, and the game plays on. A run that hangs is stopped after two
    // minutes (exit status 124).
    int Run(const std::string& args) {
        std::filesystem::create_directory(dir_ + "/dat");
        std::string command = "timeout 120 " + std::string(ZORNE_BUILD_DIR) + "/zorne-replay --dir " + dir_ + " " +
                              args + " >" + dir_ + "/out.txt 2>&1";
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

namespace {

// A refused run: its arguments, where DIR stands for the run's folder, and
// a piece of what it says on stderr. Every one ends at once with exit
// status 2 and leaves no report.
struct RefusedRun {
    const char* args;
    const char* says;
};

const RefusedRun kRefusedRuns[] = {
    {"--frames x", "not a number for --frames: x"},
    {"--set nothing=1", "unknown name for --set: nothing"},
    {"--set flag[200]=1", "flag index out of 0..199"},
    {"--input DIR/bad.txt", "unknown button jump"},
    // A negative count of passes would never be reached: the run would go on
    // for ever. So would one too large for a long, read as the largest.
    {"--frames -5", "--frames takes 0 to 2147483647, not -5"},
    {"--legs DIR/negative-legs.txt", "--frames takes 0 to 2147483647, not -5"},
    {"--frames 99999999999999999999", "--frames takes 0 to 2147483647, not 99999999999999999999"},
    {"--frames 9223372036854775808", "--frames takes 0 to 2147483647"},
    {"--frames 2147483648", "--frames takes 0 to 2147483647"},
    // Every number fits the option or the field it goes into.
    {"--set roomId=99999999999", "roomId takes -2147483648 to 2147483647, not 99999999999"},
    {"--set flag[FormSwitchEnabled]=256", "flag[FormSwitchEnabled] takes 0 to 255, not 256"},
    {"--set loadedFromSave=-1", "loadedFromSave takes 0 to 255, not -1"},
    {"--set playerX=1e39", "playerX takes a finite number within a float's range, not 1e39"},
    {"--set playerY=nan", "playerY takes a finite number"},
    {"--set enemy[0].hp=2147483648", "enemy[0].hp takes -2147483648 to 2147483647"},
    {"--set-at 99999999999:playerX=1", "the pass of --set-at takes 1 to 2147483647, not 99999999999"},
    {"--set-at 3:coinCount=4294967296", "coinCount takes -2147483648 to 2147483647"},
    {"--stop-when roomId=99999999999", "--stop-when roomId takes a whole number from -2147483648 to 2147483647"},
    {"--stop-when roomId=1.5", "--stop-when roomId takes a whole number"},
    {"--stop-when flag[FormSwitchEnabled]=256", "takes a whole number from 0 to 255, not 256"},
    {"--stop-when playerX=inf", "--stop-when playerX takes a finite number"},
    {"--shot 0:DIR/s.png", "the pass of --shot takes 1 to 2147483647, not 0"},
    {"--input DIR/far.txt", "a script line's pass takes 1 to 2147483647, not 99999999999"},
    {"--legs DIR/big-legs.txt", "playerHp takes -2147483648 to 2147483647, not 99999999999"},
    {"--seed 4294967296", "--seed takes 0 to 4294967295, not 4294967296"},
    {"--seed -1", "--seed takes 0 to 4294967295, not -1"},
    {"--clock-start x", "not a number for --clock-start: x"},
    {"--clock-start 4294967296", "--clock-start takes 0 to 4294967295"},
    {"--frame-ms -1", "--frame-ms takes 0 to 1000, not -1"},
    {"--frame-ms 1001", "--frame-ms takes 0 to 1000, not 1001"},
    {"--foe-hp 4294967297", "--foe-hp takes 1 to 2147483647, not 4294967297"},
    {"--talk 3", "a choice row of --talk takes 0 to 2, not 3"},
    // A state that cannot be read is told as such, with the reason, not as
    // an image of 0 bytes; only a regular file is read, and no more of it
    // than a state.
    {"--state DIR/short.dat", "DIR/short.dat holds 3 bytes, not 6612"},
    {"--state DIR/long.dat", "DIR/long.dat holds more than 6612 bytes, not 6612"},
    {"--state DIR/missing.dat", "cannot read the state DIR/missing.dat: No such file or directory"},
    {"--state DIR/dat", "cannot read the state DIR/dat: it is a folder, not a file"},
    {"--state DIR/pipe.dat", "cannot read the state DIR/pipe.dat: it is a named pipe, not a file"},
    {"--state /dev/zero", "cannot read the state /dev/zero: it is a device, not a file"},
    // A state is held to the load screen's own rules: a right-sized file of
    // random bytes would have the HUD draw hundreds of millions of columns.
    {"--state DIR/random.dat --set sceneId=2", "the state DIR/random.dat holds epithetIndex "},
    {"--state DIR/random.dat --set sceneId=5", "which no save can hold"},
    {"--state DIR/huge-hp.dat --set sceneId=2",
     "holds playerMaxHp 1000000000, outside 60..300, which no save can hold"},
    {"--state DIR/room-40.dat", "holds roomId 40, a room with no row in the room table, which no save can hold"},
    {"--state DIR/no-zero.dat", "holds areaName with no terminating zero inside its 50 bytes"},
    // A report the run could not leave is refused before the game starts.
    {"--frames 3 --dump DIR/none/d.json",
     "cannot write the --dump report DIR/none/d.json: the folder DIR/none does not exist"},
    {"--frames 3 --trace DIR/none/t.jsonl", "cannot write the --trace report DIR/none/t.jsonl: the folder DIR/none"},
    {"--frames 3 --log DIR/none/l.jsonl", "cannot write the --log report DIR/none/l.jsonl: the folder DIR/none"},
    {"--frames 3 --shot 2:DIR/none/s.png", "cannot write the --shot report DIR/none/s.png: the folder DIR/none"},
    {"--legs DIR/unwritable-legs.txt", "cannot write the leg's --dump report DIR/none/leg.json"},
    {"--frames 3 --dump DIR/dat", "cannot write the --dump report DIR/dat: it is a folder"},
    {"--frames 3 --dump DIR/short.dat/d.json", "DIR/short.dat is not a folder"},
};

std::string WithDir(std::string text, const std::string& dir) {
    for (size_t at = text.find("DIR"); at != std::string::npos; at = text.find("DIR", at + dir.size())) {
        text.replace(at, 3, dir);
    }
    return text;
}

// A game-state image a save can hold: a new game's record.
GameState NewGameRecord() {
    GameState record{};
    record.playerMaxHp = 60;
    return record;
}

std::string Image(const GameState& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace

TEST_F(ReplayTest, BadOptionsScriptsStatesAndReportsAreRefused) {
    Write("bad.txt", "1 jump\n");
    Write("far.txt", "1 z\n99999999999 left\n");
    Write("negative-legs.txt", "--frames -5\n");
    Write("big-legs.txt", "--frames 5 --set playerHp=99999999999\n");
    Write("unwritable-legs.txt", "--frames 5\n--frames 5 --dump " + dir_ + "/none/leg.json\n");
    Write("short.dat", "abc");
    Write("long.dat", Image(NewGameRecord()) + "x");
    ASSERT_EQ(mkfifo((dir_ + "/pipe.dat").c_str(), 0600), 0);
    std::mt19937 bytes(38);
    std::string random(sizeof(GameState), '\0');
    for (char& c : random) c = static_cast<char>(bytes() & 0xFF);
    Write("random.dat", random);
    GameState record = NewGameRecord();
    record.playerMaxHp = 1000000000;
    Write("huge-hp.dat", Image(record));
    record = NewGameRecord();
    record.roomId = 40;
    Write("room-40.dat", Image(record));
    record = NewGameRecord();
    memset(record.areaName, 'x', sizeof record.areaName);
    Write("no-zero.dat", Image(record));
    for (const RefusedRun& run : kRefusedRuns) {
        const std::string args = WithDir(run.args, dir_);
        SCOPED_TRACE(args);
        EXPECT_EQ(Run(args), 2) << Read("out.txt");
        EXPECT_NE(Read("out.txt").find(WithDir(run.says, dir_)), std::string::npos) << Read("out.txt");
        EXPECT_FALSE(std::filesystem::exists(dir_ + "/none"));
        EXPECT_FALSE(std::filesystem::exists(dir_ + "/s.png"));
    }
}

// What a game writes loads back as a state: the record the runner dumped in
// a room of the ruins, with flags, chests and coins; and a run that needs a
// value no save holds writes it with --set, over the loaded image.
class ReplayStateTest : public ReplaySceneTest {};

TEST_F(ReplayStateTest, ARecordTheRunnerDumpedLoadsBackAsAState) {
    ASSERT_EQ(RunInRoom(47, 44, 11, "--frames 5 --set coinCount=120 --set flag[FormSwitchEnabled]=1 --set chest[3]=1 "
                                    "--set itemCount[0]=7"),
              0)
        << Read("out.txt");
    const std::string dumped = Text(Dump(), "gameState");
    ASSERT_EQ(dumped.size(), 2 * sizeof(GameState));
    Write("a.state", Image(State(Dump())));
    ASSERT_EQ(RunInRoom(47, 44, 11, "--frames 5 --state " + dir_ + "/a.state"), 0) << Read("out.txt");
    EXPECT_EQ(Text(Dump(), "gameState"), dumped);
    ASSERT_EQ(RunInRoom(47, 44, 11, "--frames 5 --state " + dir_ + "/a.state --set playerMaxHp=5000"), 0)
        << Read("out.txt");
    EXPECT_NE(Dump().find("\"playerMaxHp\":5000,"), std::string::npos);
}

// --frame-ms 0 holds the clock still at every flip: the title's passes, which
// wait for nothing, leave it where it started.
TEST_F(ReplayTest, AClockStepOfZeroHoldsTheClockStill) {
    ASSERT_EQ(Run("--frames 5 --frame-ms 0 --clock-start 1000 --dump " + dir_ + "/d.json"), 0) << Read("out.txt");
    EXPECT_NE(Read("d.json").find("\"flips\":9,"), std::string::npos) << Read("d.json");
    EXPECT_NE(Read("d.json").find("\"clockMs\":1000,"), std::string::npos) << Read("d.json");
}

// A report the run never reached, or could not write, is named, and the run
// does not end with status 0: a shot of a pass after the run's end, the
// dump of a leg still going when the run ended.
TEST_F(ReplayTest, AReportTheRunNeverReachedFailsTheRun) {
    EXPECT_EQ(Run("--frames 3 --shot 2:" + dir_ + "/early.png --shot 5:" + dir_ + "/late.png"), 1);
    EXPECT_NE(Read("out.txt").find("the run ended after 3 passes, before pass 5: " + dir_ + "/late.png was not taken"),
              std::string::npos)
        << Read("out.txt");
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/early.png"));
    Write("legs.txt", "--frames 2 --dump " + dir_ + "/leg1.json\n--frames 9 --dump " + dir_ + "/leg2.json\n");
    EXPECT_EQ(Run("--frames 4 --legs " + dir_ + "/legs.txt"), 1);
    EXPECT_NE(Read("out.txt").find("the run ended before leg 2 of 2 was over: " + dir_ + "/leg2.json was not written"),
              std::string::npos)
        << Read("out.txt");
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/leg1.json"));
    EXPECT_EQ(Run("--frames 11 --legs " + dir_ + "/legs.txt"), 0) << Read("out.txt");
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
