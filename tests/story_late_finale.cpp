// The finale of the story: from the drop through the pit of the last room
// before the hall at the top of the sky fortress, the final boss's two forms
// in that hall, the last battle on the falling deck, and the ending flight
// of the party's vehicle to the hand-over to the staff roll.
#include <initializer_list>
#include <string>

#include "frame/story_flags.h"
#include "story_route.h"

namespace {

const Leg kLateFinale[] = {
    // The hero drops in from the pit at x 400 and the intro lands him on the
    // hall's floor at y 524: the companions join him, ルナ jumps down from
    // beside じい, and the choice of tone ("まかせろ。（渋い声で）") keeps the
    // epithet. じい climbs into his war machine and its first form's fight
    // begins as the intro ends.
    {"the last hall's intro", "1 -\n", "--talk 0 --frames 3000 --stop-when flag[LastHallIntroSeen]=1", 170, 167, 21, 31,
     {StoryFlag::LastHallIntroSeen}, 400, 524},
    // The hero opens the status menu as the fight begins and takes up the
    // boomerang (Up to the epithet row and Down again leaves the cursor on
    // the first form, whatever form he came in). Shortened: each form has
    // one hit point once it is set up. He throws his boomerang at the first
    // form and steps back left out of its first fan of shots; the second
    // form blinks in where the first fell, after the 60-pass pause, and he
    // jumps and throws as it rises. Its
    // fall is shown; the machine warps beside him for a last blast, ホロ and
    // his phoenix strike it, ガニメデ carries the hero off, and the beam's
    // white fades into the deck of the falling fortress, entered from the
    // hall. The fights and the after-scene are one leg: the second form and
    // the after-scene start where the form before fell, which a leg's fresh
    // load of the room would not keep.
    {"the final boss's two forms and ガニメデ's rescue",
     "1 -\n2 c\n3 -\n4 up\n5 -\n6 down\n7 -\n8 x\n9 -\n10 c\n"  // the status menu: the boomerang
     "11 right\n12 right,x\n13 -\n15 left\n29 -\n99 right\n101 -\n106 z\n114 x,z\n115 z\n124 -\n",
     "--talk 0 --frames 2000 --set-at 3:enemy[0].hp=1 --set-at 107:enemy[0].hp=1 --stop-when roomId=171", 171, 170,
     21, 31,
     {StoryFlag::LastBossFirstBeaten, StoryFlag::LastBossSecondBeaten, StoryFlag::LastHallDefeatShown,
      StoryFlag::FinalFormsAfterSeen}},
    // The deck fades in; the reunion, the beam that wounds ホロ, the pans
    // along the deck, and the hero's run and leap that knocks the machine
    // down to the lower deck and sets him down there at (1086, 684). Every
    // answer of the choice after the machine's ravings makes the hero
    // "最終決戦の" (the first, "わめくなよ。", is taken); the last fight
    // begins as the intro ends.
    {"the reunion on the deck and the leap", "1 -\n", "--talk 0 --frames 3000 --stop-when flag[LastBattleBegun]=1", 171,
     170, 21, 32, {StoryFlag::LastBattleBegun}, 1086, 684},
    // Shortened: the last boss has one hit point. The hero runs at it as it
    // rises, jumps and throws his boomerang from the top of the jump. Its
    // fall is shown; it charges a last blast, the screen turns white, the
    // vehicle sweeps the hero away, and after the white and the dark the
    // ending flight loads, entered from the deck (one leg, as in the hall:
    // the ending starts where the boss fell).
    {"the last boss and the rescue by the vehicle", "1 -\n2 left\n25 left,z\n39 left,z,x\n40 left,z\n45 -\n",
     "--talk 0 --frames 1500 --set-at 3:enemy[0].hp=1 --stop-when roomId=175", 175, 171, 21, 32,
     {StoryFlag::LastBossThirdBeaten, StoryFlag::DeckDefeatShown, StoryFlag::DeckEndingSeen}},
    // The vehicle flies in, the party talks, ホロ and ガニメデ fly ahead, the
    // vehicle speeds off and the screen fades out into the staff roll.
    {"the ending flight to the staff roll", "1 -\n", "--talk 0 --frames 4000 --stop-when sceneId=10", 175, 171, 21,
     32, {StoryFlag::EndingFlightSeen}, -1, -1, 10},
};

}  // namespace

