// Room coins: the coin table, filling the coin slots, collecting and drawing.
#include <set>

#include "room_fixture.h"

#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/room_coins.h"
#include "world/room_loader.h"
#include "world/room_table.h"
#include "world/standin_floor.h"

// ---- The table ---------------------------------------------------------------

TEST(CoinTable, RoomsCountsAndTheGivenRows) {
    // The rooms and their number of coins, as the room design lists them.
    const int16_t counts[][2] = {
        {12, 29},  {13, 19},  {14, 14},  {20, 18},  {21, 20},  {22, 25},  {23, 24},  {27, 16},  {28, 25},
        {29, 20},  {30, 23},  {31, 8},   {47, 27},  {48, 27},  {49, 23},  {50, 21},  {51, 19},  {61, 15},
        {62, 26},  {63, 28},  {65, 3},   {66, 15},  {72, 12},  {73, 1},   {77, 23},  {82, 14},  {93, 30},
        {94, 30},  {95, 30},  {99, 30},  {100, 30}, {111, 8},  {112, 13}, {113, 9},  {114, 11}, {115, 12},
        {116, 3},  {117, 7},  {118, 12}, {119, 11}, {120, 5},  {122, 10}, {125, 9},  {127, 7},  {128, 12},
        {129, 5},  {130, 4},  {132, 7},  {159, 21}, {160, 24}, {161, 14}, {162, 24}, {164, 24}, {166, 19},
    };
    // The length check comes first, so a room missing from this table fails here instead of later
    // as an unexpected id. Each listed room must then have a list with exactly the given count,
    // and the counts must add up to kCoinCount, the length of the shared point table.
    ASSERT_EQ(std::size(counts), static_cast<size_t>(kCoinRoomCount));
    int total = 0;
    for (const auto& c : counts) {
        const CoinList* list = FindCoinList(c[0]);
        ASSERT_NE(list, nullptr) << c[0];
        EXPECT_EQ(list->count, c[1]) << c[0];
        total += c[1];
    }
    EXPECT_EQ(total, kCoinCount);
    // Every id from -1 to 200 that is not in the table, including 0 and the negative id, must have
    // no list. The inner loop is a plain membership check over the table's rows.
    for (int32_t id = -1; id <= 200; ++id) {
        bool listed = false;
        for (const auto& c : counts) listed = listed || c[0] == id;
        if (!listed) {
            EXPECT_EQ(FindCoinList(id), nullptr) << id;
        }
    }
    // The lists tile the point table without gaps or overlaps.
    int next = 0;
    // The lists, in kCoinLists order, must each start where the previous one ended. For example, a
    // list with first 0 and count 29 forces the next list to have first 29.
    for (const CoinList& list : kCoinLists) {
        EXPECT_EQ(list.first, next) << list.roomId;
        next += list.count;
    }
    EXPECT_EQ(next, kCoinCount);

    // A room paired with its exact points, in slot order.
    struct Given {
        int16_t room;
        std::vector<CoinPoint> points;
    };
    const Given given[] = {
        {73, {{561, 17}}},
        {65, {{636, 272}, {1308, 208}, {1855, 262}}},
        {116, {{230, 75}, {230, 115}, {230, 155}}},
        {130, {{284, 130}, {324, 130}, {364, 130}, {404, 130}}},
        {31, {{152, 123}, {192, 83}, {232, 123}, {192, 163}, {421, 324}, {421, 404}, {381, 364}, {461, 364}}},
    };
    for (const Given& g : given) {
        const CoinList* list = FindCoinList(g.room);
        ASSERT_NE(list, nullptr);
        // These rooms must not be marked laidOut, which exempts them from the floor check in the
        // next test. Their points must match slot for slot.
        EXPECT_FALSE(list->laidOut) << g.room;
        ASSERT_EQ(list->count, static_cast<int16_t>(g.points.size())) << g.room;
        for (size_t k = 0; k < g.points.size(); ++k) {
            EXPECT_EQ(kCoinPoints[list->first + k].x, g.points[k].x) << g.room << " slot " << k;
            EXPECT_EQ(kCoinPoints[list->first + k].y, g.points[k].y) << g.room << " slot " << k;
        }
    }
}

