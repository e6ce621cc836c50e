// Scenes of the hangar and the deep layer played through the replay runner
// on the stand-in data: the hangar scene and its talks with the departure by
// vehicle, the rose lock, the records room, the meeting in room 148, レディ's
// chamber before and after her fight, and the hall of the great door; and
// the door tables of rooms 137 to 149.
#include <string>
#include <vector>

#include "events/room_fixtures.h"
#include "frame/story_flags.h"
#include "story/rooms/fixture_registry.h"
#include "replay_scene_fixture.h"

namespace {

class DeepLayerSceneTest : public ReplaySceneTest {
protected:
    static int FirstWithStep(const std::vector<std::string>& trace, int step) {
        for (size_t i = 0; i < trace.size(); ++i) {
            if (Number(trace[i], "eventStep") == step) return static_cast<int>(i);
        }
        return -1;
    }
    static int CountWithStep(const std::vector<std::string>& trace, int step) {
        int count = 0;
        for (const std::string& line : trace) count += Number(line, "eventStep") == step ? 1 : 0;
        return count;
    }
    static bool Visits(const std::vector<std::string>& trace, int step) { return FirstWithStep(trace, step) >= 0; }
};

}  // namespace

// Stage 21, the first visit to the hangar: the hero walks in to x 370 in 90
// passes, the weapon rises over 50 counts of the sky garden, and the end
// sends the party up to room 139 with the castle theme.
TEST_F(DeepLayerSceneTest, TheHangarSceneShowsTheWeaponAndSendsThePartyUp) {
    ASSERT_EQ(RunInRoom(140, 139, 21, "--frames 20000 --talk 0 --stop-when flag[HangarSceneSeen]=1"), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::HangarSceneSeen), 1);
    EXPECT_EQ(Number(dump, "sceneId"), 2);
    EXPECT_EQ(Number(dump, "roomId"), 139);
    EXPECT_EQ(Number(dump, "previousRoomId"), 140);
    EXPECT_NE(dump.find(U8(u8"城.ogg")), std::string::npos);
    const std::vector<std::string> trace = Trace();
    const int placed = FirstWithStep(trace, 2);
    ASSERT_GT(placed, 0);
    EXPECT_EQ(Number(trace[placed], "playerX"), 370);
    EXPECT_EQ(CountWithStep(trace, 1), 90) << "102 to 370 at 3 a pass";
    // The rise counts once every 10 frames: about 500 passes.
    const int rising = CountWithStep(trace, 17);
    EXPECT_GE(rising, 490);
    EXPECT_LE(rising, 510);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"mecha00.wav").size(), 1u);
    EXPECT_EQ(LoggedCalls("StopSoundMem", u8"mecha00.wav").size(), 1u);
    EXPECT_EQ(Number(trace[FirstWithStep(trace, 19)], "playerX"), 370) << "the hero is back after the pictures";
    EXPECT_FALSE(Visits(trace, 38));
}

// リベロ's first talk answered "当然だ、行こう。": the flag and the
// departure to the night sky (room 156); with the night flight seen, the
// later talk's same answer goes to room 157 instead.
TEST_F(DeepLayerSceneTest, LiberosAnswerTakesThePartyAboard) {
    ASSERT_EQ(RunInRoom(140, 139, 21,
                        "--set flag[HangarSceneSeen]=1 --set talkZone=4 --frames 3000 --talk 0 --stop-when sceneId=2"),
              0)
        << Read("out.txt");
    std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::LiberoFirstTalkHeard), 1);
    EXPECT_EQ(Number(dump, "roomId"), 156);
    EXPECT_EQ(Number(dump, "previousRoomId"), 140);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"乗り物.wav").size(), 1u);
    ASSERT_EQ(RunInRoom(140, 139, 21,
                        "--set flag[HangarSceneSeen]=1 --set flag[LiberoFirstTalkHeard]=1 "
                        "--set flag[NightFlightSeen]=1 --set talkZone=4 --set epithetIndex=5 --frames 3000 --talk 0 "
                        "--stop-when sceneId=2"),
              0);
    dump = Dump();
    EXPECT_EQ(Number(dump, "roomId"), 157);
    EXPECT_EQ(Number(dump, "epithetIndex"), 5) << "the answers keep the epithet";
}

