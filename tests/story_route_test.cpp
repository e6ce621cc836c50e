// The whole story as one route: the trial from the title's new game to the
// trial end, and the rest from a record prepared at stage 15 to the staff
// roll, each stretch starting where the one before it ended.
//
// Each stretch also runs from its own prepared record (its file's test);
// here each one starts from the dump the stretch before it ended with, which
// proves that each prepared record is what the way before it leaves.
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

TEST_F(StoryRouteTest, TheRestFromAPreparedStage15RecordToTheStaffRoll) {
    std::string dump = RunLegs(LateLowerRuinsLegs(), "", LateLowerRuinsStart());
    ASSERT_FALSE(dump.empty()) << "the lower ruins, the nadir and the spider";
    dump = RunLegs(LatePalaceLegs(), dump);
    ASSERT_FALSE(dump.empty()) << "the palace, the rescue and the departure";
    dump = RunLegs(LateDeepLayerLegs(), dump);
    ASSERT_FALSE(dump.empty()) << "the first flight, the deep layer and the flight back";
    dump = RunLegs(LateSkyFortressLegs(), dump);
    ASSERT_FALSE(dump.empty()) << "the fortress gate and its first halls";
    dump = RunLegs(LateFortressGuardiansLegs(), dump);
    ASSERT_FALSE(dump.empty()) << "the fortress's guardians, its last hall and the drop from room 167";
    dump = RunLegs(LateFinaleLegs(), dump);
    ASSERT_FALSE(dump.empty()) << "the last battles, the ending and the staff roll";
}
