// The enemy pass: the simple behaviours, the hurt gate, the facing rule and
// the drawing by kind with the hurt blink and the tints.
//
// Behaviours are run either through whole frames of the in-game frame (the
// enemy is left out of the terrain, so it moves by exactly the velocity its
// routine set, 0.02 s per frame) or through the enemy pass alone with the
// terrain pass's ground flags set by hand.
#include "action/enemy_drawing.h"
#include "enemy_fixture.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/shake.h"
#include "world/field.h"

namespace {

class EnemiesTest : public EnemyTest {
protected:
    // The hero standing on a floor at y 300, centre (300, 284).
    static void StandHero() { StandHeroOnFloor(300.0f, 300); }
};

}  // namespace

// Three frames of each free-moving behaviour, the hero standing at
// (300, 284). Expected positions from the routines' rules with dt = 0.02:
// - 1: vx = -1, -2, -3 (50 px/s² toward the hero) -> x -= 0.02 x 6 = 0.12.
// - 4: vx = -3.6, -7.2, -10.8 (180 px/s²) -> x -= 0.02 x 21.6 = 0.432.
// - 2: the pull 20 x 0.02 applied twice: vx = -0.8, -1.6, -2.4 -> 0.096.
// - 8: 30 x 0.02 twice: vx = -1.2, -2.4, -3.6 -> 0.144.
// - 5: 1.25 px a frame to the left, not scaled: 3.75.
// - 7: above the hero (within 40 px): vy = 10, 20, 30 -> y += 1.2.
// - 12, 15, 20 in range: the first frame v = s toward the hero, then
//   (0, -2) + s toward him: x -= 3 x 0.02 s, y -= 2 x 0.04.
// - 12 out of range: v = (0, -2) -> y -= 0.12.
// - 13: 200 px/s, right while sideFlag is 0, left while 1: 12 px.
// - 17: 60 px/s, down while sideFlag is 1: 3.6 px.
// - 18 in room 54 (turns down at y <= 109): 100 px/s; 170 below 66 % of
//   maxHp, 240 below 33 %; in room 20 it keeps its direction.
// - 19 after a right-wall hit with vy 0: (-170, -170) -> 10.2 px each way;
//   270 below 41 % of maxHp -> 16.2; beyond the right wall at x 520 with
//   aiState 1 it turns to state 0.
TEST_F(EnemiesTest, SimpleBehavioursMoveByTheirRules) {
    struct Case {
        const char* name;
        int32_t kind, behaviour;
        float x, y;
        uint8_t sideFlag;
        int32_t aiState, hp, maxHp, room;
        float expectX, expectY;
    };
    const Case cases[] = {
        {"still", 2, 0, 400, 284, 0, 0, 30, 0, 20, 400.0f, 284.0f},
        {"slow chaser", 1, 1, 400, 284, 0, 0, 30, 0, 20, 399.88f, 284.0f},
        {"fast chaser", 5, 4, 400, 284, 0, 0, 30, 0, 20, 399.568f, 284.0f},
        {"homing flier", 2, 2, 400, 284, 0, 0, 30, 0, 20, 399.904f, 284.0f},
        {"strong homing flier", 2, 8, 400, 284, 0, 0, 30, 0, 20, 399.856f, 284.0f},
        {"timed pacer", 6, 5, 400, 284, 0, 0, 30, 0, 20, 396.25f, 284.0f},
        {"dropper above the hero", 6, 7, 310, 100, 0, 0, 30, 0, 20, 310.0f, 101.2f},
        {"dropper beside the hero", 6, 7, 400, 100, 0, 0, 30, 0, 20, 400.0f, 100.0f},
        {"swimmer in range", 9, 12, 400, 284, 0, 0, 30, 0, 20, 395.8f, 283.92f},
        {"swimmer out of range", 9, 12, 600, 284, 0, 0, 30, 0, 20, 600.0f, 283.88f},
        {"near pursuer", 13, 15, 400, 284, 0, 0, 30, 0, 20, 397.0f, 283.92f},
        {"pursuer", 38, 20, 700, 284, 0, 0, 30, 0, 20, 694.6f, 283.92f},
        {"runner right", 6, 13, 400, 284, 0, 0, 30, 0, 20, 412.0f, 284.0f},
        {"runner left", 6, 13, 400, 284, 1, 0, 30, 0, 20, 388.0f, 284.0f},
        {"patroller down", 15, 17, 400, 200, 1, 0, 30, 0, 20, 400.0f, 203.6f},
        {"patroller up", 15, 17, 400, 200, 0, 0, 30, 0, 20, 400.0f, 196.4f},
        {"shuttle going up", 2, 18, 400, 200, 0, 0, 30, 0, 54, 400.0f, 194.0f},
        {"shuttle turning down", 2, 18, 400, 100, 0, 0, 30, 0, 54, 400.0f, 106.0f},
        {"shuttle below two thirds", 2, 18, 400, 100, 0, 0, 60, 100, 54, 400.0f, 110.2f},
        {"shuttle below a third", 2, 18, 400, 100, 0, 0, 30, 100, 54, 400.0f, 114.4f},
        {"shuttle without turns", 2, 18, 400, 100, 0, 0, 30, 0, 20, 400.0f, 94.0f},
        {"bouncer off the right wall", 2, 19, 400, 200, 0, 0, 30, 0, 20, 389.8f, 189.8f},
        {"bouncer below 41 %", 2, 19, 400, 200, 0, 0, 40, 100, 20, 383.8f, 183.8f},
        {"bouncer beyond the wall", 2, 19, 520, 200, 0, 1, 30, 0, 20, 509.8f, 189.8f},
    };
    for (const Case& c : cases) {
        ResetField();
        StandHero();
        gameState.roomId = c.room;
        RoomEnemy& e = PlaceEnemy(0, c.kind, c.behaviour, c.x, c.y);
        e.ignoresTerrain = 1;
        e.sideFlag = c.sideFlag;
        e.aiState = c.aiState;
        e.hp = c.hp;
        e.maxHp = c.maxHp;
        StepFor(3);
        EXPECT_EQ(hero.playerX, 300.0f) << c.name;
        EXPECT_EQ(hero.playerY, 284.0f) << c.name;
        EXPECT_EQ(field.roomEnemies[0].state, EnemyActive) << c.name;
        EXPECT_NEAR(field.roomEnemies[0].x, c.expectX, 1e-3) << c.name;
        EXPECT_NEAR(field.roomEnemies[0].y, c.expectY, 1e-3) << c.name;
    }
}

