// The deep core's scenes played through the replay runner on the stand-in
// world: the knight's chamber (its intro walked into, its three phases with
// their pauses, the retry, the after-fight conversation and the door).
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "replay_scene_fixture.h"

namespace {

class DeepCoreSceneTest : public ReplaySceneTest {
protected:
    // The knight's chamber entered from the great door's hall, with the
    // first `done` of the knight's flags already set, in the story's order.
    int RunInKnightRoom(int done, const std::string& args) {
        static const StoryFlag::Id kKnightFlags[] = {
            StoryFlag::KnightIntroSeen,   StoryFlag::KnightFirstBeaten, StoryFlag::KnightSecondBeaten,
            StoryFlag::KnightFinalBeaten, StoryFlag::KnightDefeatShown, StoryFlag::KnightSceneSeen,
        };
        std::string flags;
        for (int i = 0; i < done; ++i) flags += " --set " + FlagEntry(kKnightFlags[i]) + "=1";
        return RunInRoom(150, 149, 21, flags + " " + args);
    }
    // Passes (1-based) in which a trace field first takes a value.
    int FirstPassWith(const char* name, double value) const {
        std::vector<std::string> trace = Trace();
        for (size_t i = 0; i < trace.size(); ++i) {
            if (Number(trace[i], name) == value) return static_cast<int>(i) + 1;
        }
        return -1;
    }
};

// Walking right from the door: the intro starts at x 330, lines the hero up
// there, plays to its end and starts the knight's music at its loop point;
// the first form's set-up runs in the same pass.
TEST_F(DeepCoreSceneTest, TheKnightsIntroStartsAtX330AndEndsInTheFirstPhase) {
    ASSERT_EQ(
        RunInKnightRoom(0, Input("1 right\n120 -\n") + " --talk 0 --frames 4000 --stop-when flag[KnightIntroSeen]=1"),
        0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::KnightIntroSeen), 1);
    EXPECT_EQ(Flag(dump, StoryFlag::KnightFirstBeaten), 0);
    EXPECT_EQ(Number(dump, "playerX"), 330);
    EXPECT_EQ(Number(dump, "playerY"), 524);
    EXPECT_EQ(Number(dump, "enemyCount"), 1) << "the first form set up in the intro's last pass";
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/ナイト戦.ogg"));
    const std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(Number(loops[0], "a"), 1280);
    // Left of x 330 nothing runs: the event starts once the hero stands
    // past it.
    const std::vector<std::string> trace = Trace();
    const int start = FirstPassWith("eventActive", 1);
    ASSERT_GT(start, 2);
    for (int pass = 1; pass < start; ++pass) {
        if (Number(trace[pass - 1], "playerX") < 330) {
            EXPECT_EQ(Number(trace[pass], "eventActive"), 0) << pass;
        }
    }
    EXPECT_GE(Number(trace[start - 2], "playerX"), 330);
    EXPECT_EQ(FirstPassWith("eventStep", 3) > 0, true) << "the talk sound leads into the first message";
}

// Each later phase waits 60 passes, counting in choiceCursor, and sets up
// its form in the 61st: the second form alone, the final form with its two
// hands.
TEST_F(DeepCoreSceneTest, EachLaterPhaseWaitsSixtyPassesThenSetsUp) {
    struct Case {
        int done;
        int records;
    } cases[] = {{2, 1}, {3, 3}};
    for (const Case& c : cases) {
        ASSERT_EQ(RunInKnightRoom(c.done, "--frames 200 --stop-when bossFightActive=1"), 0) << Read("out.txt");
        const std::vector<std::string> trace = Trace();
        // Pass 1 loads the room; the pause counts in passes 2 .. 61.
        ASSERT_EQ(trace.size(), 62u) << "phase after " << c.done << " flags";
        for (int pass = 2; pass <= 61; ++pass) {
            EXPECT_EQ(Number(trace[pass - 1], "choiceCursor"), pass - 1) << "pass " << pass;
            EXPECT_EQ(Number(trace[pass - 1], "enemyCount"), 0) << "pass " << pass;
        }
        EXPECT_EQ(Number(trace[61], "choiceCursor"), 0) << "the set-up resets the pause";
        EXPECT_EQ(Number(trace[61], "enemyCount"), c.records);
    }
}

