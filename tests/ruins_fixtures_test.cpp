// The ruins' fixed triggers (rooms 44 and 47 to 70): the chest, door, exit
// and hazard tables written out again from the room design and compared
// with the rooms' own, the hazards' bands and the chests' boxes tried with
// the hero, a graph check that every way out of these rooms leads to a
// place the room loader knows and has its way back, and the scenes that are
// simplest to check in place: the ruins boss room's lesson clearing only the
// first 300 enemy bullets, and the laboratory scientist's walk.
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "event_fixture.h"

#include "events/room_fixtures.h"
#include "frame/story_flags.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/laboratory.h"
#include "story/rooms/room_scripts.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/field.h"
#include "world/room_arrival.h"

namespace {

constexpr int kNo = kNoBound;

// ---- The tables as the room design gives them ---------------------------------------

struct ChestRow {
    int room, chestId, x, y, item;
};
const ChestRow kChests[] = {
    {47, 47, 233, 181, 9},    {47, 48, 462, 613, 6},    {47, 49, 2306, 130, 25},  {47, 50, 2860, 53, 0},
    {47, 51, 3869, 177, 6},   {48, 52, 81, 2615, 5},    {48, 53, 538, 2239, 6},   {48, 54, 539, 1283, 9},
    {48, 55, 546, 604, 0},    {48, 56, 112, 115, 14},   {48, 57, 1195, 940, 0},   {48, 58, 1419, 2425, 7},
    {48, 59, 1417, 1846, 33}, {49, 60, 167, 254, 5},    {49, 61, 1400, 605, 6},   {49, 62, 1326, 605, 0},
    {49, 63, 757, 1398, 36},  {50, 64, 1327, 273, 5},   {50, 65, 237, 269, 6},    {50, 66, 747, 123, 9},
    {50, 67, 757, 937, 20},   {51, 68, 1284, 508, 22},  {51, 69, 1821, 912, 0},   {61, 70, 326, 89, 10},
    {61, 71, 935, 306, 7},    {61, 72, 2909, 226, 9},   {61, 73, 1667, 247, 0},   {61, 74, 2364, 364, 1},
    {62, 75, 273, 416, 5},    {62, 76, 91, 947, 6},     {62, 77, 393, 652, 9},    {62, 78, 393, 417, 0},
    {62, 79, 1005, 357, 1},   {62, 80, 1300, 535, 17},  {62, 81, 1919, 534, 39},  {62, 82, 1066, 238, 9},
    {62, 83, 1554, 238, 6},   {63, 84, 90, 358, 19},    {63, 85, 334, 358, 9},    {63, 86, 90, 238, 9},
    {63, 87, 150, 238, 27},   {63, 88, 210, 238, 6},    {63, 89, 2346, 712, 3},   {63, 90, 1858, 475, 5},
    {63, 91, 1005, 357, 1},   {65, 92, 1309, 240, 23},  {65, 93, 1918, 356, 1},   {66, 94, 577, 671, 6},
    {66, 95, 851, 1187, 34},
};

struct DoorRow {
    int room, left, right, top, bottom, to, sound, entry;
};
// Every door of these rooms, the locked ones included, in each room's order.
const DoorRow kDoors[] = {
    {47, 3930, 3970, 480, 580, 48, 4, 0},
    {48, 58, 92, 2864, 2964, 47, 4, 0},     {48, 938, 974, 2864, 2964, 57, 4, 0},
    {48, 1407, 1445, 2864, 2964, 49, 4, 0},
    {49, 380, 418, 736, 830, 48, 4, 0},     {49, 48, 83, 191, 291, 50, 4, 1},
    {49, 1415, 1452, 191, 291, 50, 4, 2},   {49, 48, 83, 1191, 1291, 51, 4, 3},
    {49, 1415, 1452, 1191, 1291, 51, 4, 4},
    {50, 50, 85, 424, 524, 49, 4, 1},       {50, 1415, 1451, 424, 524, 49, 4, 2},
    {51, 71, 106, 142, 242, 49, 4, 3},      {51, 1894, 1924, 142, 242, 49, 4, 4},
    {51, 1894, 1924, 604, 704, 52, 4, 0},
    {52, 51, 84, 244, 344, 51, 4, 0},
    {53, 913, 951, 236, 322, 58, 4, 0},
    {54, 32, 63, 161, 225, 22, 2, 0},
    {55, 68, 104, 207, 314, 30, 4, 0},      {55, 535, 572, 207, 314, 56, 4, 0},
    {56, 68, 104, 207, 314, 55, 4, 0},
    {57, 55, 92, 362, 455, 48, 4, 0},
    {58, 20, 60, 250, 350, 53, 4, 0},
    {59, 315, 350, 290, 340, 60, 4, 0},
    {60, 93, 169, 290, 350, 146, 4, 0},     {60, 537, 572, 290, 340, 59, 4, 0},
    {61, 2900, 2942, 45, 145, 62, 4, 0},    {61, 2900, 2942, 351, 451, 62, 4, 1},
    {62, 60, 100, 172, 272, 61, 4, 0},      {62, 60, 100, 1059, 1159, 63, 4, 1},
    {62, 1096, 1135, 470, 570, 63, 4, 2},   {62, 1364, 1404, 704, 804, 63, 4, 3},
    {62, 1302, 1342, 881, 981, 63, 4, 4},   {62, 2402, 2442, 171, 271, 63, 4, 5},
    {62, 2193, 2233, 350, 450, 63, 4, 6},   {62, 2400, 2440, 707, 807, 63, 4, 7},
    {62, 2400, 2440, 1001, 1101, 63, 4, 8}, {62, 60, 100, 352, 452, 61, 4, 9},
    {63, 426, 466, 352, 452, 65, 4, 0},     {63, 60, 100, 1060, 1160, 62, 4, 0},
    {63, 1302, 1342, 882, 982, 62, 4, 2},   {63, 1364, 1404, 704, 804, 62, 4, 3},
    {63, 2401, 2441, 174, 274, 62, 4, 4},   {63, 2195, 2235, 352, 452, 62, 4, 5},
    {63, 2401, 2441, 706, 806, 62, 4, 6},   {63, 2401, 2441, 1002, 1102, 62, 4, 7},
    {63, 1095, 1135, 469, 569, 62, 4, 8},   {63, 997, 1037, 528, 628, 64, 4, 0},
    {64, 301, 341, 329, 429, 63, 4, 0},
    {65, 120, 160, 296, 396, 63, 4, 0},     {65, 2340, 2400, 296, 396, 66, 4, 0},
    {66, 843, 883, 1262, 1362, 68, 4, 0},   {66, 120, 160, 176, 276, 65, 4, 0},
    {66, 120, 160, 1262, 1362, 67, 4, 0},
    {67, 60, 100, 361, 461, 66, 4, 0},
    {68, 59, 99, 242, 342, 66, 4, 0},
    {69, 901, 945, 758, 858, 70, 4, 0},
    {70, 15, 53, 242, 342, 69, 4, 0},
};

struct ExitRow {
    int room;
    ExitKind kind;
    int leftLimit, right, top, bottom, to, sound;
};
const ExitRow kExits[] = {
    {44, ExitKind::WalkLeft, -10, 16, 290, 340, 33, 4},  {44, ExitKind::WalkRight, 625, 650, 280, 340, 47, 2},
    {47, ExitKind::WalkLeft, -20, 30, 450, 590, 44, 2},  {52, ExitKind::Touch, 404, 480, 470, 490, 53, -1},
    {58, ExitKind::WalkRight, 625, 650, 280, 340, 59, 2}, {59, ExitKind::WalkLeft, -10, 16, 233, 338, 58, 2},
    {59, ExitKind::WalkRight, 624, 656, 233, 338, 61, 2}, {61, ExitKind::WalkLeft, -10, 16, 350, 450, 59, 2},
    {68, ExitKind::Touch, 450, 600, 470, 500, 69, -1},   {70, ExitKind::WalkRight, 625, 650, 202, 450, 71, 2},
};

struct FloorHazardRow {
    int room, left, right, surface, damage, bandTop, bandBottom;
};
const FloorHazardRow kFloorHazards[] = {
    {47, 1135, 2810, 665, 10, kNo, kNo}, {49, 331, 1170, 1410, 10, kNo, kNo},
    {62, 2068, 2265, 865, 15, 835, 925}, {66, 235, 742, 770, 15, 730, 830},
    {66, 250, 830, 1040, 15, 1000, 1100}, {67, 255, 690, 405, 15, kNo, kNo},
};

struct SaveRow {
    int room, x, y;
};
const SaveRow kSaves[] = {{44, 470, 304}, {48, 1181, 2927}, {52, 250, 304}, {58, 470, 304}, {63, 883, 476}, {66, 500, 1326}};

bool IsRuinsRoom(int room) {
    return room == 44 || (room >= 47 && room <= 70);
}

class RuinsFixturesTest : public EventTest {};

}  // namespace