// The aimed minion takes 170 px/s toward the hero plus a random spread in
// each of its first three frames, then flies on straight. With the spread
// drawn as GetRand 5000 (offset 0) it flies straight at the hero: 3.4 px a
// frame to the left. A later spread no longer changes its course.
TEST_F(EnemiesTest, AimedMinionAimsInItsFirstThreeFrames) {
    StandHero();
    RoomEnemy& e = PlaceEnemy(0, 2, 10, 400.0f, 284.0f);
    e.ignoresTerrain = 1;
    HeadlessQueueRand({5000, 5000, 5000, 10000, 10000});
    StepFor(3);
    EXPECT_NEAR(field.roomEnemies[0].x, 400.0f - 10.2f, 1e-3);
    EXPECT_NEAR(field.roomEnemies[0].vx, -170.0f, 1e-3);
    EXPECT_EQ(field.roomEnemies[0].aiTimer, 3);
    StepFor(2);
    EXPECT_NEAR(field.roomEnemies[0].vx, -170.0f, 1e-3);
    EXPECT_NEAR(field.roomEnemies[0].vy, 0.0f, 1e-3);
    EXPECT_NEAR(field.roomEnemies[0].x, 400.0f - 17.0f, 1e-3);
}

// A minion set up with aiTimer above 2 never aims and keeps its velocity.
TEST_F(EnemiesTest, MinionPastItsAimKeepsItsVelocity) {
    RoomEnemy& e = PlaceEnemy(0, 2, 10, 400.0f, 284.0f);
    e.aiTimer = 3;
    e.vx = 12.0f;
    e.vy = -5.0f;
    RunEnemyPass(0);
    EXPECT_EQ(field.roomEnemies[0].vx, 12.0f);
    EXPECT_EQ(field.roomEnemies[0].vy, -5.0f);
    EXPECT_EQ(field.roomEnemies[0].aiTimer, 3);
}

// From aiTimer 0 the pacer goes 119 frames left, stands one frame (t -120),
// goes 239 frames right, stands (t -360, when the timer restarts at 120),
// then goes left again: 400 - 148.75 = 251.25, + 298.75 = 550.
TEST_F(EnemiesTest, TimedPacerCycle) {
    PlaceEnemy(0, 6, 5, 400.0f, 284.0f);
    int32_t frame = 0;
    for (int k = 0; k < 119; ++k) RunEnemyPass(frame++);
    EXPECT_EQ(field.roomEnemies[0].x, 251.25f);
    RunEnemyPass(frame++);
    EXPECT_EQ(field.roomEnemies[0].x, 251.25f);
    EXPECT_EQ(field.roomEnemies[0].aiTimer, -120);
    for (int k = 0; k < 239; ++k) RunEnemyPass(frame++);
    EXPECT_EQ(field.roomEnemies[0].x, 550.0f);
    RunEnemyPass(frame++);
    EXPECT_EQ(field.roomEnemies[0].x, 550.0f);
    EXPECT_EQ(field.roomEnemies[0].aiTimer, 120);
    RunEnemyPass(frame++);
    EXPECT_EQ(field.roomEnemies[0].x, 548.75f);
}

