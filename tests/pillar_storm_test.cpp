// The mother of room 153 through her cycle (the bounce, the gale, the ram
// and leap, the ambush, the six drops, the charge run, the circle and the
// pillar storm), the states in which she guards or feeds on shots, the six
// columns of each storm and her death; and the gold egg of room 165, which
// runs and leaps from wall to wall.
#include <algorithm>
#include <cmath>
#include <vector>

#include "late_boss_fixture.h"

#include "action/bosses/boss_kit.h"
#include "action/bosses/pillar_storm.h"
#include "action/bosses/wall_leaper.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/story_flags.h"

namespace {

class PillarStormTest : public LateBossTest {
protected:
    void StartMother() {
        hero.playerX = 300.0f;
        hero.playerY = 464.0f;
        hero.playerFacing = 0;
        gameState.eventFlags[StoryFlag::MotherIntroSeen] = 1;
        StartFight(kPillarStormRoom, kMotherFight);
    }

    static int32_t Ceil(float v) { return static_cast<int32_t>(std::ceil(v)); }
};

}  // namespace

// Her cycle, the hero standing at (300, 464) facing right. Calls 500,
// bounce 600, volleys 500, gale 500; the ram and leap from where the bounce
// left her: down to the floor at 6 px a pass, a ram at 9 to the wall on the
// hero's side, the leap across at 6 (98 passes), the ram back (65); throws
// 500, ambush 450 (which leaves her 80 px behind the hero, at his height);
// the drops: 2 passes from 464 to the floor, then five drops from 60 of 47
// passes each (237); the charge run at 6 px a pass to the wall away from
// the hero, then 600; shockwaves 500, circle 300, homing release 300, the
// charge 256 and the storm 355 (99 passes of columns, then the overlay
// fades from 255 to -1).
TEST_F(PillarStormTest, MotherCycle) {
    StartMother();
    EXPECT_EQ(PassesInState(), 500);
    EXPECT_EQ(PassesInState(), 600);
    EXPECT_EQ(Boss().vx, 0.0f);
    EXPECT_EQ(PassesInState(), 500);
    EXPECT_EQ(PassesInState(), 500);
    const float x0 = Boss().x;
    const float y0 = Boss().y;
    const float wall = hero.playerX > x0 ? 692.0f : 107.0f;
    const int32_t land = std::max(1, Ceil((480.0f - y0) / 6.0f));
    const int32_t ram = std::max(1, Ceil(std::abs(wall - x0) / 9.0f));
    EXPECT_EQ(PassesInState(), land + ram + 98 + 65);
    EXPECT_EQ(Boss().x, wall);
    EXPECT_EQ(Boss().aiCount2, 100);
    EXPECT_EQ(PassesInState(), 500);
    EXPECT_EQ(PassesInState(), 450);
    EXPECT_EQ(Boss().x, 220.0f);
    EXPECT_EQ(Boss().y, 464.0f);
    EXPECT_EQ(PassesInState(), 500);
    EXPECT_EQ(PassesInState(), 237);
    EXPECT_EQ(Boss().y, 480.0f);
    const float x6 = Boss().x;
    const float away = hero.playerX > x6 ? 107.0f : 692.0f;
    EXPECT_EQ(PassesInState(), std::max(1, Ceil(std::abs(away - x6) / 6.0f)) + 600);
    EXPECT_EQ(Boss().dropCount, 0);
    EXPECT_EQ(PassesInState(), 500);
    EXPECT_EQ(PassesInState(), 300);
    EXPECT_EQ(PassesInState(), 300);
    EXPECT_EQ(PassesInState(), 256);
    EXPECT_EQ(PassesInState(), 355);
    EXPECT_EQ(Boss().aiState, MotherCalls);
}

