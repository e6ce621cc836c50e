// The training ground (room 10) played through the replay runner: the
// lessons and their menus by story stage, the ways out of the room (each
// of which deletes the explanation boards), the duel's offer and set-up,
// and the talk after the duel with its orb; and the boards drawn by the
// lesson's steps, in-process.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "event_fixture.h"
#include "replay_scene_fixture.h"

#include "frame/story_flags.h"
#include "story/rooms/room_scripts.h"
#include "frame/game_state.h"
#include "world/room_loader.h"

namespace {

constexpr int kTrainingGround = 10;
constexpr int kSquare = 2;

class TrainingGroundTest : public ReplaySceneTest {
protected:
    int Lesson(int stage, const std::string& rows, const std::string& more = "") {
        return RunInRoom(kTrainingGround, kSquare, stage, "--frames 6000 --talk " + rows + " --stop-when sceneId=2 " + more);
    }

    // The handles the room loader loaded the boards into, and whether every
    // one of them was deleted since.
    void ExpectBoardsDeleted() const {
        std::set<int> loaded, deleted;
        for (const std::string& line : LoggedCalls("LoadGraph")) {
            if (line.find(U8(u8"/board/説明")) != std::string::npos) loaded.insert(static_cast<int>(Number(line, "handle")));
        }
        for (const std::string& line : LoggedCalls("DeleteGraph")) deleted.insert(static_cast<int>(Number(line, "handle")));
        EXPECT_EQ(loaded.size(), 11u);
        for (int handle : loaded) EXPECT_TRUE(deleted.count(handle)) << "board " << handle << " left loaded";
    }
    // The loop point the last start of a music file was given.
    int LoopPoint(const char8_t* file) const {
        int loop = -1;
        for (const std::string& line : LoggedCalls("SetLoopPosSoundMem")) {
            if (Text(line, "file") == U8(file)) loop = static_cast<int>(Number(line, "a"));
        }
        return loop;
    }
    // The run left for the square as the room's exits do.
    void ExpectBackInTheSquare(const char8_t* music) const {
        std::string dump = Dump();
        EXPECT_EQ(Number(dump, "roomId"), kSquare);
        EXPECT_EQ(Number(dump, "previousRoomId"), kTrainingGround);
        EXPECT_EQ(Number(dump, "eventActive"), 0);
        EXPECT_EQ(Number(dump, "eventStep"), 0);
        EXPECT_EQ(Number(dump, "messageWindowState"), 0);
        EXPECT_EQ(Text(dump, "music"), U8(music));
        EXPECT_EQ(LoopPoint(music), 0);
        EXPECT_NE(LoggedCalls("PlaySoundMem").back().find(U8(u8"走り去る足音.wav")), std::string::npos);
        EXPECT_EQ(State(dump).eventFlags[StoryFlag::TrainerDuel], 0);
        ExpectBoardsDeleted();
    }
};

}  // namespace

// The first menu offers what the story stage has opened: its first row
// leads into jumping, the double jump or the air dash, its second into
// attacking or the special attacks.
TEST_F(TrainingGroundTest, TheFirstMenuFollowsTheStoryStage) {
    struct Case {
        int stage;
        int firstRowStep;
        int secondRowStep;
    } cases[] = {{8, 2, 10}, {9, 40, 10}, {12, 40, 10}, {13, 40, 50}, {14, 40, 50}, {15, 70, 50}, {21, 70, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        const int steps[2] = {c.firstRowStep, c.secondRowStep};
        for (int row = 0; row < 2; ++row) {
            ASSERT_EQ(RunInRoom(kTrainingGround, kSquare, c.stage,
                                "--frames 600 --talk " + std::to_string(row) + " --stop-when eventStep=" +
                                    std::to_string(steps[row])),
                      0)
                << Read("out.txt");
            std::vector<int> expected = {0, 1, steps[row]};
            EXPECT_EQ(Steps(), expected) << "row " << row;
        }
    }
}

// Every way out of the room (enough of the lesson, off to save, off for
// dumplings) takes the hero back to the square with the village music of
// the stage and deletes the eleven boards.
TEST_F(TrainingGroundTest, EveryWayOutOfTheLessonDeletesTheBoards) {
    struct Case {
        int stage;
        const char* rows;
        int through;
        const char8_t* music;
    } cases[] = {
        {1, "2,2,1", 270, u8"./dat/music/村.ogg"},
        {14, "2,2,1", 270, u8"./dat/music/村.ogg"},
        {15, "2,2,1", 270, u8"./dat/music/ルナのいない村.ogg"},
        {21, "2,2,0,1", 38, u8"./dat/music/ルナのいない村.ogg"},
        {21, "2,2,0,2", 39, u8"./dat/music/ルナのいない村.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stage ") + std::to_string(c.stage) + " rows " + c.rows);
        ASSERT_EQ(Lesson(c.stage, c.rows), 0) << Read("out.txt");
        EXPECT_TRUE(WentThrough(c.through));
        EXPECT_FALSE(WentThrough(120)) << "no duel";
        ExpectBackInTheSquare(c.music);
    }
}

