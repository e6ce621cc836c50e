// Enemy firing: the gate's range and timer with the status-menu pause, the
// simple kinds' patterns (count, start, speed, direction, radius, bullet
// kind, damage, slots, sound) and a selection of the bosses' patterns.
//
// Each test runs the enemy pass alone with a frame step of 0, so a new
// bullet is still at its start when it is read, in room 10, whose bullets
// are not culled against the view (columns that start above it stay).
#include <algorithm>

#include "action/bosses/pillar_storm.h"
#include "action/enemy_firing.h"
#include "enemy_fixture.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "world/field.h"

namespace {

class EnemyFiringTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ResetField();
    }

    static void ResetField() {
        EnemyTest::ResetField();
        gameState.roomId = 10;
        frameDelta = 0.0f;
    }

    static int32_t Clock() { return ReadClock(); }

    // The direction of bullet `slot` should be `direction` (radians, any
    // turn), its speed `speed`.
    static void ExpectCourse(int slot, float speed, double direction, const char* what) {
        const EnemyBullet& b = field.enemyBullets[slot];
        EXPECT_NEAR(Speed(b), speed, 1e-3) << what << " slot " << slot;
        EXPECT_NEAR(AngleDiff(Heading(b), direction), 0.0, 1e-5) << what << " slot " << slot;
    }
};

}  // namespace

// Kind 3 fires only while the hero is strictly within 260 px: at exactly
// 260 px (d² = 67600) it does not; at 259.9 px one bullet of kind 0 flies
// at him at 100 px/s with radius 8 and damage 8, and the timer is set 4000
// ms ahead.
TEST_F(EnemyFiringTest, RangeTestIsStrict) {
    PlaceEnemy(0, 3, 0, 560.0f, 284.0f);
    RunEnemyPass(0);
    EXPECT_TRUE(ActiveBullets().empty());
    EXPECT_EQ(field.roomEnemies[0].nextShotTime, 0);

    field.roomEnemies[0].x = 559.9f;
    RunEnemyPass(1);
    ASSERT_EQ(ActiveBullets(), std::vector<int>{0});
    const EnemyBullet& b = field.enemyBullets[0];
    EXPECT_EQ(b.x, 559.9f);
    EXPECT_EQ(b.y, 284.0f);
    EXPECT_EQ(b.radius, 8.0f);
    EXPECT_EQ(b.kind, 0);
    EXPECT_EQ(b.damage, 8);
    EXPECT_EQ(b.angle, 0.0f);
    ExpectCourse(0, 100.0f, M_PI, "kind 3");
    EXPECT_EQ(field.roomEnemies[0].nextShotTime, Clock() + 4000);
}

// The timer: a shot at clock C sets it to C + 4000; the gate opens only
// once the clock has passed it (not at C + 4000, at C + 4001).
TEST_F(EnemyFiringTest, TimerPacesTheShots) {
    PlaceEnemy(0, 3, 0, 400.0f, 284.0f);
    const int32_t start = Clock();
    RunEnemyPass(0);
    EXPECT_EQ(ActiveBullets().size(), 1u);
    HeadlessAdvanceClock(3999);
    RunEnemyPass(1);
    HeadlessAdvanceClock(1);
    ASSERT_EQ(Clock(), start + 4000);
    RunEnemyPass(2);
    EXPECT_EQ(ActiveBullets().size(), 1u);
    HeadlessAdvanceClock(1);
    RunEnemyPass(3);
    EXPECT_EQ(ActiveBullets().size(), 2u);
    EXPECT_EQ(field.roomEnemies[0].nextShotTime, start + 4001 + 4000);
}

