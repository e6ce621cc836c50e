// The sky fortress's scenes played through the replay runner on the
// stand-in world: the hall of the last fight (room 170), the falling deck
// (room 171) and the ending flight into the staff roll (room 175).
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "replay_scene_fixture.h"

namespace {

class SkyFortressSceneTest : public ReplaySceneTest {
protected:
    // A room loaded at stage 21 with the hero where a record put him (no
    // arrival row answers room 0), and these flags set.
    int RunAt(int room, float x, float y, std::initializer_list<StoryFlag::Id> flags, const std::string& args) {
        std::string sets;
        for (StoryFlag::Id flag : flags) sets += " --set " + FlagEntry(flag) + "=1";
        return RunInRoom(room, 0, 21,
                         "--set playerX=" + std::to_string(x) + " --set playerY=" + std::to_string(y) + sets + " " +
                             args);
    }
    int FirstPassWith(const char* name, double value) const {
        std::vector<std::string> trace = Trace();
        for (size_t i = 0; i < trace.size(); ++i) {
            if (Number(trace[i], name) == value) return static_cast<int>(i) + 1;
        }
        return -1;
    }
};

// The night flight: the hero held above the view, the talk, the vehicle
// shrinking toward the garden, and the landing place loaded next.
TEST_F(SkyFortressSceneTest, TheNightFlightEndsAtTheGate) {
    ASSERT_EQ(RunInRoom(156, 140, 21, "--talk 0 --frames 8000 --stop-when roomId=157"), 0) << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::NightFlightSeen), 1);
    EXPECT_EQ(Number(dump, "previousRoomId"), 156);
    EXPECT_EQ(Number(dump, "sceneId"), 2);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/子供達のテーマ.ogg"));
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"乗り物.wav").size(), 1u);
    const std::vector<std::string> trace = Trace();
    // From the first pass the script runs (the load places him first).
    for (size_t i = 1; i < trace.size(); ++i) EXPECT_EQ(Number(trace[i], "playerY"), -100) << "pass " << i + 1;
    // The vehicle shrinks by one on even frames only: 100 steps, 200 passes.
    const int shrink = FirstPassWith("eventStep", 27), closed = FirstPassWith("eventStep", 28);
    EXPECT_NEAR(closed - shrink, 200, 1);
}

// The landing place: リベロ's orders run on arrival; afterwards his talk
// zone offers the flight home, which the first answer takes and the others
// decline.
TEST_F(SkyFortressSceneTest, TheGateTalksAndFliesBackOnlyOnTheFirstAnswer) {
    ASSERT_EQ(RunInRoom(157, 156, 21, "--talk 0 --frames 3000 --stop-when flag[FortressLandingSeen]=1"), 0)
        << Read("out.txt");
    EXPECT_EQ(Flag(Dump(), StoryFlag::FortressLandingSeen), 1);
    EXPECT_EQ(Number(Dump(), "eventActive"), 0);
    const std::string atLibero =
        "--set playerX=180 --set playerY=524 --set flag[FortressLandingSeen]=1 --frames 600 --stop-when roomId=140" +
        Input("1 -\n3 up\n4 -\n");
    ASSERT_EQ(RunInRoom(157, 0, 21, atLibero + " --talk 0"), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 140);
    EXPECT_EQ(Number(Dump(), "previousRoomId"), 157);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"乗り物.wav").size(), 1u);
    for (const char* row : {"1", "2"}) {
        ASSERT_EQ(RunInRoom(157, 0, 21, atLibero + " --talk " + row), 0) << Read("out.txt");
        EXPECT_EQ(Number(Dump(), "roomId"), 157) << "row " << row;
        EXPECT_EQ(Number(Dump(), "eventActive"), 0) << "row " << row;
        EXPECT_GT(FirstPassWith("eventStep", 6), 0) << "row " << row;
    }
}

