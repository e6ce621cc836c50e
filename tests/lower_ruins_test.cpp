// The lower ruins played through the runner: a guardian room shuts the hero
// in until its lock scene has run, the lock halls' sealed doors wait for
// every lock, and the guard robot's meeting, fight start and gear scene.
#include <string>

#include "frame/story_flags.h"
#include "replay_scene_fixture.h"

namespace {

class LowerRuinsTest : public ReplaySceneTest {};

}  // namespace

// Room 74 at stage 15, entered from the hall: the guardian is placed in the
// first frame and Up at the door back does nothing.
TEST_F(LowerRuinsTest, AGuardianRoomShutsTheHeroInAtItsStage) {
    ASSERT_EQ(RunInRoom(74, 73, 15, "--frames 40" + Input("1 -\n20 up\n21 -\n")), 0) << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Number(dump, "roomId"), 74);
    EXPECT_EQ(Number(dump, "enemyCount"), 1);
    EXPECT_EQ(Flag(dump, StoryFlag::Room74Unlocked), 0);
}

// The guardian beaten: the click plays to its end, the notice is confirmed,
// the lock flag is set and the door back leads to the hall.
TEST_F(LowerRuinsTest, TheLockSceneOpensTheDoorBack) {
    ASSERT_EQ(RunInRoom(74, 73, 15,
                        "--set flag[Guardian74Beaten]=1 --frames 400 --talk 0 --stop-when sceneId=2" +
                            Input("1 -\n200 up\n201 -\n")),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::Room74Unlocked), 1);
    EXPECT_EQ(Number(dump, "roomId"), 73);
    EXPECT_EQ(Number(dump, "previousRoomId"), 74);
    EXPECT_EQ(Number(dump, "enemyCount"), 0) << "no fight once the guardian is beaten";
    const std::vector<std::string> clicks = LoggedCalls("PlaySoundMem", u8"ドア　ガチャ");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_NE(clicks[0].find("\"a\":0,"), std::string::npos) << clicks[0];
}

// Room 73's sealed door, from room 77's side: with two of its three locks
// open Up gives the notice; with all three the same press enters room 77.
TEST_F(LowerRuinsTest, TheSealedDoorWaitsForEveryLockOfItsHall) {
    struct Case {
        const char* flags;
        int room;
        int talkZone;
    };
    const Case cases[] = {
        {"--set flag[Room74Unlocked]=1 --set flag[Room75Unlocked]=1", 73, 19},
        {"--set flag[Room74Unlocked]=1 --set flag[Room75Unlocked]=1 --set flag[Room76Unlocked]=1", 77, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(RunInRoom(73, 77, 15, std::string(c.flags) + " --frames 24" + Input("1 -\n20 up\n21 -\n")), 0)
            << Read("out.txt");
        const std::vector<std::string> trace = Trace();
        ASSERT_GE(trace.size(), 21u);
        EXPECT_EQ(Number(trace[19], "roomId"), c.room) << c.flags;
        EXPECT_EQ(Number(trace[19], "talkZone"), c.talkZone) << c.flags;
        if (c.room == 73) {
            EXPECT_EQ(Text(Dump(), "plate"), U8(u8"[ 天の声 ]"));
            EXPECT_NE(Field(Dump(), "messageLines", "plate").find(U8(u8"厳")), std::string::npos);
        }
    }
}

// Room 86 at stage 15: the hero, still high in the room, drops to the floor
// 4 pixels a frame, the friends walk in, the talk runs (its choice keeps
// the epithet) and the fight starts in the frame the meeting ends, to the
// big boss music. (A load from the room itself keeps the hero where he is
// put.)
TEST_F(LowerRuinsTest, TheGuardRobotsMeetingStartsTheFight) {
    ASSERT_EQ(RunInRoom(86, 86, 15,
                        "--set playerX=300 --set playerY=300 --set epithetIndex=5 --frames 4000 --talk 1 "
                        "--stop-when bossFightActive=1"),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::GuardRobotMeetingSeen), 1);
    EXPECT_EQ(Number(dump, "enemyCount"), 1);
    EXPECT_EQ(Number(dump, "epithetIndex"), 5);
    EXPECT_EQ(Number(dump, "playerY"), 464);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/大ボス戦.ogg"));
    EXPECT_EQ(LoggedCalls("LoadSoundMem", u8"緊迫.ogg").size(), 1u);
}

// Room 86 at stage 17, the robot where his fall left him: he flies off, the
// gear is told of (no item changes), and the door on to room 87 opens.
TEST_F(LowerRuinsTest, TheGearSceneOpensTheDoorOn) {
    ASSERT_EQ(RunInRoom(86, 87, 17,
                        "--set actorX[4]=500 --set actorY[4]=456 --set itemCount[0]=3 --set itemCount[1]=4 "
                        "--frames 6000 --talk 0 --stop-when sceneId=2" +
                            Input("1 -\n5000 up\n5001 -\n")),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    const GameState state = State(dump);
    EXPECT_EQ(Flag(dump, StoryFlag::GuardRobotAfterSeen), 1);
    EXPECT_EQ(state.itemCounts[0], 3);
    EXPECT_EQ(state.itemCounts[1], 4);
    EXPECT_EQ(Number(dump, "roomId"), 87);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/子供達のテーマ.ogg"));
}

// Room 80's wall hurts the hero whose right edge reaches x 512 by 20 while
// its guardian lives (at any stage), and not once it is beaten.
TEST_F(LowerRuinsTest, Room80sWallHurtsOnlyWhileItsGuardianLives) {
    for (int beaten : {0, 1}) {
        ASSERT_EQ(RunInRoom(80, 80, 16,
                            "--set playerX=470 --set playerY=280 --set flag[Guardian80Beaten]=" +
                                std::to_string(beaten) + " --frames 90" + Input("1 -\n40 right\n")),
                  0)
            << Read("out.txt");
        EXPECT_EQ(Number(Dump(), "playerHp"), beaten == 1 ? 60 : 40) << "beaten " << beaten;
    }
}

// An arrival by elevator sets the hero on the floor, shows the open door
// with two hisses, and writes the room the stop's end names, so a later load
// does not play it again.
TEST_F(LowerRuinsTest, ElevatorArrivalsSetTheHeroDownAndForgetTheRide) {
    struct Case {
        int room;
        int stage;
        int floor;
        int previousAfter;
    };
    const Case cases[] = {{71, 15, 304, 71}, {87, 16, 304, 26}, {106, 18, 311, 106}};
    for (const Case& c : cases) {
        ASSERT_EQ(RunInRoom(c.room, 7, c.stage, "--set arrivedByElevator=1 --frames 5"), 0) << Read("out.txt");
        const std::vector<std::string> trace = Trace();
        ASSERT_EQ(trace.size(), 5u);
        EXPECT_EQ(Number(trace[2], "playerY"), c.floor) << c.room;
        EXPECT_EQ(Number(trace[3], "previousRoomId"), c.previousAfter) << c.room;
        EXPECT_EQ(Number(trace[3], "eventActive"), 0) << c.room;
        EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"ドア　プシュー").size(), 2u) << c.room;
    }
}
