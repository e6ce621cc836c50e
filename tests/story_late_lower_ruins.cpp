// The rest of the story's first stretch: from the record a player has when,
// at stage 15, he rides down to the lower ruins, through the lower ruins'
// three lock halls and their nine guardians, the guard robot and the scene
// after it, and the first look at the underground kingdom, across the
// nadir's defence line with its three guardians (and a walk back to a save
// point before the third), the rest room and the spider, to the load of the
// palace back entrance's elevator stop.
#include "frame/story_flags.h"
#include "story_route.h"

#include <sstream>
#include <string>

namespace {

// Room 76: back to the wall behind the door and a turn to face the room (the
// train's lap turns up the room's side just in front of the door, and by the
// wall it passes him by), then throws at the train as it comes along the
// floor.
const std::string kThrowsAtTheTrain = KeyScript().Hold(2, 16, "left").Hold(30, 31, "right").Tap(40, 600, 12).Text();
// Room 74, in one unbroken game: back to the door from wherever the
// guardian's blows left the hero.
const std::string kBackFromRoom74Unbroken =
    KeyScript().Hold(1, 130, "left").Hold(140, 150, "right").Tap(170, 246, 4, "up").Text();
// Room 81, in one unbroken game: left to the door, wherever the guardian's
// blows left the hero.
const std::string kBackFromRoom81Unbroken = KeyScript().Hold(1, 40, "left").Tap(3, 40, 3, "up").Text();
// Room 79: at the four bouncing balls, from the floor and from jumps.
const std::string kAtTheFourBalls =
    "1 -\n4 z\n12 x\n13 z\n18 -\n24 x\n25 -\n34 z\n42 x\n43 z\n48 -\n54 x\n55 -\n64 z\n72 x\n"
    "73 z\n78 -\n84 x\n85 -\n94 z\n102 x\n103 z\n108 -\n114 x\n115 -\n124 z\n132 x\n133 z\n"
    "138 -\n144 x\n145 -\n154 z\n162 x\n163 z\n168 -\n174 x\n175 -\n184 z\n192 x\n193 z\n"
    "198 -\n204 x\n205 -\n214 z\n222 x\n223 z\n228 -\n234 x\n235 -\n244 z\n252 x\n253 z\n"
    "258 -\n264 x\n265 -\n274 z\n282 x\n283 z\n288 -\n294 x\n295 -\n304 z\n312 x\n313 z\n"
    "318 -\n324 x\n325 -\n334 z\n342 x\n343 z\n348 -\n354 x\n355 -\n364 z\n372 x\n373 z\n"
    "378 -\n384 x\n385 -\n394 z\n402 x\n403 z\n408 -\n414 x\n415 -\n424 z\n432 x\n433 z\n"
    "438 -\n444 x\n445 -\n454 z\n462 x\n463 z\n468 -\n474 x\n475 -\n484 z\n492 x\n493 z\n"
    "498 -\n504 x\n505 -\n514 z\n522 x\n523 z\n528 -\n534 x\n535 -\n544 z\n552 x\n553 z\n"
    "558 -\n564 x\n565 -\n574 z\n582 x\n583 z\n588 -\n594 x\n595 -\n604 z\n612 x\n613 z\n"
    "618 -\n624 x\n625 -\n634 z\n642 x\n643 z\n648 -\n654 x\n655 -\n664 z\n672 x\n673 z\n"
    "678 -\n684 x\n685 -\n694 z\n702 x\n703 z\n708 -\n714 x\n715 -\n724 z\n732 x\n733 z\n"
    "738 -\n744 x\n745 -\n754 z\n762 x\n763 z\n768 -\n774 x\n775 -\n784 z\n792 x\n793 z\n"
    "798 -\n804 x\n805 -\n";
// The same after a turn to the right in the first passes.
const std::string kAtTheFourBallsUnbroken = "1 -\n2 right\n3 -\n" + kAtTheFourBalls.substr(4);
// Rooms 78 and 81: at the guardians as they come.
const std::string kThrowsAtTheWalkers = KeyScript().Tap(4, 400, 8).Text();
// Rooms 83 and 84: at once, at a guardian close by.
const std::string kQuickThrows = KeyScript().Tap(2, 400, 6).Text();
// Room 86: from the end of the meeting on.
const std::string kThrowsAtTheRobot = KeyScript().Tap(1160, 1400, 8).Text();
// Room 93: a long jump over the shaft in the floor, a stand before the first
// cannon until it falls, then hops all the way (the cannon balls roll along
// the floor), throwing all the while.
const std::string kAcrossTheDefenceHeights =
    KeyScript({{1, "right"}, {170, "right,z"}, {200, "right"}, {290, "-"}, {390, "right,z"}, {420, "right"},
               {430, "right,z"}, {460, "right"}, {470, "right,z"}, {500, "right"}, {510, "right,z"},
               {540, "right"}, {550, "right,z"}, {580, "right"}, {590, "right,z"}, {620, "right"},
               {630, "right,z"}, {660, "right"}, {670, "right,z"}, {700, "right"}, {710, "right,z"},
               {740, "right"}, {750, "right,z"}, {780, "right"}, {790, "right,z"}, {820, "right"},
               {830, "right,z"}, {860, "right"}, {870, "right,z"}, {900, "right"}, {910, "right,z"},
               {940, "right"}})
        .Tap(1, 1200, 6)
        .Text();
// Room 94: a long jump over the first shaft, a stand on the ladder's tread
// until the flyer above the second shaft comes down to the throws, a drop
// onto the second shaft's tread under the cannon's fire until the cannon
// beyond it falls, a jump out, and short hops over the next cannon's balls.
const std::string kAcrossTheFlooded =
    KeyScript({{1, "right"}, {48, "right,z"}, {70, "right"}, {100, "right,z"}, {130, "right"}, {140, "-"},
               {245, "right"}, {272, "right,z"}, {284, "-"}, {400, "right"}, {412, "right,z"}, {445, "right"},
               {578, "right,z"}, {586, "right"}, {626, "right,z"}, {634, "right"}})
        .Tap(1, 1300, 6)
        .Text();
// The same in one unbroken game, begun a pass later: he stands in the first
// two passes, and the script's second pass on comes a pass later. The steps
// of play fall on the clock's 17, 17, 16 ms otherwise than after a fresh
// start, and the first drop leaves him standing 3 px higher; the dance with
// the flyer and the cannon then comes out right a pass later.
std::string APassLater(const std::string& script) {
    std::istringstream lines(script);
    std::string later = "1 -\n";
    for (std::string line; std::getline(lines, line);) {
        const size_t space = line.find(' ');
        const int pass = std::stoi(line.substr(0, space));
        if (pass > 1) later += std::to_string(pass + 1) + line.substr(space) + "\n";
    }
    return later;
}
const std::string kAcrossTheFloodedUnbroken = APassLater(kAcrossTheFlooded);
// Room 95: over the raised step, short hops over the cannon's ball and the
// ring of the flyer beyond it, a long jump over the shaft, hops on to the
// save point, whose touch fills the hit points and opens the save screen; he
// leaves it without saving and goes on over the last step to the exit.
const std::string kOnToTheSavePoint =
    KeyScript({{1, "right"}, {156, "right,z"}, {176, "right"}, {346, "right,z"}, {354, "right"},
               {426, "right,z"}, {434, "right"}, {466, "right,z"}, {491, "right"}, {540, "right,z"},
               {570, "right"}, {580, "right,z"}, {610, "right"}, {620, "right,z"}, {650, "right"},
               {684, "-"}, {740, "up"}, {741, "-"}, {760, "z"}, {761, "-"}, {780, "right"},
               {800, "right,z"}, {830, "right"}})
        .Tap(1, 700, 6)
        .Text();
// Room 96: in to the middle, where the four guardians arrive; hops in place
// throwing at the two on the right as they pass his height, then a turn to
// the left, a few steps and hops again at the two on the left.
const std::string kAtTheFourGuardians =
    KeyScript({{1, "right"}, {80, "-"}, {100, "z"}, {130, "-"}, {140, "z"}, {170, "-"}, {180, "z"}, {210, "-"},
               {220, "left"}, {245, "-"}, {250, "z"}, {280, "-"}, {290, "z"}, {320, "-"}, {330, "z"},
               {360, "-"}, {370, "z"}, {400, "-"}, {410, "z"}, {440, "-"}, {450, "z"}, {480, "-"}})
        .Tap(1, 500, 6)
        .Text();
// Room 97: in to the sunken middle of the floor, under the guardian's
// sweeps; hops in place throwing as it sweeps in at the hero's jump height.
const std::string kAtTheSlidingGuardian =
    KeyScript({{1, "right"}, {95, "-"}, {470, "z"}, {500, "-"}, {510, "z"}, {540, "-"}, {550, "z"}, {580, "-"}})
        .Tap(1, 600, 6)
        .Text();

// Room 98: in to the middle, a jump to the left clear of the first spark, one to the right clear of the second,
// then a turn to the left and throws at the guardian as it sinks to the floor at the room's left end.
const char kAtTheBandSwimmer[] = "1 right\n60 -\n89 z,left\n109 left\n117 -\n219 z,right\n239 right\n247 -\n"
                                 "392 left\n393 -\n396 x\n397 -\n476 x\n477 -\n";
// The same in one unbroken game: a spark strikes him as he waits (the
// guardian's sparks come otherwise than after a reload) and throws him back
// from his place, so after the turn he throws every tenth pass until the
// guardian falls.
const std::string kAtTheBandSwimmerUnbroken =
    KeyScript({{1, "right"}, {60, "-"}, {89, "z,left"}, {109, "left"}, {117, "-"}, {219, "z,right"}, {239, "right"},
               {247, "-"}, {392, "left"}, {393, "-"}})
        .Tap(396, 700, 10)
        .Text();

// Room 99: the two flyers come down at the hero from behind and the cannons ahead fire along the floor; now and
// then he turns back, hops and throws at what follows him, jumps over the two shafts in the floor and the cannons'
// balls, and throws all the while; the last jump, over the shaft before the exit, starts at `lastJump`.
std::string AcrossTheStoneFortress(int lastJump) {
    return KeyScript({{1, "right"}, {15, "left"}, {17, "z"}, {37, "-"}, {75, "right"}, {140, "left"}, {142, "z"},
                      {162, "-"}, {200, "right"}, {244, "left"}, {246, "z"}, {266, "-"}, {304, "right"}, {362, "left"},
                      {364, "z"}, {384, "-"}, {392, "right"}, {431, "left"}, {433, "z"}, {453, "-"}, {461, "right"},
                      {496, "left"}, {498, "z"}, {518, "-"}, {556, "right"}, {588, "right,z"}, {612, "right"},
                      {642, "right,z"}, {650, "right"}, {815, "left"}, {817, "z"}, {837, "-"}, {875, "right"}})
        .At(lastJump, "right,z")
        .At(lastJump + 24, "right")
        .Tap(1, 1800, 6)
        .Text();
}
const std::string kAcrossTheStoneFortress = AcrossTheStoneFortress(954);
// The same in one unbroken game: the flyers' and the cannons' blows (met at
// other moments than after a reload) hold him back on the way, and the last
// jump comes 32 passes later.
const std::string kAcrossTheStoneFortressUnbroken = AcrossTheStoneFortress(986);
// Room 100: hops out of the bridge's sunken steps and a long jump over its shaft, while the cannons above drop to
// the floor and fire along it; past the shaft one turn back and a hop, then on, throwing all the while.
const std::string kAcrossTheBridge =
    KeyScript({{1, "right"}, {3, "right,z"}, {17, "right"}, {104, "right,z"}, {128, "right"}, {242, "right,z"},
               {250, "right"}, {288, "right,z"}, {296, "right"}, {366, "right,z"}, {390, "right"}, {392, "left"},
               {394, "z"}, {414, "-"}, {452, "right"}, {572, "right,z"}, {586, "right"}})
        .Tap(1, 1000, 6)
        .Text();

// Room 102: in to x 320 (a hop onto the raised step in the middle), where the scene starts; from the pass the fight
// starts in, throws at the spider as it comes down toward him.
const std::string kAtTheSpider =
    KeyScript({{1, "right"}, {70, "right,z"}, {80, "right"}, {100, "-"}}).Tap(583, 800, 8).Text();

// Each leg's stop condition is the event or the door that ends it; a leg that
// only walks runs a fixed number of passes and ends with the hero standing.
const Leg kLateLowerRuins[] = {
    // From the hall's door up the ledges to the panel; the stage-15 menu's pages turn twice ("これ以外") to "遺跡ゾルネ:下層";
    // the ride ends at room 71, whose arrival sets the hero down at its elevator door and writes the room's own id
    // as the room he came from.
    {"the ride down to the lower ruins", "1 -\n3 right\n56 -\n60 z\n66 z,right\n73 z\n90 -\n125 z,right\n140 right\n150 right,z\n"
     "165 right\n175 -\n240 up\n241 -\n",
     "--frames 600 --talk 2,2,1 --stop-when roomId=71,previousRoomId=71", 71, 71, 15, 22, {}, 367, 304},
    // On to the right exit.
    {"room 71 to the corridor", "1 right\n",
     "--frames 400 --stop-when roomId=72", 72, 71, 15, 22, {}, -1, -1},
    // Over the corridor's two sunken stretches (a jump and a second jump in the air) to its right exit and the first
    // lock hall.
    {"the corridor's two pits", "1 right\n150 right,z\n160 right\n184 right,z\n194 right\n",
     "--frames 600 --stop-when roomId=73", 73, 72, 15, 22, {}, -1, -1},
    // Along the hall's floor to the door of room 75.
    {"into the guardian room below the sealed door", "1 right\n74 -\n90 up\n91 -\n",
     "--frames 300 --stop-when roomId=75", 75, 73, 15, 22, {}, -1, -1},
    // The guardian is placed on entering and shuts the hero in; its hit points are cut to one, the hero jumps and
    // throws; once he has landed the lock scene runs and its flag is set.
    {"the guardian of room 75", "1 -\n80 right\n90 z\n100 x\n101 -\n110 x\n111 -\n120 x\n121 -\n",
     "--frames 400 --set enemy[0].hp=1 --stop-when flag[Room75Unlocked]=1 --talk 0", 75, 73, 15, 22,
     {StoryFlag::Guardian75Beaten, StoryFlag::Room75Unlocked}, -1, -1},
    // The door back, now open.
    {"back to the first lock hall", "1 -\n3 up\n4 -\n",
     "--frames 100 --stop-when roomId=73", 73, 75, 15, 22, {}, -1, -1},
    // The hall's ladder, tread by tread: onto the lowest tread;
    {"up the hall's ladder: the first tread", "1 right\n3 z,right\n21 z\n40 -\n",
     "--frames 70", 73, 75, 15, 22, {}, -1, -1},
    {"to the tread's right edge", "1 right\n15 -\n",
     "--frames 60", 73, 75, 15, 22, {}, -1, -1},
    // In one unbroken game Z is held a pass longer: after a reload the
    // jump's first pass follows the long pass of the room's load, whose time
    // (capped at 30 ms) lifts him further than an ordinary pass of play does,
    // and the shorter jump of the unbroken game falls short of the tread.
    {"a short hop onto the right column", "1 z,right\n6 right\n14 -\n",
     "--frames 70", 73, 75, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n14 -\n"},
    {"to the tread's left edge", "1 left\n10 -\n",
     "--frames 50", 73, 75, 15, 22, {}, -1, -1},
    {"a short hop onto the left column", "1 z,left\n7 left\n14 -\n",
     "--frames 90", 73, 75, 15, 22, {}, -1, -1},
    {"to its right edge", "1 right\n10 -\n",
     "--frames 50", 73, 75, 15, 22, {}, -1, -1},
    {"a short hop onto the right ledge", "1 z,right\n7 right\n18 -\n",
     "--frames 70", 73, 75, 15, 22, {}, -1, -1},
    // along the ledge and over its step to the door of room 76.
    {"over the step to the door of room 76", "1 right\n20 z,right\n24 z\n30 -\n75 up\n76 -\n",
     "--frames 120 --stop-when roomId=76", 76, 73, 15, 22, {}, -1, -1},
    // The guardian comes last behind four companions that cannot be killed; its hit points are cut to one and the
    // hero throws at the train until it falls and the lock scene has run.
    {"the guardian of room 76 and its train", kThrowsAtTheTrain.c_str(),
     "--frames 600 --set enemy[0].hp=1 --stop-when flag[Room76Unlocked]=1 --talk 0", 76, 73, 15, 22,
     {StoryFlag::Guardian76Beaten, StoryFlag::Room76Unlocked}, -1, -1},
    // Left to the room's wall first (where the train's last blows leave him
    // varies), then a walk of 16 passes to the right ends in the door.
    {"back to the hall from room 76",
     "1 left\n40 -\n45 right\n61 -\n75 up\n76 -\n79 up\n80 -\n83 up\n84 -\n87 up\n88 -\n91 up\n92 -\n",
     "--frames 120 --stop-when roomId=73", 73, 76, 15, 22, {}, -1, -1},
    // From the door of room 76 down its ledge to the left end of the long one below;
    {"down the ledge to its left end", "1 left\n33 -\n",
     "--frames 90", 73, 76, 15, 22, {}, -1, -1},
    // a short hop up onto the top ledge,
    {"a short hop onto the top ledge", "1 z,left\n6 left\n18 -\n",
     "--frames 70", 73, 76, 15, 22, {}, -1, -1, -1, "1 z,left\n7 left\n18 -\n"},  // as at the right column
    // and along it to the door of room 74.
    {"along the top ledge into room 74", "1 left\n68 -\n120 up\n121 -\n",
     "--frames 150 --stop-when roomId=74", 74, 73, 15, 22, {}, -1, -1},
    // The guardian floats above the floor: its hit points cut to one, the hero runs in, jumps and throws at it.
    {"the guardian of room 74", "1 right\n90 right,z\n104 right,x\n130 -\n",
     "--frames 400 --set enemy[0].hp=1 --stop-when flag[Room74Unlocked]=1 --talk 0", 74, 73, 15, 22,
     {StoryFlag::Guardian74Beaten, StoryFlag::Room74Unlocked}, -1, -1},
    // In one unbroken game the guardian's blows fall as the random numbers
    // drawn since the game began decide (a reload starts them anew), and
    // where they leave the hero varies: he walks left to the room's wall
    // first, then a walk of 10 passes to the right ends in the door, with Up
    // pressed every fourth pass.
    {"back to the hall from room 74", "1 left\n114 -\n200 up\n201 -\n",
     "--frames 250 --stop-when roomId=73", 73, 74, 15, 22, {}, -1, -1, -1, kBackFromRoom74Unbroken.c_str()},
    // The three locks are open: over the top ledge's step and down onto the ledge below it;
    {"over the step and off the top ledge", "1 right\n8 right,z\n14 right\n90 -\n",
     "--frames 200", 73, 74, 15, 22, {}, -1, -1},
    // a drop onto the ladder's left column,
    {"down onto the left column", "1 left\n18 -\n",
     "--frames 100", 73, 74, 15, 22, {}, -1, -1},
    // and a short hop onto the sealed door's ledge: the door now opens to the second lock hall.
    {"through the sealed door", "1 z,left\n6 left\n18 -\n70 up\n71 -\n",
     "--frames 120 --stop-when roomId=77", 77, 73, 15, 22, {}, -1, -1},
    // From the sealed door's ledge the hero runs off to the left and lands at the hall's bottom left;
    {"down across the second hall", "1 left\n81 -\n",
     "--frames 200", 77, 73, 15, 22, {}, -1, -1},
    // along the hall's floor to its save point, whose touch fills his hit points; he leaves the save screen without
    // saving.
    {"the save point: full hit points again", "1 right\n80 right,z\n86 right\n104 -\n180 up\n181 -\n200 z\n201 -\n",
     "--frames 260", 77, 73, 15, 22, {}, -1, -1},
    {"back to the door of room 78", "1 left\n18 left,z\n26 left\n110 left,z\n116 right\n134 -\n220 up\n221 -\n",
     "--frames 260 --stop-when roomId=78", 78, 77, 15, 22, {}, -1, -1},
    // Three walkers, their hit points cut to one, meet the hero's throws as they come.
    {"the three guardians of room 78", kThrowsAtTheWalkers.c_str(),
     "--frames 500 --set enemy[0].hp=1 --set enemy[1].hp=1 --set enemy[2].hp=1"
     " --stop-when flag[Room78Unlocked]=1 --talk 0",
     78, 77, 15, 22, {StoryFlag::Guardian78Beaten, StoryFlag::Room78Unlocked}, -1, -1},
    {"back to the second hall from room 78", "1 -\n3 up\n4 -\n",
     "--frames 60 --stop-when roomId=77", 77, 78, 15, 22, {}, -1, -1},
    // Along the hall's floor, over its raised middle and up its right step, to the door of room 81.
    {"along the floor to the door of room 81", "1 right\n86 right,z\n94 right\n170 right,z\n176 left\n182 -\n280 up\n281 -\n",
     "--frames 320 --stop-when roomId=81", 81, 77, 15, 22, {}, -1, -1},
    {"the guardian of room 81", kThrowsAtTheWalkers.c_str(),
     "--frames 500 --set enemy[0].hp=1 --stop-when flag[Room81Unlocked]=1 --talk 0", 81, 77, 15, 22,
     {StoryFlag::Guardian81Beaten, StoryFlag::Room81Unlocked}, -1, -1},
    // In one unbroken game the guardian's blows (drawn from the random
    // numbers of the whole game so far) may have thrown the hero away from
    // the door: he walks left to it with Up pressed every third pass.
    {"back to the second hall from room 81", "1 -\n3 up\n4 -\n",
     "--frames 60 --stop-when roomId=77", 77, 81, 15, 22, {}, -1, -1, -1, kBackFromRoom81Unbroken.c_str()},
    // The hall's ladder to the door of room 80, tread by tread: to its foot,
    // (in one unbroken game each hop holds Z longer, as in the first hall)
    {"to the foot of the hall's ladder", "1 left\n65 -\n",
     "--frames 160", 77, 81, 15, 22, {}, -1, -1},
    {"onto the lowest tread", "1 z,right\n5 right\n12 -\n",
     "--frames 80", 77, 81, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n12 -\n"},
    {"to its right edge (2)", "1 right\n11 -\n",
     "--frames 60", 77, 81, 15, 22, {}, -1, -1},
    {"a short hop onto the right column (2)", "1 z,right\n6 right\n14 -\n",
     "--frames 80", 77, 81, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n14 -\n"},
    {"to its left edge", "1 left\n8 -\n",
     "--frames 60", 77, 81, 15, 22, {}, -1, -1},
    {"a short hop onto the left column (2)", "1 z,left\n6 left\n14 -\n",
     "--frames 80", 77, 81, 15, 22, {}, -1, -1, -1, "1 z,left\n8 left\n14 -\n"},
    {"to its right edge (3)", "1 right\n7 -\n",
     "--frames 60", 77, 81, 15, 22, {}, -1, -1},
    {"a short hop onto the right column (3)", "1 z,right\n6 right\n16 -\n",
     "--frames 80", 77, 81, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n16 -\n"},
    {"to its left edge (2)", "1 left\n11 -\n",
     "--frames 60", 77, 81, 15, 22, {}, -1, -1},
    {"a short hop onto the long ledge", "1 z,left\n6 left\n18 -\n",
     "--frames 80", 77, 81, 15, 22, {}, -1, -1, -1, "1 z,left\n7 left\n18 -\n"},
    {"to its right edge (4)", "1 right\n14 -\n",
     "--frames 60", 77, 81, 15, 22, {}, -1, -1},
    {"a short hop onto the right ledge (2)", "1 z,right\n6 right\n18 -\n",
     "--frames 80", 77, 81, 15, 22, {}, -1, -1, -1, "1 z,right\n8 right\n18 -\n"},
    // and down its end to the door of room 80.
    {"down to the door of room 80", "1 right\n19 -\n80 up\n81 -\n",
     "--frames 120 --stop-when roomId=80", 80, 77, 15, 22, {}, -1, -1},
    // The guardian rises and falls beyond the line at x 512 that hurts while it lives; the hero runs in under the
    // blade and the falling stones, stops short of the line and throws as the guardian comes down to his height.
    // In one unbroken game the hero comes in with the hit points the
    // guardian of room 81 left him (its blows fall as the random numbers of
    // the whole game decide; a reload starts them anew), too few for the two
    // blows he takes on the way in here: the fight is shortened by his full
    // hit points once he is in the room. Those blows throw him on past the
    // line, so the way back to the door is a walk to the room's wall and 10
    // passes back to the right.
    {"the guardian of room 80", "1 right\n92 -\n140 x\n141 -\n148 x\n149 -\n156 x\n157 -\n164 x\n165 -\n",
     "--frames 400 --set enemy[0].hp=1 --stop-when flag[Room80Unlocked]=1 --talk 0", 80, 77, 15, 22,
     {StoryFlag::Guardian80Beaten, StoryFlag::Room80Unlocked}, -1, -1, -1, nullptr,
     "--frames 400 --set enemy[0].hp=1 --set-at 2:playerHp=60 --stop-when flag[Room80Unlocked]=1 --talk 0"},
    {"back to the door", "1 left\n80 -\n",
     "--frames 200", 80, 77, 15, 22, {}, -1, -1, -1, "1 left\n150 -\n160 right\n170 -\n"},
    {"back to the second hall from room 80", "1 -\n3 up\n4 -\n",
     "--frames 60 --stop-when roomId=77", 77, 80, 15, 22, {}, -1, -1},
    {"off the ledge to the hall's bottom right", "1 right\n30 -\n",
     "--frames 160", 77, 80, 15, 22, {}, -1, -1},
    {"the save point again", "1 left\n64 -\n150 up\n151 -\n170 z\n171 -\n",
     "--frames 230", 77, 80, 15, 22, {}, -1, -1},
    // Up the ladder again, tread by tread, to the long ledge (in one unbroken
    // game each hop holds Z longer, as in the first hall):
    {"to the foot of the ladder", "1 left\n12 -\n",
     "--frames 90", 77, 80, 15, 22, {}, -1, -1},
    {"onto the lowest tread (2)", "1 z,right\n5 right\n12 -\n",
     "--frames 80", 77, 80, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n12 -\n"},
    {"to its right edge (5)", "1 right\n10 -\n",
     "--frames 60", 77, 80, 15, 22, {}, -1, -1},
    {"a short hop onto the right column (4)", "1 z,right\n6 right\n16 -\n",
     "--frames 80", 77, 80, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n16 -\n"},
    {"to its left edge (3)", "1 left\n11 -\n",
     "--frames 60", 77, 80, 15, 22, {}, -1, -1},
    {"a short hop onto the left column (3)", "1 z,left\n6 left\n14 -\n",
     "--frames 80", 77, 80, 15, 22, {}, -1, -1, -1, "1 z,left\n8 left\n14 -\n"},
    {"to its right edge (6)", "1 right\n8 -\n",
     "--frames 60", 77, 80, 15, 22, {}, -1, -1},
    {"a short hop onto the right column (5)", "1 z,right\n6 right\n14 -\n",
     "--frames 80", 77, 80, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n14 -\n"},
    {"to its left edge (4)", "1 left\n8 -\n",
     "--frames 60", 77, 80, 15, 22, {}, -1, -1},
    {"a short hop onto the long ledge (2)", "1 z,left\n6 left\n18 -\n",
     "--frames 80", 77, 80, 15, 22, {}, -1, -1, -1, "1 z,left\n7 left\n18 -\n"},
    {"along the long ledge to its left end", "1 left\n58 -\n",
     "--frames 120", 77, 80, 15, 22, {}, -1, -1},
    {"a short hop onto the ledge of room 79's door", "1 z,left\n5 left\n18 -\n",
     "--frames 80", 77, 80, 15, 22, {}, -1, -1, -1, "1 z,left\n7 left\n18 -\n"},
    {"into room 79", "1 -\n3 up\n4 -\n",
     "--frames 60 --stop-when roomId=79", 79, 77, 15, 22, {}, -1, -1},
    // Four bouncing balls, their hit points cut to one, fall to the hero's throws from the floor and from his jumps.
    // In one unbroken game he comes in facing left, as he hopped to the
    // door (his facing goes with him through it; a reload faces him right),
    // and turns right first, or his throws would fly into the wall.
    {"the four guardians of room 79", kAtTheFourBalls.c_str(),
     "--frames 900 --set enemy[0].hp=1 --set enemy[1].hp=1 --set enemy[2].hp=1 --set enemy[3].hp=1"
     " --stop-when flag[Room79Unlocked]=1 --talk 0",
     79, 77, 15, 22, {StoryFlag::Guardian79Beaten, StoryFlag::Room79Unlocked}, -1, -1, -1,
     kAtTheFourBallsUnbroken.c_str()},
    {"back to the second hall from room 79", "1 -\n3 up\n4 -\n",
     "--frames 60 --stop-when roomId=77", 77, 79, 15, 22, {}, -1, -1},
    {"off the ledge to the hall's bottom left", "1 left\n30 -\n",
     "--frames 150", 77, 79, 15, 22, {}, -1, -1},
    // The four locks are open: along the floor onto the raised middle and through the sealed door to the third lock
    // hall.
    {"through the second sealed door", "1 right\n80 right,z\n86 right\n90 -\n180 up\n181 -\n",
     "--frames 220 --stop-when roomId=82", 82, 77, 15, 22, {}, -1, -1},
    // From the door he came in by, along the ledge and down over the ladder to the hall's floor, to the door of room
    // 84.
    {"down the third hall to the door of room 84", "1 right\n167 -\n290 up\n291 -\n",
     "--frames 330 --stop-when roomId=84", 84, 82, 15, 22, {}, -1, -1},
    // The ninja, its hit points cut to one, meets the hero's throws at once.
    {"the guardian of room 84", kQuickThrows.c_str(),
     "--frames 500 --set enemy[0].hp=1 --stop-when flag[Room84Unlocked]=1 --talk 0", 84, 82, 15, 22,
     {StoryFlag::Guardian84Beaten, StoryFlag::Room84Unlocked}, -1, -1},
    {"back to the third hall from room 84", "1 -\n3 up\n4 -\n",
     "--frames 60 --stop-when roomId=82", 82, 84, 15, 22, {}, -1, -1},
    // Then up the whole ladder to the door of room 83, tread by tread (in one unbroken game each hop holds Z
    // longer, as in the first hall): along the floor, over its pit, to the ladder's foot;
    {"along the floor over the pit to the ladder", "1 left\n86 left,z\n92 left\n122 -\n",
     "--frames 240", 82, 84, 15, 22, {}, -1, -1},
    {"onto the lowest tread (3)", "1 z,right\n5 right\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n14 -\n"},
    {"the third hall's ladder, tread 1: to its edge", "1 right\n10 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder, tread 1: a short hop up", "1 z,right\n6 right\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n14 -\n"},
    {"the third hall's ladder, tread 2: to its edge", "1 left\n10 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder, tread 2: a short hop up", "1 z,left\n5 left\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,left\n7 left\n14 -\n"},
    {"the third hall's ladder, tread 3: to its edge", "1 right\n10 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder, tread 3: a short hop up", "1 z,right\n6 right\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n14 -\n"},
    {"the third hall's ladder, tread 4: to its edge", "1 left\n10 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder, tread 4: a short hop up", "1 z,left\n5 left\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,left\n7 left\n14 -\n"},
    {"the third hall's ladder, tread 5: to its edge", "1 right\n10 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder, tread 5: a short hop up", "1 z,right\n6 right\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n14 -\n"},
    {"the third hall's ladder, tread 6: to its edge", "1 left\n10 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder, tread 6: a short hop up", "1 z,left\n5 left\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,left\n7 left\n14 -\n"},
    {"the third hall's ladder, tread 7: to its edge", "1 right\n10 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder, tread 7: a short hop up", "1 z,right\n6 right\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n14 -\n"},
    {"the third hall's ladder, tread 8: to its edge", "1 left\n10 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder, tread 8: a short hop up", "1 z,left\n5 left\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,left\n7 left\n14 -\n"},
    {"the third hall's ladder, tread 9: to its edge", "1 right\n10 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder, tread 9: a short hop up", "1 z,right\n6 right\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n14 -\n"},
    {"the third hall's ladder, tread 10: to its edge", "1 left\n10 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder, tread 10: a short hop onto the long ledge", "1 z,left\n8 left\n22 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,left\n7 left\n22 -\n"},
    {"the third hall's ladder: to the long ledge's right edge", "1 right\n19 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder: a hop onto the right column", "1 z,right\n10 right\n16 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,right\n8 right\n16 -\n"},
    {"the third hall's ladder: to the tread's left edge", "1 left\n11 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder: a short hop onto the top tread", "1 z,left\n8 left\n14 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,left\n7 left\n14 -\n"},
    {"the third hall's ladder: to the top tread's right edge", "1 right\n9 -\n",
     "--frames 60", 82, 84, 15, 22, {}, -1, -1},
    {"the third hall's ladder: a short hop onto the top ledge", "1 z,right\n8 right\n22 -\n",
     "--frames 80", 82, 84, 15, 22, {}, -1, -1, -1, "1 z,right\n7 right\n22 -\n"},
    {"along the top ledge down to the door of room 83", "1 right\n33 -\n120 up\n121 -\n",
     "--frames 160 --stop-when roomId=83", 83, 82, 15, 22, {}, -1, -1},
    // The box, its hit points cut to one, falls to the hero's first throws.
    {"the guardian of room 83", kQuickThrows.c_str(),
     "--frames 500 --set enemy[0].hp=1 --stop-when flag[Room83Unlocked]=1 --talk 0", 83, 82, 15, 22,
     {StoryFlag::Guardian83Beaten, StoryFlag::Room83Unlocked}, -1, -1},
    {"back to the third hall from room 83", "1 -\n3 up\n4 -\n",
     "--frames 60 --stop-when roomId=82", 82, 83, 15, 22, {}, -1, -1},
    // Both locks are open: over the step out of the door's hollow, along the top ledge and off its end, down the gap
    // between the ladder's columns to the floor;
    {"over the step and down the gap between the ladder's columns", "1 left\n10 left,z\n20 left\n54 -\n",
     "--frames 300", 82, 83, 15, 22, {}, -1, -1},
    // along the floor to the sealed door, now open to the rest room before the boss.
    {"through the third sealed door", "1 left\n50 -\n150 up\n151 -\n",
     "--frames 200 --stop-when roomId=85", 85, 82, 15, 22, {}, -1, -1},
    // Onto the save point's ledge: its touch fills the hit points; he leaves the save screen without saving.
    {"the rest room's save point", "1 right\n20 right,z\n40 -\n120 up\n121 -\n140 z\n141 -\n",
     "--frames 220", 85, 82, 15, 22, {}, -1, -1},
    // Off the ledge into the hole in the floor: the touch exit drops him into the boss room.
    {"down the rest room's hole", "1 right\n",
     "--frames 300 --stop-when roomId=86", 86, 85, 15, 22, {}, -1, -1},
    // The hero falls into the room and the meeting with ガニメデ plays; the hero's reply (the first line, "まかせろ！！")
    // keeps his epithet; the fight starts as the meeting ends and the robot's hit points are cut to one in that
    // pass; the hero's throws beat him, his death raises the stage to 16 and the end of his fall to 17; the scene
    // after the fight plays and opens the door.
    {"the guard robot", kThrowsAtTheRobot.c_str(),
     "--frames 4000 --talk 0 --set-at 1156:enemy[0].hp=1 --stop-when flag[GuardRobotAfterSeen]=1", 86, 85, 17, 22,
     {StoryFlag::GuardRobotMeetingSeen, StoryFlag::GuardRobotAfterSeen}, -1, -1},
    {"over the step to the door of room 87", "1 right\n50 right,z\n62 -\n140 up\n141 -\n",
     "--frames 200 --stop-when roomId=87", 87, 86, 17, 22, {}, -1, -1},
    // The hero walks in to x 380, where the friends' first look at the underground kingdom starts; it sets him at
    // (380, 304).
    {"the first look at the kingdom", "1 right\n100 -\n",
     "--frames 3000 --talk 0 --stop-when flag[KingdomEntranceSeen]=1", 87, 86, 17, 22,
     {StoryFlag::KingdomEntranceSeen}, 380, 304},
    // On to the right exit, into the first room of the defence line.
    {"out to the nadir's defence line", "1 right\n",
     "--frames 300 --stop-when roomId=93", 93, 87, 17, 22, {}, -1, -1},
    // The defence line's ordinary enemies fall to one hit each: across the heights to the right exit.
    {"across the defence heights", kAcrossTheDefenceHeights.c_str(),
     "--frames 1200 --foe-hp 1 --stop-when roomId=94", 94, 93, 17, 22, {}, -1, -1},
    // In one unbroken game the defence heights' enemies, met at other
    // moments than after a reload, leave him fewer hit points than this
    // stretch takes: it is shortened by his full hit points once he is in
    // the room.
    {"across the flooded stretch", kAcrossTheFlooded.c_str(),
     "--frames 1400 --foe-hp 1 --stop-when roomId=95", 95, 94, 17, 22, {}, -1, -1, -1,
     kAcrossTheFloodedUnbroken.c_str(), "--frames 1500 --foe-hp 1 --set-at 2:playerHp=60 --stop-when roomId=95"},
    {"the save point of room 95 and on to room 96", kOnToTheSavePoint.c_str(),
     "--frames 1400 --foe-hp 1 --stop-when roomId=96", 96, 95, 17, 22, {}, -1, -1},
    // The four guardians arrive as the hero passes the room's middle; their hit points are cut to one as they come.
    {"the four guardians of room 96", kAtTheFourGuardians.c_str(),
     "--frames 800 --talk 0 --set-at 86:enemy[0].hp=1 --set-at 86:enemy[1].hp=1 --set-at 86:enemy[2].hp=1 "
     "--set-at 86:enemy[3].hp=1 --stop-when flag[Room96Cleared]=1", 96, 95, 17, 22,
     {StoryFlag::Guardian96Beaten, StoryFlag::Room96Cleared}, -1, -1},
    // Out of the sunken middle of the floor and on to the right exit.
    {"on to room 97", "1 right\n10 right,z\n30 right\n",
     "--frames 300 --stop-when roomId=97", 97, 96, 17, 22, {}, -1, -1},
    // The guardian arrives as the hero passes the room's middle; its hit points are cut to one as it comes.
    {"the guardian of room 97", kAtTheSlidingGuardian.c_str(),
     "--frames 800 --talk 0 --set-at 86:enemy[0].hp=1 --stop-when flag[Room97Cleared]=1", 97, 96, 17, 22,
     {StoryFlag::Guardian97Beaten, StoryFlag::Room97Cleared}, -1, -1},
    // Ten hit points are too few for the next guardian: back through room 96 to the save point of room 95, whose
    // touch fills them again (he leaves the save screen without saving), and on again to room 98.
    {"back to room 96", "1 left\n10 left,z\n30 left\n",
     "--frames 300 --stop-when roomId=96", 96, 97, 17, 22, {}, -1, -1},
    {"back through room 96 to room 95", "1 left\n110 left,z\n130 left\n",
     "--frames 400 --stop-when roomId=95", 95, 96, 17, 22, {}, -1, -1},
    {"the save point of room 95 again", "1 left\n40 -\n60 up\n61 -\n80 z\n81 right\n",
     "--frames 400 --foe-hp 1 --stop-when roomId=96", 96, 95, 17, 22, {}, -1, -1},
    {"through room 96 again", "1 right\n110 right,z\n130 right\n",
     "--frames 400 --stop-when roomId=97", 97, 96, 17, 22, {}, -1, -1},
    {"through room 97 again to room 98", "1 right\n110 right,z\n130 right\n",
     "--frames 400 --stop-when roomId=98", 98, 97, 17, 22, {}, -1, -1},
    // The guardian shuts the hero in as he enters; its hit points are cut to one. Its sparks run along the floor to
    // the hero and shoot up under him: he walks in, jumps clear of the first two, and throws back to the left as
    // the guardian sinks to the floor at the room's far left.
    {"the guardian of room 98", kAtTheBandSwimmer,
     "--frames 700 --talk 0 --set-at 3:enemy[0].hp=1 --stop-when flag[Room98Cleared]=1", 98, 97, 17, 22,
     {StoryFlag::Guardian98Beaten, StoryFlag::Room98Cleared}, -1, -1, -1,
     kAtTheBandSwimmerUnbroken.c_str()},
    {"on to room 99", "1 right\n",
     "--frames 300 --stop-when roomId=99", 99, 98, 17, 22, {}, -1, -1},
    // In one unbroken game the defence line's fights so far leave him fewer
    // hit points than this stretch takes: it is shortened by his full hit
    // points once he is in the room.
    {"across the stone fortress", kAcrossTheStoneFortress.c_str(),
     "--frames 1800 --foe-hp 1 --stop-when roomId=100", 100, 99, 17, 22, {}, -1, -1, -1,
     kAcrossTheStoneFortressUnbroken.c_str(), "--frames 1900 --foe-hp 1 --set-at 2:playerHp=60 --stop-when roomId=100"},
    {"across the bridge", kAcrossTheBridge.c_str(),
     "--frames 1000 --foe-hp 1 --stop-when roomId=101", 101, 100, 17, 22, {}, -1, -1},
    // The rest room's save point before the boss (he leaves the save screen without saving), and on to the right
    // exit.
    {"the rest room's save point and on to the spider", "1 right\n110 -\n140 up\n141 -\n160 z\n161 right\n",
     "--frames 400 --stop-when roomId=102", 102, 101, 17, 22, {}, -1, -1},
    // The friends join the hero and the spider drops as he answers; his first reply ("…来るぞ！") makes him
    // "臨戦態勢の". The fight starts as the scene ends, in pass 582 of the leg, and the spider's hit points are cut
    // to one in that pass; its death raises the stage to 18 and the end of its fall to 19, and the scene after the
    // fight opens the room's exits.
    // In one unbroken game the scene ends and the fight starts a pass later,
    // in pass 583, and the shortcut comes in that pass.
    {"the spider", kAtTheSpider.c_str(),
     "--frames 1200 --talk 0 --set-at 582:enemy[0].hp=1 --stop-when flag[SpiderAfterSeen]=1", 102, 101, 19, 25,
     {StoryFlag::SpiderSceneSeen, StoryFlag::SpiderAfterSeen}, -1,
     -1, -1, nullptr, "--frames 1200 --talk 0 --set-at 583:enemy[0].hp=1 --stop-when flag[SpiderAfterSeen]=1"},
    // On to the right exit: the palace back entrance's elevator stop.
    {"out to the palace's elevator stop", "1 right\n",
     "--frames 300 --stop-when roomId=106", 106, 102, 19, 25, {}, -1, -1},
};

}  // namespace

std::span<const Leg> LateLowerRuinsLegs() { return kLateLowerRuins; }

// The record at stage 15 when the hero goes down to the lower ruins for the
// first time. The trial's story leaves it so: the capture in room 70 ends with
// the hero struck down, the village meets, he wakes at home to the telephone
// call, and the elevator is the only way down again (room 69 has no way back
// up and room 70 is where he fell). The route takes the story's forced events
// only: no villager's talk, no chest, no workshop visit, so the items, the
// weapon levels, the hit points (60 of 60) and the forms are those a new game
// starts with, but for the form switch that room 15's costume talk opens.
std::string LateLowerRuinsStart() {
    std::string start =
        // In the elevator room, come in from the village square, at stage 15
        // (the ruins boss beaten and its fall ended).
        "--set sceneId=2 --set roomId=7 --set previousRoomId=2 --set storyStage=15"
        // The telephone call's last choice, "よし、行こう！！", makes him "正統派の".
        " --set epithetIndex=22"
        // The ruins orb, from chest 89 in room 63's block maze, taken on the
        // way through the ruins before the capture.
        " --set itemOwned[3]=1 --set itemCount[3]=1 --set chest[89]=1";
    static const StoryFlag::Id kFlags[] = {
        // The gathering before the first ride (room 7, stage 4).
        StoryFlag::GatheringSeen,
        // The first arrival at the first dungeon's upper stop (room 11).
        StoryFlag::FirstArrivalSeen,
        // The egg boss's arrival (room 15) and the costume talk: forms can be switched.
        StoryFlag::EggIntroSeen, StoryFlag::FormSwitchEnabled,
        // ルナ unlocks the elevator at the middle stop (room 19).
        StoryFlag::MiddleUnlockSeen,
        // The bat boss's arrival and its after-fight talk (room 25).
        StoryFlag::BatIntroSeen, StoryFlag::DoubleJumpSeen,
        // The lower stop's warning (room 26).
        StoryFlag::LowerUnlockSeen,
        // The robot's encounter and its after-fight talk (room 33).
        StoryFlag::GanymedeIntroSeen, StoryFlag::GanymedeAfterSeen,
        // The ruins' upper stop at stage 11 (room 44).
        StoryFlag::SkySceneSeen,
        // The guardian of room 54 beaten, its door back open.
        StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked,
        // The guardians of room 55.
        StoryFlag::Guardian55Beaten, StoryFlag::Room55Unlocked,
        // The guardians of room 56; room 30's right exit open.
        StoryFlag::Guardian56Beaten, StoryFlag::Room56Unlocked,
        // The guardian of room 57; room 48's door to room 49 open.
        StoryFlag::Guardian57Beaten, StoryFlag::Room57Unlocked,
        // The first ruins boss's intro and its stage-13 lesson (room 53).
        StoryFlag::RuinsBossIntroSeen, StoryFlag::SpecialAttackLessonSeen,
        // ルナ's telephone handed over at the ruins' middle stop (room 58).
        StoryFlag::PhoneEntrustedSeen,
        // The scientist met at his door (room 59) and the laboratory's entry.
        StoryFlag::WhiteCoatSeen, StoryFlag::LaboratoryFirstVisitSeen,
        // The guardians of room 64; room 63's door to room 65 open.
        StoryFlag::Guardian64Beaten, StoryFlag::Room64Unlocked,
        // The guardian of room 67; room 66's door to room 68 open.
        StoryFlag::Guardian67Beaten, StoryFlag::Room67Unlocked,
        // The ruins boss's talk and the air-dash lesson (room 69).
        StoryFlag::PekoTalkSeen, StoryFlag::AirDashLessonSeen,
        // ルナ taken in room 70.
        StoryFlag::TrialEndSeen,
        // The village's meeting (room 2).
        StoryFlag::VillageMeetingSeen,
        // The telephone call at home (room 1).
        StoryFlag::TelephoneCallSeen,
    };
    for (StoryFlag::Id flag : kFlags) start += " --set " + FlagEntry(flag) + "=1";
    return start;
}

TEST_F(StoryRouteTest, LateLowerRuinsFromAPreparedRecord) {
    ASSERT_FALSE(RunLegs(LateLowerRuinsLegs(), "", LateLowerRuinsStart()).empty());
}
