// Camera, geometry, random numbers, the shake and the new-game reset.
#include <cmath>
#include <cstring>

#include "headless_fixture.h"

#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"

namespace {

// Builds a terrain segment from its two end points, with the four fields after them set to zero.
TerrainLine Line(float x1, float y1, float x2, float y2) {
    return TerrainLine{x1, y1, x2, y2, 0, 0, 0, 0};
}

// The third and fourth fields get the last pixel and the last two the full size: SetBounds(640,
// 480) gives {0, 0, 639, 479, 640, 480}.
void SetBounds(float width, float height) {
    worldBounds = WorldRect{0, 0, width - 1, height - 1, width, height};
}

}  // namespace

TEST(Camera, ScrollRulesFollowThePlayerAndClampAtTheRoomEdges) {
    struct Case {
        const char* what;
        float roomWidth, roomHeight;
        float camX, camY;
        // The scroll rule under test, called with the case's player coordinate p.
        void (*rule)(float);
        float p;
        float expectX, expectY;
    };
    // The clamp follows from the room size: at the right edge 1400 − 400 = 1000 would pass 1600 −
    // 640 = 960, so the camera stops at 960; in the tall room 900 − 240 = 660 stops at 960 − 480 =
    // 480.
    const Case cases[] = {
        {"one-screen room, right clamps to 0", 640, 480, 0, 0, ScrollCameraRight, 500, 0, 0},
        {"one-screen room, left sets 0", 640, 480, 0, 0, ScrollCameraLeft, 200, 0, 0},
        {"wide room pushed right", 1600, 480, 500, 0, ScrollCameraRight, 1000, 600, 0},
        {"wide room at the right edge", 1600, 480, 500, 0, ScrollCameraRight, 1400, 960, 0},
        {"wide room pushed left", 1600, 480, 800, 0, ScrollCameraLeft, 900, 660, 0},
        {"tall room, up near the top", 640, 960, 0, 0, ScrollCameraUp, 239.5f, 0, 0},
        {"tall room, down from 239.5", 640, 960, 0, 0, ScrollCameraDown, 239.5f, 0, -0.5f},
        {"tall room at the bottom", 640, 960, 0, 0, ScrollCameraDown, 900, 0, 480},
    };
    // Bounds and camera are globals, so each case sets both before the rule runs, or it would
    // inherit the previous case's camera.
    for (const Case& c : cases) {
        SetBounds(c.roomWidth, c.roomHeight);
        cameraX = c.camX;
        cameraY = c.camY;
        c.rule(c.p);
        EXPECT_EQ(cameraX, c.expectX) << c.what;
        EXPECT_EQ(cameraY, c.expectY) << c.what;
        // The cull rectangle is the camera position grown by 64 on every side of a 640 by 480
        // view, hence 704 and 544 on the right and bottom.
        EXPECT_EQ(cullRect.left, cameraX - 64) << c.what;
        EXPECT_EQ(cullRect.top, cameraY - 64) << c.what;
        EXPECT_EQ(cullRect.right, cameraX + 704) << c.what;
        EXPECT_EQ(cullRect.bottom, cameraY + 544) << c.what;
    }
}

// The thresholds of the follow rule: free between screen x 241 and 398,
// pushed at 240 and 399; vertically held at 240.
TEST(Camera, FollowHoldsThePlayerInsideTheFreeBand) {
    struct Case {
        const char* what;
        float camX, camY, px, py;
        float expectX, expectY;
    };
    const Case cases[] = {
        {"screen x 300 stays", 0, 0, 300, 240, 0, 0},
        {"screen x 398 stays", 100, 0, 498, 240, 100, 0},
        {"screen x 399 pushes right", 100, 0, 499, 240, 99, 0},
        {"screen x 500 pushes right", 500, 0, 1000, 240, 600, 0},
        {"screen x 240 pushes left", 500, 0, 740, 240, 500, 0},
        {"screen x 200 pushes left", 500, 0, 700, 240, 460, 0},
        {"held at y 240 going down", 0, 100, 300, 400, 0, 160},
        {"held at y 240 going up", 0, 300, 300, 500, 0, 260},
    };
    // A 2000 by 1500 world is big enough that no case reaches a clamp, so the results show only
    // the band rule: camera 500 with the player at 700 (screen x 200) moves to 460, putting him
    // back at screen x 240.
    SetBounds(2000, 1500);
    for (const Case& c : cases) {
        cameraX = c.camX;
        cameraY = c.camY;
        FollowPlayerWithCamera(c.px, c.py);
        EXPECT_EQ(cameraX, c.expectX) << c.what;
        EXPECT_EQ(cameraY, c.expectY) << c.what;
    }
}

