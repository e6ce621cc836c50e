// The load screen and the slot files it reads: what each kind of file shows
// on its row and whether it loads, the confirmation, and both ways out.
#include "screens_fixture.h"

namespace {

using LoadScreenTest = ScreenTest;

struct SlotFileCase {
    const char* name;
    std::string bytes;   // the file's contents
    bool present;        // false: no file at all
    bool summary;        // the row shows a summary (else "NO DATA")
    bool formPicture;    // the summary shows the form picture
    bool loads;          // X opens the confirmation (else the refusal sound)
    bool logged;         // Log.txt says what is wrong with the file
};

std::string Resized(const GameState& record, size_t size, char fill) {
    std::string bytes = std::string(reinterpret_cast<const char*>(&record), sizeof record);
    bytes.resize(size, fill);
    return bytes;
}

}  // namespace

// One table of slot files against the row of the slot list and the load
// outcome. A short file (an empty one included) is never mixed into the
// live record; a longer file loads its first 6612 bytes; a record whose
// form, weapon level, room or epithet lies outside what the game can use is
// shown without a form picture and refused.
TEST_F(LoadScreenTest, SlotFilesAgainstTheirRowAndTheLoad) {
    GameState good = SampleRecord(1, 80);
    GameState badForm = good;
    badForm.currentForm = 5;
    GameState badRoom = good;
    badRoom.roomId = 176;
    GameState badLevel = good;
    badLevel.weaponLevels[PlayerForm::Mafia] = 3;
    GameState badEpithet = good;
    badEpithet.epithetIndex = 33;
    const SlotFileCase cases[] = {
        {"missing", "", false, false, false, false, false},
        {"empty", "", true, false, false, false, true},
        {"100 bytes", Resized(good, 100, 0), true, false, false, false, true},
        {"6611 bytes", Resized(good, 6611, 0), true, false, false, false, true},
        {"6612 bytes", Resized(good, 6612, 0), true, true, true, true, false},
        {"6700 bytes", Resized(good, 6700, 'x'), true, true, true, true, true},
        {"form 5", Resized(badForm, 6612, 0), true, true, false, false, true},
        {"room 176", Resized(badRoom, 6612, 0), true, true, true, false, true},
        {"weapon level 3", Resized(badLevel, 6612, 0), true, true, true, false, true},
        {"epithet 33", Resized(badEpithet, 6612, 0), true, true, true, false, true},
    };
    for (const SlotFileCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove(Path("save2.dat"));
        if (test.present) WriteFile("save2.dat", test.bytes);
        ForgetScreens();
        ResetGameState();
        GameState before = gameState;
        before.coinCount = 4321;
        gameState = before;
        OpenLoadScreen();
        HeadlessClearCalls();
        size_t logLines = HeadlessLogLines().size();

        Pass();
        Pass();  // a file is reported once, not at every pass
        int y = kSlotRowSpacing;
        EXPECT_TRUE(DrewText(100, 110, "NO DATA"));
        EXPECT_TRUE(DrewText(100, 110 + 2 * kSlotRowSpacing, "NO DATA"));
        EXPECT_EQ(DrewText(100, 110 + y, "NO DATA"), !test.summary);
        EXPECT_EQ(DrewText(100, 111 + y, U8(u8"最大HP  ：80")), test.summary);
        int formDraws = 0;
        for (int32_t form = 0; form < kPlayerFormCount; ++form) {
            formDraws += CountCalls("DrawRotaGraph", playerFormFrames[form][4]);
        }
        EXPECT_EQ(formDraws > 0, test.formPicture);
        if (!test.summary) {
            EXPECT_EQ(gameState.coinCount, 4321) << "a short or missing file leaves the live record";
        }
        EXPECT_EQ(HeadlessLogLines().size(), logLines + (test.logged ? 1 : 0));

        Tap({LogicalButton::Down});
        Tap({LogicalButton::X});
        EXPECT_EQ(slotScreen.slotScreenMode, test.loads ? SlotScreenMode::Confirm : SlotScreenMode::List);
        EXPECT_EQ(CountPlays(kSndRefuse), test.loads ? 0 : 1);
        EXPECT_EQ(CountPlays(kSndDecide), test.loads ? 1 : 0);
        if (test.loads) {
            // The record as stored, the texts behind their terminators too.
            EXPECT_TRUE(SameBytes(Image(gameState), Image(good)));
        }
    }
}