// The ground behaviours read the terrain pass's flags: a jumper jumps once
// per landing within 200 px, a hopper hops toward the side it faces within
// 340 px and stands still otherwise.
TEST_F(EnemiesTest, JumpersAndHoppersLeaveTheGround) {
    // Jumper 150 px from the hero, standing: one jump of -200 px/s.
    RoomEnemy& jumper = PlaceEnemy(0, 4, 3, 450.0f, 284.0f);
    jumper.vy = 0.0f;
    field.enemyOnGround[0] = 1;
    RunEnemyPass(0);
    EXPECT_EQ(field.enemyJumping[0], 1);
    EXPECT_EQ(field.enemyOnGround[0], 0);
    EXPECT_EQ(field.roomEnemies[0].vy, -200.0f);
    // Still in the air: no second jump.
    RunEnemyPass(1);
    EXPECT_EQ(field.roomEnemies[0].vy, -200.0f);
    // Standing 200 px away (d² = 40000, not below it): no jump.
    ResetField();
    PlaceEnemy(0, 4, 3, 500.0f, 284.0f);
    field.enemyOnGround[0] = 1;
    RunEnemyPass(0);
    EXPECT_EQ(field.enemyJumping[0], 0);
    EXPECT_EQ(field.roomEnemies[0].vy, 0.0f);

    // Hoppers 300 px from the hero, facing left and right.
    ResetField();
    RoomEnemy& left = PlaceEnemy(0, 10, 11, 600.0f, 284.0f);
    left.facing = 1;
    RoomEnemy& right = PlaceEnemy(1, 4, 11, 0.0f, 284.0f);
    right.facing = 1;  // faces away from the hero: it hops away
    RoomEnemy& far = PlaceEnemy(2, 5, 11, 700.0f, 284.0f);
    far.vx = 30.0f;
    far.vy = 10.0f;
    field.enemyOnGround[0] = field.enemyOnGround[1] = field.enemyOnGround[2] = 1;
    RunEnemyPass(0);
    EXPECT_EQ(field.roomEnemies[0].vx, -50.0f);
    EXPECT_EQ(field.roomEnemies[0].vy, -120.0f);
    EXPECT_EQ(field.enemyJumping[0], 1);
    EXPECT_EQ(field.roomEnemies[1].vx, -50.0f);
    // ... and is then turned toward the hero for the next hop.
    EXPECT_EQ(field.roomEnemies[1].facing, 0);
    // 400 px away it only stands.
    EXPECT_EQ(field.roomEnemies[2].vx, 0.0f);
    EXPECT_EQ(field.roomEnemies[2].vy, 0.0f);
    EXPECT_EQ(field.enemyJumping[2], 0);
}

// The black cannon jumps like a jumper and keeps the cannon's 120-frame
// cycle in aiTimer.
TEST_F(EnemiesTest, BlackCannonKeepsItsCycleWhileJumping) {
    RoomEnemy& e = PlaceEnemy(0, 59, 3, 800.0f, 284.0f);
    e.aiTimer = 118;
    e.nextShotTime = kNeverFires;
    RunEnemyPass(0);
    EXPECT_EQ(field.roomEnemies[0].aiTimer, 119);
    RunEnemyPass(1);
    EXPECT_EQ(field.roomEnemies[0].aiTimer, 0);
}

// The ledge walker: on its floor it walks at 50 px/s by its side flag; once
// off it steps 3 px back, turns, and sets its own facing, which the pass
// then leaves alone.
TEST_F(EnemiesTest, LedgeWalkerTurnsAtTheEndOfItsFloor) {
    RoomEnemy& e = PlaceEnemy(0, 1, 16, 200.0f, 284.0f);
    e.sideFlag = 1;
    e.facing = 0;
    field.enemyOnGround[0] = 1;
    RunEnemyPass(0);
    EXPECT_EQ(field.roomEnemies[0].vx, 50.0f);
    EXPECT_EQ(field.roomEnemies[0].x, 200.0f);
    EXPECT_EQ(field.roomEnemies[0].facing, 0);
    field.enemyOnGround[0] = 0;
    RunEnemyPass(1);
    EXPECT_EQ(field.roomEnemies[0].x, 197.0f);
    EXPECT_EQ(field.roomEnemies[0].sideFlag, 0);
    EXPECT_EQ(field.roomEnemies[0].vx, -50.0f);
    EXPECT_EQ(field.enemyOnGround[0], 1);
    // Facing left although the hero is to its right.
    EXPECT_EQ(field.roomEnemies[0].facing, 1);
}

// A walker on a real floor: the slow chaser walks toward the hero and stays
// on its floor line.
TEST_F(EnemiesTest, ChaserWalksAlongItsFloorTowardTheHero) {
    StandHero();
    PlaceEnemy(0, 1, 1, 420.0f, 284.0f);
    StepFor(30);
    EXPECT_LT(field.roomEnemies[0].x, 420.0f);
    EXPECT_LT(field.roomEnemies[0].vx, 0.0f);
    EXPECT_NEAR(field.roomEnemies[0].y, 284.0f, 4.0f);
    EXPECT_EQ(field.roomEnemies[0].sideFlag, 0);
}

// The swimmer stays below the water surface of rooms 28, 30, 51 and 53 and
// nowhere else (room 29 and room 94 have none for it).
TEST_F(EnemiesTest, SwimmerStaysUnderTheSurface) {
    struct Case {
        int32_t room;
        float y, expectY;
    };
    const Case cases[] = {{28, 390.0f, 400.0f}, {30, 300.0f, 366.0f}, {51, 650.0f, 700.0f},
                          {53, 470.0f, 480.0f}, {29, 300.0f, 300.0f}, {94, 300.0f, 300.0f}};
    for (const Case& c : cases) {
        ResetField();
        gameState.roomId = c.room;
        hero.playerX = 300.0f;
        hero.playerY = c.y;
        PlaceEnemy(0, 9, 12, 400.0f, c.y);
        RunEnemyPass(0);
        EXPECT_EQ(field.roomEnemies[0].y, c.expectY) << "room " << c.room;
    }
}

