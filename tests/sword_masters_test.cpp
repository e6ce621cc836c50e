// The sword masters: Horo in room 135 and Tekken in room 10, each through a
// whole cycle of its states, with what the hero sees and feels on the way
// (teleports, waves, washes, stuns and bullet clears) and how each dies.
#include <vector>

#include "late_boss_fixture.h"

#include "action/boss_defeat.h"
#include "action/bosses/sword_masters.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/story_flags.h"

namespace {

using Cycle = std::vector<std::pair<int32_t, int32_t>>;

class SwordMastersTest : public LateBossTest {};

}  // namespace

// Horo with the hero standing at x 200 on his floor. State 0 lasts 250
// passes and puts him 35 px right of the hero (x 235) at 30 and 135; the
// wall dashes take 12 passes to the left wall at 15 px a pass, one to turn,
// 35 to the right wall, and the white wash of 200 fades at 2 a pass from the
// first arrival (pass 12) to 0 at pass 111; the tornadoes 350; the jumps and
// slashes 240; the shockwave 180; the vanish 80; the plunge falls from 190
// to 425 in 24 passes and slashes until its timer passes 80 (105); the
// hover 315; state 8 as state 0; the charge counts 255 down by 3 (86); the
// five drops take 24 passes each and 180 after the last landing (300); the
// phoenix charge 86; its wash fades from 258 by 1 a pass (259).
TEST_F(SwordMastersTest, HoroCycle) {
    hero.playerX = 200.0f;
    hero.playerY = 409.0f;
    StartFight(kHoroRoom, kHoroFight);
    const Cycle expected = {{HoroBlinks, 250},      {HoroWallDashes, 111},  {HoroTornadoes, 350},
                            {HoroJumpSlashes, 240}, {HoroShockwave, 180},   {HoroVanish, 80},
                            {HoroPlunge, 105},      {HoroHover, 315},       {HoroBlinksAgain, 250},
                            {HoroCharge, 86},       {HoroFiveDrops, 300},   {HoroPhoenixCharge, 86},
                            {HoroPhoenixWash, 259}};
    EXPECT_EQ(RunCycle(), expected);
    // The second cycle starts the same way.
    EXPECT_EQ(PassesInState(), 250);
    EXPECT_EQ(Boss().x, 235.0f);
    EXPECT_EQ(PassesInState(), 111);
    EXPECT_EQ(Boss().x, 578.0f);
}

// What the hero sees of the first states: the waves at 50, 80, 155 and 185
// of state 0, the teleports at 30 and 135; the dashes wait while he jumps
// but, once started, run on through his next jump; the plunge stuns him on
// its landing and frees him 80 frames later; the end of the cycle clears
// the first 400 bullets only.
TEST_F(SwordMastersTest, HoroWavesDashesPlungeAndClear) {
    for (SoundId id : {kSndHadouBeam, kSndAirDash, kSndHoroToEdge}) GiveSound(id);
    HeadlessSetRecordMask(kRecordSound);
    hero.playerX = 200.0f;
    hero.playerY = 409.0f;
    StartFight(kHoroRoom, kHoroFight);
    std::vector<int32_t> teleports;
    const std::vector<int32_t> waves = PassesPlaying(kSndHadouBeam, 250, [&] {
        RunFightPass();
        if (CountPlays(kSndAirDash) > 0) teleports.push_back(Boss().aiTimer);
    });
    EXPECT_EQ(waves, (std::vector<int32_t>{50, 80, 155, 185}));
    EXPECT_EQ(teleports, (std::vector<int32_t>{30, 135}));
    ASSERT_EQ(Boss().aiState, HoroWallDashes);

    hero.playerJumping = 1;
    for (int i = 0; i < 20; ++i) RunFightPass();
    EXPECT_EQ(Boss().x, 235.0f) << "no dash while the hero jumps";
    hero.playerJumping = 0;
    RunFightPass();
    EXPECT_EQ(Boss().x, 220.0f);
    hero.playerJumping = 1;
    EXPECT_EQ(PassesInState(), 110);
    EXPECT_EQ(Boss().x, 578.0f);
    hero.playerJumping = 0;

    ASSERT_TRUE(RunUntilState(HoroPlunge));
    EXPECT_EQ(Boss().x, 200.0f);
    EXPECT_EQ(Boss().y, 190.0f);
    for (int pass = 1; pass <= 24; ++pass) {
        EXPECT_EQ(playerStatus.playerStunned, 0) << pass;
        RunFightPass();
    }
    EXPECT_EQ(Boss().y, 425.0f);
    EXPECT_EQ(playerStatus.playerStunned, 1);
    for (int t = 1; t < 80; ++t) RunFightPass();
    EXPECT_EQ(playerStatus.playerStunned, 1);
    RunFightPass();
    EXPECT_EQ(playerStatus.playerStunned, 0);

    ASSERT_TRUE(RunUntilState(HoroPhoenixWash));
    FillBullets(0, kEnemyBulletSlots);
    ASSERT_TRUE(RunUntilState(HoroBlinks));
    for (int i = 0; i < kEnemyBulletSlots; ++i) {
        ASSERT_EQ(field.enemyBullets[i].active, i < 400 ? 0 : 1) << i;
    }
}

