// The area names of the slot summaries and the summary of one slot.
#include "screens_fixture.h"

#include <set>

#include "story/rooms/fixture_registry.h"
#include "text_convert.h"

namespace {

struct AreaCase {
    int32_t roomId;
    const char8_t* area;  // nullptr: no area names the room
};

std::string AreaOf(int32_t roomId) {
    const char* name = AreaNameOfRoom(roomId);
    return name == nullptr ? "(none)" : Cp932ToUtf8(name);
}

using SlotSummaryTest = ScreenTest;

}  // namespace

// The borders of every area, the rooms between areas, and the two spaces
// inside each name.
TEST(AreaNames, EveryBorder) {
    const AreaCase cases[] = {
        {-5, u8"地上"}, {0, u8"地上"}, {10, u8"地上"},
        {11, u8"忘却ゾルネ  上層"}, {18, u8"忘却ゾルネ  上層"}, {19, u8"忘却ゾルネ  中層"},
        {25, u8"忘却ゾルネ  中層"}, {26, u8"忘却ゾルネ  下層"}, {32, u8"忘却ゾルネ  下層"},
        {33, nullptr}, {43, nullptr}, {44, u8"遺跡ゾルネ  入り口"}, {45, nullptr}, {46, nullptr},
        {47, u8"遺跡ゾルネ  上層"}, {53, u8"遺跡ゾルネ  上層"}, {54, nullptr}, {57, nullptr},
        {58, u8"遺跡ゾルネ  中層"}, {69, u8"遺跡ゾルネ  中層"}, {70, nullptr},
        {71, u8"遺跡ゾルネ  下層"}, {86, u8"遺跡ゾルネ  下層"}, {87, u8"天底ゾルネ  入り口"},
        {88, nullptr}, {92, nullptr}, {93, u8"天底ゾルネ  防衛線"}, {102, u8"天底ゾルネ  防衛線"},
        {103, nullptr}, {105, nullptr}, {106, u8"天底ゾルネ  王宮裏口"}, {137, u8"天底ゾルネ  王宮裏口"},
        {138, u8"天底ゾルネ  王宮表口"}, {139, nullptr}, {148, nullptr}, {149, u8"深層  ゾルネ中枢部"},
        {150, nullptr}, {156, nullptr}, {157, u8"空中要塞  入り口"}, {158, nullptr}, {166, nullptr},
        {167, u8"空中要塞  最終地点"}, {168, nullptr}, {175, nullptr},
    };
    for (const AreaCase& c : cases) {
        std::string expected = c.area == nullptr ? "(none)" : reinterpret_cast<const char*>(c.area);
        EXPECT_EQ(AreaOf(c.roomId), expected) << "room " << c.roomId;
    }
}

// Every room with a save point is named.
TEST(AreaNames, EverySavePointRoomIsNamed) {
    const int32_t rooms[] = {1, 11, 14, 19, 22, 24, 26, 30, 32, 44, 48, 52, 58, 63,
                             66, 71, 72, 77, 85, 87, 95, 101, 106, 111, 138, 149, 157, 167};
    for (int32_t room : rooms) EXPECT_NE(AreaNameOfRoom(room), nullptr) << "room " << room;
}

// A shorter name over a longer one leaves the bytes behind its terminator;
// a room no area names leaves the field as it was.
TEST(AreaNames, SetAreaNameKeepsTheBytesBehindTheText) {
    ResetGameState();
    gameState.roomId = 106;
    SetAreaNameFromRoom();
    std::string longer(gameState.areaName, sizeof gameState.areaName);
    gameState.roomId = 3;
    SetAreaNameFromRoom();
    std::string shorter(gameState.areaName, sizeof gameState.areaName);
    size_t length = strlen(AreaNameOfRoom(3));
    EXPECT_EQ(shorter.substr(0, length + 1), std::string(AreaNameOfRoom(3), length + 1));
    EXPECT_EQ(shorter.substr(length + 1), longer.substr(length + 1));
    gameState.roomId = 140;
    SetAreaNameFromRoom();
    EXPECT_EQ(std::string(gameState.areaName, sizeof gameState.areaName), shorter);
}

// A summary shows the slot's own epithet and area, recomputed from its
// numbers, the form picture mirrored, the coins, the maximum HP and each
// weapon level plus one; a stored text that ends on its field's last byte
// is printed whole.
TEST_F(SlotSummaryTest, SummaryOfOneSlot) {
    GameState record = SampleRecord(44, 95);
    record.currentForm = PlayerForm::Mafia;
    WriteFile("save.dat", Image(record));
    GameState unnamed = SampleRecord(140, 70);
    unnamed.epithetIndex = 32;
    memset(unnamed.areaName, 'A', sizeof unnamed.areaName - 1);
    unnamed.areaName[sizeof unnamed.areaName - 1] = '\0';
    WriteFile("save3.dat", Image(unnamed));
    OpenLoadScreen();
    Pass();
    EXPECT_TRUE(DrewText(100, 62, U8(u8"称号：ロックオンzud　　cキーでキャンセル")));
    EXPECT_TRUE(DrewText(100, 82, U8(u8"現在位置：遺跡ゾルネ  入り口")));
    EXPECT_TRUE(DrewText(100, 111, U8(u8"最大HP  ：95")));
    EXPECT_TRUE(DrewText(100, 140, U8(u8"武器Lv  ：ノ1:侍2:西3:原1:マ2")));
    EXPECT_TRUE(DrewText(315, 113, "123"));
    int form = FirstCall("DrawRotaGraph", playerFormFrames[PlayerForm::Mafia][4]);
    ASSERT_GE(form, 0);
    EXPECT_EQ(HeadlessCalls()[form].x, 480);
    EXPECT_EQ(HeadlessCalls()[form].y, 110);
    EXPECT_EQ(HeadlessCalls()[form].b, 1) << "mirrored";
    EXPECT_TRUE(DrewText(100, 110 + kSlotRowSpacing, "NO DATA"));
    int y = 2 * kSlotRowSpacing;
    EXPECT_TRUE(DrewText(100, 62 + y, U8(u8"称号：最終決戦のzud　　cキーでキャンセル")));
    EXPECT_TRUE(DrewText(100, 82 + y, U8(u8"現在位置：") + std::string(49, 'A')));
}

// The chests hold what a loaded save is allowed to show: every chest opens
// once, and among them are 38 life fragments (so maximum HP reaches at most
// 60 + 38 x 5 + 50 = 300, the bound a load checks), one ruins orb, one nadir
// orb and no oblivion orb (the training ground's master gives that one).
TEST(SaveRanges, TheChestsGiveNoMoreThanALoadAccepts) {
    int32_t counts[kItemKindCount] = {};
    std::set<int32_t> chestIds;
    for (const RoomFixtures* fixtures : AllRoomFixtures()) {
        for (const ChestFixture& chest : fixtures->chests) {
            EXPECT_TRUE(chestIds.insert(chest.chestId).second) << "chest " << chest.chestId << " listed twice";
            if (chest.itemIndex >= 0 && chest.itemIndex < kItemKindCount) ++counts[chest.itemIndex];
        }
    }
    EXPECT_EQ(counts[ItemKind::LifeFragment], 38);
    EXPECT_EQ(counts[ItemKind::OblivionOrb], 0);
    EXPECT_EQ(counts[ItemKind::RuinsOrb], 1);
    EXPECT_EQ(counts[ItemKind::NadirOrb], 1);
}
