// The story in unbroken runs: the trial from the title's new game to the
// trial end and back to the title in one game, and the rest from the
// prepared stage-15 record to the staff roll in one game and in three, every
// stretch's legs played one after another in a single game
// (story_unbroken.h tells what is checked).
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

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
// record of its first stretch, so that each part can be played alone: the
// knight's first form (after the first flight) and the walk off the outer
// gate (after the second) are timed to the fight's loop and to the clock's
// and the gun's beats as they stand after a load from those records. Where
// the runs meet, each run's end is checked against the next one's prepared
// record. The whole rest as one game follows below.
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

// A stretch's legs with the unbroken scripts of some legs, named, replaced:
// for a run that comes to them in another state than the stretch's own
// unbroken run.
static std::vector<Leg> WithUnbrokenKeys(std::span<const Leg> legs,
                                         std::initializer_list<std::pair<std::string_view, const char*>> scripts) {
    std::vector<Leg> out(legs.begin(), legs.end());
    for (const auto& [name, keys] : scripts) {
        bool found = false;
        for (Leg& leg : out) {
            if (leg.name != name) continue;
            leg.unbrokenKeys = keys;
            found = true;
        }
        EXPECT_TRUE(found) << "no leg " << name;
    }
    return out;
}

// The rest of the story as one game, from the prepared stage-15 record to
// the staff roll, each stretch's end checked against the next one's record.
//
// Two fights meet the hero otherwise here than in the stretches' own runs,
// by what a reload would restart:
//
// - The knight's first form circles a loop that turns with the frame
//   counter, so the loop's phase is where the counter stands when the form
//   comes up to the top of its approach, and the box it circles in clips the
//   loop where that phase puts it. Here it sweeps left along the bottom of
//   its loop, near the height of the hero's jumps, some 50 passes after the
//   swoop the deep layer's own run meets. The hero jumps twice as there (the
//   form's ring passes below him) but throws nothing until the top of the
//   second jump, when he throws the boomerang right into the form's path.
// - In the hall behind the fortress's first guardian the hit at the foot of
//   the short ladder carries on the throw-back arc that an earlier hurt, cut
//   short, left part-run, where the fortress's own run starts it at rest: it
//   throws the hero less far back, and he comes to the shaft's mouth 16
//   passes sooner. He jumps it then, and after landing stands until the pass
//   from which his walk out loads the next hall where the fortress's own run
//   does, at the same steps of the clock's and the gun's beats, which the
//   second guardian's hall and the last hall are timed to.
TEST_F(UnbrokenStoryTest, TheRestUnbrokenFromAPreparedStage15RecordToTheStaffRoll) {
    const std::vector<Leg> deepLayer = WithUnbrokenKeys(
        LateDeepLayerLegs(),
        {{"the knight's first form",
          "1 -\n106 right\n111 right,z\n116 z\n126 -\n135 z\n147 -\n155 x\n157 -\n159 x\n161 -\n163 x\n"
          "165 -\n167 x\n169 -\n171 x\n173 -\n175 x\n177 -\n"}});
    const std::vector<Leg> guardians = WithUnbrokenKeys(
        LateFortressGuardiansLegs(),
        {{"the hall behind the first guardian",
          "1 left,x\n228 left,z,x\n245 left,x\n252 x\n280 z,x\n296 x\n305 left,x\n356 left,z,x\n376 left,x\n"
          "414 x\n446 left,x\n"}});
    PlayUnbroken(LateLowerRuinsStart(),
                 {{"the lower ruins, the nadir and the spider", LateLowerRuinsLegs(), LatePalaceStart()},
                  {"the palace, the rescue and the departure", LatePalaceLegs(), LateDeepLayerStart()},
                  {"the first flight, the deep layer and the flight back", deepLayer, LateSkyFortressStart()},
                  {"the fortress gate and its first halls", LateSkyFortressLegs(), LateFortressGuardiansStart()},
                  {"the fortress's guardians, its last hall and the drop from room 167", guardians,
                   LateFinaleStart()},
                  {"the last battles, the ending and the staff roll", LateFinaleLegs(), ""}});
}
