// The opening and the village played through the replay runner on the
// stand-in data: a new game through the palace's secret room to the first
// morning; the great noise; ジョニー's gift and exchange; テッケン's
// invitations; ベス's lesson menu; the village meeting; the elevator hall's
// story scenes, door, panel and arrivals.
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "replay_scene_fixture.h"

namespace {

class VillageSceneTest : public ReplaySceneTest {
protected:
    // The hero set down at (x, y) at the end of the room's load pass, and Up
    // pressed once at `upPass`.
    std::string PlaceAndTalk(int x, int y, int upPass = 10) {
        return "--set-at 1:playerX=" + std::to_string(x) + " --set-at 1:playerY=" + std::to_string(y) + " " +
               Input("1 -\n" + std::to_string(upPass) + " up\n" + std::to_string(upPass + 1) + " -\n");
    }
    // The first pass of the trace at which the event shows step `step` in
    // the given window state, from pass `from` on; -1 when none.
    int FirstPassAt(const std::vector<std::string>& trace, int step, int windowState, size_t from = 0) const {
        for (size_t i = from; i < trace.size(); ++i) {
            if (Number(trace[i], "eventStep") == step && Number(trace[i], "messageWindowState") == windowState) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

constexpr int kSuperDango = 6;

}  // namespace

// A new game: the title's second row, the controls board, the opening in
// room 0 answered to its end, the fade to the hero's house, "朝だ…" and
// story stage 1 with the village's music looping from its start.
TEST_F(VillageSceneTest, ANewGamePlaysTheOpeningIntoTheFirstMorning) {
    const std::string input = Input("1 -\n5 down\n6 -\n8 x\n9 -\n");
    ASSERT_EQ(RunReplay(input + " --talk 0 --frames 4000 --stop-when storyStage=1 "), 0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 1);
    EXPECT_EQ(Number(dump, "storyStage"), 1);
    EXPECT_EQ(Number(dump, "previousRoomId"), 0) << "the opening leaves it as the new game set it";
    EXPECT_EQ(Field(dump, "music", "musicHandle"), "\"./dat/music/" + U8(u8"村.ogg\""));
    const std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem", u8"村.ogg");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(Number(loops[0], "a"), 0);
    const std::vector<std::string> plays = LoggedCalls("PlaySoundMem", u8"村.ogg");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(Number(plays[0], "a"), 3) << "looped";
    // The opening runs every pass in room 0 with the hero parked below it,
    // and walks to its last step.
    bool reachedLastStep = false;
    int openingPasses = 0;
    for (const std::string& line : Trace()) {
        if (Number(line, "roomId") != 0 || Number(line, "sceneId") != 3 || Number(line, "eventStep") == 0) continue;
        ++openingPasses;
        EXPECT_EQ(Number(line, "eventActive"), 1);
        EXPECT_EQ(Number(line, "playerY"), 2000);
        reachedLastStep = reachedLastStep || Number(line, "eventStep") == 35;
    }
    EXPECT_GT(openingPasses, 300);
    EXPECT_TRUE(reachedLastStep);
    // Its waits: the closed door, the door opened, and the two pauses as
    // じいや hands over the phone.
    std::vector<int> waits;
    for (const std::string& line : Lines("l.jsonl")) {
        if (line.find("\"call\":\"WaitTimer\"") == std::string::npos) continue;
        waits.push_back(static_cast<int>(Number(line, "a")));
    }
    EXPECT_EQ(waits, (std::vector<int>{2000, 1000, 300, 300}));
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"ドア.wav").size(), 2u) << "the palace door opens and shuts";
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"エレベーター扉開閉.wav").size(), 2u) << "the elevator opens and shuts";
}

// From the first morning the hero walks out of his house: in the square the
// music stops, the noise shakes the village, and at the end he stands at
// his door (161, 644), facing right, at stage 2, the same music playing
// again.
TEST_F(VillageSceneTest, TheGreatNoiseGivesTheHeroBackHisPlaceAndTheMusic) {
    const std::string input = Input("1 -\n30 up\n31 -\n");
    ASSERT_EQ(RunInRoom(1, 0, 0,
                        "--talk 0 --set-at 19:playerX=158 " + input +
                            " --frames 600 --stop-when storyStage=2 "),
              0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 2);
    EXPECT_EQ(Number(dump, "storyStage"), 2);
    EXPECT_EQ(Number(dump, "playerX"), 161);
    EXPECT_EQ(Number(dump, "playerY"), 644);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Field(dump, "music", "musicHandle"), "\"./dat/music/" + U8(u8"村.ogg\""));
    EXPECT_EQ(LoggedCalls("StopSoundMem", u8"村.ogg").size(), 1u);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"村.ogg").size(), 2u) << "started in the house, resumed after the noise";
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"ズゴォオン.wav").size(), 1u);
    int parked = 0;
    for (const std::string& line : Trace()) {
        if (Number(line, "roomId") == 2 && Number(line, "storyStage") == 1 && Number(line, "eventStep") > 0) {
            EXPECT_EQ(Number(line, "playerY"), 2000);
            ++parked;
        }
    }
    EXPECT_GT(parked, 80) << "the jump and the fall take 79 passes";
}

