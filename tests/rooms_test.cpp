// The room table and the room arrival tables: rows, card texts, pictures,
// entry rows, save points and music rules.
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "headless_fixture.h"

#include "encode.h"
#include "frame/camera.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/story_flags.h"
#include "world/room_arrival.h"
#include "world/room_table.h"

namespace {

std::string Str(const char* text) { return text == nullptr ? std::string("<none>") : std::string(text); }

// An arrival with no story flag set.
struct Arrival {
    // MakeArrival leaves eventFlags null. After the Arrival has been copied into the caller's
    // variable, each test points eventFlags at that copy's own flags.
    ArrivalContext context;
    // One byte per story flag, indexed by StoryFlag values. A test sets a byte to 1 to mark that
    // scene as seen.
    uint8_t flags[200];
};

// Builds an arrival for entering `room` from room `from` at entry point `entryPoint` and story
// stage `stage`, with no flags set. It does not link the flags: the Arrival is returned by value,
// so a pointer to its local flags would point into the returned-from frame. Callers set
// a.context.eventFlags = a.flags themselves.
Arrival MakeArrival(int32_t room, int32_t from, int32_t entryPoint = 0, int32_t stage = 0) {
    Arrival a;
    // `Arrival a;` leaves the array uninitialised, so without this memset the flag bytes would be
    // indeterminate and a rule could see a stray scene as seen.
    memset(a.flags, 0, sizeof a.flags);
    a.context = ArrivalContext{room, from, entryPoint, stage, nullptr};
    return a;
}

// The 39 ids the room design gives no block.
const int32_t kIdsWithoutRow[] = {3,   8,   9,   16,  17,  18,  34,  35,  36,  37,  38,  39,  40,
                                  41,  42,  43,  45,  46,  88,  89,  90,  91,  92,  103, 104, 105,
                                  107, 109, 144, 145, 151, 154, 155, 158, 168, 169, 172, 173, 174};

}  // namespace

// ---- Room table --------------------------------------------------------

TEST(RoomTable, OneRowPerRoomWithABlockInIdOrder) {
    // Building a set from the list and checking its size is 39 catches a duplicated id in
    // kIdsWithoutRow, which would otherwise shrink the set without any error.
    std::set<int32_t> without(std::begin(kIdsWithoutRow), std::end(kIdsWithoutRow));
    ASSERT_EQ(without.size(), 39u);
    int32_t previous = -1;
    // Each id must be strictly greater than the one before, starting from -1. That proves the rows
    // are sorted, unique and non-negative in one pass. Together with the 175 cap and the excluded
    // ids, the table can hold at most 176 - 39 = 137 rows.
    for (const RoomRow& row : kRoomRows) {
        EXPECT_GT(row.roomId, previous) << "rows must be sorted and unique";
        EXPECT_LE(row.roomId, 175);
        EXPECT_EQ(without.count(row.roomId), 0u) << row.roomId;
        previous = row.roomId;
    }
    // Every id below kRoomIdCount is checked both ways. A listed id must give null, and every
    // other id must give a row carrying that same id, so a lookup that returned a neighbouring row
    // would fail here.
    for (int32_t id = 0; id < kRoomIdCount; ++id) {
        const RoomRow* row = FindRoomRow(id);
        if (without.count(id)) {
            EXPECT_EQ(row, nullptr) << id;
        } else {
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(row->roomId, id);
        }
    }
    // Ids below zero and past the last room must give null rather than index past the table,
    // including a far-out value such as 100000.
    EXPECT_EQ(FindRoomRow(-1), nullptr);
    EXPECT_EQ(FindRoomRow(176), nullptr);
    EXPECT_EQ(FindRoomRow(100000), nullptr);
}

TEST(RoomTable, CardTextsKeepEveryBlankInCodePage932) {
    // Room 0: ASCII blank, 王, two ASCII blanks, 宮; the name has single ASCII
    // blanks. Room 2's name starts with two full-width blanks (81 40).
    const RoomRow* r0 = FindRoomRow(0);
    ASSERT_NE(r0, nullptr);
    // The expected bytes are compared exactly, so a label whose blanks were trimmed, collapsed or
    // widened changes the length and fails.
    EXPECT_EQ(Str(r0->areaLabel), std::string("\x20\x89\xa4\x20\x20\x8b\x7b"));
    EXPECT_EQ(Str(r0->roomName), std::string("\x94\xe9\x20\x96\xa7\x20\x82\xcc\x20\x95\x94\x20\x89\xae"));
    const RoomRow* r2 = FindRoomRow(2);
    ASSERT_NE(r2, nullptr);
    // Room 2's name must keep both leading full-width blanks ahead of the ASCII ones. Room 135
    // mixes both kinds of blank at the start, middle and end.
    EXPECT_EQ(Str(r2->roomName), std::string("\x81\x40\x81\x40\x20\x20\x91\xba"));
    const RoomRow* r135 = FindRoomRow(135);
    ASSERT_NE(r135, nullptr);
    EXPECT_EQ(Str(r135->roomName), std::string("\x81\x40\x20\x8c\x88\x81\x40\x20\x20\x90\xed\x20\x81\x40"));

    struct Case {
        int32_t room;
        const char* area;
        const char* name;
    };
    // Each case pairs a room with its expected area label and name. The leading and inner blanks
    // in the literals are part of the expected value.
    const Case cases[] = {
        {1, " 地　上", "テ ィ ト の 家"},
        {25, "忘却ゾルネ", " コーモリの巣"},
        {44, "ゾ ル ネ 境", "謎　の　大　穴"},
        {96, "天底ゾルネ", "LAST  REVENGER"},
        {137, "天底ゾルネ", " 　 玉　 座　 "},
        {142, " 深　層", "深　層　入　口"},
        {153, " 深　層", " ゾルネの始まり"},
        {156, " 外　界", " 　夜 　空 　"},
        {175, " 外　界", "夜 が 明 け て"},
    };
    for (const Case& c : cases) {
        const RoomRow* row = FindRoomRow(c.room);
        ASSERT_NE(row, nullptr) << c.room;
        EXPECT_EQ(Str(row->areaLabel), Str(c.area)) << c.room;
        EXPECT_EQ(Str(row->roomName), Str(c.name)) << c.room;
    }
    // Both texts are passed as the format text of the string drawing.
    for (const RoomRow& row : kRoomRows) {
        EXPECT_EQ(strchr(row.areaLabel, '%'), nullptr) << row.roomId;
        EXPECT_EQ(strchr(row.roomName, '%'), nullptr) << row.roomId;
    }
}

