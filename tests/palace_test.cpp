// The palace's back entrance and the rooms before it: the maze's fixture
// tables, every door's way back, and the scenes played through the runner
// (the elevator found, ココ joining, the key door, the warrior before and
// after his fight, the plan at the throne room's door).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/palace.h"
#include "replay_scene_fixture.h"
#include "screens/treasure_book.h"

namespace {

class PalaceTest : public ReplaySceneTest {
protected:
    // The hero put at (x, y) in a room at a stage: a load from the room
    // itself keeps him where he is put.
    int RunPlaced(int room, int stage, int x, int y, const std::string& args) {
        return RunInRoom(room, room, stage,
                         "--set playerX=" + std::to_string(x) + " --set playerY=" + std::to_string(y) + " " + args);
    }
};

// Every room of the lower ruins, the nadir and the back entrance, with its
// fixed triggers.
const RoomFixtures* const kLateRooms[] = {
    &kRoom71Fixtures,  &kRoom72Fixtures,  &kRoom73Fixtures,  &kRoom74Fixtures,  &kRoom75Fixtures,
    &kRoom76Fixtures,  &kRoom77Fixtures,  &kRoom78Fixtures,  &kRoom79Fixtures,  &kRoom80Fixtures,
    &kRoom81Fixtures,  &kRoom82Fixtures,  &kRoom83Fixtures,  &kRoom84Fixtures,  &kRoom85Fixtures,
    &kRoom86Fixtures,  &kRoom87Fixtures,  &kRoom93Fixtures,  &kRoom94Fixtures,  &kRoom95Fixtures,
    &kRoom96Fixtures,  &kRoom97Fixtures,  &kRoom98Fixtures,  &kRoom99Fixtures,  &kRoom100Fixtures,
    &kRoom101Fixtures, &kRoom102Fixtures, &kRoom106Fixtures, &kRoom108Fixtures, &kRoom110Fixtures,
    &kRoom111Fixtures, &kRoom112Fixtures, &kRoom113Fixtures, &kRoom114Fixtures, &kRoom115Fixtures,
    &kRoom116Fixtures, &kRoom117Fixtures, &kRoom118Fixtures, &kRoom119Fixtures, &kRoom120Fixtures,
    &kRoom121Fixtures, &kRoom122Fixtures, &kRoom123Fixtures, &kRoom124Fixtures, &kRoom125Fixtures,
    &kRoom126Fixtures, &kRoom127Fixtures, &kRoom128Fixtures, &kRoom129Fixtures, &kRoom130Fixtures,
    &kRoom131Fixtures, &kRoom132Fixtures, &kRoom133Fixtures, &kRoom134Fixtures, &kRoom135Fixtures,
    &kRoom136Fixtures,
};

const RoomFixtures* Late(int room) {
    for (const RoomFixtures* f : kLateRooms) {
        if (f->roomId == room) return f;
    }
    return nullptr;
}

}  // namespace

// Every door and exit between two of these rooms has a way back: a door or
// an exit in the target room that leads to the room it came from. The only
// one-way step is the drop from room 85 into the guard robot's room.
TEST(LateRoomsGraph, EveryWayHasAWayBack) {
    auto leadsTo = [](const RoomFixtures& f, int to) {
        for (const DoorFixture& d : f.doors) {
            if (d.toRoom == to) return true;
        }
        for (const ExitFixture& e : f.exits) {
            if (e.toRoom == to) return true;
        }
        return false;
    };
    int ways = 0;
    for (const RoomFixtures* f : kLateRooms) {
        std::vector<std::pair<int, bool>> targets;  // target, is a drop
        for (const DoorFixture& d : f->doors) {
            EXPECT_EQ(d.fromRoom, f->roomId) << "a door of room " << f->roomId;
            targets.push_back({d.toRoom, false});
        }
        for (const ExitFixture& e : f->exits) {
            EXPECT_EQ(e.fromRoom, f->roomId) << "an exit of room " << f->roomId;
            targets.push_back({e.toRoom, e.kind == ExitKind::Touch});
        }
        for (const auto& [to, drop] : targets) {
            const RoomFixtures* target = Late(to);
            if (target == nullptr) continue;  // a room beyond these areas
            ways++;
            if (drop) {
                EXPECT_FALSE(leadsTo(*target, f->roomId)) << f->roomId << " drops into " << to;
            } else {
                EXPECT_TRUE(leadsTo(*target, f->roomId)) << f->roomId << " -> " << to << " has no way back";
            }
        }
    }
    EXPECT_GT(ways, 100);
}

