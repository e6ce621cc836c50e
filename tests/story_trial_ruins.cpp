// The trial's last stretch: from the first arrival at the ruins, after the
// robot boss, through the upper ruins, the laboratory and the ruins boss to
// the capture in the lower ruins entrance and the trial end.
#include <algorithm>
#include <string>

#include "frame/story_flags.h"
#include "story_route.h"

namespace {

// The first corridor: along it with the gun firing, over the shaft by the
// entry, on to its far door, with Up pressed every few passes as he comes
// near it: when he gets there depends on how the corridor's enemies' hits
// have thrown him back.
const std::string kFirstCorridorKeys =
    KeyScript({{1, "right,x"}, {70, "right,x,z"}, {90, "right,x"}}).Tap(1026, 1200, 6, "up").Text();

// The climb out of room 53's well in one unbroken game. The hero stands in
// the well's water when the lesson after the boss ends, and the water goes
// on slowing him; a reload would run his first frame there as on dry land
// (the frame finds the water only after its move), which starts the climb
// of the chained leg from a faster run. In the water all the way the climb
// takes one more pair of jumps: eight pairs, each a jump from the floor or a
// tread with Left held at first and a second jump in the air 40 passes
// later with Right held, then right over the rim and along the floor to the
// door, with Up pressed every few passes as he comes to it.
std::string WellClimbUnbrokenKeys() {
    KeyScript script;
    for (int pair = 0; pair < 8; ++pair) {
        const int jump = std::max(2, 80 * pair);
        script.At(jump, "z,left").At(jump + (pair == 0 ? 5 : 8), "z").At(jump + 12, "-");
        const int air = 80 * pair + 40;
        script.At(air, "z,right");
        if (pair < 7) script.At(air + 8, "z").At(air + 12, "-");
    }
    return script.Hold(612, 900, "right").Tap(700, 900, 8, "up").Text();
}
const std::string kWellClimbUnbrokenKeys = WellClimbUnbrokenKeys();

// Up through the maze in one unbroken game. The hero comes to the ruins orb
// still running (the item screen stops the field, not his speed; a reload
// would have stood him still), so he slides on past the chest before he can
// turn back, and the bats and the cannon of the maze have been at him all
// the while instead of waiting at their places: on the way back along the
// ledge a shot strikes him and throws him back, and he comes to a stop
// short of the ledge's end. A hop to the left (a short walk, then a jump
// with Left held at first) takes him from there onto the ladder's lowest
// tread; he climbs on tread by tread as the chained leg does, with the gun
// firing all the while against the bats that have followed him (one walk
// a pass longer, as he stands a pixel further right). On the middle floor
// he walks left down its step to the wall by the save point, back to the
// save point (Up; the screen left with Z), and hops on along the floor to
// the door the twin guardians opened, with Up pressed every third pass as
// he slows down over the door's step.
std::string MazeClimbUnbrokenKeys() {
    KeyScript script({{1, "left,x"}, {299, "x"},
                      // the hop onto the lowest tread
                      {344, "left,x"}, {352, "x"}, {355, "left,z,x"}, {359, "z,x"}, {365, "x"},
                      // tread by tread
                      {425, "z,right,x"}, {435, "z,x"}, {437, "x"},
                      {465, "z,left,x"}, {471, "z,x"}, {473, "z,left,x"}, {477, "x"},
                      {505, "z,left,x"}, {511, "z,x"}, {513, "z,left,x"}, {515, "x"},
                      {555, "z,right,x"}, {565, "z,x"}, {567, "x"},
                      {585, "left,x"}, {591, "x"},
                      {605, "z,left,x"}, {611, "z,x"}, {613, "z,left,x"}, {615, "x"},
                      {645, "z,right,x"}, {655, "z,x"}, {657, "x"},
                      {685, "left,x"}, {692, "x"},
                      {705, "z,left,x"}, {711, "z,x"}, {713, "z,left,x"}, {715, "x"}});
    script.Hold(755, 865, "left").Hold(870, 885, "right").Hold(895, 897, "up").Hold(910, 912, "z");
    for (int k = 0; k < 8; ++k) script.At(925 + 16 * k, "left,x,z").At(931 + 16 * k, "left,x");
    for (int pass = 1050; pass < 1130; pass += 3) script.Hold(pass, pass + 1, "up");
    return script.Text();
}
const std::string kMazeClimbUnbrokenKeys = MazeClimbUnbrokenKeys();

// The bridge: along it with the gun firing to its far door, with Up pressed
// every few passes as he comes near it (the bridge's enemies' hits decide
// when he gets there).
const std::string kBridgeKeys = KeyScript({{1, "right,x"}}).Tap(600, 760, 6, "up").Text();

// Each leg's stop condition is the event or the door that ends it. In the
// corridors the hero fights with the gun, held on X, and the ordinary
// enemies fall to one hit (--foe-hp 1: the fights a route may shorten).
const Leg kTrialRuins[] = {
    // The walk from the robot's room: at x 235 the party sees the sky over
    // the far land, and ルナ tells why that is where their land lies; the
    // seen flag is set and the friends have walked off.
    {"the sky over the elevator stop", "1 right\n", "--talk 0 --frames 3000 --stop-when flag[SkySceneSeen]=1", 44, 33,
     11, 14,
     {StoryFlag::SkySceneSeen}},
    // Into the gun form (S twice), the hit points refilled at the save point
    // and its screen left with Z, then out by the right exit into the ruins.
    {"the save point and the way into the ruins",
     "10 s\n12 -\n20 s\n22 -\n30 right\n74 -\n110 up\n112 -\n130 z\n132 -\n140 right\n",
     "--talk 0 --frames 600 --stop-when roomId=47", 47, 44, 11, 14},
    {"the first corridor", kFirstCorridorKeys.c_str(),
     "--talk 0 --frames 1200 --stop-when roomId=48 --foe-hp 1", 48, 47, 11, 14},
    // Along the tower's floor to its save point (the hit points refilled,
    // the screen left with Z), back to the door of the guardian's room.
    {"the tower's save point and the guardian's door",
     "1 right,x\n327 up\n329 -\n350 z\n352 -\n360 left,x\n462 up\n464 -\n",
     "--talk 0 --frames 600 --stop-when roomId=57 --foe-hp 1", 57, 48, 11, 14},
    // The guardian of the tower's side room: entering at stage 11 starts
    // the fight. The guardian (shortened to one hit point) stands still high
    // above the floor, beside a ledge reached by a ladder; within 300 px it
    // fires fans at the hero, and its blade hunts him. He runs right to draw
    // the blade down to the floor's far end, jumps back over it and runs
    // left to the ladder, climbs it from its right side tread by tread (two
    // fans strike him on the way, and each knockback leaves him on his
    // tread), and from the top tread beside the ledge jumps level with the
    // guardian, firing the gun into it. The lock event then opens the
    // tower's door.
    {"the tower's guardian",
     "1 right\n380 left,z\n400 left\n496 left,z\n506 z\n516 -\n550 left\n556 -\n571 z,left\n581 z\n585 -\n"
     "596 right\n606 -\n612 z,right\n622 z\n626 -\n677 z,left\n685 z\n689 -\n706 z,right\n716 z\n720 -\n"
     "722 right\n730 -\n766 left\n769 -\n770 z,left\n780 z\n784 -\n800 right,x\n802 x,z\n816 x\n880 -\n",
     "--talk 0 --frames 1000 --set-at 3:enemy[0].hp=1 --stop-when flag[Room57Unlocked]=1", 57, 48, 11, 14,
     {StoryFlag::Guardian57Beaten, StoryFlag::Room57Unlocked}},
    // Off the ladder's top tread down to the floor, left to the side room's
    // door and back into the tower; along its floor to the door that was
    // locked, which now opens.
    {"back to the tower", "1 left\n24 -\n100 up\n102 -\n", "--talk 0 --frames 200 --stop-when roomId=48", 48, 57,
     11, 14},
    {"the tower's opened door", "1 right,x\n128 up\n131 -\n",
     "--talk 0 --frames 300 --stop-when roomId=49 --foe-hp 1", 49, 48, 11, 14},
    // Off the ledge of the room of four doors down to its floor, and by the
    // lower right door into the flooded room.
    {"the room of four doors", "1 right,x\n298 up\n300 -\n",
     "--talk 0 --frames 400 --stop-when roomId=51 --foe-hp 1", 51, 49, 11, 14},
    // Off the flooded room's high ledge to its floor and back left to the
    // door under it.
    {"the flooded room", "1 right,x\n137 left,x\n167 up\n169 -\n",
     "--talk 0 --frames 300 --stop-when roomId=52 --foe-hp 1", 52, 51, 11, 14},
    // The rest room's save point (the screen left with Z), then down the
    // hole at the room's right into the boss room.
    {"the rest room and the drop", "1 right\n57 up\n59 -\n80 z\n82 -\n90 right\n150 left\n",
     "--talk 0 --frames 400 --stop-when roomId=53 --foe-hp 1", 53, 52, 11, 14},
    // The drop lowers the hero to the floor and the boss comes (shortened
    // to one hit point); its fall ends stage 12, and the lesson of the
    // special attack is told and opens the door.
    {"the first ruins boss and the special attack", "170 right,x\n172 x\n",
     "--talk 0 --frames 1500 --set-at 175:enemy[0].hp=1 --stop-when flag[SpecialAttackLessonSeen]=1", 53, 52, 13, 14,
     {StoryFlag::RuinsBossIntroSeen, StoryFlag::SpecialAttackLessonSeen}},
    // Up the well under the floor, from tread to tread (each jump and its
    // second jump in the air carry the hero over the tread above), over its
    // rim onto the floor and along it to the door, open since the lesson.
    {"the climb out of the boss room",
     "2 z,left\n7 z\n14 -\n40 z,right\n48 z\n52 -\n80 z,left\n88 z\n92 -\n120 z,right\n128 z\n132 -\n"
     "160 z,left\n168 z\n172 -\n200 z,right\n208 z\n212 -\n240 z,left\n248 z\n252 -\n280 z,right\n288 z\n"
     "292 -\n320 z,left\n328 z\n332 -\n360 z,right\n368 z\n372 -\n400 z,left\n408 z\n412 -\n440 z,right\n"
     "448 z\n452 -\n480 z,left\n488 z\n492 -\n520 z,right\n532 right\n638 up\n640 -\n",
     "--talk 0 --frames 800 --stop-when roomId=58", 58, 53, 13, 14, {}, -1, -1, -1, kWellClimbUnbrokenKeys.c_str(),
     "--talk 0 --frames 1000 --stop-when roomId=58"},
    // At the middle elevator stop the party catches its breath; the first
    // answer ("いやぁ、最近大活躍だなー。") makes the hero "調子乗りの", and
    // ルナ leaves her phone with him.
    {"ルナ's phone", "1 right\n", "--talk 0 --frames 3000 --stop-when flag[PhoneEntrustedSeen]=1", 58, 53, 13, 16,
     {StoryFlag::PhoneEntrustedSeen}},
    {"to the laboratory's front", "1 right\n", "--talk 0 --frames 600 --stop-when roomId=59", 59, 58, 13, 16},
    // The strange building's door opens on the scientist; the party follows
    // him in.
    {"the white coat at the door", "1 right\n", "--talk 0 --frames 3000 --stop-when roomId=60", 60, 59, 13, 16,
     {StoryFlag::WhiteCoatSeen}},
    // The laboratory's entry event: ギョクロ and ココア, tea and cocoa, the
    // hint for the sealed door; the party is sent back out to the front.
    {"the laboratory's entry", "1 -\n", "--talk 0 --frames 6000 --stop-when roomId=59", 59, 60, 13, 16,
     {StoryFlag::LaboratoryFirstVisitSeen}},
    // Out of the front's hollow and off its right side into the block zone.
    {"on from the laboratory", "1 right\n70 right,z\n84 right\n", "--talk 0 --frames 400 --stop-when roomId=61", 61,
     59, 13, 16},
    // Along the block zone's floor to its far lower door.
    {"the block zone", "1 right,x\n772 up\n774 -\n", "--talk 0 --frames 900 --stop-when roomId=62 --foe-hp 1", 62,
     61, 13, 16},
    // Hopping over the block maze's pits and steps to its door onto the
    // raised step.
    {"the block maze",
     "1 right,x,z\n7 right,x\n17 right,x,z\n23 right,x\n33 right,x,z\n39 right,x\n49 right,x,z\n"
     "55 right,x\n65 right,x,z\n71 right,x\n81 right,x,z\n87 right,x\n97 right,x,z\n103 right,x\n"
     "113 right,x,z\n119 right,x\n129 right,x,z\n135 right,x\n145 right,x,z\n151 right,x\n161 right,x,z\n"
     "167 right,x\n177 right,x,z\n183 right,x\n193 right,x,z\n199 right,x\n209 right,x,z\n215 right,x\n"
     "225 right,x,z\n231 right,x\n241 right,x,z\n247 right,x\n257 right,x,z\n263 right,x\n273 right,x,z\n"
     "279 right,x\n299 up\n301 -\n",
     "--talk 0 --frames 400 --stop-when roomId=63 --foe-hp 1", 63, 62, 13, 16},
    // Off the step to the guardians' door.
    {"to the twin guardians", "1 left,x\n37 up,x\n39 x\n", "--talk 0 --frames 120 --stop-when roomId=64 --foe-hp 1",
     64, 63, 13, 16},
    // Two guardians rise and fall at the room's sides (each shortened to one
    // hit point): the gun, fired right and then left, beats them as they
    // pass the hero's height; the lock event opens the way on in the maze.
    // He turns right first: he comes in facing left, as he walked to the
    // door, and his facing goes with him through it.
    {"the twin guardians", "1 x\n2 right,x\n3 x\n140 left,x\n142 x\n",
     "--talk 0 --frames 900 --set-at 3:enemy[0].hp=1 --set-at 3:enemy[1].hp=1 --stop-when flag[Room64Unlocked]=1", 64,
     63, 13, 16,
     {StoryFlag::Guardian64Beaten, StoryFlag::Room64Unlocked}},
    {"back to the maze", "2 up\n4 -\n", "--talk 0 --frames 60 --stop-when roomId=63", 63, 64, 13, 16},
    // Right across the hollow's floor, off its end past the ladder onto the
    // long ledge below, along it with the gun firing and up onto the step at
    // its far end, where the ruins orb's chest stands. Up opens it as the
    // hero passes over it; the item screen is closed with Z. The leg ends
    // with the chest opened and the game running again.
    {"the ruins orb", "1 right,x\n326 right,x,z\n328 right,x\n334 x\n346 up\n348 -\n380 z\n382 -\n",
     "--talk 0 --frames 500 --stop-when chest[89]=1,sceneId=3 --foe-hp 1", 63, 64, 13, 16},
    // Back along the ledge to the ladder, and up it tread by tread (a jump
    // that knocks the head on the tread above drops back, and the next one
    // from nearer the edge carries over): past the hollow's floor onto the
    // maze's middle floor; left to its save point (the hit points refilled,
    // the screen left with Z), then hopping on to the door the twin
    // guardians opened.
    {"up through the maze",
     "1 left,x\n269 x\n320 z,left\n326 z\n332 -\n360 z,left\n366 z\n368 z,left\n370 -\n400 z,right\n410 z\n"
     "412 -\n440 z,left\n446 z\n448 z,left\n452 -\n480 z,left\n486 z\n488 z,left\n490 -\n530 z,right\n540 z\n"
     "542 -\n560 left\n565 -\n580 z,left\n586 z\n588 z,left\n590 -\n620 z,right\n630 z\n632 -\n660 left\n"
     "667 -\n680 z,left\n686 z\n688 z,left\n690 -\n740 left\n845 right\n862 -\n865 up\n867 -\n885 z\n887 -\n"
     "900 left,x,z\n906 left,x\n916 left,x,z\n922 left,x\n932 left,x,z\n938 left,x\n948 left,x,z\n954 left,x\n"
     "964 left,x,z\n970 left,x\n980 left,x,z\n986 left,x\n996 left,x,z\n1002 left,x\n1012 left,x,z\n"
     "1018 left,x\n1028 left,x,z\n1034 left,x\n1045 up\n1047 -\n",
     "--talk 0 --frames 1200 --stop-when roomId=65 --foe-hp 1", 65, 63, 13, 16, {}, -1, -1, -1,
     kMazeClimbUnbrokenKeys.c_str(), "--talk 0 --frames 1300 --stop-when roomId=65 --foe-hp 1"},
    // Along the bridge to its far door.
    {"the bridge", kBridgeKeys.c_str(), "--talk 0 --frames 800 --stop-when roomId=66 --foe-hp 1", 66, 65, 13, 16},
    // Off the top ledge down to the floor, left to the save point (the hit
    // points refilled) and on to the door of the guardian's room.
    {"down the urchins' room", "1 right\n345 left,x\n478 up\n480 -\n500 z\n502 -\n510 left,x\n590 up,x\n592 x\n",
     "--talk 0 --frames 700 --stop-when roomId=67 --foe-hp 1", 67, 66, 13, 16},
    // The guardian floats down at the hero (shortened to one hit point) and
    // falls to the gun; the lock event opens the urchins' room's locked door.
    {"the guardian of the urchins' room", "1 x\n",
     "--talk 0 --frames 600 --set-at 3:enemy[0].hp=1 --stop-when flag[Room67Unlocked]=1", 67, 66, 13, 16,
     {StoryFlag::Guardian67Beaten, StoryFlag::Room67Unlocked}},
    // A few steps right first, then Up: the guardian's blows may have thrown
    // him back past the left edge of the door he came in by.
    {"back to the urchins' room", "1 -\n2 right\n10 -\n30 up\n31 -\n34 up\n35 -\n38 up\n39 -\n42 up\n43 -\n",
     "--talk 0 --frames 80 --stop-when roomId=66", 66, 67, 13, 16},
    {"the opened door", "1 right,x\n191 up,x\n193 x\n", "--talk 0 --frames 300 --stop-when roomId=68 --foe-hp 1",
     68, 66, 13, 16},
    // Over the small room's hole, back into it and down into the deepest
    // room of the upper ruins.
    {"the drop", "1 right,x\n150 left\n", "--talk 0 --frames 400 --stop-when roomId=69 --foe-hp 1", 69, 68, 13, 16},
    // The friends talk until the spinning figure warps in; the first answer
    // ("応ッ！！") makes the hero "以心伝心の". The fight (the boss shortened
    // to one hit point) is won with the gun; the boss's fall ends stage 14,
    // and at stage 15 the lesson of the air dash is told and opens the door.
    {"the ruins boss and the air dash", "1 -\n1108 right,x\n1110 x\n",
     "--talk 0 --frames 3500 --set-at 1110:enemy[0].hp=1 --stop-when flag[AirDashLessonSeen]=1", 69, 68, 15, 19,
     {StoryFlag::PekoTalkSeen, StoryFlag::AirDashLessonSeen}},
    // Hopping over the floor's hollows to the door of the lower ruins.
    {"to the lower ruins",
     "1 right,z\n7 right\n17 right,z\n23 right\n33 right,z\n39 right\n49 right,z\n55 right\n65 right,z\n"
     "71 right\n81 right,z\n87 right\n97 right,z\n103 right\n113 right,z\n119 right\n133 up\n135 -\n",
     "--talk 0 --frames 200 --stop-when roomId=70", 70, 69, 15, 19},
    // Up the entrance's step to x 260: ホロ and リベロ come for ルナ, the
    // choice at the guard captain's words keeps the epithet, he strikes the
    // hero down and leads her away, and the screen fades to the trial end.
    // Its closing messages and the movie play, and the trial end resets the
    // game and hands over to the title: the record is a new game's, in the
    // title's start.
    {"the capture and the trial end",
     "1 right,z\n7 right\n17 right,z\n23 right\n33 right,z\n39 right\n49 right,z\n55 right\n65 right,z\n"
     "71 right\n81 right,z\n87 right\n",
     "--talk 0 --frames 12000 --stop-when sceneId=0", 0, 0, 0, 0, {}, -1, -1, 0},
};

}  // namespace

