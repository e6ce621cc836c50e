// Lifts and push zones: the start values the room loader writes, the lift
// step with its timing, line and carry, the camera guard, the drawing, and
// the edges of the push zones.
#include "room_fixture.h"

#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/field.h"
#include "world/room_loader.h"

namespace {

// Records only image calls and clears the list, so the draw checks count just the DrawRotaGraph
// calls of the test's own lift steps.
class LiftsTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        HeadlessSetRecordMask(kRecordImage);
        HeadlessClearCalls();
    }
    // Runs the room's lifts for n frames.
    static void Frames(int n) {
        // Runs the lift step alone, with no terrain or hero pass, so positions, timers and line
        // carries move only by the lifts' own rules.
        for (int i = 0; i < n; ++i) UpdateRoomLifts();
    }
};

}  // namespace

TEST(LiftTable, SlotsLinesAndZonesAreConsistent) {
    for (const LiftRow& row : kLiftRows) {
        // Every row's line must index into the terrain lines and its slot must lie in
        // 0..kLiftSlots - 1.
        EXPECT_LT(row.line, kTerrainLineSlots);
        EXPECT_GE(row.slot, 0);
        EXPECT_LT(row.slot, kLiftSlots);
    }
    // A room uses slots 0 to n - 1, listed in slot order.
    for (int i = 1; i < kLiftRowCount; ++i) {
        const LiftRow& a = kLiftRows[i - 1];
        const LiftRow& b = kLiftRows[i];
        if (a.roomId == b.roomId) {
            EXPECT_EQ(b.slot, a.slot + 1) << b.roomId;
        } else {
            EXPECT_EQ(b.slot, 0) << b.roomId;
        }
    }
    // The zones of one room do not overlap.
    for (int i = 0; i < kPushZoneCount; ++i) {
        for (int j = i + 1; j < kPushZoneCount; ++j) {
            const PushZone& a = kPushZones[i];
            const PushZone& b = kPushZones[j];
            if (a.roomId != b.roomId) continue;
            // Half-open bounds: two zones sharing an edge (a.xMax == b.xMin) count as apart,
            // matching the push test below, where x == xMax is outside.
            bool apart = a.xMax <= b.xMin || b.xMax <= a.xMin || a.yMax <= b.yMin || b.yMax <= a.yMin;
            EXPECT_TRUE(apart) << "room " << a.roomId << " zones " << i << " and " << j;
        }
    }
}

TEST_F(LiftsTest, TheLoaderWritesTheStartValuesOfTheRoomsSlotsOnly) {
    // Slot 5 is seeded with markers so the test can see that room 95 writes only its five slots,
    // 0..4.
    field.liftTimers[5] = 1234;
    field.liftPositions[5] = LiftPosition{1.0f, 2.0f};
    WriteLiftStartValues(95);
    const int32_t timers[5] = {200, 240, 240, 260, 240};
    const LiftPosition starts[5] = {{840, 50}, {520, 50}, {1654, 537}, {1487, 388}, {1487, 214}};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(field.liftTimers[s], timers[s]) << s;
        EXPECT_EQ(field.liftPositions[s].x, starts[s].x) << s;
        EXPECT_EQ(field.liftPositions[s].y, starts[s].y) << s;
    }
    EXPECT_EQ(field.liftTimers[5], 1234) << "a slot the room does not use keeps its value";
    EXPECT_EQ(field.liftPositions[5].x, 1.0f);
    // Room 12 has no lifts, so slot 0 still holds the 200 written for room 95.
    WriteLiftStartValues(12);
    EXPECT_EQ(field.liftTimers[0], 200) << "a room without lifts writes nothing";

    // Every load of a lift room restores the start, whatever moved since.
    gameState.roomId = 30;
    gameState.previousRoomId = 29;
    LoadRoom();
    EXPECT_EQ(field.liftTimers[0], 240);
    EXPECT_EQ(field.liftPositions[0].x, 1020.0f);
    EXPECT_EQ(field.terrainLines[141].carryX, 0.0f) << "no carry before the first step";
    Frames(30);
    // Thirty steps moved x from 1020 to 1035, 0.5 px a step.
    EXPECT_EQ(field.liftPositions[0].x, 1035.0f);
    gameState.previousRoomId = 31;
    LoadRoom();
    EXPECT_EQ(field.liftTimers[0], 240);
    EXPECT_EQ(field.liftPositions[0].x, 1020.0f);
    EXPECT_EQ(field.liftPositions[0].y, 560.0f);
}