// Every coin point must lie inside the width and height that FindRoomRow gives for its room. Lists
// marked laidOut must also follow the floor and spacing rules below.
TEST(CoinTable, LaidOutCoinsLieOnTheStandInFloorInsideTheRoom) {
    int laidOut = 0;
    for (const CoinList& list : kCoinLists) {
        const RoomRow* row = FindRoomRow(list.roomId);
        ASSERT_NE(row, nullptr) << list.roomId;
        int32_t floorY = StandInFloorY(list.roomId);
        std::set<int> xs;
        for (int k = 0; k < list.count; ++k) {
            const CoinPoint& p = kCoinPoints[list.first + k];
            // x 0 would mark a cleared slot, which is never collected or drawn.
            EXPECT_GT(p.x, 0) << list.roomId << " slot " << k;
            EXPECT_LT(p.x, row->width) << list.roomId << " slot " << k;
            EXPECT_GE(p.y, 0) << list.roomId << " slot " << k;
            EXPECT_LT(p.y, row->height) << list.roomId << " slot " << k;
            if (list.laidOut) {
                // At a standing hero's centre over the floor line, so walking
                // the floor collects it; no two in one place.
                EXPECT_EQ(p.y, floorY - 16) << list.roomId << " slot " << k;
                // set::insert reports false for an x it already holds, so two coins sharing an x
                // in one laid-out room fail here.
                EXPECT_TRUE(xs.insert(p.x).second) << list.roomId << " slot " << k;
            }
        }
        laidOut += list.laidOut;
    }
    // Exactly five lists are not laid out, so the five rooms given in the first test are all of
    // them.
    EXPECT_EQ(laidOut, kCoinRoomCount - 5);
}

// ---- Setting up and collecting ---------------------------------------------------

class RoomCoinsTest : public RoomTest {
protected:
    // The coin picture is written as 40 by 20 and split into two 20 by 20 frames at the coin's
    // image handle slot. The coin sound goes into soundHandles[kSndCoin], so later draws and plays
    // can be matched by handle. Only sound and image calls are recorded, and the log is cleared so
    // each test starts from an empty list.
    void SetUp() override {
        RoomTest::SetUp();
        WritePicture("./dat/img/item/金.png", 40, 20);
        LoadDivGraph(kImageTable[kImgCoin].path, 2, 2, 1, 20, 20, &imageHandles[kImageHandleLayout.first[kImgCoin]]);
        WriteSoundEffect("./dat/se/コイン.wav");
        soundHandles[kSndCoin] = LoadSoundMem("./dat/se/コイン.wav", 3, -1);
        HeadlessSetRecordMask(kRecordSound | kRecordImage);
        HeadlessClearCalls();
    }
    // Empty slots are drawn too, at x -100, left of every room and so off
    // the screen; these count the coins drawn inside the room.
    static std::vector<HeadlessCall> CoinDrawCalls() {
        // Calls carry screen x, so adding cameraX gives room x back. With cameraX 100, an empty
        // slot drawn at -200 is room x -100 and is dropped, while a coin at room x 284 is drawn at
        // 184 and kept.
        std::vector<HeadlessCall> out;
        for (const HeadlessCall& c : CallsNamed("DrawRotaGraph")) {
            if (c.x + static_cast<int>(cameraX) > -100) out.push_back(c);
        }
        return out;
    }
    static size_t CoinDraws() { return CoinDrawCalls().size(); }
    static size_t CoinSounds() { return CallsNamed("PlaySoundMem", soundHandles[kSndCoin]).size(); }
    // Sets the room and rebuilds the coin slots, without the rest of a room load.
    static void InRoom(int32_t room) {
        gameState.roomId = room;
        SetupRoomCoins();
    }
};

// Room 73 has one coin, so slot 0 gets (561, 17) and every later slot gets (-100, 0). Rooms
// without a list instead get (-100, -100) in every slot, so an empty slot's y differs between the
// two cases.
TEST_F(RoomCoinsTest, SetupFillsTheRoomsSlotsAndEmptiesTheRest) {
    InRoom(73);
    EXPECT_EQ(eventState.coinX[0], 561.0f);
    EXPECT_EQ(eventState.coinY[0], 17.0f);
    for (int k = 1; k < kCoinSlots; ++k) {
        EXPECT_EQ(eventState.coinX[k], -100.0f) << k;
        EXPECT_EQ(eventState.coinY[k], 0.0f) << k;
    }
    InRoom(93);
    for (int k = 0; k < kCoinSlots; ++k) EXPECT_GT(eventState.coinX[k], 0.0f) << "all 30 used, slot " << k;
    for (int32_t room : {0, 11, 24, 175}) {
        InRoom(room);
        for (int k = 0; k < kCoinSlots; ++k) {
            EXPECT_EQ(eventState.coinX[k], -100.0f) << room << " slot " << k;
            EXPECT_EQ(eventState.coinY[k], -100.0f) << room << " slot " << k;
        }
    }
}