// The other answers end the talk in the hangar; the first talk's flag is set
// whichever is chosen, so the next talk is the short one.
TEST_F(DeepLayerSceneTest, LiberosOtherAnswersEndTheTalkAndKeepTheParty) {
    ASSERT_EQ(RunInRoom(140, 139, 21,
                        "--set flag[HangarSceneSeen]=1 --set talkZone=4 --frames 3000 --talk 2 --stop-when "
                        "flag[LiberoFirstTalkHeard]=1"),
              0)
        << Read("out.txt");
    std::string dump = Dump();
    EXPECT_EQ(Number(dump, "roomId"), 140);
    EXPECT_EQ(Number(dump, "sceneId"), 3);
    EXPECT_EQ(Number(dump, "talkZone"), 0);
    EXPECT_TRUE(Visits(Trace(), 13));
    ASSERT_EQ(RunInRoom(140, 139, 21,
                        "--set flag[HangarSceneSeen]=1 --set flag[LiberoFirstTalkHeard]=1 --set talkZone=4 "
                        "--frames 3000 --talk 1 --stop-when talkZone=0"),
              0);
    const std::vector<std::string> trace = Trace();
    EXPECT_TRUE(Visits(trace, 3));
    EXPECT_FALSE(Visits(trace, 9)) << "the later talk is the short one";
    EXPECT_EQ(Number(Dump(), "roomId"), 140);
}

// The three elders' first talks set their flags; ココ's jumps from step 4 to
// step 6; a second talk is the later one and sets nothing.
TEST_F(DeepLayerSceneTest, TheHangarTalksSetTheirFirstTalkFlags) {
    const struct {
        int zone, flag, lastStep;
    } talks[] = {
        {1, StoryFlag::KokoFirstTalkHeard, 4}, {2, StoryFlag::JiiyaFirstTalkHeard, 6},
        {3, StoryFlag::KingFirstTalkHeard, 17},
    };
    for (const auto& talk : talks) {
        const std::string set = "--set flag[HangarSceneSeen]=1 --set talkZone=" + std::to_string(talk.zone);
        ASSERT_EQ(RunInRoom(140, 139, 21, set + " --frames 4000 --talk 0 --stop-when talkZone=0"), 0)
            << Read("out.txt");
        EXPECT_EQ(Flag(Dump(), talk.flag), 1) << "zone " << talk.zone;
        const std::vector<std::string> trace = Trace();
        EXPECT_TRUE(Visits(trace, talk.lastStep)) << "zone " << talk.zone;
        EXPECT_FALSE(Visits(trace, 5) && talk.zone == 1) << "ココ has no step 5";
    }
}

// Room 141's lower door: without the rose one notice and nothing more; with
// it two notices and the way down to room 142.
TEST_F(DeepLayerSceneTest, TheRoseLockOpensOnlyForTheRose) {
    const std::string up = " --talk 0" + Input("1 -\n5 up\n6 -\n");
    ASSERT_EQ(RunInRoom(141, 142, 21, "--frames 300" + up), 0) << Read("out.txt");
    std::string dump = Dump();
    EXPECT_EQ(Number(dump, "roomId"), 141);
    EXPECT_EQ(Flag(dump, StoryFlag::RoseLockOpen), 0);
    EXPECT_EQ(Number(dump, "talkZone"), 0) << "the notice has ended";
    EXPECT_TRUE(Visits(Trace(), 1));
    ASSERT_EQ(RunInRoom(141, 142, 21, "--set flag[LadySceneSeen]=1 --frames 300 --stop-when sceneId=2" + up), 0);
    dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::RoseLockOpen), 1);
    EXPECT_EQ(Number(dump, "roomId"), 142);
    EXPECT_EQ(Number(dump, "previousRoomId"), 141);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"デカドア.wav").size(), 1u);
    ASSERT_EQ(RunInRoom(141, 142, 21,
                        "--set flag[RoseLockOpen]=1 --frames 60 --stop-when sceneId=2" + Input("1 -\n5 up\n6 -\n")),
              0);
    EXPECT_EQ(Number(Dump(), "roomId"), 142) << "once open, an ordinary door";
}

// The records room: walking in to x 310 starts the reading; the unlocking
// plays its five sounds to their ends; the party gathers into the hero.
TEST_F(DeepLayerSceneTest, TheRecordsRoomIsReadToItsEnd) {
    ASSERT_EQ(
        RunInRoom(146, 60, 21, "--frames 20000 --talk 0 --stop-when flag[RecordsRoomSeen]=1" + Input("1 right\n")), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::RecordsRoomSeen), 1);
    EXPECT_NEAR(Number(dump, "playerX"), 310, 1) << "the party gathered into him; his run resumes in the last pass";
    EXPECT_EQ(Number(dump, "messageWindowState"), 0);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"se/決定.wav").size(), 3u);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"タイトル選択.wav").size(), 1u);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"セーブ決定.wav").size(), 1u);
    const std::vector<std::string> trace = Trace();
    EXPECT_FALSE(Visits(trace, 4));
    EXPECT_FALSE(Visits(trace, 50));
    EXPECT_TRUE(Visits(trace, 58));
}