TEST_F(LiftsTest, OneStepMovesTheLiftAndLaysItsLineUnderIt) {
    // A 96x16 picture is written and loaded so the lift image has a live handle and the steps draw
    // it.
    WritePicture(kImageTable[kImgLift].path, 96, 16);
    SetCatalogueImage(kImgLift, LoadGraph(kImageTable[kImgLift].path, 0));
    ASSERT_GT(ImageHandle(kImgLift), 0);
    gameState.roomId = 20;
    WriteLiftStartValues(20);
    UpdateRoomLifts();
    // Slot 0, horizontal, line 97: the line follows x after the step.
    EXPECT_EQ(field.liftTimers[0], 239);
    // One step moves slot 0 from 285 to 285.5 and counts its timer down from 240 to 239; the line
    // spans the lift's x ± 40 at its y and carries +30.
    EXPECT_EQ(field.liftPositions[0].x, 285.5f);
    EXPECT_EQ(field.liftPositions[0].y, 550.0f);
    const TerrainLine& h = field.terrainLines[97];
    EXPECT_EQ(h.x1, 245.5f);
    EXPECT_EQ(h.y1, 550.0f);
    EXPECT_EQ(h.x2, 325.5f);
    EXPECT_EQ(h.y2, 550.0f);
    EXPECT_EQ(h.carryX, 30.0f);
    EXPECT_EQ(h.carryY, 0.0f);
    // Slot 3, vertical, line 100: the line stays where the lift stood
    // before the step.
    EXPECT_EQ(field.liftPositions[3].y, 549.5f);
    const TerrainLine& v = field.terrainLines[100];
    EXPECT_EQ(v.x1, 1980.0f);
    EXPECT_EQ(v.x2, 2060.0f);
    EXPECT_EQ(v.y1, 550.0f);
    EXPECT_EQ(v.y2, 550.0f);
    EXPECT_EQ(v.carryY, -30.0f);
    EXPECT_EQ(v.carryX, 0.0f);
    // Each lift is drawn once, centred on its placement point.
    std::vector<HeadlessCall> draws = CallsNamed("DrawRotaGraph");
    // Room 20 has four lifts; draws[3]'s y is 550, the y of slot 3's line, not the lift's 549.5.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].x, 285);
    EXPECT_EQ(draws[0].y, 550);
    EXPECT_EQ(draws[3].x, 2020);
    EXPECT_EQ(draws[3].y, 550);
    for (const HeadlessCall& d : draws) {
        EXPECT_EQ(d.scale, 1.0);
        EXPECT_EQ(d.angle, 0.0);
        EXPECT_EQ(d.b, 0);
        EXPECT_EQ(d.handle, ImageHandle(kImgLift));
    }
}

// Slot 1 starts with timer 160, moves 0.5 px a step, turns back when the timer reaches 0, and
// rests for one step when the timer is reset to 160.
TEST_F(LiftsTest, AHorizontalLiftGoesForwardBackRestsAndCreepsLeft) {
    gameState.roomId = 20;
    WriteLiftStartValues(20);
    // Slot 1: H 160 from (730, 550), line 98.
    struct Step {
        int frames;     // total updates so far
        float x;
        float carryX;
        int32_t timer;
    };
    // Trace: 159 steps forward give 730 + 79.5 = 809.5; step 160 turns back (809.0); steps
    // 160..319 go back 80 px to 729.5; step 320 rests. Each 320-step period ends 0.5 px left:
    // 729.0 after 640 steps, 728.5 after 960.
    const Step steps[] = {
        {159, 809.5f, 30.0f, 1},      // H - 1 forward frames
        {160, 809.0f, -30.0f, 0},     // then back
        {319, 729.5f, -30.0f, -159},  // H backward frames
        {320, 729.5f, -30.0f, 160},   // the rest frame keeps the backward carry
        {321, 730.0f, 30.0f, 159},
        {640, 729.0f, -30.0f, 160},   // two periods: one pixel behind
        {960, 728.5f, -30.0f, 160},
    };
    // Step.frames counts all steps taken so far, so each row runs only the difference from the row
    // before.
    int done = 0;
    for (const Step& s : steps) {
        Frames(s.frames - done);
        done = s.frames;
        EXPECT_EQ(field.liftPositions[1].x, s.x) << "after " << s.frames;
        EXPECT_EQ(field.terrainLines[98].carryX, s.carryX) << "after " << s.frames;
        EXPECT_EQ(field.liftTimers[1], s.timer) << "after " << s.frames;
        // The line stays centred, lift x - 40, in every phase, the rest step included.
        EXPECT_EQ(field.terrainLines[98].x1, s.x - 40.0f) << "after " << s.frames;
    }
}