// The gale blows the hero away from her, 7 px/s more every frame, and
// holds him inside 64..737; the stun of a drop is lifted 12 passes later,
// as she falls past 160..180 again; the sixth drop's stun lasts until her
// run reaches its wall, and her sweep then runs 0..170..0.
TEST_F(PillarStormTest, GaleDropsAndChargeRun) {
    StartMother();
    ASSERT_TRUE(RunUntilState(MotherGale));
    Boss().x = 400.0f;
    hero.playerX = 750.0f;
    hero.playerSpeedX = 0.0f;
    for (int i = 0; i < 10; ++i) RunFightPass();
    EXPECT_EQ(hero.playerSpeedX, 70.0f);
    EXPECT_EQ(hero.playerX, 737.0f);
    hero.playerX = 400.0f;
    hero.playerSpeedX = 0.0f;
    RunFightPass();
    EXPECT_EQ(hero.playerSpeedX, -7.0f);
    hero.playerX = 50.0f;
    RunFightPass();
    EXPECT_EQ(hero.playerX, 64.0f);

    hero.playerX = 300.0f;
    ASSERT_TRUE(RunUntilState(MotherDrops));
    RunFightPass();
    EXPECT_EQ(playerStatus.playerStunned, 0);
    RunFightPass();  // the first landing
    EXPECT_EQ(playerStatus.playerStunned, 1);
    EXPECT_EQ(Boss().y, 60.0f);
    EXPECT_GE(Boss().x, 107.0f);
    EXPECT_LE(Boss().x, 692.0f);
    for (int i = 0; i < 11; ++i) RunFightPass();
    EXPECT_EQ(playerStatus.playerStunned, 1);
    RunFightPass();
    EXPECT_EQ(Boss().y, 168.0f);
    EXPECT_EQ(playerStatus.playerStunned, 0);

    ASSERT_TRUE(RunUntilState(MotherChargeRun));
    EXPECT_EQ(playerStatus.playerStunned, 1) << "the sixth landing";
    while (Boss().aiCount == 0) RunFightPass();
    EXPECT_EQ(playerStatus.playerStunned, 0);
    int32_t top = 0;
    int32_t turns = 0;
    for (int i = 0; i < 599; ++i) {
        RunFightPass();
        top = std::max(top, Boss().aiCount2);
        ASSERT_GE(Boss().aiCount2, 0);
    }
    turns = Boss().dropCount;
    EXPECT_EQ(top, 170);
    EXPECT_EQ(turns, 3) << "170, 0, 170 in 599 passes";
}

// She turns shots away in her bounce, ram, drops and circle, and feeds on
// them in her gale, rain, shockwaves and charge (her hit points grow by the
// attack's power); in the other states a shot hurts her.
TEST_F(PillarStormTest, GuardsAndHealsByState) {
    StartMother();
    for (int32_t state = MotherCalls; state <= MotherPillarStorm; ++state) {
        SCOPED_TRACE(state);
        Boss().aiState = state;
        Boss().hp = 3000;
        ShootSlot(0);
        const int32_t power = playerStatus.attackPower;
        int32_t expected = 3000 - power;
        if (IsOneOf(state, {MotherBounce, MotherRamAndLeap, MotherDrops, MotherCircle})) expected = 3000;
        if (IsOneOf(state, {MotherGale, MotherRain, MotherShockwaves, MotherCharge})) expected = 3000 + power;
        EXPECT_EQ(Boss().hp, expected);
    }
}