// Room 148: the two scientists join once the hero reaches x 500; every
// answer of the choice leads on and the epithet stays.
TEST_F(DeepLayerSceneTest, TheScientistsJoinInRoom148) {
    ASSERT_EQ(RunInRoom(148, 142, 21,
                        "--set epithetIndex=7 --frames 20000 --talk 2 --stop-when flag[DeepMeetingSeen]=1" +
                            Input("1 right\n")),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::DeepMeetingSeen), 1);
    EXPECT_EQ(Number(dump, "epithetIndex"), 7);
    EXPECT_NEAR(Number(dump, "playerX"), 500, 1);
    EXPECT_EQ(Number(dump, "playerY"), 524);
    EXPECT_TRUE(Visits(Trace(), 11));
}

// レディ's meeting: left of x 335 nothing starts; walking there starts it, and
// the fight begins in the pass in which the last line is confirmed, with its
// music and four records.
TEST_F(DeepLayerSceneTest, LadysMeetingEndsInHerFight) {
    ASSERT_EQ(RunInRoom(147, 146, 21, "--frames 60"), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "eventActive"), 0);
    EXPECT_EQ(Flag(Dump(), StoryFlag::LadyMeetingSeen), 0);
    ASSERT_EQ(RunInRoom(147, 146, 21, "--frames 20000 --talk 0 --stop-when bossFightActive=1" + Input("1 right\n")), 0);
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::LadyMeetingSeen), 1);
    EXPECT_EQ(Number(dump, "enemyCount"), 4);
    EXPECT_EQ(Number(dump, "eventStep"), 0);
    EXPECT_NE(dump.find(U8(u8"レディ戦.ogg")), std::string::npos);
    const std::vector<std::string> trace = Trace();
    ASSERT_GT(trace.size(), 2u);
    EXPECT_EQ(Number(trace[trace.size() - 2], "eventStep"), 59) << "the last line confirmed one pass before";
    EXPECT_TRUE(Visits(trace, 11));
}

// After her fall: the ruins music, her white turn over 128 passes, the rose
// with its sound once and no item, the door back to room 146 open.
TEST_F(DeepLayerSceneTest, AfterLadysFallTheRoseOpensTheWayBack) {
    ASSERT_EQ(RunInRoom(147, 146, 21,
                        "--set flag[LadyMeetingSeen]=1 --set flag[LadyBeaten]=1 --set flag[LadyFallShown]=1 "
                        "--frames 20000 --talk 0 --stop-when flag[LadySceneSeen]=1"),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::LadySceneSeen), 1);
    EXPECT_NE(dump.find(U8(u8"遺跡.ogg")), std::string::npos);
    const std::vector<std::string> trace = Trace();
    EXPECT_EQ(CountWithStep(trace, 6), 128);
    EXPECT_EQ(CountWithStep(trace, 8), 128);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"アイテム入手.wav").size(), 1u);
    const GameState state = State(dump);
    for (int kind = 0; kind < 10; ++kind) EXPECT_EQ(state.itemCounts[kind], 0) << "kind " << kind;
    // The door: Up in its rectangle from the arrival.
    ASSERT_EQ(RunInRoom(147, 146, 21,
                        "--set flag[LadyMeetingSeen]=1 --set flag[LadyBeaten]=1 --set flag[LadyFallShown]=1 "
                        "--set flag[LadySceneSeen]=1 --frames 40 --stop-when sceneId=2" +
                            Input("1 -\n5 up\n6 -\n")),
              0);
    EXPECT_EQ(Number(Dump(), "roomId"), 146);
    EXPECT_EQ(Number(Dump(), "previousRoomId"), 147);
}

