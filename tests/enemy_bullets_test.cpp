// The enemy bullets: movement, drawing by kind, the rooms' rules (turns and
// explosions), culling with the exempt rooms, and the room bullet scripts.
//
// The enemy pass runs alone with one still, non-firing enemy in slot 0
// unless a test needs a boss there; the frame step is 0.02 s.
#include "action/effects.h"
#include "enemy_fixture.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/field.h"

namespace {

class EnemyBulletsTest : public EnemyTest {
protected:
    // A bullet at rest unless given a velocity.
    static EnemyBullet& PlaceBullet(int slot, float x, float y, int32_t kind, float vx = 0.0f, float vy = 0.0f) {
        EnemyBullet b{};
        b.active = 1;
        b.x = x;
        b.y = y;
        b.radius = 8.0f;
        b.kind = kind;
        b.damage = 10;
        b.vx = vx;
        b.vy = vy;
        field.enemyBullets[slot] = b;
        return field.enemyBullets[slot];
    }

    // A still bat that keeps the pass running; its state 1 starts none of
    // the room scripts.
    static RoomEnemy& Keeper(int32_t slot = 0) {
        RoomEnemy& e = PlaceEnemy(slot, 2, 0, 320.0f, 100.0f);
        e.aiState = 1;
        return e;
    }

    // A boss record that stands still and never fires.
    static RoomEnemy& Boss(int32_t slot, int32_t kind, int32_t state, int32_t timer, float x = 400.0f) {
        RoomEnemy& e = PlaceEnemy(slot, kind, 24, x, 200.0f);
        e.aiState = state;
        e.aiTimer = timer;
        e.nextShotTime = kNeverFires;
        return e;
    }

    static int CountBoxes() {
        int n = 0;
        for (const HeadlessCall& c : HeadlessCalls()) n += c.call == "DrawBox" ? 1 : 0;
        return n;
    }
};

}  // namespace

// x += dt x vx, y += dt x vy; the second velocity is not the pass's.
TEST_F(EnemyBulletsTest, BulletsMoveByTheirVelocity) {
    Keeper();
    PlaceBullet(3, 300.0f, 200.0f, 0, 100.0f, -50.0f);
    EnemyBullet& other = PlaceBullet(4, 100.0f, 100.0f, 0);
    other.vx2 = 300.0f;
    other.vy2 = 300.0f;
    RunEnemyPass(0);
    EXPECT_EQ(field.enemyBullets[3].x, 302.0f);
    EXPECT_EQ(field.enemyBullets[3].y, 199.0f);
    EXPECT_EQ(field.enemyBullets[4].x, 100.0f);
    EXPECT_EQ(field.enemyBullets[4].y, 100.0f);
}

// A frame of the in-game frame without enemy slots leaves the bullets where
// they are, undrawn; they resume once a slot is in use again.
TEST_F(EnemyBulletsTest, NoEnemySlotsNoBulletPass) {
    GiveImage(kImgBulletSmallBall8);
    HeadlessSetRecordMask(kRecordImage);
    StandHeroOnFloor(300.0f, 300);
    PlaceBullet(0, 500.0f, 200.0f, 0, 100.0f, 0.0f);
    Step();
    EXPECT_EQ(field.enemyBullets[0].x, 500.0f);
    EXPECT_TRUE(DrawsOf(kImgBulletSmallBall8).empty());
    Keeper();
    Step();
    EXPECT_EQ(field.enemyBullets[0].x, 502.0f);
    EXPECT_EQ(DrawsOf(kImgBulletSmallBall8).size(), 1u);
}

