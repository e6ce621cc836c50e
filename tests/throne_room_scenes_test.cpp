// Scenes of the throne room, the palace's front corridor and its stairwell
// played through the replay runner on the stand-in data: the audience of
// stage 19, the rescue of stage 21, the quake in the corridor, the
// corridor's right-edge remark and its doors.
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "replay_scene_fixture.h"

namespace {

class ThroneRoomSceneTest : public ReplaySceneTest {
protected:
    // The index of the first pass whose event step ended as `step`, or -1.
    static int FirstWithStep(const std::vector<std::string>& trace, int step, size_t from = 0) {
        for (size_t i = from; i < trace.size(); ++i) {
            if (Number(trace[i], "eventStep") == step) return static_cast<int>(i);
        }
        return -1;
    }
    static int CountWithStep(const std::vector<std::string>& trace, int step) {
        int count = 0;
        for (const std::string& line : trace) count += Number(line, "eventStep") == step ? 1 : 0;
        return count;
    }
};

}  // namespace

// Stage 19: the hidden hero watches the captives' audience to its end; the
// game then loads room 110 as if from room 108, with the tension music on.
TEST_F(ThroneRoomSceneTest, TheAudienceRunsToItsEndAndLeavesForRoom110) {
    ASSERT_EQ(RunInRoom(137, 108, 19, "--frames 20000 --talk 0 --stop-when flag[ThroneAudienceSeen]=1"), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::ThroneAudienceSeen), 1);
    EXPECT_EQ(Number(dump, "sceneId"), 2);
    EXPECT_EQ(Number(dump, "roomId"), 110);
    EXPECT_EQ(Number(dump, "previousRoomId"), 108);
    EXPECT_NE(Dump().find(U8(u8"緊迫.ogg")), std::string::npos) << "the scene's music plays on";
    const std::vector<std::string> trace = Trace();
    ASSERT_GT(trace.size(), 3u);
    EXPECT_EQ(Number(trace[1], "eventStep"), 1) << "the fade-in runs inside the first pass in the room";
    EXPECT_GE(Number(trace[1], "flips") - Number(trace[0], "flips"), 254);
    for (const std::string& line : trace) {
        const int step = static_cast<int>(Number(line, "eventStep"));
        EXPECT_FALSE(step == 4 || step == 5 || (step >= 36 && step <= 57)) << "step " << step;
        if (Number(line, "sceneId") == 3) {
            EXPECT_EQ(Number(line, "playerY"), 800) << "the hero is held below the floor";
        }
    }
    // The wait before ホロ notices the intruders holds the game for a second.
    const int paused = FirstWithStep(trace, 33);
    ASSERT_GT(paused, 0);
    EXPECT_EQ(Number(trace[paused - 1], "eventStep"), 32);
    EXPECT_GE(Number(trace[paused], "clockMs") - Number(trace[paused - 1], "clockMs"), 1000);
    EXPECT_EQ(Number(trace[paused - 1], "messageWindowState"), 0);
}

// Once the audience has been seen, stage 19 leaves the hall to its doors.
TEST_F(ThroneRoomSceneTest, TheAudienceSeenLeavesOnlyTheDoors) {
    ASSERT_EQ(RunInRoom(137, 108, 19, "--set flag[ThroneAudienceSeen]=1 --frames 30"), 0) << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Number(dump, "roomId"), 137);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Number(dump, "eventStep"), 0);
    EXPECT_EQ(Text(dump, "music"), "<none>");
}

// Stage 21: the rescue from the fade-in to the door to room 138. The camera
// target pans left to 300, right to 630, drops with the hero from -20 to
// 425, pans to 750 and back to 560; step 4 lasts one pass and turns the
// music back to the tension theme; the steps never reached do not occur.
TEST_F(ThroneRoomSceneTest, TheRescueRunsToItsEndInRoom138) {
    ASSERT_EQ(RunInRoom(137, 136, 21, "--frames 40000 --talk 0 --stop-when flag[ThroneRescueSeen]=1"), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::ThroneRescueSeen), 1);
    EXPECT_EQ(Number(dump, "sceneId"), 2);
    EXPECT_EQ(Number(dump, "roomId"), 138);
    EXPECT_EQ(Number(dump, "previousRoomId"), 137);
    EXPECT_NE(dump.find(U8(u8"緊迫.ogg")), std::string::npos);
    const std::vector<std::string> trace = Trace();
    for (const std::string& line : trace) {
        const int step = static_cast<int>(Number(line, "eventStep"));
        EXPECT_FALSE(step == 5 || step == 59 || (step >= 71 && step <= 74) || step == 78 || step == 80 || step == 81)
            << "step " << step;
    }
    // Step 19: from 600 to 300 by 8 a pass.
    const int atDoor = FirstWithStep(trace, 20);
    ASSERT_GT(atDoor, 0);
    EXPECT_EQ(Number(trace[atDoor], "playerX"), 300);
    EXPECT_EQ(Number(trace[atDoor - 1], "playerX"), 304);
    EXPECT_EQ(Number(trace[atDoor - 1], "playerY"), 800);
    // Step 31 ends at 630 with the target above the view; step 32 falls 9 a pass.
    const int dropping = FirstWithStep(trace, 32);
    ASSERT_GT(dropping, 0);
    EXPECT_EQ(Number(trace[dropping], "playerX"), 630);
    EXPECT_EQ(Number(trace[dropping], "playerY"), -20);
    const int landed = FirstWithStep(trace, 33);
    ASSERT_GT(landed, 0);
    EXPECT_EQ(Number(trace[landed], "playerY"), 425);
    const int recoiled = FirstWithStep(trace, 34);
    ASSERT_GT(recoiled, 0);
    EXPECT_NE(trace[recoiled].find(U8(u8"城.ogg")), std::string::npos) << "the castle theme once リベロ has recoiled";
    EXPECT_EQ(Number(trace[FirstWithStep(trace, 38)], "playerX"), 750);
    EXPECT_EQ(Number(trace[FirstWithStep(trace, 48)], "playerX"), 560);
    EXPECT_EQ(CountWithStep(trace, 4), 1);
    const int tense = FirstWithStep(trace, 61);
    ASSERT_GT(tense, 0);
    EXPECT_EQ(Number(trace[tense - 1], "eventStep"), 4);
    EXPECT_NE(trace[tense].find(U8(u8"緊迫.ogg")), std::string::npos);
    // ルナ rises to 269 and the betrayal's blocking sword sound plays.
    EXPECT_FALSE(LoggedCalls("PlaySoundMem", u8"ホロ剣.wav").empty());
    EXPECT_FALSE(LoggedCalls("PlaySoundMem", u8"ワープ.wav").empty());
}

