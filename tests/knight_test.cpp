// The knight of room 150 in its three phases: the first form's approach
// and loop inside its box, the second form's cycle with its dashes and
// zigzag, the final form's cycle with its arms, its pull and its purple
// wash, and the kills that lead from one phase to the next.
#include <cmath>
#include <vector>

#include "late_boss_fixture.h"

#include "action/bosses/knight.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/story_flags.h"

namespace {

using Cycle = std::vector<std::pair<int32_t, int32_t>>;

class KnightTest : public LateBossTest {
protected:
    void SetUp() override {
        LateBossTest::SetUp();
        hero.playerX = 300.0f;
        hero.playerY = 400.0f;
        gameState.eventFlags[StoryFlag::KnightIntroSeen] = 1;
    }

    // The room's wait before the next phase: 60 passes in which the beaten
    // phase is gone and its bullets fly on, then the next set-up.
    static void NextPhaseAfterItsPause(std::span<const FightRecord> records) {
        for (eventState.choiceCursor = 0; eventState.choiceCursor < 60; ++eventState.choiceCursor) RunFightPass();
        eventState.choiceCursor = 0;
        StartFight(kKnightRoom, records);
    }

    static int32_t Ceil(float v) { return static_cast<int32_t>(std::ceil(v)); }
};

}  // namespace

// The first form moves up-left 3 and 4 px a pass, each coordinate held at
// (390, 120): x arrives in 47 passes, y in 60, and the loop begins. It
// never leaves the loop, which the box 88..712 x 36..504 clips.
TEST_F(KnightTest, FirstFormApproachesAndCirclesInItsBox) {
    StartFight(kKnightRoom, kKnightFirstFight);
    for (int i = 0; i < 47; ++i) RunFightPass();
    EXPECT_EQ(Boss().x, 390.0f);
    EXPECT_EQ(Boss().aiState, KnightApproach);
    EXPECT_EQ(PassesInState(), 13);
    EXPECT_EQ(Boss().x, 390.0f);
    EXPECT_EQ(Boss().y, 120.0f);
    float top = Boss().y;
    for (int i = 0; i < 3000; ++i) {
        RunFightPass();
        ASSERT_EQ(Boss().aiState, KnightCircle);
        ASSERT_GE(Boss().x, 88.0f);
        ASSERT_LE(Boss().x, 712.0f);
        ASSERT_GE(Boss().y, 36.0f);
        ASSERT_LE(Boss().y, 504.0f);
        if (Boss().y < top) top = Boss().y;
    }
    EXPECT_EQ(top, 36.0f) << "the loop reaches beyond the box's top";
}

// The second form's cycle: stalk 500, bob 600, dashes 480, fast stalk 500;
// the zigzag from where the stalk left it: down-right to (665, 625), up 79
// passes, down-left 79, up 79, down-right 79; the charge 86 (its wash held
// at 255 from the 85th pass) and the release 86.
TEST_F(KnightTest, SecondFormCycle) {
    StartFight(kKnightRoom, kKnightSecondFight);
    EXPECT_EQ(PassesInState(), 500);
    EXPECT_EQ(PassesInState(), 600);
    // The five dashes aim in their first three frames; four are stopped at
    // 119, 209, 299 and 389, the fifth flies until the state ends.
    for (int t = 1; t <= 479; ++t) {
        RunFightPass();
        const bool flying = std::hypot(Boss().vx, Boss().vy) > 0.0f;
        const bool shouldFly =
            (t >= 30 && t < 119) || (t >= 120 && t < 209) || (t >= 210 && t < 299) || (t >= 300 && t < 389) ||
            t >= 390;
        ASSERT_EQ(flying, shouldFly) << "t " << t;
        if (t == 30 || t == 390) {
            EXPECT_NEAR(std::hypot(Boss().vx, Boss().vy), 550.0f, 0.01f);
        }
    }
    RunFightPass();
    EXPECT_EQ(Boss().aiState, KnightStalkFast);
    EXPECT_EQ(Boss().vx, 0.0f);
    EXPECT_EQ(PassesInState(), 500);
    const float x0 = Boss().x;
    const float y0 = Boss().y;
    const int32_t first = std::max({1, Ceil((665.0f - x0) / 5.0f), Ceil((625.0f - y0) / 5.0f)});
    EXPECT_EQ(PassesInState(), first + 4 * 79);
    EXPECT_EQ(Boss().x, 665.0f);
    EXPECT_EQ(Boss().y, 625.0f);
    EXPECT_EQ(PassesInState(), 86);
    EXPECT_EQ(Boss().aiTimer, 255);
    EXPECT_EQ(PassesInState(), 86);
    EXPECT_EQ(Boss().aiState, KnightStalk);
}

// The final form's cycle with both arms: 500, 480 (the right arm dashes
// and comes home), 500, the sway 720, the left arm's dashes 630, the rise
// 500, the pull 256, the purple wash 275 (19 passes held, then down from
// 255), the descent from 125 to 190 in 65.
TEST_F(KnightTest, FinalFormCycle) {
    StartFight(kKnightRoom, kKnightFinalFight);
    const Cycle expected = {{KnightRings, 500},      {KnightRightArmDashes, 480}, {KnightHandRings, 500},
                            {KnightSway, 720},       {KnightLeftArmDashes, 630},  {KnightRise, 500},
                            {KnightPull, 256},       {KnightPurpleWash, 275},     {KnightDescend, 65}};
    EXPECT_EQ(RunCycle(), expected);
    EXPECT_EQ(Boss().x, 400.0f);
    EXPECT_EQ(Boss().y, 190.0f);
    EXPECT_EQ(field.roomEnemies[1].x, 510.0f);
    EXPECT_EQ(field.roomEnemies[1].y, 220.0f);
    EXPECT_EQ(field.roomEnemies[2].x, 290.0f);
    EXPECT_EQ(field.roomEnemies[2].y, 220.0f);
}