// A death in the last phase, then Retry: the hero is back at (330, 524), the
// phase flags are cleared and the first form is set up in the next pass.
TEST_F(DeepCoreSceneTest, TheRetryRestartsTheFightAtTheFirstPhase) {
    ASSERT_EQ(RunInKnightRoom(3, "--set playerHp=1 --frames 620" + Input("1 -\n600 x\n601 -\n")), 0) << Read("out.txt");
    const std::vector<std::string> trace = Trace();
    const int died = FirstPassWith("sceneId", 4);
    ASSERT_GT(died, 62) << "the hero falls in the final phase";
    EXPECT_EQ(Number(trace[died - 1], "enemyCount"), 3);
    ASSERT_EQ(trace.size(), 620u);
    EXPECT_EQ(Number(trace[599], "sceneId"), 3) << "retried in pass 600";
    EXPECT_EQ(Number(trace[599], "playerX"), 330);
    EXPECT_EQ(Number(trace[599], "playerY"), 524);
    EXPECT_EQ(Number(trace[600], "enemyCount"), 1) << "the first form alone, with no pause";
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::KnightIntroSeen), 1);
    EXPECT_EQ(Flag(dump, StoryFlag::KnightFirstBeaten), 0);
    EXPECT_EQ(Flag(dump, StoryFlag::KnightSecondBeaten), 0);
    EXPECT_EQ(Flag(dump, StoryFlag::KnightFinalBeaten), 0);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/ナイト戦.ogg"));
}

// After the defeat: the ruins music, the two 128-pass white fades, the
// 600 ms pause, the gift notice that records nothing and sounds once, and
// the end on the deep layer's music with the door's flag.
TEST_F(DeepCoreSceneTest, TheKnightsAfterSceneFadesHimAwayAndOpensTheDoor) {
    ASSERT_EQ(RunInKnightRoom(5, "--talk 0 --frames 5000 --stop-when flag[KnightSceneSeen]=1"), 0) << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::KnightSceneSeen), 1);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/深層、資料室.ogg"));
    const GameState end = State(dump);
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        EXPECT_EQ(end.itemCounts[kind], 0) << "kind " << kind;
        EXPECT_EQ(end.itemOwned[kind], 0) << "kind " << kind;
    }
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"アイテム入手.wav").size(), 1u);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"遺跡.ogg").size(), 1u);
    const std::vector<std::string> waits = LoggedCalls("WaitTimer");
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(Number(waits[0], "a"), 600);
    const std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem");
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(Number(loops[0], "a"), 22665);
    EXPECT_EQ(Number(loops[1], "a"), 150);
    // The fades: 2 a pass from 0 to 255, and back.
    const int whiteIn = FirstPassWith("eventStep", 8), farewell = FirstPassWith("eventStep", 9);
    const int whiteOut = FirstPassWith("eventStep", 10), pause = FirstPassWith("eventStep", 11);
    EXPECT_EQ(farewell - whiteIn, 128);
    EXPECT_EQ(pause - whiteOut, 128);
    const std::vector<std::string> trace = Trace();
    EXPECT_EQ(Number(trace[farewell - 1], "choiceCursor"), 255);
    EXPECT_EQ(Number(trace[pause - 1], "choiceCursor"), 0);
    // The gift notice stands one pass, and the same message follows it.
    EXPECT_EQ(FirstPassWith("eventStep", 14) - FirstPassWith("eventStep", 13), 1);
}

// The door to the great door's hall: shut until the after-fight scene has
// been seen, then a fresh Up takes the hero through.
TEST_F(DeepCoreSceneTest, TheKnightsDoorOpensOnlyAfterTheScene) {
    const std::string up = Input("1 -\n3 up\n");
    ASSERT_EQ(RunInKnightRoom(5, "--set eventStep=99 --frames 40" + up), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 150) << "the after-fight flag is still clear";
    ASSERT_EQ(RunInKnightRoom(6, "--frames 40" + up), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 149);
}

