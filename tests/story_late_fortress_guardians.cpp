// The fortress's guardians: from the load of the first guardian's hall,
// entered from the third hall, through the two guardians' fights and the
// halls between and behind them, to the last save room before the top of
// the fortress and the drop through its pit into the last hall.
#include <initializer_list>
#include <string>

#include "frame/story_flags.h"
#include "story_route.h"

namespace {

// In the halls the hero fights with the gun, held on X, and the ordinary
// enemies fall to one hit (--foe-hp 1: the fights a route may shorten).
const Leg kLateFortressGuardians[] = {
    // Shortened: the guardian has one hit point once it is set up on entry.
    // The hero walks left firing the gun and jumps, so the shot meets the
    // guardian floating above the floor; it falls, the first pass after it
    // in which he stands again opens the exits, and he walks on left out of
    // the hall into the next one.
    {"the first guardian", "1 left\n3 left,x\n40 left,z,x\n60 left,x\n",
     "--talk 0 --frames 600 --set-at 3:enemy[0].hp=1 --stop-when roomId=164", 164, 163, 21, 31,
     {StoryFlag::Guardian163Beaten, StoryFlag::Room163Cleared}},
    // The hall behind the first guardian: left along the high floor with
    // the gun firing, jumping the first cannon ball, waiting for the second
    // and jumping it in place; on past the foot of the short ladder (a hit
    // there costs 30 hit points), and a running jump over the shaft's mouth
    // to the left exit. Chest 199, on the ledge under the white urchins
    // above the ladder, and chest 198, at the foot of the shaft over the
    // hall's hurting bottom, are off the way and left shut.
    {"the hall behind the first guardian",
     "1 left,x\n228 left,z,x\n245 left,x\n252 x\n280 z,x\n296 x\n305 left,x\n372 left,z,x\n392 left,x\n",
     "--talk 0 --frames 600 --foe-hp 1 --stop-when roomId=165", 165, 164, 21, 31},
    // Shortened: the second guardian has one hit point once it is set up on
    // entry. As in the first guardian's hall, the hero walks left firing and
    // jumps; he keeps to the floor, above the reach of the hall's hurting
    // bottom, and walks out by the left exit once the guardian has fallen.
    //
    // In one unbroken game the virtual clock's steps (17, 17 and 16 ms by
    // turns) and the game's pass count, on whose every seventh pass the gun
    // held on X fires, run on from the game's start, where a reload starts
    // both afresh with the room's load; the last hall's script, timed after a
    // reload, meets its cannon balls and seahorses as it does there when the
    // hall's load starts where a reload's does in both. So the hero lands
    // from his jump, stands until the pass that brings the load there, and
    // only then walks out.
    {"the second guardian", "1 left\n3 left,x\n40 left,z,x\n60 left,x\n",
     "--talk 0 --frames 600 --set-at 3:enemy[0].hp=1 --stop-when roomId=166", 166, 165, 21, 31,
     {StoryFlag::Guardian165Beaten, StoryFlag::Room165Cleared}, -1, -1,
     -1, "1 left\n3 left,x\n40 left,z,x\n60 left,x\n100 x\n136 left,x\n"},
    // The last hall, entered low by the door from the second guardian's
    // room, right beside its own way back. The hero jumps past that way and
    // the cannon balls of the floor's two cannons, then fights the four sky
    // seahorses at the ladder's foot with short jumps, the gun firing as
    // each comes down level with him, until all four have fallen.
    //
    // The ladder: treads 40 px apart in two columns, climbed one tread at a
    // time. A seahorse that has fallen comes back, fresh at its home below
    // the ladder, once its home has left the view's reach and come back into
    // it; a jump's peak lifts the view. So each hop from the tread at y 963
    // up to the one at 803 is a short one, just high enough to step onto
    // the next tread: no peak lifts a home out of reach while the hero can
    // still stand where it comes back in, and from the tread at 763 up the
    // homes stay out of reach. No seahorse comes again.
    //
    // At the top he steps up right onto the ledge of chest 200 and opens it
    // (the man's dumpling; the item screen closed with Z, X let go), goes
    // back down onto the top tread, hops left onto the short tread over it
    // and right onto the arm, and walks right along it, down onto the exit
    // ledge and out by the upper right exit.
    {"the last hall and its ladder",
     "1 right,z,x\n20 right,x\n62 right,z,x\n80 right,x\n117 right,z,x\n135 right,x\n260 left,x\n"
     "272 right,x\n273 x\n284 z,x\n294 x\n296 right,x\n297 x\n308 z,x\n318 x\n320 right,x\n333 x\n"
     "344 right,x\n345 x\n356 right,x\n369 x\n380 right,x\n392 left,z,x\n402 left,x\n404 right,x\n405 x\n"
     "416 z,x\n426 x\n428 right,x\n440 left,x\n452 right,x\n453 x\n464 right,x\n465 x\n476 right,x\n"
     "477 x\n488 z,x\n498 x\n500 right,x\n501 x\n530 right,x\n548 x\n600 right,z,x\n614 z,x\n618 x\n"
     "660 right,x\n672 right,z,x\n678 z,x\n690 x\n732 left,x\n747 left,z,x\n751 z,x\n765 x\n807 right,x\n"
     "822 right,z,x\n826 z,x\n840 x\n882 left,x\n897 left,z,x\n901 z,x\n915 x\n957 right,x\n"
     "972 right,z,x\n976 z,x\n990 x\n1032 left,x\n1047 left,z,x\n1051 z,x\n1065 x\n1107 right,x\n"
     "1122 right,z,x\n1126 z,x\n1140 x\n1182 left,x\n1197 left,z,x\n1201 z,x\n1215 x\n1250 right,x\n"
     "1266 x,z\n1271 x\n1356 left,x\n1362 left,x,z\n1367 left,x\n1368 x\n1452 right,x\n1455 right,x,z\n"
     "1460 right,x\n1465 x\n1545 left,x\n1554 left,x,z\n1559 left,x\n1560 x\n1644 right,x\n"
     "1653 right,x,z\n1659 x,z\n1661 x\n1743 left,x\n1752 left,x,z\n1757 left,x\n1758 x\n1822 right,x\n"
     "1838 x,z\n1843 x\n1908 left,x\n1917 left,x,z\n1922 left,x\n1923 x\n1987 right,x\n1990 right,x,z\n"
     "1996 right,x\n2000 x\n2060 left,x\n2066 left,x,z\n2071 left,x\n2072 x\n2136 right,x\n"
     "2139 right,x,z\n2144 right,x\n2149 x\n2209 left,x\n2218 left,x,z\n2223 left,x\n2224 x\n"
     "2288 right,x\n2304 x,z\n2309 x\n2374 right,x\n2380 right,z,x\n2384 right,x\n2388 x\n2424 right,x\n"
     "2432 x\n2464 up\n2465 -\n2524 z\n2525 -\n2544 left,x\n2560 x\n2624 left,x\n2633 left,x,z\n2639 x\n"
     "2703 right,x\n2706 right,x,z\n2712 right,x\n2716 x\n2776 right,x\n",
     "--talk 0 --frames 3200 --foe-hp 1 --stop-when roomId=167", 167, 166, 21, 31},
    // Room 167: right to the save point, whose touch fills the hit points;
    // he leaves the save screen without saving, walks right and lets go in
    // time to come to rest over the gap in the floor, and falls through it
    // into the pit, which loads the last hall at the top of the fortress.
    // The leg ends in the first pass there, with the hero where the hall
    // puts anyone coming from this room, before its opening scene starts.
    {"the last save room and its pit", "1 right\n23 -\n90 up\n91 -\n150 z\n151 -\n160 right\n194 -\n",
     "--talk 0 --frames 400 --stop-when roomId=170,sceneId=3", 170, 167, 21, 31,
     {StoryFlag::LastSaveRoomReached}, 400, 32},
};

}  // namespace

