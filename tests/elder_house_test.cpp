// The elder's house (room 5) played through the replay runner: the
// princess's arrival with each answer of its choice, the elder's talks
// addressed with Up, the first talk of a stage and the later one with the
// bestiary; and where each answer of the bestiary offers leads.
#include <string>
#include <vector>

#include "replay_scene_fixture.h"
#include "talk_paths.h"

#include "frame/story_flags.h"
#include "story/talk/talks.h"

namespace {

constexpr int kElderHouse = 5;
constexpr int kSquare = 2;

class ElderHouseTest : public ReplaySceneTest {};

// Right held from the door at x 158 to this pass brings the hero to rest
// near x 440, before the room's person.
constexpr int kRestBeforePerson = 63;

}  // namespace

// The arrival runs from the first pass at stage 3 and ends with the room
// change to the square at stage 4, with the village music and the event
// record cleared.
TEST_F(ElderHouseTest, TheArrivalEndsInTheSquareAtStage4) {
    ASSERT_EQ(RunInRoom(kElderHouse, kSquare, 3, "--frames 6000 --talk 0 --stop-when sceneId=2"), 0) << Read("out.txt");
    std::vector<std::string> trace = Trace();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(Number(trace[0], "playerX"), 300);
    EXPECT_EQ(Number(trace[1], "eventActive"), 1) << "the scene runs from the first pass in the room";
    std::string dump = Dump();
    GameState state = State(dump);
    EXPECT_EQ(state.storyStage, 4);
    EXPECT_EQ(state.epithetIndex, 1);
    EXPECT_EQ(Number(dump, "roomId"), kSquare);
    EXPECT_EQ(Number(dump, "previousRoomId"), kElderHouse);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/村.ogg"));
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Number(dump, "eventStep"), 0);
    EXPECT_EQ(Number(dump, "talkZone"), 0);
    EXPECT_EQ(Number(dump, "messageWindowState"), 0);
    EXPECT_EQ(Number(dump, "choiceCursor"), 0);
    EXPECT_TRUE(WentThrough(69));
    std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem");
    ASSERT_FALSE(loops.empty());
    EXPECT_EQ(Number(loops.back(), "a"), 0);
    EXPECT_NE(LoggedCalls("PlaySoundMem").back().find(U8(u8"ドア　バン.wav")), std::string::npos);
}

