// The run: start and end, the clock, scripted input and closing, GetRand.
#include "headless_fixture.h"

#include <set>

using CoreTest = HeadlessTest;

TEST_F(CoreTest, ClockAdvancesPerFlipBySixtiethsOfASecond) {
    uint32_t start = HeadlessClock();
    for (int i = 0; i < 60; i++) ScreenFlip();
    EXPECT_EQ(HeadlessClock() - start, 1000u);
}