TEST(RoomTable, TerrainFilesPresetsAndSizes) {
    // preset is -1 and width and height are 0 for a room without a terrain file unless the room
    // sets its own size, as the two last cases show.
    struct Case {
        int32_t room;
        const char* terrain;
        int32_t preset, width, height;
    };
    const Case cases[] = {
        {0, "./dat/王宮エレベーター前.txt", 5, 800, 480},
        {2, "./dat/村.txt", 80, 1024, 800},
        {12, "./dat/忘却ゾルネ１.txt", 355, 4000, 800},
        {48, "./dat/遺跡ゾルネ1-02.txt", 334, 1500, 3000},
        {121, "./dat/天底ゾルネ2K2M2P2W.txt", 5, 640, 480},
        {160, "./dat/ラスダン2.txt", 148, 2000, 1500},
        {171, "./dat/ラスダン9.txt", 11, 1200, 860},
        // No terrain file: room 156 keeps the bounds, room 175 sets its own.
        {156, nullptr, -1, 0, 0},
        {175, nullptr, -1, 640, 480},
    };
    for (const Case& c : cases) {
        const RoomRow* row = FindRoomRow(c.room);
        ASSERT_NE(row, nullptr) << c.room;
        EXPECT_EQ(Str(row->terrainFile), Str(c.terrain)) << c.room;
        EXPECT_EQ(row->preset, c.preset) << c.room;
        EXPECT_EQ(row->width, c.width) << c.room;
        EXPECT_EQ(row->height, c.height) << c.room;
    }
    // Shared files: the same path, different pictures.
    const int32_t groups[][4] = {{1, 4, 1, 4}, {115, 118, 115, 118}, {139, 142, 139, 142}, {121, 123, 126, 133}};
    for (const auto& g : groups) {
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(Str(FindRoomRow(g[0])->terrainFile), Str(FindRoomRow(g[i])->terrainFile)) << g[i];
        }
    }
    // Rooms 121 and 123 load the same terrain file, so this check shows that the picture is chosen
    // per row and not per file.
    EXPECT_NE(Str(FindRoomRow(121)->picture), Str(FindRoomRow(123)->picture));
    // Every other room has its file under ./dat/ and a real size.
    int withFile = 0;
    // Rooms 156 and 175 are the only rows skipped. The 135 counted below plus these two make 137,
    // the full table left once the 39 ids without a block are removed from ids 0 to 175.
    for (const RoomRow& row : kRoomRows) {
        if (row.roomId == 156 || row.roomId == 175) continue;
        ++withFile;
        // ASSERT rather than EXPECT, because the strncmp on the next line would read through a
        // null pointer.
        ASSERT_NE(row.terrainFile, nullptr) << row.roomId;
        EXPECT_EQ(strncmp(row.terrainFile, "./dat/", 6), 0) << row.roomId;
        EXPECT_GE(row.preset, 4) << row.roomId;
        // At least 640 by 480 for every room with a file. Later tests keep the camera between 0
        // and width - 640, so a smaller room would leave no valid camera position.
        EXPECT_GE(row.width, 640) << row.roomId;
        EXPECT_GE(row.height, 480) << row.roomId;
    }
    EXPECT_EQ(withFile, 135);
}

TEST(RoomTable, PicturesAndLayers) {
    struct Case {
        int32_t room;
        const char* picture;
        const char* a;
        const char* b;
        const char* c;
        const char* front;
    };
    const Case cases[] = {
        {2, "./dat/img/map/マップ　村.png", "./dat/img/map/マップ　村背景.png", "./dat/img/map/マップ　村背景3.png",
         "./dat/img/map/マップ　村背景2.png", "./dat/img/map/村草.png"},
        {7, "./dat/img/map/マップ　村エレベーター.png", "./dat/img/map/村空.png", "./dat/img/map/前景雲.png",
         "./dat/img/map/村エレベーター背景.png", "./dat/img/map/村エレベーター草.png"},
        {10, "./dat/img/map/マップ　テッケン修練場.png", "./dat/img/map/マップ　村背景.png",
         "./dat/img/map/マップ　村背景3.png", "./dat/img/map/マップ　村背景2.png", nullptr},
        {1, "./dat/img/map/マップ　村zud家.png", nullptr, nullptr, nullptr, nullptr},
        {59, "./dat/img/map/ギョクロ研究所.png", nullptr, nullptr, nullptr, nullptr},
        {87, "./dat/img/map/マップ　天底ゾルネ　入り口.png", "./dat/img/map/天底背景１.png",
         "./dat/img/map/天底　前景.png", nullptr, nullptr},
        {111, "./dat/img/map/マップ　天底ゾルネ2Ａ.png", "./dat/img/map/王宮背景.png", nullptr, nullptr, nullptr},
        {147, "./dat/img/map/レディ部屋.png", "./dat/img/map/遠景前景2.png", "./dat/img/map/遠景前景1.png",
         "./dat/img/map/前景雲.png", nullptr},
        {153, "./dat/img/map/深層マザー部屋.png", "./dat/img/map/マザー背景2.jpg", nullptr, nullptr, nullptr},
        {156, nullptr, "./dat/img/map/夜空.png", "./dat/img/map/前景雲.png", nullptr, nullptr},
        {175, nullptr, "./dat/img/map/ラスト空.png", "./dat/img/map/前景雲.png", nullptr, nullptr},
    };
    // Room 10 has three background layers and no front layer, room 1 has only its picture, and
    // rooms 156 and 175 have layers but no picture. The loop checks the null fields as well.
    for (const Case& c : cases) {
        const RoomRow* row = FindRoomRow(c.room);
        ASSERT_NE(row, nullptr) << c.room;
        EXPECT_EQ(Str(row->picture), Str(c.picture)) << c.room;
        EXPECT_EQ(Str(row->layerA), Str(c.a)) << c.room;
        EXPECT_EQ(Str(row->layerB), Str(c.b)) << c.room;
        EXPECT_EQ(Str(row->layerC), Str(c.c)) << c.room;
        EXPECT_EQ(Str(row->layerFront), Str(c.front)) << c.room;
    }
    // The prefix check is only made where a picture exists, since rooms 156 and 175 have none.
    for (const RoomRow& row : kRoomRows) {
        if (row.picture != nullptr) {
            EXPECT_EQ(strncmp(row.picture, "./dat/img/map/", 14), 0) << row.roomId;
        }
    }
}

