// The trial's first stretch: from the title's new game to the first arrival
// at the first dungeon's upper stop.
#include "frame/story_flags.h"
#include "story_route.h"

namespace {

// Each leg's stop condition is the event that ends it.
const Leg kTrialOpening[] = {
    // The title's second row, the controls board, the opening in the palace's
    // secret room talked to its end, and the first morning in the hero's
    // house.
    {"new game to the first morning", "1 -\n5 down\n6 -\n8 x\n9 -\n",
     "--talk 0 --frames 4000 --stop-when storyStage=1", 1, 0, 1},
    // Out of the house over the step by the save point, through the door to
    // the village: the great noise, and the hero back at his door.
    {"the great noise", "1 -\n3 left\n20 left,z\n30 left\n86 -\n88 up\n89 -\n",
     "--talk 0 --frames 900 --stop-when storyStage=2", 2, 1, 2, 0, {}, 161, 644},
    // Up the square's ledges to its right exit into the elevator hall, on to
    // the three by the elevator and the girl lying there; to the elder's
    // house with her, where the first answer of the choice ("落ち着けよ
    // 二人とも…。") makes the hero "クールな"; then out to the square.
    {"the girl by the elevator and the elder's house",
     "1 -\n3 right\n100 -\n112 z\n140 right,z\n146 -\n180 z\n200 right\n250 right,z\n275 right\n312 -\n"
     "320 right\n",
     "--talk 0 --frames 4000 --stop-when storyStage=4", 2, 5, 4, 1},
    // From the elder's door down the square's ledges to the hall, on to the
    // three waiting there (the gathering before the first ride), then into
    // the elevator, which before stage 7 rides straight to the first stop.
    {"the gathering and the first ride", "1 -\n3 right\n995 -\n1030 up\n1031 -\n",
     "--talk 0 --frames 1500 --stop-when roomId=11", 11, 7, 4, 1, {StoryFlag::GatheringSeen}},
    // The first arrival at the upper stop: the party looks about, じいや
    // calls, and the first answer ("俺にまかせておけ。") makes the hero
    // "頼りになる"; the visit's flag is set and he stands at the door.
    {"the first arrival at the upper stop", "1 -\n", "--talk 0 --frames 2000 --stop-when flag[FirstArrivalSeen]=1", 11,
     7, 4, 4,
     {StoryFlag::GatheringSeen, StoryFlag::FirstArrivalSeen}, 139, 304},
};

}  // namespace

std::span<const Leg> TrialOpeningLegs() { return kTrialOpening; }
