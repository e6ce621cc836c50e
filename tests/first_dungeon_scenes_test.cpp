// The first dungeon's scenes played through the replay runner on the
// stand-in data, each from its guard to its end: room 11's first arrival
// and the later arrivals by elevator, the egg's scene with its fight set up
// in the same pass and the costume talk after it, the unlocks of rooms 19
// and 26, the locked door of room 22 and the locked exit of room 30, the
// bat's scene and the talk after its fight, and ガニメデ's scene and the
// talk after his fight.
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "replay_scene_fixture.h"

namespace {

class DungeonSceneTest : public ReplaySceneTest {
protected:
    // Runs the runner into a room, entered from `from`, at a story stage.
    int RunRoom(int room, int from, int stage, const std::string& args) {
        return RunReplay("--set sceneId=2 --set roomId=" + std::to_string(room) + " --set previousRoomId=" +
                         std::to_string(from) + " --set storyStage=" + std::to_string(stage) + " " + args);
    }
    // Runs the runner in a room already in play, without loading it, the
    // hero where he drops in at the top. The boss rooms' scenes drive him
    // down through the open room from there; the stand-in world lays a
    // floor under every arrival, this one too, which would hold him up.
    int RunDropIn(int room, int stage, int x, const std::string& args) {
        return RunRoom(room, room - 1, stage,
                       "--set sceneId=3 --set playerX=" + std::to_string(x) + " --set playerY=32 " + args);
    }
    // The fight's first enemy record in the dump.
    static std::string Enemy0(const std::string& json) {
        size_t at = json.find("\"enemy0\":");
        return at == std::string::npos ? "<none>" : json.substr(at + 9, json.find('}', at) - at - 8);
    }
    // The fight a scene's end set up, as the dump of that pass shows it:
    // running, its records counted, the boss in slot 0 (kind, place, full
    // HP as its maximum), and the fight's music from its loop point.
    struct Fight {
        int records, kind, x, y, hp;
        const char8_t* music;
        const char8_t* musicName;
        int loopMs;
    };
    void ExpectFightSetUp(const std::string& dump, const Fight& fight) const {
        EXPECT_EQ(Number(dump, "bossFightActive"), 1) << "set up in the pass the scene ended";
        EXPECT_EQ(Number(dump, "enemyCount"), fight.records);
        std::string boss = Enemy0(dump);
        EXPECT_EQ(Number(boss, "state"), 1) << boss;
        EXPECT_EQ(Number(boss, "kind"), fight.kind) << boss;
        EXPECT_EQ(Number(boss, "x"), fight.x);
        EXPECT_EQ(Number(boss, "y"), fight.y);
        EXPECT_EQ(Number(boss, "hp"), fight.hp);
        EXPECT_EQ(Number(boss, "maxHp"), fight.hp);
        EXPECT_EQ(Text(dump, "music"), U8(fight.music));
        EXPECT_EQ(LoopPoint(fight.musicName), fight.loopMs);
    }
    // Plays of a sound file with a play type (0 holds the game until it ends).
    int Plays(const char8_t* file, int playType) const {
        int n = 0;
        for (const std::string& line : LoggedCalls("PlaySoundMem", file)) n += Number(line, "a") == playType;
        return n;
    }
    // The hero's x at the end of the pass in which an unlock scene's set-up
    // ran (its next step is 100).
    double PlayerXWhenSetUp() const {
        for (const std::string& line : Trace()) {
            if (Number(line, "eventStep") == 100) return Number(line, "playerX");
        }
        return -1;
    }
};

}  // namespace