TEST(RoomTable, EveryTreasureBelongsToExactlyOneChestRoom) {
    // Counts how many chest lists name each treasure index. Every count must end at exactly 1:
    // zero means an unreachable treasure, two means a duplicate.
    int owners[kTreasureCount] = {};
    for (const RoomRow& row : kRoomRows) {
        for (int i = 0; i < row.chestTreasureCount; ++i) {
            int t = row.chestTreasures[i];
            // Both bounds are asserted before the increment. A bad index would otherwise write
            // outside owners before any expectation could report it.
            ASSERT_GE(t, 0);
            ASSERT_LT(t, kTreasureCount);
            ++owners[t];
        }
    }
    for (int t = 0; t < kTreasureCount; ++t) EXPECT_EQ(owners[t], 1) << t;
    const RoomRow* r93 = FindRoomRow(93);
    // Room 93 holds three treasures, and their order in the list is checked too.
    ASSERT_EQ(r93->chestTreasureCount, 3);
    EXPECT_EQ(r93->chestTreasures[0], 21);
    EXPECT_EQ(r93->chestTreasures[1], 25);
    EXPECT_EQ(r93->chestTreasures[2], 31);
    EXPECT_EQ(FindRoomRow(12)->chestTreasures[0], 11);
    EXPECT_EQ(FindRoomRow(133)->chestTreasures[0], 43);
    // Room 4 loads all 46 for its treasure book; room 10 its boards.
    for (const RoomRow& row : kRoomRows) {
        // Room 4 expects AllTreasureImages, room 10 expects TutorialBoardImages, and every other
        // row must have NoExtraPictures, so an extra-picture kind added to a wrong room also
        // fails.
        RoomExtraPictures expected = row.roomId == 4    ? AllTreasureImages
                                     : row.roomId == 10 ? TutorialBoardImages
                                                        : NoExtraPictures;
        EXPECT_EQ(row.extraPictures, expected) << row.roomId;
    }
    // Spot checks at the first, an inner and the last index: 45 is the last of the 46 treasure
    // images, and 10 is the last board file checked.
    EXPECT_EQ(Str(kTreasureImageFiles[0]), "./dat/img/item/アロマポット案０４.png");
    EXPECT_EQ(Str(kTreasureImageFiles[11]), "./dat/img/item/ランク１「途方も無い価値の金塊」.png");
    EXPECT_EQ(Str(kTreasureImageFiles[45]), "./dat/img/item/フェニックスアロー.png");
    EXPECT_EQ(Str(kTutorialBoardFiles[0]), "./dat/img/board/説明　ジャンプ力小.png");
    EXPECT_EQ(Str(kTutorialBoardFiles[6]), "./dat/img/board/説明　セーブペンペン.png");
    EXPECT_EQ(Str(kTutorialBoardFiles[10]), "./dat/img/board/説明　コイン.png");
}

// ---- Entry rows --------------------------------------------------------