// Every chest, door, exit, save point and floor hazard of the rooms is the
// one of the room design, in the design's order, and no room has more.
TEST(RuinsFixtures, TheTablesAreTheRoomDesigns) {
    std::vector<std::tuple<int, int, int, int, int>> chests, wantChests;
    std::vector<std::tuple<int, int, int, int, int, int, int, int>> doors, wantDoors;
    std::vector<std::tuple<int, int, int, int, int, int, int, int>> exits, wantExits;
    std::vector<std::tuple<int, int, int, int, int, int, int>> hazards, wantHazards;
    std::vector<std::tuple<int, int, int>> saves, wantSaves;
    for (const ChestRow& c : kChests) wantChests.emplace_back(c.room, c.chestId, c.x, c.y, c.item);
    for (const DoorRow& d : kDoors) wantDoors.emplace_back(d.room, d.left, d.right, d.top, d.bottom, d.to, d.sound, d.entry);
    for (const ExitRow& e : kExits) {
        wantExits.emplace_back(e.room, static_cast<int>(e.kind), e.leftLimit, e.right, e.top, e.bottom, e.to, e.sound);
    }
    for (const FloorHazardRow& h : kFloorHazards) {
        wantHazards.emplace_back(h.room, h.left, h.right, h.surface, h.damage, h.bandTop, h.bandBottom);
    }
    for (const SaveRow& s : kSaves) wantSaves.emplace_back(s.room, s.x, s.y);
    for (const RoomFixtures* f : AllRoomFixtures()) {
        const int room = f->roomId;
        if (!IsRuinsRoom(room)) continue;
        for (const ChestFixture& c : f->chests) chests.emplace_back(room, c.chestId, c.x, c.y, c.itemIndex);
        for (const DoorFixture& d : f->doors) {
            EXPECT_EQ(d.fromRoom, room);
            doors.emplace_back(room, d.left, d.right, d.top, d.bottom, d.toRoom, d.doorSound, d.entryPoint);
        }
        for (const ExitFixture& e : f->exits) {
            EXPECT_EQ(e.fromRoom, room);
            exits.emplace_back(room, static_cast<int>(e.kind), e.leftLimit, e.right, e.top, e.bottom, e.toRoom,
                               e.kind == ExitKind::Touch ? -1 : e.doorSound);
        }
        for (const FloorHazardFixture& h : f->floorHazards) {
            hazards.emplace_back(room, h.left, h.right, h.surfaceY, h.damage, h.bandTop, h.bandBottom);
        }
        for (const SavePointFixture& s : f->savePoints) {
            EXPECT_EQ(s.slot, kSavePointSlot);
            saves.emplace_back(room, s.x, s.y);
        }
    }
    EXPECT_EQ(chests, wantChests);
    EXPECT_EQ(doors, wantDoors);
    EXPECT_EQ(exits, wantExits);
    EXPECT_EQ(hazards, wantHazards);
    EXPECT_EQ(saves, wantSaves);
    // Room 47's wall: the hero's right edge at x 3798, above and below a
    // safe gap.
    const RoomFixtures* room47 = FindRoomFixtures(47);
    ASSERT_NE(room47, nullptr);
    ASSERT_EQ(room47->wallHazards.size(), 2u);
    EXPECT_EQ(std::make_tuple(room47->wallHazards[0].side, room47->wallHazards[0].x, room47->wallHazards[0].top,
                              room47->wallHazards[0].bottom, room47->wallHazards[0].damage),
              std::make_tuple(int8_t{1}, int16_t{3798}, int16_t{0}, int16_t{120}, int16_t{10}));
    EXPECT_EQ(std::make_tuple(room47->wallHazards[1].x, room47->wallHazards[1].top, room47->wallHazards[1].bottom),
              std::make_tuple(int16_t{3798}, int16_t{190}, int16_t{445}));
}