// The picture of each kind: strip (frame), scale and angle. At clock 100000
// the spins are 100000 / 50, / 100 and / 200 radians.
TEST_F(EnemyBulletsTest, DrawingByKind) {
    struct Case {
        int32_t kind;
        ImageId strip;
        int frame;  // -1: any frame of the strip
        double scale;
        double angle;
    };
    const Case cases[] = {
        {0, kImgBulletSmallBall8, 0, 1.0, 1000.0},   {1, kImgBulletSmallBall2, -1, 1.0, 500.0},
        {3, kImgBulletLaser, 0, 1.0, 0.75},           {5, kImgStone, 0, 1.0, 1000.0},
        {7, kImgBulletMeteor, 0, 1.0, 500.0},         {12, kImgBulletThunder, -1, 1.0, 0.0},
        {16, kImgBulletBigBall, 0, 1.0, 0.0},         {18, kImgBulletBigBall, 0, 0.6, 0.0},
        {19, kImgEnemyBlade, 0, 1.0, 2000.0},         {20, kImgBulletBigBall, 0, 0.2, 0.0},
        {25, kImgBulletBigBall, 0, 8.0, 0.0},         {26, kImgBulletIce, 0, 1.0, 0.75},
        {31, kImgBulletFfbBlue, 1, 1.0, 1000.0},      {33, kImgBulletSlashWave, -1, 1.0, 0.75},
        {35, kImgBulletSmallBall2, -1, 1.6, 1000.0},  {37, kImgBulletThirdFormArm, 0, 1.0, 0.75},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(c.strip);
        HeadlessSetRecordMask(kRecordImage);
        Keeper();
        PlaceBullet(0, 300.0f, 200.0f, c.kind).angle = 0.75f;
        RunEnemyPass(0);
        const auto draws = DrawsOf(c.strip, c.frame);
        ASSERT_EQ(draws.size(), 1u) << "kind " << c.kind;
        EXPECT_EQ(draws[0].x, 300);
        EXPECT_EQ(draws[0].y, 200);
        EXPECT_EQ(draws[0].b, 0) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(static_cast<float>(draws[0].scale), static_cast<float>(c.scale)) << "kind " << c.kind;
        EXPECT_NEAR(draws[0].angle, c.angle, 1e-6) << "kind " << c.kind;
        HeadlessSetRecordMask(0);
    }
}

// The trails and blinks: kind 24 draws three trailing copies on even
// frames behind its flight (left of it at angle 0); kind 23 trails in rooms
// 135 and 170 and shows only on even frames in room 171; kind 32 shows on
// even frames; kind 14 is mirrored while the boss stands right of x 320.
TEST_F(EnemyBulletsTest, TrailsBlinksAndMirrors) {
    struct Case {
        const char* name;
        int32_t kind;
        ImageId strip;
        int32_t room;
        float angle;
        int32_t frame;
        std::vector<int> xs;
    };
    const float pi = 3.14159274f;
    const Case cases[] = {
        {"phoenix even", 24, kImgBulletPhoenix, 20, 0.0f, 2, {500, 420, 350, 240}},
        {"phoenix even, turned", 24, kImgBulletPhoenix, 20, pi, 2, {500, 580, 650, 760}},
        {"phoenix odd", 24, kImgBulletPhoenix, 20, 0.0f, 3, {500}},
        {"shockwave 135", 23, kImgBulletShockwave, 135, 0.0f, 2, {500, 470, 430}},
        {"shockwave 170 turned", 23, kImgBulletShockwave, 170, 1.0f, 4, {500, 530, 570}},
        {"shockwave 20", 23, kImgBulletShockwave, 20, 0.0f, 2, {500}},
        {"shockwave 171 odd", 23, kImgBulletShockwave, 171, 0.0f, 3, {}},
        {"shockwave 171 even", 23, kImgBulletShockwave, 171, 0.0f, 4, {500}},
        {"black phoenix odd", 32, kImgBulletBlackPhoenix, 20, 0.0f, 1, {}},
        {"black phoenix even", 32, kImgBulletBlackPhoenix, 20, 0.0f, 0, {500}},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(c.strip);
        HeadlessSetRecordMask(kRecordImage);
        gameState.roomId = c.room;
        Keeper();
        PlaceBullet(0, 500.0f, 200.0f, c.kind).angle = c.angle;
        RunEnemyPass(c.frame);
        const auto draws = DrawsOf(c.strip);
        std::vector<int> xs;
        for (const HeadlessCall& d : draws) xs.push_back(d.x);
        EXPECT_EQ(xs, c.xs) << c.name;
        HeadlessSetRecordMask(0);
    }
    // The mail faces the boss's side.
    for (float bossX : {400.0f, 319.0f}) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(kImgBulletMeiru);
        HeadlessSetRecordMask(kRecordImage);
        Boss(0, 36, 0, 0, bossX);
        PlaceBullet(0, 500.0f, 200.0f, 14);
        RunEnemyPass(0);
        const auto draws = DrawsOf(kImgBulletMeiru);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].b, bossX >= 320.0f ? 1 : 0);
        HeadlessSetRecordMask(0);
    }
}