// The red wash of the phoenix: 255 on the 85th frame of the charge, 258 in
// the frame the phoenix is called; the library draws 258 as 255, so both
// frames cover the screen in pure red. Half-way down it blends.
TEST_F(SwordMastersTest, HoroRedWashAbove255DrawsAs255) {
    hero.playerX = 200.0f;
    hero.playerY = 409.0f;
    StartFight(kHoroRoom, kHoroFight);
    ASSERT_TRUE(RunUntilState(HoroPhoenixCharge));
    for (int i = 1; i < 85; ++i) RunFightPass();
    const auto redPassAt = [&](int32_t alpha) {
        ClearDrawScreen();
        RunFightPass();
        EXPECT_EQ(Boss().aiCount2, alpha);
        return HeadlessBackBuffer()[100 * kScreenWidth + 600];
    };
    EXPECT_EQ(redPassAt(255), 0xFF0000u);
    EXPECT_EQ(Boss().aiState, HoroPhoenixCharge);
    EXPECT_EQ(redPassAt(258), 0xFF0000u);
    EXPECT_EQ(Boss().aiState, HoroPhoenixWash);
    for (int i = 0; i < 129; ++i) RunFightPass();
    const uint32_t half = redPassAt(128);
    EXPECT_GT(half >> 16, 0x70u);
    EXPECT_LT(half >> 16, 0x90u);
}

// Horo's death in his fight ends stage 19: stage 20, his slot out of play,
// the fight over; struck down in the air, his figure drops to the floor and
// stage 21 begins.
TEST_F(SwordMastersTest, HoroDiesAndTheStoryMovesOn) {
    gameState.storyStage = 19;
    gameState.eventFlags[StoryFlag::WarriorIntroSeen] = 1;
    hero.playerX = 200.0f;
    hero.playerY = 409.0f;
    StartFight(kHoroRoom, kHoroFight);
    ASSERT_TRUE(RunUntilState(HoroHover));
    for (int i = 0; i < 60; ++i) RunFightPass();
    EXPECT_EQ(Boss().y, 185.0f);
    EXPECT_EQ(KillBoss(), 0);
    EXPECT_EQ(gameState.storyStage, 20);
    EXPECT_EQ(Boss().state, 0);
    EXPECT_EQ(bossFight.bossFightActive, 0);
    EXPECT_EQ(bossFight.bossDefeatActive, 1);
    for (int i = 0; i < 200 && bossFight.bossDefeatActive == 1; ++i) UpdateBossDefeat();
    EXPECT_EQ(gameState.storyStage, 21);
    EXPECT_EQ(eventState.actorY[6], 425.0f);
}

// Tekken with the hero standing at x 200: the opening charge counts 255
// down by 3 (86 passes); the dash runs left 15 px a pass from 400 to the
// left wall (24); the rest 270; the leaps: 40 passes out to the right wall,
// 20 down, 30 back to the left wall, 23 down, 70 on the floor (183); the
// lunges 310; the eleven dashes wait 44 passes and take 55 each (649); the
// triple slash 440, ending at x 211; the run to the middle dashes to the
// left wall in 12, walks to 320 in 35 and stands 30 (77); the rise takes 43
// passes to y 90 and the charge ends with the circle (86); the red wash
// falls from 129 (130); the final drop charges 86, falls 16 and lands for
// 50 (152); the rest 350.
TEST_F(SwordMastersTest, TekkenCycle) {
    hero.playerX = 200.0f;
    hero.playerY = 288.0f;
    StartFight(kTekkenRoom, kTekkenFight);
    const Cycle expected = {{TekkenOpeningCharge, 86}, {TekkenDash, 24},          {TekkenRecover, 270},
                            {TekkenLeaps, 183},        {TekkenLunges, 310},       {TekkenElevenDashes, 649},
                            {TekkenTripleSlash, 440},  {TekkenRunToMiddle, 77},   {TekkenRiseAndCharge, 86},
                            {TekkenRedWash, 130},      {TekkenFinalDrop, 152},    {TekkenRest, 350}};
    EXPECT_EQ(RunCycle(), expected);
}