// Closing the status menu after 10 s: the pause is taken off the clock, so
// an enemy whose timer ran out during the menu does not fire; the first
// firing enemy that passes the compensated gate fires and ends the
// compensation for every enemy after it. An expired non-firing kind does
// not end it.
TEST_F(EnemyFiringTest, MenuPauseHoldsTheTimersUntilTheFirstShot) {
    const int32_t now = Clock();
    RoomEnemy& walker = PlaceEnemy(0, 1, 0, 350.0f, 284.0f);
    walker.nextShotTime = now - 20000;
    RoomEnemy& waiting = PlaceEnemy(1, 3, 0, 400.0f, 284.0f);
    waiting.nextShotTime = now - 5000;  // expired during the menu
    RoomEnemy& due = PlaceEnemy(2, 3, 0, 420.0f, 284.0f);
    due.nextShotTime = now - 10001;  // expired before it
    RoomEnemy& after = PlaceEnemy(3, 3, 0, 440.0f, 284.0f);
    after.nextShotTime = now - 6000;
    statusMenu.menuPauseMs = 10000;
    RunEnemyPass(0);
    // Slot 1 held (now - 5000 >= now - 10000); slot 2 fired and ended the
    // pause; slot 3 then passed the plain gate.
    EXPECT_EQ(statusMenu.menuPauseMs, 0);
    EXPECT_EQ(field.roomEnemies[1].nextShotTime, now - 5000);
    EXPECT_EQ(field.roomEnemies[2].nextShotTime, now + 4000);
    EXPECT_EQ(field.roomEnemies[3].nextShotTime, now + 4000);
    EXPECT_EQ(ActiveBullets().size(), 2u);
    // In the next frame slot 1 fires too.
    RunEnemyPass(1);
    EXPECT_EQ(field.roomEnemies[1].nextShotTime, now + 4000);
    EXPECT_EQ(ActiveBullets().size(), 3u);

    // A pause is not consumed by kinds that never fire.
    ResetField();
    PlaceEnemy(0, 1, 0, 350.0f, 284.0f);
    PlaceEnemy(1, 13, 0, 360.0f, 284.0f);
    statusMenu.menuPauseMs = 10000;
    RunEnemyPass(0);
    EXPECT_EQ(statusMenu.menuPauseMs, 10000);
    EXPECT_TRUE(ActiveBullets().empty());
}

// The fans of the simple kinds, 100 px right of the hero (aim π): bullet j
// flies at aim + j x step.
TEST_F(EnemyFiringTest, SimpleFans) {
    struct Case {
        int32_t kind;
        size_t count;
        float step, speed, radius;
        int32_t bulletKind, damage;
        int32_t intervalMs;
        SoundId sound;
    };
    const Case cases[] = {
        {14, 8, 0.785398185f, 140.0f, 10.0f, 1, 12, 2300, kSndGanymedeDash},
        {20, 10, 0.628318548f, 250.0f, 10.0f, 1, 15, 1700, kSndGanymedeDash},
        {40, 12, 0.52359879f, 160.0f, 10.0f, 17, 20, 2000, kSndGanymedeDash},
        {53, 6, 1.04719758f, 100.0f, 20.0f, 29, 35, 1700, kSndFfbHoming},
        {12, 1, 0.0f, 150.0f, 8.0f, 0, 12, 2500, kSoundCount},
        {42, 1, 0.0f, 230.0f, 8.0f, 0, 20, 2000, kSoundCount},
        {61, 1, 0.0f, 230.0f, 8.0f, 31, 25, 2000, kSndFfbIgnite},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        if (c.sound != kSoundCount) GiveSound(c.sound);
        HeadlessSetRecordMask(kRecordSound);
        PlaceEnemy(0, c.kind, 0, 400.0f, 284.0f);
        RunEnemyPass(0);
        ASSERT_EQ(ActiveBullets().size(), c.count) << "kind " << c.kind;
        for (size_t j = 0; j < c.count; ++j) {
            const EnemyBullet& b = field.enemyBullets[j];
            EXPECT_EQ(b.x, 400.0f);
            EXPECT_EQ(b.y, 284.0f);
            EXPECT_EQ(b.radius, c.radius) << "kind " << c.kind;
            EXPECT_EQ(b.kind, c.bulletKind) << "kind " << c.kind;
            EXPECT_EQ(b.damage, c.damage) << "kind " << c.kind;
            EXPECT_EQ(b.vx2, 0.0f);
            EXPECT_EQ(b.angle, 0.0f);
            ExpectCourse(static_cast<int>(j), c.speed, M_PI + j * static_cast<double>(c.step), "fan");
        }
        EXPECT_EQ(field.roomEnemies[0].nextShotTime, Clock() + c.intervalMs) << "kind " << c.kind;
        if (c.sound != kSoundCount) {
            EXPECT_EQ(CountPlays(c.sound), 1) << "kind " << c.kind;
        }
        HeadlessSetRecordMask(0);
    }
}