// Every storm draws its six columns anew in 400 ± 293: inside 107..693.
// The columns show for 99 passes under the white overlay, seven pictures
// each, turned upright: frame 2 until the 50th pass, then frame 1.
TEST_F(PillarStormTest, SixColumnsInsideTheArenaAfterEveryStorm) {
    StartMother();
    float lowest = 1000.0f;
    float highest = 0.0f;
    for (int storm = 0; storm < 300; ++storm) {
        Boss().aiState = MotherCharge;
        Boss().aiCount = 0;
        RunFightPass();
        ASSERT_EQ(Boss().aiState, MotherPillarStorm);
        for (float x : pillarColumns) {
            ASSERT_GE(x, 107.0f);
            ASSERT_LE(x, 693.0f);
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
    }
    EXPECT_LT(lowest, 115.0f);
    EXPECT_GT(highest, 685.0f);

    GiveImage(kImgBulletMedo);
    HeadlessSetRecordMask(kRecordImage);
    for (int pass = 1; pass <= 100; ++pass) {
        HeadlessClearCalls();
        RunFightPass();
        const size_t early = DrawsOf(kImgBulletMedo, 2).size();
        const size_t late = DrawsOf(kImgBulletMedo, 1).size();
        ASSERT_EQ(early, pass < 50 ? 42u : 0u) << pass;
        ASSERT_EQ(late, pass >= 50 && pass < 100 ? 42u : 0u) << pass;
        if (pass == 1) {
            const HeadlessCall first = DrawsOf(kImgBulletMedo, 2)[0];
            EXPECT_EQ(first.x, static_cast<int>(pillarColumns[0]));
            EXPECT_EQ(first.y, 50);
            EXPECT_NEAR(first.angle, M_PI / 2, 1e-9);
        }
    }
}

// Her death in her fight sets flag 161, and her last picture 162 at once.
TEST_F(PillarStormTest, MotherDies) {
    StartMother();
    ASSERT_TRUE(RunUntilState(MotherVolleys));
    KillBoss();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::MotherBeaten], 1);
    EXPECT_EQ(gameState.eventFlags[StoryFlag::MotherDefeatShown], 1);
    EXPECT_EQ(bossFight.bossFightActive, 0);
}

// The gold egg: waits 60 facing right; runs from 74 to the right wall in
// 71 passes, back at 5 px to 250 in 63 and at 3 to the left wall in 59
// (193); five runs of 70 passes (350), 70 px up on each of the first two
// and down on the last two, then put back at y 248; waits 60 facing left;
// runs to the left wall at 10 (49), right at 7 (70), back at 5 (63) and at
// 3 (59): 241. Every wall hit shakes the screen with a landing sound: one
// in the first run, five in the leaps, two in the run back. The next cycle
// starts its run from the wall, 70 passes.
TEST_F(PillarStormTest, GoldEggCycle) {
    GiveSound(kSndEggBossLand);
    HeadlessSetRecordMask(kRecordSound);
    gameState.storyStage = 21;
    StartFight(kWallLeaperRoom, kGoldEggFight);
    const auto passes = [&](int32_t& hits) {
        int32_t n = 0;
        const int32_t state = Boss().aiState;
        hits = 0;
        float top = Boss().y;
        while (Boss().aiState == state && n < 5000) {
            HeadlessClearCalls();
            RunFightPass();
            hits += CountPlays(kSndEggBossLand);
            top = std::min(top, Boss().y);
            ++n;
        }
        if (state == LeaperFiveRuns) {
            EXPECT_EQ(top, 108.0f);
        }
        return n;
    };
    int32_t hits = 0;
    EXPECT_EQ(passes(hits), 60);
    EXPECT_EQ(Boss().facing, 0);
    EXPECT_EQ(passes(hits), 193);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(passes(hits), 350);
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(Boss().y, 248.0f);
    EXPECT_EQ(Boss().x, 565.0f);
    EXPECT_EQ(passes(hits), 60);
    EXPECT_EQ(Boss().facing, 1);
    EXPECT_EQ(passes(hits), 241);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(Boss().x, 75.0f);
    EXPECT_EQ(passes(hits), 60);
    EXPECT_EQ(passes(hits), 192);
}

// The gold egg is a guardian: its death sets flag 171, clears its record
// and the first 400 bullets, and ends the fight.
TEST_F(PillarStormTest, GoldEggDies) {
    gameState.storyStage = 21;
    StartFight(kWallLeaperRoom, kGoldEggFight);
    for (int i = 0; i < 100; ++i) RunFightPass();
    FillBullets(0, kEnemyBulletSlots);
    KillBoss();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::Guardian165Beaten], 1);
    EXPECT_EQ(Boss().kind, 0);
    EXPECT_EQ(bossFight.bossFightActive, 0);
    EXPECT_EQ(ActiveBullets().size(), 100u);
}
