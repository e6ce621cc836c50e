// The orb-casting boss of room 147 through her cycle: the glide and sweep
// she guards in, the retreat, the freeze, the blinks, the chase, the charge
// that releases her three orbs and the shield that lasts until the hero has
// destroyed them all, the dashes, and the purple wash that defuses the
// bullets on screen; and her death.
#include <vector>

#include "late_boss_fixture.h"

#include "action/bosses/orb_caster.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "frame/story_flags.h"

namespace {

class OrbCasterTest : public LateBossTest {
protected:
    void StartLady() {
        hero.playerX = 200.0f;
        hero.playerY = 300.0f;
        gameState.eventFlags[StoryFlag::LadyMeetingSeen] = 1;
        StartFight(kOrbCasterRoom, kLadyFight);
    }
};

}  // namespace

// Her cycle, the hero at (200, 300). The red orb 400 passes; the glide:
// 87 steps of 3 px to x 717 and a wait of 30 (117), 106 steps down-left to
// x 399 and one more (107), 111 steps up-left to x 66 and 30 (141), 80
// steps down to y 413.4 and 30 (110), 130 steps of 5 px to x 716 and 30
// (160): 635 passes; the blue orb 400; the sweep: 108 steps left to 68 and
// one more, 93 right to 719 and one, 93 left to 68 and one, 81 right to
// 716 and one (379); the retreat: 499 steps of 1.3 px to x 67.3, then up
// until y 89; the freeze 400, the blinks 460, the chase 600, the charge 86.
TEST_F(OrbCasterTest, CycleToHerShield) {
    StartLady();
    EXPECT_EQ(PassesInState(), 400);
    EXPECT_EQ(PassesInState(), 635);
    EXPECT_EQ(Boss().x, 716.0f);
    EXPECT_NEAR(Boss().y, 413.4f, 0.01f);
    EXPECT_EQ(PassesInState(), 400);
    EXPECT_EQ(PassesInState(), 379);
    EXPECT_EQ(Boss().y, 233.0f);
    const int32_t retreat = PassesInState();
    EXPECT_GE(retreat, 499);
    EXPECT_NEAR(Boss().x, 67.3f, 0.01f);
    EXPECT_EQ(Boss().y, 89.0f);
    EXPECT_EQ(PassesInState(), 400);
    EXPECT_EQ(PassesInState(), 460);
    EXPECT_EQ(PassesInState(), 600);
    EXPECT_EQ(Boss().vx, 0.0f);
    EXPECT_EQ(PassesInState(), 86);
    EXPECT_EQ(Boss().aiState, LadyShielded);
}

// The shield: the charge's end releases the three orbs (live, kind 67,
// behaviour 0, one hit point, radius 24, ignoring the terrain) at random
// places in the room and moves her to another; she waits however long it
// takes until all three are destroyed, and leaves in the pass after the
// last. Her dashes take 330 passes, her purple charge 256 (the wash up to
// 256), the wash 276 (19 passes at 256, then down by 1 to -1); the cycle
// ends at her start with every bullet cleared.
TEST_F(OrbCasterTest, ShieldLastsUntilAllThreeOrbsAreDown) {
    StartLady();
    ASSERT_TRUE(RunUntilState(LadyCharge));
    FillBullets(0, 100);
    ASSERT_TRUE(RunUntilState(LadyShielded));
    EXPECT_TRUE(ActiveBullets().empty());
    EXPECT_GE(Boss().x, 68.0f);
    EXPECT_LE(Boss().x, 716.0f);
    for (int32_t slot = 1; slot <= 3; ++slot) {
        const RoomEnemy& orb = field.roomEnemies[slot];
        EXPECT_EQ(orb.state, EnemyActive);
        EXPECT_EQ(orb.kind, 67);
        EXPECT_EQ(orb.behaviour, 0);
        EXPECT_EQ(orb.hp, 1);
        EXPECT_EQ(orb.radius, 24.0f);
        EXPECT_EQ(orb.innerRadius, 22.0f);
        EXPECT_EQ(orb.ignoresTerrain, 1);
        EXPECT_GE(orb.x, 68.0f);
        EXPECT_LE(orb.x, 716.0f);
        EXPECT_GE(orb.y, 80.0f);
        EXPECT_LE(orb.y, 409.0f);
    }
    for (int i = 0; i < 2000; ++i) RunFightPass();
    EXPECT_EQ(Boss().aiState, LadyShielded);
    EXPECT_EQ(Boss().aiTimer, 2000);
    // Her and her orbs apart, so each shot meets one record.
    Boss().x = 600.0f;
    Boss().y = 400.0f;
    for (int32_t slot = 1; slot <= 3; ++slot) {
        field.roomEnemies[slot].x = 100.0f * slot;
        field.roomEnemies[slot].y = 100.0f;
    }
    ShootSlot(1);
    ShootSlot(3);
    EXPECT_EQ(field.roomEnemies[1].state, 0);
    EXPECT_EQ(field.roomEnemies[2].state, EnemyActive);
    for (int i = 0; i < 100; ++i) RunFightPass();
    EXPECT_EQ(Boss().aiState, LadyShielded);
    ShootSlot(2);
    RunFightPass();
    EXPECT_EQ(Boss().aiState, LadyDashes);
    EXPECT_EQ(Boss().aiTimer, 0);

    EXPECT_EQ(PassesInState(), 330);
    EXPECT_EQ(Boss().x, 400.0f);
    EXPECT_EQ(Boss().y, 258.0f);
    HeadlessSetRecordMask(kRecordImage);
    EXPECT_EQ(PassesInState(), 256);
    EXPECT_EQ(Boss().aiTimer, 256);
    EXPECT_EQ(Boss().y, hero.playerY);
    FillBullets(0, kEnemyBulletSlots);
    EXPECT_EQ(PassesInState(), 276);
    EXPECT_EQ(Boss().aiState, LadyRedOrb);
    EXPECT_EQ(Boss().x, 456.0f);
    EXPECT_EQ(Boss().y, 278.0f);
    EXPECT_TRUE(ActiveBullets().empty());
}

