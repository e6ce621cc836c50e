// Scenes of the hero's house played through the replay runner on the
// stand-in data: the first morning's narration typed and confirmed, the
// telephone call answered row by row to its end, the door and the save
// point; and the runner's own talk and stop options.
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "replay_scene_fixture.h"

namespace {

class EventSceneTest : public ReplaySceneTest {
protected:
    // Runs the runner in the house (room 1) at a story stage.
    int RunInHouse(int stage, const std::string& args) { return RunInRoom(1, 2, stage, args); }
};

}  // namespace

// The room loads in pass 1; the narration "朝だ…" types a character in
// passes 2, 4 and 6 (its empty lines 2 and 3 count as typed at once, so the
// window is in state 3 from the start); --talk confirms it with a fresh Z
// in pass 7, and pass 8 raises the story stage and ends the event.
TEST_F(EventSceneTest, TheFirstMorningTypesItsLineAndConfirmsWithAFreshZ) {
    ASSERT_EQ(RunInHouse(0, "--frames 100 --talk 0 --stop-when storyStage=1"), 0) << Read("out.txt");
    std::vector<std::string> trace = Trace();
    ASSERT_EQ(trace.size(), 8u) << Read("out.txt");
    const char8_t* rows[] = {u8"", u8"朝", u8"朝", u8"朝だ", u8"朝だ", u8"朝だ…", u8"", u8""};
    for (size_t pass = 0; pass < 8; ++pass) {
        const std::string& line = trace[pass];
        EXPECT_EQ(Field(line, "messageLines", "plate"), "[\"" + U8(rows[pass]) + "\",\"\",\"\"]") << "pass " << pass + 1;
        EXPECT_EQ(Number(line, "storyStage"), pass == 7 ? 1 : 0) << "pass " << pass + 1;
    }
    EXPECT_EQ(Number(trace[5], "messageWindowState"), 3);
    EXPECT_EQ(Number(trace[5], "eventActive"), 1);
    EXPECT_EQ(Number(trace[6], "eventStep"), 1) << "confirmed in pass 7";
    EXPECT_EQ(Number(trace[6], "messageWindowState"), 1) << "the window stays up, empty";
    EXPECT_EQ(Number(trace[7], "messageWindowState"), 0);
    EXPECT_EQ(Number(trace[7], "eventActive"), 0);
}

// Z pressed in the message's first pass confirms it before any typing; Z
// held from before the message confirms nothing, however long.
TEST_F(EventSceneTest, ZInTheFirstPassConfirmsAndAHeldZNever) {
    Write("first.txt", "1 -\n2 z\n3 -\n");
    ASSERT_EQ(RunInHouse(0, "--frames 3 --input " + dir_ + "/first.txt"), 0) << Read("out.txt");
    std::vector<std::string> trace = Trace();
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(Number(trace[1], "eventStep"), 1);
    EXPECT_EQ(Field(trace[1], "messageLines", "plate"), "[\"\",\"\",\"\"]");
    EXPECT_EQ(Number(trace[2], "storyStage"), 1);
    Write("held.txt", "1 z\n");
    ASSERT_EQ(RunInHouse(0, "--frames 120 --input " + dir_ + "/held.txt"), 0) << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "eventStep"), 0);
    EXPECT_EQ(Number(dump, "storyStage"), 0);
    EXPECT_EQ(Field(dump, "messageLines", "plate"), "[\"" + U8(u8"朝だ…") + "\",\"\",\"\"]");
}

// The telephone call at stage 15, answered with rows 1, 0 and 2: the fade-in
// sets the scene, the second choice opens on the row the first took, and
// the end leaves the hero in his normal form at (480, 305) with the epithet
// of the last answer ("逆襲の", 24) and the call's flag set.
TEST_F(EventSceneTest, TheTelephoneCallRunsToItsEndAnsweredRowByRow) {
    ASSERT_EQ(RunInHouse(15, "--set currentForm=3 --frames 6000 --talk 1,0,2 --stop-when flag[TelephoneCallSeen]=1"), 0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::TelephoneCallSeen), 1);
    EXPECT_EQ(Number(dump, "epithetIndex"), 24);
    EXPECT_EQ(Number(dump, "storyStage"), 15);
    EXPECT_EQ(Number(dump, "currentForm"), 0);
    EXPECT_EQ(Number(dump, "playerX"), 480);
    EXPECT_EQ(Number(dump, "playerY"), 305);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Number(dump, "messageWindowState"), 0);
    std::vector<std::string> trace = Trace();
    ASSERT_GT(trace.size(), 2u);
    EXPECT_EQ(Number(trace[1], "eventStep"), 6) << "the fade-in runs within pass 2";
    EXPECT_GE(Number(trace[1], "flips"), 2 + 254) << "its 254 flips among them";
    // The steps the answers lead through, and the row each choice opens on.
    bool through162 = false, through84 = false, through88 = false, through22 = false;
    int opensOn = -1;
    for (const std::string& line : trace) {
        const int step = static_cast<int>(Number(line, "eventStep"));
        through162 = through162 || step == 162;
        through22 = through22 || step == 22;
        through84 = through84 || step == 84;
        through88 = through88 || step == 88;
        if (opensOn < 0 && step == 83 && Number(line, "messageWindowState") == 4) {
            opensOn = static_cast<int>(Number(line, "choiceCursor"));
        }
    }
    EXPECT_TRUE(through162) << "row 1 of the first choice";
    EXPECT_FALSE(through22);
    EXPECT_TRUE(through84) << "row 0 of the second choice";
    EXPECT_FALSE(through88);
    EXPECT_EQ(opensOn, 1) << "the second choice opens on the first one's row";
}

// The door of the house: Up held since the hero arrived inside its zone
// does nothing; a fresh press takes him to the square.
TEST_F(EventSceneTest, TheHouseDoorWantsAFreshUp) {
    Write("in.txt", "1 up\n40 -\n42 up\n");
    ASSERT_EQ(RunInHouse(1, "--frames 100 --input " + dir_ + "/in.txt --stop-when sceneId=2"), 0) << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "passes"), 42);
    EXPECT_EQ(Number(dump, "roomId"), 2);
    EXPECT_EQ(Number(dump, "previousRoomId"), 1);
}

// The save point: the hero walks to the penguin, jumping the raised step
// the stand-in world lays for the family house that shares the room's
// terrain, and presses Up: full hit points and the save screen.
TEST_F(EventSceneTest, TheHouseSavePointOpensTheSaveScreen) {
    Write("in.txt", "1 -\n10 right\n31 right,z\n41 right\n86 -\n120 up\n");
    ASSERT_EQ(RunInHouse(1, "--set playerHp=7 --frames 200 --input " + dir_ + "/in.txt --stop-when sceneId=7"), 0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "passes"), 120);
    EXPECT_EQ(Number(dump, "playerHp"), 60);
    EXPECT_EQ(Number(dump, "roomId"), 1);
}

// Bad talk rows and stop conditions are refused like any bad option.
TEST_F(EventSceneTest, TheRunnerRefusesBadTalkRowsAndStopConditions) {
    EXPECT_EQ(RunInHouse(0, "--frames 1 --talk 3"), 2);
    EXPECT_EQ(RunInHouse(0, "--frames 1 --talk 0,x"), 2);
    EXPECT_EQ(RunInHouse(0, "--frames 1 --stop-when nothing=1"), 2);
    EXPECT_EQ(RunInHouse(0, "--frames 1 --stop-when flag[200]=1"), 2);
    EXPECT_EQ(RunInHouse(0, "--frames 1 --stop-when eventStep"), 2);
}