// The lasers fire sideways: left when the enemy stands right of the hero.
// Kind 16 hurries below half its maximum (integer half: 155 gives 77), and
// hits harder in rooms 64 and 96; kind 62 hurries likewise.
TEST_F(EnemyFiringTest, LasersBySideHitPointsAndRoom) {
    struct Case {
        int32_t kind;
        float x;
        int32_t hp, maxHp, room;
        double direction;
        int32_t damage, intervalMs;
    };
    const Case cases[] = {
        {15, 400.0f, 30, 0, 10, M_PI, 10, 2000},  {15, 200.0f, 30, 0, 10, 0.0, 10, 2000},
        {16, 400.0f, 77, 155, 10, M_PI, 18, 1000}, {16, 400.0f, 76, 155, 10, M_PI, 18, 500},
        {16, 200.0f, 80, 155, 64, 0.0, 30, 1000},  {16, 200.0f, 80, 155, 96, 0.0, 30, 1000},
        {62, 400.0f, 50, 100, 10, M_PI, 50, 700},  {62, 400.0f, 49, 100, 10, M_PI, 50, 400},
    };
    for (const Case& c : cases) {
        ResetField();
        gameState.roomId = c.room;
        RoomEnemy& e = PlaceEnemy(0, c.kind, 0, c.x, 284.0f);
        e.hp = c.hp;
        e.maxHp = c.maxHp;
        RunEnemyPass(0);
        ASSERT_EQ(ActiveBullets().size(), 1u) << "kind " << c.kind;
        EXPECT_EQ(field.enemyBullets[0].kind, 3);
        EXPECT_EQ(field.enemyBullets[0].radius, 2.0f);
        EXPECT_EQ(field.enemyBullets[0].damage, c.damage) << "kind " << c.kind << " room " << c.room;
        ExpectCourse(0, 350.0f, c.direction, "laser");
        EXPECT_EQ(field.roomEnemies[0].nextShotTime, Clock() + c.intervalMs) << "kind " << c.kind << " hp " << c.hp;
    }
}

// The cannons fire a big ball from the muzzle 50 px toward the hero.
TEST_F(EnemyFiringTest, CannonsFireFromTheirMuzzle) {
    GiveSound(kSndSpecialTonfa);
    HeadlessSetRecordMask(kRecordSound);
    PlaceEnemy(0, 39, 0, 400.0f, 284.0f);
    PlaceEnemy(1, 59, 3, 200.0f, 284.0f);
    RunEnemyPass(0);
    ASSERT_EQ(ActiveBullets().size(), 2u);
    EXPECT_EQ(field.enemyBullets[0].x, 350.0f);
    ExpectCourse(0, 600.0f, M_PI, "cannon");
    EXPECT_EQ(field.enemyBullets[1].x, 250.0f);
    ExpectCourse(1, 600.0f, 0.0, "black cannon");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(field.enemyBullets[i].kind, 16);
        EXPECT_EQ(field.enemyBullets[i].radius, 25.0f);
        EXPECT_EQ(field.enemyBullets[i].damage, 30);
    }
    EXPECT_EQ(CountPlays(kSndSpecialTonfa), 2);
}

// Thrown bullets have no first velocity; the volcano core throws into the
// first 50 slots only, and its timer and the propeller's sound go on when
// no slot is free.
TEST_F(EnemyFiringTest, ThrownBulletsAndTheirSlotRange) {
    FillBullets(0, 50);
    PlaceEnemy(0, 29, 0, 400.0f, 284.0f);
    RunEnemyPass(0);
    EXPECT_EQ(ActiveBullets().size(), 50u);
    EXPECT_EQ(field.roomEnemies[0].nextShotTime, Clock() + 150);

    field.enemyBullets[10].active = 0;
    field.roomEnemies[0].nextShotTime = 0;
    RunEnemyPass(1);
    const EnemyBullet& b = field.enemyBullets[10];
    ASSERT_EQ(b.active, 1);
    EXPECT_EQ(b.x, 400.0f);
    EXPECT_EQ(b.y, 254.0f);
    EXPECT_EQ(b.vx, 0.0f);
    EXPECT_EQ(b.vy, 0.0f);
    EXPECT_GE(b.vx2, -300.0f);
    EXPECT_LE(b.vx2, 300.0f);
    EXPECT_GE(b.vy2, -620.0f);
    EXPECT_LE(b.vy2, -20.0f);
    EXPECT_GE(b.kind, 8);
    EXPECT_LE(b.kind, 11);
    EXPECT_EQ(b.damage, 10);
    EXPECT_EQ(b.radius, 10.0f);

    // The propeller's six bombs go toward the hero's side (he is left of
    // it: vx2 within -350..-50), in the first 16 slots.
    ResetField();
    GiveSound(kSndBombThrow);
    HeadlessSetRecordMask(kRecordSound);
    FillBullets(0, 12);
    PlaceEnemy(0, 34, 0, 400.0f, 284.0f);
    RunEnemyPass(0);
    EXPECT_EQ(ActiveBullets().size(), 16u);
    for (int i = 12; i < 16; ++i) {
        EXPECT_EQ(field.enemyBullets[i].kind, 11);
        EXPECT_GE(field.enemyBullets[i].vx2, -350.0f);
        EXPECT_LE(field.enemyBullets[i].vx2, -50.0f);
        EXPECT_GE(field.enemyBullets[i].vy2, -120.0f);
        EXPECT_LE(field.enemyBullets[i].vy2, -20.0f);
    }
    EXPECT_EQ(field.enemyBullets[16].active, 0);
    EXPECT_EQ(CountPlays(kSndBombThrow), 1);
    EXPECT_EQ(field.roomEnemies[0].nextShotTime, Clock() + 2400);
}