// Each case puts the hero at an offset from room 73's only coin at (561, 17). Only offsets
// strictly under 20 pixels away take it. (12, 16) is exactly 20 away and is not taken; (12, 15.9)
// is about 19.92 away and is.
TEST_F(RoomCoinsTest, ACoinIsTakenStrictlyWithin20Pixels) {
    struct Case {
        float dx, dy;
        bool taken;
    };
    const Case cases[] = {
        {20.0f, 0.0f, false}, {19.99f, 0.0f, true},  {0.0f, -20.0f, false}, {0.0f, 19.9f, true},
        {12.0f, 16.0f, false}, {12.0f, 15.9f, true}, {-12.0f, -16.0f, false}, {0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dx << ", " << c.dy);
        // Clearing the taken flags and the count each time keeps an earlier case's take from
        // carrying over.
        memset(gameState.coinTaken, 0, sizeof gameState.coinTaken);
        gameState.coinCount = 5;
        InRoom(73);
        hero.playerX = 561.0f + c.dx;
        hero.playerY = 17.0f + c.dy;
        HeadlessClearCalls();
        UpdateRoomCoins();
        // coinTaken is indexed room times 30 plus slot, so room 73 slot 0 is index 2190.
        EXPECT_EQ(gameState.coinTaken[73 * 30 + 0], c.taken ? 1 : 0);
        EXPECT_EQ(gameState.coinCount, c.taken ? 6 : 5);
        EXPECT_EQ(CoinSounds(), c.taken ? 1u : 0u);
        // A coin taken in this frame is no longer drawn in it.
        EXPECT_EQ(CoinDraws(), c.taken ? 0u : 1u);
    }
}

// Slots 3 and 7 are moved to 5 pixels either side of the hero, so both are in reach in one update.
// The count adds one per coin but stops at 999: 997 becomes 999, 998 also becomes 999, and 1500
// comes down to 999.
TEST_F(RoomCoinsTest, TwoCoinsInReachAreBothTakenAndTheCountStopsAt999) {
    struct Case {
        int32_t before, after;
    };
    const Case cases[] = {{0, 2}, {997, 999}, {998, 999}, {999, 999}, {1500, 999}};
    for (const Case& c : cases) {
        memset(gameState.coinTaken, 0, sizeof gameState.coinTaken);
        InRoom(22);
        eventState.coinX[3] = 500.0f;
        eventState.coinY[3] = 300.0f;
        eventState.coinX[7] = 510.0f;
        eventState.coinY[7] = 300.0f;
        hero.playerX = 505.0f;
        hero.playerY = 300.0f;
        gameState.coinCount = c.before;
        HeadlessClearCalls();
        UpdateRoomCoins();
        EXPECT_EQ(gameState.coinCount, c.after) << c.before;
        EXPECT_EQ(gameState.coinTaken[22 * 30 + 3], 1);
        EXPECT_EQ(gameState.coinTaken[22 * 30 + 7], 1);
        EXPECT_EQ(CoinSounds(), 2u) << "each coin sounds, also at 999";
    }
}

