// Story flags by name: frame/story_flags.h's names as text, and the replay
// runner's flag[NAME], which stands for the flag of that name wherever
// flag[N] does (--set, --set-at, --stop-when, a leg's --stop-when), and is
// refused, like any bad option, when no flag has the name.
#include <gtest/gtest.h>

#include <string>

#include "frame/story_flags.h"
#include "replay_scene_fixture.h"

// The names are the enum's own, spelled exactly; the indices the story never
// uses (10 and 184 on) have none.
TEST(StoryFlagNames, EveryNameIsItsFlagsAndOnlyThat) {
    const struct {
        const char* name;
        int32_t flag;
    } named[] = {
        {"BessStage4TalkHeard", 0},  {"EggIntroSeen", 9},       {"FormSwitchEnabled", 11},
        {"Guardian54Beaten", 40},    {"TrainerDuel", 144},      {"KnightIntroSeen", 153},
        {"DeepMeetingSeen", 183},
    };
    for (const auto& n : named) {
        EXPECT_EQ(StoryFlagByName(n.name), n.flag) << n.name;
        ASSERT_NE(StoryFlagName(n.flag), nullptr) << n.flag;
        EXPECT_STREQ(StoryFlagName(n.flag), n.name);
    }
    for (const char* unknown :
         {"", "formSwitchEnabled", "FormSwitch", "FormSwitchEnabled ", "11", "StoryFlag::EggIntroSeen"}) {
        EXPECT_EQ(StoryFlagByName(unknown), -1) << '"' << unknown << '"';
    }
    for (int32_t unused : {-1, 10, 184, 199, 200}) EXPECT_EQ(StoryFlagName(unused), nullptr) << unused;
    // Every name there is leads back to its own flag.
    for (int32_t flag = 0; flag < 200; ++flag) {
        if (const char* name = StoryFlagName(flag)) {
            EXPECT_EQ(StoryFlagByName(name), flag) << name;
        }
    }
}

namespace {

class ReplayFlagNamesTest : public ReplaySceneTest {};

}  // namespace

// A run in the elder's house that writes flags 11 and 12 by name, one
// before the first pass and one at the end of pass 3, and stops once 12 is
// set, ends after pass 3 with both set and no other; written with the
// numbers, the same run gives the same dump and trace.
TEST_F(ReplayFlagNamesTest, ANameWritesAndWaitsForTheFlagItsNumberDoes) {
    ASSERT_EQ(RunInRoom(5, 2, 6,
                        "--frames 20 --set flag[FormSwitchEnabled]=1 --set-at 3:flag[MiddleUnlockSeen]=1"
                        " --stop-when flag[MiddleUnlockSeen]=1"),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    const std::string trace = Read("t.jsonl");
    EXPECT_EQ(Number(dump, "passes"), 3);
    for (int flag = 0; flag < 200; ++flag) EXPECT_EQ(Flag(dump, flag), flag == 11 || flag == 12 ? 1 : 0) << flag;

    ASSERT_EQ(RunInRoom(5, 2, 6, "--frames 20 --set flag[11]=1 --set-at 3:flag[12]=1 --stop-when flag[12]=1"), 0)
        << Read("out.txt");
    EXPECT_EQ(Dump(), dump);
    EXPECT_EQ(Read("t.jsonl"), trace);
}

// A leg's stop condition by name ends that leg; the next leg runs on.
TEST_F(ReplayFlagNamesTest, ALegStopsAtAFlagByName) {
    Write("legs.txt", "--frames 10 --stop-when flag[EggIntroSeen]=1\n--frames 5\n");
    ASSERT_EQ(RunReplay("--set-at 4:flag[EggIntroSeen]=1 --legs " + dir_ + "/legs.txt"), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "passes"), 9);
    EXPECT_EQ(Flag(Dump(), 9), 1);
}

// A name no flag has ends the run before it starts, with exit status 2 and
// the name in the message; only the story flags have names.
TEST_F(ReplayFlagNamesTest, AnUnknownNameIsRefused) {
    const struct {
        std::string args;
        const char* shown;
    } cases[] = {
        {"--frames 5 --set flag[NoSuchFlag]=1", "flag[NoSuchFlag]"},
        {"--frames 5 --set-at 2:flag[formSwitchEnabled]=1", "flag[formSwitchEnabled]"},
        {"--frames 5 --stop-when flag[FormSwitch]=1", "flag[FormSwitch]"},
        {"--frames 5 --stop-when roomId=1,flag[EggIntro]=1", "flag[EggIntro]"},
        {"--frames 5 --set itemCount[FormSwitchEnabled]=1", "FormSwitchEnabled"},
        {"--legs " + dir_ + "/legs.txt", "flag[NoSuchFlag]"},
    };
    Write("legs.txt", "--frames 10 --stop-when flag[NoSuchFlag]=1\n");
    for (const auto& c : cases) {
        EXPECT_EQ(RunReplay(c.args), 2) << c.args;
        EXPECT_NE(Read("out.txt").find(c.shown), std::string::npos) << c.args << "\n" << Read("out.txt");
    }
}