TEST(RoomArrival, EntryRowsAsTheRoomsGiveThem) {
    // One expected lookup: the arrival to build, the flags to set, and, when a row is found, its
    // position, keep mask and camera.
    struct Case {
        const char* what;
        int32_t room, from, entryPoint, stage;
        // StoryFlag indexes into Arrival::flags. Up to two flags can be set per case, and -1
        // leaves that slot unused.
        int flagA, flagB;  // flags set to 1 (-1 none)
        bool found;
        int32_t x, y;
        // Bit mask of coordinates the row leaves at the player's current value. The matching x or
        // y in the case is then ignored.
        uint8_t keep;
        int32_t cameraX, cameraY;
    };
    const Case cases[] = {
        {"village from the hero's house", 2, 1, 0, 5, -1, -1, true, 158, 644, 0, 0, 320},
        {"village from the ruins event", 2, 70, 0, 15, -1, -1, true, 428, 452, 0, 101, 212},
        {"village from the workshop", 2, 6, 0, 3, -1, -1, true, 242, 387, 0, 0, 147},
        {"great cave from room 13", 12, 13, 0, 5, -1, -1, true, 3880, 673, 0, 3360, 320},
        {"palace room from 143", 0, 143, 0, 21, -1, -1, true, 95, 304, 0, 0, 0},
        {"palace room by elevator", 0, 7, 0, 0, -1, -1, true, 751, 20000, 0, 160, 0},
        {"palace room otherwise", 0, 5, 0, 0, -1, -1, true, 85, 304, 0, 0, 0},
        {"hero's house, new game", 1, 0, 0, 0, -1, -1, true, 450, 304, 0, 0, 0},
        {"hero's house later", 1, 2, 0, 15, -1, -1, true, 158, 304, 0, 0, 0},
        {"elder's house at stage 3", 5, 7, 0, 3, -1, -1, true, 300, 304, 0, 0, 0},
        {"elder's house otherwise", 5, 2, 0, 4, -1, -1, true, 158, 304, 0, 0, 0},
        {"treasure-book house", 4, 2, 0, 9, -1, -1, true, 158, 304, 0, 0, 0},
        {"training ground", 10, 2, 0, 21, -1, -1, true, 200, 304, 0, 0, 0},
        {"elevator room from the village", 7, 2, 0, 5, -1, -1, true, 32, 304, 0, 0, 0},
        {"elevator room from 10", 7, 10, 0, 5, -1, -1, true, 32, 304, 0, 0, 0},
        {"elevator room from a hall", 7, 11, 0, 5, -1, -1, true, 613, 2000, 0, 160, 0},
        {"elevator room from 0", 7, 0, 0, 5, -1, -1, true, 613, 2000, 0, 160, 0},
        {"hall 58 from an unnamed room", 58, 140, 0, 13, -1, -1, true, 534, 0, kKeepY, 0, 0},
        {"hall 106 from 108", 106, 108, 0, 19, -1, -1, true, 608, 311, 0, 0, 0},
        {"four doors, door 2", 49, 50, 2, 11, -1, -1, true, 1433, 252, 0, 860, 0},
        {"four doors, an entry point of another pair", 49, 50, 3, 11, -1, -1, false, 0, 0, 0, 0, 0},
        {"block maze, door 7 back", 62, 63, 7, 13, -1, -1, true, 2419, 1065, 0, 1860, 820},
        {"maze entry point 9 from 62", 63, 62, 9, 13, -1, -1, false, 0, 0, 0, 0, 0},
        {"throne before the rescue", 137, 136, 0, 21, StoryFlag::ThroneAudienceSeen, -1, true, 600, 800, 0, 280, 120},
        {"throne after both scenes", 137, 136, 0, 21, StoryFlag::ThroneAudienceSeen, StoryFlag::ThroneRescueSeen, true,
         114, 424, 0, 0, 120},
        {"throne from 138", 137, 138, 0, 21, StoryFlag::ThroneAudienceSeen, StoryFlag::ThroneRescueSeen, true, 1078,
         424, 0, 560, 120},
        {"mother's chamber", 153, 152, 0, 19, -1, -1, true, 400, 524, 0, 73, 220},
        {"ending sky", 175, 171, 0, 21, -1, -1, true, 0, -100, 0, 0, 0},
        {"fortress gate from the flight", 157, 156, 0, 21, -1, -1, true, 260, 524, 0, 0, 220},
        {"an id without a block", 3, 2, 0, 0, -1, -1, false, 0, 0, 0, 0, 0},
        {"the flight has no row", 156, 140, 0, 21, -1, -1, false, 0, 0, 0, 0, 0},
        {"a room none of whose rows names the one left", 13, 20, 0, 5, -1, -1, false, 0, 0, 0, 0, 0},
    };
    // Lookups depend on room, previous room, entry point, stage and flags together. For example,
    // throne 137 from 136 gives x 600 with only the audience flag set, but x 114 once the rescue
    // flag is also set.
    for (const Case& c : cases) {
        Arrival a = MakeArrival(c.room, c.from, c.entryPoint, c.stage);
        if (c.flagA >= 0) a.flags[c.flagA] = 1;
        if (c.flagB >= 0) a.flags[c.flagB] = 1;
        // Set after the flags are written and after MakeArrival's copy, so FindEntryRow reads this
        // variable's array.
        a.context.eventFlags = a.flags;
        const EntryRow* row = FindEntryRow(a.context);
        // A case marked not found expects null. Examples are entry point 3 in room 49, which
        // belongs to another pair of doors, and room 13 entered from 20, which none of its rows
        // names.
        if (!c.found) {
            EXPECT_EQ(row, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.what;
        EXPECT_EQ(row->roomId, c.room) << c.what;
        EXPECT_EQ(row->keep, c.keep) << c.what;
        // When kKeepX or kKeepY is set, the row's stored value for that axis is not compared. Only
        // the mask itself is checked.
        if (!(c.keep & kKeepX)) {
            EXPECT_EQ(row->x, c.x) << c.what;
        }
        if (!(c.keep & kKeepY)) {
            EXPECT_EQ(row->y, c.y) << c.what;
        }
        EXPECT_EQ(row->cameraX, c.cameraX) << c.what;
        EXPECT_EQ(row->cameraY, c.cameraY) << c.what;
        // Each found row in this table must come from the given data, not from the laid-out rows
        // checked later.
        EXPECT_EQ(row->origin, EntryGiven) << c.what;
    }
}

TEST(RoomArrival, EveryNamedWayInHasItsOwnRow) {
    // The rooms and the rooms they are entered from that the room
    // design names, one row each.
    struct Ways {
        int32_t room;
        // The previous rooms from which `room` can be entered. Each entry is one (room, from)
        // pair.
        std::vector<int32_t> from;
    };
    const Ways ways[] = {
        {12, {11, 13}}, {13, {12, 14}}, {14, {13}}, {15, {14, 19}}, {20, {19}}, {21, {20, 22}},
        {22, {21, 23, 54}}, {23, {22, 24}}, {24, {23}}, {25, {24, 26}}, {27, {26, 28}}, {28, {27}},
        {29, {28, 30, 31}}, {30, {29, 31, 32, 55}}, {31, {29, 30}}, {32, {30}}, {33, {32, 44}}, {47, {44, 48}},
        {48, {47, 49, 57}}, {52, {51}}, {53, {52, 54, 58}}, {54, {22}}, {55, {30, 56}}, {56, {55}}, {57, {48}},
        {59, {58, 60, 61}}, {60, {59, 146}}, {64, {63}}, {65, {63, 66}}, {66, {65, 67, 68}}, {67, {66}},
        {68, {66}}, {69, {68, 70}}, {70, {69, 71}}, {72, {71, 73}}, {73, {72, 74, 75, 76, 77}}, {74, {73}},
        {75, {73}}, {76, {73}}, {77, {73, 78, 79, 80, 81, 82}}, {78, {77}}, {79, {77}}, {80, {77}}, {81, {77}},
        {82, {77, 83, 84, 85}}, {83, {82}}, {84, {82}}, {85, {82}}, {86, {85, 87}}, {93, {87, 94}},
        {94, {93, 95}}, {95, {94, 96}}, {96, {95, 97}}, {97, {96, 98}}, {98, {97, 99}}, {99, {98, 100}},
        {100, {99, 101}}, {101, {100, 102}}, {102, {101, 106}}, {108, {106, 110}}, {110, {108, 111}},
        {111, {110, 112, 120, 125, 134}}, {112, {111, 113}}, {113, {112, 114, 116, 119}}, {114, {113, 115}},
        {115, {114, 116}}, {116, {113, 115, 117, 119}}, {117, {116, 118, 124, 128}}, {118, {117, 122}},
        {119, {113, 116, 120, 132}}, {120, {111, 119, 121, 122}}, {121, {120}}, {122, {118, 120, 123}},
        {123, {122}}, {124, {117}}, {125, {111, 126, 127, 129}}, {126, {125}}, {127, {125, 129}},
        {128, {117, 129, 130}}, {129, {125, 127, 128, 131, 132}}, {130, {128}}, {131, {129}},
        {132, {119, 129, 133}}, {133, {132}}, {134, {111, 135}}, {136, {135, 137}}, {138, {137, 139, 143}},
        {139, {138, 140}}, {140, {139, 157}}, {141, {142, 143}}, {142, {141, 148}}, {143, {0, 138, 141}},
        {146, {60, 147}}, {147, {146}}, {148, {142, 149}}, {149, {148, 150, 152}}, {150, {149}},
        {152, {149, 153}}, {157, {140, 156, 159, 167}}, {159, {157, 160}}, {160, {159, 161}}, {161, {160, 162}},
        {162, {161, 163}}, {163, {162, 164}}, {164, {163, 165}}, {165, {164, 166}}, {166, {165, 167}},
        {167, {157, 166}}, {170, {167}}, {171, {170}},
    };
    int pairs = 0;
    for (const Ways& w : ways) {
        for (int32_t from : w.from) {
            ++pairs;
            int matching = 0;
            // Scans the raw table instead of using FindEntryRow, so a second FromRoom row for the
            // same pair is counted even when the lookup would never reach it.
            for (int32_t i = 0; i < kEntryRowCount; ++i) {
                const EntryRow& row = kEntryRows[i];
                if (row.roomId == w.room && row.when.test == FromRoom && row.when.a == from) ++matching;
            }
            EXPECT_EQ(matching, 1) << w.room << " from " << from;
            // Stage 21 with no flags set. The lookup must then return the pair's own row (when.a
            // == from), which fails if an earlier row in the table shadows it.
            Arrival a = MakeArrival(w.room, from, 0, 21);
            a.context.eventFlags = a.flags;
            const EntryRow* row = FindEntryRow(a.context);
            ASSERT_NE(row, nullptr) << w.room << " from " << from;
            EXPECT_EQ(row->when.a, from) << w.room;
        }
    }
    // 230 pairs in all, so removing or duplicating an entry in the ways list above is caught as
    // well.
    EXPECT_EQ(pairs, 230);
}

TEST(RoomArrival, LaidOutRowsStandInsideTheirRoom) {
    int laidOut = 0;
    for (int32_t i = 0; i < kEntryRowCount; ++i) {
        const EntryRow& row = kEntryRows[i];
        // Every row, given or laid out, must belong to a room that exists. Only laid-out rows get
        // the bounds checks below.
        const RoomRow* room = FindRoomRow(row.roomId);
        ASSERT_NE(room, nullptr) << "entry row of room " << row.roomId << " without a room";
        if (row.origin == EntryGiven) continue;
        ++laidOut;
        // Laid-out rows never keep a coordinate, since their x and y are always checked against
        // the room.
        EXPECT_EQ(row.keep, 0) << row.roomId;
        EXPECT_GE(row.x, 0) << row.roomId << " from " << row.when.a;
        EXPECT_LE(row.x, room->width - 1) << row.roomId << " from " << row.when.a;
        EXPECT_GE(row.y, 0) << row.roomId << " from " << row.when.a;
        EXPECT_LE(row.y, room->height - 1) << row.roomId << " from " << row.when.a;
        EXPECT_GE(row.cameraX, 0) << row.roomId;
        // The camera may range from 0 to width - 640 and from 0 to height - 480, which assumes a
        // 640 by 480 view.
        EXPECT_LE(row.cameraX, room->width - 640) << row.roomId;
        EXPECT_GE(row.cameraY, 0) << row.roomId;
        EXPECT_LE(row.cameraY, room->height - 480) << row.roomId;
        // The view shows the player.
        EXPECT_GE(row.x - row.cameraX, 0) << row.roomId;
        EXPECT_LT(row.x - row.cameraX, 640) << row.roomId;
        EXPECT_GE(row.y - row.cameraY, 0) << row.roomId;
        EXPECT_LT(row.y - row.cameraY, 480) << row.roomId;
    }
    // A floor on the number of laid-out rows, so an empty or mostly given table cannot pass this
    // test by skipping its checks.
    EXPECT_GT(laidOut, 200);
}

TEST(RoomArrival, LaidOutRowsStandAtTheWayBack) {
    struct Case {
        int32_t room, from;
        int32_t x, y;
        int32_t cameraX, cameraY;
    };
    const Case cases[] = {
        // The centre of the door back: room 143's door to 138 is x 300..340, y 332..382.
        {143, 138, 320, 357, 0, 0},
        {13, 14, 327, 1596, 7, 1356},
        // Just inside a walk-off exit, at the room's standing height.
        {101, 100, 32, 343, 0, 0},
        {157, 159, 581, 524, 0, 220},
        // At the middle of an exit's height range where the room gives none.
        {20, 19, 36, 460, 0, 160},
        // A drop with no way back starts at the middle of the top.
        {15, 14, 320, 32, 0, 0},
        // The vehicle arrives on its swap point.
        {157, 167, 520, 524, 0, 220},
        // Position from the room design, camera ours.
        {138, 139, 350, 366, 30, 0},
    };
    for (const Case& c : cases) {
        Arrival a = MakeArrival(c.room, c.from, 0, 21);
        a.context.eventFlags = a.flags;
        const EntryRow* row = FindEntryRow(a.context);
        ASSERT_NE(row, nullptr) << c.room << " from " << c.from;
        // Each of these must be a laid-out row. A given row for the same pair would shadow it and
        // fail here.
        EXPECT_NE(row->origin, EntryGiven) << c.room;
        EXPECT_EQ(row->x, c.x) << c.room << " from " << c.from;
        EXPECT_EQ(row->y, c.y) << c.room << " from " << c.from;
        EXPECT_EQ(row->cameraX, c.cameraX) << c.room << " from " << c.from;
        EXPECT_EQ(row->cameraY, c.cameraY) << c.room << " from " << c.from;
    }
}

TEST(RoomArrival, ApplyingARowKeepsTheCoordinateItLeaves) {
    // hero and the camera are shared globals. They are set to known values first, so a coordinate
    // the row keeps can be told apart from one it writes.
    hero.playerX = 777.0f;
    hero.playerY = 123.5f;
    cameraX = cameraY = 50.0f;
    Arrival a = MakeArrival(58, 140, 0, 13);
    a.context.eventFlags = a.flags;
    const EntryRow* row = FindEntryRow(a.context);
    ASSERT_NE(row, nullptr);
    // Room 58 entered from 140 keeps y: x becomes 534 and the camera 0,0, while playerY stays at
    // its earlier 123.5.
    ApplyEntryRow(*row);
    EXPECT_EQ(hero.playerX, 534.0f);
    EXPECT_EQ(hero.playerY, 123.5f);
    EXPECT_EQ(cameraX, 0.0f);
    EXPECT_EQ(cameraY, 0.0f);

    // The second lookup is used without a null check, so it relies on room 2 from 7 at stage 5
    // having a row. Every field is overwritten here.
    a = MakeArrival(2, 7, 0, 5);
    a.context.eventFlags = a.flags;
    ApplyEntryRow(*FindEntryRow(a.context));
    EXPECT_EQ(hero.playerX, 992.0f);
    EXPECT_EQ(hero.playerY, 419.0f);
    EXPECT_EQ(cameraX, 384.0f);
    EXPECT_EQ(cameraY, 177.0f);
}

// ---- Save points, music, water ----------------------------------------

TEST(RoomArrival, TwentyEightSavePoints) {
    // Listed in ascending room order. The loop also checks that kSavePoints itself is stored in
    // this order.
    const int32_t rooms[kSavePointCount] = {1,  11, 14, 19, 22, 24, 26,  30,  32,  44,  48,  52,  58,  63,
                                            66, 71, 72, 77, 85, 87, 95, 101, 106, 111, 138, 149, 157, 167};
    for (int i = 0; i < kSavePointCount; ++i) {
        EXPECT_EQ(kSavePoints[i].roomId, rooms[i]);
        const SavePoint* p = FindSavePoint(rooms[i]);
        ASSERT_NE(p, nullptr) << rooms[i];
        EXPECT_EQ(p->roomId, rooms[i]);
        // Every save room must also have a room row.
        EXPECT_NE(FindRoomRow(rooms[i]), nullptr);
    }
    // Rooms without a save point, including room 3, which has no block at all, give null.
    EXPECT_EQ(FindSavePoint(2), nullptr);
    EXPECT_EQ(FindSavePoint(3), nullptr);
    EXPECT_EQ(FindSavePoint(150), nullptr);

    struct Case {
        int32_t room, x, y, cameraX, cameraY;
    };
    const Case cases[] = {{22, 2950, 456, 2360, 120}, {1, 510, 304, 0, 0},      {14, 634, 1635, 307, 1395},
                          {72, 760, 72, 360, 0},      {138, 216, 367, 0, 0},    {149, 690, 524, 160, 220},
                          {157, 465, 524, 0, 220},    {111, 500, 402, 173, 163}};
    for (const Case& c : cases) {
        const SavePoint* p = FindSavePoint(c.room);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->x, c.x) << c.room;
        EXPECT_EQ(p->y, c.y) << c.room;
        EXPECT_EQ(p->cameraX, c.cameraX) << c.room;
        EXPECT_EQ(p->cameraY, c.cameraY) << c.room;
    }
    // ApplySavePointPosition writes the point's position and camera straight into the globals,
    // with no keep mask.
    ApplySavePointPosition(*FindSavePoint(22));
    EXPECT_EQ(hero.playerX, 2950.0f);
    EXPECT_EQ(hero.playerY, 456.0f);
    EXPECT_EQ(cameraX, 2360.0f);
    EXPECT_EQ(cameraY, 120.0f);
}

TEST(RoomArrival, MusicFilesHaveTheirLoopPoints) {
    struct Case {
        MusicId id;
        const char* path;
        int32_t loopMs;
    };
    // Indexed by MusicId. loopMs is in milliseconds, and the village file has 0.
    const Case cases[] = {
        {MusicCastle, "./dat/music/城.ogg", 20095},       {MusicVillage, "./dat/music/村.ogg", 0},
        {MusicTraining, "./dat/music/テッケン.ogg", 350},  {MusicOblivion, "./dat/music/忘却.ogg", 150},
        {MusicRuins, "./dat/music/遺跡.ogg", 22665},       {MusicLaboratory, "./dat/music/ギョクロ.ogg", 356},
        {MusicBossBattle, "./dat/music/ボス戦.ogg", 2060}, {MusicDeepLayer, "./dat/music/深層、資料室.ogg", 150},
        {MusicTension, "./dat/music/緊迫.ogg", 44586},     {MusicFortress, "./dat/music/要塞.ogg", 10070},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Str(kMusicFiles[c.id].path), Str(c.path));
        EXPECT_EQ(kMusicFiles[c.id].loopMs, c.loopMs) << c.path;
    }
}