// The mother's intro starts on entry: the companions call, she appears with
// the warp sound over the silent chamber (steps 10 and 11 one message), and
// the end starts her music with her set-up in the same pass.
TEST_F(DeepCoreSceneTest, TheMothersIntroStartsOnEntryAndEndsInHerFight) {
    ASSERT_EQ(RunInRoom(153, 152, 21, "--talk 0 --frames 8000 --stop-when flag[MotherIntroSeen]=1"), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::MotherIntroSeen), 1);
    EXPECT_EQ(Number(dump, "playerX"), 400);
    EXPECT_EQ(Number(dump, "playerY"), 524);
    EXPECT_EQ(Number(dump, "enemyCount"), 1);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/マザー戦.ogg"));
    const std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem");
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(Number(loops[0], "a"), 22665) << "the ruins music at her entrance";
    EXPECT_EQ(Number(loops[1], "a"), 24720);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"ワープ.wav").size(), 1u);
    const std::vector<std::string> trace = Trace();
    EXPECT_EQ(Number(trace[1], "eventActive"), 1) << "no walk needed";
    EXPECT_EQ(FirstPassWith("eventStep", 11) - FirstPassWith("eventStep", 10), 1)
        << "step 10 passes straight into step 11's message";
}

// After the mother: the white fades, the wait, the gift notice that records
// nothing, epithet 31 and the ruins music left playing; the door opens.
TEST_F(DeepCoreSceneTest, TheMothersAfterSceneGivesTheEpithetAndOpensTheDoor) {
    ASSERT_EQ(RunInRoom(153, 152, 21,
                        "--set flag[MotherIntroSeen]=1 --set flag[MotherBeaten]=1 --set flag[MotherDefeatShown]=1 "
                        "--set epithetIndex=3 "
                        "--talk 0 --frames 8000 --stop-when flag[MotherAfterSeen]=1"),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::MotherAfterSeen), 1);
    EXPECT_EQ(Number(dump, "epithetIndex"), 31);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/遺跡.ogg"));
    const GameState end = State(dump);
    for (int kind = 0; kind < kItemKindCount; ++kind) EXPECT_EQ(end.itemOwned[kind], 0) << "kind " << kind;
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"アイテム入手.wav").size(), 1u);
    EXPECT_EQ(FirstPassWith("eventStep", 24) - FirstPassWith("eventStep", 23), 128);
    EXPECT_EQ(FirstPassWith("eventStep", 26) - FirstPassWith("eventStep", 25), 128);
    ASSERT_EQ(
        RunInRoom(
            153, 152, 21,
            "--set flag[MotherIntroSeen]=1 --set flag[MotherBeaten]=1 --set flag[MotherDefeatShown]=1 --frames 40" +
                Input("1 -\n3 up\n")),
        0);
    EXPECT_EQ(Number(Dump(), "roomId"), 153) << "shut during the conversation";
    ASSERT_EQ(RunInRoom(153, 152, 21,
                        "--set flag[MotherIntroSeen]=1 --set flag[MotherBeaten]=1 --set flag[MotherDefeatShown]=1 "
                        "--set flag[MotherAfterSeen]=1 "
                        "--frames 40" +
                            Input("1 -\n3 up\n")),
              0);
    EXPECT_EQ(Number(Dump(), "roomId"), 152);
}

// The antechamber's two doors: back to the great door's hall and on to the
// mother's chamber, each from where the other room puts the hero.
TEST_F(DeepCoreSceneTest, TheAntechamberLeadsBothWays) {
    ASSERT_EQ(RunInRoom(152, 153, 21, "--frames 40" + Input("1 -\n3 up\n")), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 153);
    ASSERT_EQ(RunInRoom(152, 149, 21, "--frames 40" + Input("1 -\n3 up\n")), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 149);
}

}  // namespace