// The standing pillars (kind 28) show only in three boss phases. In room
// 147 (slot 0 in state 12) they fade in as the timer runs: nothing below
// 50, then the strip's third, second and first picture; in room 150 (the
// knight's final form in state 7) they grow in with a fading blend while
// the timer is at most 100.
TEST_F(EnemyBulletsTest, StandingPillarsShowInTheirPhases) {
    struct Case {
        int32_t room, bossKind, state, timer, count2;
        int picture;  // -1: nothing
        double scale;
        int blendMode, blendParam;
    };
    const Case cases[] = {
        {147, 52, 12, 40, 0, -1, 1.0, 0, 0},   {147, 52, 12, 60, 0, 2, 1.0, 0, 0},
        {147, 52, 12, 90, 0, 1, 1.0, 0, 0},    {147, 52, 12, 100, 0, 0, 1.0, 0, 0},
        {147, 52, 11, 100, 0, -1, 1.0, 0, 0},  {150, 55, 7, 150, 0, 0, 1.0, 0, 0},
        {150, 55, 7, 50, 10, 0, 1.5, 1, 105},  {150, 55, 6, 50, 10, -1, 1.0, 0, 0},
        {20, 52, 12, 100, 0, -1, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(kImgBulletMedo);
        HeadlessSetRecordMask(kRecordImage);
        gameState.roomId = c.room;
        Boss(0, c.bossKind, c.state, c.timer).aiCount2 = c.count2;
        PlaceBullet(0, 500.0f, 200.0f, 28);
        RunEnemyPass(0);
        const auto draws = DrawsOf(kImgBulletMedo);
        const std::string what = "room " + std::to_string(c.room) + " t " + std::to_string(c.timer);
        if (c.picture < 0) {
            EXPECT_TRUE(draws.empty()) << what;
        } else {
            ASSERT_EQ(draws.size(), 1u) << what;
            EXPECT_EQ(draws[0].handle, StripHandles(kImgBulletMedo)[c.picture]) << what;
            EXPECT_DOUBLE_EQ(draws[0].scale, c.scale) << what;
            EXPECT_EQ(draws[0].blendMode, c.blendMode) << what;
            EXPECT_EQ(draws[0].blendParam, c.blendParam) << what;
        }
        HeadlessSetRecordMask(0);
    }
}

// Scales set by the boss phases: room 150's big shots grow in (t / 100),
// room 153's red balls shrink by slot 0's aiCount2 / 100 late in a phase.
TEST_F(EnemyBulletsTest, PhaseScalesOfBigShotsAndRedBalls) {
    struct Case {
        int32_t room, bossKind, state, timer, count2, bulletKind;
        ImageId strip;
        double scale;
    };
    const Case cases[] = {
        {150, 54, 6, 50, 0, 29, kImgBulletLargeShot, 0.5},   {150, 55, 4, 580, 0, 29, kImgBulletLargeShot, 0.5},
        {150, 54, 5, 50, 0, 29, kImgBulletLargeShot, 1.0},   {20, 54, 6, 50, 0, 29, kImgBulletLargeShot, 1.0},
        {153, 58, 3, 470, 40, 10, kImgBulletRed, 0.4},       {153, 58, 3, 469, 40, 10, kImgBulletRed, 1.0},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(c.strip);
        HeadlessSetRecordMask(kRecordImage);
        gameState.roomId = c.room;
        Boss(0, c.bossKind, c.state, c.timer).aiCount2 = c.count2;
        PlaceBullet(0, 500.0f, 200.0f, c.bulletKind);
        RunEnemyPass(0);
        const auto draws = DrawsOf(c.strip);
        ASSERT_EQ(draws.size(), 1u) << c.room << "/" << c.timer;
        EXPECT_DOUBLE_EQ(draws[0].scale, c.scale) << c.room << "/" << c.timer;
        HeadlessSetRecordMask(0);
    }
}

// A bullet is drawn at its new position in the frame in which the cull step
// frees it.
TEST_F(EnemyBulletsTest, DrawnWhereItIsFreed) {
    GiveImage(kImgBulletSmallBall8);
    HeadlessSetRecordMask(kRecordImage);
    Keeper();
    PlaceBullet(0, 700.0f, 200.0f, 0, 500.0f, 0.0f);
    RunEnemyPass(0);
    EXPECT_EQ(field.enemyBullets[0].active, 0);
    EXPECT_EQ(field.enemyBullets[0].x, 710.0f);
    const auto draws = DrawsOf(kImgBulletSmallBall8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].x, 710);
}

