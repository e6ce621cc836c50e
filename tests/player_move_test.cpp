// The hero's physics through whole in-game frames: running and friction,
// jumps and the mid-air jump, the variable jump height, slides, dives, the
// air dash, head bumps, walls and lift lines.
//
// Every expected number is worked out from the movement rules with
// frameDelta = 0.02: a speed v moves the hero 0.02·v pixels in a frame;
// gravity adds 680 · 0.02 = 13.6 px/s per airborne frame (420 · 0.02 = 8.4
// under water).
#include <cmath>

#include "action/terrain_pass.h"
#include "field_fixture.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/field.h"

namespace {

class PlayerMoveTest : public FieldTest {};

constexpr float kFloorY = 300.0f;
constexpr float kStandY = kFloorY - 16.0f;

}  // namespace

// Holding Right adds the run acceleration every frame up to the limit;
// letting go takes off the friction every frame, and a speed below 5 stops.
TEST_F(PlayerMoveTest, RunAccelerationAndFrictionOverWholePasses) {
    struct Case {
        const char* name;
        uint8_t water;
        float acceleration;
        float limit;
        int framesToLimit;      // frames of holding until the limit is reached
        float distanceToLimit;  // pixels run in those frames
        int framesToStop;       // frames after release until the speed is 0
        float stopDistance;     // pixels run in those frames
    };
    // Dry: speed 10k after k frames, the limit 240 at k = 24; distance
    // 0.02 · 10 · (1 + ... + 24) = 0.2 · 300 = 60. Release: 240 - 5k, down
    // to 5 at k = 47 and 0 at k = 48; distance 0.02 · Σ(240 - 5k, k=1..48) =
    // 0.02 · (11520 - 5880) = 112.8.
    // Water: 20/3 per frame, 146.67 at k = 22, 153.33 held at 150 at k = 23;
    // distance 0.02 · (20/3 · 253 + 150) = 36.7333. Release: 150 - 7k, 3 at
    // k = 21 stops; distance 0.02 · Σ(150 - 7k, k=1..20) = 0.02 · 1530 = 30.6.
    const Case cases[] = {
        {"dry", 0, 10.0f, 240.0f, 24, 60.0f, 48, 112.8f},
        {"water", 1, 20.0f / 3.0f, 150.0f, 23, 36.7333f, 21, 30.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetField();
        StandHeroOnFloor(500.0f, 300);
        hero.inWater = c.water;  // outside the water rooms the value stays as set
        for (int k = 1; k <= c.framesToLimit; ++k) {
            Step({LogicalButton::Right});
            float expected = std::fmin(k * c.acceleration, c.limit);
            ASSERT_NEAR(hero.playerSpeedX, expected, 1e-3) << "frame " << k;
        }
        EXPECT_EQ(hero.playerSpeedX, c.limit);
        EXPECT_NEAR(hero.playerX, 500.0f + c.distanceToLimit, 1e-3);
        EXPECT_EQ(hero.playerFacing, 0);
        Step({LogicalButton::Right});
        EXPECT_EQ(hero.playerSpeedX, c.limit) << "held at the limit";
        float releasedAt = hero.playerX;
        StepFor(c.framesToStop - 1);
        EXPECT_GT(hero.playerSpeedX, 0.0f);
        Step();
        EXPECT_EQ(hero.playerSpeedX, 0.0f);
        EXPECT_EQ(hero.playerMoveX, 0.0f);
        EXPECT_NEAR(hero.playerX, releasedAt + c.stopDistance, 1e-3);
        EXPECT_EQ(hero.playerY, kStandY) << "the hero stays on the floor";
    }
}

TEST_F(PlayerMoveTest, LeftRunsLeftAndTurnsTheHero) {
    StandHeroOnFloor(500.0f, 300);
    StepFor(3, {LogicalButton::Left});
    EXPECT_EQ(hero.playerSpeedX, -30.0f);
    EXPECT_EQ(hero.playerFacing, 1);
    // 0.02 · (10 + 20 + 30) = 1.2 pixels to the left.
    EXPECT_NEAR(hero.playerX, 498.8f, 1e-4);
}

// The jump adds -390 to the frame velocity; in the jump frame the hero moves
// by the impulse plus the new vertical velocity (-390 + 13.6), i.e. by
// 0.02 · (-780 + 13.6) = -15.328. In frame k after it the vertical velocity
// is -390 + 13.6 (k + 1), negative up to k = 27 (-9.2).
TEST_F(PlayerMoveTest, JumpApexWithAndWithoutZHeld) {
    struct Case {
        const char* name;
        int zFrames;  // frames Z is held from the jump on
        float rise;
    };
    // Held: 15.328 + 0.02 · Σ(390 - 13.6 (k + 1), k = 1..27)
    //     = 15.328 + 0.02 · (10530 - 13.6 · 405) = 15.328 + 100.44 = 115.768.
    // Released after the jump frame: the rise is halved in every frame
    // before gravity acts: -376.4 → -188.2 + 13.6 = -174.6 (3.492 px),
    // -87.3 + 13.6 = -73.7 (1.474 px), -36.85 + 13.6 = -23.25 (0.465 px),
    // then -11.625 + 13.6 > 0: 15.328 + 3.492 + 1.474 + 0.465 = 20.759.
    const Case cases[] = {{"held", 60, 115.768f}, {"tapped", 1, 20.759f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetField();
        StandHeroOnFloor(500.0f, 300);
        Step();  // standing
        float highest = hero.playerY;
        for (int k = 0; k < 60; ++k) {
            if (k < c.zFrames) {
                Step({LogicalButton::Z});
            } else {
                Step();
            }
            highest = std::fmin(highest, hero.playerY);
            if (k == 0) {
                EXPECT_EQ(hero.playerJumping, 1);
                EXPECT_NEAR(hero.playerY, kStandY - 15.328f, 1e-3);
            }
        }
        EXPECT_NEAR(kStandY - highest, c.rise, 2e-3);
        EXPECT_EQ(hero.playerJumping, 0) << "landed again";
        EXPECT_EQ(hero.playerVelocityY, 0.0f);
    }
}

TEST_F(PlayerMoveTest, HoldingZThroughALandingDoesNotJumpAgain) {
    StandHeroOnFloor(500.0f, 300);
    Step();
    StepFor(60, {LogicalButton::Z});
    ASSERT_EQ(hero.playerJumping, 0) << "landed";
    float landedAt = hero.playerY;
    StepFor(10, {LogicalButton::Z});
    EXPECT_EQ(hero.playerJumping, 0);
    EXPECT_EQ(hero.playerY, landedAt);
    Step();
    Step({LogicalButton::Z});
    EXPECT_EQ(hero.playerJumping, 1) << "a new press jumps";
}

// From story stage 9 a second press in the air is the mid-air jump. Here Z
// is released for three frames after the jump, halving the rise before
// gravity each frame: -376.4 → -174.6 → -73.7 → -23.25. The mid-air jump
// then zeroes the vertical velocity and sets the frame velocity to -330,
// so the velocity ends the frame at -330 + 13.6 = -316.4; before stage 9 the
// press does nothing and the velocity goes on to -23.25 + 13.6 = -9.65.
// After the mid-air jump a release halves again (-158.2 + 13.6 = -144.6)
// and a third press does nothing (-144.6 + 13.6 = -131).
TEST_F(PlayerMoveTest, MidAirJumpFromStageNine) {
    struct Case {
        int32_t stage;
        bool midAirJump;
    };
    const Case cases[] = {{8, false}, {9, true}, {21, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ResetField();
        gameState.storyStage = c.stage;
        StandHeroOnFloor(500.0f, 300);
        Step();
        Step({LogicalButton::Z});
        EXPECT_EQ(playerStatus.jumpCount, c.stage >= 9 ? 1 : 0);
        StepFor(3);
        EXPECT_NEAR(hero.playerVelocityY, -23.25f, 1e-3);
        Step({LogicalButton::Z});
        if (!c.midAirJump) {
            EXPECT_NEAR(hero.playerVelocityY, -9.65f, 1e-3);
            EXPECT_EQ(playerStatus.jumpCount, 0);
            continue;
        }
        EXPECT_EQ(playerStatus.jumpCount, 2);
        EXPECT_NEAR(hero.playerVelocityY, -316.4f, 1e-3);
        Step();
        EXPECT_NEAR(hero.playerVelocityY, -144.6f, 1e-3);
        Step({LogicalButton::Z});
        EXPECT_NEAR(hero.playerVelocityY, -131.0f, 1e-3);
        EXPECT_EQ(playerStatus.jumpCount, 2);
    }
}

TEST_F(PlayerMoveTest, WalkingOffAnEdgeLeavesNoMidAirJump) {
    gameState.storyStage = 9;
    AddLine(0, 300, 510, 300);
    hero.playerX = 500.0f;
    hero.playerY = kStandY;
    hero.playerSpeedX = 240.0f;
    StepFor(10, {LogicalButton::Right});
    ASSERT_GT(hero.playerY, kStandY + 1.0f) << "falling past the edge";
    EXPECT_EQ(playerStatus.jumpCount, 0);
    Step();
    Step({LogicalButton::Z});
    EXPECT_EQ(playerStatus.jumpCount, 0);
    EXPECT_GT(hero.playerVelocityY, 0.0f);
}

// The slide starts at 470 px/s, loses 5 each frame to friction and lasts 20
// frames: in frame S the hero still moves by his old speed (0), in frames
// S+1..S+19 by 470 - 5k, and in frame S+20 the slide ends and stops him:
// 0.02 · Σ(470 - 5k, k=1..19) = 0.02 · (8930 - 950) = 159.6 pixels.
TEST_F(PlayerMoveTest, SlideDistanceAndEnd) {
    StandHeroOnFloor(500.0f, 300);
    Step();
    Step({LogicalButton::Down, LogicalButton::Z});
    EXPECT_EQ(playerStatus.playerSliding, 1);
    EXPECT_EQ(hero.playerSpeedX, 470.0f);
    EXPECT_EQ(hero.playerX, 500.0f);
    StepFor(19);
    EXPECT_EQ(playerStatus.playerSliding, 1);
    EXPECT_EQ(hero.slideFrames, 1);
    Step();
    EXPECT_EQ(playerStatus.playerSliding, 0);
    EXPECT_EQ(hero.slideFrames, 20);
    EXPECT_EQ(hero.playerSpeedX, 0.0f);
    EXPECT_NEAR(hero.playerX, 659.6f, 1e-3);
    EXPECT_EQ(playerStatus.jumpCount, 0);
}

// A slide facing left starts at -470; under water at 200.
TEST_F(PlayerMoveTest, SlideStartSpeedByFacingAndWater) {
    struct Case {
        int32_t facing;
        uint8_t water;
        float speed;
    };
    const Case cases[] = {{0, 0, 470.0f}, {1, 0, -470.0f}, {0, 1, 200.0f}, {1, 1, -200.0f}};
    for (const Case& c : cases) {
        ResetField();
        StandHeroOnFloor(500.0f, 300);
        hero.playerFacing = c.facing;
        hero.inWater = c.water;
        Step();
        Step({LogicalButton::Down, LogicalButton::Z});
        EXPECT_EQ(hero.playerSpeedX, c.speed) << c.facing << " " << int(c.water);
    }
}

// A slide toward a wall 40 pixels ahead. A pass of 20 ms is longer than
// 17 ms, so it moves the hero in two halves with his probes run again
// between them. The passes move 9.3, 9.2 and 9.1 pixels (speeds 465, 460,
// 455), to +27.6, the halves never within reach of the wall; in the next
// (450) the first half of 4.5 pixels brings him to +32.1, where his right
// head probe (x + 7, radius 5) meets the wall at +40. His look-ahead
// crosses it, so the rest of that pass is stopped and the slide bounces him
// back at 200 px/s, away from his facing; friction then takes 5 a frame.
TEST_F(PlayerMoveTest, SlideBouncesOffAWall) {
    StandHeroOnFloor(200.0f, 300);
    AddLine(240, 100, 240, 400);
    Step();
    Step({LogicalButton::Down, LogicalButton::Z});
    StepFor(3);
    ASSERT_EQ(playerStatus.playerSliding, 1);
    EXPECT_NEAR(hero.playerX, 227.6f, 1e-3);
    Step();
    EXPECT_EQ(playerStatus.playerSliding, 0);
    EXPECT_EQ(hero.slideFrames, 20);
    EXPECT_EQ(hero.playerSpeedX, -200.0f);
    EXPECT_NEAR(hero.playerX, 232.1f, 1e-3) << "the rest of the blocked pass does not move him";
    Step();
    EXPECT_EQ(hero.playerSpeedX, -195.0f);
    EXPECT_NEAR(hero.playerX, 232.1f - 3.9f, 1e-3);
}

// Running into a wall: while the hero touches it the look-ahead crosses it
// and the run speed halves each frame.
TEST_F(PlayerMoveTest, RunningIntoAWallHalvesTheSpeed) {
    StandHeroOnFloor(231.0f, 300);
    AddLine(240, 100, 240, 400);
    hero.playerSpeedX = 200.0f;
    Step({LogicalButton::Right});
    // Run control: 210; the head probe at 238 touches the wall: 105.
    EXPECT_EQ(hero.playerSpeedX, 105.0f);
    EXPECT_EQ(hero.playerX, 231.0f);
    Step({LogicalButton::Right});
    EXPECT_EQ(hero.playerSpeedX, 57.5f);
}

// The dive: Down pressed, released, pressed again in the air sets the fall
// speed 290. Holding the first press for 20 frames cancels the double tap.
// Z is held throughout so that the rise is not cut: without a dive the
// velocity is -300 + 13.6 per frame.
TEST_F(PlayerMoveTest, DiveNeedsADoubleTapWithinTheWindow) {
    struct Case {
        int firstHold;
        int releasedFor;
        bool dives;
    };
    const Case cases[] = {{1, 1, true}, {19, 1, true}, {1, 30, true}, {20, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstHold);
        ResetField();
        // Rising through empty space: -300 + 13.6 per frame.
        hero.playerJumping = 1;
        hero.playerVelocityY = -300.0f;
        StepFor(c.firstHold, {LogicalButton::Down, LogicalButton::Z});
        StepFor(c.releasedFor, {LogicalButton::Z});
        Step({LogicalButton::Down, LogicalButton::Z});
        int frames = c.firstHold + c.releasedFor + 1;
        if (c.dives) {
            EXPECT_EQ(hero.playerVelocityY, 290.0f);
        } else {
            EXPECT_NEAR(hero.playerVelocityY, -300.0f + 13.6f * frames, 1e-3);
        }
    }
}

// The air dash: from stage 15, a double tap of a direction in the air sets
// 380 px/s and switches gravity off for 14 frames; one per airborne phase,
// three from stage 21.
TEST_F(PlayerMoveTest, AirDashByStage) {
    struct Case {
        int32_t stage;
        int dashes;
    };
    const Case cases[] = {{14, 0}, {15, 1}, {20, 1}, {21, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ResetField();
        gameState.storyStage = c.stage;
        SetRoomSize(4000.0f, 4000.0f);
        hero.playerX = 200.0f;
        hero.playerJumping = 1;
        playerStatus.jumpCount = 1;
        int dashes = 0;
        for (int attempt = 0; attempt < 4; ++attempt) {
            Step({LogicalButton::Right});
            Step();
            Step({LogicalButton::Right});
            if (playerStatus.airDashing == 1) {
                ++dashes;
                EXPECT_EQ(hero.playerSpeedX, 380.0f);
                EXPECT_EQ(hero.playerVelocityY, 0.0f);
                // 13 more frames without gravity and without run control.
                for (int k = 0; k < 13; ++k) {
                    Step({LogicalButton::Right});
                    EXPECT_EQ(hero.playerVelocityY, 0.0f);
                    EXPECT_EQ(hero.playerSpeedX, 380.0f);
                }
                EXPECT_EQ(playerStatus.airDashing, 0);
                Step();
                EXPECT_NEAR(hero.playerVelocityY, 13.6f, 1e-4) << "gravity again";
            } else {
                Step();
            }
        }
        EXPECT_EQ(dashes, c.dashes);
        EXPECT_EQ(hero.airDashCount, c.dashes);
    }
}

// A rise into a ceiling: the outer head probes touch it from below. In room
// 20 the hero is pushed down 2 pixels per touching probe and the rise turns
// into a third of its speed downwards (300 / 3 = 100, then + 13.6); in room
// 2 the rise goes on against the line (-300 + 13.6). Z is held, so the rise
// is not cut.
TEST_F(PlayerMoveTest, HeadBumpAgainstACeiling) {
    struct Case {
        int32_t room;
        float velocity;
        float moved;
    };
    const Case cases[] = {
        {20, 113.6f, 4.0f + 113.6f * 0.02f},
        {2, -286.4f, -286.4f * 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        ResetField();
        gameState.roomId = c.room;
        AddLine(0, 184, 4000, 184);  // 16 above the centre: outer head probes only
        hero.playerX = 500.0f;
        hero.playerY = 200.0f;
        hero.playerJumping = 1;
        hero.playerVelocityY = -300.0f;
        Step({LogicalButton::Z});
        EXPECT_NEAR(hero.playerVelocityY, c.velocity, 1e-3);
        EXPECT_NEAR(hero.playerY, 200.0f + c.moved, 1e-3);
    }
}

// A line with a carry velocity moves whoever stands on it: 30 px/s is 0.6
// pixel per frame at 0.02 s.
TEST_F(PlayerMoveTest, StandingOnALiftLineCarriesTheHero) {
    StandHeroOnFloor(500.0f, 300);
    field.terrainLines[0].carryX = 30.0f;
    StepFor(10);
    EXPECT_NEAR(hero.playerX, 506.0f, 1e-3);
    EXPECT_EQ(hero.playerSpeedX, 0.0f);
}

// While an event runs or a boss stuns the hero, his speeds are held at 0.
TEST_F(PlayerMoveTest, StunHoldsTheHero) {
    StandHeroOnFloor(500.0f, 300);
    playerStatus.playerStunned = 1;
    StepFor(5, {LogicalButton::Right});
    EXPECT_EQ(hero.playerX, 500.0f);
    EXPECT_EQ(hero.playerSpeedX, 0.0f);
}

// Enemies fall under 150 px/s² (3 px/s per frame), stand on a floor line
// with velocity 0, and a hurt enemy of a freezing kind does not move.
TEST_F(PlayerMoveTest, EnemiesFallAndStandOnTheTerrain) {
    AddLine(0, 300, 4000, 300);
    field.roomEnemyCount = 2;
    field.roomEnemies[0] = RoomEnemy{};
    field.roomEnemies[0].state = EnemyActive;
    field.roomEnemies[0].kind = 1;
    field.roomEnemies[0].x = 400.0f;
    field.roomEnemies[0].y = 200.0f;
    field.roomEnemies[0].radius = 16.0f;
    field.roomEnemies[1] = field.roomEnemies[0];
    field.roomEnemies[1].x = 600.0f;
    field.roomEnemies[1].kind = 11;  // not a kind that moves while hurt
    field.roomEnemies[1].hurt = 1;
    field.roomEnemies[1].vy = 50.0f;
    hero.hitStopFrames = 100;  // the shared hit stop keeps it hurt
    hero.playerY = 100.0f;
    hero.playerX = 300.0f;
    Step();
    // Gravity then motion: vy 3, y + 0.06.
    EXPECT_NEAR(field.roomEnemies[0].vy, 3.0f, 1e-5);
    EXPECT_NEAR(field.roomEnemies[0].y, 200.06f, 1e-4);
    EXPECT_EQ(field.roomEnemies[1].y, 200.0f) << "hurt kind 11 is not moved";
    for (int k = 0; k < 400 && field.enemyOnGround[0] == 0; ++k) Step();
    EXPECT_EQ(field.enemyOnGround[0], 1);
    EXPECT_EQ(field.roomEnemies[0].vy, 0.0f);
    // Standing: the centre lies above the line and within its radius.
    EXPECT_LT(field.roomEnemies[0].y, 300.0f);
    EXPECT_GT(field.roomEnemies[0].y, 300.0f - 16.0f);
    float standingY = field.roomEnemies[0].y;
    StepFor(10);
    EXPECT_EQ(field.roomEnemies[0].y, standingY);
}
