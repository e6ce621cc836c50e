// How the fights of rooms 15 to 102 end, and a long run of each in whole
// frames with random input.
//
// A fight is set up, runs a while, and its boss (or every guardian) is
// brought to one hit point and hit: a story boss's death advances the
// story stage and hands over to the defeat sequence, which in whole frames
// advances it again; a guardian's death sets the room's flag and ends the
// fight.
#include <cmath>
#include <random>

#include "action/combat.h"
#include "boss_fight_fixture.h"
#include "frame/input.h"
#include "frame/menu_state.h"
#include "frame/story_flags.h"

namespace {

// How a fight ends: the stage after the kill and after the defeat
// sequence (story bosses), or the flag its death sets (guardians); the
// slots brought to one hit point and hit.
struct FightEnd {
    int32_t roomId;
    int32_t killedStage;   // -1: a guardian
    int32_t defeatStage;
    int32_t flag;          // -1: a story boss
    int32_t slotsToKill;
};

constexpr FightEnd kFightEnds[] = {
    {15, 5, 6, -1, 1},
    {25, 8, 9, -1, 1},
    {33, 10, 11, -1, 1},
    {53, 12, 13, -1, 1},
    {67, -1, -1, StoryFlag::Guardian67Beaten, 1},
    {69, 14, 15, -1, 1},
    {76, -1, -1, StoryFlag::Guardian76Beaten, 1},
    {78, -1, -1, StoryFlag::Guardian78Beaten, 3},
    {79, -1, -1, StoryFlag::Guardian79Beaten, 4},
    {80, -1, -1, StoryFlag::Guardian80Beaten, 1},
    {81, -1, -1, StoryFlag::Guardian81Beaten, 1},
    {83, -1, -1, StoryFlag::Guardian83Beaten, 1},
    {84, -1, -1, StoryFlag::Guardian84Beaten, 1},
    {86, 16, 17, -1, 1},
    {97, -1, -1, StoryFlag::Guardian97Beaten, 1},
    {98, -1, -1, StoryFlag::Guardian98Beaten, 1},
    {102, 18, 19, -1, 1},
};

// The last aiState of each room's slot 0.
constexpr int32_t kLastStates[][2] = {{15, 13}, {25, 18}, {33, 18}, {53, 8},  {67, 2},  {69, 13},
                                      {76, 3},  {78, 0},  {79, 3},  {80, 1},  {81, 0},  {83, 4},
                                      {84, 4},  {86, 13}, {97, 8},  {98, 7},  {102, 10}};

int32_t LookUp(const int32_t (&table)[][2], size_t n, int32_t roomId, int32_t otherwise) {
    for (size_t i = 0; i < n; ++i) {
        if (table[i][0] == roomId) return table[i][1];
    }
    return otherwise;
}

class BossFightEndTest : public BossFightTest {
protected:
    // The fight in whole frames: the hero standing on a floor at y 470
    // between walls at x 0 and 640.
    void StartWholeFight(int32_t roomId) {
        StandHeroOnFloor(150.0f, 470);
        AddLine(0, 0, 0, 480);
        AddLine(640, 0, 640, 480);
        StartFight(roomId);
    }
};

}  // namespace