TEST(Camera, WorldToScreenTruncatesTowardZero) {
    cameraX = 0;
    cameraY = 0;
    // Conversion truncates rather than floors: −0.5 becomes 0 and −1.5 becomes −1.
    EXPECT_EQ(WorldToScreenX(10.9f), 10);
    EXPECT_EQ(WorldToScreenX(-0.5f), 0);
    EXPECT_EQ(WorldToScreenY(-1.5f), -1);
}

TEST(Geometry, CircleAgainstSegment) {
    TerrainLine floor = Line(0, 100, 100, 100);
    struct Case {
        const char* what;
        float x, y, r;
        bool hits;
    };
    // The floor runs from x 0 to 100 at y 100; a centre above the first end hits, one above the
    // second end or past either end misses, and a distance of exactly r does not count as a hit.
    const Case cases[] = {
        {"above the first end (t = 0)", 0, 95, 10, true},
        {"above the second end (t = d.d)", 100, 95, 10, false},
        {"before the first end", -1, 95, 10, false},
        {"exactly r away", 50, 90, 10, false},
        {"just inside r", 50, 90.5f, 10, true},
        {"overlapping an end from outside", 104, 100, 10, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CircleHitsSegment(c.x, c.y, c.r, floor), c.hits) << c.what;
    }
    EXPECT_FALSE(CircleHitsSegment(5, 5, 10, Line(5, 5, 5, 5))) << "zero-length segment";
}

TEST(Geometry, PointAboveLineDependsOnTheDirection) {
    TerrainLine rightwards = Line(0, 100, 100, 100);
    TerrainLine leftwards = Line(100, 100, 0, 100);
    // Y grows downward, so for a rightward segment a smaller y is above, and a point on the line
    // counts as above.
    EXPECT_TRUE(IsPointAboveLine(rightwards, 50, 90));
    EXPECT_FALSE(IsPointAboveLine(rightwards, 50, 110));
    EXPECT_TRUE(IsPointAboveLine(rightwards, 50, 100)) << "on the line";
    // Reversing the segment's direction swaps which side is above.
    EXPECT_FALSE(IsPointAboveLine(leftwards, 50, 90));
    EXPECT_TRUE(IsPointAboveLine(leftwards, 50, 110));
}

TEST(Geometry, SegmentIntersection) {
    struct Case {
        const char* what;
        TerrainLine a, b;
        bool meets;
    };
    // The cases pin the results the function gives for crossing, touching, parallel, collinear and
    // NaN inputs.
    const Case cases[] = {
        {"crossing", Line(0, 0, 10, 10), Line(0, 10, 10, 0), true},
        {"sharing an end point", Line(0, 0, 10, 0), Line(10, 0, 20, 5), true},
        {"parallel on separate lines", Line(0, 0, 10, 0), Line(0, 5, 10, 5), false},
        {"collinear and apart", Line(0, 0, 10, 0), Line(20, 0, 30, 0), true},
        {"apart, not parallel", Line(0, 0, 10, 0), Line(20, -5, 25, 5), false},
        {"not a number", Line(NAN, 0, 10, 0), Line(0, -5, 5, 5), false},
    };
    for (const Case& c : cases) EXPECT_EQ(SegmentsIntersect(c.a, c.b), c.meets) << c.what;
}

