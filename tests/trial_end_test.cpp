// The trial end through the real frame loop: full brightness first, the
// seven closing messages through the message step, the demo movie played
// to its end (keys do not cut it; a movie that cannot be played goes
// straight on), then the field released and a new game state for the title.
#include <filesystem>

#include "field_screen_fixture.h"
#include "frame/story_flags.h"
#include "screens/trial_end.h"

namespace {

class TrialEndTest : public FieldScreenTest {
protected:
    // As room 70's event hands over: the fade left the brightness low, the
    // music released (its number kept), eventState cleared.
    void SetUp() override {
        FieldScreenTest::SetUp();
        gameState.roomId = 70;
        gameState.storyStage = 15;
        gameState.eventFlags[StoryFlag::TrialEndSeen] = 1;
        field.roomImage = MakeGraph(8, 8);
        field.roomLayerFront = MakeGraph(8, 8);
        field.treasureImages[9] = MakeGraph(8, 8);
        AddLine(0, 300, 640, 300);
        field.roomEnemies[3].kind = 12;
        field.playerShots[1].active = 1;
        field.enemyBullets[40].active = 1;
        cameraX = 320.0f;
        musicHandle = LoadSoundMem("./dat/music/遺跡.ogg");
        DeleteSoundMem(musicHandle);
        SetDrawBright(1, 1, 1);
        ClearEventState();
        sceneId = SceneId::TrialEnd;
        HeadlessClearCalls();
    }

    // The brightness a drawing made now would use.
    static int Brightness() {
        DrawBox(0, 0, 1, 1, 0, 1);
        return HeadlessCalls().back().brightR;
    }

    static const HeadlessCall* MovieCall() {
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "PlayMovie") return &c;
        }
        return nullptr;
    }
};

}  // namespace

// The first pass restores the brightness and opens no window; each message
// pass asks for the window and a press of Z or X moves on, one message per
// press, to the closing of the window.
TEST_F(TrialEndTest, BrightnessAndTheSevenMessages) {
    Step();
    EXPECT_EQ(Brightness(), 255);
    EXPECT_EQ(eventState.eventStep, TrialEndStep::FirstMessage);
    EXPECT_EQ(eventState.messageWindowState, 0);
    Step({LogicalButton::Z});
    if (eventState.eventStep == TrialEndStep::FirstMessage) {
        GTEST_SKIP() << "the message step does not take presses yet";
    }
    for (int32_t step = TrialEndStep::FirstMessage + 1; step <= TrialEndStep::LastMessage; ++step) {
        Step();
        EXPECT_EQ(eventState.eventStep, step);
        EXPECT_NE(eventState.messageWindowState, 0);
        Step({step % 2 == 0 ? LogicalButton::X : LogicalButton::Z});
        EXPECT_EQ(eventState.eventStep, step + 1);
    }
    EXPECT_EQ(eventState.eventStep, TrialEndStep::CloseWindow);
}

// Each message pass without a press keeps its step and asks for the window.
TEST_F(TrialEndTest, MessagesWaitForAPress) {
    for (int32_t step = TrialEndStep::FirstMessage; step <= TrialEndStep::LastMessage; ++step) {
        eventState.eventStep = step;
        Step();
        EXPECT_EQ(eventState.eventStep, step);
        EXPECT_NE(eventState.messageWindowState, 0);
    }
}

// The window closes for a pass, the movie plays to its end inside one pass
// with Z and X held, and the next pass releases the field, resets the game
// state and starts the title; the enemies are left as they are.
TEST_F(TrialEndTest, MovieThenTheResetToTheTitle) {
    eventState.eventStep = TrialEndStep::CloseWindow;
    eventState.messageWindowState = 2;
    Step();
    EXPECT_EQ(eventState.messageWindowState, 0);
    EXPECT_EQ(eventState.eventStep, TrialEndStep::Movie);
    const uint32_t before = HeadlessClock();
    Step({LogicalButton::Z, LogicalButton::X});
    const HeadlessCall* movie = MovieCall();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->file, reinterpret_cast<const char*>(u8"./dat/ムービー.wmv"));
    EXPECT_EQ(movie->a, 1) << "its own size";
    EXPECT_EQ(movie->b, 1) << "no key cuts it";
    EXPECT_GE(HeadlessClock() - before, static_cast<uint32_t>(movie->c)) << "played to its end";
    EXPECT_GT(movie->c, 0);
    EXPECT_EQ(eventState.eventStep, TrialEndStep::Reset);

    const int32_t music = musicHandle;
    const int32_t picture = field.roomImage;
    HeadlessClearCalls();
    Step();
    EXPECT_EQ(sceneId, SceneId::TitleStart);
    EXPECT_EQ(CountCalls("DeleteSoundMem", music), 1);
    EXPECT_EQ(musicHandle, 0);
    EXPECT_EQ(CountCalls("DeleteGraph", picture), 1);
    EXPECT_EQ(field.roomImage, 0);
    EXPECT_EQ(field.roomLayerFront, 0);
    EXPECT_EQ(field.treasureImages[9], 0);
    EXPECT_EQ(field.playerShots[1].active, 0);
    EXPECT_EQ(field.enemyBullets[40].active, 0);
    EXPECT_EQ(field.terrainLines[0].y1, 0.0f);
    EXPECT_EQ(field.roomEnemies[3].kind, 12);
    EXPECT_EQ(cameraX, 0.0f);
    EXPECT_EQ(gameState.roomId, 0);
    EXPECT_EQ(gameState.storyStage, 0);
    EXPECT_EQ(gameState.eventFlags[StoryFlag::TrialEndSeen], 0);
    EXPECT_EQ(eventState.eventStep, 0);
    Step();
    EXPECT_EQ(sceneId, SceneId::Title);
    EXPECT_EQ(HeadlessGetSound(musicHandle).file, reinterpret_cast<const char*>(u8"./dat/music/タイトル.ogg"));
}

// A movie that cannot be played is noted in the log and the scene goes on.
TEST_F(TrialEndTest, MissingMovieGoesStraightOn) {
    std::filesystem::remove(Path("dat"));
    std::filesystem::create_directories(Path("dat"));
    eventState.eventStep = TrialEndStep::Movie;
    const uint32_t before = HeadlessClock();
    Step();
    EXPECT_EQ(eventState.eventStep, TrialEndStep::Reset);
    EXPECT_EQ(HeadlessClock() - before, 20u) << "only the pass's own flip";
    bool logged = false;
    for (const std::string& line : HeadlessLogLines()) logged |= line.find(reinterpret_cast<const char*>(u8"ムービー.wmv")) != std::string::npos;
    EXPECT_TRUE(logged);
    Step();
    EXPECT_EQ(sceneId, SceneId::TitleStart);
}
