// The trial's second stretch: from the first arrival at the first dungeon's
// upper stop through its upper rooms, down to the egg, the egg's fight and
// the scenes after it, to the first walk into the middle stop.
#include <string>

#include "frame/story_flags.h"
#include "story_route.h"

std::span<const Leg> TrialUpperDungeonLegs() {
    // Room 12, the great cave: along its floor with the boomerang thrown
    // ahead every few steps, on to the wall at the far end, then back to
    // the door, where the hero lets go early enough to come to rest in
    // front of it, and Up.
    static const std::string greatCave =
        KeyScript({{3, "right"}, {1100, "right"}, {1120, "left"}, {1141, "-"}, {1200, "up"}, {1201, "-"}})
            .Tap(3, 1100, 10)
            .Text();
    // Room 13: a run-up to the wall of the door's ledge and a jump over
    // the step onto the arm of the ladder; along it and over its end, and
    // still holding Right, from ledge to ledge down the room's right side
    // to the floor. Then left along the floor, throwing, to the step in
    // front of the low chest, and a few steps back to the door, and Up.
    static const std::string caveOfUrchins =
        KeyScript({{3, "left"}, {25, "right"}, {46, "right,z"}, {61, "right"}, {490, "-"}, {492, "left"}, {760, "-"},
                   {770, "right"}, {792, "-"}, {900, "up"}, {901, "-"}})
            .Tap(492, 760, 10)
            .Text();
    // Room 14: off the door's ledge to the left and down past everything
    // to the floor by the left wall; right along the floor, letting go in
    // time to come to rest at the save point, where Up restores the hero's
    // hit points before the egg and Z closes the save screen without saving;
    // then a few slow steps on into the hole over the drop.
    static const std::string fallingCave =
        KeyScript({{3, "left"}, {360, "-"}, {370, "right"}, {515, "-"}, {600, "up"}, {601, "-"}, {640, "z"}, {641, "-"},
                   {700, "right"}, {714, "-"}})
            .Tap(3, 360, 10)
            .Tap(370, 515, 10)
            .Text();
    // Room 15: the boomerang thrown at the egg until it falls; then right to
    // where its chest came down, Up at it, Z to close the costume set's
    // screen, and the talk about changing costume.
    static const std::string eggFight =
        KeyScript({{200, "right"}, {260, "-"}, {320, "up"}, {321, "-"}, {400, "z"}, {401, "-"}}).Tap(3, 180, 10).Text();

    static const Leg legs[] = {
        // Out of the upper stop by its right exit.
        {"out of the upper stop", "1 -\n3 right\n", "--talk 0 --frames 600 --stop-when roomId=12", 12, 11, 4, 4,
         {StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen}},
        // The great cave's enemies are shortened to one hit each, as are
        // those of the two caves after it.
        {"the great cave", greatCave.c_str(), "--talk 0 --frames 1400 --foe-hp 1 --stop-when roomId=13", 13, 12,
         4, 4, {StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen}},
        {"the cave of urchins", caveOfUrchins.c_str(),
         "--talk 0 --frames 1100 --foe-hp 1 --stop-when roomId=14", 14, 13, 4, 4,
         {StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen}},
        // The drop needs no button: falling into its zone takes the hero
        // into the egg's room.
        {"the falling cave", fallingCave.c_str(), "--talk 0 --frames 900 --foe-hp 1 --stop-when roomId=15", 15,
         14, 4, 4, {StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen}},
        // The hero bounces off the sleeping egg, the friends catch up and
        // wake it, and the first answer ("下がっていろ。") makes the hero
        // "背中で語る"; the arrival's flag is set and the fight begins. The
        // bounce off the egg takes the hero from where he dropped in (x 320,
        // at the top) 217 pixels to the left, and the landing sets him on
        // the floor at y 374.
        {"the egg wakes", "1 -\n", "--talk 0 --frames 3000 --stop-when flag[EggIntroSeen]=1", 15, 14, 4, 7,
         {StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen, StoryFlag::EggIntroSeen}, 103, 374},
        // The fight (the egg left with one hit point), its fall to stage 6,
        // the costume set's chest where it fell, the item screen that raises
        // the stage to 7, and the costume talk, whose end lets the hero
        // switch forms and opens the exit.
        {"the egg's fight and the costume set", eggFight.c_str(),
         "--talk 0 --frames 3000 --set-at 2:enemy[0].hp=1 --stop-when flag[FormSwitchEnabled]=1", 15, 14, 7, 7,
         {StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen, StoryFlag::EggIntroSeen,
                    StoryFlag::FormSwitchEnabled}},
        // Through the right exit, now open, into the middle stop.
        {"on to the middle stop", "1 -\n3 right\n", "--talk 0 --frames 300 --stop-when roomId=19", 19, 15, 7, 7,
         {StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen, StoryFlag::EggIntroSeen,
          StoryFlag::FormSwitchEnabled}},
    };
    return legs;
}

std::string TrialUpperDungeonStart() {
    return std::string(" --set sceneId=2 --set roomId=11") +
           // The first ride down from the elevator hall.
           " --set previousRoomId=7 --set storyStage=4" +
           // The first answer at the upper stop ("俺にまかせておけ。") made the
           // hero "頼りになる".
           " --set epithetIndex=4" +
           // The gathering by the elevator before the first ride.
           " --set flag[GatheringSeen]=1" +
           // The first arrival at the upper stop, which ends with the hero
           // at the elevator's door. Nothing else of the village is left in
           // the record: no item, chest or coin was taken on the way, and
           // the hero has the full hit points of a new game.
           " --set flag[FirstArrivalSeen]=1 --set-at 1:playerX=139 --set-at 1:playerY=304";
}

TEST_F(StoryRouteTest, TrialUpperDungeonFromAPreparedRecord) {
    ASSERT_FALSE(RunLegs(TrialUpperDungeonLegs(), "", TrialUpperDungeonStart()).empty());
}