std::span<const Leg> LateFortressGuardiansLegs() { return kLateFortressGuardians; }

// The record the fortress's first halls leave: the hero has walked off the
// third hall's left exit, which loads the first guardian's hall as entered
// from that hall.
std::string LateFortressGuardiansStart() {
    std::string start =
        // The third hall's left exit loads the first guardian's hall.
        " --set sceneId=2 --set roomId=163 --set previousRoomId=162"
        // ホロ's fall raised the story to its last stage.
        " --set storyStage=21"
        // The end of the mother's after-scene names the hero "寄り道の"; the
        // answers since keep it.
        " --set epithetIndex=31"
        // The gun, taken up at the outer gate for the fortress's halls.
        " --set currentForm=2"
        // The new game's 60 hit points and the life fragment of the first
        // hall's chest 192; full (the halls' fights are taken without a hit
        // in this record).
        " --set playerMaxHp=65 --set-at 1:playerHp=65"
        // The three orbs the laboratory's hand-over reads, which it leaves
        // with the hero: the oblivion orb from テッケン's after-fight talk,
        // the ruins orb from its chest in the ruins' corridors, the nadir orb
        // from its chest in the palace maze (chest 168); the key of the
        // maze's chest 183 opened the hub's locked door.
        " --set itemOwned[2]=1 --set itemCount[2]=1 --set itemOwned[3]=1 --set itemCount[3]=1"
        " --set itemOwned[4]=1 --set itemCount[4]=1 --set chest[89]=1 --set chest[168]=1 --set chest[183]=1"
        // The fortress halls' chests on the way so far: the first hall's
        // four (189 and 191 super dumplings, 190 the second metal, 192 a
        // life fragment), the second hall's 194 and 195 (dumplings) and the
        // third hall's 197 (a dumpling). 193, on a side ledge off the second
        // hall's way down, and 196, at the far end of the third hall's high
        // floor, are left shut. None of the dumplings is eaten on the way.
        " --set chest[189]=1 --set chest[190]=1 --set chest[191]=1 --set chest[192]=1"
        " --set chest[194]=1 --set chest[195]=1 --set chest[197]=1"
        " --set itemOwned[1]=1 --set itemCount[1]=1"  // the second metal
        " --set itemOwned[5]=1 --set itemCount[5]=3"  // the dumplings
        " --set itemOwned[6]=1 --set itemCount[6]=2"  // the super dumplings
        " --set itemOwned[9]=1 --set itemCount[9]=1";  // the life fragment
    // The story the fortress's first halls' record carries: they set no
    // flag of their own (the room before the last hall, 168, is not yet
    // reached).
    start += FlagSettingsOf(LateSkyFortressStart());
    return start;
}

TEST_F(StoryRouteTest, LateFortressGuardiansFromAPreparedRecord) {
    const std::string end = RunLegs(LateFortressGuardiansLegs(), "", LateFortressGuardiansStart());
    ASSERT_FALSE(end.empty());
    // Chest 200 on the ledge off the last hall's ladder, taken through the
    // item-obtained screen, and room 167's save point, which fills the hit
    // points to the maximum the life fragment raised.
    const GameState state = State(end);
    EXPECT_EQ(state.chestOpened[200], 1);
    EXPECT_EQ(state.itemOwned[ItemKind::ManDango], 1);
    EXPECT_EQ(state.itemCounts[ItemKind::ManDango], 1);
    EXPECT_EQ(Number(end, "playerHp"), 65);
}