// The cull step: strictly inside cullRect (-64, -64)-(704, 544) in most
// rooms; the phoenix only beyond x -350 or 990, in every room; rooms 53 and
// 69 and room 74 with bounds of their own; the arenas without a view test.
TEST_F(EnemyBulletsTest, CullingByRoom) {
    struct Case {
        int32_t room;
        float x, y;
        int32_t kind;
        bool kept;
    };
    const Case cases[] = {
        {20, 703.9f, 300.0f, 0, true},     {20, 704.0f, 300.0f, 0, false},  {20, -64.0f, 300.0f, 0, false},
        {20, 300.0f, 543.9f, 0, true},     {20, 300.0f, 544.0f, 0, false},  {20, 300.0f, -64.0f, 0, false},
        {20, 900.0f, 300.0f, 24, true},    {20, 990.0f, 300.0f, 24, true},  {20, 990.5f, 300.0f, 24, false},
        {20, -350.5f, 300.0f, 24, false},  {20, 300.0f, 5000.0f, 24, true}, {84, 1000.0f, 300.0f, 24, false},
        {84, 5000.0f, 5000.0f, 0, true},   {10, -900.0f, 300.0f, 0, true},  {150, 300.0f, -900.0f, 0, true},
        {53, 1020.0f, 500.0f, 0, true},    {53, 1020.5f, 500.0f, 0, false}, {53, 500.0f, 1020.0f, 0, false},
        {53, 500.0f, -20.0f, 0, true},     {53, 500.0f, -20.5f, 0, false},  {69, 500.0f, 1020.0f, 0, false},
        {69, -20.0f, 1019.0f, 0, true},    {74, -30.0f, 300.0f, 0, true},   {74, -30.5f, 300.0f, 0, false},
        {74, 5000.0f, -5000.0f, 0, true},  {74, 300.0f, 670.0f, 0, true},   {74, 300.0f, 670.5f, 0, false},
    };
    for (const Case& c : cases) {
        ResetField();
        gameState.roomId = c.room;
        Keeper();
        PlaceBullet(0, c.x, c.y, c.kind);
        RunEnemyPass(0);
        EXPECT_EQ(field.enemyBullets[0].active, c.kept ? 1 : 0)
            << "room " << c.room << " (" << c.x << ", " << c.y << ") kind " << c.kind;
    }
}

// Explosions free the bullet and play the room's sound (the burst goes to
// the effects); bullets outside the rule fly on.
TEST_F(EnemyBulletsTest, ExplosionsByRoom) {
    struct Case {
        int32_t room;
        float x, y;
        int32_t kind;
        SoundId sound;
        bool explodes;
    };
    const Case cases[] = {
        {33, 68.0f, 300.0f, 2, kSndBomb, true},       {33, 570.0f, 300.0f, 2, kSndBomb, true},
        {33, 300.0f, 480.0f, 2, kSndBomb, true},      {33, 69.0f, 479.0f, 2, kSndBomb, false},
        {33, 50.0f, 300.0f, 0, kSndBomb, false},      {80, 300.0f, 310.0f, 5, kSndEggBossWallCrash, true},
        {80, 300.0f, 309.0f, 5, kSndEggBossWallCrash, false}, {84, 300.0f, 310.0f, 12, kSndEggBossWallCrash, true},
        {84, 300.0f, 310.0f, 11, kSndEggBossWallCrash, false}, {171, 300.0f, 700.0f, 12, kSndEggBossWallCrash, true},
        {171, 300.0f, 699.0f, 12, kSndEggBossWallCrash, false}, {86, 623.0f, 300.0f, 2, kSndBomb, true},
        {86, 300.0f, 189.0f, 2, kSndBomb, true},      {86, 300.0f, 300.0f, 2, kSndBomb, false},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveSound(c.sound);
        HeadlessSetRecordMask(kRecordSound);
        gameState.roomId = c.room;
        Keeper();
        PlaceBullet(0, c.x, c.y, c.kind);
        RunEnemyPass(0);
        const std::string what = "room " + std::to_string(c.room) + " kind " + std::to_string(c.kind);
        EXPECT_EQ(field.enemyBullets[0].active, c.explodes ? 0 : 1) << what;
        EXPECT_EQ(CountPlays(c.sound), c.explodes ? 1 : 0) << what;
        HeadlessSetRecordMask(0);
    }
}

// Room 81: a bullet at or below y 310 turns into kind 10 and is sent up at
// 350 px/s, with its sound, in every frame until it has risen above 310:
// from 320 it is at 313 after the first frame and 306 after the second.
TEST_F(EnemyBulletsTest, Room81SendsBulletsUpUntilTheyRise) {
    gameState.roomId = 81;
    GiveSound(kSndGanymedeDash);
    HeadlessSetRecordMask(kRecordSound);
    Boss(0, 34, 0, 0);
    PlaceBullet(20, 300.0f, 320.0f, 11);
    RunEnemyPass(0);
    EXPECT_EQ(field.enemyBullets[20].kind, 10);
    EXPECT_NEAR(field.enemyBullets[20].vy, -350.0f, 1e-3);
    EXPECT_NEAR(field.enemyBullets[20].vx, 0.0f, 1e-3);
    RunEnemyPass(1);
    EXPECT_NEAR(field.enemyBullets[20].y, 313.0f, 1e-3);
    RunEnemyPass(2);
    EXPECT_NEAR(field.enemyBullets[20].y, 306.0f, 1e-3);
    EXPECT_EQ(CountPlays(kSndGanymedeDash), 2);
}