// Slot 3: the start timer 260 is longer than the leg H = 240, so the first rise takes 259 steps
// and the descent only 240.
TEST_F(LiftsTest, ALongFirstLegOfAVerticalLiftAndItsTrailingLine) {
    gameState.roomId = 95;
    WriteLiftStartValues(95);
    // Slot 3: start timer 260, H 240, from y 388, line 135.
    Frames(259);
    // 388 - 259 × 0.5 = 258.5.
    EXPECT_EQ(field.liftPositions[3].y, 258.5f) << "rose 129.5 pixels";
    EXPECT_EQ(field.terrainLines[135].y1, 259.0f) << "one step behind";
    EXPECT_EQ(field.terrainLines[135].carryY, -30.0f);
    Frames(1);
    // The turn adds 0.5 (259) while the line takes the lift's y from before the step, 258.5.
    EXPECT_EQ(field.liftPositions[3].y, 259.0f) << "the first descent";
    EXPECT_EQ(field.terrainLines[135].y1, 258.5f);
    EXPECT_EQ(field.terrainLines[135].carryY, 30.0f);
    Frames(239);
    // 259 + 239 × 0.5 = 378.5, which leaves the lift 9.5 px above its start after the long first
    // leg.
    EXPECT_EQ(field.liftPositions[3].y, 378.5f) << "240 frames down";
    Frames(1);
    EXPECT_EQ(field.liftPositions[3].y, 378.5f) << "rest";
    EXPECT_EQ(field.liftTimers[3], 240);
    EXPECT_EQ(field.terrainLines[135].carryY, 30.0f);
    // The x of a vertical lift's line stays at the start x 1487 ± 40.
    EXPECT_EQ(field.terrainLines[135].x1, 1447.0f);
    EXPECT_EQ(field.terrainLines[135].x2, 1527.0f);
}

// A horizontal lift clamps cameraX up to 0 and a vertical one clamps cameraY; room 20 has both
// kinds; a positive camera is left as it is, and room 12 has none.
TEST_F(LiftsTest, LiftsKeepTheCameraFromGoingNegativeOnTheirAxis) {
    struct Case {
        int32_t room;
        float beforeX, beforeY, afterX, afterY;
    };
    const Case cases[] = {
        {30, -5.0f, -3.0f, 0.0f, -3.0f},   // one horizontal lift
        {22, -5.0f, -3.0f, -5.0f, 0.0f},   // two vertical lifts
        {20, -5.0f, -3.0f, 0.0f, 0.0f},    // both kinds
        {20, 40.0f, 30.0f, 40.0f, 30.0f},  // a camera inside the room stays
        {12, -5.0f, -3.0f, -5.0f, -3.0f},  // no lifts
    };
    for (const Case& c : cases) {
        gameState.roomId = c.room;
        WriteLiftStartValues(c.room);
        cameraX = c.beforeX;
        cameraY = c.beforeY;
        UpdateRoomLifts();
        EXPECT_EQ(cameraX, c.afterX) << c.room;
        EXPECT_EQ(cameraY, c.afterY) << c.room;
    }
}