// Behaviour 19's wall tests are strict: at exactly x 515 or y 68 the state
// is kept; a later wall test overrides an earlier one.
TEST_F(EnemiesTest, BoxBouncerWallTestsAreStrict) {
    struct Case {
        float x, y;
        int32_t state;
        int32_t expectState;
    };
    const Case cases[] = {
        {515.0f, 200.0f, 1, 1}, {400.0f, 68.0f, 0, 0}, {125.0f, 200.0f, 2, 2},
        {400.0f, 67.0f, 0, 1},  {400.0f, 276.0f, 0, 2}, {124.0f, 60.0f, 0, 3}, {516.0f, 280.0f, 1, 0},
    };
    for (const Case& c : cases) {
        ResetField();
        RoomEnemy& e = PlaceEnemy(0, 2, 19, c.x, c.y);
        e.aiState = c.state;
        RunEnemyPass(0);
        EXPECT_EQ(field.roomEnemies[0].aiState, c.expectState) << c.x << "," << c.y;
    }
}

// Behaviour 0's beats: the cannon's 120-frame cycle restarts at 0, the
// meteor core plays its ignition every 60 frames.
TEST_F(EnemiesTest, StillKindsKeepTheirBeat) {
    GiveSound(kSndFfbIgnite);
    HeadlessSetRecordMask(kRecordSound);
    RoomEnemy& cannon = PlaceEnemy(0, 39, 0, 800.0f, 284.0f);
    cannon.aiTimer = 119;
    cannon.nextShotTime = kNeverFires;
    RoomEnemy& core = PlaceEnemy(1, 28, 0, 900.0f, 284.0f);
    core.aiTimer = 58;
    core.nextShotTime = kNeverFires;
    RunEnemyPass(0);
    EXPECT_EQ(field.roomEnemies[0].aiTimer, 0);
    EXPECT_EQ(field.roomEnemies[1].aiTimer, 59);
    EXPECT_EQ(CountPlays(kSndFfbIgnite), 0);
    RunEnemyPass(1);
    EXPECT_EQ(field.roomEnemies[1].aiTimer, 0);
    EXPECT_EQ(CountPlays(kSndFfbIgnite), 1);
}

// The hurt gate: a hurt kind 15 freezes (its velocity is not renewed), kinds
// 11 and 5 keep acting; the frozen ones are still turned toward the hero.
TEST_F(EnemiesTest, HurtGateFreezesAllButTheKeepsActingKinds) {
    struct Case {
        int32_t kind;
        bool acts;
        int32_t facing;  // kind 11 turns itself
    };
    const Case cases[] = {{15, false, 0}, {11, true, 1}, {5, true, 0}, {1, false, 0}};
    for (const Case& c : cases) {
        ResetField();
        RoomEnemy& e = PlaceEnemy(0, c.kind, 13, 200.0f, 284.0f);
        e.hurt = 1;
        e.facing = 1;
        e.nextShotTime = kNeverFires;
        RunEnemyPass(0);
        EXPECT_EQ(field.roomEnemies[0].vx, c.acts ? 200.0f : 0.0f) << "kind " << c.kind;
        EXPECT_EQ(field.roomEnemies[0].facing, c.facing) << "kind " << c.kind;
    }
}

// The facing rule: mirrored at or right of the hero, except for the kinds
// and behaviours (in some states) that keep their facing.
TEST_F(EnemiesTest, FacingRule) {
    struct Case {
        const char* name;
        int32_t kind, behaviour, state, timer;
        float x;
        int32_t facing, expect;
    };
    const Case cases[] = {
        {"right of the hero", 1, 0, 0, 0, 400.0f, 0, 1},
        {"at the hero's x", 1, 0, 0, 0, 300.0f, 0, 1},
        {"left of the hero", 1, 0, 0, 0, 200.0f, 1, 0},
        {"kind 7", 7, 0, 0, 0, 200.0f, 1, 1},
        {"kind 8", 8, 0, 0, 0, 200.0f, 1, 1},
        {"kind 11", 11, 0, 0, 0, 200.0f, 1, 1},
        {"kind 56", 56, 0, 0, 0, 200.0f, 1, 1},
        {"kind 57", 57, 0, 0, 0, 200.0f, 1, 1},
        {"kind 63", 63, 0, 0, 0, 200.0f, 1, 1},
        {"kind 64", 64, 0, 0, 0, 200.0f, 1, 1},
        {"behaviour 23", 1, 23, 0, 0, 200.0f, 1, 1},
        {"behaviour 32", 1, 32, 6, 0, 200.0f, 1, 1},  // a state whose routine leaves the facing alone
        {"behaviour 36", 1, 36, 0, 0, 200.0f, 1, 1},
        {"behaviour 39", 1, 39, 0, 0, 200.0f, 1, 1},
        {"behaviour 22 state 1", 1, 22, 1, 0, 200.0f, 1, 1},
        {"behaviour 22 state 0", 1, 22, 0, 0, 200.0f, 1, 0},
        {"behaviour 48 state 12", 1, 48, 12, 0, 200.0f, 1, 1},
        {"behaviour 48 state 11", 1, 48, 11, 0, 200.0f, 1, 0},
        // The routine counts its timer before the rule looks: these start
        // one below the timer the rule sees.
        {"behaviour 47 state 10 t 45", 1, 47, 10, 44, 200.0f, 1, 1},
        {"behaviour 47 state 10 t 46", 1, 47, 10, 45, 200.0f, 1, 0},
        {"behaviour 47 state 10 t 344", 1, 47, 10, 343, 200.0f, 1, 0},
        {"behaviour 47 state 10 t 345", 1, 47, 10, 344, 200.0f, 1, 1},
        {"behaviour 47 state 9", 1, 47, 9, 45, 200.0f, 1, 0},
        {"no routine (24)", 1, 24, 0, 0, 200.0f, 1, 0},
        {"outside 0..48", 1, 77, 0, 0, 200.0f, 1, 0},
    };
    for (const Case& c : cases) {
        ResetField();
        RoomEnemy& e = PlaceEnemy(0, c.kind, c.behaviour, c.x, 284.0f);
        e.aiState = c.state;
        e.aiTimer = c.timer;
        // Counters far from their ends, so the routines stay in the state.
        e.aiCount = 200;
        e.aiCount2 = 200;
        e.facing = c.facing;
        e.nextShotTime = kNeverFires;
        RunEnemyPass(0);
        EXPECT_EQ(field.roomEnemies[0].facing, c.expect) << c.name;
    }
}

