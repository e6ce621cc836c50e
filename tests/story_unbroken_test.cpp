// The story in unbroken runs: the trial from the title's new game to the
// trial end and back to the title in one game, and the rest from the
// prepared stage-15 record to the staff roll in three, every stretch's legs
// played one after another in a single game (story_unbroken.h tells what is
// checked).
#include "story_unbroken.h"

TEST_F(UnbrokenStoryTest, TheTrialUnbrokenFromTheTitlesNewGameBackToTheTitle) {
    // The trial end hands over to the title's start; one pass later the title
    // shows with its music.
    static const Leg kBackToTheTitle[] = {{"back at the title", "1 -\n", "--frames 1", 0, 0, 0, 0, {}, -1, -1, 1}};
    const std::vector<std::string> dumps =
        PlayUnbroken("", {{"the opening", TrialOpeningLegs(), TrialUpperDungeonStart()},
                          {"the upper dungeon and the egg", TrialUpperDungeonLegs(), TrialMiddleDungeonStart()},
                          {"the middle dungeon and the bat", TrialMiddleDungeonLegs(), TrialLowerDungeonStart()},
                          {"the lower dungeon and the robot", TrialLowerDungeonLegs(), TrialRuinsStart()},
                          {"the ruins, the capture and the trial end", TrialRuinsLegs(), ""},
                          {"the title again", kBackToTheTitle, ""}});
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Text(dumps.back(), "music"), U8(u8"./dat/music/タイトル.ogg"));
    EXPECT_EQ(Number(dumps.back(), "musicPlaying"), 1);
}

// The rest of the story in three unbroken runs, each from the prepared
// record of its first stretch: the knight's first form (after the first
// flight) and the walk off the outer gate (after the second) are timed to the
// fight's swoops and to the clock's and the gun's beats as they stand after a
// load from those records, which one game from the stage-15 record reaches
// at other points. Where the runs meet, each run's end is checked against the
// next one's prepared record.
TEST_F(UnbrokenStoryTest, TheLowerRuinsAndThePalaceUnbrokenFromAPreparedStage15Record) {
    PlayUnbroken(LateLowerRuinsStart(),
                 {{"the lower ruins, the nadir and the spider", LateLowerRuinsLegs(), LatePalaceStart()},
                  {"the palace, the rescue and the departure", LatePalaceLegs(), LateDeepLayerStart()}});
}

TEST_F(UnbrokenStoryTest, TheDeepLayerUnbrokenFromItsPreparedRecordToTheFortressGate) {
    PlayUnbroken(LateDeepLayerStart(), {{"the first flight, the deep layer and the flight back", LateDeepLayerLegs(),
                                         LateSkyFortressStart()}});
}

TEST_F(UnbrokenStoryTest, TheFortressAndTheFinaleUnbrokenFromTheGatesPreparedRecordToTheStaffRoll) {
    PlayUnbroken(LateSkyFortressStart(),
                 {{"the fortress gate and its first halls", LateSkyFortressLegs(), LateFortressGuardiansStart()},
                  {"the fortress's guardians, its last hall and the drop from room 167", LateFortressGuardiansLegs(),
                   LateFinaleStart()},
                  {"the last battles, the ending and the staff roll", LateFinaleLegs(), ""}});
}
