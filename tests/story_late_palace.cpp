// The palace stretch of the story: from the first arrival at the back
// entrance's elevator stop, through the closed back entrance, its maze (the
// key and the nadir orb) and its warrior, the throne room's audience, rescue
// and betrayal, the front corridor and the stairwell, to the empty hangar and
// the departure by the flying vehicle.
#include "frame/story_flags.h"
#include "story_route.h"

namespace {

const Leg kLatePalace[] = {
    // Into the elevator stop from the spider's room and on past x 327: the
    // friends find the elevator there; the hero stands where the scene set
    // him down.
    {"the friends find the elevator", "1 -\n3 right\n100 -\n",
     "--talk 0 --frames 3000 --stop-when flag[PalaceStopSceneSeen]=1", 106, 102, 19, 25,
     {StoryFlag::PalaceStopSceneSeen}, 327, 311},
    // To the save point, which refills the hit points (the save screen
    // closed without saving), and on through the corridor: before the
    // audience has been seen its right exit leads into the throne room.
    {"the save point and the corridor into the throne room",
     "1 -\n2 right\n44 -\n100 up\n101 -\n160 z\n161 -\n200 right\n",
     "--talk 0 --frames 1500 --stop-when roomId=137", 137, 108, 19, 25},
    // The audience, the hero unseen: it ends by loading the closed back
    // entrance as if entered from the corridor.
    {"the audience in the throne room", "1 -\n", "--talk 0 --frames 6000 --stop-when roomId=110", 110, 108, 19, 25,
     {StoryFlag::ThroneAudienceSeen}},
    // Past x 327 the entrance slams shut and ココ runs into the party; the
    // hero stands where the scene set him down.
    {"the entrance shuts and ココ joins", "1 -\n3 right\n100 -\n",
     "--talk 0 --frames 4000 --stop-when flag[PalaceEntranceSeen]=1", 110, 108, 19, 25,
     {StoryFlag::PalaceEntranceSeen}, 327, 304},
    // The scene set him down below the exits' floor: up the treads of the
    // well and out to the right into the hub.
    {"out to the hub", "1 -\n3 right\n7 -\n12 z\n16 left,z\n30 left\n36 -\n62 right\n70 right,z\n95 right\n",
     "--talk 0 --frames 400 --stop-when roomId=111", 111, 110, 19, 25},
    // The hub: across its floor, up the ladder by the save point to the
    // upper floor, and through the door on its right.
    {"up the hub to its upper right door",
     "1 -\n3 right\n72 -\n130 right\n147 z\n167 -\n"                               // onto the ladder's first tread
     "201 -\n210 left\n221 left,z\n225 z\n250 -\n281 -\n290 right\n297 right,z\n"  // tread by tread
     "305 z\n330 -\n361 -\n370 left\n377 left,z\n386 z\n410 -\n441 -\n450 right\n459 right,z\n468 z\n490 -\n"
     "521 -\n530 left\n543 left,z\n548 z\n570 -\n601 -\n610 right\n620 right,z\n626 z\n650 -\n681 -\n"
     "690 left\n698 left,z\n704 z\n730 -\n761 -\n770 right\n774 right,z\n784 z\n810 -\n"
     "841 -\n850 right\n966 -\n1005 up\n1006 -\n",  // along the upper floor to the door
     "--talk 0 --frames 1100 --stop-when roomId=120", 120, 111, 19, 25},
    // The cross-shaped room: up onto its middle floor and down to the door
    // on the right.
    {"across the cross-shaped room", "1 -\n2 right\n45 z\n70 -\n120 right\n180 -\n240 up\n241 -\n",
     "--talk 0 --frames 300 --stop-when roomId=119", 119, 120, 19, 25},
    // The nadir orb lies in the maze too, in the chest of room 124, which
    // room 117 opens; the way there starts at this room's high door. The
    // hero runs along the floor under the slow pursuers and turns near the
    // left wall to meet them with his boomerang, then climbs the treads to
    // the high door. Fight shortened: the pursuers have one hit point.
    {"the pursuers and the treads to the high door",
     "1 -\n2 left\n110 -\n135 right\n136 -\n140 x\n141 -\n150 x\n151 -\n160 x\n161 -\n170 x\n171 -\n"
     "180 x\n181 -\n190 x\n191 -\n200 x\n201 -\n210 x\n211 -\n220 x\n221 -\n230 x\n231 -\n240 x\n241 -\n"
     "250 x\n251 -\n260 x\n261 -\n270 x\n271 -\n280 x\n300 right\n320 -\n326 z\n344 right,z\n350 z\n"
     "356 -\n380 left\n386 -\n400 right\n406 right,z\n410 z\n430 -\n436 right\n442 -\n"  // tread by tread
     "470 left\n476 left,z\n484 z\n494 -\n530 right\n542 right,z\n544 z\n554 -\n600 left\n606 left,z\n614 z\n"
     "624 -\n670 right\n679 right,z\n687 z\n707 -\n740 right\n752 -\n800 up\n801 -\n",
     "--talk 0 --frames 900 --set enemy[0].hp=1 --set enemy[1].hp=1 --set enemy[2].hp=1 --stop-when roomId=116",
     116, 119, 19, 25},
    // Along the floor to the left door, under the pursuers.
    {"across the room of the high chest", "1 -\n2 left\n60 -\n75 up\n76 -\n",
     "--talk 0 --frames 150 --stop-when roomId=117", 117, 116, 19, 25},
    // In from the high door: along the ledge and off its end onto the long
    // floor below, then a jump back left onto the ledge of the door to the
    // orb's room.
    {"down to the door of the orb's room",
     "1 -\n2 right\n30 -\n114 left\n132 left,z\n136 z\n146 -\n170 left\n178 -\n190 up\n191 -\n",
     "--talk 0 --frames 300 --stop-when roomId=124", 124, 117, 19, 25},
    // The two pizzas fire their rings as he comes in: he hops up to throw
    // at them as they sweep in, lands clear of the rings by the wall and
    // jumps to meet the pursuers the same way. Then along the floor to the
    // chest: "天底の宝玉" through the item-obtained screen, and back to the
    // door. Fight shortened: every enemy of the room has one hit point.
    {"the nadir orb",
     "1 -\n2 right\n3 -\n6 z\n18 x\n19 -\n46 left\n76 -\n100 right\n101 -\n140 z\n154 z,x\n155 z\n"
     "160 -\n200 right\n330 -\n400 up\n401 -\n450 z\n451 -\n460 left\n575 -\n640 up\n641 -\n",
     "--talk 0 --frames 700 --set enemy[0].hp=1 --set enemy[1].hp=1 --set enemy[2].hp=1 --set enemy[3].hp=1"
     " --set enemy[4].hp=1 --stop-when roomId=117",
     117, 124, 19, 25},
    // The pizza on the floor below fires its ring at the ledge: the hero
    // drops off the ledge's far end to the floor, throws at the cannon, the
    // pizza and the pursuers from the wall, and climbs the treads back up to
    // the high door. Fight shortened: every enemy of the room has one hit
    // point.
    {"back up to the high door",
     "1 -\n2 left\n20 -\n64 right\n65 -\n70 x\n71 -\n84 x\n85 -\n98 x\n99 -\n112 x\n113 -\n126 x\n127 -\n"
     "140 x\n141 -\n154 x\n155 -\n168 x\n169 -\n182 x\n183 -\n196 x\n197 -\n210 x\n211 -\n224 x\n225 -\n"
     "238 x\n239 -\n252 x\n253 -\n266 x\n267 -\n280 x\n281 -\n294 x\n295 -\n308 x\n309 -\n322 x\n323 -\n"
     "336 x\n337 -\n350 x\n351 -\n380 right\n400 right,z\n402 z\n412 -\n"  // tread by tread
     "460 right\n469 right,z\n477 z\n487 -\n532 left\n546 left,z\n548 z\n558 -\n604 right\n613 right,z\n"
     "617 z\n627 -\n672 left\n678 left,z\n682 z\n692 -\n737 right,z\n745 z\n755 -\n800 left\n803 left,z\n"
     "811 z\n831 -\n880 left\n898 -\n930 up\n931 -\n",
     "--talk 0 --frames 1000 --set enemy[0].hp=1 --set enemy[1].hp=1 --set enemy[2].hp=1 --set enemy[3].hp=1"
     " --stop-when roomId=116",
     116, 117, 19, 25},
    {"back across the room of the high chest", "1 -\n2 right\n58 -\n88 up\n89 -\n",
     "--talk 0 --frames 200 --stop-when roomId=119", 119, 116, 19, 25},
    // In at the high door: a long jump to the right over the pursuers,
    // down to the floor by the right wall, and along the floor to the left
    // door ahead of them. Fight shortened: the pursuers have one hit point.
    {"down from the high door and on to the cannon's room",
     "1 -\n2 right,z\n6 right,z,x\n7 right,z\n32 right\n80 -\n132 left\n262 -\n302 up\n303 -\n",
     "--talk 0 --frames 400 --set enemy[0].hp=1 --set enemy[1].hp=1 --set enemy[2].hp=1 --stop-when roomId=132",
     132, 119, 19, 25},
    // The cannon fires as the hero comes in: he jumps its first ball where
    // he stands and the second on his way left, throwing his boomerang as
    // he goes, and turns back to the middle door. Fight shortened: the
    // cannon and the flier have one hit point.
    {"under the cannon to the treasure room",
     "1 -\n12 z\n37 -\n62 left,x\n63 left\n68 left,x\n69 left\n74 left,x\n75 left\n80 left,x\n81 left\n"
     "86 left,x\n87 left\n92 left,x\n93 left\n98 left,x\n99 left\n104 left,x\n105 left\n110 left,x,z\n"
     "111 left,z\n116 left,x,z\n117 left,z\n122 z\n131 -\n180 right\n189 -\n205 up\n206 -\n",
     "--talk 0 --frames 300 --set enemy[0].hp=1 --set enemy[1].hp=1 --stop-when roomId=133", 133, 132, 19, 25},
    // The key "扉のカギ" from the first chest of the treasure room, through
    // the item-obtained screen.
    {"the key", "1 -\n2 left\n25 -\n80 up\n81 -\n150 z\n151 -\n",
     "--talk 0 --frames 300 --stop-when chest[183]=1,sceneId=3", 133, 132, 19, 25},
    // Back through the door to the cannon's room.
    {"out of the treasure room", "1 -\n2 right\n25 -\n70 up\n71 -\n", "--talk 0 --frames 200 --stop-when roomId=132",
     132, 133, 19, 25},
    // The cannon's first ball catches the hero at the middle door; he runs
    // on to the right door, under the flier.
    {"out past the cannon", "1 -\n2 right\n50 -\n85 up\n86 -\n", "--talk 0 --frames 200 --stop-when roomId=119",
     119, 132, 19, 25},
    {"back past the pursuers", "1 -\n2 right\n117 -\n150 up\n151 -\n", "--talk 0 --frames 300 --stop-when roomId=120",
     120, 119, 19, 25},
    // Up onto the cross-shaped room's middle floor and along it to the door
    // back to the hub.
    {"back across the cross-shaped room", "1 -\n2 left,z\n20 left\n117 -\n150 up\n151 -\n",
     "--talk 0 --frames 300 --stop-when roomId=111", 111, 120, 19, 25},
    // Off the hub's upper floor, down to its lower left floor and up the
    // treads to the save point, which refills the hit points the cannon
    // took (the save screen closed without saving); off the save point's
    // ledge to the floor, a jump back onto the ledge of the locked door
    // below it, and Up there: the key opens it.
    {"the hub's save point and the locked door",
     "1 -\n2 left\n150 -\n260 right\n266 right,z\n274 z\n294 -\n340 right\n354 -\n"  // tread by tread
     "400 z\n406 z,right\n421 z\n430 -\n470 right\n484 -\n530 up\n531 -\n590 z\n591 -\n"
     "600 right\n616 -\n690 left\n696 left,z\n704 z\n724 -\n770 up\n771 -\n",
     "--talk 0 --frames 850 --stop-when roomId=134", 134, 111, 19, 25},
    {"on to the warrior's room", "1 -\n2 right\n117 -\n150 up\n151 -\n", "--talk 0 --frames 300 --stop-when roomId=135",
     135, 134, 19, 25},
    // ホロ bars the way; the first reply ("望むところだ！！") makes the hero
    // "全力全開の"; after the clash the hero stands back at x 240.
    {"ホロ bars the way", "1 -\n", "--talk 0 --frames 5000 --stop-when flag[WarriorIntroSeen]=1", 135, 134, 19, 28,
     {StoryFlag::WarriorIntroSeen}, 240, 425},
    // The fight, set up again as the room is entered at its stage with the
    // intro seen; shortened: ホロ has one hit point and falls to the first
    // boomerang. His fall raises the story to stage 21, and the scene after
    // it (the air dash's three uses) opens the room's doors.
    {"the fight with ホロ and his farewell", "1 -\n5 x\n6 -\n",
     "--talk 0 --frames 5000 --set enemy[0].hp=1 --stop-when flag[WarriorAfterSeen]=1", 135, 134, 21, 28,
     {StoryFlag::WarriorAfterSeen}},
    {"through the warrior's right door", "1 -\n2 right\n73 -\n120 up\n121 -\n",
     "--talk 0 --frames 300 --stop-when roomId=136", 136, 135, 21, 28},
    // Before the throne-room door ココ lays her plan; the scene fades into
    // the throne room without writing the previous room.
    {"ココ's plan before the throne-room door", "1 -\n2 right\n", "--talk 0 --frames 2000 --stop-when roomId=137",
     137, 135, 21, 28, {StoryFlag::ThroneDoorPlanSeen}},
    // The rescue and じい's betrayal, ending in the front corridor.
    {"the rescue and the betrayal", "1 -\n", "--talk 0 --frames 5000 --stop-when roomId=138", 138, 137, 21, 28,
     {StoryFlag::ThroneRescueSeen}},
    {"the quake", "1 -\n", "--talk 0 --frames 3000 --stop-when flag[CorridorQuakeSeen]=1", 138, 137, 21, 28,
     {StoryFlag::CorridorQuakeSeen}},
    // ココ's way: the nearest door, down to the hangar.
    {"into the stairwell", "1 -\n2 right\n57 -\n120 up\n121 -\n", "--talk 0 --frames 300 --stop-when roomId=139",
     139, 138, 21, 28},
    {"down the stairwell", "1 -\n2 right\n99 -\n180 up\n181 -\n", "--talk 0 --frames 300 --stop-when roomId=140",
     140, 139, 21, 28},
    // The empty hangar, the weapon rising into the sky and リベロ's offer;
    // the scene sends the party back up to the stairwell.
    {"the weapon in the sky", "1 -\n", "--talk 0 --frames 6000 --stop-when roomId=139", 139, 140, 21, 28,
     {StoryFlag::HangarSceneSeen}},
    // The hero stands in the stairwell's door to the hangar.
    {"back down to the hangar", "1 -\n20 up\n21 -\n", "--talk 0 --frames 200 --stop-when roomId=140", 140, 139, 21,
     28},
    // To リベロ and his first talk; the first answer ("当然だ、行こう。")
    // leaves the epithet as it is and takes the party aboard: the vehicle
    // leaves for the next area.
    {"the departure", "1 -\n2 right\n64 -\n120 up\n121 -\n", "--talk 0 --frames 3000 --stop-when roomId=156", 156,
     140, 21, 28, {StoryFlag::LiberoFirstTalkHeard}, -1, -1, 2},
};

}  // namespace

