// The load screen and the slot files it reads: what each kind of file shows
// on its row and whether it loads, the confirmation, and both ways out.
#include "screens_fixture.h"

#include <sys/stat.h>

#include <functional>

#include "deadline.h"

namespace {

using LoadScreenTest = ScreenTest;

// What stands at a slot's path.
enum class AtPath { Nothing, File, NamedPipe, Folder };

struct SlotFileCase {
    const char* name;
    AtPath at;
    std::string bytes;   // a file's contents
    bool loads;          // a summary on its row and X opens the confirmation (else "NO DATA" and the refusal sound)
    const char* logged;  // what Log.txt says of the file (part of its one line), or nullptr for nothing
};

std::string Resized(const GameState& record, size_t size, char fill) {
    std::string bytes = std::string(reinterpret_cast<const char*>(&record), sizeof record);
    bytes.resize(size, fill);
    return bytes;
}

// The image of `record` changed by `change`.
std::string Changed(GameState record, const std::function<void(GameState&)>& change) {
    change(record);
    return Resized(record, sizeof record, 0);
}

// Every value at the highest a game can give it: maximum HP 60 + 38 life
// fragments x 5 + the collection's 50, the last story stage, 999 coins, the
// orbs once each, the 38 life fragments, bought goods beyond any real count,
// every flag, chest and coin taken, the last room with a row, entered from
// the last room a game leaves (the last battle's), texts that end on their
// fields' last bytes, and the unused bytes set.
GameState HighestRecord() {
    GameState record;
    memset(&record, 0, sizeof record);
    record.epithetIndex = 32;
    record.storyStage = 21;
    record.playerMaxHp = 300;
    record.currentForm = PlayerForm::Mafia;
    for (int32_t& level : record.weaponLevels) level = 2;
    memset(record.itemOwned, 1, sizeof record.itemOwned);
    const int32_t counts[kItemKindCount] = {999999, 999999, 1, 1, 1, 999999, 999999, 999999, 0, 38};
    memcpy(record.itemCounts, counts, sizeof counts);
    memset(record.eventFlags, 1, sizeof record.eventFlags);
    record.roomId = 175;
    record.previousRoomId = 171;
    memset(record.chestOpened, 1, sizeof record.chestOpened);
    memset(record.epithetText, 'e', sizeof record.epithetText - 1);
    memset(record.areaName, 'a', sizeof record.areaName - 1);
    memset(record.coinTaken, 1, sizeof record.coinTaken);
    memset(record.padding0, 0xFF, sizeof record.padding0);
    memset(record.padding1, 0xFF, sizeof record.padding1);
    record.coinCount = 999;
    record.entryPointId = 9;
    return record;
}

// Every value at its lowest, as a new game starts, with bytes behind the
// empty texts and in the unused bytes.
GameState LowestRecord() {
    GameState record;
    memset(&record, 0, sizeof record);
    record.playerMaxHp = 60;
    memcpy(record.epithetText, "\0left-behind", 12);
    memcpy(record.areaName, "\0left-behind", 12);
    memset(record.padding0, 0xEE, sizeof record.padding0);
    memset(record.padding1, 0xEE, sizeof record.padding1);
    return record;
}

int32_t MaxHpOf(const std::string& bytes) {
    GameState record;
    memcpy(&record, bytes.data(), sizeof record);
    return record.playerMaxHp;
}

}  // namespace

