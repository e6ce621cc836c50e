// The maze of small rooms behind the palace's back entrance (rooms 112 to
// 134): doors joining each room to its neighbours, a few chests (one of
// them, in room 133, holds the key to the hub's locked door) and one floor
// hazard. The rooms keep no state beyond their chests' opened flags.
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/palace.h"
#include "story/rooms/room_scripts.h"
#include "frame/game_state.h"

namespace {

// Sets up rooms 112 to 134 as pure data: each room's doors and chests go into a RoomFixtures
// table, and each room's script hands that table to RunMazeRoom, which runs the shared chest,
// hazard and door handlers in one fixed order. The Door and RowChest helpers fill the fixture
// structs from shorter argument lists. Every door here has a matching door back in the room it
// leads to, except room 134's door on to room 135. Chest ids run from 148 to 188 with each used
// once, and the hub's key check reads a chest's opened flag by its id.
constexpr int8_t kBang = 1;
// kBigDoor sounds only on room 134's door back to the hub, matching the hub's key door; every
// other maze door uses kBang.
constexpr int8_t kBigDoor = 5;

// ItemKind values copied into int8_t constants for the chests' item field; items with no ItemKind
// name here are given as plain numbers.
constexpr int8_t kSecondMetal = ItemKind::SecondMetal;
constexpr int8_t kNadirOrb = ItemKind::NadirOrb;
constexpr int8_t kDango = ItemKind::Dango;
constexpr int8_t kSuperDango = ItemKind::SuperDango;
constexpr int8_t kManDango = ItemKind::ManDango;
constexpr int8_t kLifeFragment = ItemKind::LifeFragment;
constexpr int8_t kTripleKamaitachi = 13, kDBall = 15, kMagpieFlag = 44, kUltimateWeapon = 47, kShinanoSecret = 48;
constexpr int8_t kThirdUniverse = 49, kMissile = 54, kSleepingPhoenix = 55;

// A maze door: its rectangle, the room it leads to, and its sound (a bang
// unless said otherwise); entry point 0.
constexpr DoorFixture Door(int16_t from, int16_t to, int16_t left, int16_t right, int16_t top, int16_t bottom,
                           int8_t sound = kBang) {
    // Example: Door(112, 111, 39, 89, 270, 320) gives a door from room 112 to room 111 over x 39
    // to 89 and y 270 to 320 with the bang sound; the helper takes the rooms first while
    // DoorFixture stores the rectangle first.
    return DoorFixture{left, right, top, bottom, from, to, sound, 0};
}

// The four chests of the rooms that share one layout (121, 123, 126, 131
// and 133), with their one door back.
constexpr int16_t kRowY = 310;
// Only x varies along the row; each of the five row rooms uses x 180, 241, 393 and 452, so their
// chests differ only in id and item.
constexpr ChestFixture RowChest(int16_t id, int8_t item, int16_t x) {
    return ChestFixture{id, item, x, kRowY};
}

// Room 112 has no chests: one door back to the hub and one on to room 113.
constexpr DoorFixture kRoom112Doors[] = {Door(112, 111, 39, 89, 270, 320), Door(112, 113, 914, 964, 270, 320)};

// Chest fields are id, item, x and y; ids index the shared opened flags, so a new chest needs an
// id no other room uses.
constexpr ChestFixture kRoom113Chests[] = {{148, kSecondMetal, 70, 228}, {149, kSuperDango, 383, -8}};
// Room 113 is the first junction past the hub's left door, joining 112, 114, 116 and 119.
constexpr DoorFixture kRoom113Doors[] = {
    Door(113, 112, 39, 89, 280, 320),
    Door(113, 114, 39, 89, 21, 71),
    Door(113, 116, 709, 759, 109, 159),
    Door(113, 119, 709, 759, 450, 500),
};

constexpr ChestFixture kRoom114Chests[] = {{150, kDango, 140, 103}, {151, kSuperDango, 570, 587}};
constexpr DoorFixture kRoom114Doors[] = {Door(114, 113, 39, 89, 552, 602), Door(114, 115, 549, 599, 133, 183)};

constexpr ChestFixture kRoom115Chests[] = {{152, kSecondMetal, 500, 328}};
// Rooms 115 and 118 share a layout: doors at x 35 to 85 and 1113 to 1163 and one chest at (500,
// 328).
constexpr DoorFixture kRoom115Doors[] = {Door(115, 114, 35, 85, 295, 344), Door(115, 116, 1113, 1163, 295, 344)};

constexpr ChestFixture kRoom116Chests[] = {{153, kTripleKamaitachi, 406, 91}};
constexpr DoorFixture kRoom116Doors[] = {
    Door(116, 113, 549, 579, 332, 382),
    Door(116, 115, 300, 340, 124, 174),
    Door(116, 117, 39, 89, 332, 382),
    Door(116, 119, 300, 340, 332, 382),
};

constexpr ChestFixture kRoom117Chests[] = {{154, kManDango, 700, 375}};
// Room 117 joins 116, 118, 124 and 128.
constexpr DoorFixture kRoom117Doors[] = {
    Door(117, 116, 39, 89, 171, 221),
    Door(117, 118, 39, 89, 452, 502),
    Door(117, 124, 39, 89, 332, 382),
    Door(117, 128, 709, 759, 104, 154),
};

constexpr ChestFixture kRoom118Chests[] = {{155, kLifeFragment, 500, 328}};
constexpr DoorFixture kRoom118Doors[] = {Door(118, 122, 35, 85, 295, 344), Door(118, 117, 1113, 1163, 295, 344)};

constexpr ChestFixture kRoom119Chests[] = {{156, kSuperDango, 144, 160}, {157, kDBall, 518, 122}};
// Room 119 joins 113, 116, 120 and 132.
constexpr DoorFixture kRoom119Doors[] = {
    Door(119, 113, 300, 340, 332, 382),
    Door(119, 116, 300, 340, 124, 174),
    Door(119, 120, 549, 599, 332, 382),
    Door(119, 132, 39, 89, 332, 382),
};

constexpr ChestFixture kRoom120Chests[] = {{158, kDango, 321, 191}};
// Room 120 is reachable straight from the hub and is the only way into room 121.
constexpr DoorFixture kRoom120Doors[] = {
    Door(120, 111, 39, 89, 247, 297),
    Door(120, 119, 549, 599, 247, 297),
    Door(120, 121, 300, 340, 50, 100),
    Door(120, 122, 300, 340, 370, 420),
};

constexpr ChestFixture kRoom121Chests[] = {
    RowChest(159, kLifeFragment, 180), RowChest(160, kSecondMetal, 241), RowChest(161, kSuperDango, 393),
    RowChest(162, kMagpieFlag, 452),
};
constexpr DoorFixture kRoom121Doors[] = {Door(121, 120, 297, 337, 275, 325)};

// Chest 187 sits here beside 163, out of sequence with the ids around it.
constexpr ChestFixture kRoom122Chests[] = {{163, kSuperDango, 75, 427}, {187, kMissile, 400, 266}};
constexpr DoorFixture kRoom122Doors[] = {
    Door(122, 118, 709, 759, 392, 442),
    Door(122, 120, 380, 420, 116, 166),
    Door(122, 123, 380, 420, 493, 543),
};

constexpr ChestFixture kRoom123Chests[] = {
    RowChest(164, kUltimateWeapon, 180), RowChest(165, kSecondMetal, 241), RowChest(166, kSuperDango, 393),
    RowChest(167, kLifeFragment, 452),
};
constexpr DoorFixture kRoom123Doors[] = {Door(123, 122, 297, 337, 275, 325)};

constexpr ChestFixture kRoom124Chests[] = {{168, kNadirOrb, 578, 275}};
constexpr DoorFixture kRoom124Doors[] = {Door(124, 117, 38, 88, 240, 290)};
// Room 124, a dead end off 117, holds the maze's only floor hazard.
constexpr FloorHazardFixture kRoom124FloorHazards[] = {{100, 560, 384, 30, kNoBound, kNoBound}};

constexpr ChestFixture kRoom125Chests[] = {{169, kLifeFragment, 400, 391}};
// The hub's third door leads here; room 125 joins 111, 126, 127 and 129.
constexpr DoorFixture kRoom125Doors[] = {
    Door(125, 111, 708, 758, 520, 570),
    Door(125, 126, 41, 91, 520, 570),
    Door(125, 127, 41, 91, 138, 188),
    Door(125, 129, 708, 758, 138, 188),
};

constexpr ChestFixture kRoom126Chests[] = {
    RowChest(170, kShinanoSecret, 180), RowChest(171, kSecondMetal, 241), RowChest(172, kSuperDango, 393),
    RowChest(173, kLifeFragment, 452),
};
constexpr DoorFixture kRoom126Doors[] = {Door(126, 125, 297, 337, 275, 325)};

constexpr ChestFixture kRoom127Chests[] = {{174, kManDango, 134, 332}};
constexpr DoorFixture kRoom127Doors[] = {Door(127, 125, 41, 91, 590, 640), Door(127, 129, 556, 606, 90, 140)};

// Three chests share x 560 at different heights; chest 188 is out of id sequence like 187.
constexpr ChestFixture kRoom128Chests[] = {
    {175, kDango, 560, 516}, {176, kDango, 560, 625}, {188, kSleepingPhoenix, 560, 403},
};
constexpr DoorFixture kRoom128Doors[] = {
    Door(128, 117, 41, 91, 590, 640),
    Door(128, 129, 556, 606, 65, 115),
    Door(128, 130, 41, 91, 65, 115),
};

// No chests; with five doors room 129 is the maze's busiest junction and the only way into room
// 131.
constexpr DoorFixture kRoom129Doors[] = {
    Door(129, 125, 72, 122, 354, 404),  Door(129, 127, 152, 192, 145, 195), Door(129, 128, 447, 487, 94, 144),
    Door(129, 131, 352, 392, 213, 263), Door(129, 132, 516, 566, 354, 404),
};

constexpr ChestFixture kRoom130Chests[] = {{177, kLifeFragment, 283, 232}};
// Room 130 is a dead end off 128.
constexpr DoorFixture kRoom130Doors[] = {Door(130, 128, 447, 497, 198, 247)};

constexpr ChestFixture kRoom131Chests[] = {
    RowChest(178, kThirdUniverse, 180), RowChest(179, kSecondMetal, 241), RowChest(180, kSuperDango, 393),
    RowChest(181, kLifeFragment, 452),
};
constexpr DoorFixture kRoom131Doors[] = {Door(131, 129, 377, 417, 176, 226)};

constexpr ChestFixture kRoom132Chests[] = {{182, kLifeFragment, 519, 122}};
// Room 132, reached from 119 or 129, is the only way into room 133 and its key.
constexpr DoorFixture kRoom132Doors[] = {
    Door(132, 119, 549, 599, 332, 382),
    Door(132, 129, 39, 89, 332, 382),
    Door(132, 133, 300, 340, 332, 382),
};

// The key chest uses palace.h's constants, so the hub's check of chestOpened[kDoorKeyChest] reads
// this very chest.
constexpr ChestFixture kRoom133Chests[] = {
    RowChest(kDoorKeyChest, kDoorKeyItem, 180), RowChest(184, kDango, 241), RowChest(185, kDango, 393),
    RowChest(186, kDango, 452),
};
constexpr DoorFixture kRoom133Doors[] = {Door(133, 132, 297, 337, 275, 325)};

// Room 134's door back to the hub is the big door the key opened.
constexpr DoorFixture kRoom134Doors[] = {Door(134, 111, 39, 89, 332, 382, kBigDoor), Door(134, 135, 549, 599, 332, 382)};

// A maze room's frame: its chests (triggers, then the figures still
// closed), its hazard, its doors.
void RunMazeRoom(const RoomFixtures& room) {
    // Chest triggers run before DrawChests, so the drawing already sees a chest opened in this
    // frame; doors come last.
    RunChestTriggers(room.chests);
    DrawChests(room.chests);
    RunFloorHazards(room.floorHazards);
    RunDoors(room.doors);
}

}  // namespace