// The vehicle swap joins the gate and the last save room once the latter
// has been seen; the pit of the last save room drops the hero into the hall.
TEST_F(SkyFortressSceneTest, TheVehicleSwapAndThePitOfTheLastSaveRoom) {
    const std::string up = Input("1 -\n3 up\n4 -\n");
    ASSERT_EQ(RunInRoom(167, 157, 21, "--frames 40" + up), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 157) << "arrived on the swap point";
    EXPECT_EQ(Flag(Dump(), StoryFlag::LastSaveRoomReached), 1);
    ASSERT_EQ(RunInRoom(157, 167, 21, "--set flag[FortressLandingSeen]=1 --frames 40" + up), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 157) << "no swap point before the last save room is seen";
    ASSERT_EQ(
        RunInRoom(157, 167, 21, "--set flag[FortressLandingSeen]=1 --set flag[LastSaveRoomReached]=1 --frames 40" + up),
        0)
        << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 167);
    ASSERT_EQ(RunInRoom(167, 0, 21, "--set playerX=300 --set playerY=500 --frames 40 --stop-when roomId=170"), 0)
        << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 170);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"走り去る足音.wav").size(), 1u);
}

// The hall's intro at stage 21, the hero high in the air: he is brought down
// to y 524, the scene plays through ルナ's jump (a 300 ms wait) and the
// tone choice, which keeps the epithet whichever line is taken, and ends on
// the last fight's music with the first form set up in the same pass.
TEST_F(SkyFortressSceneTest, TheLastHallsIntroEndsInTheFirstForm) {
    for (const char* row : {"0", "2"}) {
        ASSERT_EQ(RunAt(170, 400, 100, {}, std::string("--set epithetIndex=5 --talk ") + row +
                                               " --frames 6000 --stop-when flag[LastHallIntroSeen]=1"),
                  0)
            << Read("out.txt");
        const std::string dump = Dump();
        EXPECT_EQ(Flag(dump, StoryFlag::LastHallIntroSeen), 1) << "row " << row;
        EXPECT_EQ(Number(dump, "epithetIndex"), 5) << "row " << row;
        EXPECT_EQ(Number(dump, "enemyCount"), 1) << "row " << row;
        EXPECT_EQ(Number(dump, "eventActive"), 0) << "row " << row;
        EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/ラスボス１･２.ogg")) << "row " << row;
        const std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem");
        ASSERT_EQ(loops.size(), 2u) << "row " << row;
        EXPECT_EQ(Number(loops[0], "a"), 44586) << "the tension music first";
        EXPECT_EQ(Number(loops[1], "a"), 8550);
        const std::vector<std::string> waits = LoggedCalls("WaitTimer");
        ASSERT_EQ(waits.size(), 1u);
        EXPECT_EQ(Number(waits[0], "a"), 300);
        const std::vector<std::string> trace = Trace();
        const int landed = FirstPassWith("eventStep", 7);
        ASSERT_GT(landed, 0);
        EXPECT_EQ(Number(trace[landed - 1], "playerY"), 524);
        EXPECT_EQ(FirstPassWith("eventStep", 2), -1) << "no step between the fall and the landing";
        EXPECT_GT(FirstPassWith("eventStep", 29), 0);
    }
}

// The second form waits 60 passes after the first falls, then is set up.
TEST_F(SkyFortressSceneTest, TheSecondFormWaitsSixtyPasses) {
    ASSERT_EQ(RunAt(170, 400, 524, {StoryFlag::LastHallIntroSeen, StoryFlag::LastBossFirstBeaten},
                    "--frames 200 --stop-when bossFightActive=1"),
              0)
        << Read("out.txt");
    const std::vector<std::string> trace = Trace();
    ASSERT_EQ(trace.size(), 62u);
    EXPECT_EQ(Number(trace[60], "choiceCursor"), 60);
    EXPECT_EQ(Number(trace[60], "enemyCount"), 0);
    EXPECT_EQ(Number(trace[61], "enemyCount"), 1);
    EXPECT_EQ(Number(trace[61], "choiceCursor"), 0);
}

// After the defeat: the warp with the tension music, the red fade of 51
// passes, the rescue, and the beam of 255 passes, after which the hero,
// back in his normal form, goes on to room 171.
TEST_F(SkyFortressSceneTest, TheLastHallsAfterSceneCarriesTheHeroToTheDeck) {
    ASSERT_EQ(RunAt(170, 400, 524,
                    {StoryFlag::LastHallIntroSeen, StoryFlag::LastBossFirstBeaten, StoryFlag::LastBossSecondBeaten,
                     StoryFlag::LastHallDefeatShown},
                    "--set currentForm=2 --talk 0 --frames 3000 --stop-when flag[FinalFormsAfterSeen]=1"),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::FinalFormsAfterSeen), 1);
    EXPECT_EQ(Number(dump, "roomId"), 171);
    EXPECT_EQ(Number(dump, "previousRoomId"), 170);
    EXPECT_EQ(Number(dump, "currentForm"), 0);
    EXPECT_EQ(Number(dump, "eventStep"), 0);
    EXPECT_EQ(Number(dump, "choiceCursor"), 0);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"ワープ.wav").size(), 1u);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"緊迫.ogg").size(), 1u);
    EXPECT_EQ(FirstPassWith("eventStep", 14) - FirstPassWith("eventStep", 13), 51);
    EXPECT_EQ(FirstPassWith("eventStep", 8) - FirstPassWith("eventStep", 7), 1) << "the warp opens step 8's message";
    const int beam = FirstPassWith("eventStep", 20);
    ASSERT_GT(beam, 0);
    EXPECT_EQ(static_cast<int>(Trace().size()) - beam, 255);
}