// Yes loads: HP to the loaded maximum, the arrival from a save flagged, the
// decide sound heard to its end before the scene changes, both pictures
// released and the shared state back at its start.
TEST_F(LoadScreenTest, YesHandsTheRecordToTheRoomLoader) {
    GameState record = SampleRecord(14, 85);
    WriteFile("save3.dat", Image(record));
    playerStatus.playerHp = 3;
    OpenLoadScreen();
    int32_t background = loadBackground;
    Pass();
    Tap({LogicalButton::Up});
    EXPECT_EQ(slotScreen.slotCursor, 2) << "Up on the top slot goes to the bottom one";
    Tap({LogicalButton::X});
    int32_t still = confirmSnapshot;
    HeadlessClearCalls();
    Pass({LogicalButton::X});
    EXPECT_EQ(sceneId, SceneId::RoomLoad);
    EXPECT_EQ(playerStatus.playerHp, 85);
    EXPECT_EQ(loadedFromSave, 1);
    EXPECT_TRUE(SameBytes(Image(gameState), Image(record)));
    int play = FirstCall("PlaySoundMem", soundHandles[kSndSaveDecide]);
    ASSERT_GE(play, 0);
    EXPECT_EQ(HeadlessCalls()[play].a, 0) << "played to its end";
    EXPECT_GT(FirstCall("DeleteGraph", background), play);
    EXPECT_EQ(CountCalls("DeleteGraph", still), 1);
    EXPECT_EQ(slotScreen.slotCursor, 0);
    EXPECT_EQ(slotScreen.slotScreenMode, SlotScreenMode::List);

    // The room loader places the hero at the room's save point.
    Pass();
    EXPECT_EQ(sceneId, SceneId::InGame);
    EXPECT_EQ(gameState.roomId, 14);
    EXPECT_EQ(hero.playerX, 634.0f);
    EXPECT_EQ(hero.playerY, 1635.0f);
    EXPECT_EQ(loadedFromSave, 0);
}

// No, Z and C close the confirmation back to the list; Z and X together
// close it and then load as on yes.
TEST_F(LoadScreenTest, ConfirmationAnswers) {
    WriteFile("save.dat", Image(SampleRecord(1, 80)));
    OpenLoadScreen();
    Pass();
    Tap({LogicalButton::X});
    Tap({LogicalButton::Right});
    Tap({LogicalButton::X});
    EXPECT_EQ(slotScreen.slotScreenMode, SlotScreenMode::List);
    EXPECT_EQ(slotScreen.yesNoCursor, 0);
    Tap({LogicalButton::X});
    Tap({LogicalButton::Z});
    EXPECT_EQ(slotScreen.slotScreenMode, SlotScreenMode::List);
    EXPECT_EQ(CountPlays(kSndMenuClose), 2);
    EXPECT_EQ(sceneId, SceneId::Load);

    Tap({LogicalButton::X});
    Tap({LogicalButton::Right});
    Pass({LogicalButton::C, LogicalButton::X});
    EXPECT_EQ(sceneId, SceneId::RoomLoad);
    EXPECT_EQ(CountPlays(kSndMenuClose), 3);
}

// Cancel leaves for the title through TitleStart with a fresh game state;
// a decide in the same pass opens nothing.
TEST_F(LoadScreenTest, CancelReturnsToTheTitle) {
    WriteFile("save.dat", Image(SampleRecord(1, 80)));
    OpenLoadScreen();
    int32_t background = loadBackground;
    Pass();
    Tap({LogicalButton::Down});
    Pass({LogicalButton::Z, LogicalButton::X});
    EXPECT_EQ(sceneId, SceneId::TitleStart);
    EXPECT_EQ(gameState.roomId, 0);
    EXPECT_EQ(gameState.playerMaxHp, 60);
    EXPECT_EQ(slotScreen.slotCursor, 0);
    EXPECT_EQ(slotScreen.slotScreenMode, SlotScreenMode::List);
    EXPECT_EQ(CountCalls("DeleteGraph", background), 1);
    EXPECT_EQ(CountPlays(kSndDecide), 0);
    Pass();
    EXPECT_EQ(sceneId, SceneId::Title);
    EXPECT_EQ(HeadlessGetSound(musicHandle).file, U8(u8"./dat/music/タイトル.ogg"));
}