// Stage 21 in the corridor: the quake shakes for 40 passes, a 40-pass pause
// follows, then the eight lines; the hero stands at y 366 at the end.
TEST_F(ThroneRoomSceneTest, TheQuakeConversationPausesThenTalksToItsEnd) {
    ASSERT_EQ(RunInRoom(138, 137, 21, "--frames 5000 --talk 0 --stop-when flag[CorridorQuakeSeen]=1"), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::CorridorQuakeSeen), 1);
    EXPECT_EQ(Number(dump, "roomId"), 138);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    const std::vector<std::string> trace = Trace();
    EXPECT_EQ(CountWithStep(trace, 1), 40);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"ホロ鳳凰.wav").size(), 1u);
    const int first = FirstWithStep(trace, 2);
    ASSERT_GT(first, 0);
    EXPECT_FALSE(LoggedCalls("PlaySoundMem", u8"会話ON.wav").empty());
}

// The corridor's doors to rooms 137 and 143 answer Up only after the hangar
// scene; the door to the stairwell always does.
TEST_F(ThroneRoomSceneTest, TheCorridorsPalaceDoorsOpenAfterTheHangarScene) {
    const std::string up = "1 -\n5 up\n6 -\n";
    ASSERT_EQ(RunInRoom(138, 137, 21, "--set flag[CorridorQuakeSeen]=1 --frames 40" + Input(up)), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 138) << "the door to the throne room is shut";
    ASSERT_EQ(
        RunInRoom(138, 137, 21,
                  "--set flag[CorridorQuakeSeen]=1 --set flag[HangarSceneSeen]=1 --frames 40 --stop-when sceneId=2" +
                      Input(up)),
        0);
    EXPECT_EQ(Number(Dump(), "roomId"), 137);
    EXPECT_EQ(Number(Dump(), "previousRoomId"), 138);
    ASSERT_EQ(RunInRoom(138, 143, 21, "--set flag[CorridorQuakeSeen]=1 --frames 40" + Input(up)), 0);
    EXPECT_EQ(Number(Dump(), "roomId"), 138) << "the door to room 143 is shut";
    ASSERT_EQ(RunInRoom(138, 139, 21, "--set flag[CorridorQuakeSeen]=1 --frames 40 --stop-when sceneId=2" + Input(up)),
              0);
    EXPECT_EQ(Number(Dump(), "roomId"), 139);
    ASSERT_EQ(RunInRoom(139, 138, 21, "--frames 40 --stop-when sceneId=2" + Input(up)), 0);
    EXPECT_EQ(Number(Dump(), "roomId"), 138);
    EXPECT_EQ(Number(Dump(), "previousRoomId"), 139);
}

// Holding Right at the corridor's right edge brings ミミィ's remark, which
// ends on its confirm; holding Right again brings it back.
TEST_F(ThroneRoomSceneTest, TheRightEdgeAnswersWithARemarkEachTime) {
    ASSERT_EQ(RunInRoom(138, 143, 19, "--frames 600 --stop-when messageWindowState=3" + Input("1 right\n")), 0)
        << Read("out.txt");
    std::string dump = Dump();
    EXPECT_EQ(Number(dump, "talkZone"), 19);
    EXPECT_GE(Number(dump, "playerX"), 784);
    EXPECT_NE(dump.find(U8(u8"ツッコミのミミィ")), std::string::npos);
    // Confirmed, released, then held again: the remark comes back.
    ASSERT_EQ(RunInRoom(138, 143, 19, "--frames 900" + Input("1 right\n200 z\n201 -\n230 right\n")), 0);
    const std::vector<std::string> trace = Trace();
    int shown = 0;
    for (size_t i = 1; i < trace.size(); ++i) {
        shown += Number(trace[i], "talkZone") == 19 && Number(trace[i - 1], "talkZone") != 19 ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);
}