// Rooms 112, 129 and 134 set no chests and only room 124 sets floorHazards; members left out keep
// their defaults, which RunMazeRoom still passes on.
const RoomFixtures kRoom112Fixtures = {.roomId = 112, .doors = kRoom112Doors};
const RoomFixtures kRoom113Fixtures = {.roomId = 113, .chests = kRoom113Chests, .doors = kRoom113Doors};
const RoomFixtures kRoom114Fixtures = {.roomId = 114, .chests = kRoom114Chests, .doors = kRoom114Doors};
const RoomFixtures kRoom115Fixtures = {.roomId = 115, .chests = kRoom115Chests, .doors = kRoom115Doors};
const RoomFixtures kRoom116Fixtures = {.roomId = 116, .chests = kRoom116Chests, .doors = kRoom116Doors};
const RoomFixtures kRoom117Fixtures = {.roomId = 117, .chests = kRoom117Chests, .doors = kRoom117Doors};
const RoomFixtures kRoom118Fixtures = {.roomId = 118, .chests = kRoom118Chests, .doors = kRoom118Doors};
const RoomFixtures kRoom119Fixtures = {.roomId = 119, .chests = kRoom119Chests, .doors = kRoom119Doors};
const RoomFixtures kRoom120Fixtures = {.roomId = 120, .chests = kRoom120Chests, .doors = kRoom120Doors};
const RoomFixtures kRoom121Fixtures = {.roomId = 121, .chests = kRoom121Chests, .doors = kRoom121Doors};
const RoomFixtures kRoom122Fixtures = {.roomId = 122, .chests = kRoom122Chests, .doors = kRoom122Doors};
const RoomFixtures kRoom123Fixtures = {.roomId = 123, .chests = kRoom123Chests, .doors = kRoom123Doors};
const RoomFixtures kRoom124Fixtures = {
    .roomId = 124, .chests = kRoom124Chests, .doors = kRoom124Doors, .floorHazards = kRoom124FloorHazards};
