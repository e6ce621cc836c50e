// The sky fortress stretch of the story: from the second landing at the
// fortress's outer gate, through the gate's save point and the walk-off into
// the fortress, up and across its first three halls with their chests, to
// the room of the first guardian. The guardians' halls are the next stretch.
#include <string>

#include "frame/story_flags.h"
#include "story_route.h"

namespace {

// Each leg's stop condition is the room change or the event that ends it.
// In the halls the hero fights with the gun, held on X, and the ordinary
// enemies fall to one hit (--foe-hp 1: the fights a route may shorten); the
// cannons and the sky seahorses still fire, and the hero jumps their balls
// and bullets. The white urchins are never beaten: the way passes them.
//
// In one unbroken game the virtual clock's steps, 17, 17 and 16 ms by turns,
// run on from the game's start, where a reload starts their cycle afresh with
// the room's load. The hero's moves and the enemies' timers go by those
// steps, so a hall's script, timed after a reload, meets the cannon balls
// and the seahorses as it does there when the hall's load starts at the
// first step of the cycle, as a reload's does. Where the game would reach a
// hall's load at another step, the walk out of the room before it starts a
// pass or two later.

// A script with the line of its walk out of the room, its last, some passes
// later.
std::string WalkOutLater(const std::string& script, int passes) {
    const size_t last = script.rfind('\n', script.size() - 2) + 1;
    const size_t space = script.find(' ', last);
    return script.substr(0, last) + std::to_string(std::stoi(script.substr(last, space - last)) + passes) +
           script.substr(space);
}

// The gate: the save point's screen, the form switched, and the walk-off.
const char kTheGate[] =
    "1 -\n10 s\n11 -\n20 s\n21 -\n30 s\n31 -\n40 s\n41 -\n50 right\n90 -\n130 up\n131 -\n180 z\n181 -\n200 right\n";
const std::string kTheGateUnbroken = WalkOutLater(kTheGate, 1);
// The halls' scripts, told at their legs below.
const char kFirstHall[] =
    "1 right,x\n136 right,x,z\n156 right,x\n196 right,x,z\n216 right,x\n296 x\n360 right,x\n"
    "363 right,z,x\n372 x\n417 right,x\n426 right,z,x\n432 x\n477 left,x\n480 left,z,x\n489 x\n"
    "534 right,x\n546 right,z,x\n550 x\n595 left,x\n604 left,z,x\n610 x\n655 right,x\n658 right,z,x\n"
    "667 x\n712 left,x\n718 left,z,x\n727 x\n772 right,x\n781 right,z,x\n787 x\n832 right,x\n"
    "841 right,z,x\n850 x\n895 up\n896 -\n915 z\n916 x\n926 right,x\n938 right,z,x\n947 x\n992 up\n"
    "993 -\n1012 z\n1013 x\n1023 left,x\n1032 left,z,x\n1041 x\n1086 left,x\n1105 x\n1165 left,x\n"
    "1174 left,z,x\n1180 x\n1225 right,x\n1228 right,z,x\n1237 x\n1282 left,x\n1288 left,z,x\n1297 x\n"
    "1342 right,x\n1351 right,z,x\n1360 x\n1405 left,x\n1417 left,z,x\n1423 x\n1468 left,x\n1550 x\n"
    "1610 up\n1611 -\n1630 z\n1631 x\n1641 right,x\n1643 x\n1770 z,x\n1779 x\n1840 right,x\n"
    "1846 right,z,x\n1855 x\n1900 right,x\n1966 x\n2026 right,x\n2035 right,z,x\n2041 x\n2086 left,x\n"
    "2089 left,z,x\n2098 x\n2143 right,x\n2149 right,z,x\n2158 x\n2203 left,x\n2209 left,z,x\n2218 x\n"
    "2263 left,x\n2407 x\n2467 left,x\n2483 left,z,x\n2489 x\n2534 up\n2535 -\n2554 z\n2555 x\n"
    "2565 right,x\n";
const char kUpTheShaft[] =
    "1 x\n2 right,x\n12 x\n72 right,x\n75 right,z,x\n84 x\n129 right,x\n138 right,z,x\n144 x\n"
    "189 left,x\n192 left,z,x\n201 x\n246 right,x\n252 right,z,x\n261 x\n306 left,x\n315 left,z,x\n"
    "324 x\n369 right,x\n381 right,z,x\n387 x\n432 left,x\n441 left,z,x\n447 x\n492 right,x\n"
    "498 right,z,x\n507 x\n552 left,x\n561 left,z,x\n570 x\n615 right,x\n627 right,z,x\n633 x\n"
    "678 left,x\n687 left,z,x\n696 x\n741 right,x\n753 right,z,x\n759 x\n804 left,x\n813 left,z,x\n"
    "819 x\n864 right,x\n870 right,z,x\n879 x\n924 left,x\n933 left,z,x\n942 x\n987 right,x\n"
    "999 right,z,x\n1005 x\n1050 left,x\n1059 left,z,x\n1068 x\n1113 right,x\n1125 right,z,x\n1131 x\n"
    "1176 left,x\n1185 left,z,x\n1191 x\n1236 left,x\n1240 x\n1260 right,x\n1261 x\n1262 z,x\n1274 x\n"
    "1324 right,x\n1330 right,z,x\n1336 x\n1381 left,x\n1384 left,z,x\n1393 x\n1438 right,x\n"
    "1444 right,z,x\n1450 x\n1461 z,x\n1467 x\n1527 left,x\n1530 left,z,x\n1539 x\n1584 right,x\n"
    "1590 right,z,x\n1599 x\n1644 left,x\n1653 left,z,x\n1659 x\n1704 right,x\n1710 right,z,x\n1716 x\n"
    "1761 left,x\n1764 left,z,x\n1773 x\n1818 right,x\n1824 right,z,x\n1833 x\n1878 left,x\n"
    "1884 left,z,x\n1893 x\n1938 left,x\n";
const char kThirdHall[] =
    "1 left,x\n120 left,z,x\n132 left,x\n153 left,z,x\n165 left,x\n318 x\n378 right,z,x\n387 x\n"
    "432 right,x\n444 right,z,x\n450 x\n495 left,x\n504 left,z,x\n513 x\n558 right,x\n570 right,z,x\n"
    "576 x\n621 left,x\n630 left,z,x\n639 x\n684 right,x\n696 right,z,x\n702 x\n747 left,x\n"
    "756 left,z,x\n765 x\n810 right,x\n822 right,z,x\n828 x\n873 left,x\n882 left,z,x\n891 x\n"
    "936 left,x\n950 x\n1010 up\n1011 -\n1030 z\n1031 x\n1041 right,x\n1047 right,z,x\n1056 x\n"
    "1101 right,x\n1110 right,z,x\n1116 x\n1161 left,x\n1164 left,z,x\n1173 x\n1218 right,x\n"
    "1224 right,z,x\n1233 x\n1278 left,x\n1287 left,z,x\n1296 x\n1341 right,x\n1353 right,z,x\n1359 x\n"
    "1404 left,x\n1413 left,z,x\n1422 x\n1467 right,x\n1479 right,z,x\n1485 x\n1530 left,x\n"
    "1539 left,z,x\n1545 x\n1590 right,x\n1596 right,z,x\n1605 x\n1650 left,x\n1659 left,z,x\n1668 x\n"
    "1713 right,x\n1725 right,z,x\n1731 x\n1776 left,x\n1785 left,z,x\n1794 x\n1839 left,x\n";
const std::string kFirstHallUnbroken = WalkOutLater(kFirstHall, 1);
const std::string kUpTheShaftUnbroken = WalkOutLater(kUpTheShaft, 2);
const std::string kThirdHallUnbroken = WalkOutLater(kThirdHall, 2);

const Leg kLateSkyFortress[] = {
    // The landing conversation was heard on the first flight, so the gate is
    // quiet: the form switched from the stone to the gun (four presses of S),
    // the save point's screen opened and left without saving, and the
    // walk-off exit on the right into the first hall (in one unbroken game a
    // pass later, for the first hall's load).
    {"the gate's save point and the way in",
     kTheGate, "--talk 0 --frames 400 --stop-when roomId=159", 159, 157, 21, 31, {}, -1, -1, -1,
     kTheGateUnbroken.c_str()},
    // The first hall: along the floor with the gun firing, jumping the
    // cannons' balls, up the ladder to the arm of the two chests on the
    // right (189 and 190), on up to the arm of chest 191 on the left,
    // waiting there for the seahorse that follows (its bullet jumped, the
    // seahorse shot as it comes level), up to the high arm on the left and
    // along it to the life fragment of chest 192, then back right along the
    // top and off the high exit into the second hall (in one unbroken game
    // a pass later, for the second hall's load).
    {"the first hall and its four chests",
     kFirstHall, "--talk 0 --frames 3200 --foe-hp 1 --stop-when roomId=160", 160, 159, 21, 31, {}, -1, -1, -1,
     kFirstHallUnbroken.c_str()},
    // The second hall: off the top ledge by the entry, a long fall over the
    // ladder, held short to land on the ledge of chest 194; along the middle
    // floor to chest 195 on its step down by the far wall, and down past the
    // seahorses into the low exit on the right. Chest 193, on a side ledge
    // of the ladder below the entry, is off the way down and left shut.
    {"the second hall and its two chests",
     "1 right,x\n215 x\n275 up\n276 -\n295 z\n296 x\n306 right,x\n539 x\n559 up\n560 -\n579 z\n580 x\n"
     "585 right,x\n",
     "--talk 0 --frames 1000 --foe-hp 1 --stop-when roomId=161", 161, 160, 21, 31},
    // The shaft up to the third hall: to the foot of the ladder and up it,
    // tread by tread. The cannon standing on the ladder is shot from the
    // tread below it, in a jump straight up, firing right; the seahorse
    // that comes down at the hero from the top is shot the same way as it
    // comes level. Off the top of the ladder to the left onto the high
    // exit's floor and out (in one unbroken game two passes later, for the
    // third hall's load).
    {"up the shaft to the third hall",
     kUpTheShaft, "--talk 0 --frames 2100 --foe-hp 1 --stop-when roomId=162", 162, 161, 21, 31, {}, -1, -1, -1,
     kUpTheShaftUnbroken.c_str()},
    // The third hall: left along the floor under the seahorses and the
    // urchins, jumping two cannon balls, past the fodder to the far side of
    // the ladder's foot; up the ladder to the tread whose arm reaches left,
    // off the arm down to chest 197 on its ledge and back up onto the arm,
    // and on up to the arm of the left exit and out. Chest 196, at the far
    // end of the high floor on the right, is off the way and left shut. (In
    // one unbroken game the hero goes out two passes later, for the load of
    // the first guardian's hall.)
    {"the third hall and chest 197",
     kThirdHall, "--talk 0 --frames 2000 --foe-hp 1 --stop-when roomId=163", 163, 162, 21, 31, {}, -1, -1, -1,
     kThirdHallUnbroken.c_str()},
};

// The chests the route opens on its way.
constexpr int kOpenedChests[] = {189, 190, 191, 192, 194, 195, 197};
constexpr int kFirstChestByte = 296;  // chestOpened in the game record

}  // namespace

