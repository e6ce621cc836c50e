// The whole story as one route: the trial from the title's new game to the
// trial end, and the rest from a record prepared at stage 15 to the staff
// roll, each stretch starting where the one before it ended.
#include "story_route.h"

TEST_F(StoryRouteTest, TheTrialFromTheTitlesNewGame) {
    std::string dump = RunLegs(TrialOpeningLegs(), "");
    ASSERT_FALSE(dump.empty());
}