// One table of slot files against the row of the slot list and the load
// outcome, each under a time limit. Only a whole record whose every value a
// game can give it is shown and loaded, byte for byte; anything else (a
// short file, a value out of its range, a text without its end, a named
// pipe or a folder at the path) shows "NO DATA", is refused, never reaches
// the live record, and gets one Log.txt line naming the file, the field, the
// value and the range.
TEST_F(LoadScreenTest, SlotFilesAgainstTheirRowAndTheLoad) {
    const GameState good = SampleRecord(1, 80);
    auto with = [&good](const std::function<void(GameState&)>& change) { return Changed(good, change); };
    const SlotFileCase cases[] = {
        {"missing", AtPath::Nothing, "", false, nullptr},
        {"empty", AtPath::File, "", false, "save2.dat holds 0 bytes, fewer than the 6612 of a save"},
        {"100 bytes", AtPath::File, Resized(good, 100, 0), false, "save2.dat holds 100 bytes"},
        {"6611 bytes", AtPath::File, Resized(good, 6611, 0), false, "save2.dat holds 6611 bytes"},
        {"6612 bytes", AtPath::File, Resized(good, 6612, 0), true, nullptr},
        {"6700 bytes", AtPath::File, Resized(good, 6700, 'x'), true, "save2.dat is longer than the 6612 bytes"},
        {"named pipe", AtPath::NamedPipe, "", false, "save2.dat is a named pipe, not a file"},
        {"folder", AtPath::Folder, "", false, "save2.dat is a folder, not a file"},
        {"every value at its highest", AtPath::File, Resized(HighestRecord(), 6612, 0), true, nullptr},
        {"every value at its lowest", AtPath::File, Resized(LowestRecord(), 6612, 0), true, nullptr},
        {"epithet 33", AtPath::File, with([](GameState& r) { r.epithetIndex = 33; }), false,
         "save2.dat holds epithetIndex 33, outside 0..32"},
        {"stage 22", AtPath::File, with([](GameState& r) { r.storyStage = 22; }), false,
         "save2.dat holds storyStage 22, outside 0..21"},
        {"stage -1", AtPath::File, with([](GameState& r) { r.storyStage = -1; }), false,
         "save2.dat holds storyStage -1, outside 0..21"},
        {"huge max HP", AtPath::File, with([](GameState& r) { r.playerMaxHp = 1000000000; }), false,
         "save2.dat holds playerMaxHp 1000000000, outside 60..300"},
        {"max HP 0", AtPath::File, with([](GameState& r) { r.playerMaxHp = 0; }), false,
         "save2.dat holds playerMaxHp 0, outside 60..300"},
        {"max HP 59", AtPath::File, with([](GameState& r) { r.playerMaxHp = 59; }), false, "playerMaxHp 59"},
        {"max HP 301", AtPath::File, with([](GameState& r) { r.playerMaxHp = 301; }), false, "playerMaxHp 301"},
        {"form 5", AtPath::File, with([](GameState& r) { r.currentForm = 5; }), false,
         "save2.dat holds currentForm 5, outside 0..4"},
        {"weapon level 3", AtPath::File, with([](GameState& r) { r.weaponLevels[PlayerForm::Mafia] = 3; }), false,
         "save2.dat holds weaponLevels[4] 3, outside 0..2"},
        {"owned flag 2", AtPath::File, with([](GameState& r) { r.itemOwned[ItemKind::Dango] = 2; }), false,
         "save2.dat holds itemOwned[5] 2, outside 0..1"},
        {"negative count", AtPath::File, with([](GameState& r) { r.itemCounts[ItemKind::RareMetal] = -1; }), false,
         "save2.dat holds itemCounts[0] -1, outside 0..999999"},
        {"huge count", AtPath::File, with([](GameState& r) { r.itemCounts[ItemKind::Dango] = 1000000000; }), false,
         "save2.dat holds itemCounts[5] 1000000000, outside 0..999999"},
        {"two oblivion orbs", AtPath::File, with([](GameState& r) { r.itemCounts[ItemKind::OblivionOrb] = 2; }),
         false, "save2.dat holds itemCounts[2] 2, outside 0..1"},
        {"a costume set", AtPath::File, with([](GameState& r) { r.itemCounts[ItemKind::CostumeSet] = 1; }), false,
         "save2.dat holds itemCounts[8] 1, outside 0..0"},
        {"39 life fragments", AtPath::File, with([](GameState& r) { r.itemCounts[ItemKind::LifeFragment] = 39; }),
         false, "save2.dat holds itemCounts[9] 39, outside 0..38"},
        {"event flag 2", AtPath::File, with([](GameState& r) { r.eventFlags[199] = 2; }), false,
         "save2.dat holds eventFlags[199] 2, outside 0..1"},
        {"room 176", AtPath::File, with([](GameState& r) { r.roomId = 176; }), false,
         "save2.dat holds roomId 176, outside 0..175"},
        {"previous room -1", AtPath::File, with([](GameState& r) { r.previousRoomId = -1; }), false,
         "save2.dat holds previousRoomId -1, outside 0..175"},
        // Only 137 room ids have a row in the room table; a room without one
        // has no terrain to stand on.
        {"room 3, the first id without a row", AtPath::File, with([](GameState& r) { r.roomId = 3; }), false,
         "save2.dat holds roomId 3, a room with no row in the room table"},
        {"room 40", AtPath::File, with([](GameState& r) { r.roomId = 40; }), false,
         "save2.dat holds roomId 40, a room with no row in the room table"},
        {"room 90", AtPath::File, with([](GameState& r) { r.roomId = 90; }), false,
         "save2.dat holds roomId 90, a room with no row in the room table"},
        {"room 174, the last id without a row", AtPath::File, with([](GameState& r) { r.roomId = 174; }), false,
         "save2.dat holds roomId 174, a room with no row in the room table"},
        {"room 33, before the ids without a row", AtPath::File, with([](GameState& r) { r.roomId = 33; }), true,
         nullptr},
        {"room 44, after them", AtPath::File, with([](GameState& r) { r.roomId = 44; }), true, nullptr},
        {"room 156, a row with no terrain file", AtPath::File, with([](GameState& r) { r.roomId = 156; }), true,
         nullptr},
        // Every room change names a room with a row, and every such room is
        // left but the ending's.
        {"previous room 40", AtPath::File, with([](GameState& r) { r.previousRoomId = 40; }), false,
         "save2.dat holds previousRoomId 40, a room with no row in the room table"},
        {"previous room 174", AtPath::File, with([](GameState& r) { r.previousRoomId = 174; }), false,
         "save2.dat holds previousRoomId 174, a room with no row in the room table"},
        {"previous room 175, the ending", AtPath::File, with([](GameState& r) { r.previousRoomId = 175; }), false,
         "save2.dat holds previousRoomId 175, the ending's room, which no game leaves"},
        {"previous room 171, the last room left", AtPath::File, with([](GameState& r) { r.previousRoomId = 171; }),
         true, nullptr},
        {"previous room 156, the night flight", AtPath::File, with([](GameState& r) { r.previousRoomId = 156; }),
         true, nullptr},
        {"previous room 106, named by room 0's elevator arrival", AtPath::File,
         with([](GameState& r) { r.previousRoomId = 106; }), true, nullptr},
        {"previous room 10, left by an event", AtPath::File, with([](GameState& r) { r.previousRoomId = 10; }),
         true, nullptr},
        {"chest byte 255", AtPath::File, with([](GameState& r) { r.chestOpened[204] = 255; }), false,
         "save2.dat holds chestOpened[204] 255, outside 0..1"},
        {"unterminated epithet text", AtPath::File, with([](GameState& r) { memset(r.epithetText, 'E', 50); }), false,
         "save2.dat holds epithetText with no terminating zero inside its 50 bytes"},
        {"unterminated area name", AtPath::File, with([](GameState& r) { memset(r.areaName, 'A', 50); }), false,
         "save2.dat holds areaName with no terminating zero inside its 50 bytes"},
        {"coin taken 2", AtPath::File, with([](GameState& r) { r.coinTaken[5999] = 2; }), false,
         "save2.dat holds coinTaken[5999] 2, outside 0..1"},
        {"negative coins", AtPath::File, with([](GameState& r) { r.coinCount = -5; }), false,
         "save2.dat holds coinCount -5, outside 0..999"},
        {"1000 coins", AtPath::File, with([](GameState& r) { r.coinCount = 1000; }), false,
         "save2.dat holds coinCount 1000, outside 0..999"},
        {"entry point 10", AtPath::File, with([](GameState& r) { r.entryPointId = 10; }), false,
         "save2.dat holds entryPointId 10, outside 0..9"},
    };
    for (const SlotFileCase& test : cases) {
        SCOPED_TRACE(test.name);
        Deadline deadline(std::string("the slot file \"") + test.name + "\"", 60);
        std::filesystem::remove(Path("save2.dat"));
        if (test.at == AtPath::File) WriteFile("save2.dat", test.bytes);
        if (test.at == AtPath::NamedPipe) {
            ASSERT_EQ(mkfifo(Path("save2.dat").c_str(), 0600), 0);
        }
        if (test.at == AtPath::Folder) {
            ASSERT_TRUE(std::filesystem::create_directory(Path("save2.dat")));
        }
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
        EXPECT_EQ(DrewText(100, 110 + y, "NO DATA"), !test.loads);
        if (test.loads) {
            EXPECT_TRUE(DrewText(100, 111 + y, U8(u8"最大HP  ：") + std::to_string(MaxHpOf(test.bytes))));
        } else {
            EXPECT_TRUE(TextsAt(100, 111 + y).empty()) << "no summary";
            EXPECT_EQ(gameState.coinCount, 4321) << "a slot that cannot be loaded leaves the live record";
        }
        int formDraws = 0;
        for (int32_t form = 0; form < kPlayerFormCount; ++form) {
            formDraws += CountCalls("DrawRotaGraph", playerFormFrames[form][4]);
        }
        EXPECT_EQ(formDraws > 0, test.loads);
        ASSERT_EQ(HeadlessLogLines().size(), logLines + (test.logged != nullptr ? 1 : 0));
        if (test.logged != nullptr) {
            EXPECT_NE(HeadlessLogLines().back().find(test.logged), std::string::npos) << HeadlessLogLines().back();
        }

        Tap({LogicalButton::Down});
        Tap({LogicalButton::X});
        EXPECT_EQ(slotScreen.slotScreenMode, test.loads ? SlotScreenMode::Confirm : SlotScreenMode::List);
        EXPECT_EQ(CountPlays(kSndRefuse), test.loads ? 0 : 1);
        EXPECT_EQ(CountPlays(kSndDecide), test.loads ? 1 : 0);
        if (test.loads) {
            // The record as stored, the texts and the unused bytes too.
            EXPECT_TRUE(SameBytes(Image(gameState), test.bytes.substr(0, sizeof(GameState))));
        } else {
            EXPECT_EQ(gameState.coinCount, 4321);
        }
        EXPECT_EQ(HeadlessLogLines().size(), logLines + (test.logged != nullptr ? 1 : 0)) << "the refusal adds no line";
    }
    std::filesystem::remove(Path("save2.dat"));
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