// Room 98: a bullet entering the hero's column turns into kind 10 and rises
// at 300 px/s (a yellow one with the sound, once); one at the floor (570)
// slides along it toward the hero; kind 18 is left alone.
TEST_F(EnemyBulletsTest, Room98ColumnAndFloor) {
    gameState.roomId = 98;
    GiveSound(kSndGanymedeDash);
    HeadlessSetRecordMask(kRecordSound);
    Boss(0, 44, 0, 0);
    hero.playerX = 300.0f;
    PlaceBullet(0, 315.0f, 300.0f, 11);
    PlaceBullet(1, 200.0f, 575.0f, 1, 0.0f, 100.0f);
    PlaceBullet(2, 300.0f, 300.0f, 18, 50.0f, 0.0f);
    RunEnemyPass(0);
    EXPECT_EQ(field.enemyBullets[0].kind, 10);
    EXPECT_NEAR(field.enemyBullets[0].vy, -300.0f, 1e-3);
    EXPECT_EQ(field.enemyBullets[1].y, 570.0f);
    EXPECT_EQ(field.enemyBullets[1].vx, 250.0f);
    EXPECT_EQ(field.enemyBullets[1].vy, 100.0f);
    EXPECT_EQ(field.enemyBullets[2].kind, 18);
    EXPECT_EQ(field.enemyBullets[2].vx, 50.0f);
    RunEnemyPass(1);
    EXPECT_EQ(CountPlays(kSndGanymedeDash), 1);
}

// Room 84: a kind-4 shot turns toward the hero at 400 px/s on each frame in
// the window on the guardian's side (250..270 while it is left of x 320,
// 370..390 otherwise).
TEST_F(EnemyBulletsTest, Room84TurnsShotsInTheWindow) {
    struct Case {
        float bossX, bulletX;
        bool turns;
    };
    const Case cases[] = {{200.0f, 260.0f, true}, {200.0f, 240.0f, false}, {200.0f, 380.0f, false},
                          {400.0f, 380.0f, true}, {400.0f, 260.0f, false}, {320.0f, 370.0f, true}};
    for (const Case& c : cases) {
        ResetField();
        gameState.roomId = 84;
        Boss(0, 35, 0, 0, c.bossX);
        hero.playerX = c.bulletX;
        hero.playerY = 400.0f;
        PlaceBullet(0, c.bulletX, 100.0f, 4, 0.0f, 0.0f);
        RunEnemyPass(0);
        if (c.turns) {
            EXPECT_NEAR(field.enemyBullets[0].vx, 0.0f, 1e-3) << c.bossX << "/" << c.bulletX;
            EXPECT_NEAR(field.enemyBullets[0].vy, 400.0f, 1e-3) << c.bossX << "/" << c.bulletX;
        } else {
            EXPECT_EQ(field.enemyBullets[0].vy, 0.0f) << c.bossX << "/" << c.bulletX;
        }
    }
}

// Room 86 while the guardian chases (state 5 or 6): shots at the floor
// (470) rise as kind 10, shots at the left wall (27) fly right as kind 11.
TEST_F(EnemyBulletsTest, Room86TurnsShotsAtFloorAndWall) {
    gameState.roomId = 86;
    Boss(0, 36, 5, 0);
    PlaceBullet(0, 300.0f, 470.0f, 9);
    PlaceBullet(1, 27.0f, 300.0f, 8);
    PlaceBullet(2, 300.0f, 470.0f, 12);
    RunEnemyPass(0);
    EXPECT_EQ(field.enemyBullets[0].kind, 10);
    EXPECT_NEAR(field.enemyBullets[0].vy, -550.0f, 1e-3);
    EXPECT_EQ(field.enemyBullets[1].kind, 11);
    EXPECT_EQ(field.enemyBullets[1].vx, 550.0f);
    EXPECT_EQ(field.enemyBullets[1].vy, 0.0f);
    EXPECT_EQ(field.enemyBullets[2].kind, 12);
    // Outside the chase nothing turns.
    field.roomEnemies[0].aiState = 4;
    PlaceBullet(3, 300.0f, 470.0f, 9);
    RunEnemyPass(1);
    EXPECT_EQ(field.enemyBullets[3].kind, 9);
}

// ---- Room bullet scripts -----------------------------------------------------