// The pool core drops a column of six thunderbolts at one of four places
// (GetRand(3) = 2: x 303), 32 px apart from y 16 upward, straight down at
// 430 px/s.
TEST_F(EnemyFiringTest, ThunderColumn) {
    PlaceEnemy(0, 33, 0, 400.0f, 284.0f);
    HeadlessQueueRand({2});
    RunEnemyPass(0);
    ASSERT_EQ(ActiveBullets().size(), 6u);
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(field.enemyBullets[j].x, 303.0f);
        EXPECT_EQ(field.enemyBullets[j].y, 16.0f - 32.0f * j);
        EXPECT_EQ(field.enemyBullets[j].kind, 12);
        EXPECT_EQ(field.enemyBullets[j].damage, 20);
        ExpectCourse(j, 430.0f, M_PI / 2, "thunder");
    }
    EXPECT_EQ(field.roomEnemies[0].nextShotTime, Clock() + 1000);
}

// The ground runner fires two different bullets and plays two sounds.
TEST_F(EnemyFiringTest, GroundRunnerFiresTwoBullets) {
    GiveSound(kSndLaser);
    GiveSound(kSndEggBossLand);
    HeadlessSetRecordMask(kRecordSound);
    PlaceEnemy(0, 44, 0, 400.0f, 284.0f);  // standing still: it fires by its kind
    RunEnemyPass(0);
    ASSERT_EQ(ActiveBullets().size(), 2u);
    EXPECT_EQ(field.enemyBullets[0].y, 314.0f);
    EXPECT_EQ(field.enemyBullets[0].kind, 11);
    EXPECT_EQ(field.enemyBullets[0].damage, 15);
    ExpectCourse(0, 150.0f, M_PI / 2, "spark");
    EXPECT_EQ(field.enemyBullets[1].y, 284.0f);
    EXPECT_EQ(field.enemyBullets[1].kind, 18);
    EXPECT_EQ(field.enemyBullets[1].radius, 15.0f);
    EXPECT_EQ(field.enemyBullets[1].damage, 20);
    ExpectCourse(1, 350.0f, M_PI, "ball");
    EXPECT_EQ(CountPlays(kSndLaser), 1);
    EXPECT_EQ(CountPlays(kSndEggBossLand), 1);
}