TEST(RoomArrival, EntryMusicByRoomPreviousRoomStageAndFlags) {
    struct Case {
        const char* what;
        int32_t room, from, stage;
        int flag;  // set to 1, -1 none
        MusicAction action;
        const char* file;
    };
    // Entry music depends on the previous room and the stage as well as on the room. For example,
    // the village from the workshop starts one file at stage 14 and another at 15.
    const Case cases[] = {
        {"village from the workshop at 14", 2, 6, 14, -1, StartMusic, "./dat/music/村.ogg"},
        {"village from the workshop at 15", 2, 6, 15, -1, StartMusic, "./dat/music/ルナのいない村.ogg"},
        {"village from the ruins event", 2, 70, 15, -1, StopMusic, nullptr},
        {"village from the hero's house", 2, 1, 5, -1, KeepMusic, nullptr},
        {"great cave from 13 keeps", 12, 13, 5, -1, KeepMusic, nullptr},
        {"great cave from 11", 12, 11, 5, -1, StartMusic, "./dat/music/忘却.ogg"},
        {"palace room by elevator at 0", 0, 7, 0, -1, KeepMusic, nullptr},
        {"palace room by elevator at 1", 0, 7, 1, -1, StartMusic, "./dat/music/城.ogg"},
        {"hero's house at a new game", 1, 0, 0, -1, StartMusic, "./dat/music/村.ogg"},
        {"hero's house later", 1, 0, 1, -1, KeepMusic, nullptr},
        {"workshop always", 6, 2, 9, -1, StartMusic, "./dat/music/ペケジ.ogg"},
        {"elevator room from the village", 7, 2, 9, -1, KeepMusic, nullptr},
        {"elevator room from a hall at 14", 7, 11, 14, -1, StartMusic, "./dat/music/村.ogg"},
        {"elevator room from the palace at 15", 7, 0, 15, -1, StartMusic, "./dat/music/ルナのいない村.ogg"},
        {"elevator stop", 11, 7, 3, -1, StopMusic, nullptr},
        {"border hole", 44, 33, 11, -1, StopMusic, nullptr},
        {"ruins from the border hole", 47, 44, 11, -1, StartMusic, "./dat/music/遺跡.ogg"},
        {"laboratory front from 61", 59, 61, 13, -1, StartMusic, "./dat/music/ギョクロ.ogg"},
        {"lower ruins corridor from 73", 72, 73, 15, -1, StartMusic, "./dat/music/遺跡.ogg"},
        {"first lock hall", 73, 72, 15, -1, StartMusic, "./dat/music/ボス戦.ogg"},
        {"boss room before the scene", 135, 134, 19, -1, StopMusic, nullptr},
        {"boss room after the scene", 135, 134, 21, StoryFlag::WarriorAfterSeen, KeepMusic, nullptr},
        {"throne from 136 before the rescue", 137, 136, 21, StoryFlag::ThroneAudienceSeen, StopMusic, nullptr},
        {"throne from 108", 137, 108, 19, StoryFlag::ThroneRescueSeen, StopMusic, nullptr},
        {"hangar from the gate", 140, 157, 21, -1, StartMusic, "./dat/music/城.ogg"},
        {"hangar from the stairs", 140, 139, 21, -1, KeepMusic, nullptr},
        {"mother's chamber after", 153, 152, 21, StoryFlag::MotherAfterSeen, StartMusic, "./dat/music/遺跡.ogg"},
        {"mother's chamber before", 153, 152, 19, -1, StopMusic, nullptr},
        {"flight", 156, 140, 21, -1, StopMusic, nullptr},
        {"fortress from the gate", 159, 157, 21, -1, StartMusic, "./dat/music/要塞.ogg"},
        {"an id without a block", 3, 2, 0, -1, KeepMusic, nullptr},
    };
    for (const Case& c : cases) {
        Arrival a = MakeArrival(c.room, c.from, 0, c.stage);
        if (c.flag >= 0) a.flags[c.flag] = 1;
        a.context.eventFlags = a.flags;
        MusicDecision d = DecideEntryMusic(a.context);
        EXPECT_EQ(d.action, c.action) << c.what;
        // When no file is expected, the decision must carry a null file too, not a leftover one.
        if (c.file == nullptr) {
            EXPECT_EQ(d.file, nullptr) << c.what;
        } else {
            ASSERT_NE(d.file, nullptr) << c.what;
            EXPECT_EQ(Str(d.file->path), Str(c.file)) << c.what;
        }
    }
    // The throne with both scenes seen, entered from 136: no rule holds.
    Arrival a = MakeArrival(137, 136, 0, 21);
    a.flags[StoryFlag::ThroneAudienceSeen] = a.flags[StoryFlag::ThroneRescueSeen] = 1;
    a.context.eventFlags = a.flags;
    EXPECT_EQ(DecideEntryMusic(a.context).action, KeepMusic);
}