TEST_F(LiftsTest, RoomsWithoutLiftsTouchNothing) {
    // Every line holds marker values, so any write by the lift step shows up as a changed x1.
    for (TerrainLine& line : field.terrainLines) line = TerrainLine{1, 2, 3, 4, 0, 5, 6, 0};
    field.liftTimers[0] = 77;
    gameState.roomId = 12;
    Frames(3);
    EXPECT_EQ(field.liftTimers[0], 77);
    for (int i = 0; i < kTerrainLineSlots; ++i) ASSERT_EQ(field.terrainLines[i].x1, 1.0f) << i;
    EXPECT_TRUE(CallsNamed("DrawRotaGraph").empty());
}

// ---- Push zones -------------------------------------------------------------

TEST_F(LiftsTest, PushZoneEdgesJumpsAndSlides) {
    // Room 74's one zone: 59 <= x < 560, 288 <= y < 338, -16 px/s.
    struct Case {
        float x, y;
        int32_t jumping;
        uint8_t sliding;
        bool pushed;
    };
    // Room 74's zone is half-open: x in [59, 560), y in [288, 338). A pushed hero's speed goes
    // from 100 to 84; a jumping hero is not pushed even while sliding.
    const Case cases[] = {
        {59.0f, 300.0f, 0, 0, true},     {58.9f, 300.0f, 0, 0, false},  {559.9f, 300.0f, 0, 0, true},
        {560.0f, 300.0f, 0, 0, false},   {300.0f, 288.0f, 0, 0, true},  {300.0f, 287.9f, 0, 0, false},
        {300.0f, 337.9f, 0, 0, true},    {300.0f, 338.0f, 0, 0, false}, {300.0f, 300.0f, 1, 1, false},
        {300.0f, 300.0f, 0, 1, true},
    };
    gameState.roomId = 74;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") jumping " << c.jumping << " sliding "
                                        << int(c.sliding));
        hero.playerX = c.x;
        hero.playerY = c.y;
        hero.playerJumping = c.jumping;
        playerStatus.playerSliding = c.sliding;
        hero.slideFrames = 5;
        hero.playerSpeedX = 100.0f;
        UpdateRoomPushZones();
        EXPECT_EQ(hero.playerSpeedX, c.pushed ? 84.0f : 100.0f);
        // Only a pushed sliding hero stops sliding, and his slideFrames become 20; every other
        // case keeps 5.
        bool slideEnds = c.pushed && c.sliding;
        EXPECT_EQ(playerStatus.playerSliding, slideEnds ? 0 : c.sliding);
        EXPECT_EQ(hero.slideFrames, slideEnds ? 20 : 5);
    }
}

TEST_F(LiftsTest, PushesAddUpFrameByFrameInTheZoneThePlayerStandsIn) {
    struct Case {
        int32_t room;
        float x, y;
        float speedAfterTwoFrames;
    };
    // The two calls add up: room 47's zones give ±270 a call, so ±540 in all; room 49's gives +50
    // a call and room 66's +30; between room 66's belts and in room 12 nothing changes.
    const Case cases[] = {
        {47, 3100.0f, 600.0f, 100.0f - 540.0f},
        {47, 3400.0f, 350.0f, 100.0f + 540.0f},
        {47, 3580.0f, 480.0f, 100.0f - 540.0f},
        {49, 700.0f, 1030.0f, 100.0f + 100.0f},
        {66, 500.0f, 950.0f, 100.0f + 60.0f},
        {66, 600.0f, 950.0f, 100.0f},   // between two belts
        {12, 3100.0f, 600.0f, 100.0f},  // no zones
    };
    for (const Case& c : cases) {
        gameState.roomId = c.room;
        hero.playerX = c.x;
        hero.playerY = c.y;
        hero.playerJumping = 0;
        playerStatus.playerSliding = 0;
        hero.playerSpeedX = 100.0f;
        UpdateRoomPushZones();
        UpdateRoomPushZones();
        EXPECT_EQ(hero.playerSpeedX, c.speedAfterTwoFrames) << c.room << " at " << c.x << ", " << c.y;
    }
    // The lower x bound belongs to the caller: the zone's own test has none.
    hero.playerX = -1000.0f;
    hero.playerY = 300.0f;
    hero.playerSpeedX = 0.0f;
    // These are room 74's zone values with only its upper x bound passed; a hero at x -1000 is
    // still pushed.
    ApplyPushZone(560, 288, 338, -16.0f);
    EXPECT_EQ(hero.playerSpeedX, -16.0f);
}