// The curtain of kind 37: 57 bullets in seven columns of 8, 7, 7, 7, 7, 14
// and 7 from above at t 2; with only 20 free slots among the first 400 it
// places 20 (the first column's 8, the second's 7, five of the third) and
// still plays its sound; the timer is left alone.
TEST_F(EnemyFiringTest, CurtainFillsTheFreeSlotsItFinds) {
    GiveSound(kSndEggBossWallCrash);
    HeadlessSetRecordMask(kRecordSound);
    RoomEnemy& e = PlaceEnemy(0, 37, 0, 400.0f, 284.0f);
    e.aiState = 11;
    e.aiTimer = 2;
    RunEnemyPass(0);
    ASSERT_EQ(ActiveBullets().size(), 57u);
    EXPECT_EQ(field.enemyBullets[7].x, 40.0f);
    EXPECT_EQ(field.enemyBullets[7].y, 16.0f - 32.0f * 7);
    EXPECT_EQ(field.enemyBullets[8].x, 140.0f);
    EXPECT_EQ(field.enemyBullets[8].y, 16.0f);
    EXPECT_EQ(field.enemyBullets[49].x, 540.0f);
    EXPECT_EQ(field.enemyBullets[49].y, 16.0f - 32.0f * 13);
    EXPECT_EQ(field.enemyBullets[56].x, 640.0f);
    ExpectCourse(56, 490.0f, M_PI / 2, "curtain");
    EXPECT_EQ(field.enemyBullets[56].kind, 12);
    EXPECT_EQ(field.enemyBullets[56].damage, 25);
    EXPECT_EQ(field.roomEnemies[0].nextShotTime, 0);

    ClearEnemyBullets();
    FillBullets(0, 400);
    for (int i = 0; i < 20; ++i) field.enemyBullets[i * 20 + 5].active = 0;
    // From below: aiCount 123 with another timer.
    field.roomEnemies[0].aiTimer = 7;
    field.roomEnemies[0].aiCount = 123;
    RunEnemyPass(1);
    EXPECT_EQ(ActiveBullets().size(), 400u);
    EXPECT_EQ(field.enemyBullets[5].x, 90.0f);
    EXPECT_EQ(field.enemyBullets[5].y, 464.0f);
    ExpectCourse(5, 490.0f, -M_PI / 2, "curtain from below");
    EXPECT_EQ(field.enemyBullets[7 * 20 + 5].x, 90.0f);   // the eighth of column 0
    EXPECT_EQ(field.enemyBullets[7 * 20 + 5].y, 464.0f + 32.0f * 7);
    EXPECT_EQ(field.enemyBullets[8 * 20 + 5].x, 190.0f);  // column 1 starts again at row 0
    EXPECT_EQ(field.enemyBullets[8 * 20 + 5].y, 464.0f);
    EXPECT_EQ(field.enemyBullets[19 * 20 + 5].x, 290.0f);
    EXPECT_EQ(field.enemyBullets[19 * 20 + 5].y, 464.0f + 32.0f * 4);
    EXPECT_EQ(CountPlays(kSndEggBossWallCrash), 2);
}

// The first form's stream fires in every frame of its windows along the aim
// stored at each window's first frame; outside the windows it is silent.
TEST_F(EnemyFiringTest, StreamKeepsTheAimOfItsWindowStart) {
    // No routine (24): the firing by kind alone, at the timers set here.
    RoomEnemy& e = PlaceEnemy(0, 64, 24, 400.0f, 200.0f);
    e.aiState = 4;
    e.aiTimer = 30;
    RunEnemyPass(0);
    const double first = std::atan2(284.0 - 200.0, 300.0 - 400.0);
    ASSERT_EQ(ActiveBullets().size(), 1u);
    ExpectCourse(0, 900.0f, first, "stream start");
    EXPECT_NEAR(field.enemyBullets[0].angle, first, 1e-6);
    hero.playerX = 500.0f;
    field.roomEnemies[0].aiTimer = 31;
    RunEnemyPass(1);
    ASSERT_EQ(ActiveBullets().size(), 2u);
    ExpectCourse(1, 900.0f, first, "stream kept");
    field.roomEnemies[0].aiTimer = 60;
    RunEnemyPass(2);
    EXPECT_EQ(ActiveBullets().size(), 2u);
    field.roomEnemies[0].aiTimer = 90;
    RunEnemyPass(3);
    ASSERT_EQ(ActiveBullets().size(), 3u);
    ExpectCourse(2, 900.0f, std::atan2(84.0, 100.0), "next window");
    EXPECT_EQ(field.roomEnemies[0].nextShotTime, 0);
}

