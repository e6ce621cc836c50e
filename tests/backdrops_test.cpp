// Room backdrops (parallax, tiling, drift, the special rooms) and the
// conveyor belts.
#include <cmath>

#include "field_fixture.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/backdrops.h"
#include "world/conveyors.h"
#include "world/field.h"

namespace {

class BackdropTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        field.roomLayerA = MakeGraph(16, 16);
        field.roomLayerB = MakeGraph(16, 16);
        field.roomLayerC = MakeGraph(16, 16);
        field.roomImage = MakeGraph(16, 16);
        HeadlessSetRecordMask(kRecordImage);
    }
    static std::vector<HeadlessCall> Draws(int handle) {
        std::vector<HeadlessCall> out;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawRotaGraph" && c.handle == handle) out.push_back(c);
        }
        return out;
    }
    static BackdropCopy Copy(int32_t room, int32_t index) {
        BackdropCopy copy{};
        EXPECT_TRUE(FindBackdropCopy(room, index, &copy)) << room << "#" << index;
        return copy;
    }
};

}  // namespace

// World points of single copies against the camera, the room size and the
// frame counter.
TEST_F(BackdropTest, CopyPoints) {
    struct Case {
        int32_t room;
        int32_t index;
        float width, height;
        float cameraX, cameraY;
        int32_t counter;
        int32_t layer;
        float x, y;
    };
    const Case cases[] = {
        // Room 0: (500 + cx/4, 140 + cy/3).
        {0, 0, 1280, 960, 400, 300, 0, 0, 600, 240},
        // Room 2: C at (W/2 - 192 + cx/3, H/2 - 160 + cy/3).
        {2, 2, 1200, 800, 300, 90, 0, 2, 508, 270},
        // Room 7: A follows the camera whole; B drifts (t%2500)/2 to the left.
        {7, 0, 1600, 480, 250, 0, 0, 0, 1050, 240},
        {7, 1, 1600, 480, 300, 0, 1001, 1, 649.5f, 60},
        // Room 13: the last B copy, x-major: (1130 + cx/3, 1750 + cy/3).
        {13, 15, 1600, 2000, 300, 600, 0, 1, 1230, 1950},
        // Room 175 at t 0 and at t 639 (one before the wrap) and 640.
        {175, 0, 640, 480, 0, 0, 0, 0, 320, 240},
        {175, 1, 640, 480, 0, 0, 0, 0, -320, 240},
        {175, 0, 640, 480, 0, 0, 639, 0, 959, 240},
        {175, 0, 640, 480, 0, 0, 640, 0, 320, 240},
        // 1.5 (t%2280) in floating point: 1.5 · 3 = 4.5.
        {175, 3, 640, 480, 0, 0, 3, 1, -245.5f, 290},
        // Room 161's whole-number halvings: 7 · (1 % 715) div 2 = 3.
        {161, 20, 3000, 2000, 0, 0, 1, 1, 2247, 1750},
        {161, 6, 3000, 2000, 400, 0, 1, 1, 2347, 1750},
        // Room 171 before LastBattleBegun: B at y 3500 stands apart.
        {171, 2, 1200, 1200, 0, 0, 0, 1, 1450, 3500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room << "#" << c.index << " t " << c.counter);
        SetRoomSize(c.width, c.height);
        cameraX = c.cameraX;
        cameraY = c.cameraY;
        frameCounter = c.counter;
        BackdropCopy copy = Copy(c.room, c.index);
        EXPECT_EQ(copy.layer, c.layer);
        EXPECT_EQ(copy.x, c.x);
        EXPECT_EQ(copy.y, c.y);
    }
}

// How many copies a room draws, by room and, in room 171, by story state.
TEST_F(BackdropTest, CopyCounts) {
    struct Case {
        int32_t room;
        uint8_t lastBattleBegun;
        int32_t step;
        int32_t copies;
    };
    const Case cases[] = {
        {13, 0, 0, 16}, {19, 0, 0, 10}, {28, 0, 0, 12}, {44, 0, 0, 6}, {110, 0, 0, 1}, {138, 0, 0, 1},
        {161, 0, 0, 27}, {171, 0, 0, 9}, {171, 1, 4, 9}, {171, 1, 5, 0}, {1, 0, 0, 0}, {176, 0, 0, 0},
        {146, 0, 0, 0}, {153, 0, 0, 0},
    };
    for (const Case& c : cases) {
        gameState.eventFlags[StoryFlag::LastBattleBegun] = c.lastBattleBegun;
        eventState.eventStep = c.step;
        int32_t n = 0;
        BackdropCopy copy{};
        while (FindBackdropCopy(c.room, n, &copy)) ++n;
        EXPECT_EQ(n, c.copies) << c.room << " " << int(c.lastBattleBegun) << " " << c.step;
    }
    // Room 28's first three B copies are upside down, the next three not.
    BackdropCopy copy{};
    ASSERT_TRUE(FindBackdropCopy(28, 6, &copy));
    EXPECT_EQ(copy.angle, 3.1415926535898);
    ASSERT_TRUE(FindBackdropCopy(28, 9, &copy));
    EXPECT_EQ(copy.angle, 0.0);
}