std::span<const Leg> TrialRuinsLegs() { return kTrialRuins; }

// The record the stretch before leaves: the robot beaten and its
// after-scene heard in room 33, whose exit has just loaded room 44. The
// story's events up to here add no item (the costume set is recorded
// nowhere, the robot's gear is only told of) and leave the maximum hit
// points at a new game's 60; the hero is in his first form.
std::string TrialRuinsStart() {
    return " --set sceneId=2 --set roomId=44 --set previousRoomId=33"
           " --set storyStage=11"      // the robot's fall ends stage 10
           " --set epithetIndex=14"    // "先送りの", the first answer to the robot's encounter
           // the gathering before the first ride
           " --set flag[GatheringSeen]=1"
           // the first arrival at the upper stop
           " --set flag[FirstArrivalSeen]=1"
           // the egg woke: its fight began
           " --set flag[EggIntroSeen]=1"
           // the costume talk: forms can be switched
           " --set flag[FormSwitchEnabled]=1"
           // room 19: the middle elevator unlocked
           " --set flag[MiddleUnlockSeen]=1"
           // the bat swooped down: its fight began
           " --set flag[BatIntroSeen]=1"
           // the talk after the bat: the double jump
           " --set flag[DoubleJumpSeen]=1"
           // room 26: the lower elevator unlocked
           " --set flag[LowerUnlockSeen]=1"
           // the robot's encounter: its fight began
           " --set flag[GanymedeIntroSeen]=1"
           // the talk after the robot: the exit to room 44 opens
           " --set flag[GanymedeAfterSeen]=1"
           // room 54's guardian beaten, its lock open
           " --set flag[Guardian54Beaten]=1 --set flag[Room54Unlocked]=1"
           // room 55's guardians beaten, its right door open
           " --set flag[Guardian55Beaten]=1 --set flag[Room55Unlocked]=1"
           // room 56's guardians beaten: the way back and room 30's exit
           " --set flag[Guardian56Beaten]=1 --set flag[Room56Unlocked]=1";
}

TEST_F(StoryRouteTest, TrialRuinsFromAPreparedRecord) {
    ASSERT_FALSE(RunLegs(TrialRuinsLegs(), "", TrialRuinsStart()).empty());
}
