// The trial's stretch through the first dungeon's lower rooms: from the
// first entry into the lower elevator stop after the bat's fight, through
// the caves and the guardian rooms behind room 30's locked exit, to the
// robot ガニメデ, the talk after his fall, and on to the load of the stop
// between the two areas.
#include <string>

#include "frame/story_flags.h"
#include "story_route.h"

namespace {

// Room 27: the ground floor's guards struck with the boomerang on the way,
// a jump over the first shaft, a stop to strike the hoppers by the second
// one, then up the treads on to the ledge of the right exit.
const std::string kRoom27Keys =
    KeyScript({{10, "right"}, {285, "right,z"}, {320, "right"}, {700, "-"}, {930, "right"}, {944, "right,z"},
               {956, "right"}, {975, "right,z"}, {990, "right"}, {1200, "-"}})
        .Tap(10, 280, 12)
        .Tap(330, 930, 10)
        .Text();
// Room 28: over the shaft by the door, along the lake's roof, and down the
// hole at its right end into the drop.
const std::string kRoom28Keys =
    KeyScript({{10, "right"}, {154, "right,z"}, {175, "right"}, {452, "-"}}).Tap(10, 150, 10).Tap(185, 450, 10).Text();
// Room 29: dropped in from above, on to the right exit.
const std::string kRoom29Keys = KeyScript().Hold(10, 900, "right").Tap(10, 900, 10).Text();
// Room 30: over the step by the entrance, back off the ledge's end past the
// ladder, a long sink through the flood drifting right to the save point
// (hit points refilled; the slot screen closed unsaved with Z), and left
// over the step's riser to the door of room 55.
const std::string kRoom30DownKeys = KeyScript()
        .Hold(10, 252, "right").At(20, "right,z").At(26, "right")
        .Hold(270, 298, "left")
        .Hold(360, 572, "right")
        .Hold(948, 950, "up")
        .Hold(956, 958, "z")
        .Hold(962, 990, "left").At(964, "left,z").At(972, "left")
        .Hold(1003, 1005, "up")
        .Text();
// Rooms 55 and 56: a turn to the right (the hero comes into room 55 facing
// left, the way he walked to its door, and his facing goes with him through
// a door), then the boomerang thrown again and again at the guardians
// coming on; and in room 55 a walk to the door on the right (released early,
// so the run carries the hero into the door's reach), in room 56 the door
// at the arrival, and back through room 55 to its door on the left.
const std::string kGuardianKeys = KeyScript().Hold(3, 4, "right").Tap(5, 400, 8).Text();
const std::string kRoom55OnKeys = KeyScript().Hold(3, 112, "right").Hold(150, 152, "up").Text();
const std::string kRoom55BackKeys = KeyScript().Hold(3, 111, "left").Hold(150, 152, "up").Text();
// Room 30 again, from the door of room 55: left along the flooded floor
// throwing the boomerang at the fish, then a jump and a second one in mid-water beside
// the ladder, drifting back on to its right column's treads.
const std::string kRoom30LadderKeys =
    KeyScript({{3, "left"}, {140, "-"}, {143, "z"}, {199, "-"}, {202, "z"}, {235, "left,z"}, {240, "left"}, {277, "-"}})
        .Tap(3, 140, 8)
        .Text();
// In one unbroken game the way to the ladder differs by the rules. The hero
// comes in from room 55, whose lock scene began while the last guardian's
// hit still had him hurt: an event ends a hurt at once and leaves the
// knockback's ramps where they stood, so the first fish's hit here barely
// throws him back. And the fish that a reload between the legs would set
// back at their places follow him up the ladder. So he throws at the fish
// with their hit points cut to one (the ordinary enemies' shortcut), which
// keeps him unhurt, and, not thrown back, stops sooner under the ladder.
const std::string kRoom30LadderUnbrokenKeys =
    KeyScript({{3, "left"}, {117, "-"}, {120, "z"}, {176, "-"}, {179, "z"}, {212, "left,z"}, {217, "left"}, {254, "-"}})
        .Tap(3, 117, 8)
        .Text();
// Up the ladder three treads of its right column at a time: a run to the
// tread's right end, a jump out beside the ladder held to its top, a second
// jump there, and a drift back left on to a higher tread. `jump` is the pass
// of the first jump, `drift` the pass the drift back ends (after the second
// jump has begun).
std::string ClimbKeys(int jump, int drift) {
    return KeyScript({{3, "right"}, {jump, "right,z"}, {jump + 18, "z"}, {jump + 38, "left,z"}, {jump + 57, "left"},
                      {jump + 59, "left,z"}, {drift, "z"}, {jump + 93, "-"}})
        .Text();
}
const std::string kClimbFromFirstTread = ClimbKeys(30, 115);
const std::string kClimbFromOddTread = ClimbKeys(31, 116);
// The fifth climb in one unbroken game: the hero stands on his tread as he
// landed there, a fraction of a pixel higher than a reload sets him down,
// and his jump out meets the underside of the ledge beside the ladder (x
// 980 to 1060, y 560), so he lands one tread short of the fifth climb's
// end. A hop to the left and one back to the right on that tread leave him
// where the climb out of the water reaches the ladder's top from.
const std::string kFifthClimbUnbrokenKeys =
    KeyScript({{3, "right"}, {31, "right,z"}, {49, "z"}, {69, "left,z"}, {88, "left"}, {90, "left,z"}, {116, "z"},
               {124, "-"}, {160, "z,left"}, {166, "left"}, {174, "-"}, {220, "z,right"}, {226, "right"}, {234, "-"}})
        .Text();
// Out of the water at the ladder's top: on to the left column, a hop up to
// the right column, one to the left column's top tread, and one on to the
// ledge of the right exit, over its riser and out.
const std::string kLadderTopKeys = ClimbKeys(30, 98);
const std::string kHopRightKeys = KeyScript({{3, "right"}, {5, "right,z"}, {15, "z"}, {30, "-"}}).Text();
const std::string kHopLeftKeys = KeyScript({{3, "left"}, {9, "left,z"}, {18, "z"}, {40, "-"}}).Text();
const std::string kRoom30TopKeys =
    KeyScript({{3, "right"}, {12, "right,z"}, {40, "right"}, {262, "right,z"}, {274, "right"}, {400, "-"}}).Text();
// Room 32: off the ledge past the ladder down to the save point (hit points
// refilled, the slot screen closed unsaved), and on into the drop.
const std::string kRoom32Keys =
    KeyScript().Hold(3, 42, "right").Hold(185, 187, "up").Hold(192, 194, "z").Hold(200, 236, "right").Text();
// Room 33: the boomerang thrown again and again at ガニメデ.
const std::string kRobotFightKeys = KeyScript().Tap(3, 300, 8).Text();

// Each leg's stop condition is the event or the room change that ends it.
const Leg kTrialLowerDungeon[] = {
    // Right from the door of room 25 to the middle of the stop: ルナ
    // unlocks the elevator, じいや and ココ call, and ハカセ sums up the
    // way to the kingdom; the scene leaves the hero where it set him.
    {"the lower stop's unlock and the call", "1 -\n3 right\n70 -\n",
     "--talk 0 --frames 3000 --stop-when flag[LowerUnlockSeen]=1", 26, 25, 9, 10,
     {StoryFlag::LowerUnlockSeen}, 250, 304},
    // On to the right exit into the caves.
    {"out of the lower stop", "1 -\n3 right\n", "--frames 600 --stop-when roomId=27", 27, 26, 9, 10,
     {StoryFlag::LowerUnlockSeen}},
    {"through room 27", kRoom27Keys.c_str(), "--frames 1200 --stop-when roomId=28", 28, 27, 9, 10},
    {"over the lake of room 28", kRoom28Keys.c_str(), "--frames 900 --stop-when roomId=29", 29, 28, 9, 10},
    {"through room 29", kRoom29Keys.c_str(), "--frames 700 --stop-when roomId=30", 30, 29, 9, 10},
    {"down the flood of room 30 to the door of room 55", kRoom30DownKeys.c_str(),
     "--frames 1100 --stop-when roomId=55", 55, 30, 9, 10},
    // Room 55's two guardians (fights shortened to a hit each), then the
    // lock of its right door heard, told by the narrator.
    {"the guardians of room 55", kGuardianKeys.c_str(),
     "--talk 0 --frames 600 --set-at 2:enemy[0].hp=1 --set-at 2:enemy[1].hp=1 --stop-when flag[Room55Unlocked]=1", 55,
     30, 9, 10,
     {StoryFlag::Guardian55Beaten, StoryFlag::Room55Unlocked}},
    {"through the unlocked door to room 56", kRoom55OnKeys.c_str(), "--frames 300 --stop-when roomId=56", 56, 55, 9,
     10},
    // Room 56's two guardians, and the lock that frees the way back and
    // room 30's right exit.
    {"the guardians of room 56", kGuardianKeys.c_str(),
     "--talk 0 --frames 600 --set-at 2:enemy[0].hp=1 --set-at 2:enemy[1].hp=1 --stop-when flag[Room56Unlocked]=1", 56,
     55, 9, 10,
     {StoryFlag::Guardian56Beaten, StoryFlag::Room56Unlocked}},
    {"back to room 55", "1 -\n3 up\n5 -\n", "--frames 60 --stop-when roomId=55", 55, 56, 9, 10,
     {StoryFlag::Room56Unlocked}},
    {"back to room 30", kRoom55BackKeys.c_str(), "--frames 300 --stop-when roomId=30", 30, 55, 9, 10,
     {StoryFlag::Room56Unlocked}},
    // The climb back up room 30, leg by leg as the hero stands on a tread.
    {"on to the ladder of room 30", kRoom30LadderKeys.c_str(), "--frames 320", 30, 55, 9, 10, {}, -1, -1, -1,
     kRoom30LadderUnbrokenKeys.c_str(), "--frames 320 --foe-hp 1"},
    {"up the ladder, first", kClimbFromFirstTread.c_str(), "--frames 150", 30, 55, 9, 10},
    {"up the ladder, second", kClimbFromFirstTread.c_str(), "--frames 150", 30, 55, 9, 10},
    {"up the ladder, third", kClimbFromOddTread.c_str(), "--frames 151", 30, 55, 9, 10},
    {"up the ladder, fourth", kClimbFromFirstTread.c_str(), "--frames 150", 30, 55, 9, 10},
    {"up the ladder, fifth", kClimbFromOddTread.c_str(), "--frames 151", 30, 55, 9, 10, {}, -1, -1, -1,
     kFifthClimbUnbrokenKeys.c_str(), "--frames 300"},
    {"out of the water at the ladder's top", kLadderTopKeys.c_str(), "--frames 160", 30, 55, 9, 10},
    {"a hop to the right column", kHopRightKeys.c_str(), "--frames 70", 30, 55, 9, 10},
    {"a hop to the left column's top", kHopLeftKeys.c_str(), "--frames 60", 30, 55, 9, 10},
    // On to the ledge, along it, over the riser to the now open right exit.
    {"out of room 30 by its right exit", kRoom30TopKeys.c_str(), "--frames 400 --stop-when roomId=32", 32, 30, 9, 10,
     {StoryFlag::Room56Unlocked}},
    {"room 32 and the drop to the robot", kRoom32Keys.c_str(), "--frames 500 --stop-when roomId=33", 33, 32, 9, 10},
    // The friends catch up, soaked; ガニメデ rams the hero and comes for ルナ
    // in リベロ's name; the hero steps forward to x 408, and the first answer
    // ("ルナは渡さん！！") makes him "先送りの". The fight is set up as the
    // scene ends.
    {"ガニメデ's encounter", "1 -\n", "--talk 0 --frames 4000 --stop-when flag[GanymedeIntroSeen]=1", 33, 32, 9, 14,
     {StoryFlag::GanymedeIntroSeen}, 408, 464},
    // The fight, from the room's load at the same stage (which sets the fight
    // up again), shortened to one hit; the robot's death and fall raise the
    // stage to 11.
    {"the robot's fight", kRobotFightKeys.c_str(),
     "--frames 1500 --set-at 2:enemy[0].hp=1 --stop-when storyStage=11", 33, 32, 11, 14,
     {StoryFlag::GanymedeIntroSeen}},
    // The robot's cry, the friends' talk and the gear: the exit opens.
    {"the talk after the fight", "1 -\n", "--talk 0 --frames 2000 --stop-when flag[GanymedeAfterSeen]=1", 33, 32, 11,
     14, {StoryFlag::GanymedeAfterSeen}},
    // Out by the opened exit: the stretch ends with the load of room 44,
    // where the ruins' stretch takes over with the scene at its elevator
    // stop.
    {"on to the stop between the areas", "1 -\n3 right\n", "--frames 400 --stop-when roomId=44", 44, 33, 11, 14,
     {StoryFlag::GanymedeAfterSeen}},
};

}  // namespace