// The first ride down: the ride's end and the door (blocking sounds), the
// friends' talk, the telephone ringing twice and ルナ's five presses of its
// buttons, all held to their ends; the first answer makes the hero
// "頼りになる" (4), and the end sets flag 8 with the hero where the door
// left him and the friends' music at its loop point.
TEST_F(DungeonSceneTest, Room11FirstArrivalSetsFlag8WithItsBlockingSounds) {
    ASSERT_EQ(
        RunRoom(11, 7, 4, "--set arrivedByElevator=1 --frames 8000 --talk 0 --stop-when flag[FirstArrivalSeen]=1"), 0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::FirstArrivalSeen), 1);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Number(dump, "messageWindowState"), 0);
    EXPECT_EQ(Number(dump, "epithetIndex"), 4);
    EXPECT_EQ(Number(dump, "roomId"), 11);
    EXPECT_EQ(Number(dump, "playerX"), 139);
    EXPECT_EQ(Number(dump, "playerY"), 304);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/子供達のテーマ.ogg"));
    EXPECT_EQ(LoopPoint(u8"子供達のテーマ"), 5850);
    EXPECT_EQ(Plays(u8"エレベーター移動", 0), 1);
    EXPECT_EQ(Plays(u8"携帯電話鳴る", 0), 2);
    EXPECT_EQ(Plays(u8"決定", 0), 5);
    EXPECT_EQ(Plays(u8"ドア　プシュー", 1), 2);
    EXPECT_EQ(LoggedCalls("WaitTimer").size(), 4u) << "ルナ looks about her, half a second each way";
    // The door picture is held for 45 passes within the frame of step 1.
    EXPECT_GE(Number(dump, "flips"), 44);
    EXPECT_TRUE(WentThrough(49));
}

// A ride down to a stop (room 11 once its first arrival has played, rooms
// 19 and 26 always) plays the short arrival: the door picture held with the
// door's sound twice, the hero set on the floor, and previousRoomId the
// stop's own id.
TEST_F(DungeonSceneTest, RidesDownPlayTheShortArrivalAtEachStop) {
    for (int stop : {11, 19, 26}) {
        ASSERT_EQ(RunRoom(stop, 7, 10,
                          "--set arrivedByElevator=1 --set flag[FirstArrivalSeen]=1 --frames 20 "
                          "--stop-when previousRoomId=" +
                              std::to_string(stop)),
                  0)
            << Read("out.txt");
        std::string dump = Read("d.json");
        EXPECT_EQ(Number(dump, "previousRoomId"), stop);
        EXPECT_EQ(Number(dump, "playerY"), 304) << stop;
        EXPECT_EQ(Number(dump, "eventActive"), 0) << stop;
        EXPECT_GE(Number(dump, "flips"), 44) << stop;
        EXPECT_EQ(Plays(u8"ドア　プシュー", 1), 2) << stop;
        EXPECT_EQ(Plays(u8"エレベーター移動", 0), 0) << stop;
        EXPECT_TRUE(LoggedCalls("SetLoopPosSoundMem", u8"子供達のテーマ").empty()) << stop;
    }
}

// A ride down to room 19 at stage 7 or to room 26 at stage 9, before the
// hero has walked in there: the hero steps out beside the door, inside the
// unlock scene's reach, and both run on the one event record. The arrival
// plays first and whole (its picture held for 44 flips, the door's sound
// twice, previousRoomId the stop's id); the unlock starts only after it,
// from its set-up, and ends with its flag.
TEST_F(DungeonSceneTest, RideDownBeforeTheUnlockPlaysTheArrivalFirst) {
    struct Case {
        int stop, stage, flag;
    };
    for (const Case& c : {Case{19, 7, StoryFlag::MiddleUnlockSeen}, Case{26, 9, StoryFlag::LowerUnlockSeen}}) {
        ASSERT_EQ(RunRoom(c.stop, 7, c.stage,
                          "--set arrivedByElevator=1 --frames 6000 --talk 0 --stop-when " + FlagEntry(c.flag) + "=1"),
                  0)
            << Read("out.txt");
        const std::string dump = Read("d.json");
        EXPECT_EQ(Flag(dump, c.flag), 1) << c.stop;
        EXPECT_EQ(Number(dump, "previousRoomId"), c.stop) << c.stop;
        EXPECT_EQ(Plays(u8"ドア　プシュー", 1), 2) << c.stop;
        EXPECT_EQ(PlayerXWhenSetUp(), 250) << c.stop;
        const std::vector<std::string> trace = Trace();
        size_t hold = trace.size(), setUp = trace.size();
        for (size_t i = 1; i < trace.size(); i++) {
            if (hold == trace.size() && Number(trace[i], "flips") - Number(trace[i - 1], "flips") >= 44) hold = i;
            if (setUp == trace.size() && Number(trace[i], "eventStep") == 100) setUp = i;
        }
        ASSERT_LT(hold, trace.size()) << c.stop << ": the door picture is held";
        EXPECT_LT(hold, setUp) << c.stop << ": before the unlock begins";
    }
}