std::span<const Leg> LatePalaceLegs() { return kLatePalace; }

// The record the stretch before leaves: the spider beaten and its scene
// seen, the hero walking off the defence line's boss room to the right into
// the elevator stop.
std::string LatePalaceStart() {
    std::string start =
        // The walk-off exit of the spider's room loads the elevator stop,
        // entered from that room.
        " --set sceneId=2 --set roomId=106 --set previousRoomId=102"
        // The spider's fall raised the story to stage 19.
        " --set storyStage=19"
        // The spider's intro answered with its first reply ("…来るぞ！"),
        // which makes the hero "臨戦態勢の".
        " --set epithetIndex=25"
        // The new game's 60 hit points (no life fragment taken on the way),
        // full: the save point of the rest room before the spider refills
        // them, and the spider falls before it touches him.
        " --set playerMaxHp=60 --set-at 1:playerHp=60"
        // The coins the way picks up in the lower ruins' halls and the
        // defence line's long rooms.
        " --set coinCount=143"
        // The ruins orb, which the stage-15 record holds: room 63's chest,
        // opened before the capture.
        " --set itemOwned[3]=1 --set itemCount[3]=1 --set chest[89]=1";
    // The story before the second half: the flags of the stage-15 record
    // the lower ruins' stretch starts from.
    start += FlagSettingsOf(LateLowerRuinsStart());
    // The lower ruins: the nine guardians beaten (77, 79, 81, 83, 85, 87,
    // 89, 91, 93) and their locks opened (78 ... 94), the guard robot's
    // meeting seen (95) and the scene after it (96) that opens the way on.
    for (int flag = StoryFlag::Guardian74Beaten; flag <= StoryFlag::GuardRobotAfterSeen; flag++) {
        start += " --set " + FlagEntry(flag) + "=1";
    }
    // The nadir: the entrance's stage-17 scene (97), the three guardians of
    // the defence line beaten and their rooms cleared (105 ... 110), the
    // spider's intro (111) and the scene after its fight (112), which opened
    // its room's exits.
    start += " --set flag[KingdomEntranceSeen]=1";
    for (int flag = StoryFlag::Guardian96Beaten; flag <= StoryFlag::SpiderAfterSeen; flag++) {
        start += " --set " + FlagEntry(flag) + "=1";
    }
    return start;
}

TEST_F(StoryRouteTest, LatePalaceFromAPreparedRecord) {
    const std::string end = RunLegs(LatePalaceLegs(), "", LatePalaceStart());
    ASSERT_FALSE(end.empty());
    // The maze's chests on the way, each taken through the item-obtained
    // screen: the key of the treasure room and the nadir orb of room 124.
    const GameState state = State(end);
    EXPECT_EQ(state.chestOpened[183], 1);
    EXPECT_EQ(state.chestOpened[168], 1);
    EXPECT_EQ(state.itemOwned[ItemKind::NadirOrb], 1);
    EXPECT_EQ(state.itemCounts[ItemKind::NadirOrb], 1);
}