TEST(RoomArrival, SavePointMusic) {
    struct Case {
        int32_t room, stage;
        int flag;
        MusicAction action;
        const char* file;
    };
    // A save point's own music choice is resolved against stage and flags. Room 138 gives a
    // different file depending on HangarSceneSeen.
    const Case cases[] = {
        {1, 14, -1, StartMusic, "./dat/music/村.ogg"},
        {1, 15, -1, StartMusic, "./dat/music/ルナのいない村.ogg"},
        {22, 7, -1, StartMusic, "./dat/music/忘却.ogg"},
        {72, 15, -1, StartMusic, "./dat/music/遺跡.ogg"},
        {77, 15, -1, StartMusic, "./dat/music/ボス戦.ogg"},
        {138, 21, StoryFlag::HangarSceneSeen, StartMusic, "./dat/music/城.ogg"},
        {138, 21, -1, StartMusic, "./dat/music/緊迫.ogg"},
        {11, 5, -1, KeepMusic, nullptr},
        {157, 21, -1, KeepMusic, nullptr},
    };
    for (const Case& c : cases) {
        // The previous room is given as 0 here, so only room, stage and flags feed the choice.
        Arrival a = MakeArrival(c.room, 0, 0, c.stage);
        if (c.flag >= 0) a.flags[c.flag] = 1;
        a.context.eventFlags = a.flags;
        const SavePoint* p = FindSavePoint(c.room);
        ASSERT_NE(p, nullptr);
        MusicDecision d = DecideMusicChoice(p->music, a.context);
        EXPECT_EQ(d.action, c.action) << c.room;
        // Cases without a file only check the action, and d.file is not inspected for them.
        if (c.file != nullptr) {
            ASSERT_NE(d.file, nullptr) << c.room;
            EXPECT_EQ(Str(d.file->path), Str(c.file)) << c.room;
        }
    }
    const SavePoint* p22 = FindSavePoint(22);
    // Room 22 at stage 7 resolves to the file whose loopMs is 150, the same loop point as
    // MusicOblivion in the file table.
    Arrival a = MakeArrival(22, 21, 0, 7);
    a.context.eventFlags = a.flags;
    EXPECT_EQ(DecideMusicChoice(p22->music, a.context).file->loopMs, 150);
}