TEST(Geometry, SegmentNearTheView) {
    // With the camera at (1000, 500) the grown left edge lies at x 930, 70 pixels out: a segment
    // at 930 counts, one at 929 does not.
    cameraX = 1000;
    cameraY = 500;
    EXPECT_TRUE(IsSegmentNearView(Line(900, 700, 1100, 700))) << "crosses the grown left edge";
    EXPECT_TRUE(IsSegmentNearView(Line(1100, 600, 1200, 650))) << "inside the view";
    EXPECT_TRUE(IsSegmentNearView(Line(930, 430, 930, 440))) << "inside the 70-pixel margin";
    EXPECT_FALSE(IsSegmentNearView(Line(929, 440, 929, 445))) << "left of the margin";
    EXPECT_TRUE(IsSegmentNearView(Line(1720, 1060, 1715, 1055))) << "bounds included";
    EXPECT_FALSE(IsSegmentNearView(Line(2000, 700, 2100, 700))) << "far right";
}

TEST(Geometry, CirclesAndRectangles) {
    // Overlap is strict: centres 10 apart with radii 5 and 5 only touch, so they do not overlap.
    EXPECT_FALSE(CirclesOverlap(0, 0, 5, 10, 0, 5)) << "touching exactly";
    EXPECT_TRUE(CirclesOverlap(0, 0, 5, 9.5f, 0, 5));
    WorldRect r{0, 0, 100, 50, 100, 50};
    // Points on the rectangle's left or bottom edge are outside.
    EXPECT_FALSE(PointInRect(r, 0, 25)) << "on the left edge";
    EXPECT_FALSE(PointInRect(r, 50, 50)) << "on the bottom edge";
    EXPECT_TRUE(PointInRect(r, 50, 25));
}

TEST(Geometry, VectorsStepByTheFrameDelta) {
    frameDelta = 0.5f;
    // The vector is scaled by frameDelta before it is added: 10 + 100 × 0.5 = 60 and 20 − 40 × 0.5
    // = 0.
    Vec2 p = VecAddScaled(10, 20, 100, -40);
    EXPECT_EQ(p.x, 60);
    EXPECT_EQ(p.y, 0);
    Vec2 n = VecNormalize(3, 4);
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    EXPECT_EQ(VecLengthSq(3, 4), 25);
    // frameDelta is global, so it is put back to 0.017 for the tests that follow.
    frameDelta = 0.017f;
}

namespace {
// The state that makes the next RandomInt draw equal r.
uint32_t StateBeforeDraw(int r) {
    // 214013 is odd, so 1 is its inverse modulo 2; each Newton step doubles the number of correct
    // low bits, and five steps reach all 32.
    uint32_t inverse = 1;  // of 214013 modulo 2^32, by Newton's iteration
    for (int i = 0; i < 5; i++) inverse *= 2 - 214013u * inverse;
    // The draw is taken from bit 16 upward of the next state, so the wanted state has r there and
    // zeros below.
    uint32_t target = static_cast<uint32_t>(r) << 16;
    // Undoes one step of state × 214013 + 2531011: subtract the increment, then multiply by the
    // inverse.
    return (target - 2531011u) * inverse;
}
}  // namespace

TEST(Random, RandomIntSplitsTheDrawRangeEvenly) {
    randomSeeded = 1;
    const struct {
        int draw, low, high, expected;
    } cases[] = {
        {16383, 0, 1, 0}, {16384, 0, 1, 1}, {0, 0, 1, 0}, {32767, 0, 1, 1},
        {32767, 3, 3, 3}, {0, 3, 3, 3},     {32767, -5, 5, 5}, {0, -5, 5, -5},
    };
    // Draws run from 0 to 32767 and are split evenly over the range: for 0 to 1, draws up to 16383
    // give 0 and 16384 upward give 1; a one-value range such as 3 to 3 gives 3 for any draw.
    for (const auto& c : cases) {
        randomState = StateBeforeDraw(c.draw);
        EXPECT_EQ(RandomInt(c.low, c.high), c.expected) << "draw " << c.draw;
    }
}

using DrawAnimTest = HeadlessTest;

