// The trial's middle stretch: from the first walk into the first dungeon's
// middle stop (room 19, through the door of the egg's room once the costume
// talk has opened it) through the caves of rooms 20 to 24, the guardian of
// room 54 whose fall unlocks room 22's last door, and the bat of room 25,
// to the first arrival in the lower rooms.
#include <string>

#include "frame/story_flags.h"
#include "story_route.h"

namespace {

// Room 22 from its save point back along the way over the hurting floor to
// the left-hand ladder, up its treads and along the ledges at its top to
// the door of room 23. Each tread is climbed the same way: a short walk to
// the edge of the tread he stands on, then a jump with the way to the next
// tread (in the other column, 40 pixels up) held while he rises.
std::string UpTheLeftLadder() {
    KeyScript script;
    script.Hold(5, 112, "left").Tap(5, 112, 6)
        .Hold(112, 126, "left,z")
        .Hold(126, 560, "left").Tap(126, 560, 6)
        // Slides to a stop in the gap between the columns.
        .Hold(560, 684, "left")
        // Each jump's long Z hold is cut short by the jump's own hold written
        // after it, which lets every button go at its end: the climb was
        // tuned on the script as it stands.
        .Hold(740, 780, "z")
        .Hold(740, 748, "left,z")
        .Hold(785, 789, "right")
        .Hold(810, 850, "z")
        .Hold(810, 822, "right,z")
        .Hold(855, 863, "left")
        .Hold(874, 914, "z")
        .Hold(874, 884, "left,z");
    static const char* const kWays[] = {"right", "left"};
    static const char* const kJumps[] = {"right,z", "left,z"};
    for (int tread = 0; tread < 8; ++tread) {
        const int t = 930 + 65 * tread;
        script.Hold(t, t + 8, kWays[tread % 2]).Hold(t + 19, t + 59, "z").Hold(t + 19, t + 29, kJumps[tread % 2]);
    }
    // Off the top tread's arm to the left, up the short riser onto the door's
    // ledge, back into the door's reach and in.
    script.Hold(1460, 1490, "left")
        .Hold(1478, 1490, "left,z")
        .Hold(1530, 1543, "right")
        .Hold(1570, 1572, "up")
        .Hold(1580, 1582, "up")
        .Hold(1590, 1592, "up");
    return script.Text();
}

}  // namespace

std::string TrialMiddleDungeonStart() {
    return std::string(" --set sceneId=2 --set roomId=19") +
           // Through the egg's room's right exit, open once the costume talk
           // has played.
           " --set previousRoomId=15" +
           // The costume set's item screen raised the stage from 6.
           " --set storyStage=7" +
           // The gathering by the elevator before the first ride.
           " --set flag[GatheringSeen]=1" +
           // The first arrival at the upper stop.
           " --set flag[FirstArrivalSeen]=1" +
           // The egg's arrival, which started its fight.
           " --set flag[EggIntroSeen]=1" +
           // The costume talk, which lets the hero switch forms and opens the
           // egg's room's right exit.
           " --set flag[FormSwitchEnabled]=1" +
           // The first answer at the egg ("下がっていろ。") made the hero
           // "背中で語る" (the upper stop's first answer had made him
           // "頼りになる" before). The costume set's chest keeps no record and
           // gives nothing to count, and the route opens no other chest.
           " --set epithetIndex=7";
}

