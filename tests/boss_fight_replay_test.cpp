// A boss fight played through the replay runner in the stand-in world: the
// fight written by hand with the enemy-field options, followed in the trace,
// changed at a given pass, and won.
#include <cmath>
#include <string>

#include "replay_scene_fixture.h"

namespace {

class BossFightReplayTest : public ReplaySceneTest {
protected:
    // The egg boss of room 15 (stage 4, its intro over) written by hand at
    // the end of the first in-game pass, as its set-up writes it.
    int RunEggFight(int frames, const std::string& args) {
        return RunInRoom(15, 14, 4,
                         "--frames " + std::to_string(frames) +
                             " --frame-ms 20 --set flag[EggIntroSeen]=1"
                             " --set enemy[0].state=1 --set enemy[0].kind=7 --set enemy[0].behaviour=6"
                             " --set enemy[0].x=537 --set enemy[0].y=315 --set enemy[0].radius=70"
                             " --set enemy[0].ignoresTerrain=1 --set enemy[0].facing=1 --set enemy[0].hp=200"
                             " --set enemy[0].maxHp=200 --set bossFightActive=1 " +
                             args);
    }

    // The part of a report line from slot 0's enemy record on.
    static std::string Slot0(const std::string& json) {
        const size_t at = json.find("\"slot\":0");
        return at == std::string::npos ? std::string() : json.substr(at);
    }
};

}  // namespace

// The enemy fields are written at the end of the first in-game pass (pass
// 2, after the room's load in pass 1); the trace follows the boss's machine
// and the hero's stun; --set-at writes at the end of its pass; --stop-when
// takes enemy fields.
TEST_F(BossFightReplayTest, FightWrittenByHandIsTracedPassByPass) {
    ASSERT_EQ(RunEggFight(200, "--set-at 150:enemy[0].hp=1"), 0) << Read("out.txt");
    const auto trace = Trace();
    ASSERT_EQ(trace.size(), 200u);
    EXPECT_NE(trace[0].find("\"enemies\":[]"), std::string::npos) << trace[0];
    ASSERT_NE(trace[1].find("{\"slot\":0,\"kind\":7,\"behaviour\":6,\"aiState\":0,\"aiTimer\":0"), std::string::npos)
        << trace[1];
    EXPECT_EQ(Number(Slot0(trace[1]), "x"), 537.0);
    EXPECT_EQ(Number(trace[1], "bossFightActive"), 1.0);
    // The machine runs from pass 3: the hop, then the flight.
    EXPECT_EQ(Number(Slot0(trace[2]), "aiState"), 1.0);
    // Its first landing stuns the standing hero for the pause's 40 passes.
    int stunned = 0;
    for (const std::string& line : trace) stunned += Number(line, "playerStunned") == 1.0 ? 1 : 0;
    EXPECT_GE(stunned, 39) << "the hero stands";
    EXPECT_EQ(Number(Slot0(trace[148]), "hp"), 200.0);
    EXPECT_EQ(Number(Slot0(trace[149]), "hp"), 1.0);
    EXPECT_EQ(Number(Slot0(Dump()), "maxHp"), 200.0);

    // The run ends in the pass of the first landing, before the pause (and
    // its stun) begins.
    ASSERT_EQ(RunEggFight(300, "--stop-when enemy[0].aiState=2"), 0) << Read("out.txt");
    const std::string stop = Dump();
    EXPECT_LT(Number(stop, "passes"), 300.0);
    EXPECT_EQ(Number(Slot0(stop), "aiState"), 2.0);
    EXPECT_EQ(Number(Slot0(stop), "aiTimer"), 0.0);
    EXPECT_EQ(Number(Slot0(stop), "y"), 315.0);
}

// Beating it: at pass 60 the boss is stopped (a state its machine does not
// know), put on the hero and brought to one hit point; from pass 61 the
// hero attacks. Its death ends stage 4, the defeat sequence stage 5.
TEST_F(BossFightReplayTest, FightIsWonThroughTheRunner) {
    ASSERT_EQ(RunEggFight(60, ""), 0) << Read("out.txt");
    const std::string at = Dump();
    const long heroX = std::lround(Number(at, "playerX"));
    const long heroY = std::lround(Number(at, "playerY"));
    const std::string hit = "--set-at 60:enemy[0].aiState=99 --set-at 60:enemy[0].x=" + std::to_string(heroX) +
                            " --set-at 60:enemy[0].y=" + std::to_string(heroY) + " --set-at 60:enemy[0].hp=1";
    ASSERT_EQ(RunEggFight(500, hit + Input("61 x\n62 -\n")), 0) << Read("out.txt");
    const auto trace = Trace();
    ASSERT_EQ(trace.size(), 500u);
    EXPECT_EQ(Number(trace[59], "storyStage"), 4.0);
    int killedAt = -1;
    for (size_t i = 0; i < trace.size() && killedAt < 0; ++i) {
        if (Number(trace[i], "storyStage") == 5.0) killedAt = static_cast<int>(i) + 1;
    }
    EXPECT_GT(killedAt, 60);
    EXPECT_LT(killedAt, 70) << "the boomerang meets it at once";
    const std::string dump = Dump();
    EXPECT_EQ(Number(dump, "storyStage"), 6.0) << dump.substr(0, 400);
    EXPECT_EQ(Number(dump, "bossFightActive"), 0.0);
    EXPECT_NE(dump.find("\"enemies\":[]"), std::string::npos);
}