// ジョニー's gift at stage 7: Z confirms the message before it and stays
// held; the gift's pass counts the two dango once and plays its sound once,
// and the narrator's message waits for a fresh press.
TEST_F(VillageSceneTest, JohnnysGiftCountsOnceEvenWithZHeld) {
    const std::string input = Input("1 -\n10 up\n11 -\n12 z\n13 -\n14 z\n15 -\n16 z\n");
    ASSERT_EQ(RunInRoom(2, 5, 7,
                        "--set-at 1:playerX=350 --set-at 1:playerY=166 " + input + " --frames 60 "),
              0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(State(dump).itemCounts[kSuperDango], 2);
    EXPECT_EQ(State(dump).itemOwned[kSuperDango], 1) << "owned";
    EXPECT_EQ(Number(dump, "eventStep"), 4) << "the narrator's message, waiting";
    EXPECT_EQ(Flag(dump, StoryFlag::JohnnyStage7TalkHeard), 0);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"アイテム入手.wav").size(), 1u);
    const std::vector<std::string> trace = Trace();
    ASSERT_GE(trace.size(), 17u);
    EXPECT_EQ(Number(trace[15], "eventStep"), 3) << "confirmed in pass 16";
    EXPECT_EQ(Number(trace[16], "eventStep"), 4) << "the gift lasts pass 17 alone";
}

// The gift's talk to its end sets the stage's flag; talking to him again
// plays the exchange talk: the coin exchange opens, is closed, and the
// farewell ends the talk with nothing more given.
TEST_F(VillageSceneTest, TalkingToJohnnyAgainOpensTheExchangeAndGivesNothingMore) {
    const std::string input = Input("1 -\n10 up\n11 -\n500 up\n501 -\n");
    ASSERT_EQ(RunInRoom(2, 5, 7,
                        "--set-at 1:playerX=350 --set-at 1:playerY=166 " + input +
                            " --talk 0 --frames 900 "),
              0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::JohnnyStage7TalkHeard), 1);
    EXPECT_EQ(State(dump).itemCounts[kSuperDango], 2);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Number(dump, "talkZone"), 0);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"アイテム入手.wav").size(), 1u);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"メニュー閉じ.wav").size(), 1u) << "the exchange closed once";
    const std::vector<std::string> trace = Trace();
    const int exchange = FirstPassAt(trace, 6, 0, 500);
    ASSERT_GE(exchange, 0) << "the exchange held open at step 6";
    EXPECT_GE(FirstPassAt(trace, 7, 3, static_cast<size_t>(exchange)), 0) << "then the farewell, a single line";
    EXPECT_GE(FirstPassAt(trace, 10, 1, static_cast<size_t>(exchange)), 0) << "and the end";
}

// テッケン's answers by stage: at stage 4 every answer of the first talk
// sets its flag, and the silent one runs to the training ground; the later
// talk's refusal ends it; from stage 19 the silent answer ends the talk;
// after the duel at stage 21 the eager answer still runs there. The run to
// room 10 leaves previousRoomId as it was.
TEST_F(VillageSceneTest, TekkensAnswersEndTheTalkOrRunToTheTrainingGround) {
    struct Case {
        int stage;
        const char* preset;
        const char* row;
        bool toTraining;
        int flag;        // set at the end (or -1)
        const char* stop; // where the run stops: the room change, or the talk's end step
    };
    const Case cases[] = {
        {4, "", "2", true, StoryFlag::TekkenStage4TalkHeard, "roomId=10"},
        {4, "--set flag[TekkenStage4TalkHeard]=1 ", "1", false, StoryFlag::TekkenStage4TalkHeard, "eventStep=6"},
        {19, "", "2", false, -1, "eventStep=11"},
        {21, "--set flag[TrainerAfterDuel]=1 ", "0", true, -1, "roomId=10"},
    };
    for (const Case& c : cases) {
        const std::string where = "stage " + std::to_string(c.stage) + " row " + c.row;
        ASSERT_EQ(RunInRoom(2, 5, c.stage,
                            std::string(c.preset) + PlaceAndTalk(970, 125) + " --talk " + c.row +
                                " --frames 1500 --stop-when " + c.stop + " "),
                  0)
            << Read("out.txt");
        const std::string dump = Read("d.json");
        EXPECT_LT(Number(dump, "passes"), 1500) << where;
        EXPECT_EQ(Number(dump, "roomId"), c.toTraining ? 10 : 2) << where;
        EXPECT_EQ(Number(dump, "previousRoomId"), 5) << where;
        EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"走り去る足音.wav").size(), c.toTraining ? 1u : 0u) << where;
        if (c.flag >= 0) {
            EXPECT_EQ(Flag(dump, c.flag), 1) << where;
        }
        if (c.toTraining) {
            EXPECT_EQ(Number(dump, "eventActive"), 0) << where << ": the talk has ended";
        }
    }
}

