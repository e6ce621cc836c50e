// The whole story as one route: the trial from the title's new game to the
// trial end, and the rest from a record prepared at stage 15 to the staff
// roll, each stretch starting where the one before it ended.
//
// A stretch joins its route here once the stretch before it reaches its
// start; until then it runs from its own prepared record (its file's test).
#include "story_route.h"

TEST_F(StoryRouteTest, TheTrialFromTheTitlesNewGame) {
    std::string dump = RunLegs(TrialOpeningLegs(), "");
    ASSERT_FALSE(dump.empty()) << "the opening";
    dump = RunLegs(TrialUpperDungeonLegs(), dump);
    ASSERT_FALSE(dump.empty()) << "the upper dungeon and the egg";
    dump = RunLegs(TrialMiddleDungeonLegs(), dump);
    ASSERT_FALSE(dump.empty()) << "the middle dungeon and the bat";
    dump = RunLegs(TrialLowerDungeonLegs(), dump);
    ASSERT_FALSE(dump.empty()) << "the lower dungeon and the robot";
    dump = RunLegs(TrialRuinsLegs(), dump);
    ASSERT_FALSE(dump.empty()) << "the ruins, the capture and the trial end";
}
