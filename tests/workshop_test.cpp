// ペケジ's workshop (room 6) played through the replay runner: the first
// upgrade talk of stage 11 with the upgrade screen held open until closed,
// the talk of stage 2 heard twice, ペケジ silent at a stage without a talk;
// and where each answer of the upgrade talks leads.
#include <string>
#include <vector>

#include "replay_scene_fixture.h"
#include "talk_paths.h"

#include "frame/story_flags.h"
#include "story/talk/talks.h"

namespace {

constexpr int kWorkshop = 6;
constexpr int kSquare = 2;

class WorkshopTest : public ReplaySceneTest {};

// Right held from the door at x 158 to this pass brings the hero to rest
// near x 440, before the room's person.
constexpr int kRestBeforePerson = 63;

}  // namespace

// Stage 11, the gear brought: the first talk's eager answer opens the
// upgrade screen, which holds the talk at step 10 with no message window
// until C closes it; the talk goes on at step 11 and its end sets the
// stage's flag.
TEST_F(WorkshopTest, TheFirstUpgradeTalkHoldsTheScreenOpenUntilItCloses) {
    std::string keys = TapEveryOtherPass("c", 6000);
    ASSERT_EQ(RunInRoom(kWorkshop, kSquare, 11, "--set talkZone=1 --frames 6000 --talk 0 --stop-when talkZone=0 " + Input(keys)),
              0)
        << Read("out.txt");
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 100, 110, 10, 11, 12, 13, 0};
    EXPECT_EQ(Steps(), expected);
    for (const std::string& line : Trace()) {
        if (Number(line, "eventStep") != 10) continue;
        EXPECT_EQ(Number(line, "eventActive"), 1);
        EXPECT_EQ(Number(line, "messageWindowState"), 0);
    }
    EXPECT_EQ(State(Dump()).eventFlags[StoryFlag::PekejiStage11TalkHeard], 1);
    EXPECT_EQ(Number(Dump(), "eventActive"), 0);
    EXPECT_EQ(Number(Dump(), "roomId"), kWorkshop);
}

// The talk of stage 2 has no flag: Up before ペケジ plays it again. At a
// stage without a talk he stands at his bench and Up does nothing.
TEST_F(WorkshopTest, TheStage2TalkRepeatsAndOtherStagesAreSilent) {
    ASSERT_EQ(RunInRoom(kWorkshop, kSquare, 2, "--frames 600 --talk 0 " + Input(WalkRightThenUp(kRestBeforePerson, {150, 400}))), 0)
        << Read("out.txt");
    EXPECT_EQ(TalkStarts(1), 2);
    EXPECT_EQ(Number(Dump(), "talkZone"), 0);

    for (int stage : {3, 12, 20}) {
        ASSERT_EQ(RunInRoom(kWorkshop, kSquare, stage, "--frames 300 " + Input(WalkRightThenUp(kRestBeforePerson, {150}))), 0);
        for (const std::string& line : Trace()) ASSERT_EQ(Number(line, "talkZone"), 0) << "stage " << stage;
    }
}

// Where each answer of the upgrade talks leads: the eager one and the
// silent one always to the screen, the refusal never; after a refusal the
// talk calms down first, but in the later talks of stages 19 and 21 it
// ends at once. After the screen: two messages, then the first talks of
// stages 11 and 13 end with their flag, their later talks give the metal
// hint and end without one, and the later talks of stages 15 to 21 end.
TEST(WorkshopTalks, EachAnswerOfTheUpgradeTalksLeadsWhereItsStageSays) {
    struct Case {
        const TalkTable* talk;
        int stage;
        int choiceStep;
        int refusalMessages;  // messages from the refusal to the end
        int afterScreen;      // messages from step 11 to the end
        int flag;
    } cases[] = {
        {&kPekejiFirstTalks[4], 11, 7, 3, 2, StoryFlag::PekejiStage11TalkHeard},
        {&kPekejiLaterTalks[3], 11, 1, 4, 3, kNoFlag},
        {&kPekejiFirstTalks[5], 13, 5, 3, 2, StoryFlag::PekejiStage13TalkHeard},
        {&kPekejiLaterTalks[4], 13, 1, 4, 3, kNoFlag},
        {&kPekejiLaterTalks[5], 15, 1, 3, 2, kNoFlag}, {&kPekejiLaterTalks[6], 17, 1, 3, 2, kNoFlag},
        {&kPekejiLaterTalks[7], 19, 1, 1, 2, kNoFlag}, {&kPekejiLaterTalks[8], 21, 1, 1, 2, kNoFlag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", " + c.talk->name);
        for (int row : {0, 2}) {
            TalkPathEnd end = FollowAnswer(*c.talk, c.choiceStep, row);
            ASSERT_NE(end.row, nullptr) << row;
            EXPECT_EQ(end.row->kind, TalkKind::Screen) << row;
            EXPECT_EQ(end.row->value, TalkScreenWeaponUpgrade) << row;
            EXPECT_EQ(end.step, 10) << row;
            EXPECT_EQ(end.messages, 1) << row;
        }
        TalkPathEnd refusal = FollowAnswer(*c.talk, c.choiceStep, 1);
        ASSERT_NE(refusal.row, nullptr);
        EXPECT_EQ(refusal.row->kind, TalkKind::End);
        EXPECT_EQ(refusal.messages, c.refusalMessages);
        TalkPathEnd after = FollowTalk(*c.talk, 11);
        ASSERT_NE(after.row, nullptr);
        EXPECT_EQ(after.row->kind, TalkKind::End);
        EXPECT_EQ(after.messages, c.afterScreen);
        EXPECT_EQ(after.row->value, c.flag);
        EXPECT_EQ(refusal.row->value, c.flag);
    }
    // The first talks of stages 15 to 21 only announce the stronger
    // upgrade: no screen on their way, their flag at the end.
    const int flags[] = {StoryFlag::PekejiStage15TalkHeard, StoryFlag::PekejiStage17TalkHeard,
                         StoryFlag::PekejiStage19TalkHeard, StoryFlag::PekejiStage21TalkHeard};
    for (int i = 0; i < 4; ++i) {
        const TalkTable& first = kPekejiFirstTalks[6 + i];
        for (int k = 0; k < first.stepCount; ++k) EXPECT_NE(first.steps[k].kind, TalkKind::Screen) << first.name;
        TalkPathEnd end = FollowTalk(first, 0);
        ASSERT_NE(end.row, nullptr) << first.name;
        EXPECT_EQ(end.row->kind, TalkKind::End) << first.name;
        EXPECT_EQ(end.row->value, flags[i]) << first.name;
    }
}
