// The last boss: its two phases in room 170 and its final form in room 171,
// each through a whole cycle of its states, with the exact ends of their
// moves, their washes, the second phase's start where the first fell, no
// HP bar in room 171, and the kills that end the story's last fights.
#include <vector>

#include "late_boss_fixture.h"

#include "action/boss_defeat.h"
#include "action/bosses/final_bosses.h"
#include "action/effects.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/story_flags.h"

namespace {

using Cycle = std::vector<std::pair<int32_t, int32_t>>;

class FinalBossesTest : public LateBossTest {};

}  // namespace

// The first phase from (670, 440), the hero at (300, 424). Wait 300; the
// corner run: left at 7 to 164 (73), up at 5 to 163 (56), right at 7 to 655
// (71); wait 300; five legs of 40 passes between floor and ceiling while it
// drifts left 2.6 a pass (to x 135); the laser streams 470; five runs at 7
// (72 from x 135 to 635, then 68 each) while it climbs 0.8 a pass (to y
// 164.8); wait 300; the arcs: 92 down, 93 up, 110 facing left, 93 down, 93
// up, 90 facing right (571); down at 5 in 56, left at 7 in 68 and 90
// waiting (214); to (400, 350) at 2 a pass: 120; the charge 86; the
// darkness: black for 255 passes, clearing over 255 more (510); back to
// (655, 440) in 128 passes and 89 more there (217).
TEST_F(FinalBossesTest, FirstPhaseCycle) {
    hero.playerX = 300.0f;
    hero.playerY = 424.0f;
    gameState.eventFlags[StoryFlag::LastHallIntroSeen] = 1;
    StartFight(kLastBossRoom, kLastBossFirstFight);
    const Cycle expected = {{FirstFanWait, 300},    {FirstCornerRun, 200},  {FirstSlashWait, 300},
                            {FirstBounce, 200},     {FirstLaserStreams, 470}, {FirstRuns, 344},
                            {FirstFanWaitAgain, 300}, {FirstArcs, 571},     {FirstDropAndRun, 214},
                            {FirstToMiddle, 120},   {FirstCharge, 86},      {FirstDarkness, 510},
                            {FirstReturn, 217}};
    EXPECT_EQ(RunCycle(), expected);
    EXPECT_EQ(Boss().x, 655.0f);
    EXPECT_EQ(Boss().y, 440.0f);
    EXPECT_EQ(PassesInState(), 300);
    EXPECT_EQ(PassesInState(), 198) << "the corner run now starts from 655";
}

// The return (FirstReturn) ends only on exact arrival at (655, 440): the
// wait counts only the passes there, wherever the darkness left it.
TEST_F(FinalBossesTest, FirstPhaseReturnEndsExactlyAtItsCorner) {
    hero.playerX = 300.0f;
    hero.playerY = 424.0f;
    StartFight(kLastBossRoom, kLastBossFirstFight);
    struct Start {
        float x, y;
        int32_t passes;
    };
    // 400 -> 655 by 2 takes 128 passes; 653.5 one; 700 and 500 snap at once.
    const Start starts[] = {{400.0f, 350.0f, 128 + 89}, {653.5f, 439.0f, 1 + 89}, {700.0f, 500.0f, 1 + 89}};
    for (const Start& s : starts) {
        Boss().aiState = FirstReturn;
        Boss().aiTimer = 0;
        Boss().x = s.x;
        Boss().y = s.y;
        EXPECT_EQ(PassesInState(), s.passes) << s.x;
        EXPECT_EQ(Boss().x, 655.0f);
        EXPECT_EQ(Boss().y, 440.0f);
    }
}

// The darkness of the first phase: the black wash rises 3 a pass during
// the charge (255 from the 85th pass), holds at 255 while aiCount counts
// down (the phoenixes at 254, 194 and 134), then clears by 1 a pass.
TEST_F(FinalBossesTest, FirstPhaseDarkness) {
    GiveSound(kSndHoroPhoenix);
    HeadlessSetRecordMask(kRecordSound);
    hero.playerX = 300.0f;
    hero.playerY = 424.0f;
    StartFight(kLastBossRoom, kLastBossFirstFight);
    ASSERT_TRUE(RunUntilState(FirstCharge));
    for (int i = 0; i < 84; ++i) RunFightPass();
    EXPECT_EQ(Boss().aiCount2, 252);
    RunFightPass();
    EXPECT_EQ(Boss().aiCount2, 255);
    RunFightPass();
    ASSERT_EQ(Boss().aiState, FirstDarkness);
    EXPECT_EQ(PassesPlaying(kSndHoroPhoenix, 255, RunFightPass), (std::vector<int32_t>{1, 61, 121}));
    EXPECT_EQ(Boss().aiCount2, 254);
    EXPECT_EQ(Boss().aiCount, 0);
}

