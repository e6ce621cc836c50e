// The terrain probes: line classes, the hero's floor and wall tests with
// their nudges, and the enemy circle tests.
#include <cmath>

#include <gtest/gtest.h>

#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/field.h"
#include "world/probes.h"
#include "world/terrain.h"

namespace {

TerrainLine LineAt(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t numbers[4] = {x1, y1, x2, y2};
    return MakeTerrainLine(numbers);
}

// The hero's probe set around (x, y), as the collision step builds it.
struct HeroProbes {
    ProbeCircle foot[4];
    ProbeCircle head[4];
};

HeroProbes ProbesAt(float x, float y) {
    return HeroProbes{{{x - 6, y + 12, 5}, {x + 6, y + 12, 5}, {x - 5, y + 10, 5}, {x + 5, y + 10, 5}},
                      {{x - 7, y - 12, 5}, {x + 7, y - 12, 5}, {x + 5, y - 10, 5}, {x - 5, y - 10, 5}}};
}

class ProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameState.roomId = 20;
        hero.playerJumping = 0;
        hero.playerY = 100.0f;
    }
    // Puts one line at index 3, so a reported index is told from 0.
    void UseLine(const TerrainLine& line) { field.terrainLines[3] = line; }
};

}  // namespace

TEST(ProbeLineClass, FloorLikeUpToSeventyDegreesGivenLeftToRight) {
    const float steepestFloor = 1.2217304f;
    struct Case {
        float angle;
        bool floorLike;
    };
    const Case cases[] = {
        {0.0f, true},
        {0.5f, true},
        {steepestFloor, true},                                // exactly 70 degrees
        {-steepestFloor, true},                               // rising at 70 degrees
        {std::nextafter(steepestFloor, 2.0f), false},         // the next float is steeper
        {std::nextafter(-steepestFloor, -2.0f), false},
        {1.5707964f, false},                                  // straight down
        {-1.5707964f, false},                                 // straight up
        {3.1415927f, false},                                  // horizontal, given right to left
        {-3.1415927f, false},
    };
    for (const Case& c : cases) {
        TerrainLine line{};
        line.angle = c.angle;
        EXPECT_EQ(IsFloorLikeLine(line), c.floorLike) << c.angle;
    }
    // The class follows the direction the file gives.
    EXPECT_TRUE(IsFloorLikeLine(LineAt(0, 100, 200, 100)));
    EXPECT_FALSE(IsFloorLikeLine(LineAt(200, 100, 0, 100)));
}

TEST_F(ProbeTest, StandingOnAFloor) {
    // Foot probes at y 112 and 110, radius 5: a line at y 116 is 4 below
    // the outer ones and touches them with their centres above it.
    UseLine(LineAt(0, 116, 200, 116));
    HeroProbes p = ProbesAt(100, 100);
    int32_t reported = 99;
    EXPECT_EQ(TestProbesAgainstFloorLine(3, p.foot, p.head, &reported), ProbeStanding);
    EXPECT_EQ(reported, 3);
    EXPECT_EQ(hero.playerY, 100.0f);
    EXPECT_EQ(TestProbesAgainstWallLine(3, p.foot, p.head, &reported), ProbeNone);
    EXPECT_EQ(reported, -1);
}

TEST_F(ProbeTest, TouchingNeedsADistanceBelowTheRadius) {
    // At exactly 5 pixels below the lowest probe centres the line is not met.
    UseLine(LineAt(0, 117, 200, 117));
    HeroProbes p = ProbesAt(100, 100);
    int32_t reported = 99;
    EXPECT_EQ(TestProbesAgainstFloorLine(3, p.foot, p.head, &reported), ProbeNone);
    EXPECT_EQ(reported, -1);
    // A little closer, it is met.
    UseLine(TerrainLine{0, 116.9f, 200, 116.9f, 0, 0, 0, 0});
    EXPECT_EQ(TestProbesAgainstFloorLine(3, p.foot, p.head, nullptr), ProbeStanding);
}

TEST_F(ProbeTest, SunkFootProbesPushTheHeroUpThreePixelsEach) {
    // A line at y 108 lies 4 and 2 pixels above the foot probe centres: all
    // four touch it from below, none stands on it.
    UseLine(LineAt(0, 108, 200, 108));
    HeroProbes p = ProbesAt(100, 100);
    EXPECT_EQ(TestProbesAgainstFloorLine(3, p.foot, p.head, nullptr), ProbeNone);
    EXPECT_EQ(hero.playerY, 88.0f);
    // While jumping the hero is not moved.
    hero.playerY = 100.0f;
    hero.playerJumping = 1;
    EXPECT_EQ(TestProbesAgainstFloorLine(3, p.foot, p.head, nullptr), ProbeNone);
    EXPECT_EQ(hero.playerY, 100.0f);
}