// ベス's lessons at stage 7: the menus keep the highlighted row from one
// choice to the next ("それ以外" on the third row opens the next menu on its
// third row); a lesson returns to its menu on the row chosen last; leaving
// the menu in the first talk shows the S-key hint and sets the flag.
TEST_F(VillageSceneTest, BessLessonMenuCarriesItsCursor) {
    ASSERT_EQ(
        RunInRoom(2, 5, 7,
                  PlaceAndTalk(48, 515) + " --talk 0,2,2,0,2 --frames 3000 --stop-when flag[BessStage7TalkHeard]=1"),
        0)
        << Read("out.txt");
    EXPECT_EQ(Flag(Read("d.json"), StoryFlag::BessStage7TalkHeard), 1);
    const std::vector<std::string> trace = Trace();
    const int firstMenu = FirstPassAt(trace, 11, 4);
    ASSERT_GE(firstMenu, 0);
    EXPECT_EQ(Number(trace[static_cast<size_t>(firstMenu)], "choiceCursor"), 0) << "a talk starts on the first row";
    const int secondMenu = FirstPassAt(trace, 12, 4);
    ASSERT_GE(secondMenu, 0);
    EXPECT_EQ(Number(trace[static_cast<size_t>(secondMenu)], "choiceCursor"), 2);
    const int thirdMenu = FirstPassAt(trace, 13, 4);
    ASSERT_GE(thirdMenu, 0);
    EXPECT_EQ(Number(trace[static_cast<size_t>(thirdMenu)], "choiceCursor"), 2);
    const int mafia = FirstPassAt(trace, 33, 1);
    ASSERT_GT(mafia, thirdMenu) << "the first row of the third menu";
    const int backToMenu = FirstPassAt(trace, 13, 4, static_cast<size_t>(mafia));
    ASSERT_GT(backToMenu, mafia);
    EXPECT_EQ(Number(trace[static_cast<size_t>(backToMenu)], "choiceCursor"), 0);
    EXPECT_GE(FirstPassAt(trace, 140, 1, static_cast<size_t>(backToMenu)), 0) << "the S-key hint";
}

// The meeting at stage 15, entered from room 70: it fades in within its
// first pass, plays to its end and fades to the hero's house with its flag
// set; the village's music without ルナ plays on.
TEST_F(VillageSceneTest, TheVillageMeetingFadesInPlaysAndLeavesForTheHouse) {
    ASSERT_EQ(RunInRoom(2, 70, 15, "--talk 0 --frames 4000 --stop-when roomId=1"), 0) << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 1);
    EXPECT_EQ(Number(dump, "previousRoomId"), 70);
    EXPECT_EQ(Flag(dump, StoryFlag::VillageMeetingSeen), 1);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Field(dump, "music", "musicHandle"), "\"./dat/music/" + U8(u8"ルナのいない村.ogg\""));
    const std::vector<std::string> trace = Trace();
    ASSERT_GT(trace.size(), 2u);
    EXPECT_EQ(Number(trace[1], "eventStep"), 6) << "the fade-in runs within pass 2";
    EXPECT_GE(Number(trace[1], "flips") - Number(trace[0], "flips"), 254);
    EXPECT_GE(FirstPassAt(trace, 33, 1), 0) << "the elder's last word";
}

// The elevator hall at stage 2: walking in from the square, the hero comes
// upon the three friends at x 410; the talk's first answer ("えー。") makes
// him "平凡な" like every answer, and the scene fades to the elder's house at
// stage 3, previousRoomId kept as the square's exit left it.
TEST_F(VillageSceneTest, TheGirlByTheElevatorEndsInTheEldersHouseAtStage3) {
    const std::string input = Input("1 -\n2 right\n");
    ASSERT_EQ(RunInRoom(7, 2, 2,
                        "--set epithetIndex=5 " + input + " --talk 1 --frames 2000 --stop-when roomId=5 "),
              0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 5);
    EXPECT_EQ(Number(dump, "storyStage"), 3);
    EXPECT_EQ(Number(dump, "previousRoomId"), 2);
    EXPECT_EQ(Number(dump, "epithetIndex"), 0);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    const std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem", u8"子供達のテーマ.ogg");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(Number(loops[0], "a"), 5850);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"走り去る足音.wav").size(), 1u);
    const std::vector<std::string> trace = Trace();
    for (const std::string& line : trace) {
        if (Number(line, "eventActive") != 1) continue;
        EXPECT_GE(Number(line, "playerX"), 410);
        EXPECT_EQ(Number(line, "playerY"), 196);
    }
    EXPECT_GE(FirstPassAt(trace, 13, 1), 0) << "the second answer's reply";
    EXPECT_EQ(FirstPassAt(trace, 12, 1), -1);
}