// The hands' calls of the sway sound for the hands that live: six from the
// right, five from the left; with the right arm destroyed (its record out
// of play), only the left's. Its dashes still move the dead arm's record.
TEST_F(KnightTest, SwayCallsFromLiveHandsOnly) {
    GiveSound(kSndHadouBeam);
    HeadlessSetRecordMask(kRecordSound);
    StartFight(kKnightRoom, kKnightFinalFight);
    ASSERT_TRUE(RunUntilState(KnightSway));
    EXPECT_EQ(PassesPlaying(kSndHadouBeam, 720, RunFightPass),
              (std::vector<int32_t>{1, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600}));
    ASSERT_TRUE(RunUntilState(KnightRings));
    // The right arm dies.
    field.roomEnemies[1].hp = 1;
    Boss().x = 1000.0f;  // out of the shot's way
    ShootSlot(1);
    ASSERT_EQ(field.roomEnemies[1].state, 0);
    ASSERT_TRUE(RunUntilState(KnightRightArmDashes));
    for (int i = 0; i < 40; ++i) RunFightPass();
    EXPECT_NE(field.roomEnemies[1].vx, 0.0f);
    ASSERT_TRUE(RunUntilState(KnightSway));
    EXPECT_EQ(PassesPlaying(kSndHadouBeam, 720, RunFightPass),
              (std::vector<int32_t>{60, 180, 300, 420, 540}));
}

// In the left arm's dashes the bullets lose their reach (radius 0) once
// the timer has passed 530; the purple wash gives -12 instead. The pull
// draws a hero standing right of 400 to the left by 26 px/s a frame, and
// one at exactly 400 to the right.
TEST_F(KnightTest, BulletsLoseTheirReachAndThePullDrawsTheHero) {
    StartFight(kKnightRoom, kKnightFinalFight);
    ASSERT_TRUE(RunUntilState(KnightLeftArmDashes));
    for (int i = 0; i < 530; ++i) RunFightPass();
    FillBullets(0, 2);
    field.enemyBullets[0].radius = field.enemyBullets[1].radius = 20.0f;
    RunFightPass();  // starts at 530
    EXPECT_EQ(field.enemyBullets[0].radius, 20.0f);
    RunFightPass();  // starts at 531
    EXPECT_EQ(field.enemyBullets[0].radius, 0.0f);

    ASSERT_TRUE(RunUntilState(KnightPull));
    hero.playerX = 500.0f;
    hero.playerSpeedX = 0.0f;
    for (int i = 0; i < 10; ++i) RunFightPass();
    EXPECT_EQ(hero.playerSpeedX, -260.0f);
    hero.playerX = 400.0f;
    hero.playerSpeedX = 0.0f;
    RunFightPass();
    EXPECT_EQ(hero.playerSpeedX, 26.0f);

    ASSERT_TRUE(RunUntilState(KnightPurpleWash));
    FillBullets(0, 2);
    field.enemyBullets[0].radius = 20.0f;
    while (Boss().aiTimer >= 100) RunFightPass();
    RunFightPass();
    EXPECT_EQ(field.enemyBullets[0].radius, -12.0f);
}

// Phase by phase: the first form's death sets flag 154 and keeps the
// music; 60 passes later the second set-up runs; its death sets 155; the
// third's sets 156 with its arms taken out of play, and the last picture
// sets 157 at once.
TEST_F(KnightTest, EachPhaseDiesIntoTheNext) {
    musicHandle = 77;
    StartFight(kKnightRoom, kKnightFirstFight);
    for (int i = 0; i < 200; ++i) RunFightPass();
    KillBoss();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::KnightFirstBeaten], 1);
    EXPECT_EQ(gameState.eventFlags[StoryFlag::KnightSecondBeaten], 0);
    EXPECT_EQ(bossFight.bossFightActive, 0);
    EXPECT_EQ(musicHandle, 77);
    EXPECT_EQ(Boss().state, 0);

    NextPhaseAfterItsPause(kKnightSecondFight);
    EXPECT_EQ(Boss().kind, 54);
    EXPECT_EQ(PassesInState(), 500) << "the second form starts its cycle afresh";
    KillBoss();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::KnightSecondBeaten], 1);
    EXPECT_EQ(gameState.eventFlags[StoryFlag::KnightFinalBeaten], 0);

    NextPhaseAfterItsPause(kKnightFinalFight);
    ASSERT_TRUE(RunUntilState(KnightSway));
    KillBoss();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::KnightFinalBeaten], 1);
    EXPECT_EQ(gameState.eventFlags[StoryFlag::KnightDefeatShown], 1);
    for (int32_t slot = 0; slot <= 2; ++slot) EXPECT_EQ(field.roomEnemies[slot].state, 0) << slot;
    EXPECT_EQ(bossFight.bossFightActive, 0);
}
