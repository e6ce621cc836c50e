// The staff roll through the real frame loop: the fades and holds pass by
// pass, each page deleted as it ends, the sprites' turns, and the title
// after exactly 17 x 256 + the holds passes. The pages are small pictures
// of their own: a full-screen page blended in every one of the fifteen
// thousand passes would only slow the run down.
#include <cmath>
#include <vector>

#include "field_screen_fixture.h"
#include "screens/staff_roll.h"

namespace {

class StaffRollTest : public FieldScreenTest {
protected:
    void SetUp() override {
        FieldScreenTest::SetUp();
        HeadlessSetRecordMask(kRecordLoad);
        for (int32_t page = 0; page < kStaffRollPageCount; ++page) {
            staffRollPages[page] = MakeGraph(8, 8);
            ASSERT_GT(staffRollPages[page], 0) << page;
        }
        ClearEventState();
        SetDrawBright(1, 1, 1);  // as the ending's fade leaves it
        sceneId = SceneId::StaffRoll;
        HeadlessClearCalls();
    }

    // The draw of the current page's picture in the last pass.
    static HeadlessCall PageDraw(int32_t page) {
        std::vector<HeadlessCall> draws = DrawsOf(staffRollPages[page]);
        EXPECT_EQ(draws.size(), 1u);
        return draws.empty() ? HeadlessCall{} : draws[0];
    }

    static int PassOfDelete(const std::vector<std::pair<int, int>>& deletes, int handle) {
        for (const auto& [pass, h] : deletes) {
            if (h == handle) return pass;
        }
        return -1;
    }
};

}  // namespace

TEST_F(StaffRollTest, PagesFadeHoldAndEndAtTheTitle) {
    int holds = 0;
    for (int32_t hold : kStaffRollHoldPasses) holds += hold;
    EXPECT_EQ(holds, 10830);
    const int expectedPasses = kStaffRollPageCount * 256 + holds;  // 15,182

    // The first two passes draw page 0 at alpha 0 and 2, at full brightness.
    HeadlessSetRecordMask(kRecordLoad | kRecordImage);
    Step();
    HeadlessCall first = PageDraw(0);
    EXPECT_EQ(first.blendMode, 1);
    EXPECT_EQ(first.blendParam, 0);
    EXPECT_EQ(first.brightR, 255);
    EXPECT_EQ(first.x, 320);
    EXPECT_EQ(first.y, 240);
    HeadlessClearCalls();
    Step();
    EXPECT_EQ(PageDraw(0).blendParam, 2);
    HeadlessSetRecordMask(kRecordLoad);

    std::vector<std::pair<int, int>> deletes;  // pass, handle
    int passes = 2;
    while (sceneId == SceneId::StaffRoll && passes < expectedPasses + 10) {
        const int32_t page = eventState.eventCounters[StaffRollCounter::Page];
        const bool look = page == 8 && eventState.eventCounters[StaffRollCounter::Phase] == StaffRollPhase::Hold &&
                          eventState.eventCounters[StaffRollCounter::Hold] == 100;
        if (look) HeadlessSetRecordMask(kRecordLoad | kRecordImage);
        const int32_t counter = frameCounter;
        HeadlessClearCalls();
        Step();
        ++passes;
        if (look) {
            // The spinning ball of page 8: mirrored, a turn every 250 passes.
            std::vector<HeadlessCall> ball = DrawsOf(StripHandles(kImgEnemySpBall)[0]);
            ASSERT_EQ(ball.size(), 1u);
            EXPECT_NEAR(ball[0].angle, (counter % 250) * 6.2831853071796 / 250, 1e-9);
            EXPECT_EQ(ball[0].blendParam, 255);
            HeadlessSetRecordMask(kRecordLoad);
        }
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DeleteGraph") deletes.emplace_back(passes, c.handle);
        }
    }
    EXPECT_EQ(passes, expectedPasses);
    EXPECT_EQ(sceneId, SceneId::TitleStart);
    EXPECT_EQ(frameCounter, 1) << "reset in the last pass, counted after it";
    EXPECT_EQ(cameraX, 0.0f);
    for (int32_t counter : eventState.eventCounters) EXPECT_EQ(counter, 0);

    // Each page is deleted once, on the pass that ends it: 256 + its hold
    // passes after the one before.
    ASSERT_EQ(deletes.size(), static_cast<size_t>(kStaffRollPageCount));
    int end = 0;
    for (int32_t page = 0; page < kStaffRollPageCount; ++page) {
        end += 256 + kStaffRollHoldPasses[page];
        EXPECT_EQ(PassOfDelete(deletes, staffRollPages[page]), end) << "page " << page;
    }
    EXPECT_EQ(PassOfDelete(deletes, staffRollPages[0]), 586);
}