std::span<const Leg> LateFinaleLegs() { return kLateFinale; }

// The record the fortress stretch leaves: the hero has walked into the pit
// of the room before the hall, which loads the hall as entered from that
// room.
std::string LateFinaleStart() {
    std::string start =
        // The pit's touch exit loads the hall at the top of the fortress,
        // entered from the room before it.
        " --set sceneId=2 --set roomId=170 --set previousRoomId=167"
        // The warrior ホロ's fall raised the story to its last stage; nothing
        // after it raises the stage again.
        " --set storyStage=21"
        // The mother's after-scene names the hero "寄り道の" without a choice;
        // the answers on the way from her chamber to the pit keep it.
        " --set epithetIndex=31"
        // The new game's 60 hit points and the life fragment of the first
        // fortress hall's chest 192 (five more); full: the save point of the
        // room before the hall, passed on the way to the pit, refills them.
        // Chest 199's fragment, on the ledge under the white urchins behind
        // the first guardian, is off the way and left shut.
        " --set playerMaxHp=65 --set-at 1:playerHp=65"
        // The three orbs the laboratory's hand-over reads, which it leaves
        // with the hero: the oblivion orb from テッケン's after-fight talk,
        // the ruins orb from its chest in the ruins' corridors, the nadir orb
        // from its chest in the palace maze (chest 168); the key of the
        // maze's chest 183 opened the hub's locked door.
        " --set itemOwned[2]=1 --set itemCount[2]=1 --set itemOwned[3]=1 --set itemCount[3]=1"
        " --set itemOwned[4]=1 --set itemCount[4]=1 --set chest[89]=1 --set chest[168]=1 --set chest[183]=1"
        // The fortress halls' chests the way passes: the first hall's (189
        // and 191 super dumplings, 190 the second metal, 192 a life
        // fragment), the second hall's 194 and 195 (dumplings), the third
        // hall's 197 (a dumpling) and, beside the ladder up to the last save
        // room, 200 (a man's dumpling). Off the way and left shut: 193 on a
        // side ledge of the second hall's way down, 196 at the far end of the
        // third hall's high floor, and behind the first guardian 198 at the
        // foot of the shaft over the hurting bottom and 199 under the
        // urchins. None of the dumplings is eaten on the way.
        " --set chest[189]=1 --set chest[190]=1 --set chest[191]=1 --set chest[192]=1"
        " --set chest[194]=1 --set chest[195]=1 --set chest[197]=1 --set chest[200]=1"
        " --set itemOwned[1]=1 --set itemCount[1]=1"  // the second metal
        " --set itemOwned[5]=1 --set itemCount[5]=3"  // the dumplings
        " --set itemOwned[6]=1 --set itemCount[6]=2"  // the super dumplings
        " --set itemOwned[7]=1 --set itemCount[7]=1"  // the man's dumpling
        " --set itemOwned[9]=1 --set itemCount[9]=1"  // the life fragment
        // The gun, which the hero took up at the fortress's outer gate for
        // its halls.
        " --set currentForm=2";
    auto flags = [&start](std::initializer_list<StoryFlag::Id> list) {
        for (StoryFlag::Id flag : list) start += " --set " + FlagEntry(flag) + "=1";
    };
    auto flagRange = [&start](StoryFlag::Id first, StoryFlag::Id last) {
        for (int flag = first; flag <= last; flag++) start += " --set " + FlagEntry(flag) + "=1";
    };
    // The story the guardians' record carries, to the second landing at
    // the fortress gate (167). The room before the last hall sets 168 in
    // every pass spent in it.
    start += FlagSettingsOf(LateFortressGuardiansStart());
    flags({StoryFlag::LastSaveRoomReached});
    // The fortress's two guardians beaten and their rooms' exits opened
    // (169, 170 and 171, 172).
    flagRange(StoryFlag::Guardian163Beaten, StoryFlag::Room165Cleared);
    return start;
}

TEST_F(StoryRouteTest, LateFinaleFromAPreparedRecord) {
    ASSERT_FALSE(RunLegs(LateFinaleLegs(), "", LateFinaleStart()).empty());
}