// Room 33's thrown bullets fall along their second velocity while the boss
// is in states 0, 4, 5, 6, 17 or 18: (vx2, vy2) += (0, 680 x 0.02), then
// the position moves by it (x + 2, y + (-200 + 13.6) x 0.02). The boss
// throws into the first 12 slots, and all of them fall, slots 8 to 11
// included; slot 12 does not.
TEST_F(EnemyBulletsTest, Room33ThrownBulletsFallInTheFirstTwelveSlots) {
    gameState.roomId = 33;
    Boss(0, 11, 0, 0);
    for (int slot : {0, 8, 11, 12}) {
        EnemyBullet& b = PlaceBullet(slot, 300.0f, 200.0f, 8);
        b.vx2 = 100.0f;
        b.vy2 = -200.0f;
    }
    RunEnemyPass(0);
    for (int slot : {0, 8, 11}) {
        EXPECT_NEAR(field.enemyBullets[slot].vy2, -186.4f, 1e-3) << slot;
        EXPECT_NEAR(field.enemyBullets[slot].x, 302.0f, 1e-3) << slot;
        EXPECT_NEAR(field.enemyBullets[slot].y, 200.0f - 3.728f, 1e-3) << slot;
    }
    EXPECT_EQ(field.enemyBullets[12].x, 300.0f);
    EXPECT_EQ(field.enemyBullets[12].vy2, -200.0f);
    // In state 1 nothing falls.
    field.roomEnemies[0].aiState = 1;
    const float y = field.enemyBullets[0].y;
    RunEnemyPass(1);
    EXPECT_EQ(field.enemyBullets[0].y, y);
}

// Scripts that test nothing of the enemy run once per live enemy: room 75
// with two live records moves its thrown bullets twice a frame.
TEST_F(EnemyBulletsTest, Room75ScriptRunsOncePerLiveEnemy) {
    gameState.roomId = 75;
    Boss(0, 29, 0, 0);
    Boss(1, 27, 0, 0);
    EnemyBullet& b = PlaceBullet(49, 300.0f, 200.0f, 8);
    b.vx2 = 100.0f;
    EnemyBullet& late = PlaceBullet(50, 300.0f, 200.0f, 8);
    late.vx2 = 100.0f;
    RunEnemyPass(0);
    EXPECT_NEAR(field.enemyBullets[49].x, 304.0f, 1e-3);
    EXPECT_NEAR(field.enemyBullets[49].vy2, 27.2f, 1e-3);
    EXPECT_EQ(field.enemyBullets[50].x, 300.0f);
}

// Room 102 with the boss's three records live: a red ball moves three
// times its second velocity per frame, and gains gravity three times on
// every third frame. One at y 460 is freed in the step that negates its
// vertical speed. A big ball at the floor bursts into five pieces at
// (x, 433) at 700 px/s, 0 to -π by quarter turns.
TEST_F(EnemyBulletsTest, Room102BouncesAndBursts) {
    gameState.roomId = 102;
    Boss(0, 45, 0, 0);
    Boss(1, 46, 0, 0);
    Boss(2, 47, 0, 0);
    EnemyBullet& ball = PlaceBullet(0, 300.0f, 200.0f, 10);
    ball.vx2 = 50.0f;
    EnemyBullet& low = PlaceBullet(1, 300.0f, 460.0f, 10);
    low.vy2 = 100.0f;
    RunEnemyPass(3);
    // vy2: 13.6, 27.2, 40.8; y += (13.6 + 27.2 + 40.8) x 0.02.
    EXPECT_NEAR(field.enemyBullets[0].vy2, 40.8f, 1e-3);
    EXPECT_NEAR(field.enemyBullets[0].y, 201.632f, 1e-3);
    EXPECT_NEAR(field.enemyBullets[0].x, 303.0f, 1e-3);
    EXPECT_EQ(field.enemyBullets[1].active, 0);
    EXPECT_EQ(field.enemyBullets[1].vy2, -100.0f);
    // Frame 4: no gravity; three moves of 40.8 x 0.02.
    RunEnemyPass(4);
    EXPECT_NEAR(field.enemyBullets[0].y, 201.632f + 2.448f, 1e-3);

    ResetField();
    gameState.roomId = 102;
    frameDelta = 0.0f;
    GiveSound(kSndWesternAttack);
    HeadlessSetRecordMask(kRecordSound);
    Boss(0, 45, 0, 0);
    Boss(1, 46, 0, 0);
    Boss(2, 47, 0, 0);
    PlaceBullet(0, 250.0f, 440.0f, 16);
    RunEnemyPass(0);
    EXPECT_EQ(field.enemyBullets[0].kind, 20);
    ASSERT_EQ(ActiveBullets().size(), 5u);
    for (int j = 0; j < 5; ++j) {
        const EnemyBullet& piece = field.enemyBullets[j];
        EXPECT_EQ(piece.x, 250.0f);
        EXPECT_EQ(piece.y, 433.0f);
        EXPECT_EQ(piece.kind, 20);
        EXPECT_EQ(piece.radius, 5.0f);
        EXPECT_EQ(piece.damage, 15);
        EXPECT_NEAR(Speed(piece), 700.0f, 1e-3);
        EXPECT_NEAR(AngleDiff(Heading(piece), -j * M_PI / 4), 0.0, 1e-5) << j;
    }
    EXPECT_EQ(CountPlays(kSndWesternAttack), 1);
}