// The egg's scene from the drop to its end: the hero lands at y 374, the
// second answer makes him "非主人公的" (8), and in the pass that sets flag 9
// the egg is set up (kind 7, 200 HP, at (537, 315)) and the boss music
// plays from its loop point 2060.
TEST_F(DungeonSceneTest, Room15EggSceneEndsWithTheEggSetUpInTheSamePass) {
    ASSERT_EQ(RunDropIn(15, 4, 320, "--frames 8000 --talk 1 --stop-when flag[EggIntroSeen]=1"), 0) << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::EggIntroSeen), 1);
    ExpectFightSetUp(dump, {1, 7, 537, 315, 200, u8"./dat/music/ボス戦.ogg", u8"ボス戦", 2060});
    EXPECT_EQ(Number(Enemy0(dump), "behaviour"), 6);
    EXPECT_EQ(Number(dump, "epithetIndex"), 8);
    // Set down at 374; the end's frame lets him fall a fraction of a pixel,
    // the room having no floor in this run.
    EXPECT_NEAR(Number(dump, "playerY"), 374, 0.5);
    EXPECT_EQ(Number(dump, "playerJumping"), 0);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Plays(u8"ボス卵でバウンド", 1), 1);
    EXPECT_EQ(Plays(u8"ボス卵壁激突", 1), 1);
    EXPECT_TRUE(WentThrough(29)) << "the second answer";
    EXPECT_FALSE(WentThrough(26));
}

// At stage 7 the costume talk runs at once; answered with "教えて下さい先生！"
// it teaches the menu; its end sets flag 11, and from then on the right
// exit leads to room 19.
TEST_F(DungeonSceneTest, Room15CostumeTalkOpensFormSwitchingAndTheExit) {
    ASSERT_EQ(RunRoom(15, 14, 7, "--frames 3000 --talk 1 --stop-when roomId=19" + Input("1 right\n")), 0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::FormSwitchEnabled), 1);
    EXPECT_EQ(Number(dump, "roomId"), 19);
    EXPECT_EQ(Number(dump, "previousRoomId"), 15);
    EXPECT_TRUE(WentThrough(6)) << "the lesson";
    EXPECT_EQ(LoopPoint(u8"子供達のテーマ"), 5850);
    EXPECT_EQ(Plays(u8"ドア　プシュー", 1), 1);
}

// Before flag 11 the right exit does nothing, even at stage 6.
TEST_F(DungeonSceneTest, Room15ExitStaysShutBeforeTheCostumeTalk) {
    ASSERT_EQ(RunRoom(15, 14, 6, "--frames 300" + Input("1 right\n")), 0) << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 15);
    EXPECT_GE(Number(dump, "playerX"), 620) << "he stands in the exit's zone";
}

// Room 19 at stage 7: walking in from room 15 the hero reaches x 250, the
// scene puts him there, ルナ unlocks the elevator (its sound held to its
// end) and the end sets flag 12.
TEST_F(DungeonSceneTest, Room19UnlockPlacesTheHeroAndSetsFlag12) {
    ASSERT_EQ(RunRoom(19, 15, 7, "--frames 3000 --talk 0 --stop-when flag[MiddleUnlockSeen]=1" + Input("1 right\n")), 0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::MiddleUnlockSeen), 1);
    EXPECT_EQ(PlayerXWhenSetUp(), 250);
    EXPECT_EQ(Number(dump, "playerY"), 304);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Plays(u8"決定", 0), 1);
    EXPECT_EQ(LoopPoint(u8"子供達のテーマ"), 5850);
}

