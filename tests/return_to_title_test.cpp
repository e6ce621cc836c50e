// The return-to-title prompt: its answer cursor, the ways back to the field
// and the way back to the title.
#include "screens/return_to_title.h"
#include "screens_fixture.h"

namespace {

class ReturnToTitleTest : public ScreenTest {
protected:
    // The prompt as Esc in the field opens it: the field's music stopped,
    // the snapshot taken.
    void OpenPrompt() {
        musicHandle = LoadSoundMem(kRunTimeFiles[kFileTitleMusic]);
        PlaySoundMem(musicHandle, 3, 1);
        StopSoundMem(musicHandle);
        TakeSceneSnapshot();
        snapshot_ = sceneSnapshot;
        sceneId = SceneId::ReturnToTitle;
        HeadlessClearCalls();
    }
    // The answer cursor's box drawn in the last pass: 0 left, 1 right, -1 none.
    static int HighlightedAnswer() {
        int answer = -1;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawBox" && c.y == 357) answer = c.x == 187 ? 0 : (c.x == 347 ? 1 : -1);
        }
        return answer;
    }
    int32_t snapshot_ = 0;
};

struct ResumeCase {
    const char* name;
    std::initializer_list<int32_t> keys;
    bool fromRight;     // the right answer highlighted first
    int32_t jumpLatch;  // after the resume
};

}  // namespace

// The prompt opens on the left answer; Left and Right do not wrap; Left
// and Right together on the right answer end there after two sounds.
TEST_F(ReturnToTitleTest, AnswerCursorHasNoWrap) {
    OpenPrompt();
    Pass();
    EXPECT_EQ(HighlightedAnswer(), 0);
    Tap({LogicalButton::Left});
    EXPECT_EQ(slotScreen.yesNoCursor, 0);
    EXPECT_EQ(CountPlays(kSndCursor), 0);
    Tap({LogicalButton::Right});
    EXPECT_EQ(slotScreen.yesNoCursor, 1);
    Tap({LogicalButton::Right});
    EXPECT_EQ(slotScreen.yesNoCursor, 1);
    EXPECT_EQ(CountPlays(kSndCursor), 1);
    Pass({LogicalButton::Left, LogicalButton::Right});
    EXPECT_EQ(slotScreen.yesNoCursor, 1);
    EXPECT_EQ(CountPlays(kSndCursor), 3);
    EXPECT_EQ(HighlightedAnswer(), 1);
}

// Z, C and Esc resume from either answer and keep the jump latch; X on the
// right answer resumes and sets it. The music goes on from where it stopped
// and the snapshot is released.
TEST_F(ReturnToTitleTest, ResumesTheFieldWithItsMusic) {
    const ResumeCase cases[] = {
        {"Z", {LogicalButton::Z}, false, 0},
        {"C", {LogicalButton::C}, true, 0},
        {"Esc", {LogicalButton::Esc}, true, 0},
        {"X on stay", {LogicalButton::X}, true, 1},
    };
    for (const ResumeCase& test : cases) {
        SCOPED_TRACE(test.name);
        hero.jumpLatch = 0;
        // Esc pressed in the field opens the prompt; still held, it does
        // nothing there.
        sceneId = -1;
        Pass({LogicalButton::Esc});
        OpenPrompt();
        Pass({LogicalButton::Esc});
        EXPECT_EQ(sceneId, SceneId::ReturnToTitle);
        Pass();
        if (test.fromRight) Tap({LogicalButton::Right});
        Pass(test.keys);
        EXPECT_EQ(sceneId, SceneId::InGame);
        EXPECT_EQ(slotScreen.yesNoCursor, 0);
        EXPECT_EQ(hero.jumpLatch, test.jumpLatch);
        EXPECT_EQ(CountCalls("DeleteGraph", snapshot_), 1);
        EXPECT_EQ(CountPlays(kSndMenuClose), 1);
        int play = LastCall("PlaySoundMem", musicHandle);
        ASSERT_GE(play, 0);
        EXPECT_EQ(HeadlessCalls()[play].a, 3);
        EXPECT_EQ(HeadlessCalls()[play].b, 0) << "continued, not restarted";
    }
}

// X on the left answer: the room's shots, bullets, pictures and music are
// released, the game reset, the camera at the origin and the terrain
// cleared; the title starts at the next pass. A resume key in the same pass
// resumes first and then goes back, releasing the snapshot once.
TEST_F(ReturnToTitleTest, GoingBackReleasesTheRoomAndStartsTheTitle) {
    gameState.storyStage = 9;
    gameState.roomId = 33;
    field.roomImage = MakeGraph(8, 8);
    field.roomLayerB = MakeGraph(8, 8);
    field.treasureImages[5] = MakeGraph(8, 8);
    field.playerShots[0].active = 1;
    field.enemyBullets[499].radius = 3.0f;
    field.terrainLines[0].x1 = 40.0f;
    cameraX = 300.0f;
    cameraY = 120.0f;
    OpenPrompt();
    int32_t fieldMusic = musicHandle;
    int32_t image = field.roomImage;
    int32_t treasure = field.treasureImages[5];
    Pass();
    Pass({LogicalButton::Esc, LogicalButton::X});
    EXPECT_EQ(sceneId, SceneId::TitleStart);
    EXPECT_EQ(musicHandle, 0);
    EXPECT_FALSE(HeadlessGetSound(fieldMusic).live);
    EXPECT_EQ(field.roomImage, 0);
    EXPECT_EQ(field.roomLayerB, 0);
    EXPECT_EQ(field.treasureImages[5], 0);
    EXPECT_EQ(CountCalls("DeleteGraph", image), 1);
    EXPECT_EQ(CountCalls("DeleteGraph", treasure), 1);
    EXPECT_EQ(CountCalls("DeleteGraph", snapshot_), 1);
    EXPECT_EQ(field.playerShots[0].active, 0);
    EXPECT_EQ(field.enemyBullets[499].radius, 0.0f);
    EXPECT_EQ(field.terrainLines[0].x1, 0.0f);
    EXPECT_EQ(cameraX, 0.0f);
    EXPECT_EQ(cameraY, 0.0f);
    EXPECT_EQ(gameState.storyStage, 0);
    int play = FirstCall("PlaySoundMem", soundHandles[kSndSaveDecide]);
    ASSERT_GE(play, 0);
    EXPECT_EQ(HeadlessCalls()[play].a, 0) << "heard to its end";

    Pass();
    EXPECT_EQ(sceneId, SceneId::Title);
    EXPECT_EQ(HeadlessGetSound(musicHandle).file, U8(u8"./dat/music/タイトル.ogg"));
}