// Every fight, 200 passes in, its boss or guardians brought to one hit
// point and hit by a boomerang.
TEST_F(BossFightEndTest, EveryFightEndsAndSetsWhatItsDeathSets) {
    for (const FightEnd& end : kFightEnds) {
        SCOPED_TRACE(end.roomId);
        ResetField();
        ResetBossFight();
        StartWholeFight(end.roomId);
        FightPasses(200);
        ASSERT_EQ(bossFight.bossFightActive, 1);
        ClearPlayerShots();
        for (int32_t slot = 0; slot < end.slotsToKill; ++slot) {
            RoomEnemy& e = field.roomEnemies[slot];
            e.hp = 1;
            e.hurt = 0;
            field.playerShots[slot] = PlayerShot{1, 0, e.x, e.y, 0.0f, 0.0f, 0};
        }
        ResolveCombat();
        EXPECT_EQ(bossFight.bossFightActive, 0);
        if (end.flag >= 0) {
            EXPECT_EQ(gameState.eventFlags[end.flag], 1);
            EXPECT_EQ(gameState.storyStage, StageOf(end.roomId));
            EXPECT_EQ(field.roomEnemies[0].state, EnemyInactive);
            continue;
        }
        EXPECT_EQ(gameState.storyStage, end.killedStage);
        EXPECT_EQ(bossFight.bossDefeatActive, 1);
        for (int i = 0; i < 3000 && bossFight.bossDefeatActive == 1; ++i) Step();
        EXPECT_EQ(bossFight.bossDefeatActive, 0);
        EXPECT_EQ(gameState.storyStage, end.defeatStage);
    }
}

// A state no machine knows leaves the fight's slot 0 where it is.
TEST_F(BossFightEndTest, UnknownStatesDoNothing) {
    for (const Fight& fight : kFights) {
        ResetField();
        StartFight(fight.roomId);
        Boss().aiState = 40;
        Boss().aiTimer = 7;
        Boss().nextShotTime = kNeverFires;
        if (fight.roomId == 79) Boss().y = 300.0f;  // inside its box: no wall sets a state
        const float x = Boss().x, y = Boss().y;
        FightPasses(3);
        if (fight.roomId == 78 || fight.roomId == 81) continue;  // the chaser and the drifter keep no state
        EXPECT_EQ(Boss().aiState, 40) << fight.name;
        EXPECT_EQ(Boss().aiTimer, 7) << fight.name;
        EXPECT_EQ(Boss().x, x) << fight.name;
        EXPECT_EQ(Boss().y, y) << fight.name;
    }
}

// Each fight in 3000 whole frames with random buttons (the hero's hit
// points kept up so the fight goes on): nothing leaves the table, no
// position stops being a number, and slot 0's state stays one its machine
// knows until the fight ends.
class BossFightSmokeTest : public BossFightEndTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(BossFightSmokeTest, RunsWithRandomInput) {
    const int32_t roomId = GetParam();
    StartWholeFight(roomId);
    const int32_t lastState = LookUp(kLastStates, std::size(kLastStates), roomId, 0);
    const int32_t count = field.roomEnemyCount;
    std::mt19937 random(static_cast<uint32_t>(roomId));
    // The field's buttons (C and Esc open the status menu).
    const int32_t buttons[] = {LogicalButton::Left, LogicalButton::Right, LogicalButton::Up,
                               LogicalButton::Down, LogicalButton::X,     LogicalButton::Z};
    std::vector<int32_t> held;
    for (int pass = 0; pass < 3000; ++pass) {
        if (pass % 8 == 0) {
            held.clear();
            for (int32_t b : buttons) {
                if (random() % 3 == 0) held.push_back(b);
            }
        }
        HeadlessInput input{};
        for (int32_t b : held) input.keys[kButtonKeys[b]] = 1;
        HeadlessSetInput(input);
        RunFramePass();
        playerStatus.playerHp = 60;
        ASSERT_EQ(sceneId, SceneId::InGame) << "pass " << pass;
        ASSERT_EQ(field.roomEnemyCount, count);
        for (int32_t slot = 0; slot < count; ++slot) {
            const RoomEnemy& e = field.roomEnemies[slot];
            ASSERT_TRUE(std::isfinite(e.x) && std::isfinite(e.y)) << "slot " << slot << " pass " << pass;
        }
        if (bossFight.bossFightActive == 1) {
            ASSERT_GE(Boss().aiState, 0) << "pass " << pass;
            ASSERT_LE(Boss().aiState, lastState) << "pass " << pass;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFight, BossFightSmokeTest,
                         ::testing::Values(15, 25, 33, 53, 67, 69, 76, 78, 79, 80, 81, 83, 84, 86, 97, 98, 102));