// The second phase from where the first fell (400, 350), the hero at
// (300, 424): up to 163 (187); to (164, 440) by (-7, +5): 56; the seven
// legs (40, 23, 40, 23, 40, 23, 40: 229) at radius 100; the swords 500;
// the glide to (400, 200) and back to (164, 440): 118 each; the stalks 600
// each; the bob 500; the arms 300; the charge 86; the pillar rows: two
// flashes at 45 and 345, each fading 1 a pass from 255, so the wash is
// drawn below 0 (-1 to -45) from 300 to 344, 600 passes in all; the rest
// 120.
TEST_F(FinalBossesTest, SecondPhaseCycle) {
    hero.playerX = 300.0f;
    hero.playerY = 424.0f;
    StartFight(kLastBossRoom, kLastBossSecondFight);
    Boss().x = 400.0f;
    Boss().y = 350.0f;
    EXPECT_EQ(PassesInState(), 187);
    EXPECT_EQ(PassesInState(), 56);
    EXPECT_EQ(Boss().x, 164.0f);
    EXPECT_EQ(Boss().y, 440.0f);
    RunFightPass();
    EXPECT_EQ(Boss().radius, 100.0f);
    EXPECT_EQ(PassesInState(), 228);
    EXPECT_EQ(Boss().x, 635.0f);
    EXPECT_EQ(Boss().y, 440.0f);
    EXPECT_EQ(PassesInState(), 500);
    EXPECT_EQ(Boss().radius, 75.0f);
    EXPECT_EQ(PassesInState(), 236);
    EXPECT_EQ(PassesInState(), 600);
    EXPECT_EQ(PassesInState(), 600);
    EXPECT_EQ(PassesInState(), 500);
    EXPECT_EQ(PassesInState(), 300);
    EXPECT_EQ(PassesInState(), 86);
    EXPECT_EQ(Boss().x, 400.0f);
    EXPECT_EQ(Boss().y, hero.playerY);
    std::vector<int32_t> below;
    for (int t = 1; t <= 600; ++t) {
        RunFightPass();
        if (Boss().aiCount2 < 0) below.push_back(Boss().aiTimer);
        if (Boss().aiState != SecondPillarRows) break;
    }
    EXPECT_EQ(Boss().aiState, SecondRest);
    ASSERT_EQ(below.size(), 45u);
    EXPECT_EQ(below.front(), 300);
    EXPECT_EQ(below.back(), 344);
    EXPECT_EQ(PassesInState(), 120);
    EXPECT_EQ(Boss().aiState, SecondRise);
}

// The final form from (678, 600), the hero at (800, 584): up to 500 and 300
// there (400); right 450; thunder 500; down to 610 and left to 650 (263);
// streams 500; up to 500 and right to 1110 (263); the lap 264; waves 450,
// tornadoes 500, meteors 300; left to 650 at 4 (115) and 500 there; the
// charge 86; the pillar row 295 (its flash at 40); the phoenix's black
// wash up in 85 and down in 85; the lap back from (650, 584): 209.
TEST_F(FinalBossesTest, FinalFormCycle) {
    hero.playerX = 800.0f;
    hero.playerY = 584.0f;
    gameState.eventFlags[StoryFlag::LastBattleBegun] = 1;
    StartFight(kLastBossFinalRoom, kLastBossFinalFight);
    const Cycle expected = {{FinalRiseAndFans, 400}, {FinalStreamsRight, 450}, {FinalThunder, 500},
                            {FinalSlashesLeft, 263}, {FinalStreams, 500},      {FinalRiseAndRings, 263},
                            {FinalLap, 264},         {FinalWaves, 450},        {FinalTornadoes, 500},
                            {FinalMeteors, 300},     {FinalShockwaves, 615},   {FinalCharge, 86},
                            {FinalPillarRow, 295},   {FinalPhoenix, 170},      {FinalLapBack, 209}};
    EXPECT_EQ(RunCycle(), expected);
    EXPECT_EQ(Boss().x, 650.0f);
    EXPECT_EQ(Boss().y, 610.0f);
}