// The frame follows the clock: at 8 frames per second over 4 frames, 1000 ms
// is frame 0 and 1130 ms frame 1; the position is truncated toward zero.
TEST_F(DrawAnimTest, FrameAndPositionFollowTheClockAndTheCamera) {
    int32_t frames[4];
    for (int32_t& h : frames) h = MakeGraph(640, 480, 0);
    HeadlessSetRecordMask(kRecordImage);
    cameraX = 0;
    cameraY = 0;
    const struct {
        uint32_t clock;
        int frame;
    } cases[] = {{1000, 0}, {1130, 1}, {1250, 2}, {1499, 3}, {0x80000000u + 1130, 1}};
    for (const auto& c : cases) {
        HeadlessSetClock(c.clock);
        HeadlessClearCalls();
        DrawAnimAtWorld(100.7f, 50.2f, 1, frames, 4, 8.0f, 1.0, 0.0);
        ASSERT_EQ(HeadlessCalls().size(), 1u);
        const HeadlessCall& call = HeadlessCalls()[0];
        EXPECT_EQ(call.call, "DrawRotaGraph");
        EXPECT_EQ(call.handle, frames[c.frame]) << "clock " << c.clock;
        EXPECT_EQ(call.x, 100);
        EXPECT_EQ(call.y, 50);
        EXPECT_EQ(call.b, 1) << "mirrored";
    }
    HeadlessSetRecordMask(kDefaultRecordMask);
}

using RandomSpreadTest = HeadlessTest;

TEST_F(RandomSpreadTest, SpreadAndShakeFollowTheLibraryGenerator) {
    // The queued library values 0, 5000 and 10000 map onto −5, 0 and 5.
    HeadlessQueueRand({0, 5000, 10000});
    EXPECT_EQ(RandomSpread(5), -5.0);
    EXPECT_EQ(RandomSpread(5), 0.0);
    EXPECT_EQ(RandomSpread(5), 5.0);

    // A shake of 15 frames shows in the next 15 passes, then stops.
    StartScreenShake(15, 7);
    for (int pass = 1; pass <= 15; pass++) {
        // Each shake pass takes two library draws, one per axis: 0 gives −7 and 10000 gives 7.
        HeadlessQueueRand({0, 10000});
        UpdateScreenShake();
        EXPECT_EQ(screenShake.shakeOffsetX, -7) << pass;
        EXPECT_EQ(screenShake.shakeOffsetY, 7) << pass;
    }
    // The sixteenth pass ends the shake and zeroes both offsets.
    UpdateScreenShake();
    EXPECT_EQ(screenShake.shakeActive, 0);
    EXPECT_EQ(screenShake.shakeOffsetX, 0);
    EXPECT_EQ(screenShake.shakeOffsetY, 0);

    // With a strength of 0 both offsets stay at zero for the whole shake.
    StartScreenShake(5, 0);
    for (int pass = 0; pass < 5; pass++) {
        UpdateScreenShake();
        EXPECT_EQ(screenShake.shakeOffsetX, 0);
        EXPECT_EQ(screenShake.shakeOffsetY, 0);
    }
}

TEST(GameStateReset, ClearsEverythingButTheMaximumHp) {
    // Filling with 0xAB and 0xCD makes any byte that ResetGameState leaves unwritten show up as
    // nonzero.
    memset(&gameState, 0xAB, sizeof gameState);
    memset(&playerStatus, 0xCD, sizeof playerStatus);
    eventState.eventStep = 9;
    StartScreenShake(30, 5);
    screenShake.shakeOffsetX = 3;
    frameCounter = 99;
    ResetGameState();
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&gameState);
    for (size_t i = 0; i < sizeof gameState; i++) {
        // The four bytes of playerMaxHp are skipped here because the reset sets them to 60,
        // checked below.
        if (i >= offsetof(GameState, playerMaxHp) && i < offsetof(GameState, playerMaxHp) + 4) continue;
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
    }
    EXPECT_EQ(gameState.playerMaxHp, 60);
    EXPECT_EQ(playerStatus.playerHp, 60);
    EXPECT_EQ(playerStatus.playerStunned, 0);
    EXPECT_EQ(eventState.eventStep, 0);
    EXPECT_EQ(screenShake.shakeActive, 0);
    EXPECT_EQ(screenShake.shakeOffsetX, 0);
    EXPECT_EQ(frameCounter, 0);
    EXPECT_EQ(hero.diveTapTimer, 20);
}