// Room 22's locked door: Up there brings up the notice; confirmed, it ends
// and the room is as before. Once the guardian of room 54 has fallen the
// same press enters room 23.
TEST_F(DungeonSceneTest, Room22LockedDoorAnswersUpWithItsNoticeUntilRoom54IsWon) {
    ASSERT_EQ(RunRoom(22, 23, 7, "--frames 200 --talk 0" + Input("1 -\n30 up\n31 -\n")), 0) << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 22);
    EXPECT_EQ(Number(dump, "talkZone"), 0);
    EXPECT_EQ(Number(dump, "messageWindowState"), 0);
    bool noticed = false;
    for (const std::string& line : Trace()) {
        noticed = noticed || line.find(U8(u8"ロックされている。")) != std::string::npos;
    }
    EXPECT_TRUE(noticed);
    ASSERT_EQ(
        RunRoom(22, 23, 7, "--set flag[Guardian54Beaten]=1 --frames 60 --stop-when sceneId=2" + Input("1 -\n30 up\n")),
        0)
        << Read("out.txt");
    dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 23);
    EXPECT_EQ(Number(dump, "previousRoomId"), 22);
}

// The bat's scene: the third answer makes the hero "運否天賦の" (12); in the
// pass that sets flag 20 the bat and its four waiting bats are set up and
// the boss music plays from 2060.
TEST_F(DungeonSceneTest, Room25BatSceneEndsWithTheBatSetUp) {
    ASSERT_EQ(RunDropIn(25, 7, 400, "--frames 8000 --talk 2 --stop-when flag[BatIntroSeen]=1"), 0) << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::BatIntroSeen), 1);
    ExpectFightSetUp(dump, {5, 8, 640, 310, 200, u8"./dat/music/ボス戦.ogg", u8"ボス戦", 2060});
    EXPECT_EQ(Number(dump, "epithetIndex"), 12);
    EXPECT_EQ(Plays(u8"バサッ", 1), 2);
    EXPECT_TRUE(WentThrough(34));
}

// Room 25 at stage 9: the narrator tells of the double jump, the friends
// talk, flag 21 is set, and the right exit leads on to room 26.
TEST_F(DungeonSceneTest, Room25DoubleJumpTalkOpensTheExit) {
    ASSERT_EQ(RunRoom(25, 26, 9, "--frames 3000 --talk 2 --stop-when roomId=26" + Input("1 right\n")), 0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::DoubleJumpSeen), 1);
    EXPECT_EQ(Number(dump, "roomId"), 26);
    EXPECT_EQ(Number(dump, "previousRoomId"), 25);
    EXPECT_EQ(Plays(u8"弾き", 1), 1);
    EXPECT_TRUE(WentThrough(9)) << "the third answer";
    EXPECT_TRUE(WentThrough(13));
}

// Room 26 at stage 9: the unlock, the call from じいや and ココ (the ringing
// and the answer held to their ends) and the way to the kingdom; flag 22.
TEST_F(DungeonSceneTest, Room26UnlockAndCallSetFlag22) {
    ASSERT_EQ(RunRoom(26, 25, 9, "--frames 6000 --talk 0 --stop-when flag[LowerUnlockSeen]=1" + Input("1 right\n")), 0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::LowerUnlockSeen), 1);
    EXPECT_EQ(PlayerXWhenSetUp(), 250);
    EXPECT_EQ(Plays(u8"携帯電話鳴る", 0), 2);
    EXPECT_EQ(Plays(u8"決定", 0), 2) << "the unlock and the answer";
    EXPECT_TRUE(WentThrough(230)) << "the frame between the answer and じいや's voice";
}