// Room 86's ring: a kind-4 bullet stops exactly 25 frames after the script
// first sees it and flies at the hero at 350 px/s from its 45th.
TEST_F(EnemyBulletsTest, Room86RingStopsThenHomes) {
    gameState.roomId = 86;
    Boss(0, 36, 3, 0);
    hero.playerX = 300.0f;
    hero.playerY = 500.0f;
    PlaceBullet(0, 300.0f, 200.0f, 4, 100.0f, 0.0f);
    for (int frame = 1; frame <= 24; ++frame) RunEnemyPass(frame);
    EXPECT_EQ(field.enemyBullets[0].counter, 24);
    EXPECT_EQ(field.enemyBullets[0].vx, 100.0f);
    RunEnemyPass(25);
    EXPECT_EQ(field.enemyBullets[0].vx, 0.0f);
    const float stoppedX = field.enemyBullets[0].x;
    for (int frame = 26; frame <= 44; ++frame) RunEnemyPass(frame);
    EXPECT_EQ(field.enemyBullets[0].x, stoppedX);
    hero.playerX = stoppedX;
    RunEnemyPass(45);
    EXPECT_NEAR(field.enemyBullets[0].vx, 0.0f, 1e-3);
    EXPECT_NEAR(field.enemyBullets[0].vy, 350.0f, 1e-3);
}

// The flash of rooms 170 and 171: every bullet (room 171: every arm part)
// is re-aimed at 550 px/s, the release sound plays and the screen is white
// for that one frame only.
TEST_F(EnemyBulletsTest, FlashReaimsForOneFrame) {
    struct Case {
        int32_t room, kind, state, timer, bulletKind;
    };
    const Case cases[] = {{170, 65, 3, 400, 0}, {171, 66, 4, 450, 37}};
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        frameDelta = 0.0f;
        GiveSound(kSndUnlock);
        HeadlessSetRecordMask(kRecordSound | kRecordImage);
        gameState.roomId = c.room;
        Boss(0, c.kind, c.state, c.timer);
        hero.playerX = 500.0f;
        hero.playerY = 200.0f;
        PlaceBullet(0, 300.0f, 200.0f, c.bulletKind, 0.0f, 90.0f);
        PlaceBullet(1, 300.0f, 200.0f, 36, 0.0f, 90.0f);
        RunEnemyPass(0);
        EXPECT_NEAR(field.enemyBullets[0].vx, 550.0f, 1e-3) << c.room;
        EXPECT_NEAR(field.enemyBullets[0].angle, 0.0f, 1e-6) << c.room;
        // Room 171 turns only its arm parts.
        EXPECT_EQ(field.enemyBullets[1].vy, c.room == 171 ? 90.0f : 0.0f) << c.room;
        EXPECT_EQ(CountPlays(kSndUnlock), 1) << c.room;
        ASSERT_EQ(CountBoxes(), 1) << c.room;
        for (const HeadlessCall& call : HeadlessCalls()) {
            if (call.call != "DrawBox") continue;
            EXPECT_EQ(call.x, 0);
            EXPECT_EQ(call.a, 640);
            EXPECT_EQ(call.b, 480);
            EXPECT_EQ(static_cast<unsigned>(call.c), GetColor(255, 255, 255));
        }
        HeadlessClearCalls();
        field.roomEnemies[0].aiTimer += 1;
        RunEnemyPass(1);
        EXPECT_EQ(CountBoxes(), 0) << c.room;
        HeadlessSetRecordMask(0);
    }
}