TEST_F(ProbeTest, HeadContactWithAFloorLikeLine) {
    // A ceiling at y 85 touches the outer head probes (centres at 88) and
    // misses the inner ones (centres at 90, exactly 5 away).
    UseLine(LineAt(0, 85, 200, 85));
    HeroProbes p = ProbesAt(100, 100);
    int32_t reported = -5;
    EXPECT_EQ(TestProbesAgainstFloorLine(3, p.foot, p.head, &reported), ProbeFromBelow);
    EXPECT_EQ(reported, 3);
    EXPECT_EQ(hero.playerY, 104.0f);  // two probes, 2 pixels each
    // In the village rooms the hero is not pushed down.
    for (int32_t room : {1, 2, 4, 5}) {
        gameState.roomId = room;
        hero.playerY = 100.0f;
        EXPECT_EQ(TestProbesAgainstFloorLine(3, p.foot, p.head, nullptr), ProbeFromBelow) << room;
        EXPECT_EQ(hero.playerY, 100.0f) << room;
    }
}

TEST_F(ProbeTest, WallsAndTheInnerHeadProbesDuringAJump) {
    // A vertical wall at x 108 touches the right-hand probes, inner head
    // probe 2 (centre x 105) among them.
    UseLine(LineAt(108, 0, 108, 200));
    HeroProbes p = ProbesAt(100, 100);
    struct Case {
        int32_t room;
        int32_t jumping;
        int32_t result;
    };
    const Case cases[] = {
        {20, 0, ProbeWall}, {20, 1, ProbeHeadInJump}, {6, 1, ProbeHeadInJump}, {11, 1, ProbeHeadInJump},
        {5, 1, ProbeWall},  {10, 1, ProbeWall},       {20, 2, ProbeWall},
    };
    for (const Case& c : cases) {
        gameState.roomId = c.room;
        hero.playerJumping = c.jumping;
        int32_t reported = -5;
        EXPECT_EQ(TestProbesAgainstWallLine(3, p.foot, p.head, &reported), c.result)
            << "room " << c.room << " jumping " << c.jumping;
        EXPECT_EQ(reported, 3);
        EXPECT_EQ(hero.playerY, 100.0f);
    }
    // A floor-like ceiling against the inner head probes during a jump is
    // reported as a wall contact in the dungeon rooms only.
    UseLine(LineAt(0, 86, 200, 86));
    hero.playerJumping = 1;
    gameState.roomId = 11;
    EXPECT_EQ(TestProbesAgainstWallLine(3, p.foot, p.head, nullptr), ProbeHeadInJump);
    gameState.roomId = 2;
    EXPECT_EQ(TestProbesAgainstWallLine(3, p.foot, p.head, nullptr), ProbeNone);
    // Outer head probes alone (a ceiling at 84) do not make it a wall.
    UseLine(LineAt(0, 84, 200, 84));
    gameState.roomId = 11;
    EXPECT_EQ(TestProbesAgainstWallLine(3, p.foot, p.head, nullptr), ProbeNone);
}

TEST_F(ProbeTest, EnemyCircles) {
    struct Case {
        const char* what;
        TerrainLine line;
        ProbeCircle circle;
        int32_t floor, wall;
    };
    const Case cases[] = {
        {"on a floor", LineAt(0, 200, 400, 200), {100, 190, 16}, ProbeStanding, ProbeNone},
        {"under a floor", LineAt(0, 200, 400, 200), {100, 210, 16}, ProbeFromBelow, ProbeNone},
        {"against a wall", LineAt(120, 0, 120, 400), {110, 200, 16}, ProbeNone, ProbeWall},
        {"a right-to-left floor is a wall", LineAt(400, 200, 0, 200), {100, 190, 16}, ProbeNone, ProbeWall},
        {"exactly the radius away", LineAt(0, 200, 400, 200), {100, 184, 16}, ProbeNone, ProbeNone},
        {"beyond the end of the segment", LineAt(0, 200, 400, 200), {410, 195, 16}, ProbeNone, ProbeNone},
    };
    for (const Case& c : cases) {
        UseLine(c.line);
        int32_t reported = -5;
        EXPECT_EQ(TestCircleAgainstFloorLine(3, c.circle, &reported), c.floor) << c.what;
        EXPECT_EQ(reported, c.floor != ProbeNone ? 3 : -1) << c.what;
        EXPECT_EQ(TestCircleAgainstWallLine(3, c.circle, &reported), c.wall) << c.what;
        EXPECT_EQ(reported, c.wall != ProbeNone ? 3 : -1) << c.what;
    }
    EXPECT_EQ(hero.playerY, 100.0f);  // enemy tests move nobody
}