const RoomFixtures kRoom125Fixtures = {.roomId = 125, .chests = kRoom125Chests, .doors = kRoom125Doors};
const RoomFixtures kRoom126Fixtures = {.roomId = 126, .chests = kRoom126Chests, .doors = kRoom126Doors};
const RoomFixtures kRoom127Fixtures = {.roomId = 127, .chests = kRoom127Chests, .doors = kRoom127Doors};
const RoomFixtures kRoom128Fixtures = {.roomId = 128, .chests = kRoom128Chests, .doors = kRoom128Doors};
const RoomFixtures kRoom129Fixtures = {.roomId = 129, .doors = kRoom129Doors};
const RoomFixtures kRoom130Fixtures = {.roomId = 130, .chests = kRoom130Chests, .doors = kRoom130Doors};
const RoomFixtures kRoom131Fixtures = {.roomId = 131, .chests = kRoom131Chests, .doors = kRoom131Doors};
const RoomFixtures kRoom132Fixtures = {.roomId = 132, .chests = kRoom132Chests, .doors = kRoom132Doors};
const RoomFixtures kRoom133Fixtures = {.roomId = 133, .chests = kRoom133Chests, .doors = kRoom133Doors};
const RoomFixtures kRoom134Fixtures = {.roomId = 134, .doors = kRoom134Doors};