// A record stands still where its behaviour has no routine (24), but it is
// still drawn.
TEST_F(EnemiesTest, RecordsWithoutARoutineStandStillAndAreDrawn) {
    GiveImage(kImgEnemyEggBoss);
    HeadlessSetRecordMask(kRecordImage);
    RoomEnemy& e = PlaceEnemy(0, 7, 24, 400.0f, 284.0f);
    e.vx = 15.0f;
    e.aiState = 0;
    RunEnemyPass(0);
    EXPECT_EQ(field.roomEnemies[0].x, 400.0f);
    EXPECT_EQ(field.roomEnemies[0].vx, 15.0f);
    EXPECT_EQ(DrawsOf(kImgEnemyEggBoss, 4).size(), 1u);
}

// The pass visits slots below the count only, skips inactive ones, and
// with no slots in use runs neither enemies nor bullets.
TEST_F(EnemiesTest, PassVisitsLiveSlotsBelowTheCount) {
    GiveImage(kImgEnemyMinorEgg);
    HeadlessSetRecordMask(kRecordImage);
    PlaceEnemy(0, 1, 13, 400.0f, 284.0f);
    PlaceEnemy(1, 1, 13, 450.0f, 284.0f).state = 2;
    PlaceEnemy(2, 1, 13, 500.0f, 284.0f);
    field.roomEnemyCount = 2;
    RunEnemyPass(0);
    EXPECT_EQ(field.roomEnemies[0].vx, 200.0f);
    EXPECT_EQ(field.roomEnemies[1].vx, 0.0f);
    EXPECT_EQ(field.roomEnemies[2].vx, 0.0f);
    EXPECT_EQ(DrawsOf(kImgEnemyMinorEgg).size(), 1u);
}

// ---- Drawing ----------------------------------------------------------------

