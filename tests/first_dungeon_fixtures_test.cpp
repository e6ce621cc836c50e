// The first dungeon's fixed triggers run through the rooms' own scripts,
// checked against the room design's tables: every chest by its rectangle
// and item, every door and exit by its zone and its target, every hazard by
// its band; that every door and walk-off exit of the registered rooms has
// its way back in its target room; and the rooms' special triggers (room
// 22's locked door with its coins, room 30's locked right edge, room 15's
// costume chest, room 25's talk that waits for the hero to stand).
#include <string>
#include <vector>

#include "event_fixture.h"

#include "frame/story_flags.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "world/field.h"
#include "world/room_coins.h"

namespace {

class DungeonFixtureTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        // Room 11's first arrival would start in any frame before it.
        gameState.eventFlags[StoryFlag::FirstArrivalSeen] = 1;
        Stay(0);
    }
    // A frame of a room's own script with these buttons held.
    static void RoomFrame(int32_t room, std::initializer_list<int32_t> buttons = {}) {
        gameState.roomId = room;
        EventFrame(FindRoomScript(room), buttons);
    }
    // A fresh press: a frame without the button, then one with it.
    static void Press(int32_t room, int32_t button) {
        RoomFrame(room);
        RoomFrame(room, {button});
    }
    static void Place(float x, float y) {
        hero.playerX = x;
        hero.playerY = y;
        hero.playerJumping = 0;
    }
    // Back in the room, nothing requested, the hero unhurt.
    static void Stay(int32_t room) {
        sceneId = SceneId::InGame;
        gameState.roomId = room;
        gameState.previousRoomId = 0;
        gameState.entryPointId = 0;
        obtainedItemIndex = -1;
        playerStatus = PlayerStatus{};
        playerStatus.playerHp = 60;
        ClearEventState();
    }
};

struct ChestRow {
    int16_t room, chest, item, x, y;
};
// The rooms' chest tables: chest id, item index (0..9 an ItemKind, 10 and
// above a treasure) and place.
constexpr ChestRow kChests[] = {
    {12, 1, 5, 123, 347},   {12, 2, 9, 611, 358},    {12, 3, 21, 173, 250},   {12, 4, 5, 754, 407},
    {12, 5, 5, 1284, 436},  {12, 6, 5, 1894, 450},   {12, 7, 0, 2095, 208},   {12, 8, 9, 3426, 414},
    {13, 9, 6, 112, 1019},  {13, 10, 0, 400, 425},   {13, 11, 5, 1005, 834},  {13, 12, 9, 781, 891},
    {13, 13, 0, 161, 1574}, {14, 14, 0, 79, 112},    {14, 15, 24, 144, 1252}, {14, 16, 0, 462, 640},
    {14, 17, 9, 1199, 157}, {14, 18, 5, 1200, 1318}, {14, 19, 6, 878, 1516},  {20, 20, 5, 80, 133},
    {20, 21, 29, 1370, 177}, {20, 22, 9, 2120, 42},  {21, 23, 9, 236, 132},   {21, 24, 5, 518, 274},
    {21, 25, 11, 515, 1087}, {21, 26, 9, 180, 1596}, {21, 27, 5, 431, 2148},  {22, 28, 6, 97, 112},
    {22, 29, 45, 2259, 287}, {22, 30, 0, 2952, 153}, {27, 31, 16, 207, 80},   {27, 32, 9, 1424, 27},
    {27, 33, 0, 1077, 521}, {27, 34, 6, 2915, 489},  {28, 35, 5, 542, 921},   {28, 36, 1, 389, 57},
    {28, 37, 9, 1060, 921}, {29, 38, 0, 1548, 920},  {30, 39, 6, 100, 1922},  {31, 40, 5, 424, 124},
    {31, 41, 6, 474, 124},  {31, 42, 7, 524, 124},   {31, 43, 18, 116, 348},  {31, 44, 0, 166, 348},
    {31, 45, 0, 216, 348},
};

