// The blocking pictures of the events: the captured frame's fade-out, the
// scene's fade-in and a held capture; their pass and flip counts, the
// brightness they leave and what a closing window cuts short.
#include <vector>

#include "event_fixture.h"

#include "events/fades.h"
#include "frame/scene.h"

namespace {

class FadeTest : public EventTest {
protected:
    static int64_t Flips() { return HeadlessGetCounters().flips; }
    // The brightness the next drawing gets.
    static int BrightnessNow() {
        HeadlessClearCalls();
        DrawBox(0, 0, 1, 1, 0, 1);
        return Calls("DrawBox").back().brightR;
    }
    // The brightnesses of the draws of one picture, in order.
    static std::vector<int> Brightnesses(int handle) {
        std::vector<int> out;
        for (const HeadlessCall& c : Calls("DrawGraph")) {
            if (c.handle == handle) out.push_back(c.brightR);
        }
        return out;
    }
};

void DrawMarker() {
    DrawBox(10, 10, 20, 20, GetColor(255, 0, 0), 1);
}

}  // namespace

// A full fade-out: 128 pictures of the captured frame at 255, 253, ..., 1,
// flipped 127 times; the capture is deleted, the step goes up by one and
// the brightness stays at 1.
TEST_F(FadeTest, FadeOutDrawsOneHundredTwentyEightPicturesAndLeavesBrightnessOne) {
    HeadlessSetRecordMask(kRecordImage | kRecordLoad);
    eventState.eventStep = 12;
    const int64_t flips = Flips();
    FadeOutCapturedScreen();
    EXPECT_EQ(Flips() - flips, 127);
    std::vector<int> levels = Brightnesses(sceneSnapshot);
    ASSERT_EQ(levels.size(), 128u);
    for (size_t i = 0; i < levels.size(); ++i) ASSERT_EQ(levels[i], 255 - 2 * static_cast<int>(i));
    EXPECT_EQ(Calls("DeleteGraph").back().handle, sceneSnapshot);
    EXPECT_EQ(eventState.eventStep, 13);
    EXPECT_EQ(BrightnessNow(), 1);
}

// With the window closing before it starts, the fade draws nothing, keeps
// the brightness, and still takes and deletes its capture and moves on.
TEST_F(FadeTest, AFadeOutCutShortByAClosingWindowStillMovesOn) {
    SetDrawBright(200, 200, 200);
    HeadlessSetRecordMask(kRecordImage | kRecordLoad);
    HeadlessRequestClose();
    FadeOutCapturedScreen();
    EXPECT_TRUE(Brightnesses(sceneSnapshot).empty());
    EXPECT_EQ(Calls("DeleteGraph").size(), 1u);
    EXPECT_EQ(eventState.eventStep, 1);
    EXPECT_EQ(BrightnessNow(), 200);
}

// A fade-in from choiceCursor 0: 255 pictures at brightness 0 to 254, 254
// flips, then full brightness and choiceCursor back at 0.
TEST_F(FadeTest, FadeInDrawsTheSceneFromBlackToFull) {
    HeadlessSetRecordMask(kRecordImage);
    const int64_t flips = Flips();
    FadeInScene(DrawMarker, true);
    EXPECT_EQ(Flips() - flips, 254);
    std::vector<HeadlessCall> boxes = Calls("DrawBox");
    ASSERT_EQ(boxes.size(), 255u);
    for (size_t i = 0; i < boxes.size(); ++i) ASSERT_EQ(boxes[i].brightR, static_cast<int>(i));
    EXPECT_EQ(eventState.choiceCursor, 0);
    EXPECT_EQ(BrightnessNow(), 255);
}

// A held capture: 45 pictures and 44 flips; the last one stays in the back
// buffer for the frame to finish. A window closing at the third flip ends
// it there.
TEST_F(FadeTest, ACaptureIsHeldForFortyFivePasses) {
    HeadlessSetRecordMask(kRecordImage);
    const int64_t flips = Flips();
    CaptureAndHold();
    EXPECT_EQ(Flips() - flips, 44);
    EXPECT_EQ(Brightnesses(sceneSnapshot).size(), 45u);
    HeadlessClearCalls();
    HeadlessCloseAtFlip(3);
    const int64_t before = Flips();
    HoldPicture(sceneSnapshot, kHoldPasses);
    EXPECT_EQ(Flips() - before, 3);
    EXPECT_EQ(Brightnesses(sceneSnapshot).size(), 3u);
}