// Every way out of these rooms leads to a place the room loader knows for
// that way in, and, where the room behind it has its triggers, that room
// has a way back; the drops into the boss rooms have none.
TEST(RuinsFixtures, EveryWayOutHasItsWayBack) {
    auto waysBack = [](int to, int from) {
        const RoomFixtures* f = FindRoomFixtures(to);
        int n = 0;
        for (const DoorFixture& d : f->doors) n += d.toRoom == from ? 1 : 0;
        for (const ExitFixture& e : f->exits) n += e.toRoom == from ? 1 : 0;
        return n;
    };
    uint8_t flags[200] = {};
    int checked = 0;
    auto check = [&](int from, int to, int entry, bool drop) {
        const std::string way = std::to_string(from) + " -> " + std::to_string(to) + " entry " + std::to_string(entry);
        const EntryRow* row = FindEntryRow(ArrivalContext{to, from, entry, 13, flags});
        ASSERT_NE(row, nullptr) << way;
        EXPECT_TRUE(row->when.test == FromRoom || row->when.test == FromRoomAtEntry) << way;
        EXPECT_EQ(row->when.a, from) << way;
        if (row->when.test == FromRoomAtEntry) {
            EXPECT_EQ(row->when.b, entry) << way;
        }
        if (FindRoomFixtures(to) != nullptr && !drop) {
            EXPECT_GT(waysBack(to, from), 0) << way << " has no way back";
        }
        checked++;
    };
    for (const RoomFixtures* f : AllRoomFixtures()) {
        if (!IsRuinsRoom(f->roomId)) continue;
        for (const DoorFixture& d : f->doors) check(d.fromRoom, d.toRoom, d.entryPoint, false);
        for (const ExitFixture& e : f->exits) check(e.fromRoom, e.toRoom, 0, e.kind == ExitKind::Touch);
    }
    EXPECT_EQ(checked, static_cast<int>(std::size(kDoors) + std::size(kExits)));
}