std::span<const Leg> TrialMiddleDungeonLegs() {
    // Room 20: along the cave's floor with the sword swung all the way,
    // then slowly to the hole over the drop into room 21.
    static const std::string caveOfUrchins = KeyScript()
        .Hold(5, 780, "right").Tap(5, 780, 6)
        .Hold(850, 866, "right")
        .Text();
    // Room 21, the great shaft, walled by hurting walls on both sides: the
    // hero falls in, leaves each ledge that bars the shaft over its end by
    // the left wall (a hurt each time) and steers back into the middle,
    // falls past the lifts to the low ledge, goes along it and over the
    // left wall's foot to the floor, and takes the door there.
    static const std::string greatShaft = KeyScript()
        .Hold(40, 112, "left")
        .Hold(112, 165, "right")
        .Hold(360, 400, "left")
        .Hold(400, 460, "right")
        .Hold(610, 660, "right")
        .Hold(760, 936, "left")
        .Hold(940, 952, "right")
        .Hold(956, 958, "up")
        .Text();
    // Room 22 the first time: along the floor, up onto the way over the
    // hurting floor with the sword swung, over the urchin that waits at
    // its end, and on to the door of room 54 before it catches up.
    static const std::string leapingWayOut = KeyScript()
        .Hold(5, 128, "right").Tap(5, 128, 6)
        .Hold(128, 142, "right,z")
        .Hold(142, 598, "right").Tap(142, 598, 6)
        .Hold(598, 620, "-").Tap(598, 620, 4)
        .Hold(620, 636, "right")
        .Hold(636, 650, "right,z")
        .Hold(650, 744, "right")
        .Hold(772, 773, "up")
        .Hold(778, 779, "up")
        .Hold(784, 785, "up")
        .Text();
    // Room 54: at the guardian with the sword swung, then the lock's click
    // talked through.
    static const std::string guardianRoom = KeyScript().Hold(5, 600, "right").Tap(5, 600, 4).Text();
    // Room 22 again, at room 54's door: the urchin that waits there is
    // fought off against the right wall, then the hero runs back, up onto
    // the save point's ledge and on to the room's right wall, walks back a
    // few steps to the save point, saves (which fills his hit points) and
    // leaves the save screen. Where the jump onto the ledge lands him
    // depends on the timing of the frames before it; from the wall the walk
    // back always ends at the save point.
    static const std::string backAtTheSavePoint = KeyScript()
        .Hold(5, 7, "left")
        .Hold(8, 400, "-").Tap(8, 400, 4)
        .Hold(410, 490, "left")
        .Hold(545, 594, "right")
        .Hold(594, 610, "right,z")
        .Hold(610, 630, "right")
        .Hold(630, 636, "right,z")
        .Hold(662, 700, "right")
        .Hold(706, 718, "left")
        .Hold(740, 742, "up")
        .Hold(760, 762, "z")
        .Text();
    static const std::string upTheLeftLadder = UpTheLeftLadder();
    // Room 23: off the arrival's ledge to the right, past the ladder's
    // treads and down the length of the room with the sword swung near the
    // bottom, then left along the floor to the bottom door.
    static const std::string zigzagDown = KeyScript()
        .Hold(5, 60, "right")
        .Hold(480, 540, "-").Tap(480, 540, 6)
        .Hold(560, 608, "left").Tap(560, 608, 6)
        .Hold(650, 652, "up")
        .Hold(660, 662, "up")
        .Hold(670, 672, "up")
        .Text();
    // Room 24: up over the riser off the arrival's ledge, down the treads
    // to the floor, back left to the save point (its slot screen closed
    // with Z), then right into the drop hole.
    static const std::string restRoom = KeyScript()
        .Hold(5, 70, "right")
        .Hold(18, 30, "right,z")
        .Hold(100, 108, "right")
        .Hold(140, 160, "left")
        .Hold(215, 217, "up")
        .Hold(240, 242, "z")
        .Hold(280, 372, "right")
        .Text();
    // Room 25 after the bat's fall: right along the floor with the sword
    // swung until the talk after the fight has played.
    static const std::string batFight = KeyScript().Hold(5, 600, "right").Tap(5, 600, 4).Text();
    // Room 25, up the treads by the right wall to the high exit: back left
    // to the gap between the treads' columns, a jump onto the lowest one,
    // from its edge a jump and a second one in mid-air out from under the
    // tread above onto the next, then the single jumps of a ladder to the
    // top tread, which carries him onto the exit's ledge, and out.
    static const std::string highExit = KeyScript()
        .Hold(5, 26, "left")
        .Hold(60, 100, "z")
        .Hold(60, 68, "left,z")
        .Hold(105, 109, "right")
        .Hold(130, 138, "right,z")
        .Hold(138, 140, "right")
        .Hold(140, 170, "z")
        .Hold(140, 144, "right,z")
        .Hold(180, 190, "left")
        .Hold(199, 239, "z")
        .Hold(199, 209, "left,z")
        .Hold(250, 264, "right")
        .Hold(269, 309, "z")
        .Hold(269, 279, "right,z")
        .Hold(320, 360, "right")
        .Text();
    static const Leg legs[] = {
        // Into the stop at x 250: ルナ unlocks the elevator there, and the
        // scene leaves the hero where it set him.
        {"the unlock of the middle stop", "1 -\n5 right\n100 -\n",
         "--talk 0 --frames 3000 --stop-when flag[MiddleUnlockSeen]=1", 19,
         15, 7, 7, {StoryFlag::MiddleUnlockSeen}, 250, 304},
        // Past the save point and out by the right exit.
        {"out of the middle stop", "1 -\n5 right\n", "--talk 0 --frames 1000 --stop-when roomId=20", 20, 19, 7, 7},
        {"the cave of urchins", caveOfUrchins.c_str(), "--talk 0 --frames 1200 --stop-when roomId=21", 21, 20, 7, 7},
        {"the great shaft", greatShaft.c_str(), "--talk 0 --frames 1200 --stop-when roomId=22", 22, 21, 7, 7},
        {"over the hurting floor to room 54", leapingWayOut.c_str(), "--talk 0 --frames 1000 --stop-when roomId=54",
         54, 22, 7, 7},
        // The guardian's fight, shortened: it falls at the first blow, and
        // the lock event after it sets the room's unlock flag.
        {"the guardian of room 54", guardianRoom.c_str(),
         "--talk 0 --frames 1500 --set-at 2:enemy[0].hp=1 --stop-when flag[Room54Unlocked]=1", 54, 22, 7, 7,
         {StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked}},
        {"back to room 22", "1 -\n5 left\n102 -\n140 up\n141 -\n150 up\n151 -\n",
         "--talk 0 --frames 400 --stop-when roomId=22", 22, 54, 7, 7,
         {StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked}},
        {"the save point by room 54's door", backAtTheSavePoint.c_str(),
         "--talk 0 --frames 900 --stop-when sceneId=3,playerHp=60", 22, 54, 7, 7,
         {StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked}},
        {"up the left-hand ladder to room 23", upTheLeftLadder.c_str(),
         "--talk 0 --frames 1700 --foe-hp 1 --stop-when roomId=23", 23, 22, 7, 7,
         {StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked}},
        // Its ordinary enemies fall at one blow.
        {"down room 23 to its bottom door", zigzagDown.c_str(), "--talk 0 --frames 800 --foe-hp 1 --stop-when roomId=24",
         24, 23, 7, 7, {StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked}},
        {"the save point and the drop of room 24", restRoom.c_str(), "--talk 0 --frames 500 --stop-when roomId=25", 25,
         24, 7, 7, {StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked}},
        // The bat swoops down on the hero and his friends; his first answer
        // ("やれやれだな。") makes him "固ゆで卵な". The scene sets him down
        // where he landed.
        {"the bat's arrival", "1 -\n", "--talk 0 --frames 1500 --stop-when flag[BatIntroSeen]=1", 25, 24, 7, 10,
         {StoryFlag::BatIntroSeen, StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked}, 400, 374},
        // The bat's fight, shortened: it falls at the first blow; the stage
        // rises with its fall and stands at 9 once the talk after it (the
        // double jump) has played, which waits for him to stand on the floor.
        {"the bat's fight and the talk after it", batFight.c_str(),
         "--talk 0 --frames 1500 --set-at 2:enemy[0].hp=1 --stop-when flag[DoubleJumpSeen]=1", 25, 24, 9, 10,
         {StoryFlag::BatIntroSeen, StoryFlag::DoubleJumpSeen, StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked}},
        // The talk has opened the high exit: into room 26, the first arrival
        // in the lower rooms, with every flag the stretch's events have set.
        {"the high exit of room 25", highExit.c_str(), "--talk 0 --frames 600 --stop-when roomId=26", 26, 25, 9, 10,
         {StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen, StoryFlag::EggIntroSeen, StoryFlag::FormSwitchEnabled,
          StoryFlag::MiddleUnlockSeen, StoryFlag::BatIntroSeen, StoryFlag::DoubleJumpSeen, StoryFlag::Guardian54Beaten,
          StoryFlag::Room54Unlocked}},
    };
    return legs;
}

TEST_F(StoryRouteTest, TrialMiddleDungeonFromAPreparedRecord) {
    ASSERT_FALSE(RunLegs(TrialMiddleDungeonLegs(), "", TrialMiddleDungeonStart()).empty());
}