// Room 150, the knight's final form: in state 2 every bullet stops at its
// 15th frame facing the hero and darts at him at 550 px/s in its 35th to
// 37th; in state 5 it slows along its angle at 200 - counter px/s.
TEST_F(EnemyBulletsTest, Room150StopsDartsAndSlows) {
    gameState.roomId = 150;
    frameDelta = 0.0f;
    Boss(0, 55, 2, 0);
    hero.playerX = 300.0f;
    hero.playerY = 400.0f;
    EnemyBullet& b = PlaceBullet(0, 300.0f, 200.0f, 29, 80.0f, 0.0f);
    b.counter = 14;
    RunEnemyPass(0);
    EXPECT_EQ(field.enemyBullets[0].counter, 15);
    EXPECT_EQ(field.enemyBullets[0].vx, 0.0f);
    EXPECT_NEAR(field.enemyBullets[0].angle, M_PI / 2, 1e-6);
    field.enemyBullets[0].counter = 34;
    RunEnemyPass(1);
    EXPECT_NEAR(field.enemyBullets[0].vy, 550.0f, 1e-3);
    field.enemyBullets[0].counter = 37;
    field.enemyBullets[0].vy = 0.0f;
    RunEnemyPass(2);
    EXPECT_EQ(field.enemyBullets[0].vy, 0.0f);

    field.roomEnemies[0].aiState = 5;
    field.enemyBullets[0].counter = 0;
    field.enemyBullets[0].angle = 0.0f;
    RunEnemyPass(3);
    EXPECT_EQ(field.enemyBullets[0].counter, 1);
    EXPECT_NEAR(field.enemyBullets[0].vx, 199.0f, 1e-3);
    // The knight's second form runs neither.
    field.roomEnemies[0].kind = 54;
    RunEnemyPass(4);
    EXPECT_EQ(field.enemyBullets[0].counter, 1);
}

// Room 153: big shots bounce off x < 67 / x > 733 (angle π - a) and below
// y 520 (angle 2π - a) and fly on at 350 px/s; blue shots turn at the hero
// as the mother's phase 12 begins, each with its sound.
TEST_F(EnemyBulletsTest, Room153BouncesAndHoming) {
    gameState.roomId = 153;
    frameDelta = 0.0f;
    GiveSound(kSndFfbHoming);
    HeadlessSetRecordMask(kRecordSound);
    Boss(0, 58, 0, 1);
    PlaceBullet(0, 60.0f, 300.0f, 29).angle = 0.5f;
    PlaceBullet(1, 300.0f, 530.0f, 29).angle = 0.5f;
    PlaceBullet(2, 300.0f, 100.0f, 30);
    RunEnemyPass(0);
    EXPECT_NEAR(field.enemyBullets[0].angle, 3.14159274f - 0.5f, 1e-6);
    EXPECT_NEAR(Speed(field.enemyBullets[0]), 350.0f, 1e-3);
    EXPECT_NEAR(field.enemyBullets[1].angle, 6.28318548f - 0.5f, 1e-6);
    EXPECT_EQ(field.enemyBullets[2].vx, 0.0f);
    field.roomEnemies[0].aiState = 12;
    RunEnemyPass(1);
    EXPECT_NEAR(Speed(field.enemyBullets[2]), 450.0f, 1e-3);
    EXPECT_NEAR(field.enemyBullets[2].angle, std::atan2(184.0, 0.0), 1e-6);
    EXPECT_EQ(CountPlays(kSndFfbHoming), 1);
}

// Room 147: at frame 180 of the orb phase every bullet above y 600 freezes
// into ice facing the hero, with one sound; at 211 to 213 they fly at him.
TEST_F(EnemyBulletsTest, Room147FreezesThenFires) {
    gameState.roomId = 147;
    frameDelta = 0.0f;
    GiveSound(kSndHoroToEdge);
    HeadlessSetRecordMask(kRecordSound);
    Boss(0, 52, 5, 180);
    hero.playerX = 300.0f;
    hero.playerY = 284.0f;
    PlaceBullet(0, 300.0f, 100.0f, 4, 30.0f, 30.0f).vx2 = 5.0f;
    PlaceBullet(1, 300.0f, 700.0f, 4, 30.0f, 30.0f);
    RunEnemyPass(0);
    EXPECT_EQ(field.enemyBullets[0].kind, 26);
    EXPECT_EQ(field.enemyBullets[0].vx, 0.0f);
    EXPECT_EQ(field.enemyBullets[0].vx2, 0.0f);
    EXPECT_NEAR(field.enemyBullets[0].angle, M_PI / 2, 1e-6);
    EXPECT_EQ(field.enemyBullets[1].kind, 4);
    EXPECT_EQ(CountPlays(kSndHoroToEdge), 1);
    field.roomEnemies[0].aiTimer = 212;
    RunEnemyPass(1);
    EXPECT_NEAR(field.enemyBullets[0].vy, 550.0f, 1e-3);
    EXPECT_EQ(field.enemyBullets[1].vx, 30.0f);
}