// Each answer of the arrival's choice gives its epithet and leads through
// its own messages to the princess's introduction.
TEST_F(ElderHouseTest, EachAnswerOfTheArrivalGivesItsEpithet) {
    struct Case {
        int row;
        int epithet;
        std::vector<int> steps;
    } cases[] = {
        {0, 1, {7, 8, 9, 10, 11, 18}},
        {1, 2, {7, 12, 13, 14, 18}},
        {2, 3, {7, 15, 16, 17, 18}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(RunInRoom(kElderHouse, kSquare, 3,
                            "--frames 3000 --talk " + std::to_string(c.row) + " --stop-when eventStep=18"),
                  0)
            << Read("out.txt");
        std::vector<int> steps = Steps();
        ASSERT_GE(steps.size(), c.steps.size());
        EXPECT_EQ(std::vector<int>(steps.end() - c.steps.size(), steps.end()), c.steps) << "row " << c.row;
        EXPECT_EQ(State(Dump()).epithetIndex, c.epithet) << "row " << c.row;
    }
}

// At stage 2 the greeting is heard with Up before the elder, and again;
// at a stage without the elder Up there does nothing, and the door works.
TEST_F(ElderHouseTest, TheGreetingRepeatsAndAnEmptyHouseKeepsOnlyItsDoor) {
    ASSERT_EQ(RunInRoom(kElderHouse, kSquare, 2, "--frames 600 --talk 0 " + Input(WalkRightThenUp(kRestBeforePerson, {150, 400}))),
              0)
        << Read("out.txt");
    EXPECT_EQ(TalkStarts(1), 2);
    EXPECT_EQ(Number(Dump(), "talkZone"), 0) << "the second greeting is over too";
    EXPECT_EQ(State(Dump()).storyStage, 2);

    ASSERT_EQ(RunInRoom(kElderHouse, kSquare, 6, "--frames 300 " + Input(WalkRightThenUp(kRestBeforePerson, {150}))), 0);
    for (const std::string& line : Trace()) ASSERT_EQ(Number(line, "talkZone"), 0) << line;
    ASSERT_EQ(RunInRoom(kElderHouse, kSquare, 6, "--frames 300 --stop-when sceneId=2 " + Input("1 -\n20 up\n21 -\n")),
              0);
    EXPECT_EQ(Number(Dump(), "roomId"), kSquare);
    EXPECT_EQ(Number(Dump(), "previousRoomId"), kElderHouse);
}

// Stage 7: the first talk sets its flag; the talk after it offers the
// bestiary, which stays open (the event with it) until C closes it; the
// elder's last word follows and the talk ends without a flag.
TEST_F(ElderHouseTest, TheFirstTalkSetsItsFlagAndTheLaterOneOpensTheBestiary) {
    ASSERT_EQ(RunInRoom(kElderHouse, kSquare, 7, "--set talkZone=1 --frames 6000 --talk 0 --stop-when talkZone=0"), 0)
        << Read("out.txt");
    EXPECT_EQ(State(Dump()).eventFlags[StoryFlag::ElderStage7TalkHeard], 1);
    EXPECT_TRUE(WentThrough(10));

    // C pressed every other pass from the talk's start: it closes nothing
    // but the book.
    std::string keys = TapEveryOtherPass("c", 6000);
    ASSERT_EQ(RunInRoom(kElderHouse, kSquare, 7,
                        "--set talkZone=1 --set flag[ElderStage7TalkHeard]=1 --frames 6000 --talk 0 "
                        "--stop-when talkZone=0 " +
                            Input(keys)),
              0)
        << Read("out.txt");
    std::vector<int> steps = Steps();
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 0};
    EXPECT_EQ(steps, expected);
    int bookPasses = 0;
    for (const std::string& line : Trace()) {
        if (Number(line, "eventStep") != 7) continue;
        ++bookPasses;
        EXPECT_EQ(Number(line, "eventActive"), 1);
        EXPECT_EQ(Number(line, "messageWindowState"), 0);
    }
    EXPECT_GE(bookPasses, 1);
    int pageTurns = 0, closes = 0;
    for (const std::string& line : LoggedCalls("PlaySoundMem")) {
        pageTurns += Text(line, "file") == U8(u8"./dat/se/めくる.wav");
        closes += Text(line, "file") == U8(u8"./dat/se/メニュー閉じ.wav");
    }
    EXPECT_EQ(pageTurns, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(State(Dump()).eventFlags[StoryFlag::ElderStage7TalkHeard], 1);
    EXPECT_EQ(Number(Dump(), "eventActive"), 0);
}

// Where each answer of the later talks leads: the first always to the
// book; the third to it after the elder's complaint, but at stage 11,
// where it ends the talk; the second ends the talk, but at stage 19, where
// it too opens the book. After the book, one word and the end.
TEST(ElderTalks, EachAnswerOfTheOfferLeadsWhereItsStageSays) {
    const int stages[kElderTalkStageCount] = {7, 9, 11, 13, 15, 17, 19, 21};
    for (int i = 0; i < kElderTalkStageCount; ++i) {
        const TalkTable& later = kElderLaterTalks[i];
        const int stage = stages[i];
        const bool opens[3] = {true, stage == 19, stage != 11};
        for (int row = 0; row < 3; ++row) {
            TalkPathEnd end = FollowAnswer(later, 4, row);
            ASSERT_NE(end.row, nullptr) << "stage " << stage << " row " << row;
            EXPECT_EQ(end.row->kind, opens[row] ? TalkKind::Screen : TalkKind::End) << "stage " << stage << " row " << row;
            EXPECT_EQ(end.messages, 1) << "stage " << stage << " row " << row;
            if (opens[row]) {
                EXPECT_EQ(end.step, 7);
                EXPECT_EQ(end.row->value, TalkScreenBestiary);
                TalkPathEnd after = FollowTalk(later, 8);
                ASSERT_NE(after.row, nullptr);
                EXPECT_EQ(after.row->kind, TalkKind::End);
                EXPECT_EQ(after.row->value, kNoFlag);
                EXPECT_EQ(after.messages, 1);
            } else {
                EXPECT_EQ(end.row->value, kNoFlag);
            }
        }
        // The first talk of the stage sets the stage's flag at its end.
        TalkPathEnd first = FollowTalk(kElderFirstTalks[i], 0);
        ASSERT_NE(first.row, nullptr);
        EXPECT_EQ(first.row->kind, TalkKind::End);
        const int flags[kElderTalkStageCount] = {
            StoryFlag::ElderStage7TalkHeard,  StoryFlag::ElderStage9TalkHeard,  StoryFlag::ElderStage11TalkHeard,
            StoryFlag::ElderStage13TalkHeard, StoryFlag::ElderStage15TalkHeard, StoryFlag::ElderStage17TalkHeard,
            StoryFlag::ElderStage19TalkHeard, StoryFlag::ElderStage21TalkHeard,
        };
        EXPECT_EQ(first.row->value, flags[i]) << "stage " << stage;
    }
}