// The maze: chests 148 to 188 each stand in exactly one room, the key in
// room 133; its treasures are those the treasure book lists (the key is no
// treasure of the book); every door is a bang with entry point 0 but the
// big door back to the hub; room 129 has no chest; room 124's floor hurts.
TEST(MazeFixtures, ChestsDoorsAndTheHazardAreTheMazes) {
    std::map<int, int> chestRoom;
    std::set<int> treasures;
    for (int room = 112; room <= 134; ++room) {
        const RoomFixtures* f = Late(room);
        ASSERT_NE(f, nullptr) << room;
        for (const ChestFixture& c : f->chests) {
            EXPECT_EQ(chestRoom.count(c.chestId), 0u) << "chest " << c.chestId << " twice";
            chestRoom[c.chestId] = room;
            if (c.itemIndex >= 10 && c.chestId != kDoorKeyChest) treasures.insert(c.chestId);
        }
        for (const DoorFixture& d : f->doors) {
            const bool bigDoor = room == 134 && d.toRoom == 111;
            EXPECT_EQ(d.doorSound, bigDoor ? 5 : 1) << room << " -> " << d.toRoom;
            EXPECT_EQ(d.entryPoint, 0);
            EXPECT_LT(d.left, d.right);
            EXPECT_LT(d.top, d.bottom);
        }
    }
    EXPECT_EQ(chestRoom.size(), 41u);
    EXPECT_EQ(chestRoom.begin()->first, 148);
    EXPECT_EQ(chestRoom.rbegin()->first, 188);
    EXPECT_EQ(chestRoom[kDoorKeyChest], 133);
    EXPECT_EQ(kRoom133Fixtures.chests[0].itemIndex, kDoorKeyItem);
    EXPECT_TRUE(kRoom129Fixtures.chests.empty());
    EXPECT_EQ(kRoom129Fixtures.doors.size(), 5u);
    std::set<int> bookTreasures;
    for (const TreasureBookCell& cell : kTreasureBookCells) {
        if (cell.chestId >= 148 && cell.chestId <= 188) bookTreasures.insert(cell.chestId);
    }
    EXPECT_EQ(treasures, bookTreasures);
    ASSERT_EQ(kRoom124Fixtures.floorHazards.size(), 1u);
    const FloorHazardFixture& hazard = kRoom124Fixtures.floorHazards[0];
    EXPECT_EQ(hazard.left, 100);
    EXPECT_EQ(hazard.right, 560);
    EXPECT_EQ(hazard.surfaceY, 384);
    EXPECT_EQ(hazard.damage, 30);
    // Four rooms share one layout: four chests in a row and one door back.
    for (const RoomFixtures* f : {&kRoom121Fixtures, &kRoom123Fixtures, &kRoom126Fixtures, &kRoom133Fixtures,
                                  &kRoom131Fixtures}) {
        ASSERT_EQ(f->chests.size(), 4u) << f->roomId;
        const int xs[] = {180, 241, 393, 452};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(f->chests[i].x, xs[i]) << f->roomId;
            EXPECT_EQ(f->chests[i].y, 310) << f->roomId;
        }
        ASSERT_EQ(f->doors.size(), 1u);
        if (f->roomId == 131) continue;  // its door back stands higher
        EXPECT_EQ(f->doors[0].left, 297);
        EXPECT_EQ(f->doors[0].right, 337);
        EXPECT_EQ(f->doors[0].top, 275);
        EXPECT_EQ(f->doors[0].bottom, 325);
    }
}

// Room 111's key door: Up held at it without the key gives the notice;
// with the key's chest opened a fresh Up opens the big door to room 134.
TEST_F(PalaceTest, TheKeyDoorOpensOnlyWithTheKey) {
    struct Case {
        const char* key;
        int room;
        int talkZone;
    };
    const Case cases[] = {{"", 111, 19}, {"--set chest[183]=1", 134, 0}};
    for (const Case& c : cases) {
        ASSERT_EQ(RunInRoom(111, 134, 19, std::string(c.key) + " --frames 30" + Input("1 -\n20 up\n21 -\n")), 0)
            << Read("out.txt");
        const std::vector<std::string> trace = Trace();
        ASSERT_GE(trace.size(), 20u);
        EXPECT_EQ(Number(trace[19], "roomId"), c.room) << c.key;
        EXPECT_EQ(Number(trace[19], "talkZone"), c.talkZone) << c.key;
        EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"デカドア").size(), c.room == 134 ? 1u : 0u);
    }
}