struct DoorRow {
    int16_t room, left, right, top, bottom, to;
    int16_t flag;  // the flag the door waits for, or -1
};
constexpr DoorRow kDoors[] = {
    {12, 3875, 3900, 630, 700, 13, -1},
    {13, 25, 60, 32, 110, 12, -1},
    {13, 310, 345, 1562, 1630, 14, -1},
    {14, 625, 655, 95, 165, 13, -1},
    {21, 20, 64, 2371, 2450, 22, -1},
    {22, 20, 64, 440, 520, 21, -1},
    {22, 2936, 2980, 504, 580, 54, -1},
    {22, 32, 67, 32, 140, 23, StoryFlag::Guardian54Beaten},
    {23, 20, 63, 109, 190, 22, -1},
    {23, 20, 62, 2399, 2480, 24, -1},
    {24, 20, 64, 161, 240, 23, -1},
    {29, 1393, 1435, 13, 100, 31, -1},
    {30, 970, 998, 150, 240, 31, -1},
    {30, 1260, 1295, 1849, 1949, 55, -1},
    {31, 25, 64, 140, 240, 29, -1},
    {31, 575, 615, 370, 460, 30, -1},
};

enum Way : int8_t { Left, Right, Touch };
struct ExitRow {
    int16_t room;
    Way way;
    int16_t from, right, top, bottom, to;
    int16_t flag;  // the flag the exit waits for, or -1
};
constexpr ExitRow kExits[] = {
    {11, Right, 620, 660, 300, 340, 12, -1},
    {12, Left, -10, 20, 630, 670, 11, -1},
    {14, Touch, 570, 710, 1990, 2090, 15, -1},
    {15, Right, 620, 650, 360, 410, 19, StoryFlag::FormSwitchEnabled},
    {19, Left, -30, 20, 290, 340, 15, -1},
    {19, Right, 625, 650, 280, 340, 20, -1},
    {20, Left, -30, 20, 400, 520, 19, -1},
    {20, Touch, 2890, 2970, 630, 730, 21, -1},
    {24, Touch, 460, 575, 470, 530, 25, -1},
    {25, Right, 782, 810, 170, 240, 26, StoryFlag::DoubleJumpSeen},
    {26, Left, -10, 20, 290, 340, 25, -1},
    {26, Right, 620, 650, 280, 340, 27, -1},
    {27, Left, -20, 30, 280, 420, 26, -1},
    {27, Right, 2970, 3020, 240, 350, 28, -1},
    {28, Left, -20, 30, 240, 350, 27, -1},
    {28, Touch, 1830, 1940, 990, 1050, 29, -1},
    {29, Right, 2970, 3030, 760, 930, 30, -1},
    {30, Left, -20, 30, 140, 270, 29, -1},
    {30, Right, 1970, 2030, 150, 270, 32, StoryFlag::Room56Unlocked},
    {32, Left, -20, 30, 60, 240, 30, -1},
    {32, Touch, 380, 520, 990, 1040, 33, -1},
    {33, Right, 625, 650, 414, 500, 44, StoryFlag::GanymedeAfterSeen},
};