std::span<const Leg> LateSkyFortressLegs() { return kLateSkyFortress; }

// The record the stretch before leaves: the mother beaten in the deep layer,
// the way back up to the hangar, and リベロ's later talk answered with its
// first line, which takes the party aboard again and, the flight once seen,
// flies straight to the fortress's outer gate.
std::string LateSkyFortressStart() {
    std::string start =
        // The second departure loads the outer gate, entered from the hangar.
        " --set sceneId=2 --set roomId=157 --set previousRoomId=140"
        // ホロ's fall raised the story to its last stage.
        " --set storyStage=21"
        // The end of the mother's after-scene names the hero anew.
        " --set epithetIndex=31"
        // The stone, taken up for the knight's final form and thrown at the
        // mother, is still in his hand.
        " --set currentForm=3"
        // No life fragment is taken on the way: the new game's 60 hit
        // points, refilled by the great door hall's save point after the
        // mother.
        " --set playerMaxHp=60 --set-at 1:playerHp=60"
        // The three orbs: the oblivion orb given by テッケン after his fight,
        // the ruins orb from its chest in the ruins' corridors (chest 89) and the nadir
        // orb from chest 168 of the palace maze (the laboratory's hand-over
        // reads them and leaves them); the key of the maze's chest 183.
        " --set itemOwned[2]=1 --set itemCount[2]=1 --set itemOwned[3]=1 --set itemCount[3]=1"
        " --set itemOwned[4]=1 --set itemCount[4]=1 --set chest[89]=1 --set chest[168]=1 --set chest[183]=1";
    auto flags = [&start](std::initializer_list<StoryFlag::Id> list) {
        for (StoryFlag::Id flag : list) start += " --set " + FlagEntry(flag) + "=1";
    };
    auto flagRange = [&start](StoryFlag::Id first, StoryFlag::Id last) {
        for (int flag = first; flag <= last; flag++) start += " --set " + FlagEntry(flag) + "=1";
    };
    // The story the deep layer's record carries, from the stage-15 record
    // to the hangar's first departure (133).
    start += FlagSettingsOf(LateDeepLayerStart());
    // The first flight to the fortress (166) and the landing conversation
    // at the outer gate (167), after which リベロ flew the party back to the
    // hangar.
    flags({StoryFlag::NightFlightSeen, StoryFlag::FortressLandingSeen});
    // The laboratory: the scientist's hand-over of the three orbs, which
    // opened the sealed door to the records room (142).
    flags({StoryFlag::LaboratorySealedDoorOpened});
    // The training ground: テッケン beaten (143) and come to rest (145); the
    // end of his after-fight talk cleared the fight flag (144) again.
    flags({StoryFlag::TrainerBeaten, StoryFlag::TrainerAfterDuel});
    // The records room's history read out (146); レディ's meeting (147), her
    // fall (148), its end (149) and the after-scene that leaves the rose
    // (150); the rose lock of room 141 opened (151).
    flagRange(StoryFlag::RecordsRoomSeen, StoryFlag::RoseLockOpen);
    // The deep layer: ギョクロ and ココア join in its entrance (183); the hall
    // of the great door found shut (152); the knight's intro, its three forms
    // beaten, its defeat shown and its after-scene (153 to 158); the great
    // door opened by the two flowers (159); the mother's intro, fall, defeat
    // and after-scene (160 to 163).
    flags({StoryFlag::DeepMeetingSeen});
    flagRange(StoryFlag::GreatDoorFirstSeen, StoryFlag::MotherAfterSeen);
    return start;
}

TEST_F(StoryRouteTest, LateSkyFortressFromAPreparedRecord) {
    const std::string dump = RunLegs(LateSkyFortressLegs(), "", LateSkyFortressStart());
    ASSERT_FALSE(dump.empty());
    for (int chest : kOpenedChests) EXPECT_EQ(Byte(dump, kFirstChestByte + chest), 1) << "chest " << chest;
    EXPECT_EQ(Number(dump, "playerMaxHp"), 65) << "the life fragment of chest 192";
}
