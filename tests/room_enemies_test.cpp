// The placement table, the kind table, the stand-in floor and the set-up of
// the room enemy tables.
#include <cstring>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "frame/game_state.h"
#include "world/field.h"
#include "world/room_enemies.h"
#include "world/room_table.h"
#include "world/standin_floor.h"

namespace {

// Linear search of kPlacedKinds by kind; returns nullptr when no row matches.
const PlacedKindRow* KindRow(int32_t kind) {
    for (const PlacedKindRow& row : kPlacedKinds) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// Compares every byte, padding included, against a value-initialised RoomEnemy. A slot counts as
// cleared only when its whole storage is zero, as memset leaves it.
bool IsCleared(const RoomEnemy& enemy) {
    static const RoomEnemy zero{};
    return memcmp(&enemy, &zero, sizeof enemy) == 0;
}

}  // namespace

// Each row gives a room, its record count and how many of its records drop something. For every
// record, dropKind is at most 2, dropCount is at most 2, and the two are zero together. Over all
// lists there must be 539 records, 13 of them dropping two items.
TEST(PlacementTable, RoomsRecordsAndDropsAsDescribed) {
    // Room, records, records with drops.
    const int32_t lists[kPlacementListCount][3] = {
        {12, 25, 12}, {13, 17, 2},  {14, 6, 2},   {20, 20, 10}, {21, 6, 4},   {22, 13, 6},  {23, 23, 10},
        {27, 22, 7},  {28, 10, 6},  {29, 24, 10}, {30, 17, 10}, {47, 13, 8},  {48, 22, 12}, {49, 14, 9},
        {50, 10, 7},  {51, 11, 5},  {61, 16, 8},  {62, 22, 9},  {63, 20, 7},  {65, 9, 6},   {66, 12, 4},
        {93, 12, 6},  {94, 14, 7},  {95, 11, 7},  {99, 13, 7},  {100, 12, 6}, {112, 4, 0},  {113, 3, 2},
        {114, 4, 2},  {115, 5, 3},  {116, 2, 1},  {117, 4, 3},  {118, 5, 3},  {119, 3, 2},  {120, 2, 1},
        {122, 4, 2},  {124, 5, 3},  {125, 5, 3},  {127, 4, 2},  {128, 4, 2},  {129, 2, 1},  {132, 2, 1},
        {159, 14, 5}, {160, 24, 8}, {161, 8, 0},  {162, 16, 3}, {164, 11, 2}, {166, 14, 4},
    };
    int total = 0;
    int twoItems = 0;
    for (const auto& l : lists) {
        const PlacementList* list = FindPlacementList(l[0]);
        ASSERT_NE(list, nullptr) << l[0];
        EXPECT_EQ(list->count, l[1]) << l[0];
        int drops = 0;
        for (int i = 0; i < list->count; ++i) {
            const EnemyPlacement& r = list->records[i];
            EXPECT_LE(r.dropKind, 2) << l[0] << " slot " << i;
            EXPECT_EQ(r.dropKind == 0, r.dropCount == 0) << l[0] << " slot " << i;
            EXPECT_LE(r.dropCount, 2) << l[0] << " slot " << i;
            if (r.dropKind != 0) ++drops;
            if (r.dropCount == 2) ++twoItems;
        }
        EXPECT_EQ(drops, l[2]) << l[0];
        total += list->count;
    }
    EXPECT_EQ(total, 539);
    EXPECT_EQ(twoItems, 13);
    // Rooms without a list, bosses and guardians among them.
    for (int32_t room : {0, 2, 11, 15, 25, 33, 53, 54, 57, 96, 135, 153, 171}) {
        EXPECT_EQ(FindPlacementList(room), nullptr) << room;
    }
}

// Records are counted by kind and then by behaviour across every list. Whole nested maps are
// compared, so an extra kind, an extra behaviour or a wrong count all fail.
TEST(PlacementTable, KindsAndBehavioursAsDescribed) {
    // Kind, then (behaviour, records) pairs as the kind table counts them.
    const std::map<int32_t, std::map<int32_t, int>> expected = {
        {1, {{1, 5}, {16, 3}}},
        {2, {{2, 12}, {8, 1}, {12, 4}}},
        {3, {{0, 44}}},
        {4, {{3, 21}, {11, 8}}},
        {5, {{1, 1}, {4, 20}, {11, 3}, {16, 4}}},
        {6, {{0, 33}, {1, 1}, {5, 9}, {7, 7}, {13, 11}}},
        {9, {{12, 13}}},
        {10, {{3, 7}, {11, 11}}},
        {12, {{0, 28}}},
        {13, {{15, 44}}},
        {14, {{0, 18}}},
        {15, {{0, 2}, {15, 6}, {17, 18}}},
        {22, {{4, 6}, {11, 2}}},
        {38, {{20, 10}}},
        {39, {{0, 34}}},
        {40, {{0, 7}, {33, 9}}},
        {41, {{16, 2}, {31, 4}}},
        {42, {{0, 2}, {3, 1}, {11, 1}, {16, 2}}},
        {48, {{20, 25}}},
        {49, {{37, 32}}},
        {59, {{3, 22}}},
        {60, {{0, 29}}},
        {61, {{20, 17}}},
    };
    std::map<int32_t, std::map<int32_t, int>> counted;
    for (const PlacementList& list : kPlacementLists) {
        for (int i = 0; i < list.count; ++i) ++counted[list.records[i].kind][list.records[i].behaviour];
    }
    EXPECT_EQ(counted, expected);
    // The kind table must hold exactly one row per kind counted, 23 in all, and no kind that no
    // record uses.
    ASSERT_EQ(static_cast<size_t>(kPlacedKindCount), expected.size());
    for (const PlacedKindRow& row : kPlacedKinds) EXPECT_EQ(expected.count(row.kind), 1u) << row.kind;
    const PlacedKindRow* urchin = KindRow(6);
    ASSERT_NE(urchin, nullptr);
    EXPECT_STREQ(urchin->strip, "./dat/img/enemy/ウニ.png");
    EXPECT_EQ(urchin->hp, -310);
}

// Every record not in the named list must copy radius, hp, ignoresTerrain and knockbackOnHit from
// its kind's row. The one adjustment is that kind 6 with behaviour 13 or 1 expects ignoresTerrain
// 0.
TEST(PlacementTable, RecordsTakeTheirKindsValuesExceptTheNamedOnes) {
    struct Exception {
        int32_t room, slot;
    };
    // Records whose own values the room design names.
    const Exception named[] = {{14, 0}, {14, 1}, {47, 0}, {47, 2}, {61, 5}, {47, 5},
                               {63, 18}, {47, 7}, {61, 9}, {62, 15}, {65, 7}, {94, 4}};
    auto isNamed = [&](int32_t room, int32_t slot) {
        for (const Exception& e : named) {
            if (e.room == room && e.slot == slot) return true;
        }
        return false;
    };
    for (const PlacementList& list : kPlacementLists) {
        for (int i = 0; i < list.count; ++i) {
            const EnemyPlacement& r = list.records[i];
            const PlacedKindRow* kind = KindRow(r.kind);
            ASSERT_NE(kind, nullptr) << list.roomId << " slot " << i;
            uint8_t ignores = kind->ignoresTerrain;
            // Urchins that run or chase keep to the terrain.
            if (r.kind == 6 && (r.behaviour == 13 || r.behaviour == 1)) ignores = 0;
            if (isNamed(list.roomId, i)) continue;
            EXPECT_EQ(r.radius, kind->radius) << list.roomId << " slot " << i;
            EXPECT_EQ(r.hp, kind->hp) << list.roomId << " slot " << i;
            EXPECT_EQ(r.ignoresTerrain, ignores) << list.roomId << " slot " << i;
            EXPECT_EQ(r.knockbackOnHit, kind->knockbackOnHit) << list.roomId << " slot " << i;
        }
    }
    struct Named {
        int32_t room, slot, kind, radius, hp, ignoresTerrain, knockbackOnHit;
    };
    // Each row is room, slot, kind, radius, hp, ignoresTerrain and knockbackOnHit for a named
    // record.
    const Named values[] = {
        {14, 0, 3, 16, 14, 0, 0},  {47, 0, 12, 16, 30, 0, 0},  {47, 2, 12, 16, 30, 0, 0}, {61, 5, 12, 16, 30, 0, 0},
        {47, 5, 15, 16, 30, 1, 0}, {63, 18, 15, 16, 30, 1, 1}, {47, 7, 1, 16, 7, 0, 0},   {61, 9, 15, 16, 15, 0, 0},
        {62, 15, 22, 16, 30, 0, 1}, {65, 7, 12, 32, 30, 1, 0}, {94, 4, 39, 36, 100, 0, 0},
    };
    for (const Named& v : values) {
        // Dereferences the list directly, since every named room has a list per the first
        // placement test.
        const EnemyPlacement& r = FindPlacementList(v.room)->records[v.slot];
        EXPECT_EQ(r.kind, v.kind) << v.room << " slot " << v.slot;
        EXPECT_EQ(r.radius, v.radius) << v.room << " slot " << v.slot;
        EXPECT_EQ(r.hp, v.hp) << v.room << " slot " << v.slot;
        EXPECT_EQ(r.ignoresTerrain, v.ignoresTerrain) << v.room << " slot " << v.slot;
        EXPECT_EQ(r.knockbackOnHit, v.knockbackOnHit) << v.room << " slot " << v.slot;
    }
}

// Each row gives a record in full. got and want list the fields in the same order: kind,
// behaviour, x, y, radius, hp, ignores, knockback, dropKind, dropCount. So "field 5" in a failure
// means hp.
TEST(PlacementTable, RecordsTheRoomsGiveInFull) {
    struct Record {
        int32_t room, slot, kind, behaviour, x, y, radius, hp, ignores, knockback, dropKind, dropCount;
    };
    const Record records[] = {
        {14, 0, 3, 0, 208, 268, 16, 14, 0, 0, 1, 1},       {14, 5, 6, 5, 966, 446, 16, -310, 1, 0, 0, 0},
        {28, 0, 9, 12, 400, 700, 22, 40, 0, 0, 2, 2},      {28, 8, 4, 3, 1564, 365, 16, 14, 0, 0, 2, 1},
        {28, 9, 5, 4, 320, 902, 32, 50, 0, 0, 1, 1},       {100, 5, 39, 0, 2557, 620, 32, 100, 0, 0, 2, 1},
        {100, 11, 39, 0, 1800, 373, 32, 100, 0, 0, 1, 1},  {116, 0, 48, 20, 100, 240, 20, 60, 1, 1, 2, 1},
        {116, 1, 48, 20, 500, 240, 20, 60, 1, 1, 0, 0},    {161, 0, 59, 3, 468, 1180, 32, 120, 0, 0, 0, 0},
        {161, 7, 60, 0, 350, 166, 16, -310, 1, 0, 0, 0},
        // Named records of the lists laid out by us.
        {29, 15, 6, 5, 2225, 747, 16, -310, 1, 0, 1, 1},   {29, 16, 6, 5, 2545, 747, 16, -310, 1, 0, 1, 1},
        {50, 0, 6, 13, 750, 763, 16, -310, 0, 0, 1, 1},    {50, 1, 6, 13, 500, 314, 16, -310, 0, 0, 1, 1},
        {12, 24, 5, 4, 3500, 714, 32, 50, 0, 0, 1, 2},     {120, 0, 49, 37, 220, 278, 20, 60, 0, 1, 2, 2},
    };
    for (const Record& e : records) {
        const PlacementList* list = FindPlacementList(e.room);
        ASSERT_NE(list, nullptr);
        ASSERT_LT(e.slot, list->count);
        const EnemyPlacement& r = list->records[e.slot];
        const int32_t got[] = {r.kind, r.behaviour, r.x, r.y, r.radius, r.hp,
                               r.ignoresTerrain, r.knockbackOnHit, r.dropKind, r.dropCount};
        const int32_t want[] = {e.kind, e.behaviour, e.x, e.y, e.radius, e.hp,
                                e.ignores, e.knockback, e.dropKind, e.dropCount};
        for (int f = 0; f < 10; ++f) EXPECT_EQ(got[f], want[f]) << e.room << " slot " << e.slot << " field " << f;
    }
    // The five rooms checked first must not be marked laidOut.
    for (int32_t room : {14, 28, 100, 116, 161}) EXPECT_FALSE(FindPlacementList(room)->laidOut) << room;
    // Only urchins carry -310, and only four of them carry drops.
    int urchinDrops = 0;
    for (const PlacementList& list : kPlacementLists) {
        for (int i = 0; i < list.count; ++i) {
            const EnemyPlacement& r = list.records[i];
            // hp -310 appears on a record exactly when its kind is 6 or 60.
            EXPECT_EQ(r.hp == -310, r.kind == 6 || r.kind == 60) << list.roomId << " slot " << i;
            if ((r.kind == 6 || r.kind == 60) && r.dropKind != 0) ++urchinDrops;
        }
    }
    EXPECT_EQ(urchinDrops, 4);
}

TEST(PlacementTable, LaidOutRecordsStandInsideTheirRoomOnTheStandInFloor) {
    for (const PlacementList& list : kPlacementLists) {
        const RoomRow* room = FindRoomRow(list.roomId);
        ASSERT_NE(room, nullptr) << list.roomId;
        const int32_t floor = StandInFloorY(list.roomId);
        for (int i = 0; i < list.count; ++i) {
            const EnemyPlacement& r = list.records[i];
            EXPECT_GE(r.x, 0) << list.roomId << " slot " << i;
            EXPECT_LT(r.x, room->width) << list.roomId << " slot " << i;
            EXPECT_GE(r.y, 0) << list.roomId << " slot " << i;
            EXPECT_LT(r.y, room->height) << list.roomId << " slot " << i;
            if (!list.laidOut) continue;
            // Ground walkers of our lists stand on the floor; nothing of ours
            // lies below it.
            bool named = (list.roomId == 12 && i == 24) || (list.roomId == 50 && i < 2) ||
                         (list.roomId == 29 && (i == 15 || i == 16)) || (list.roomId == 120 && i == 0);
            bool swimmer = r.behaviour == 12;
            if (named || swimmer) continue;
            // The bottom of the enemy, y plus radius, may not pass the floor line.
            EXPECT_LE(r.y + r.radius, floor) << list.roomId << " slot " << i;
            // A record that keeps to the terrain and does not have behaviour 17 must touch the
            // floor exactly. For example, radius 16 on a floor at 320 needs y 304.
            bool walker = r.ignoresTerrain == 0 && r.behaviour != 17;
            if (walker) {
                EXPECT_EQ(r.y + r.radius, floor) << list.roomId << " slot " << i;
            }
        }
    }
}

// Rooms with width 0 have no floor and give -1. Every other room's floor lies strictly between 0
// and its height, and the number of such rooms equals kStandInFloorCount.
TEST(StandInFloor, EveryRoomWithASizeHasAFloorInsideIt) {
    int rooms = 0;
    for (const RoomRow& row : kRoomRows) {
        int32_t floor = StandInFloorY(row.roomId);
        if (row.width == 0) {
            EXPECT_EQ(floor, -1) << row.roomId;
            continue;
        }
        ++rooms;
        EXPECT_GT(floor, 0) << row.roomId;
        EXPECT_LT(floor, row.height) << row.roomId;
    }
    EXPECT_EQ(rooms, kStandInFloorCount);
    EXPECT_EQ(StandInFloorY(3), -1);
    EXPECT_EQ(StandInFloorY(156), -1);
    EXPECT_EQ(StandInFloorY(1), 320);  // under the standing height 304 of the houses
    EXPECT_EQ(StandInFloorY(15), 390);  // under the y 374 the egg's arrival lands the hero on
}

// ---- SetupRoomEnemies --------------------------------------------------

class SetupRoomEnemiesTest : public ::testing::Test {
protected:
    // The two fill bytes are non-zero and differ from each other. A slot that setup leaves
    // unwritten fails IsCleared, and a live slot not mirrored into its template fails the byte
    // comparison. The count of 9 is likewise stale.
    void SetUp() override {
        // Leftovers of an earlier room or fight in every slot.
        for (int i = 0; i < kRoomEnemySlots; ++i) {
            memset(&field.roomEnemies[i], 0x5A, sizeof(RoomEnemy));
            memset(&field.roomEnemyTemplates[i], 0x33, sizeof(RoomEnemy));
        }
        field.roomEnemyCount = 9;
    }
};

// Room 12's list has 25 records, each expected in the slot of the same index.
TEST_F(SetupRoomEnemiesTest, FillsBothTablesFromTheRoomsList) {
    gameState.roomId = 12;
    SetupRoomEnemies();
    ASSERT_EQ(field.roomEnemyCount, 25);
    const PlacementList* list = FindPlacementList(12);
    for (int k = 0; k < 25; ++k) {
        const RoomEnemy& e = field.roomEnemies[k];
        const EnemyPlacement& p = list->records[k];
        // Each live slot and its template must match byte for byte.
        EXPECT_EQ(memcmp(&e, &field.roomEnemyTemplates[k], sizeof e), 0) << k;
        EXPECT_EQ(e.state, EnemyInactive) << k;
        EXPECT_EQ(e.kind, p.kind) << k;
        EXPECT_EQ(e.behaviour, p.behaviour) << k;
        EXPECT_EQ(e.x, static_cast<float>(p.x)) << k;
        EXPECT_EQ(e.y, static_cast<float>(p.y)) << k;
        EXPECT_EQ(e.radius, static_cast<float>(p.radius)) << k;
        // innerRadius is radius minus 2; slot 24's radius of 32 gives 30.
        EXPECT_EQ(e.innerRadius, static_cast<float>(p.radius) - 2.0f) << k;
        EXPECT_EQ(e.facing, 1) << k;
        EXPECT_EQ(e.hp, p.hp) << k;
        EXPECT_EQ(e.ignoresTerrain, p.ignoresTerrain) << k;
        EXPECT_EQ(e.knockbackOnHit, p.knockbackOnHit) << k;
        EXPECT_EQ(e.dropKind, p.dropKind) << k;
        EXPECT_EQ(e.dropCount, p.dropCount) << k;
        EXPECT_EQ(e.vx, 0.0f) << k;
        EXPECT_EQ(e.vy, 0.0f) << k;
        EXPECT_EQ(e.nextShotTime, 0) << k;
        // ORing the fields is zero only when each of them is zero.
        EXPECT_EQ(e.hurt | e.knockbackDir | e.sideFlag | e.knockbackReversed | e.respawnArmed, 0) << k;
        EXPECT_EQ(e.aiState | e.aiTimer | e.aiCount | e.aiCount2 | e.maxHp, 0) << k;
    }
    // Slot 24: the egg at (3500, 714) that drops two life chips.
    EXPECT_EQ(field.roomEnemies[24].kind, 5);
    EXPECT_EQ(field.roomEnemies[24].x, 3500.0f);
    EXPECT_EQ(field.roomEnemies[24].y, 714.0f);
    EXPECT_EQ(field.roomEnemies[24].innerRadius, 30.0f);
    EXPECT_EQ(field.roomEnemies[24].dropKind, 1);
    EXPECT_EQ(field.roomEnemies[24].dropCount, 2);
    // Slots past the count must be zeroed in both tables, not left holding the fill bytes.
    for (int k = 25; k < kRoomEnemySlots; ++k) {
        EXPECT_TRUE(IsCleared(field.roomEnemies[k])) << k;
        EXPECT_TRUE(IsCleared(field.roomEnemyTemplates[k])) << k;
    }
}

TEST_F(SetupRoomEnemiesTest, ARoomWithoutAListStartsEmpty) {
    for (int32_t room : {0, 11, 54, 3}) {
        // SetUp runs again for each room to restore the leftovers that the previous room's setup
        // cleared.
        SetUp();
        gameState.roomId = room;
        SetupRoomEnemies();
        EXPECT_EQ(field.roomEnemyCount, 0) << room;
        for (int k = 0; k < kRoomEnemySlots; ++k) {
            ASSERT_TRUE(IsCleared(field.roomEnemies[k])) << room << " slot " << k;
            ASSERT_TRUE(IsCleared(field.roomEnemyTemplates[k])) << room << " slot " << k;
        }
    }
}

// Room 28 is set up, its slots are changed as a stay would change them, and it is set up again.
// Both tables must come back byte-identical to the first setup, with the count at 10.
TEST_F(SetupRoomEnemiesTest, LoadingARoomAgainForgetsTheEarlierStay) {
    gameState.roomId = 28;
    SetupRoomEnemies();
    RoomEnemy first[kRoomEnemySlots];
    memcpy(first, field.roomEnemies, sizeof first);
    // The stay: one enemy active and hurt, one killed, one armed for respawn.
    field.roomEnemies[0].state = EnemyActive;
    field.roomEnemies[0].hurt = 1;
    field.roomEnemies[0].x += 50;
    // A killed enemy is modelled as a fully zeroed slot.
    memset(&field.roomEnemies[1], 0, sizeof(RoomEnemy));
    field.roomEnemies[2].respawnArmed = 1;
    SetupRoomEnemies();
    EXPECT_EQ(field.roomEnemyCount, 10);
    EXPECT_EQ(memcmp(first, field.roomEnemies, sizeof first), 0);
    EXPECT_EQ(memcmp(first, field.roomEnemyTemplates, sizeof first), 0);
}
