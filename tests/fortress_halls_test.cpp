// The fortress halls (rooms 159 to 166) and the deep antechamber: their
// chests and ways out against the rooms' design, the ways out paired room by
// room, and a guardian's room that opens only after its fight.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/story_flags.h"
#include "story/rooms/fixture_registry.h"
#include "frame/game_state.h"
#include "replay_scene_fixture.h"

namespace {

struct ExpectedChest {
    int room, id, kind, x, y;
};
// Every chest of the halls as the rooms are designed.
const ExpectedChest kExpectedChests[] = {
    {159, 189, ItemKind::SuperDango, 1438, 424}, {159, 190, ItemKind::SecondMetal, 1556, 424},
    {159, 191, ItemKind::SuperDango, 920, 265},  {159, 192, ItemKind::LifeFragment, 570, 79},
    {160, 193, ItemKind::ManDango, 271, 444},    {160, 194, ItemKind::Dango, 932, 838},
    {160, 195, ItemKind::Dango, 1882, 888},      {162, 196, ItemKind::SuperDango, 1404, 175},
    {162, 197, ItemKind::Dango, 117, 940},       {164, 198, ItemKind::Dango, 180, 1070},
    {164, 199, ItemKind::LifeFragment, 548, 69},
    {166, 200, ItemKind::ManDango, 1823, 415},
};

struct ExpectedExit {
    int room, to, top, bottom, sound;
};
const ExpectedExit kExpectedExits[] = {
    {159, 157, 700, 860, 2},   {159, 160, 105, 250, 2},   {160, 159, 104, 250, 2},  {160, 161, 1195, 1340, 2},
    {161, 160, 1194, 1350, 2}, {161, 162, 55, 220, 2},    {162, 163, 401, 486, 4},  {162, 161, 1195, 1350, 2},
    {163, 164, 244, 330, 4},   {163, 162, 244, 330, 4},   {164, 165, 132, 227, 4},  {164, 163, 132, 217, 4},
    {165, 166, 246, 340, 4},   {165, 164, 246, 340, 4},   {166, 165, 1265, 1350, 4}, {166, 167, 283, 440, 2},
};

TEST(FortressHallTables, ChestsAndExitsAreThoseOfTheRooms) {
    std::vector<ExpectedChest> chests;
    std::vector<ExpectedExit> exits;
    for (int room = 159; room <= 166; ++room) {
        const RoomFixtures* f = FindRoomFixtures(room);
        ASSERT_NE(f, nullptr) << "room " << room;
        for (const ChestFixture& c : f->chests) chests.push_back({room, c.chestId, c.itemIndex, c.x, c.y});
        for (const ExitFixture& e : f->exits) {
            EXPECT_EQ(e.fromRoom, room);
            exits.push_back({room, e.toRoom, e.top, e.bottom, e.doorSound});
        }
    }
    ASSERT_EQ(chests.size(), std::size(kExpectedChests));
    for (size_t i = 0; i < chests.size(); ++i) {
        const ExpectedChest& want = kExpectedChests[i];
        EXPECT_EQ(chests[i].room, want.room) << "chest " << want.id;
        EXPECT_EQ(chests[i].id, want.id);
        EXPECT_EQ(chests[i].kind, want.kind) << "chest " << want.id;
        EXPECT_EQ(chests[i].x, want.x) << "chest " << want.id;
        EXPECT_EQ(chests[i].y, want.y) << "chest " << want.id;
    }
    ASSERT_EQ(exits.size(), std::size(kExpectedExits));
    for (size_t i = 0; i < exits.size(); ++i) {
        const ExpectedExit& want = kExpectedExits[i];
        EXPECT_EQ(exits[i].room, want.room) << "exit " << i;
        EXPECT_EQ(exits[i].to, want.to) << "exit " << i;
        EXPECT_EQ(exits[i].top, want.top) << "exit " << i;
        EXPECT_EQ(exits[i].bottom, want.bottom) << "exit " << i;
        EXPECT_EQ(exits[i].sound, want.sound) << "exit " << i;
    }
}

// Every way between two of these rooms has its way back: doors and exits
// pair up, but for the gate's exit into the halls (run by the gate itself)
// and the rooms outside this part of the world.
TEST(FortressHallTables, EveryWayHasItsWayBack) {
    const std::set<int> rooms = {150, 152, 153, 157, 159, 160, 161, 162, 163, 164, 165, 166, 167};
    std::set<std::pair<int, int>> ways;
    for (int room : rooms) {
        const RoomFixtures* f = FindRoomFixtures(room);
        if (f == nullptr) continue;
        for (const DoorFixture& d : f->doors) ways.insert({d.fromRoom, d.toRoom});
        for (const ExitFixture& e : f->exits) ways.insert({e.fromRoom, e.toRoom});
    }
    ways.insert({157, 159});  // the gate's walk-off exit
    for (const auto& [from, to] : ways) {
        if (rooms.count(to) == 0) continue;
        EXPECT_EQ(ways.count({to, from}), 1u) << from << " -> " << to << " has no way back";
    }
    EXPECT_EQ(ways.count({152, 149}), 1u);
    EXPECT_EQ(ways.count({150, 149}), 1u);
}

class GuardianHallTest : public ReplaySceneTest {};

// Room 163 at the last stage: the guardian is set up on entry and the exits
// stay shut; once it has fallen, the after-fight flag opens them in the
// first landed frame, and the hero walks out.
TEST_F(GuardianHallTest, TheFirstGuardiansRoomOpensAfterTheFight) {
    const std::string right = Input("1 right\n");
    ASSERT_EQ(RunInRoom(163, 162, 21, "--frames 60 --stop-when bossFightActive=1"), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "enemyCount"), 1);
    ASSERT_EQ(RunInRoom(163, 162, 21, "--set flag[Guardian163Beaten]=1 --frames 60 --stop-when flag[Room163Cleared]=1"),
              0)
        << Read("out.txt");
    EXPECT_EQ(Flag(Dump(), StoryFlag::Room163Cleared), 1);
    EXPECT_EQ(Number(Dump(), "eventActive"), 0);
    EXPECT_LE(Number(Dump(), "passes"), 3);
    ASSERT_EQ(RunInRoom(163, 162, 20, "--set flag[Guardian163Beaten]=1 --frames 60" + right), 0) << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 163) << "below the last stage the room stays shut";
    ASSERT_EQ(
        RunInRoom(
            163, 162, 21,
            "--set flag[Guardian163Beaten]=1 --set flag[Room163Cleared]=1 --frames 60 --stop-when roomId=162" + right),
        0)
        << Read("out.txt");
    EXPECT_EQ(Number(Dump(), "roomId"), 162);
}

}  // namespace