// Room 108's right exit: to the throne room before the audience there, to
// the back entrance after it.
TEST_F(PalaceTest, TheCorridorLeadsOnByTheAudience) {
    for (int seen : {0, 1}) {
        ASSERT_EQ(RunInRoom(108, 110, 19,
                            "--set flag[ThroneAudienceSeen]=" + std::to_string(seen) +
                                " --frames 100 --stop-when sceneId=2" + Input("1 -\n30 right\n")),
                  0)
            << Read("out.txt");
        EXPECT_EQ(Number(Dump(), "roomId"), seen == 0 ? 137 : 110);
    }
}

// Room 106 at stage 19: the friends find the elevator; the scene is seen
// once.
TEST_F(PalaceTest, TheElevatorStopScenePlaysOnce) {
    ASSERT_EQ(RunPlaced(106, 19, 330, 290, "--frames 3000 --talk 0 --stop-when flag[PalaceStopSceneSeen]=1"), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::PalaceStopSceneSeen), 1);
    EXPECT_EQ(Number(dump, "playerX"), 327);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
}

// Room 110 at stage 19: the entrance slams, ココ runs into the hero and
// joins; the left exit stays shut until the hangar's scene.
TEST_F(PalaceTest, TheEntranceShutsAndKokoJoins) {
    ASSERT_EQ(RunPlaced(110, 19, 330, 280, "--frames 5000 --talk 0 --stop-when flag[PalaceEntranceSeen]=1"), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::PalaceEntranceSeen), 1);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"ボス卵着地").size(), 1u);
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"爆弾").size(), 1u);
    for (int hangarSeen : {0, 1}) {
        ASSERT_EQ(RunInRoom(110, 108, 19,
                            "--set flag[PalaceEntranceSeen]=1 --set flag[HangarSceneSeen]=" +
                                std::to_string(hangarSeen) + " --frames 100 --stop-when sceneId=2" +
                                Input("1 -\n30 left\n")),
                  0)
            << Read("out.txt");
        EXPECT_EQ(Number(Dump(), "roomId"), hangarSeen == 1 ? 108 : 110);
    }
}

// Room 135 at stage 19: the hero walks in to x 240, the reply sets its
// epithet, the clash throws the two apart and the fight starts to the
// knight's music.
TEST_F(PalaceTest, TheWarriorsIntroEndsInTheFight) {
    const int epithets[] = {28, 29, 30};
    for (int row = 0; row < 3; ++row) {
        ASSERT_EQ(RunInRoom(135, 134, 19, "--frames 4000 --talk " + std::to_string(row) + " --stop-when bossFightActive=1"),
                  0)
            << Read("out.txt");
        const std::string dump = Dump();
        EXPECT_EQ(Number(dump, "epithetIndex"), epithets[row]);
        EXPECT_EQ(Flag(dump, StoryFlag::WarriorIntroSeen), 1);
        EXPECT_EQ(Number(dump, "enemyCount"), 1);
        EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/ナイト戦.ogg"));
        // Thrown apart from x 320: the hero ends 80 pixels left of it.
        EXPECT_EQ(Number(dump, "playerX"), 240);
    }
}

// Room 135 at stage 21: the beaten warrior speaks and vanishes; the doors
// work from the scene's end on.
TEST_F(PalaceTest, TheWarriorsFarewellOpensTheDoors) {
    ASSERT_EQ(RunInRoom(135, 134, 21,
                        "--set actorX[6]=400 --set actorY[6]=425 --frames 6000 --talk 0 --stop-when sceneId=2" +
                            Input("1 -\n5000 up\n5001 -\n")),
              0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::WarriorAfterSeen), 1);
    EXPECT_EQ(Number(dump, "roomId"), 134);
    EXPECT_EQ(Text(dump, "music"), U8(u8"./dat/music/城.ogg"));
    EXPECT_EQ(LoggedCalls("PlaySoundMem", u8"必殺ブーメラン").size(), 1u);
}

// Room 136 at stage 21: ココ's plan, then the fade into the throne room,
// which places the hero by the last door he passed.
TEST_F(PalaceTest, ThePlanFadesIntoTheThroneRoom) {
    ASSERT_EQ(RunPlaced(136, 21, 510, 350, "--frames 3000 --talk 0 --stop-when sceneId=2"), 0)
        << Read("out.txt");
    const std::string dump = Dump();
    EXPECT_EQ(Flag(dump, StoryFlag::ThroneDoorPlanSeen), 1);
    EXPECT_EQ(Number(dump, "roomId"), 137);
    EXPECT_EQ(Number(dump, "previousRoomId"), 136) << "not written by the scene";
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_GE(Number(dump, "flips"), 128) << "the fade's pictures";
}