std::span<const Leg> TrialLowerDungeonLegs() { return kTrialLowerDungeon; }

// The record as the bat's stretch leaves it, at the load of room 26 through
// room 25's right exit, with every story choice answered on its first row.
std::string TrialLowerDungeonStart() {
    return " --set sceneId=2 --set roomId=26 --set previousRoomId=25"
           // The bat's fight won (stage 7 to 8) and its fall ended (8 to 9).
           " --set storyStage=9"
           // The gathering in the elevator hall before the first ride.
           " --set flag[GatheringSeen]=1"
           // The first arrival at the upper stop.
           " --set flag[FirstArrivalSeen]=1"
           // The egg's arrival, which starts its fight.
           " --set flag[EggIntroSeen]=1"
           // The costume talk after the egg: forms can be switched.
           " --set flag[FormSwitchEnabled]=1"
           // ルナ unlocks the elevator at the middle stop.
           " --set flag[MiddleUnlockSeen]=1"
           // The guardian of room 54 beaten, and its lock event, which
           // opens room 22's door on to room 23.
           " --set flag[Guardian54Beaten]=1 --set flag[Room54Unlocked]=1"
           // The bat's arrival, which starts its fight, and the talk after
           // it, which opens room 25's exit to room 26.
           " --set flag[BatIntroSeen]=1 --set flag[DoubleJumpSeen]=1"
           // The egg's choice on its first row made the hero "背中で語る"
           // (7); the bat's choice on its first row made him "固ゆで卵な".
           " --set epithetIndex=10"
           // The new game's 60 hit points (no life fragment: the chests on
           // the way are left shut, and the costume set counts no item),
           // all of them left.
           " --set playerMaxHp=60 --set-at 1:playerHp=60";
}

TEST_F(StoryRouteTest, TrialLowerDungeonFromAPreparedRecord) {
    ASSERT_FALSE(RunLegs(TrialLowerDungeonLegs(), "", TrialLowerDungeonStart()).empty());
}