// The floor hazards hurt only inside their bands: room 62's at y 835..925,
// room 66's two each in their own; room 47's wall hurts above and below its
// gap.
TEST_F(RuinsFixturesTest, HazardsHurtOnlyInTheirBands) {
    GiveSound(kSndHurt);
    struct Case {
        int room;
        float x, y;
        bool hurts;
    };
    const Case cases[] = {
        {62, 2100, 880, true},  {62, 2100, 834, false}, {62, 2100, 926, false}, {62, 2067, 880, false},
        {66, 300, 760, true},   {66, 300, 829, true},   {66, 300, 900, false},  {66, 300, 1030, true},
        {66, 240, 1030, false}, {47, 3790, 100, true},  {47, 3790, 150, false}, {47, 3790, 200, true},
        {47, 3780, 200, false},
    };
    for (const Case& c : cases) {
        ResetField();
        ResetEvents();
        gameState.roomId = c.room;
        playerStatus = PlayerStatus{};
        playerStatus.playerHp = 60;
        hero.playerX = c.x;
        hero.playerY = c.y;
        EventFrame(FindRoomScript(c.room));
        EXPECT_EQ(playerStatus.playerHp < 60, c.hurts) << "room " << c.room << " at " << c.x << "," << c.y;
    }
}

// A chest opens to Up anywhere in x - 10 .. x + 10, y - 10 .. y + 30 (the
// right and bottom edges outside), standing; opened, it is neither drawn
// nor offered again. Chest 89 of room 63 holds the ruins orb.
TEST_F(RuinsFixturesTest, AChestOpensInsideItsBoxOnly) {
    GiveSound(kSndDoorClick);
    struct Case {
        float x, y;
        bool opens;
    };
    const Case cases[] = {{2336, 702, true}, {2355, 741, true}, {2356, 712, false}, {2346, 742, false}, {2335, 712, false}};
    for (const Case& c : cases) {
        ResetField();
        ResetEvents();
        gameState.roomId = 63;
        hero.playerX = c.x;
        hero.playerY = c.y;
        EventFrame(RunRoom63Script, {LogicalButton::Up});
        EXPECT_EQ(gameState.chestOpened[89], c.opens ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(sceneId == SceneId::ItemObtained, c.opens) << c.x << "," << c.y;
    }
    EXPECT_EQ(gameState.itemOwned[ItemKind::RuinsOrb], 0) << "the last case opened nothing";
    ResetField();
    gameState.roomId = 63;
    hero.playerX = 2346;
    hero.playerY = 712;
    EventFrame(RunRoom63Script, {LogicalButton::Up});
    EXPECT_EQ(gameState.itemOwned[ItemKind::RuinsOrb], 1);
    EXPECT_EQ(gameState.itemCounts[ItemKind::RuinsOrb], 1);
    EXPECT_EQ(obtainedItemIndex, ItemKind::RuinsOrb);
    sceneId = SceneId::InGame;
    EventFrame(RunRoom63Script);
    EventFrame(RunRoom63Script, {LogicalButton::Up});
    EXPECT_EQ(gameState.itemCounts[ItemKind::RuinsOrb], 1) << "an opened chest is not offered again";
}

// The air-dash lesson's first step rings and clears the enemy bullets 0 to
// 299 only; the last 200 fly on.
TEST_F(RuinsFixturesTest, TheAirDashLessonClearsOnlyTheFirst300Bullets) {
    gameState.roomId = 69;
    gameState.storyStage = 15;
    for (EnemyBullet& bullet : field.enemyBullets) bullet.active = 1;
    EventFrame(RunRoom69Script);
    EXPECT_EQ(eventState.eventStep, 110);
    int cleared = 0, flying = 0;
    for (int i = 0; i < kEnemyBulletSlots; ++i) {
        if (i < 300) cleared += field.enemyBullets[i].active == 0 ? 1 : 0;
        if (i >= 300) flying += field.enemyBullets[i].active == 1 ? 1 : 0;
    }
    EXPECT_EQ(cleared, 300);
    EXPECT_EQ(flying, 200);
    // A hero in the air holds the lesson, and the room's door with it.
    ResetEvents();
    hero.playerJumping = 1;
    EventFrame(RunRoom69Script);
    EXPECT_EQ(eventState.eventStep, 0);
    EXPECT_EQ(eventState.eventActive, 0);
}

// After the first visit the scientist walks from x 364 to 464 in 100
// frames, stands facing left for 200, walks back in 100 and stands for
// 200; room 59 sends him back to the start of his walk, and while he talks
// he stands.
TEST_F(RuinsFixturesTest, TheScientistWalksHisCycle) {
    gameState.roomId = 60;
    gameState.storyStage = 13;
    gameState.eventFlags[StoryFlag::LaboratoryFirstVisitSeen] = 1;
    laboratory = Laboratory{};
    struct Mark {
        int frames, x;
        uint8_t facing;
    };
    // After this many frames of the room: his x, and the facing he was
    // drawn with.
    const Mark marks[] = {{1, 365, 0}, {100, 464, 0}, {101, 464, 1}, {300, 464, 1}, {301, 463, 1},
                          {400, 364, 1}, {600, 364, 1}, {601, 365, 0}};
    int frame = 0;
    for (const Mark& m : marks) {
        while (frame < m.frames) {
            EventFrame(RunRoom60Script);
            ++frame;
        }
        EXPECT_EQ(laboratory.scientistX, m.x) << "after " << m.frames;
        EXPECT_EQ(eventState.actorFacing[0], m.facing) << "after " << m.frames;
        EXPECT_EQ(eventState.actorX[0], static_cast<float>(m.x)) << "after " << m.frames;
    }
    // His talk holds him where he stands.
    eventState.talkZone = 1;
    const int walked = laboratory.scientistWalkFrames;
    EventFrame(RunRoom60Script);
    EXPECT_EQ(laboratory.scientistWalkFrames, walked);
    EXPECT_EQ(laboratory.scientistX, 365);
    // Room 59 puts him back at the start.
    gameState.roomId = 59;
    EventFrame(RunRoom59Script);
    EXPECT_EQ(laboratory.scientistWalkFrames, 0);
    ResetEvents();
    gameState.roomId = 60;
    EventFrame(RunRoom60Script);
    EXPECT_EQ(laboratory.scientistX, 365);
}