// A hurt enemy shows only in frames with an even frameCounter; a well one
// in every frame. Kind 6 is mirrored whatever its facing while well, and
// follows its facing while hurt; kinds 60 and 62 are never mirrored.
TEST_F(EnemiesTest, HurtEnemiesBlinkAndSomeKindsKeepTheirMirror) {
    struct Case {
        int32_t kind;
        ImageId strip;
        uint8_t hurt;
        int32_t frame;
        size_t draws;
        int mirror;
    };
    const Case cases[] = {
        {1, kImgEnemyMinorEgg, 0, 1, 1, 0}, {1, kImgEnemyMinorEgg, 1, 1, 0, 0},
        {1, kImgEnemyMinorEgg, 1, 2, 1, 0}, {15, kImgEnemyBlue05, 1, 3, 0, 0},
        {6, kImgEnemyUrchin, 0, 1, 1, 1},   {6, kImgEnemyUrchin, 1, 2, 1, 0},
        {60, kImgEnemyWhiteUrchin, 0, 1, 1, 0}, {62, kImgEnemyDt3, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(c.strip);
        HeadlessSetRecordMask(kRecordImage);
        // Left of the hero: the facing rule gives facing 0.
        RoomEnemy& e = PlaceEnemy(0, c.kind, 0, 200.0f, 284.0f);
        e.hurt = c.hurt;
        e.nextShotTime = kNeverFires;
        RunEnemyPass(c.frame);
        const auto draws = DrawsOf(c.strip);
        ASSERT_EQ(draws.size(), c.draws) << "kind " << c.kind << " frame " << c.frame;
        if (c.draws == 1) {
            EXPECT_EQ(draws[0].b, c.mirror) << "kind " << c.kind;
            EXPECT_EQ(draws[0].x, 200) << "kind " << c.kind;
            EXPECT_EQ(draws[0].y, 284) << "kind " << c.kind;
        }
        HeadlessSetRecordMask(0);
    }
}

// The jumpers' pictures: kind 4 shows frame 2 while jumping but animates
// while hurt; kind 10 animates slower while jumping but shows frame 2 while
// hurt and jumping.
TEST_F(EnemiesTest, JumpersDrawByJumpAndHurt) {
    struct Case {
        int32_t kind;
        ImageId strip;
        uint8_t hurt;
        int32_t jumping;
        int expectFrame;
    };
    const Case cases[] = {
        {4, kImgEnemyJumpman, 0, 1, 2},       // the jump's still frame
        {4, kImgEnemyJumpman, 1, 1, 1},       // hurt: frames 0-2 at 5 fps
        {4, kImgEnemyJumpman, 0, 0, 1},       // walking: frames 0-2 at 5 fps
        {10, kImgEnemyJumpmanLv2, 0, 1, 0},   // jumping: frames 0-2 at 3 fps
        {10, kImgEnemyJumpmanLv2, 1, 1, 2},   // hurt and jumping: frame 2
        {10, kImgEnemyJumpmanLv2, 1, 0, 1},   // hurt, walking: 5 fps
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(c.strip);
        HeadlessSetRecordMask(kRecordImage);
        RoomEnemy& e = PlaceEnemy(0, c.kind, 0, 400.0f, 284.0f);
        e.hurt = c.hurt;
        field.enemyJumping[0] = c.jumping;
        // At 101000 ms the 5-fps cycle shows frame 505 % 3 = 1 and the
        // 3-fps one frame 303 % 3 = 0.
        HeadlessSetClock(101000);
        RunEnemyPass(0);
        const auto draws = DrawsOf(c.strip);
        ASSERT_EQ(draws.size(), 1u) << "kind " << c.kind;
        EXPECT_EQ(draws[0].handle, StripHandles(c.strip)[c.expectFrame]) << "kind " << c.kind;
        HeadlessSetRecordMask(0);
    }
}

// The Ganymede bosses tint themselves red with SetDrawBright and restore
// full brightness after the draw; values past 255 are clamped by the
// library.
TEST_F(EnemiesTest, GanymedeTints) {
    struct Case {
        int32_t kind, state, timer;
        int green;  // and blue, as drawn
        int frame;
    };
    const Case cases[] = {
        {11, 12, 50, 100, 8},   // (255, 2t, 2t)
        {11, 18, 20, 95, 8},    // (255, 2t + 55, 2t + 55)
        {37, 10, 10, 235, 8},   // (255, 255 - 2t, 255 - 2t)
        {37, 12, 200, 255, 8},  // (255, t + 75, ...) = 275, clamped
        {37, 12, 30, 105, 8},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(kImgGanymede);
        GiveImage(kImgEnemyMinorEgg);
        HeadlessSetRecordMask(kRecordImage);
        RoomEnemy& e = PlaceEnemy(0, c.kind, 0, 400.0f, 284.0f);
        e.aiState = c.state;
        e.aiTimer = c.timer;
        e.nextShotTime = kNeverFires;
        PlaceEnemy(1, 1, 0, 450.0f, 284.0f);
        RunEnemyPass(0);
        const auto boss = DrawsOf(kImgGanymede, c.frame);
        ASSERT_EQ(boss.size(), 1u) << "kind " << c.kind << " state " << c.state;
        EXPECT_EQ(boss[0].brightR, 255);
        EXPECT_EQ(boss[0].brightG, c.green) << "kind " << c.kind << " state " << c.state;
        EXPECT_EQ(boss[0].brightB, c.green);
        // The next enemy is drawn at full brightness again.
        const auto next = DrawsOf(kImgEnemyMinorEgg);
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(next[0].brightG, 255);
        HeadlessSetRecordMask(0);
    }
    // State 11 of kind 37: (255, 0, 0) over frames 2-3.
    ResetField();
    HeadlessClearCalls();
    GiveImage(kImgGanymede);
    HeadlessSetRecordMask(kRecordImage);
    RoomEnemy& e = PlaceEnemy(0, 37, 0, 400.0f, 284.0f);
    e.aiState = 11;
    e.nextShotTime = kNeverFires;
    RunEnemyPass(0);
    const auto red = DrawsOf(kImgGanymede);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_TRUE(red[0].handle == StripHandles(kImgGanymede)[2] || red[0].handle == StripHandles(kImgGanymede)[3]);
    EXPECT_EQ(red[0].brightG, 0);
    EXPECT_EQ(red[0].brightB, 0);
}

// The somersault of kind 11 (state 1) turns a quarter per step; state 13
// turns the other way (steps 1 and 3 exchange their angles).
TEST_F(EnemiesTest, GanymedeSomersaultAngles) {
    struct Case {
        int32_t state, timer;
        double angle;
        int firstFrame;
    };
    const Case cases[] = {
        {1, 0, 0.0, 0}, {1, 1, 1.5707963267949, 0}, {1, 2, 3.1415926535898, 0}, {1, 3, 4.7123889803847, 2},
        {1, 4, 0.0, 0}, {13, 1, 4.7123889803847, 0}, {13, 3, 1.5707963267949, 2},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(kImgGanymede);
        HeadlessSetRecordMask(kRecordImage);
        RoomEnemy& e = PlaceEnemy(0, 11, 0, 400.0f, 284.0f);
        e.aiState = c.state;
        e.aiTimer = c.timer;
        e.nextShotTime = kNeverFires;
        RunEnemyPass(0);
        const auto draws = DrawsOf(kImgGanymede);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_DOUBLE_EQ(draws[0].angle, c.angle) << c.state << "/" << c.timer;
        const int32_t* h = StripHandles(kImgGanymede);
        EXPECT_TRUE(draws[0].handle == h[c.firstFrame] || draws[0].handle == h[c.firstFrame + 1]);
        HeadlessSetRecordMask(0);
    }
    // Step 5 of the somersault draws nothing.
    ResetField();
    HeadlessClearCalls();
    GiveImage(kImgGanymede);
    HeadlessSetRecordMask(kRecordImage);
    RoomEnemy& e = PlaceEnemy(0, 11, 0, 400.0f, 284.0f);
    e.aiState = 1;
    e.aiTimer = 5;
    e.nextShotTime = kNeverFires;
    RunEnemyPass(0);
    EXPECT_TRUE(DrawsOf(kImgGanymede).empty());
}

// Spin, bob and recoil: kind 14 turns once every 100 frames (frame 25: a
// quarter turn); kind 53 floats 10 px with a 120-frame period (frame 30:
// sin(π/2), 10 px down); the cannon shows its recoil frames by its cycle.
TEST_F(EnemiesTest, SpinBobAndCannonRecoil) {
    GiveImage(kImgEnemyBlue03Draft21);
    GiveImage(kImgEnemyKnightForm1);
    GiveImage(kImgEnemyCannon);
    HeadlessSetRecordMask(kRecordImage);
    PlaceEnemy(0, 14, 0, 400.0f, 284.0f).nextShotTime = kNeverFires;
    PlaceEnemy(1, 53, 0, 500.0f, 200.0f).nextShotTime = kNeverFires;
    RoomEnemy& cannon = PlaceEnemy(2, 39, 0, 600.0f, 284.0f);
    cannon.nextShotTime = kNeverFires;
    cannon.aiTimer = 4;  // the pass counts it to 5 first: frame 1
    RunEnemyPass(25);
    auto spin = DrawsOf(kImgEnemyBlue03Draft21);
    ASSERT_EQ(spin.size(), 1u);
    EXPECT_NEAR(spin[0].angle, 25 * 6.2831853071796 / 100, 1e-12);
    EXPECT_EQ(DrawsOf(kImgEnemyCannon, 1).size(), 1u);
    HeadlessClearCalls();
    field.roomEnemies[2].aiTimer = 14;  // -> 15: frame 2
    RunEnemyPass(30);
    auto bob = DrawsOf(kImgEnemyKnightForm1);
    ASSERT_EQ(bob.size(), 1u);
    EXPECT_EQ(bob[0].y, 210);  // 200 + 10 sin(30 x 0.0523598790), the float product being π/2
    EXPECT_EQ(DrawsOf(kImgEnemyCannon, 2).size(), 1u);
    HeadlessClearCalls();
    field.roomEnemies[2].aiTimer = 20;  // -> 21: frame 0
    RunEnemyPass(31);
    EXPECT_EQ(DrawsOf(kImgEnemyCannon, 0).size(), 1u);
}

// The room-33 core draws its pool as a blue box at alpha 80 over the screen
// rectangle (512, 44)-(578, 319), and blending is off again afterwards.
TEST_F(EnemiesTest, ShootingStarCoreDrawsItsPool) {
    GiveImage(kImgEnemyShootingStarCore);
    GiveImage(kImgEnemyMinorEgg);
    HeadlessSetRecordMask(kRecordImage);
    PlaceEnemy(0, 33, 0, 400.0f, 284.0f).nextShotTime = kNeverFires;
    PlaceEnemy(1, 1, 0, 450.0f, 284.0f);
    RunEnemyPass(0);
    int boxes = 0;
    for (const HeadlessCall& c : HeadlessCalls()) {
        if (c.call != "DrawBox") continue;
        ++boxes;
        EXPECT_EQ(c.x, 512);
        EXPECT_EQ(c.y, 44);
        EXPECT_EQ(c.a, 578);
        EXPECT_EQ(c.b, 319);
        EXPECT_EQ(static_cast<unsigned>(c.c), GetColor(112, 112, 255));
        EXPECT_EQ(c.blendMode, 1);
        EXPECT_EQ(c.blendParam, 80);
    }
    EXPECT_EQ(boxes, 1);
    const auto next = DrawsOf(kImgEnemyMinorEgg);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].blendMode, 0);
}

