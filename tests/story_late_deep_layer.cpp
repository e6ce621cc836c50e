// The last stretch of the story: from the vehicle's first flight out of the
// hangar, back down for the orbs and the deep layer under the palace, and up
// again to the sky fortress, its final fights and the ending, to the end of
// the staff roll.
#include <string>

#include "story_route.h"

namespace {

// Each leg's stop condition is the event or the room change that ends it.
const Leg kLateDeepLayer[] = {
    // The flight toward the floating garden talked through; the vehicle
    // shrinks away and lands the party at the fortress's outer gate.
    {"the flight to the sky fortress", "1 -\n", "--talk 0 --frames 3000 --stop-when roomId=157", 157, 156, 21, 28,
     {166}},
    // The landing conversation with リベロ by the parked vehicle.
    {"the landing at the outer gate", "1 -\n", "--talk 0 --frames 1500 --stop-when flag[167]=1", 157, 156, 21, 28,
     {166, 167}},
    // Left to リベロ; his first answer ("ああ、戦略的撤退だ。") flies the
    // party back to the hangar: the orbs and the deep layer come first.
    {"back to the hangar with リベロ", "1 -\n3 left\n18 -\n50 up\n51 -\n",
     "--talk 0 --frames 600 --stop-when roomId=140", 140, 157, 21, 28, {166, 167}},
    // From where the flight back sets him down, left past the four to the
    // hangar's door to the stairwell.
    {"the hangar's door to the stairwell", "1 -\n3 left\n57 -\n110 up\n111 -\n",
     "--frames 400 --stop-when roomId=139", 139, 140, 21, 28},
};

}  // namespace

std::span<const Leg> LateDeepLayerLegs() { return kLateDeepLayer; }

// The record the stretch before leaves: the hangar's talk with リベロ answered
// with his first line, which takes the party aboard and loads the flight.
std::string LateDeepLayerStart() {
    std::string start =
        // The departure loads the flight, entered from the hangar.
        " --set sceneId=2 --set roomId=156 --set previousRoomId=140"
        // The end of the warrior ホロ's fall raised the story to its last
        // stage.
        " --set storyStage=21"
        // The warrior's meeting answered with its first reply ("望むところ
        // だ！！") makes the hero "全力全開の"; no later choice on the way
        // changes it.
        " --set epithetIndex=28"
        // No life fragment is taken on the way: the new game's 60 hit
        // points, refilled by the save points.
        " --set playerMaxHp=60 --set-at 1:playerHp=60"
        // The ruins orb, from its chest in the ruins' corridors, and the
        // nadir orb, from its chest in the palace maze (chest 168), which the
        // laboratory's hand-over asks for; the key of the maze's chest 183
        // opened the hub's locked door.
        " --set itemOwned[3]=1 --set itemCount[3]=1 --set itemOwned[4]=1 --set itemCount[4]=1"
        " --set chest[168]=1 --set chest[183]=1";
    auto flags = [&start](std::initializer_list<int> list) {
        for (int flag : list) start += " --set flag[" + std::to_string(flag) + "]=1";
    };
    auto flagRange = [&start](int first, int last) {
        for (int flag = first; flag <= last; flag++) start += " --set flag[" + std::to_string(flag) + "]=1";
    };
    // The egg boss's scene opened the switching of forms.
    flags({11});
    // The first dungeon's and the ruins' story bosses: their intros seen
    // (egg, bat, robot, the first ruins boss, the ruins boss).
    flags({9, 20, 30, 48, 64});
    // The ruins' guardians beaten and the ways their scenes open (rooms 54 to
    // 57, 64 and 67).
    flags({40, 42, 44, 45, 46, 47, 60, 61, 62, 63});
    // The stage-15 events of the ruins' entrance, the village square and the
    // hero's house: the capture and the days after it.
    flags({66, 67, 68});
    // The lower ruins: the nine guardians beaten and their locks opened, the
    // guard robot's meeting and the scene after it.
    flagRange(77, 96);
    // The nadir: the entrance's stage-17 scene, the three guardians of the
    // defence line and their rooms cleared, the spider's intro and the scene
    // after its fight.
    flags({97});
    flagRange(105, 112);
    // The palace: the back entrance's elevator stop (121), the throne room's
    // audience (122), the closed entrance (123), the warrior's intro and
    // after-scene (124, 125) and the throne-room door scene (126), the rescue
    // (127), the front corridor's conversation (128) and the hangar's weapon
    // scene (129).
    flagRange(121, 129);
    // The first talk with リベロ in the hangar, whose first answer departed.
    flags({133});
    return start;
}

TEST_F(StoryRouteTest, LateDeepLayerFromAPreparedRecord) {
    ASSERT_FALSE(RunLegs(LateDeepLayerLegs(), "", LateDeepLayerStart()).empty());
}