// A hero above the arena when the charge ends puts the final form above
// its top; its lap back holds y at 500 at once and still ends exactly in
// its corner. The charge leaves it facing right.
TEST_F(FinalBossesTest, LapBackEndsInItsCornerFromAnyHeight) {
    hero.playerX = 800.0f;
    hero.playerY = 420.0f;
    StartFight(kLastBossFinalRoom, kLastBossFinalFight);
    ASSERT_TRUE(RunUntilState(FinalCharge));
    Boss().facing = 1;
    ASSERT_TRUE(RunUntilState(FinalPillarRow));
    EXPECT_EQ(Boss().facing, 0);
    EXPECT_EQ(Boss().y, 420.0f);
    ASSERT_TRUE(RunUntilState(FinalLapBack));
    RunFightPass();
    EXPECT_EQ(Boss().y, 500.0f);
    EXPECT_EQ(PassesInState(), 76 + 55 + 77);
    EXPECT_EQ(Boss().x, 650.0f);
    EXPECT_EQ(Boss().y, 610.0f);
}

// Room 170's phases: the first's death sets 174, keeps the music and
// stores where it fell; the second starts there; its death sets 175 and
// its last picture 176 at once.
TEST_F(FinalBossesTest, RoomOfTheFirstTwoPhases) {
    musicHandle = 55;
    hero.playerX = 300.0f;
    hero.playerY = 424.0f;
    gameState.eventFlags[StoryFlag::LastHallIntroSeen] = 1;
    StartFight(kLastBossRoom, kLastBossFirstFight);
    ASSERT_TRUE(RunUntilState(FirstBounce));
    for (int i = 0; i < 20; ++i) RunFightPass();
    const float fellX = Boss().x;
    const float fellY = Boss().y;
    KillBoss();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::LastBossFirstBeaten], 1);
    EXPECT_EQ(musicHandle, 55);
    EXPECT_EQ(eventState.actorX[6], fellX);
    EXPECT_EQ(eventState.actorY[6], fellY);
    for (int i = 0; i < 60; ++i) RunFightPass();
    StartFight(kLastBossRoom, kLastBossSecondFight);
    Boss().x = eventState.actorX[6];
    Boss().y = eventState.actorY[6];
    RunFightPass();
    EXPECT_EQ(Boss().y, fellY - 1.0f);
    ASSERT_TRUE(RunUntilState(SecondSwords));
    KillBoss();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::LastBossSecondBeaten], 1);
    EXPECT_EQ(gameState.eventFlags[StoryFlag::LastHallDefeatShown], 1);
    EXPECT_EQ(bossFight.bossFightActive, 0);
}

// Room 171 shows no HP bar while its fight runs (room 170 does); the final
// form's death sets flags 179 and 180 in the one combat pass that kills it.
TEST_F(FinalBossesTest, LastBattleHasNoBarAndEndsInOnePass) {
    GiveImage(kImgBossHpBar);
    HeadlessSetRecordMask(kRecordImage);
    hero.playerX = 800.0f;
    hero.playerY = 584.0f;
    gameState.eventFlags[StoryFlag::LastBattleBegun] = 1;
    StartFight(kLastBossFinalRoom, kLastBossFinalFight);
    for (int i = 0; i < 50; ++i) RunFightPass();
    HeadlessClearCalls();
    DrawBossHpBar();
    EXPECT_EQ(CountCalls("DrawGraph", ImageHandle(kImgBossHpBar)), 0);
    gameState.roomId = kLastBossRoom;
    DrawBossHpBar();
    EXPECT_EQ(CountCalls("DrawGraph", ImageHandle(kImgBossHpBar)), 593);
    gameState.roomId = kLastBossFinalRoom;
    KillBoss();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::LastBossThirdBeaten], 1);
    EXPECT_EQ(gameState.eventFlags[StoryFlag::DeckDefeatShown], 1);
    EXPECT_EQ(bossFight.bossFightActive, 0);
    EXPECT_EQ(bossFight.bossDefeatActive, 0);
}