// Kinds 24, 46 and 47 draw nothing themselves; the spider (kind 45) draws
// its rod at slot 1's height and its special at slot 2's, all on slot 0's
// x, with the shake.
TEST_F(EnemiesTest, SpiderDrawsItsPartsFromItsCompanions) {
    GiveImage(kImgEnemySpider);
    GiveImage(kImgEnemySpiderRod);
    GiveImage(kImgEnemySpiderSpecial);
    GiveImage(kImgEnemyJoint);
    HeadlessSetRecordMask(kRecordImage);
    screenShake.shakeOffsetX = 2;
    screenShake.shakeOffsetY = -3;
    PlaceEnemy(0, 45, 0, 500.0f, 360.0f).nextShotTime = kNeverFires;  // standing still
    PlaceEnemy(1, 46, 0, 500.0f, 240.0f).nextShotTime = kNeverFires;
    PlaceEnemy(2, 47, 0, 500.0f, 100.0f).nextShotTime = kNeverFires;
    PlaceEnemy(3, 24, 0, 500.0f, 100.0f).nextShotTime = kNeverFires;
    HeadlessQueueRand({5000});  // the special's tremble: 0
    RunEnemyPass(0);
    const auto body = DrawsOf(kImgEnemySpider);
    const auto rod = DrawsOf(kImgEnemySpiderRod);
    const auto special = DrawsOf(kImgEnemySpiderSpecial);
    const auto joint = DrawsOf(kImgEnemyJoint);
    ASSERT_EQ(body.size(), 1u);
    ASSERT_EQ(rod.size(), 1u);
    ASSERT_EQ(special.size(), 1u);
    ASSERT_EQ(joint.size(), 1u);
    EXPECT_EQ(body[0].x, 502);
    EXPECT_EQ(body[0].y, 357);
    EXPECT_EQ(rod[0].y, 237);
    EXPECT_EQ(special[0].y, 97);
    EXPECT_EQ(joint[0].y, 347);
    // Nothing else was drawn: slots 1 to 3 draw nothing of their own.
    int draws = 0;
    for (const HeadlessCall& c : HeadlessCalls()) draws += c.call == "DrawRotaGraph" ? 1 : 0;
    EXPECT_EQ(draws, 4);
}