// Drawn centred at the point minus the camera plus the shake, the layers
// first, the room picture last at the room's centre. Room 7's A layer stays
// at the screen's (W/2, H/2) whatever the camera.
TEST_F(BackdropTest, DrawOrderCameraAndShake) {
    gameState.roomId = 7;
    SetRoomSize(1600.0f, 480.0f);
    screenShake.shakeOffsetX = 3;
    screenShake.shakeOffsetY = -2;
    for (float camera : {0.0f, 500.0f}) {
        HeadlessClearCalls();
        cameraX = camera;
        DrawRoomBackdrop();
        auto a = Draws(field.roomLayerA);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].x, 800 + 3);
        EXPECT_EQ(a[0].y, 240 - 2);
        auto picture = Draws(field.roomImage);
        ASSERT_EQ(picture.size(), 1u);
        EXPECT_EQ(picture[0].x, static_cast<int>(800 + 3 - camera));
        EXPECT_EQ(Draws(field.roomLayerB).size(), 3u);
        EXPECT_EQ(Draws(field.roomLayerC).size(), 1u);
        EXPECT_EQ(HeadlessCalls().back().handle, field.roomImage) << "the room picture comes last";
    }
    // A room with no arrangement draws its picture alone.
    HeadlessClearCalls();
    gameState.roomId = 1;
    DrawRoomBackdrop();
    EXPECT_EQ(HeadlessCalls().size(), 1u);
}

// Room 153's layer turns with the clock (milliseconds / 8000 radians) until
// MotherAfterSeen, or MotherDefeatShown with event step 24.
TEST_F(BackdropTest, TurningLayerOfRoom153) {
    gameState.roomId = 153;
    HeadlessSetClock(16000);
    DrawRoomBackdrop();
    auto a = Draws(field.roomLayerA);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_DOUBLE_EQ(a[0].angle, 2.0);
    struct Case {
        uint8_t motherDefeatShown, motherAfterSeen;
        int32_t step;
        bool drawn;
    };
    const Case cases[] = {{0, 1, 0, false}, {1, 0, 23, true}, {1, 0, 24, false}};
    for (const Case& c : cases) {
        HeadlessClearCalls();
        gameState.eventFlags[StoryFlag::MotherDefeatShown] = c.motherDefeatShown;
        gameState.eventFlags[StoryFlag::MotherAfterSeen] = c.motherAfterSeen;
        eventState.eventStep = c.step;
        DrawRoomBackdrop();
        EXPECT_EQ(Draws(field.roomLayerA).size(), c.drawn ? 1u : 0u);
    }
}

// Room 146's monitor: a frame chosen on counters divisible by 120, drawn
// at the fixed screen point (145, 67) before the room picture.
TEST_F(BackdropTest, MonitorOfRoom146) {
    gameState.roomId = 146;
    GiveImage(kImgArchiveMonitor);
    cameraX = 300.0f;
    screenShake.shakeOffsetX = 5;
    monitorFrame = 1;
    frameCounter = 121;
    DrawRoomBackdrop();
    const auto& calls = HeadlessCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].call, "DrawGraph");
    EXPECT_EQ(calls[0].x, 145);
    EXPECT_EQ(calls[0].y, 67);
    EXPECT_EQ(calls[0].handle, StripHandles(kImgArchiveMonitor)[1]) << "kept between multiples of 120";
    EXPECT_EQ(calls[1].handle, field.roomImage);
}

// Belts: 17 in room 47, 13 in room 49, 3 in room 66, 8 in room 74, none
// elsewhere; mirrored while the hero faces left; all on the same frame.
TEST_F(BackdropTest, ConveyorBelts) {
    GiveImage(kImgConveyor);
    const int32_t* strip = StripHandles(kImgConveyor);
    struct Case {
        int32_t room;
        size_t belts;
    };
    const Case cases[] = {{47, 17}, {49, 13}, {66, 3}, {74, 8}, {48, 0}};
    for (const Case& c : cases) {
        for (int32_t facing : {0, 1}) {
            HeadlessClearCalls();
            gameState.roomId = c.room;
            hero.playerFacing = facing;
            DrawConveyorBelts();
            ASSERT_EQ(HeadlessCalls().size(), c.belts) << c.room;
            int phase = -1;
            for (const HeadlessCall& call : HeadlessCalls()) {
                EXPECT_EQ(call.b, facing);
                int frame = -1;
                for (int k = 0; k < 8; ++k) {
                    if (call.handle == strip[k]) frame = k;
                }
                ASSERT_GE(frame, 0);
                if (phase < 0) phase = frame % 4;
                EXPECT_EQ(frame % 4, phase) << "every belt on the same frame";
            }
        }
    }
    // Room 47's first belt at (3076, 620) on the top row; its rightward belt
    // at (3404, 387), the last one drawn, on the bottom row; with the shake.
    HeadlessClearCalls();
    gameState.roomId = 47;
    cameraX = 3000.0f;
    cameraY = 300.0f;
    screenShake.shakeOffsetX = 2;
    screenShake.shakeOffsetY = 1;
    HeadlessSetClock(0);
    DrawConveyorBelts();
    const auto& calls = HeadlessCalls();
    EXPECT_EQ(calls[0].x, 78);
    EXPECT_EQ(calls[0].y, 321);
    EXPECT_EQ(calls[0].handle, strip[0]);
    EXPECT_EQ(calls[16].x, 406);
    EXPECT_EQ(calls[16].y, 88);
    EXPECT_EQ(calls[16].handle, strip[4]);
}