// Room 30's right edge: Right held there while room 56's lock holds brings
// up the notice again and again; once flag 45 is set the same input leaves
// for room 32.
TEST_F(DungeonSceneTest, Room30LockedExitNoticesUntilRoom56Unlocks) {
    ASSERT_EQ(RunRoom(30, 32, 9, "--frames 400 --talk 0" + Input("1 right\n")), 0) << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 30);
    int notices = 0;
    bool shown = false;
    for (const std::string& line : Trace()) {
        bool now = Number(line, "talkZone") == 19 && Number(line, "messageWindowState") > 0;
        if (now && !shown) notices++;
        shown = now;
    }
    EXPECT_GE(notices, 2) << "the notice comes again while Right is held";
    ASSERT_EQ(
        RunRoom(30, 32, 9, "--set flag[Room56Unlocked]=1 --frames 200 --stop-when sceneId=2" + Input("1 right\n")), 0)
        << Read("out.txt");
    dump = Read("d.json");
    EXPECT_EQ(Number(dump, "roomId"), 32);
    EXPECT_EQ(Number(dump, "previousRoomId"), 30);
}

// ガニメデ's scene: the music stops when he dashes in and starts again from
// its beginning when ルナ knows him; the second choice opens on its first
// line whatever the first one took; the answer "俺が一番強ければいいんだろ。"
// makes the hero "最強を目指す" (13); in the pass that sets flag 30 the robot
// is set up (kind 11, 350 HP at (516, 456)) and the big boss music plays
// from 6234.
TEST_F(DungeonSceneTest, Room33RobotSceneEndsWithTheRobotSetUp) {
    ASSERT_EQ(RunDropIn(33, 9, 320, "--frames 9000 --talk 2,1 --stop-when flag[GanymedeIntroSeen]=1"), 0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::GanymedeIntroSeen), 1);
    ExpectFightSetUp(dump, {1, 11, 516, 456, 350, u8"./dat/music/大ボス戦.ogg", u8"大ボス戦", 6234});
    EXPECT_EQ(LoopPoint(u8"緊迫"), 44586);
    EXPECT_EQ(Number(dump, "epithetIndex"), 13);
    EXPECT_EQ(Number(dump, "playerX"), 408) << "the hero stepped forward";
    EXPECT_EQ(LoggedCalls("StopSoundMem", u8"子供達のテーマ").size(), 1u);
    EXPECT_EQ(Plays(u8"子供達のテーマ", 3), 2) << "started, then again from its beginning";
    EXPECT_EQ(Plays(u8"ガニメデダッシュ", 1), 2);
    EXPECT_EQ(Plays(u8"ガニメデ衝突", 1), 1);
    int opensOn = -1;
    for (const std::string& line : Trace()) {
        if (opensOn < 0 && Number(line, "eventStep") == 57 && Number(line, "messageWindowState") == 4) {
            opensOn = static_cast<int>(Number(line, "choiceCursor"));
        }
    }
    EXPECT_EQ(opensOn, 0);
    EXPECT_TRUE(WentThrough(163)) << "the first choice's third line";
}

// Room 33 at stage 11: the talk after the fight tells of the gear without
// counting any item; flag 31 opens the exit to room 44.
TEST_F(DungeonSceneTest, Room33AfterTheFightFindsTheGearAndOpensTheExit) {
    ASSERT_EQ(RunRoom(33, 32, 11, "--frames 3000 --talk 0 --stop-when roomId=44" + Input("1 right\n")), 0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_EQ(Flag(dump, StoryFlag::GanymedeAfterSeen), 1);
    EXPECT_EQ(Number(dump, "roomId"), 44);
    for (int item = 0; item < 10; ++item) EXPECT_EQ(Byte(dump, 48 + item * 4), 0) << "item " << item;
    EXPECT_EQ(Plays(u8"アイテム入手", 1), 1);
    EXPECT_TRUE(WentThrough(190));
}