// The last boss's first form turns its one picture by state and counter,
// and draws nothing while a counter it reads is negative.
TEST_F(EnemiesTest, LastBossFirstFormAngles) {
    struct Case {
        int32_t state, count;
        bool drawn;
        double angle;
    };
    const Case cases[] = {
        {0, 0, true, 0.0},   {1, 1, true, 1.5707963267949}, {1, 5, true, 3.1415926535898},
        {3, 2, true, -3.1415926535898}, {3, 1, true, 0.0}, {5, 3, true, -1.5707963267949},
        {8, 0, true, -1.5707963267949}, {8, 2, true, 0.0}, {1, -1, false, 0.0}, {13, 0, false, 0.0},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(kImgEnemyLastBoss1);
        HeadlessSetRecordMask(kRecordImage);
        RoomEnemy& e = PlaceEnemy(0, 64, 0, 400.0f, 284.0f);
        e.aiState = c.state;
        e.aiCount = c.count;
        e.nextShotTime = kNeverFires;
        RunEnemyPass(0);
        const auto draws = DrawsOf(kImgEnemyLastBoss1);
        ASSERT_EQ(draws.size(), c.drawn ? 1u : 0u) << c.state << "/" << c.count;
        if (c.drawn) {
            EXPECT_DOUBLE_EQ(draws[0].angle, c.angle) << c.state << "/" << c.count;
        }
        HeadlessSetRecordMask(0);
    }
}

// State pictures of some bosses: the frame chosen by state and counters.
TEST_F(EnemiesTest, BossFramesByState) {
    struct Case {
        const char* name;
        int32_t kind;
        ImageId strip;
        int32_t state, timer, count, count2;
        int frame;  // -1: nothing drawn
    };
    const Case cases[] = {
        {"egg boss resting", 7, kImgEnemyEggBoss, 0, 0, 0, 0, 4},
        {"egg boss landed", 7, kImgEnemyEggBoss, 12, 0, 0, 0, 3},
        {"bat boss swooping", 8, kImgEnemyBossBat, 8, 0, 0, 0, 3},
        {"bat boss still", 8, kImgEnemyBossBat, 16, 0, 0, 0, 0},
        {"buddha state 2", 23, kImgEnemyBuddha, 2, 0, 0, 0, 1},
        {"box open", 35, kImgEnemyBox, 4, 300, 0, 0, 1},
        {"box shut", 35, kImgEnemyBox, 4, 299, 0, 0, 0},
        {"ninja throwing", 36, kImgEnemyNinja, 0, 1, 22, 0, 4},
        {"ninja past its throw", 36, kImgEnemyNinja, 0, 1, 40, 0, -1},
        {"ninja leaping", 36, kImgEnemyNinja, 1, 0, 12, 0, 5},
        {"horo stance", 50, kImgHoro, 8, 140, 0, 0, 2},
        {"horo before the blow", 50, kImgHoro, 7, 10, 0, 0, 9},
        {"tekken landed", 51, kImgTekkenStanding, 8, 0, 0, 0, 3},
        {"tekken bows", 51, kImgTekkenStanding, 4, 0, 0, 2, 1},
        {"mother", 58, kImgEnemyMother, 13, 0, 0, 0, 2},
        {"gold egg", 63, kImgEnemyGoldEgg, 1, 0, 1, 0, 3},
        {"gold egg falling", 63, kImgEnemyGoldEgg, 2, 0, 0, 0, 4},
        {"second form state 8", 65, kImgEnemyLastBoss2, 8, 285, 0, 0, 1},
        {"second form state 9", 65, kImgEnemyLastBoss2, 9, 0, 120, 0, 4},
        {"final form state 11", 66, kImgEnemyLastBoss3, 11, 0, 0, 0, 4},
    };
    for (const Case& c : cases) {
        ResetField();
        HeadlessClearCalls();
        GiveImage(c.strip);
        HeadlessSetRecordMask(kRecordImage);
        RoomEnemy& e = PlaceEnemy(0, c.kind, 0, 400.0f, 284.0f);
        e.aiState = c.state;
        e.aiTimer = c.timer;
        e.aiCount = c.count;
        e.aiCount2 = c.count2;
        e.nextShotTime = kNeverFires;
        if (c.kind == 51 && c.state == 8) e.y = 120.0f;
        RunEnemyPass(0);
        const auto draws = DrawsOf(c.strip);
        if (c.frame < 0) {
            EXPECT_TRUE(draws.empty()) << c.name;
        } else {
            ASSERT_EQ(draws.size(), 1u) << c.name;
            EXPECT_EQ(draws[0].handle, StripHandles(c.strip)[c.frame]) << c.name;
        }
        HeadlessSetRecordMask(0);
    }
}