// The hall of the great door: the first talk at x 300 with its choice; the
// second only once the knight's scene is seen, at x 500 or less, ending with
// the great door open to room 152.
TEST_F(DeepLayerSceneTest, TheGreatDoorOpensAfterTheKnight) {
    ASSERT_EQ(RunInRoom(149, 148, 21,
                        "--set epithetIndex=3 --frames 20000 --talk 1 --stop-when flag[GreatDoorFirstSeen]=1" +
                            Input("1 right\n")),
              0)
        << Read("out.txt");
    std::string dump = Dump();
    EXPECT_EQ(Number(dump, "epithetIndex"), 3);
    std::vector<std::string> trace = Trace();
    EXPECT_TRUE(Visits(trace, 12));
    EXPECT_FALSE(Visits(trace, 11));
    // Without the knight's scene nothing happens on the way back.
    ASSERT_EQ(RunInRoom(149, 150, 21, "--set flag[GreatDoorFirstSeen]=1 --frames 200" + Input("1 left\n")), 0);
    EXPECT_EQ(Number(Dump(), "eventActive"), 0);
    ASSERT_EQ(RunInRoom(149, 150, 21,
                        "--set flag[GreatDoorFirstSeen]=1 --set flag[KnightSceneSeen]=1 --frames 20000 --talk 0 "
                        "--stop-when flag[GreatDoorOpen]=1" +
                            Input("1 left\n")),
              0);
    dump = Dump();
    EXPECT_NEAR(Number(dump, "playerX"), 500, 1);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"解除.wav").size(), 1u);
    // The great door: shut before, open after.
    const std::string up = Input("1 -\n5 up\n6 -\n");
    ASSERT_EQ(RunInRoom(149, 152, 21, "--set flag[GreatDoorFirstSeen]=1 --frames 40" + up), 0);
    EXPECT_EQ(Number(Dump(), "roomId"), 149);
    ASSERT_EQ(
        RunInRoom(
            149, 152, 21,
            "--set flag[GreatDoorFirstSeen]=1 --set flag[GreatDoorOpen]=1 --frames 40 --stop-when sceneId=2" + up),
        0);
    EXPECT_EQ(Number(Dump(), "roomId"), 152);
}

// The doors of rooms 137 to 149 as the rooms' plans give them: rectangle,
// rooms, sound.
TEST(DeepLayerDoors, EveryDoorMatchesThePlan) {
    struct Door {
        int room, left, right, top, bottom, to, sound;
    };
    const Door plan[] = {
        {137, 75, 147, 370, 450, 136, 5},    {137, 1045, 1120, 370, 450, 138, 5}, {138, 330, 370, 332, 400, 139, 1},
        {138, 36, 117, 330, 400, 137, 5},    {138, 594, 634, 332, 400, 143, 5},   {139, 72, 122, 135, 185, 138, 1},
        {139, 516, 566, 659, 709, 140, 1},   {140, 72, 122, 268, 318, 139, 1},    {141, 517, 567, 135, 185, 143, 1},
        {141, 72, 122, 659, 709, 142, 5},    {142, 72, 122, 135, 185, 141, 5},    {142, 516, 566, 659, 709, 148, 5},
        {143, 39, 89, 332, 382, 141, 1},     {143, 300, 340, 332, 382, 138, 5},   {143, 549, 599, 332, 382, 0, 1},
        {146, 40, 122, 239, 339, 60, 4},     {146, 518, 600, 239, 339, 147, 4},   {147, 40, 122, 361, 461, 146, 4},
        {148, 10, 62, 492, 550, 142, 5},     {148, 937, 990, 492, 550, 149, 5},   {149, 10, 62, 492, 550, 148, 5},
        {149, 737, 790, 492, 550, 150, 5},   {149, 350, 450, 492, 550, 152, 5},
    };
    for (const Door& door : plan) {
        const RoomFixtures* fixtures = FindRoomFixtures(door.room);
        ASSERT_NE(fixtures, nullptr) << "room " << door.room;
        bool found = false;
        for (const DoorFixture& d : fixtures->doors) {
            if (d.toRoom != door.to) continue;
            found = true;
            EXPECT_EQ(d.fromRoom, door.room);
            EXPECT_EQ(d.left, door.left) << door.room << " to " << door.to;
            EXPECT_EQ(d.right, door.right) << door.room << " to " << door.to;
            EXPECT_EQ(d.top, door.top) << door.room << " to " << door.to;
            EXPECT_EQ(d.bottom, door.bottom) << door.room << " to " << door.to;
            EXPECT_EQ(d.doorSound, door.sound) << door.room << " to " << door.to;
            EXPECT_EQ(d.entryPoint, 0);
        }
        EXPECT_TRUE(found) << door.room << " to " << door.to;
    }
}