TEST_F(RoomCoinsTest, ATakenCoinStaysTakenAcrossLoadsOfTheRoom) {
    gameState.coinCount = 0;
    gameState.roomId = 73;
    gameState.previousRoomId = 72;
    // Coming from room 72, LoadRoom fills the coin slots itself, as the assert shows. The hero at
    // y 20 is 3 pixels from the coin.
    LoadRoom();
    ASSERT_EQ(eventState.coinX[0], 561.0f);
    hero.playerX = 561.0f;
    hero.playerY = 20.0f;
    UpdateRoomCoins();
    EXPECT_EQ(gameState.coinCount, 1);
    EXPECT_EQ(gameState.coinTaken[73 * 30], 1);

    // Back in room 72 and again in 73: the coin is neither drawn nor taken again.
    gameState.roomId = 72;
    gameState.previousRoomId = 73;
    LoadRoom();
    gameState.roomId = 73;
    gameState.previousRoomId = 72;
    LoadRoom();
    hero.playerX = 561.0f;
    hero.playerY = 17.0f;
    HeadlessClearCalls();
    UpdateRoomCoins();
    EXPECT_EQ(gameState.coinCount, 1);
    EXPECT_EQ(CoinDraws(), 0u);
    EXPECT_EQ(CoinSounds(), 0u);
    EXPECT_EQ(gameState.coinTaken[73 * 30 + 1], 0) << "the empty slots keep no flag";
}

// Room 130's coins lie at x 284, 324, 364 and 404, all at y 130, and slot 2 at 364 is marked
// taken. The camera at (100, 50) puts the rest at screen x 184, 224 and 304, y 80. The hero at
// (600, 400) is out of reach, so nothing is taken.
TEST_F(RoomCoinsTest, UntakenCoinsAreDrawnAtTheirPlacesOnTheCoinStrip) {
    InRoom(130);
    cameraX = 100.0f;
    cameraY = 50.0f;
    hero.playerX = 600.0f;
    hero.playerY = 400.0f;
    gameState.coinTaken[130 * 30 + 2] = 1;
    HeadlessClearCalls();
    UpdateRoomCoins();
    // The 29 calls are the three remaining coins plus the 26 empty slots drawn at room x -100.
    EXPECT_EQ(CallsNamed("DrawRotaGraph").size(), 30u - 1u) << "every slot but the taken one";
    std::vector<HeadlessCall> draws = CoinDrawCalls();
    ASSERT_EQ(draws.size(), 3u);
    const int xs[3] = {284, 324, 404};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(draws[k].x, xs[k] - 100);
        EXPECT_EQ(draws[k].y, 130 - 50);
        EXPECT_EQ(draws[k].scale, 1.0);
        EXPECT_EQ(draws[k].angle, 0.0);
        EXPECT_EQ(draws[k].b, 0) << "not mirrored";
        EXPECT_EQ(draws[k].file, U8(u8"./dat/img/item/金.png"));
    }
}

// Here roomId is set without SetupRoomCoins and every slot is placed on the hero. Nothing counts
// and nothing is drawn inside the room, so rooms 0 to 11 skip coins whatever the slots hold.
TEST_F(RoomCoinsTest, NothingHappensInRooms0To11OrInClearedSlots) {
    // Rooms 0 to 11: whatever the slots hold, nothing is taken or drawn.
    for (int32_t room : {0, 5, 11}) {
        gameState.roomId = room;
        for (int k = 0; k < kCoinSlots; ++k) {
            eventState.coinX[k] = 300.0f;
            eventState.coinY[k] = 300.0f;
        }
        hero.playerX = 300.0f;
        hero.playerY = 300.0f;
        gameState.coinCount = 0;
        HeadlessClearCalls();
        UpdateRoomCoins();
        EXPECT_EQ(gameState.coinCount, 0) << room;
        EXPECT_EQ(CoinDraws(), 0u) << room;
    }
    // An event's end clears every slot to (0, 0): not taken even with the
    // player there, not drawn; the next set-up brings the coins back.
    InRoom(22);
    // Zeroing eventState leaves every slot at (0, 0), the cleared-slot mark that the table test
    // keeps real coins away from.
    memset(&eventState, 0, sizeof eventState);
    hero.playerX = 0.0f;
    hero.playerY = 0.0f;
    HeadlessClearCalls();
    UpdateRoomCoins();
    EXPECT_EQ(gameState.coinCount, 0);
    EXPECT_EQ(CoinDraws(), 0u);
    for (int k = 0; k < kCoinSlots; ++k) EXPECT_EQ(gameState.coinTaken[22 * 30 + k], 0) << k;
    // Setting up again refills room 22's 25 coins, none taken, so all 25 are drawn inside the
    // room.
    SetupRoomCoins();
    HeadlessClearCalls();
    UpdateRoomCoins();
    EXPECT_EQ(CoinDraws(), 25u);
}