// The gathering at stage 4: the friends spread from where the hero stops,
// talk, close up again, and the flag is set with the village's music back.
TEST_F(VillageSceneTest, TheGatheringBeforeTheFirstRideSetsItsFlag) {
    const std::string input = Input("1 -\n2 right\n");
    ASSERT_EQ(RunInRoom(7, 2, 4, input + " --talk 0 --frames 2000 --stop-when flag[GatheringSeen]=1 "),
              0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::GatheringSeen), 1);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Number(dump, "playerY"), 196);
    EXPECT_GE(Number(dump, "playerX"), 535);
    EXPECT_EQ(Field(dump, "music", "musicHandle"), "\"./dat/music/" + U8(u8"村.ogg\""));
    const std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem", u8"村.ogg");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(Number(loops[0], "a"), 0);
    const std::vector<std::string> trace = Trace();
    const int spread = FirstPassAt(trace, 100, 0);
    const int talk = FirstPassAt(trace, 2, 1);
    ASSERT_GE(spread, 0);
    EXPECT_GT(talk - spread, 30) << "ルナ walks 70 px ahead first";
    EXPECT_GE(FirstPassAt(trace, 17, 1), 0);
}

// The elevator's door: before stage 7 Up rides straight to the first stop;
// from stage 7 it opens the menu of the stage, whose pages lead to the stop
// chosen (at stage 9: "これ以外", then "忘却ゾルネ:下層", room 26).
TEST_F(VillageSceneTest, TheHallsDoorRidesStraightOrThroughTheMenu) {
    struct Case {
        int stage;
        const char* preset;
        const char* rows;
        int room;
    };
    const Case cases[] = {
        {4, "--set flag[GatheringSeen]=1 ", "0", 11},
        {9, "", "2,0", 26},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(RunInRoom(7, 2, c.stage,
                            std::string(c.preset) + PlaceAndTalk(613, 196, 20) + " --talk " + c.rows +
                                " --frames 400 --stop-when sceneId=2"),
                  0)
            << Read("out.txt");
        const std::string dump = Read("d.json");
        EXPECT_EQ(Number(dump, "roomId"), c.room) << "stage " << c.stage;
        EXPECT_EQ(Number(dump, "previousRoomId"), 7) << "stage " << c.stage;
    }
}

// The secret room's elevator both ways: back from the hall the arrival sets
// the hero on the floor and leaves previousRoomId at 106; Up at the door
// then rides to the hall, whose own arrival plays (the trip began in room
// 0) and leaves previousRoomId at 7.
TEST_F(VillageSceneTest, TheSecretRoomsElevatorArrivesAndLeaves) {
    ASSERT_EQ(RunInRoom(0, 7, 21,
                        "--set arrivedByElevator=1 " + Input("1 -\n40 up\n41 -\n") +
                            " --frames 100 --stop-when previousRoomId=106"),
              0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 0);
    EXPECT_EQ(Number(dump, "playerY"), 304);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    ASSERT_EQ(RunInRoom(0, 7, 21,
                        "--set arrivedByElevator=1 " + Input("1 -\n40 up\n41 -\n") +
                            " --frames 100"),
              0)
        << Read("out.txt");
    dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 7);
    EXPECT_EQ(Number(dump, "previousRoomId"), 7);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
}

// --set-at names a pass from 1 and a value as --set does; anything else is
// refused like any bad option.
TEST_F(VillageSceneTest, TheRunnerRefusesBadSetAt) {
    EXPECT_EQ(RunReplay("--frames 1 --set-at 0:playerX=1"), 2);
    EXPECT_EQ(RunReplay("--frames 1 --set-at 2:playerX"), 2);
    EXPECT_EQ(RunReplay("--frames 1 --set-at playerX=1"), 2);
    EXPECT_EQ(RunReplay("--frames 3 --set-at 2:nothing=1"), 2);
    EXPECT_EQ(RunReplay("--frames 3 --set-at 2:playerX=1"), 0);
}