// The parts of Tekken's cycle the hero feels: the opening charge clears all
// 500 bullets; the dash widens his hit circle to 75 and the rest narrows it
// again; the first leap lands stunning the hero, the next take-off frees
// him; the eleven dashes climb 220 px and come down again; the final drop
// stuns a standing hero 50 frames after the landing, and the rest frees him
// at its 80th frame.
TEST_F(SwordMastersTest, TekkenClearsDashesLeapsAndStuns) {
    hero.playerX = 200.0f;
    hero.playerY = 288.0f;
    StartFight(kTekkenRoom, kTekkenFight);
    FillBullets(0, kEnemyBulletSlots);
    ASSERT_EQ(PassesInState(), 86);
    EXPECT_TRUE(ActiveBullets().empty());
    RunFightPass();
    EXPECT_EQ(Boss().radius, 75.0f);
    EXPECT_EQ(Boss().facing, 1);
    ASSERT_TRUE(RunUntilState(TekkenRecover));
    EXPECT_EQ(Boss().x, 46.0f);
    RunFightPass();
    EXPECT_EQ(Boss().radius, 16.0f);

    ASSERT_TRUE(RunUntilState(TekkenLeaps));
    for (int i = 0; i < 59; ++i) RunFightPass();
    EXPECT_EQ(playerStatus.playerStunned, 0);
    RunFightPass();  // the 60th: the first landing
    EXPECT_EQ(Boss().y, 304.0f);
    EXPECT_EQ(Boss().x, 453.0f);
    EXPECT_EQ(playerStatus.playerStunned, 1);
    for (int i = 0; i < 30; ++i) RunFightPass();
    EXPECT_EQ(Boss().x, 46.0f);
    EXPECT_EQ(playerStatus.playerStunned, 0);

    ASSERT_TRUE(RunUntilState(TekkenElevenDashes));
    EXPECT_EQ(Boss().x, 593.0f);
    float highest = Boss().y;
    while (Boss().aiState == TekkenElevenDashes) {
        RunFightPass();
        if (Boss().y < highest) highest = Boss().y;
    }
    EXPECT_EQ(highest, 84.0f);
    EXPECT_EQ(Boss().y, 304.0f);
    EXPECT_EQ(Boss().x, 46.0f);

    ASSERT_TRUE(RunUntilState(TekkenFinalDrop));
    playerStatus.playerStunned = 0;
    ASSERT_EQ(PassesInState(), 152);
    EXPECT_EQ(playerStatus.playerStunned, 1);
    for (int t = 1; t < 80; ++t) RunFightPass();
    EXPECT_EQ(playerStatus.playerStunned, 1);
    RunFightPass();
    EXPECT_EQ(playerStatus.playerStunned, 0);
}

// Tekken's death in the fight of room 10: flag 143 (and 145 once his
// figure has landed), the fight over.
TEST_F(SwordMastersTest, TekkenDiesAndTheTrainingGroundGoesOn) {
    gameState.eventFlags[StoryFlag::TrainerDuel] = 1;
    hero.playerX = 200.0f;
    hero.playerY = 288.0f;
    StartFight(kTekkenRoom, kTekkenFight);
    for (int i = 0; i < 120; ++i) RunFightPass();
    EXPECT_EQ(KillBoss(), 0);
    EXPECT_EQ(gameState.eventFlags[StoryFlag::TrainerBeaten], 1);
    EXPECT_EQ(bossFight.bossFightActive, 0);
    for (int i = 0; i < 300 && bossFight.bossDefeatActive == 1; ++i) UpdateBossDefeat();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::TrainerAfterDuel], 1);
}
