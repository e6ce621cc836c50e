// The nadir played through the runner: the kingdom's first look in room 87,
// the defence line's guardian rooms that shut the hero in until their
// guardian falls, and the spider's room from the friends' arrival to the
// fight and from the celebration to the open exits.
#include <string>

#include "frame/story_flags.h"
#include "replay_scene_fixture.h"

namespace {

class NadirTest : public ReplaySceneTest {
protected:
    // The hero put at (x, y) in a room at a stage: a load from the room
    // itself keeps him where he is put.
    int RunPlaced(int room, int stage, int x, int y, const std::string& args) {
        return RunInRoom(room, room, stage,
                         "--set playerX=" + std::to_string(x) + " --set playerY=" + std::to_string(y) + " " + args);
    }
};

}  // namespace

// Room 87 at stage 17: once the hero walks to x 380 the friends appear on
// his spot, walk left, talk and leave; the scene is seen once.
TEST_F(NadirTest, TheKingdomEntranceScenePlaysOnce) {
    ASSERT_EQ(RunPlaced(87, 17, 390, 290, "--frames 4000 --talk 0 --stop-when flag[KingdomEntranceSeen]=1"), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::KingdomEntranceSeen), 1);
    EXPECT_EQ(Number(dump, "playerX"), 380);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/子供達のテーマ.ogg"));
}

// Room 96 at stage 17: nothing happens left of x 320; the step across it
// plays the sound and places the four guardians.
TEST_F(NadirTest, Room96SetsUpFourGuardiansOnceTheHeroReachesX320) {
    ASSERT_EQ(RunPlaced(96, 17, 250, 100, "--frames 300 --stop-when bossFightActive=1" + Input("1 -\n80 right\n")), 0)
        << Read("out.txt");
    // The script runs before the hero moves in a pass: the set-up comes in
    // the pass after the one that took him across x 320.
    const std::vector<std::string> trace = Trace();
    ASSERT_GE(trace.size(), 3u);
    const std::string& setUp = trace.back();
    const std::string& crossed = trace[trace.size() - 2];
    const std::string& short_ = trace[trace.size() - 3];
    EXPECT_EQ(Number(setUp, "enemyCount"), 4);
    EXPECT_GE(Number(crossed, "playerX"), 320);
    EXPECT_NE(Number(crossed, "enemyCount"), 4);
    EXPECT_LT(Number(short_, "playerX"), 320);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"ペコ装着").size(), 1u);
}

// A defence-line guardian room: before its guardian is beaten the hero
// cannot leave; after it, the quiet end sets the room's flag in the first
// frame on the ground and the exit works.
TEST_F(NadirTest, ADefenceLineRoomOpensOnlyAfterItsGuardian) {
    struct Case {
        const char* flags;
        int room;
        int cleared;
    };
    const Case cases[] = {{"", 98, 0}, {"--set flag[Guardian98Beaten]=1", 97, 1}};
    for (const Case& c : cases) {
        ASSERT_EQ(RunPlaced(98, 17, 30, 100, std::string(c.flags) + " --frames 200 --stop-when sceneId=2" +
                                                 Input("1 -\n80 left\n")),
                  0)
            << Read("out.txt");
        const std::string dump = Dump();
        EXPECT_EQ(Number(dump, "roomId"), c.room) << c.flags;
        EXPECT_EQ(Flag(dump, StoryFlag::Room98Cleared), c.cleared) << c.flags;
    }
}

// Room 102 at stage 17: each reply sets its own epithet and plays its own
// lines with the spider's drop, and all of them end in the fight.
TEST_F(NadirTest, EachReplyDropsTheSpiderItsOwnWayIntoTheFight) {
    struct Case {
        const char* row;
        int epithet;
        int dropStep;
        int afterDrop;
    };
    const Case cases[] = {{"0", 25, 166, 160}, {"1", 26, 22, 24}, {"2", 27, 29, 30}};
    for (const Case& c : cases) {
        ASSERT_EQ(RunPlaced(102, 17, 330, 300,
                            std::string("--frames 4000 --talk ") + c.row + " --stop-when bossFightActive=1"),
                  0)
            << Read("out.txt");
        const std::string dump = Dump();
        EXPECT_EQ(Number(dump, "epithetIndex"), c.epithet) << "row " << c.row;
        EXPECT_EQ(Flag(dump, StoryFlag::SpiderSceneSeen), 1);
        EXPECT_EQ(Number(dump, "enemyCount"), 3);
        EXPECT_EQ(Number(dump, "playerY"), 431);
        EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/ボス戦.ogg"));
        int dropFrames = 0;
        bool after = false;
        for (const std::string& line : Trace()) {
            const int step = static_cast<int>(Number(line, "eventStep"));
            if (step == c.dropStep) dropFrames++;
            after = after || step == c.afterDrop;
        }
        // The pass that confirms the message before ends on the drop's step,
        // then 64 frames of 8 pixels take the body from -150 to 360, the last
        // of them ending on the next step.
        EXPECT_EQ(dropFrames, 64) << "row " << c.row;
        EXPECT_TRUE(after) << "row " << c.row;
    }
}

// Room 102 at stage 19: the scene runs once the hero stands, and its end
// opens both exits; before it (stage 18) the room is shut.
TEST_F(NadirTest, TheStage19SceneOpensBothExits) {
    struct Case {
        int stage;
        int x;
        const char* direction;
        int room;
    };
    const Case cases[] = {
        {19, 30, "left", 101},
        {19, 610, "right", 106},
        {18, 30, "left", 102},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(RunPlaced(102, c.stage, c.x, 300,
                            "--frames 3000 --talk 0 --stop-when sceneId=2" +
                                Input(std::string("1 -\n2000 ") + c.direction + "\n")),
                  0)
            << Read("out.txt");
        const std::string dump = Dump();
        EXPECT_EQ(Number(dump, "roomId"), c.room) << c.stage << " " << c.direction;
        EXPECT_EQ(Flag(dump, StoryFlag::SpiderAfterSeen), c.stage == 19 ? 1 : 0);
        if (c.stage == 19) {
            EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/天底.ogg"));
            EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"弾き").size(), 1u);
        }
    }
}