std::string Where(int room, const char* what, float x, float y) {
    return "room " + std::to_string(room) + " " + what + " at " + std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

// Up at a chest's box (its place 10 to either side, 10 above and 30 below)
// opens it once: the item recorded by kind (a life fragment also raises the
// hit points), a treasure only by its chest, and the item screen follows.
// Just outside the box, or at an opened chest, nothing happens.
TEST_F(DungeonFixtureTest, EveryChestOpensInItsBoxWithItsItem) {
    for (const ChestRow& c : kChests) {
        const float x = c.x, y = c.y;
        const std::pair<float, float> outside[] = {{x + 10.0f, y}, {x - 10.01f, y}, {x, y + 30.0f}, {x, y - 10.01f}};
        for (const auto& [ox, oy] : outside) {
            Stay(c.room);
            Place(ox, oy);
            Press(c.room, LogicalButton::Up);
            EXPECT_EQ(sceneId, SceneId::InGame) << Where(c.room, "outside chest", ox, oy);
        }
        Stay(c.room);
        const int32_t countBefore = c.item < 10 ? gameState.itemCounts[c.item] : 0;
        Place(x - 10.0f, y - 10.0f);
        Press(c.room, LogicalButton::Up);
        EXPECT_EQ(sceneId, SceneId::ItemObtained) << Where(c.room, "chest", x, y);
        EXPECT_EQ(obtainedItemIndex, c.item) << "chest " << c.chest;
        EXPECT_EQ(gameState.chestOpened[c.chest], 1) << "chest " << c.chest;
        if (c.item < 10) {
            EXPECT_EQ(gameState.itemCounts[c.item], countBefore + 1) << "chest " << c.chest;
        }
        Stay(c.room);
        Press(c.room, LogicalButton::Up);
        EXPECT_EQ(sceneId, SceneId::InGame) << "chest " << c.chest << " opens once";
    }
    EXPECT_EQ(gameState.playerMaxHp, 60 + 5 * 9) << "nine life fragments";
}

// Up inside a door's rectangle asks for its target room, entry point 0;
// the right and bottom bounds lie outside. Room 22's door to room 23 waits
// for the guardian of room 54.
TEST_F(DungeonFixtureTest, EveryDoorLeadsToItsTarget) {
    for (const DoorRow& d : kDoors) {
        for (int open = 0; open < 2; ++open) {
            if (d.flag < 0 && open == 0) continue;
            if (d.flag >= 0) gameState.eventFlags[d.flag] = static_cast<uint8_t>(open);
            Stay(d.room);
            Place(d.left, d.top);
            Press(d.room, LogicalButton::Up);
            EXPECT_EQ(sceneId, open ? SceneId::RoomLoad : SceneId::InGame) << Where(d.room, "door", d.left, d.top);
            if (open == 0) continue;
            EXPECT_EQ(gameState.roomId, d.to) << Where(d.room, "door", d.left, d.top);
            EXPECT_EQ(gameState.previousRoomId, d.room);
            EXPECT_EQ(gameState.entryPointId, 0);
            for (const auto& [ox, oy] : {std::pair<float, float>{d.right, d.top}, {d.left, d.bottom}}) {
                Stay(d.room);
                Place(ox, oy);
                Press(d.room, LogicalButton::Up);
                EXPECT_EQ(sceneId, SceneId::InGame) << Where(d.room, "outside door", ox, oy);
            }
        }
    }
}

// A walk-off exit leaves with its direction held, from its limit on and
// inside its band; a touch exit with no button at all. Exits that wait for
// a flag do nothing before it.
TEST_F(DungeonFixtureTest, EveryExitLeadsToItsTargetFromItsLimit) {
    for (const ExitRow& e : kExits) {
        // The way's button held through the frame (a list's array lives only
        // as long as the call that builds it).
        auto frameHeld = [&e] {
            if (e.way == Left) {
                RoomFrame(e.room, {LogicalButton::Left});
            } else if (e.way == Right) {
                RoomFrame(e.room, {LogicalButton::Right});
            } else {
                RoomFrame(e.room);
            }
        };
        if (e.flag >= 0) {
            gameState.eventFlags[e.flag] = 0;
            Stay(e.room);
            Place(e.from, e.top);
            frameHeld();
            EXPECT_EQ(sceneId, SceneId::InGame) << Where(e.room, "shut exit", e.from, e.top);
            gameState.eventFlags[e.flag] = 1;
        }
        Stay(e.room);
        Place(e.from, e.top);
        frameHeld();
        EXPECT_EQ(sceneId, SceneId::RoomLoad) << Where(e.room, "exit", e.from, e.top);
        EXPECT_EQ(gameState.roomId, e.to) << Where(e.room, "exit", e.from, e.top);
        EXPECT_EQ(gameState.previousRoomId, e.room);
        const std::pair<float, float> outside[] = {{e.from - 0.5f, e.top}, {e.right, e.top}, {e.from, e.bottom}};
        for (const auto& [ox, oy] : outside) {
            Stay(e.room);
            Place(ox, oy);
            frameHeld();
            EXPECT_EQ(sceneId, SceneId::InGame) << Where(e.room, "outside exit", ox, oy);
        }
        if (e.way != Touch) {
            Stay(e.room);
            Place(e.from, e.top);
            RoomFrame(e.room);
            EXPECT_EQ(sceneId, SceneId::InGame) << Where(e.room, "exit without its direction", e.from, e.top);
        }
    }
}

// The hazards by band: a floor zone hurts (5) a hero left of its x whose feet
// reach its surface, from its left limit on; a wall hurts one whose edge
// has reached it within its height, both ends inside.
TEST_F(DungeonFixtureTest, HazardsHurtInsideTheirBandsOnly) {
    struct Case {
        int16_t room;
        float x, y;
        bool hurts;
    };
    const Case cases[] = {
        // Room 20's floor: x 190 .. 2150, feet at 609.
        {20, 2149.0f, 593.0f, true},  {20, 2150.0f, 593.0f, false}, {20, 190.0f, 593.0f, true},
        {20, 189.0f, 593.0f, false},  {20, 1000.0f, 592.0f, false},
        // Room 21's walls: the left edge at 66 over 63..2327, the right edge at
        // 578 over 63..2440.
        {21, 82.0f, 63.0f, true},     {21, 82.0f, 2327.0f, true},   {21, 82.0f, 2328.0f, false},
        {21, 82.5f, 1000.0f, false},  {21, 562.0f, 2440.0f, true},  {21, 561.5f, 1000.0f, false},
        {21, 562.0f, 62.0f, false},
        // Room 22's floor: x 530 .. 2520, feet at 536.
        {22, 2519.0f, 520.0f, true},  {22, 529.0f, 520.0f, false},  {22, 2520.0f, 520.0f, false},
        // Room 25's floor: x 30 .. 770, feet at 488.
        {25, 769.0f, 472.0f, true},   {25, 29.0f, 472.0f, false},   {25, 400.0f, 471.0f, false},
    };
    for (const Case& c : cases) {
        Stay(c.room);
        Place(c.x, c.y);
        RoomFrame(c.room);
        EXPECT_EQ(playerStatus.playerHp, c.hurts ? 55 : 60) << Where(c.room, "hazard", c.x, c.y);
    }
}

// Every door and walk-off exit of every room with fixtures leads to a room
// that has a door or walk-off exit back, once that room's fixtures are
// registered (drops through touch exits go one way, and so does the palace
// corridor's exit into the throne room: the audience there ends in room 110;
// the gate's walk-off exit back from room 159 is tried by room 157's script
// rather than its tables).
TEST(RoomFixtureGraph, EveryDoorHasItsPartnerInItsTargetRoom) {
    struct Way {
        int16_t from, to;
        const char* what;
    };
    const Way kNoListedWayBack[] = {{108, 137, "exit"}, {159, 157, "exit"}};
    auto waysOut = [](const RoomFixtures& f) {
        std::vector<Way> ways;
        for (const DoorFixture& d : f.doors) ways.push_back({d.fromRoom, d.toRoom, "door"});
        for (const ExitFixture& e : f.exits) {
            if (e.kind != ExitKind::Touch) ways.push_back({e.fromRoom, e.toRoom, "exit"});
        }
        return ways;
    };
    int checked = 0;
    for (const RoomFixtures* fixtures : AllRoomFixtures()) {
        for (const Way& way : waysOut(*fixtures)) {
            EXPECT_EQ(way.from, fixtures->roomId) << "a " << way.what << " of room " << fixtures->roomId;
            const RoomFixtures* target = FindRoomFixtures(way.to);
            if (target == nullptr) continue;
            bool oneWay = false;
            for (const Way& w : kNoListedWayBack) oneWay = oneWay || (w.from == way.from && w.to == way.to);
            if (oneWay) continue;
            bool back = false;
            for (const Way& other : waysOut(*target)) back = back || other.to == fixtures->roomId;
            EXPECT_TRUE(back) << "room " << fixtures->roomId << "'s " << way.what << " to room " << way.to
                              << " has no way back";
            checked++;
        }
    }
    EXPECT_GE(checked, 30) << "the first dungeon's ways among themselves";
}

// Room 22's locked door: Up there turns the hero to it and starts the
// notice in the next frame; confirmed, it ends, and the room's coins, which
// the end's clear erased, are in their places again.
TEST_F(DungeonFixtureTest, Room22LockedDoorNoticeRefillsTheCoins) {
    Stay(22);
    SetupRoomCoins();
    float coinX[30], coinY[30];
    memcpy(coinX, eventState.coinX, sizeof coinX);
    memcpy(coinY, eventState.coinY, sizeof coinY);
    ASSERT_GT(coinX[0], 0.0f) << "room 22 has coins";
    Place(49.0f, 86.0f);
    Press(22, LogicalButton::Up);
    EXPECT_EQ(eventState.talkZone, 19);
    EXPECT_EQ(sceneId, SceneId::InGame) << "the door itself stays shut";
    for (int frame = 0; frame < 40; ++frame) RoomFrame(22);
    EXPECT_EQ(Row(0), U8(u8"ロックされている。"));
    EXPECT_EQ(eventState.eventActive, 1);
    RoomFrame(22, {LogicalButton::Z});
    RoomFrame(22);
    EXPECT_EQ(eventState.talkZone, 0);
    EXPECT_EQ(eventState.messageWindowState, 0);
    EXPECT_EQ(memcmp(coinX, eventState.coinX, sizeof coinX), 0);
    EXPECT_EQ(memcmp(coinY, eventState.coinY, sizeof coinY), 0);
}

// Room 30's right edge: Right held on the ground from x 1970 on brings up
// the notice at any height while room 56's lock holds; once it is undone the
// same input leaves only inside the exit's band.
TEST_F(DungeonFixtureTest, Room30RightEdgeNoticesAtAnyHeightUntilUnlocked) {
    for (float y : {200.0f, 1000.0f, 1921.0f}) {
        Stay(30);
        Place(1970.0f, y);
        RoomFrame(30, {LogicalButton::Right});
        EXPECT_EQ(eventState.talkZone, 19) << y;
        EXPECT_EQ(sceneId, SceneId::InGame);
    }
    Stay(30);
    Place(1969.5f, 200.0f);
    RoomFrame(30, {LogicalButton::Right});
    EXPECT_EQ(eventState.talkZone, 0) << "left of the edge";
    Stay(30);
    Place(1980.0f, 200.0f);
    hero.playerJumping = 1;
    RoomFrame(30, {LogicalButton::Right});
    EXPECT_EQ(eventState.talkZone, 0) << "in the air";
    gameState.eventFlags[StoryFlag::Room56Unlocked] = 1;
    Stay(30);
    Place(1980.0f, 1000.0f);
    RoomFrame(30, {LogicalButton::Right});
    EXPECT_EQ(sceneId, SceneId::InGame);
    EXPECT_EQ(eventState.talkZone, 0);
}

// Room 15 at stage 6: the chest stands where the beaten egg's item fell
// (actor slot 4); it gives the costume set, which records nothing, so the
// chest stays closed for the item screen to move the story on.
TEST_F(DungeonFixtureTest, Room15CostumeChestStandsWhereTheItemFell) {
    gameState.storyStage = 6;
    Stay(15);
    eventState.actorX[4] = 300.5f;
    eventState.actorY[4] = 374.0f;
    Place(290.0f, 364.0f);
    Press(15, LogicalButton::Up);
    EXPECT_EQ(sceneId, SceneId::ItemObtained);
    EXPECT_EQ(obtainedItemIndex, 8);
    EXPECT_EQ(gameState.chestOpened[0], 0);
    EXPECT_EQ(gameState.itemCounts[8], 0);
    Stay(15);
    eventState.actorX[4] = 300.5f;
    eventState.actorY[4] = 374.0f;
    Place(289.9f, 364.0f);
    Press(15, LogicalButton::Up);
    EXPECT_EQ(sceneId, SceneId::InGame) << "the box starts at the truncated x - 10";
}

// Room 25 at stage 9: the talk waits while the hero is in the air or below
// y 390, and starts with the parry sound once he stands high enough.
TEST_F(DungeonFixtureTest, Room25TalkWaitsForTheHeroToStandHighEnough) {
    gameState.storyStage = 9;
    Stay(25);
    Place(400.0f, 391.0f);
    for (int frame = 0; frame < 5; ++frame) RoomFrame(25);
    EXPECT_EQ(eventState.eventActive, 0);
    EXPECT_EQ(eventState.eventStep, 0);
    Place(400.0f, 300.0f);
    hero.playerJumping = 1;
    RoomFrame(25);
    EXPECT_EQ(eventState.eventStep, 0);
    hero.playerJumping = 0;
    hero.playerY = 390.0f;
    RoomFrame(25);
    EXPECT_EQ(eventState.eventActive, 1);
    EXPECT_EQ(eventState.eventStep, 110);
}