// The duel's offer: before the last stage the hero lacks experience and
// the menu comes back; once beaten テッケン declines; at the last stage the
// readiness choice follows.
TEST_F(TrainingGroundTest, TheDuelIsOfferedOnlyAtTheLastStageAndOnlyUntilWon) {
    ASSERT_EQ(Lesson(20, "2,2,0,1"), 0) << Read("out.txt");
    EXPECT_TRUE(WentThrough(35));
    EXPECT_FALSE(WentThrough(36));
    EXPECT_EQ(Number(Dump(), "roomId"), kSquare);

    ASSERT_EQ(Lesson(21, "2,2,0,1", "--set flag[TrainerBeaten]=1"), 0) << Read("out.txt");
    EXPECT_FALSE(WentThrough(35));
    EXPECT_FALSE(WentThrough(36));
    EXPECT_TRUE(WentThrough(26)) << "back at the menu, then out";
    EXPECT_EQ(State(Dump()).eventFlags[StoryFlag::TrainerDuel], 0);
}

// "いつでもいいぜ！": the event ends in the room, the duel's flag and music
// start, and in the next pass the set-up puts テッケン into the fight; the
// boards stay for the stay.
TEST_F(TrainingGroundTest, AcceptingTheDuelStartsTheFightInTheRoom) {
    ASSERT_EQ(RunInRoom(kTrainingGround, kSquare, 21, "--frames 3000 --talk 2,2,0,0 --stop-when bossFightActive=1"), 0)
        << Read("out.txt");
    std::string dump = Dump();
    EXPECT_EQ(Number(dump, "roomId"), kTrainingGround);
    EXPECT_EQ(Number(dump, "enemyCount"), 1);
    EXPECT_EQ(Number(dump, "eventStep"), 0);
    EXPECT_EQ(Number(dump, "messageWindowState"), 0);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/テッケン戦.ogg"));
    EXPECT_EQ(LoopPoint(u8"./dat/music/テッケン戦.ogg"), 32256);
    EXPECT_EQ(State(dump).eventFlags[StoryFlag::TrainerDuel], 1);
    EXPECT_TRUE(WentThrough(37));
    std::vector<std::string> trace = Trace();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(Number(trace[trace.size() - 2], "enemyCount"), 0) << "the set-up runs in the pass after";
    EXPECT_TRUE(LoggedCalls("DeleteGraph").empty());
}

// After the duel, with Z and X pressed in turn so that every message is
// confirmed in its first pass (the orb's gift among them): one orb, the
// duel's flag cleared, the square with the music without ルナ, the boards
// deleted.
TEST_F(TrainingGroundTest, TheTalkAfterTheDuelGivesOneOrbAndLeaves) {
    std::string keys = "1 -\n";
    for (int pass = 2; pass < 400; ++pass) keys += std::to_string(pass) + (pass % 2 ? " x\n" : " z\n");
    ASSERT_EQ(RunInRoom(kTrainingGround, kSquare, 21,
                        "--set flag[TrainerBeaten]=1 --set flag[TrainerDuel]=1 --set flag[TrainerAfterDuel]=1 "
                        "--set itemCount[2]=0 --frames 400 --stop-when sceneId=2 " +
                            Input(keys)),
              0)
        << Read("out.txt");
    GameState state = State(Dump());
    EXPECT_EQ(state.itemCounts[ItemKind::OblivionOrb], 1);
    EXPECT_EQ(state.itemOwned[ItemKind::OblivionOrb], 1);
    EXPECT_TRUE(WentThrough(4));
    EXPECT_TRUE(WentThrough(10));
    EXPECT_EQ(state.eventFlags[StoryFlag::TrainerBeaten], 1);
    EXPECT_EQ(state.eventFlags[StoryFlag::TrainerAfterDuel], 1);
    EXPECT_EQ(LoopPoint(u8"./dat/music/テッケン.ogg"), 350);
    ExpectBackInTheSquare(u8"./dat/music/ルナのいない村.ogg");
}

// ---- The boards, in-process ---------------------------------------------------------

namespace {

class TrainingBoardsTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        gameState.roomId = kTrainingGround;
        for (int32_t k = 0; k < kTutorialBoardCount; ++k) tutorialBoards[k] = 1000 + k;
        HeadlessSetRecordMask(kRecordImage);
    }
    // The boards one pass of the step draws, as (board, x, y).
    std::vector<std::array<int, 3>> BoardsAt(int32_t step) {
        eventState.eventStep = step;
        HeadlessClearCalls();
        EventFrame(RunRoom10Script);
        std::vector<std::array<int, 3>> out;
        for (const HeadlessCall& c : Calls("DrawGraph")) {
            if (c.handle < 1000 || c.handle >= 1000 + kTutorialBoardCount) continue;
            EXPECT_EQ(c.a, 0) << "boards are drawn opaque";
            out.push_back({c.handle - 1000, c.x, c.y});
        }
        return out;
    }
};

}  // namespace

TEST_F(TrainingBoardsTest, EachLessonStepShowsItsBoards) {
    using B = std::vector<std::array<int, 3>>;
    EXPECT_EQ(BoardsAt(3), B{});
    EXPECT_EQ(BoardsAt(5), (B{{0, 140, 100}, {1, 260, 100}, {2, 380, 100}}));
    EXPECT_EQ(BoardsAt(14), (B{{3, 140, 100}, {4, 260, 100}}));
    EXPECT_EQ(BoardsAt(16), (B{{3, 140, 100}, {4, 260, 100}, {5, 380, 100}}));
    EXPECT_EQ(BoardsAt(21), (B{{7, 140, 100}}));
    EXPECT_EQ(BoardsAt(240), (B{{7, 140, 100}, {8, 260, 100}}));
    EXPECT_EQ(BoardsAt(242), (B{{7, 140, 100}, {8, 260, 100}, {9, 380, 100}, {10, 260, 220}}));
    EXPECT_EQ(BoardsAt(320), (B{{6, 260, 100}}));
    EXPECT_EQ(BoardsAt(17), B{});
}