// The deck's intro at stage 21: a fade-in of 255 pictures inside the first
// pass, the reunion, the pans, the leap, the answer that gives epithet 32
// whichever line is taken, and the last form set up on its music.
TEST_F(SkyFortressSceneTest, TheDecksIntroEndsInTheLastForm) {
    ASSERT_EQ(
        RunInRoom(171, 170, 21, "--set epithetIndex=5 --talk 1 --frames 8000 --stop-when flag[LastBattleBegun]=1"), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::LastBattleBegun), 1);
    EXPECT_EQ(Number(dump, "epithetIndex"), 32);
    EXPECT_EQ(Number(dump, "enemyCount"), 1) << "the last form set up in the intro's last pass";
    EXPECT_NEAR(Number(dump, "playerY"), 684, 1) << "on the lower deck";
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/ラスボス3.ogg"));
    const std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem");
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(Number(loops[0], "a"), 8550) << "the pan to the machine starts the fight music";
    EXPECT_EQ(Number(loops[1], "a"), 22250);
    const std::vector<std::string> trace = Trace();
    ASSERT_GT(trace.size(), 2u);
    EXPECT_EQ(Number(trace[1], "eventStep"), 10) << "the fade-in runs within pass 2";
    EXPECT_EQ(Number(trace[1], "flips") - Number(trace[0], "flips"), 255) << "254 flips in the fade, one for the pass";
    // The pans turn at x 750 and x 250; the leap starts from the hero's slot.
    EXPECT_GE(Number(trace[FirstPassWith("eventStep", 39) - 1], "playerX"), 750);
    EXPECT_LE(Number(trace[FirstPassWith("eventStep", 41) - 1], "playerX"), 250);
    EXPECT_EQ(Number(trace[FirstPassWith("eventStep", 51) - 1], "playerX"), 178);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"ズゴォオン.wav").size(), 1u);
}

// The ending on the deck: the white fade, the rescue, then 1.5 s on white,
// the fade to black and 7 s on black on the virtual clock, and the hand-over
// to room 175 with the ending's flag.
TEST_F(SkyFortressSceneTest, TheDecksEndingWaitsOnTheClockAndHandsOverToTheFlight) {
    ASSERT_EQ(RunInRoom(171, 170, 21,
                        "--set flag[LastBattleBegun]=1 --set flag[LastBossThirdBeaten]=1 --set flag[DeckDefeatShown]=1 "
                        "--talk 0 --frames 3000 "
                        "--stop-when roomId=175"),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::DeckEndingSeen), 1);
    EXPECT_EQ(Number(dump, "roomId"), 175);
    EXPECT_EQ(Number(dump, "previousRoomId"), 171);
    EXPECT_EQ(Number(dump, "sceneId"), 2) << "the room load is due";
    EXPECT_EQ(Number(dump, "eventStep"), 0);
    const std::vector<std::string> waits = LoggedCalls("WaitTimer");
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(Number(waits[0], "a"), 1500);
    EXPECT_EQ(Number(waits[1], "a"), 7000);
    EXPECT_LT(Number(waits[0], "clock"), Number(waits[1], "clock"));
    const std::vector<std::string> trace = Trace();
    const size_t last = trace.size() - 1;
    // The last pass holds both waits and the 128 pictures of the fade.
    EXPECT_GE(Number(trace[last], "clockMs") - Number(trace[last - 1], "clockMs"), 1500 + 7000 + 128 * 16);
    EXPECT_GE(Number(trace[last], "flips") - Number(trace[last - 1], "flips"), 128);
    // The white fade in 51 passes of 5.
    EXPECT_EQ(FirstPassWith("eventStep", 5) - FirstPassWith("eventStep", 4), 51);
}

