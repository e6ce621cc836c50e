// The whole story played as a player would, through the replay runner on
// the stand-in world: from the title's new game on, leg by leg, every room
// walked and every event talked through with --talk. Each leg starts where
// the last one ended: its game record copied in, its room loaded as the door
// or exit the hero took loads it, and the hero set down where he stood, with
// the hit points he had. Each leg then asserts the state it must end in, so
// a route cut short by a fault still shows how far the game plays.
//
// What a leg cannot carry over is what lives outside the record and the hero:
// the music playing and the enemies' places are those of a fresh load.
#include <string>
#include <vector>

#include "replay_scene_fixture.h"

namespace {

// One leg: its input script (passes counted from the leg's first pass), its
// runner options (--talk, --stop-when, --frames ...), and its end state.
struct Leg {
    const char* name;
    const char* keys;
    const char* options;
    int room;
    int previousRoom;
    int stage;
    int epithet = 0;
    std::vector<int> flagsSet = {};
    float endX = -1, endY = -1;  // where the hero must stand, when the rules place him
};

// The trial route. Each leg's stop condition is the event that ends it.
const Leg kTrialRoute[] = {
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
     "--talk 0 --frames 1500 --stop-when roomId=11", 11, 7, 4, 1, {7}},
    // The first arrival at the upper stop: the party looks about, じいや
    // calls, and the first answer ("俺にまかせておけ。") makes the hero
    // "頼りになる"; the visit's flag is set and he stands at the door.
    {"the first arrival at the upper stop", "1 -\n", "--talk 0 --frames 2000 --stop-when flag[8]=1", 11, 7, 4, 4,
     {7, 8}, 139, 304},
};

class StoryRouteTest : public ReplaySceneTest {
protected:
    // Runs the legs in order; stops at the first leg that fails.
    template <size_t N>
    void RunRoute(const Leg (&legs)[N]) {
        std::string lastDump;
        for (const Leg& leg : legs) {
            SCOPED_TRACE(leg.name);
            std::string start;
            if (!lastDump.empty()) {
                // A leg that ended in a room's load starts with that load; one
                // that ended in game starts where the hero stood.
                const bool loading = Number(lastDump, "sceneId") == 2;
                const std::string hex = Text(lastDump, "gameState");
                std::string image;
                for (size_t i = 0; i + 1 < hex.size(); i += 2) {
                    image.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
                }
                Write("leg.state", image);
                start = " --state " + dir_ + "/leg.state --set sceneId=2" +
                        " --set roomId=" + Whole(lastDump, "roomId") +
                        " --set previousRoomId=" + Whole(lastDump, "previousRoomId") +
                        " --set-at 1:playerHp=" + Whole(lastDump, "playerHp");
                if (!loading) {
                    start += " --set-at 1:playerX=" + std::to_string(Number(lastDump, "playerX")) +
                             " --set-at 1:playerY=" + std::to_string(Number(lastDump, "playerY"));
                }
            }
            ASSERT_EQ(RunReplay(start + Input(leg.keys) + " " + leg.options), 0) << Read("out.txt");
            const std::string dump = Dump();
            ASSERT_EQ(Number(dump, "roomId"), leg.room) << Read("out.txt");
            ASSERT_EQ(Number(dump, "storyStage"), leg.stage);
            EXPECT_EQ(Number(dump, "previousRoomId"), leg.previousRoom);
            EXPECT_EQ(Number(dump, "eventActive"), 0) << "the leg ends with its event over";
            EXPECT_TRUE(Number(dump, "sceneId") == 3 || Number(dump, "sceneId") == 2) << "in game or loading a room";
            EXPECT_EQ(Number(dump, "epithetIndex"), leg.epithet);
            for (int flag : leg.flagsSet) EXPECT_EQ(Flag(dump, flag), 1) << "flag " << flag;
            if (leg.endX >= 0) {
                EXPECT_EQ(Number(dump, "playerX"), leg.endX);
                EXPECT_EQ(Number(dump, "playerY"), leg.endY);
            }
            if (HasFatalFailure()) return;
            lastDump = dump;
        }
    }
    static std::string Whole(const std::string& json, const char* name) {
        return std::to_string(static_cast<long>(Number(json, name)));
    }
};

}  // namespace

TEST_F(StoryRouteTest, TheTrialFromTheTitlesNewGame) {
    RunRoute(kTrialRoute);
}
