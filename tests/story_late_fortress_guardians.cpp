// The fortress's guardians: from the load of the first guardian's hall,
// entered from the third hall, through the two guardians' fights and the
// halls between and behind them, to the last save room before the top of
// the fortress and the drop through its pit into the last hall.
#include <initializer_list>
#include <string>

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
     "--talk 0 --frames 600 --set-at 3:enemy[0].hp=1 --stop-when roomId=164", 164, 163, 21, 31, {169, 170}},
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
    {"the second guardian", "1 left\n3 left,x\n40 left,z,x\n60 left,x\n",
     "--talk 0 --frames 600 --set-at 3:enemy[0].hp=1 --stop-when roomId=166", 166, 165, 21, 31, {171, 172}},
    // Still to come: the last hall (its floor's cannons, the ladder past
    // chest 200 with the sky seahorses coming at it, the upper right exit)
    // and room 167 (its save point and the pit into room 170).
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
        " --set itemOwned[4]=1 --set itemCount[4]=1 --set chest[168]=1 --set chest[183]=1"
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
    ASSERT_FALSE(RunLegs(LateFortressGuardiansLegs(), "", LateFortressGuardiansStart()).empty());
}
