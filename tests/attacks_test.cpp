// The hero's attacks: each form's shot limits and lifetimes, placements and
// speeds by level, homing, gravity, the repeat-fire gun, the specials and
// their phases.
#include <cmath>
#include <numbers>

#include "field_fixture.h"

#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "world/field.h"

namespace {

class AttacksTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        hero.playerX = 500.0f;
        hero.playerY = 300.0f;
        cameraX = 200.0f;  // cull rectangle 136..904 x -64..544
        cameraY = 0.0f;
        cullRect = WorldRect{136.0f, -64.0f, 904.0f, 544.0f, 768.0f, 608.0f};
    }
    static void UseForm(int32_t form, int32_t level = 0) {
        gameState.currentForm = form;
        gameState.weaponLevels[form] = level;
    }
    // Updates until the shot in slot 0 ends; the number of updates it stayed
    // active after them (cap 1000).
    static int UpdatesAlive(int slot = 0) {
        int n = 0;
        while (field.playerShots[slot].active == 1 && n < 1000) {
            UpdatePlayerShots();
            if (field.playerShots[slot].active == 1) ++n;
        }
        return n;
    }
};

}  // namespace

// The boomerang, sword and tonfa use slot 0 alone; stones take at most six
// slots; a full table or a refused limit fires nothing (no sound).
TEST_F(AttacksTest, ShotLimitsByForm) {
    struct Case {
        int32_t form;
        int allowed;
    };
    const Case cases[] = {{PlayerForm::Normal, 1}, {PlayerForm::Samurai, 1}, {PlayerForm::Primitive, 6}, {PlayerForm::Mafia, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ClearPlayerShots();
        UseForm(c.form);
        GiveSound(kSndBoomerangAttack);
        GiveSound(kSndSamuraiAttack);
        GiveSound(kSndPrimitiveAttack);
        GiveSound(kSndMafiaAttack);
        HeadlessSetRecordMask(kRecordSound);
        HeadlessClearCalls();
        for (int k = 0; k < 10; ++k) FireAttack();
        EXPECT_EQ(CountActivePlayerShots(), c.allowed);
        EXPECT_EQ(static_cast<int>(HeadlessCalls().size()), c.allowed) << "one sound per shot fired";
        // With slot 0 taken, a free slot further on does not help.
        ClearPlayerShots();
        field.playerShots[0].active = 1;
        FireAttack();
        EXPECT_EQ(CountActivePlayerShots(), c.form == PlayerForm::Primitive ? 2 : 1);
    }
}

// The gun fires into any of the first 27 slots; while a special's power
// lasts (shotTimer above 0) only into slot 0.
TEST_F(AttacksTest, GunSlots) {
    UseForm(PlayerForm::Western);
    for (int k = 0; k < 30; ++k) FireGunRepeat();
    EXPECT_EQ(CountActivePlayerShots(), 27);
    ClearPlayerShots();
    hero.shotTimer = 15;
    FireGunRepeat();
    EXPECT_EQ(field.playerShots[0].active, 1);
    FireGunRepeat();
    EXPECT_EQ(CountActivePlayerShots(), 1);
}

// Placement and speed by form, level and facing; the left speeds are not
// always the mirror of the right ones.
TEST_F(AttacksTest, NormalAttackPlacementBySideAndLevel) {
    struct Case {
        int32_t form;
        int32_t level;
        int32_t facing;
        float x, vx, vy;
    };
    const Case cases[] = {
        {PlayerForm::Normal, 0, 0, 500, 430, 0},     {PlayerForm::Normal, 2, 0, 500, 600, 0},    {PlayerForm::Normal, 2, 1, 500, -570, 0},
        {PlayerForm::Samurai, 0, 0, 536, 105, 0},    {PlayerForm::Samurai, 1, 1, 464, -131, 0},  {PlayerForm::Samurai, 2, 1, 464, -157, 0},
        {PlayerForm::Samurai, 2, 0, 536, 177, 0},    {PlayerForm::Primitive, 0, 0, 500, 160, -290}, {PlayerForm::Primitive, 2, 1, 500, -200, -290},
        {PlayerForm::Mafia, 1, 0, 510, 0, 0},        {PlayerForm::Mafia, 1, 1, 490, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << "/" << c.level << "/" << c.facing);
        ClearPlayerShots();
        UseForm(c.form, c.level);
        gameState.weaponLevels[PlayerForm::Normal] = 2;  // the sword follows its own level only
        if (c.form == PlayerForm::Normal) gameState.weaponLevels[PlayerForm::Normal] = c.level;
        hero.playerFacing = c.facing;
        playerStatus.attackPose = 0;
        FireAttack();
        EXPECT_EQ(field.playerShots[0].x, c.x);
        EXPECT_EQ(field.playerShots[0].y, 300.0f);
        EXPECT_EQ(field.playerShots[0].vx, c.vx);
        EXPECT_EQ(field.playerShots[0].vy, c.vy);
        EXPECT_EQ(field.playerShots[0].facing, c.facing);
        EXPECT_EQ(playerStatus.attackPose, 1);
    }
}

// Lifetimes: a sword slash lives 15 updates, the tonfa 25; the update that
// ends a shot zeroes its age and then counts it, so the next shot in that
// slot starts at age 1 and lives one update less. A form switch zeroes ages.
TEST_F(AttacksTest, SwordAndTonfaLifetimes) {
    struct Case {
        int32_t form;
        int first;
        int second;
    };
    const Case cases[] = {{PlayerForm::Samurai, 15, 14}, {PlayerForm::Mafia, 25, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ClearPlayerShots();
        UseForm(c.form);
        FireAttack();
        EXPECT_EQ(UpdatesAlive(), c.first);
        EXPECT_EQ(field.playerShots[0].age, 1);
        FireAttack();
        EXPECT_EQ(UpdatesAlive(), c.second);
        EndShotsForFormSwitch();
        FireAttack();
        EXPECT_EQ(UpdatesAlive(), c.first);
    }
}

// The sword's hit point starts 36 ahead and sweeps at its speed, at the
// hero's height; the tonfa stays 10 ahead of the hero.
TEST_F(AttacksTest, SwordSweepsAndTonfaFollows) {
    UseForm(PlayerForm::Samurai, 1);
    FireAttack();
    hero.playerY = 280.0f;
    UpdatePlayerShots();
    EXPECT_NEAR(field.playerShots[0].x, 536.0f + 135.0f * kDt, 1e-4);
    EXPECT_EQ(field.playerShots[0].y, 280.0f);
    ClearPlayerShots();
    UseForm(PlayerForm::Mafia);
    FireAttack();
    hero.playerX = 520.0f;
    hero.playerFacing = 1;
    UpdatePlayerShots();
    EXPECT_EQ(field.playerShots[0].x, 510.0f);
    EXPECT_EQ(field.playerShots[0].y, 280.0f);
}

// Stones fall under 680 px/s² (13.6 per update at 0.02 s), capped at 300;
// every form but the boomerang ends at the cull rectangle's edge.
TEST_F(AttacksTest, StonesFallAndLeaveTheView) {
    UseForm(PlayerForm::Primitive);
    FireAttack();
    UpdatePlayerShots();
    EXPECT_NEAR(field.playerShots[0].vy, -290.0f + 13.6f, 1e-3);
    // vy after n updates: -290 + 13.6 n; 300 is passed at n = 44 (308.4).
    for (int k = 1; k < 44; ++k) UpdatePlayerShots();
    // Still in view: x 500 + 3.2 · 44 = 640.8, y 300 + 0.02 · Σ(-290 +
    // 13.6 n) = 300 + 0.02 · 704 = 314.08.
    ASSERT_EQ(field.playerShots[0].active, 1);
    EXPECT_NEAR(field.playerShots[0].y, 314.08f, 1e-2);
    EXPECT_EQ(field.playerShots[0].vy, 300.0f);
    // A shot whose centre is on the edge has left.
    ClearPlayerShots();
    FireAttack();
    field.playerShots[0].vx = 0.0f;
    field.playerShots[0].vy = 0.0f;
    field.playerShots[0].x = 904.0f;
    UpdatePlayerShots();
    EXPECT_NEAR(field.playerShots[0].x, 904.0f, 1e-3);
    EXPECT_EQ(field.playerShots[0].active, 0);
    EXPECT_EQ(field.playerShots[0].age, 1);
}

// A boomerang flies out, turns home at age 40 with 15, 18 or 23 pixels a
// frame (less its outward drift) and ends within 8 pixels of the hero; it
// never ends at the view's edge.
TEST_F(AttacksTest, BoomerangHomesAndIsCaught) {
    UseForm(PlayerForm::Normal, 0);
    FireAttack();
    for (int k = 0; k < 40; ++k) UpdatePlayerShots();
    // 40 updates of 430 · 0.02 = 8.6 pixels: 344 ahead, beyond the view.
    EXPECT_NEAR(field.playerShots[0].x, 844.0f, 1e-2);
    EXPECT_EQ(field.playerShots[0].active, 1);
    field.playerShots[0].x = 2000.0f;  // far outside the view: still in flight
    UpdatePlayerShots();
    EXPECT_EQ(field.playerShots[0].active, 1);
    // Straight back: each update 8.6 out, 15 home: 6.4 a frame closer.
    EXPECT_NEAR(field.playerShots[0].x, 2000.0f + 8.6f - 15.0f, 1e-2);
    // From 1993.4 it is caught once 1493.4 - 6.4 n < 8, at n = 233: it is
    // still in flight after 232 more updates.
    EXPECT_EQ(UpdatesAlive(), 232);
    EXPECT_EQ(field.playerShots[0].active, 0);
    EXPECT_EQ(field.playerShots[0].age, 1);
}

// The first repeat-fire shot waits for a frame counter divisible by 7 (4 at
// gun level 2); holding X then fires every 7 (4) frames.
TEST_F(AttacksTest, GunRepeatTiming) {
    struct Case {
        int32_t level;
        int32_t every;
    };
    const Case cases[] = {{0, 7}, {1, 7}, {2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ResetField();
        StandHeroOnFloor(500.0f, 300);
        UseForm(PlayerForm::Western, c.level);
        frameCounter = 1;
        int fired = 0;
        int firstAt = -1;
        for (int pass = 0; pass < 30; ++pass) {
            int32_t counter = frameCounter;
            int before = CountActivePlayerShots();
            Step({LogicalButton::X});
            if (CountActivePlayerShots() > before) {
                ++fired;
                if (firstAt < 0) firstAt = counter;
            }
        }
        EXPECT_EQ(firstAt, c.every);
        // Counters 1..30: multiples of 7 are 7, 14, 21, 28; of 4, seven.
        EXPECT_EQ(fired, c.every == 7 ? 4 : 7);
    }
}

// The specials: six boomerangs at 60 degree steps, 29 stones, one shot for
// the other forms; every shot in flight vanishes first.
TEST_F(AttacksTest, SpecialPlacements) {
    UseForm(PlayerForm::Normal);
    field.playerShots[20] = PlayerShot{1, 9, 0, 0, 0, 0, 0};
    FireSpecialAttack();
    EXPECT_EQ(playerStatus.specialActive, 1);
    EXPECT_EQ(field.playerShots[20].active, 0);
    EXPECT_EQ(field.playerShots[20].age, 9) << "ages stay";
    EXPECT_EQ(CountActivePlayerShots(), 6);
    for (int k = 0; k < 6; ++k) {
        double a = k * std::numbers::pi / 3.0;
        EXPECT_NEAR(field.playerShots[k].vx, 440.0 * std::cos(a), 1e-3) << k;
        EXPECT_NEAR(field.playerShots[k].vy, 440.0 * std::sin(a), 1e-3) << k;
    }
    ClearPlayerShots();
    UseForm(PlayerForm::Primitive);
    hero.playerFacing = 1;
    FireSpecialAttack();
    EXPECT_EQ(CountActivePlayerShots(), 29);
    for (int k = 0; k < 29; ++k) {
        EXPECT_GE(field.playerShots[k].vx, -400.0f);
        EXPECT_LE(field.playerShots[k].vx, -100.0f);
        EXPECT_GE(field.playerShots[k].vy, -420.0f);
        EXPECT_LE(field.playerShots[k].vy, -120.0f);
    }
}

// The sword special dashes the hero at 500 (-500 facing left) and keeps him
// hurt; facing left its hit point sweeps at only 300.
TEST_F(AttacksTest, SwordSpecialDash) {
    struct Case {
        int32_t facing;
        float speed, shotX, shotVx;
    };
    const Case cases[] = {{0, 500.0f, 536.0f, 500.0f}, {1, -500.0f, 464.0f, -300.0f}};
    for (const Case& c : cases) {
        ClearPlayerShots();
        UseForm(PlayerForm::Samurai);
        hero.playerFacing = c.facing;
        playerStatus.playerHurt = 0;
        FireSpecialAttack();
        EXPECT_EQ(hero.playerSpeedX, c.speed);
        EXPECT_EQ(playerStatus.playerHurt, 1);
        EXPECT_EQ(field.playerShots[0].x, c.shotX);
        EXPECT_EQ(field.playerShots[0].vx, c.shotVx);
    }
}

// The tonfa special shakes the screen (15 frames, 7 pixels), dashes at 400
// and ends in the update at which its count has reached 5, stopping the
// hero dead.
TEST_F(AttacksTest, TonfaSpecialShakesAndStops) {
    UseForm(PlayerForm::Mafia);
    FireSpecialAttack();
    EXPECT_EQ(screenShake.shakeActive, 1);
    EXPECT_EQ(screenShake.shakeDuration, 15);
    EXPECT_EQ(screenShake.shakeAmplitude, 7);
    EXPECT_EQ(hero.playerSpeedX, 400.0f);
    for (int k = 0; k < 5; ++k) UpdatePlayerShots();
    EXPECT_EQ(hero.shotTimer, 5);
    EXPECT_EQ(playerStatus.specialActive, 1);
    EXPECT_EQ(field.playerShots[0].active, 1);
    UpdatePlayerShots();
    EXPECT_EQ(playerStatus.specialActive, 0);
    EXPECT_EQ(field.playerShots[0].active, 0);
    EXPECT_EQ(hero.playerSpeedX, 0.0f);
    EXPECT_EQ(hero.playerMoveX, 0.0f);
    EXPECT_EQ(hero.shotTimer, 1) << "counted after the loop";
}

// Special phase lengths: the boomerang and the stone hand over after 10
// updates (count reset to 0 by the first shot, then counted to 1), the
// other forms after 15; the gun keeps its count of 15 until its bullet
// leaves the view, and meanwhile only slot 0 may fire.
TEST_F(AttacksTest, SpecialPhaseLengths) {
    struct Case {
        int32_t form;
        int updates;      // updates with specialActive still 1 after them
        int32_t timerAfter;
    };
    const Case cases[] = {{PlayerForm::Normal, 10, 1}, {PlayerForm::Primitive, 10, 1}, {PlayerForm::Samurai, 14, 0}, {PlayerForm::Western, 14, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ClearPlayerShots();
        hero.shotTimer = 0;
        UseForm(c.form);
        FireSpecialAttack();
        for (int k = 0; k < c.updates; ++k) UpdatePlayerShots();
        EXPECT_EQ(playerStatus.specialActive, 1);
        UpdatePlayerShots();
        EXPECT_EQ(playerStatus.specialActive, 0);
        EXPECT_EQ(hero.shotTimer, c.timerAfter);
    }
    // The gun's bullet flies on at 550 px/s (11 pixels an update) from 500
    // and leaves at x 904: the count returns to 0 then.
    EXPECT_EQ(field.playerShots[0].active, 1);
    FireGunRepeat();
    EXPECT_EQ(CountActivePlayerShots(), 1) << "only slot 0 while the count lasts";
    int updates = UpdatesAlive();
    EXPECT_EQ(field.playerShots[0].active, 0);
    EXPECT_EQ(hero.shotTimer, 0);
    EXPECT_GT(updates, 0);
    FireGunRepeat();
    FireGunRepeat();
    EXPECT_EQ(CountActivePlayerShots(), 2);
}

// Attacks run only in play: X in the status menu's scene or during the
// game-over scene fires nothing, and a press fires once (the latch).
TEST_F(AttacksTest, OnePressOneAttack) {
    ResetField();
    StandHeroOnFloor(500.0f, 300);
    UseForm(PlayerForm::Samurai);
    Step({LogicalButton::X});
    EXPECT_EQ(CountActivePlayerShots(), 1);
    EXPECT_EQ(hero.attackLatch, 1);
    StepFor(20, {LogicalButton::X});
    EXPECT_EQ(CountActivePlayerShots(), 0) << "the slash ended; holding X does not slash again";
    Step();
    EXPECT_EQ(hero.attackLatch, 0);
    Step({LogicalButton::X});
    EXPECT_EQ(CountActivePlayerShots(), 1);
}
