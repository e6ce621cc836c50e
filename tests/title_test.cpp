// The title screen: its cursor, its swinging backdrop, its four choices,
// and the quit that ends the program with 0.
#include "screens_fixture.h"

namespace {

class TitleTest : public ScreenTest {
protected:
    // The title start's pass: the title music, a reset, then the title.
    void SetUp() override {
        ScreenTest::SetUp();
        Pass();
        ASSERT_EQ(sceneId, SceneId::Title);
        titleMusic_ = musicHandle;
        HeadlessClearCalls();
    }
    // The y of the cursor drawn in the last pass.
    static int CursorY() {
        int y = -1;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawRotaGraph" && c.handle == playerFormFrames[PlayerForm::Normal][5]) y = c.y;
        }
        return y;
    }
    // Where the backdrop's three pictures were drawn in the last pass.
    struct Backdrop {
        int farX, nearX, pillarsY;
    };
    static Backdrop LastBackdrop() {
        Backdrop b{-999, -999, -999};
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call != "DrawGraph") continue;
            if (c.handle == ImageHandle(kImgFarForeground2) && c.y == 0) b.farX = c.x;
            if (c.handle == ImageHandle(kImgFarForeground1) && c.y == 347) b.nearX = c.x;
            if (c.handle == ImageHandle(kImgPillars2) && c.x == 0) b.pillarsY = c.y;
        }
        return b;
    }
    int32_t titleMusic_ = 0;
};

}  // namespace

// Up and Down wrap; Up wins over Down in one pass; a held arrow moves once;
// each move sounds once; the cursor is drawn on the row the pass began with.
TEST_F(TitleTest, CursorMovesWithWrap) {
    Pass();
    EXPECT_EQ(CursorY(), 273);
    Pass({LogicalButton::Up});
    EXPECT_EQ(eventState.eventStep, TitleRow::Quit);
    EXPECT_EQ(CursorY(), 273) << "drawn before the move";
    Pass({LogicalButton::Up});
    EXPECT_EQ(eventState.eventStep, TitleRow::Quit) << "held, not pressed";
    Pass();
    EXPECT_EQ(CursorY(), 385);
    Tap({LogicalButton::Down});
    EXPECT_EQ(eventState.eventStep, TitleRow::Load);
    Tap({LogicalButton::Down});
    EXPECT_EQ(eventState.eventStep, TitleRow::NewGame);
    Pass({LogicalButton::Up, LogicalButton::Down});
    EXPECT_EQ(eventState.eventStep, TitleRow::Load);
    EXPECT_EQ(CountPlays(kSndPi52), 4);
}

// The backdrop turns at pass 300: layers at the end of one swing, then the
// start of the next, each within one pixel.
TEST_F(TitleTest, BackdropTurnsEveryThreeHundredPasses) {
    frameCounter = 299;
    Pass();
    Backdrop end = LastBackdrop();
    EXPECT_EQ(end.farX, -1);
    EXPECT_EQ(end.nearX, -1);
    EXPECT_EQ(end.pillarsY, -99);
    HeadlessClearCalls();
    Pass();
    Backdrop turned = LastBackdrop();
    EXPECT_EQ(turned.farX, 0);
    EXPECT_EQ(turned.nearX, 0);
    EXPECT_EQ(turned.pillarsY, -100);
    EXPECT_EQ(eventState.choiceCursor, 1);
}

// An arrow and X in one pass act on the row the arrow reached. New game:
// the decide sound to its end, the controls board, room 0's load next, the
// title music still playing, the event state cleared.
TEST_F(TitleTest, NewGameStartsRoomZerosLoad) {
    eventState.eventCounters[1] = 7;
    Pass({LogicalButton::Down, LogicalButton::X});
    EXPECT_EQ(CursorY(), 273);
    EXPECT_EQ(sceneId, SceneId::RoomLoad);
    EXPECT_NE(controlsBoard, 0);
    EXPECT_EQ(eventState.eventCounters[1], 0);
    EXPECT_EQ(eventState.eventStep, 0);
    int play = FirstCall("PlaySoundMem", soundHandles[kSndSaveDecide]);
    ASSERT_GE(play, 0);
    EXPECT_EQ(HeadlessCalls()[play].a, 0);
    EXPECT_TRUE(HeadlessGetSound(titleMusic_).playing);
}

// Load: the load picture and the load music looping from its start in place
// of the title music. Options: the options board; the title music plays on.
TEST_F(TitleTest, LoadAndOptionsChoices) {
    Pass({LogicalButton::X});
    EXPECT_EQ(sceneId, SceneId::Load);
    EXPECT_NE(loadBackground, 0);
    EXPECT_EQ(CountCalls("DeleteSoundMem", titleMusic_), 1);
    HeadlessSoundInfo music = HeadlessGetSound(musicHandle);
    EXPECT_EQ(music.file, U8(u8"./dat/music/ロード.ogg"));
    EXPECT_TRUE(music.playing);
    EXPECT_EQ(music.playType, 3);
    EXPECT_EQ(CountPlays(kSndSaveDecide), 1);

    sceneId = SceneId::Title;
    musicHandle = titleMusic_ = LoadSoundMem(kRunTimeFiles[kFileTitleMusic]);
    PlaySoundMem(musicHandle, 3, 1);
    Tap({LogicalButton::Down});
    Tap({LogicalButton::Down});
    Pass({LogicalButton::X});
    EXPECT_EQ(sceneId, SceneId::Options);
    EXPECT_NE(optionsBoard, 0);
    EXPECT_TRUE(HeadlessGetSound(titleMusic_).playing);
}

namespace {

// The program as the player starts it, headless.
class TitleProgramTest : public ScreenTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MakeStandInWorkDir());
        ForgetScreens();
    }
};

}  // namespace

// Quit: the decide sound is heard to its end, the library shuts down, and
// the program ends with 0.
TEST_F(TitleProgramTest, QuitEndsTheProgramWithZero) {
    HeadlessInput none{};
    HeadlessInput up{};
    up.keys[kButtonKeys[LogicalButton::Up]] = 1;
    HeadlessInput x{};
    x.keys[kButtonKeys[LogicalButton::X]] = 1;
    for (const HeadlessInput& input : {none, none, up, none, x}) HeadlessQueueInput(input);
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_EQ(ProcessMessage(), -1) << "the library is shut down";
    EXPECT_EQ(HeadlessGetCounters().keyReads, 5);
    const std::vector<HeadlessCall>& calls = HeadlessCalls();
    ASSERT_FALSE(calls.empty());
    const HeadlessCall* last = nullptr;
    for (const HeadlessCall& c : calls) {
        if (c.call == "PlaySoundMem") last = &c;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->file, U8(u8"./dat/se/セーブ決定.wav"));
    EXPECT_EQ(last->a, 0);
}