// She guards in her glide, her sweep and her dashes: a shot is spent with
// the parry sound and takes nothing; in her other states it hurts her.
TEST_F(OrbCasterTest, GuardsInGlideSweepAndDashes) {
    GiveSound(kSndParry);
    HeadlessSetRecordMask(kRecordSound);
    StartLady();
    for (int32_t state = LadyRedOrb; state <= LadyPurpleWash; ++state) {
        SCOPED_TRACE(state);
        HeadlessClearCalls();
        Boss().aiState = state;
        Boss().hp = 2000;
        // Her orbs far below, as the set-up leaves them.
        for (int32_t slot = 1; slot <= 3; ++slot) field.roomEnemies[slot].state = EnemyActive;
        ShootSlot(0);
        const bool guards = state == LadyGlide || state == LadySweep || state == LadyDashes;
        EXPECT_EQ(Boss().hp, guards ? 2000 : 2000 - playerStatus.attackPower);
        EXPECT_EQ(CountPlays(kSndParry), guards ? 1 : 0);
    }
}

// The purple wash defuses: a bullet live in a pass where the wash is below
// 100 gets radius -12; one freed while it is still 100 or more keeps its
// radius; bullets fired later in the wash are defused in the next pass.
TEST_F(OrbCasterTest, PurpleWashDefusesOnlyBelow100) {
    StartLady();
    Boss().aiState = LadyPurpleWash;
    Boss().aiTimer = 256;
    Boss().aiCount = 0;
    FillBullets(0, 3);
    for (int i = 0; i < 3; ++i) field.enemyBullets[i].radius = 16.0f;
    // 19 passes held at 256, then from the 20th down by 1: 100 after 175.
    for (int i = 0; i < 175; ++i) RunFightPass();
    EXPECT_EQ(Boss().aiTimer, 100);
    EXPECT_EQ(field.enemyBullets[0].radius, 16.0f);
    field.enemyBullets[1].active = 0;
    RunFightPass();
    EXPECT_EQ(Boss().aiTimer, 99);
    EXPECT_EQ(field.enemyBullets[0].radius, 16.0f) << "100 is not below 100";
    RunFightPass();
    EXPECT_EQ(field.enemyBullets[0].radius, -12.0f);
    EXPECT_EQ(field.enemyBullets[1].radius, 16.0f);
    EXPECT_EQ(field.enemyBullets[2].radius, -12.0f);
}

// During a shake her sway takes the shake's horizontal offset: in the sweep
// at a frame where the sine is 0 she moves by the offset and her step.
TEST_F(OrbCasterTest, SwayTakesTheShakeOffset) {
    StartLady();
    Boss().aiState = LadySweep;
    Boss().x = 500.0f;
    Boss().y = 200.0f;
    screenShake.shakeOffsetX = 3;
    frameCounter = 90;
    UpdateRoomEnemies();
    EXPECT_EQ(Boss().x, 494.0f);
    EXPECT_FLOAT_EQ(Boss().y, 200.0f + 3.0f - 2.4f);
}

// Her death in her fight, while her orbs shield her: the hit takes the
// orbs out first; then the kill sets flag 148, takes slots 0 to 3 out of
// play and ends the fight; her figure falls and flag 149 follows.
TEST_F(OrbCasterTest, DiesAndTheChamberOpens) {
    StartLady();
    ASSERT_TRUE(RunUntilState(LadyShielded));
    KillBoss();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::LadyBeaten], 1);
    for (int32_t slot = 0; slot <= 3; ++slot) EXPECT_EQ(field.roomEnemies[slot].state, 0) << slot;
    EXPECT_EQ(bossFight.bossFightActive, 0);
    for (int i = 0; i < 300 && bossFight.bossDefeatActive == 1; ++i) UpdateBossDefeat();
    EXPECT_EQ(gameState.eventFlags[StoryFlag::LadyFallShown], 1);
}