// The lady's orbs fire with her: one bullet from each live slot 0..3 at the
// hero from that slot; a slot whose record is inactive gives none.
TEST_F(EnemyFiringTest, LadyAndHerOrbsFireFromEachLiveSlot) {
    RoomEnemy& lady = PlaceEnemy(0, 52, 40, 400.0f, 200.0f);
    lady.aiState = 9;
    lady.aiTimer = 30;
    PlaceEnemy(1, 67, 0, 100.0f, 100.0f).nextShotTime = kNeverFires;
    PlaceEnemy(2, 67, 0, 500.0f, 100.0f).state = 0;
    PlaceEnemy(3, 67, 0, 300.0f, 400.0f).nextShotTime = kNeverFires;
    RunEnemyPass(0);
    ASSERT_EQ(ActiveBullets().size(), 3u);
    EXPECT_EQ(field.enemyBullets[0].x, 400.0f);
    EXPECT_EQ(field.enemyBullets[1].x, 100.0f);
    EXPECT_EQ(field.enemyBullets[2].x, 300.0f);
    ExpectCourse(0, 500.0f, std::atan2(84.0, -100.0), "lady");
    ExpectCourse(1, 500.0f, std::atan2(184.0, 200.0), "orb 1");
    ExpectCourse(2, 500.0f, -M_PI / 2, "orb 3");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(field.enemyBullets[i].kind, 4);
        EXPECT_NEAR(field.enemyBullets[i].angle, Heading(field.enemyBullets[i]), 1e-6);
    }
    EXPECT_EQ(field.roomEnemies[0].nextShotTime, Clock() + 750);
}

// The Ganymede boss of room 33 throws its bombs into the first 12 slots;
// with those full nothing is placed, but its timer and sound go on.
TEST_F(EnemyFiringTest, GanymedeThrowsIntoTheFirstTwelveSlots) {
    gameState.roomId = 33;
    GiveSound(kSndBombThrow);
    HeadlessSetRecordMask(kRecordSound);
    FillBullets(0, 12);
    for (int i = 0; i < 12; ++i) field.enemyBullets[i].y = 100.0f;
    RoomEnemy& e = PlaceEnemy(0, 11, 14, 400.0f, 284.0f);
    e.aiState = 4;
    RunEnemyPass(0);
    EXPECT_EQ(ActiveBullets().size(), 12u);
    EXPECT_EQ(CountPlays(kSndBombThrow), 1);
    EXPECT_EQ(field.roomEnemies[0].nextShotTime, Clock() + 250);
    field.enemyBullets[11].active = 0;
    field.roomEnemies[0].nextShotTime = 0;
    RunEnemyPass(1);
    ASSERT_EQ(field.enemyBullets[11].active, 1);
    EXPECT_EQ(field.enemyBullets[11].kind, 2);
    EXPECT_EQ(field.enemyBullets[11].damage, 20);
    EXPECT_GE(field.enemyBullets[11].vx2, 100.0f);  // 400 + spread within 300
    EXPECT_LE(field.enemyBullets[11].vx2, 700.0f);
}

// The mother's storm: 48 standing pillars, six columns at the stored
// pillar x of eight rows from y 50, each with angle π/2 and no speed.
TEST_F(EnemyFiringTest, PillarStormStandsAtTheStoredColumns) {
    const float columns[6] = {120.0f, 230.0f, 340.0f, 450.0f, 560.0f, 670.0f};
    for (int k = 0; k < 6; ++k) pillarColumns[k] = columns[k];
    // No routine (24): the firing by kind alone, at the counter set here.
    RoomEnemy& e = PlaceEnemy(0, 58, 24, 400.0f, 200.0f);
    e.aiState = 14;
    e.aiCount2 = 100;
    RunEnemyPass(0);
    ASSERT_EQ(ActiveBullets().size(), 48u);
    for (int k = 0; k < 6; ++k) {
        for (int row = 0; row < 8; ++row) {
            const EnemyBullet& b = field.enemyBullets[k * 8 + row];
            EXPECT_EQ(b.x, columns[k]);
            EXPECT_EQ(b.y, 50.0f + 100.0f * row);
            EXPECT_EQ(b.kind, 28);
            EXPECT_EQ(b.damage, 150);
            EXPECT_EQ(b.radius, 50.0f);
            EXPECT_FLOAT_EQ(b.angle, 1.57079637f);
            EXPECT_NEAR(b.vx, 0.0f, 1e-6);
            EXPECT_NEAR(b.vy, 0.0f, 1e-6);
        }
    }
}

// Kinds that never fire place nothing whatever their timer.
TEST_F(EnemyFiringTest, NonFiringKindsNeverFire) {
    const int32_t kinds[] = {1, 2, 4, 5, 6, 9, 10, 13, 17, 22, 38, 41, 48, 49, 60, 63, 67};
    int32_t slot = 0;
    for (int32_t kind : kinds) {
        PlaceEnemy(slot, kind, 0, 310.0f + slot, 284.0f);
        ++slot;
    }
    RunEnemyPass(0);
    EXPECT_TRUE(ActiveBullets().empty());
}