// Every maze script is the same call, so a room's behaviour changes only through its fixture
// table.
void RunRoom112Script() { RunMazeRoom(kRoom112Fixtures); }
void RunRoom113Script() { RunMazeRoom(kRoom113Fixtures); }
void RunRoom114Script() { RunMazeRoom(kRoom114Fixtures); }
void RunRoom115Script() { RunMazeRoom(kRoom115Fixtures); }
void RunRoom116Script() { RunMazeRoom(kRoom116Fixtures); }
void RunRoom117Script() { RunMazeRoom(kRoom117Fixtures); }
void RunRoom118Script() { RunMazeRoom(kRoom118Fixtures); }
void RunRoom119Script() { RunMazeRoom(kRoom119Fixtures); }
void RunRoom120Script() { RunMazeRoom(kRoom120Fixtures); }
void RunRoom121Script() { RunMazeRoom(kRoom121Fixtures); }
void RunRoom122Script() { RunMazeRoom(kRoom122Fixtures); }
void RunRoom123Script() { RunMazeRoom(kRoom123Fixtures); }
void RunRoom124Script() { RunMazeRoom(kRoom124Fixtures); }
void RunRoom125Script() { RunMazeRoom(kRoom125Fixtures); }
void RunRoom126Script() { RunMazeRoom(kRoom126Fixtures); }
void RunRoom127Script() { RunMazeRoom(kRoom127Fixtures); }
void RunRoom128Script() { RunMazeRoom(kRoom128Fixtures); }
void RunRoom129Script() { RunMazeRoom(kRoom129Fixtures); }
void RunRoom130Script() { RunMazeRoom(kRoom130Fixtures); }
void RunRoom131Script() { RunMazeRoom(kRoom131Fixtures); }
void RunRoom132Script() { RunMazeRoom(kRoom132Fixtures); }
void RunRoom133Script() { RunMazeRoom(kRoom133Fixtures); }
void RunRoom134Script() { RunMazeRoom(kRoom134Fixtures); }