TEST(RoomArrival, WaterRuleAndAmbientRooms) {
    struct Case {
        int32_t room, from, water;
    };
    // Entering 30 from 55 gives 1 and the reverse gives 0. Every other pair listed gives -1.
    const Case cases[] = {{30, 55, 1}, {55, 30, 0}, {30, 29, -1}, {55, 56, -1}, {28, 27, -1}};
    for (const Case& c : cases) {
        Arrival a = MakeArrival(c.room, c.from);
        a.context.eventFlags = a.flags;
        EXPECT_EQ(EntryWaterState(a.context), c.water) << c.room << " from " << c.from;
    }
    // Runs from -1 to kRoomIdCount inclusive, so both ids just outside the range are checked to
    // give false.
    for (int32_t id = -1; id <= kRoomIdCount; ++id) {
        bool ambient = id == 44 || id == 140 || id == 156 || id == 157;
        EXPECT_EQ(RoomLoopsAmbientSound(id), ambient) << id;
    }
}

// Starting music needs the platform's sound and the Ogg writer.
using RoomMusicTest = HeadlessTest;

// Creates the music file relative to the headless working folder, using the same relative path as
// kMusicFiles[MusicOblivion].
TEST_F(RoomMusicTest, StartStreamsTheFileWithItsLoopPointAndStopLeavesSilence) {
    std::filesystem::create_directories(Path("dat/music"));
    std::vector<int16_t> samples(44100, 0);
    // One second of silence: 44100 mono samples at 44100 Hz.
    ASSERT_TRUE(EncodeOggVorbis(Path(reinterpret_cast<const char*>(u8"dat/music/忘却.ogg")).c_str(), samples.data(), 44100, 44100, 1));
    // Reset first, so the ASSERT_GT below proves that the start set a new handle.
    musicHandle = 0;
    ApplyMusicDecision(MusicDecision{StartMusic, &kMusicFiles[MusicOblivion]});
    ASSERT_GT(musicHandle, 0);
    HeadlessSoundInfo info = HeadlessGetSound(musicHandle);
    EXPECT_TRUE(info.live);
    EXPECT_TRUE(info.playing);
    // The loop point comes from the file table entry (150 ms for this file), not from the encoded
    // audio.
    EXPECT_EQ(info.playType, 3);
    EXPECT_EQ(info.loopPointMs, 150);
    int first = musicHandle;
    // KeepMusic leaves the current handle untouched.
    ApplyMusicDecision(MusicDecision{KeepMusic, nullptr});
    EXPECT_EQ(musicHandle, first);
    // A second start replaces the first.
    ApplyMusicDecision(MusicDecision{StartMusic, &kMusicFiles[MusicOblivion]});
    // Starting again replaces the stream: the first handle must no longer be live.
    EXPECT_FALSE(HeadlessGetSound(first).live);
    int second = musicHandle;
    ASSERT_GT(second, 0);
    // Stop clears musicHandle to 0 and the second stream must no longer be live, so no stream is
    // left behind.
    ApplyMusicDecision(MusicDecision{StopMusic, nullptr});
    EXPECT_EQ(musicHandle, 0);
    EXPECT_FALSE(HeadlessGetSound(second).live);
}