// The ending flight: the hero held above the view, the talk through its
// steps out of order, the riders' departure, the ending music, and the
// hand-over to the staff roll with every page loaded after the fade, the
// event record cleared and "ED.ogg" still playing.
TEST_F(SkyFortressSceneTest, TheEndingFlightHandsOverToTheStaffRoll) {
    ASSERT_EQ(RunInRoom(175, 171, 21, "--talk 0 --frames 8000 --stop-when sceneId=10"), 0) << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Number(dump, "sceneId"), 10);
    EXPECT_EQ(Flag(dump, StoryFlag::EndingFlightSeen), 1);
    EXPECT_EQ(Number(dump, "eventStep"), 0);
    EXPECT_EQ(Number(dump, "choiceCursor"), 0);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/ED.ogg"));
    const std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem");
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(Number(loops[0], "a"), 0) << "the village music";
    EXPECT_EQ(Number(loops[1], "a"), 24950);
    EXPECT_TRUE(LoggedCalls("StopSoundMem", u8"ED.ogg").empty());
    EXPECT_TRUE(LoggedCalls("DeleteSoundMem", u8"ED.ogg").empty());
    // The seventeen pages, in order, loaded in the last pass after the fade.
    const char8_t* pages[] = {u8"スタッフロール.png",     u8"スタッフロール２.png",   u8"スタッフロール３.png",
                              u8"スタッフロール４.png",   u8"スタッフロール５.png",   u8"スタッフロール６.png",
                              u8"スタッフロール７.png",   u8"スタッフロール８.png",   u8"スタッフロール９.png",
                              u8"スタッフロール１０.png", u8"スタッフロール１１.png", u8"スタッフロール１２.png",
                              u8"スタッフロール１３.png", u8"スタッフロール１４.png", u8"スタッフロール１５.png",
                              u8"スタッフロール１６.png", u8"スタッフロール１７.png"};
    const std::vector<std::string> trace = Trace();
    ASSERT_GE(trace.size(), 2u);
    const double fadeEnd = Number(trace[trace.size() - 2], "clockMs") + 128 * 16;
    const std::vector<std::string> loads = LoggedCalls("LoadGraph", u8"./dat/img/board/スタッフロール");
    ASSERT_EQ(loads.size(), 17u);
    for (size_t i = 0; i < loads.size(); ++i) {
        EXPECT_EQ(Text(loads[i], "file"), U8(u8"./dat/img/board/") + U8(pages[i])) << "page " << i;
        EXPECT_GE(Number(loads[i], "clock"), fadeEnd) << "page " << i;
        EXPECT_LE(Number(loads[i], "clock"), Number(dump, "clockMs")) << "page " << i;
    }
    EXPECT_GE(Number(trace.back(), "flips") - Number(trace[trace.size() - 2], "flips"), 128) << "the fade-out";
    // Held above the view in every pass; the steps in the talk's order.
    std::vector<int> steps;
    for (const std::string& line : trace) {
        EXPECT_LT(Number(line, "playerY"), 0);
        const int step = static_cast<int>(Number(line, "eventStep"));
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    const std::vector<int> expected = {0,  1,  2,  3,  40, 4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 35,
                                       18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 0};
    EXPECT_EQ(steps, expected);
}

// From the deck's ending to the staff roll in one run: the flight plays in
// the room the ending handed over to.
TEST_F(SkyFortressSceneTest, TheDecksEndingLeadsThroughTheFlightToTheStaffRoll) {
    ASSERT_EQ(RunInRoom(171, 170, 21,
                        "--set flag[LastBattleBegun]=1 --set flag[LastBossThirdBeaten]=1 --set flag[DeckDefeatShown]=1 "
                        "--talk 0 --frames 9000 "
                        "--stop-when sceneId=10"),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Number(dump, "sceneId"), 10);
    EXPECT_EQ(Number(dump, "roomId"), 175);
    EXPECT_EQ(Flag(dump, StoryFlag::DeckEndingSeen), 1);
    EXPECT_EQ(Flag(dump, StoryFlag::EndingFlightSeen), 1);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/ED.ogg"));
    EXPECT_EQ(LoggedCalls("LoadGraph", u8"./dat/img/board/スタッフロール").size(), 17u);
}

}  // namespace
