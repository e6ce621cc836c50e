// The ruins' corridors (rooms 47 to 52, 61 to 63, 65, 66 and 68): no story
// events, only their fixed triggers in every frame. Treasure chests with
// their figures, save points, doors, walk-off exits, the two drops into the
// boss rooms, floor and wall hazards, and three locked doors that give a
// short notice until a guardian's unlock flag opens them.
//
// Within a frame the chests come first (in rooms 48 and 52 the save point
// before them), their figures are drawn right after them, and the other
// triggers follow in a fixed order per room.
#include "events/event_model.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/shared_talks.h"
#include "events/triggers.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/story_flags.h"

namespace {

// Door and exit sounds by index.
constexpr int8_t kRunningSteps = 2;
constexpr int8_t kHiss = 4;

// Item indices of the chests: ItemKind values, then treasures.
constexpr int8_t kRareMetal = ItemKind::RareMetal;
constexpr int8_t kSecondMetal = ItemKind::SecondMetal;
constexpr int8_t kRuinsOrb = ItemKind::RuinsOrb;
constexpr int8_t kDango = ItemKind::Dango;
constexpr int8_t kSuperDango = ItemKind::SuperDango;
constexpr int8_t kManDango = ItemKind::ManDango;
constexpr int8_t kLifeFragment = ItemKind::LifeFragment;
constexpr int8_t kAromaPot = 10, kStar = 14, kBug = 17, kMeter = 19, kBcBox = 20, kKAndR = 22, kMaypole = 23;
constexpr int8_t kMercury = 25, kHiranya = 27, kMagicPen = 33, kPassport = 34, kBust = 36, kCrossSword = 39;

// The rooms' chests, saves and triggers.

constexpr ChestFixture kRoom47Chests[] = {
    {47, kLifeFragment, 233, 181}, {48, kSuperDango, 462, 613}, {49, kMercury, 2306, 130},
    {50, kRareMetal, 2860, 53},    {51, kSuperDango, 3869, 177},
};
constexpr FloorHazardFixture kRoom47FloorHazards[] = {{1135, 2810, 665, 10, kNoBound, kNoBound}};
// The wall at x 3798 hurts above and below a safe gap at y 120..190.
constexpr WallHazardFixture kRoom47Walls[] = {{1, 3798, 0, 120, 10}, {1, 3798, 190, 445, 10}};
constexpr ExitFixture kRoom47Exits[] = {{ExitKind::WalkLeft, -20, 30, 450, 590, 47, 44, kRunningSteps}};
constexpr DoorFixture kRoom47Doors[] = {{3930, 3970, 480, 580, 47, 48, kHiss, 0}};

constexpr SavePointFixture kRoom48SavePoints[] = {{1181, 2927, kSavePointSlot}};
constexpr ChestFixture kRoom48Chests[] = {
    {52, kDango, 81, 2615},       {53, kSuperDango, 538, 2239}, {54, kLifeFragment, 539, 1283},
    {55, kRareMetal, 546, 604},   {56, kStar, 112, 115},        {57, kRareMetal, 1195, 940},
    {58, kManDango, 1419, 2425},  {59, kMagicPen, 1417, 1846},
};
// The last door is the one to room 49, locked until room 57's guardian is
// beaten.
constexpr DoorFixture kRoom48Doors[] = {
    {58, 92, 2864, 2964, 48, 47, kHiss, 0},
    {938, 974, 2864, 2964, 48, 57, kHiss, 0},
    {1407, 1445, 2864, 2964, 48, 49, kHiss, 0},
};
constexpr int32_t kRoom48OpenDoors = 2;
// Room 48's locked door reads Up held anywhere right of and below its
// corner, not only a fresh press in its rectangle.
constexpr int32_t kRoom48LockLeft = 1407, kRoom48LockTop = 2864;

constexpr ChestFixture kRoom49Chests[] = {
    {60, kDango, 167, 254}, {61, kSuperDango, 1400, 605}, {62, kRareMetal, 1326, 605}, {63, kBust, 757, 1398},
};
constexpr FloorHazardFixture kRoom49FloorHazards[] = {{331, 1170, 1410, 10, kNoBound, kNoBound}};
constexpr DoorFixture kRoom49Doors[] = {
    {380, 418, 736, 830, 49, 48, kHiss, 0},   {48, 83, 191, 291, 49, 50, kHiss, 1},
    {1415, 1452, 191, 291, 49, 50, kHiss, 2}, {48, 83, 1191, 1291, 49, 51, kHiss, 3},
    {1415, 1452, 1191, 1291, 49, 51, kHiss, 4},
};

constexpr ChestFixture kRoom50Chests[] = {
    {64, kDango, 1327, 273}, {65, kSuperDango, 237, 269}, {66, kLifeFragment, 747, 123}, {67, kBcBox, 757, 937},
};
constexpr DoorFixture kRoom50Doors[] = {
    {50, 85, 424, 524, 50, 49, kHiss, 1},
    {1415, 1451, 424, 524, 50, 49, kHiss, 2},
};

constexpr ChestFixture kRoom51Chests[] = {{68, kKAndR, 1284, 508}, {69, kRareMetal, 1821, 912}};
constexpr DoorFixture kRoom51Doors[] = {
    {71, 106, 142, 242, 51, 49, kHiss, 3},
    {1894, 1924, 142, 242, 51, 49, kHiss, 4},
    {1894, 1924, 604, 704, 51, 52, kHiss, 0},
};

constexpr SavePointFixture kRoom52SavePoints[] = {{250, 304, kSavePointSlot}};
constexpr DoorFixture kRoom52Doors[] = {{51, 84, 244, 344, 52, 51, kHiss, 0}};
// The drop into the first ruins boss's room.
constexpr ExitFixture kRoom52Exits[] = {{ExitKind::Touch, 404, 480, 470, 490, 52, 53, 0}};

constexpr ChestFixture kRoom61Chests[] = {
    {70, kAromaPot, 326, 89},    {71, kManDango, 935, 306},  {72, kLifeFragment, 2909, 226},
    {73, kRareMetal, 1667, 247}, {74, kSecondMetal, 2364, 364},
};
constexpr ExitFixture kRoom61Exits[] = {{ExitKind::WalkLeft, -10, 16, 350, 450, 61, 59, kRunningSteps}};
constexpr DoorFixture kRoom61Doors[] = {
    {2900, 2942, 45, 145, 61, 62, kHiss, 0},
    {2900, 2942, 351, 451, 61, 62, kHiss, 1},
};

constexpr ChestFixture kRoom62Chests[] = {
    {75, kDango, 273, 416},        {76, kSuperDango, 91, 947}, {77, kLifeFragment, 393, 652},
    {78, kRareMetal, 393, 417},    {79, kSecondMetal, 1005, 357}, {80, kBug, 1300, 535},
    {81, kCrossSword, 1919, 534},  {82, kLifeFragment, 1066, 238}, {83, kSuperDango, 1554, 238},
};
constexpr FloorHazardFixture kRoom62FloorHazards[] = {{2068, 2265, 865, 15, 835, 925}};
constexpr DoorFixture kRoom62Doors[] = {
    {60, 100, 172, 272, 62, 61, kHiss, 0},      {60, 100, 1059, 1159, 62, 63, kHiss, 1},
    {1096, 1135, 470, 570, 62, 63, kHiss, 2},   {1364, 1404, 704, 804, 62, 63, kHiss, 3},
    {1302, 1342, 881, 981, 62, 63, kHiss, 4},   {2402, 2442, 171, 271, 62, 63, kHiss, 5},
    {2193, 2233, 350, 450, 62, 63, kHiss, 6},   {2400, 2440, 707, 807, 62, 63, kHiss, 7},
    {2400, 2440, 1001, 1101, 62, 63, kHiss, 8}, {60, 100, 352, 452, 62, 61, kHiss, 9},
};

constexpr ChestFixture kRoom63Chests[] = {
    {84, kMeter, 90, 358},        {85, kLifeFragment, 334, 358}, {86, kLifeFragment, 90, 238},
    {87, kHiranya, 150, 238},     {88, kSuperDango, 210, 238},   {89, kRuinsOrb, 2346, 712},
    {90, kDango, 1858, 475},      {91, kSecondMetal, 1005, 357},
};
constexpr SavePointFixture kRoom63SavePoints[] = {{883, 476, kSavePointSlot}};
// The first door is the one to room 65, locked until room 64's guardian is
// beaten; its notice shares its rectangle.
constexpr DoorFixture kRoom63Doors[] = {
    {426, 466, 352, 452, 63, 65, kHiss, 0},
    {60, 100, 1060, 1160, 63, 62, kHiss, 0},   {1302, 1342, 882, 982, 63, 62, kHiss, 2},
    {1364, 1404, 704, 804, 63, 62, kHiss, 3},  {2401, 2441, 174, 274, 63, 62, kHiss, 4},
    {2195, 2235, 352, 452, 63, 62, kHiss, 5},  {2401, 2441, 706, 806, 63, 62, kHiss, 6},
    {2401, 2441, 1002, 1102, 63, 62, kHiss, 7}, {1095, 1135, 469, 569, 63, 62, kHiss, 8},
    {997, 1037, 528, 628, 63, 64, kHiss, 0},
};
constexpr TalkZoneFixture kRoom63LockedDoorNotice[] = {
    {426, 466, 352, 452, kLockedDoorSlot, kLockedDoorTalkZone},
};

constexpr ChestFixture kRoom65Chests[] = {{92, kMaypole, 1309, 240}, {93, kSecondMetal, 1918, 356}};
constexpr DoorFixture kRoom65Doors[] = {
    {120, 160, 296, 396, 65, 63, kHiss, 0},
    {2340, 2400, 296, 396, 65, 66, kHiss, 0},
};

constexpr ChestFixture kRoom66Chests[] = {{94, kSuperDango, 577, 671}, {95, kPassport, 851, 1187}};
constexpr SavePointFixture kRoom66SavePoints[] = {{500, 1326, kSavePointSlot}};
// The first door is the one to room 68, locked until room 67's guardian is
// beaten.
constexpr DoorFixture kRoom66Doors[] = {
    {843, 883, 1262, 1362, 66, 68, kHiss, 0},
    {120, 160, 176, 276, 66, 65, kHiss, 0},
    {120, 160, 1262, 1362, 66, 67, kHiss, 0},
};
constexpr TalkZoneFixture kRoom66LockedDoorNotice[] = {
    {843, 883, 1262, 1362, kLockedDoorSlot, kLockedDoorTalkZone},
};
// Each floor hazard has its own band of heights.
constexpr FloorHazardFixture kRoom66FloorHazards[] = {
    {235, 742, 770, 15, 730, 830},
    {250, 830, 1040, 15, 1000, 1100},
};

constexpr DoorFixture kRoom68Doors[] = {{59, 99, 242, 342, 68, 66, kHiss, 0}};
// The drop into the ruins boss's room: there is no way back up.
constexpr ExitFixture kRoom68Exits[] = {{ExitKind::Touch, 450, 600, 470, 500, 68, 69, 0}};

// The chests of a room: their triggers, then the figures of those still
// closed.
void RunChests(std::span<const ChestFixture> chests) {
    RunChestTriggers(chests);
    DrawChests(chests);
}

// A locked door of the kind that has a talk zone on it: while the way's
// flag is 0 its notice runs when addressed and Up at the door addresses
// it; once the flag is 1 it is an ordinary door.
void RunLockedDoor(const DoorFixture& door, std::span<const TalkZoneFixture> notice, int32_t wayFlag) {
    if (gameState.eventFlags[wayFlag] == 1) RunDoors({&door, 1});
    RunLockedDoorNotice();
    if (gameState.eventFlags[wayFlag] == 0) OfferTalkZones(notice);
}

}  // namespace

const RoomFixtures kRoom47Fixtures = {
    .roomId = 47,
    .chests = kRoom47Chests,
    .doors = kRoom47Doors,
    .exits = kRoom47Exits,
    .floorHazards = kRoom47FloorHazards,
    .wallHazards = kRoom47Walls,
};
const RoomFixtures kRoom48Fixtures = {
    .roomId = 48,
    .savePoints = kRoom48SavePoints,
    .chests = kRoom48Chests,
    .doors = kRoom48Doors,
};
const RoomFixtures kRoom49Fixtures = {
    .roomId = 49,
    .chests = kRoom49Chests,
    .doors = kRoom49Doors,
    .floorHazards = kRoom49FloorHazards,
};
const RoomFixtures kRoom50Fixtures = {.roomId = 50, .chests = kRoom50Chests, .doors = kRoom50Doors};
const RoomFixtures kRoom51Fixtures = {.roomId = 51, .chests = kRoom51Chests, .doors = kRoom51Doors};
const RoomFixtures kRoom52Fixtures = {
    .roomId = 52,
    .savePoints = kRoom52SavePoints,
    .doors = kRoom52Doors,
    .exits = kRoom52Exits,
};
const RoomFixtures kRoom61Fixtures = {
    .roomId = 61,
    .chests = kRoom61Chests,
    .doors = kRoom61Doors,
    .exits = kRoom61Exits,
};
const RoomFixtures kRoom62Fixtures = {
    .roomId = 62,
    .chests = kRoom62Chests,
    .doors = kRoom62Doors,
    .floorHazards = kRoom62FloorHazards,
};
const RoomFixtures kRoom63Fixtures = {
    .roomId = 63,
    .savePoints = kRoom63SavePoints,
    .chests = kRoom63Chests,
    .doors = kRoom63Doors,
    .talkZones = kRoom63LockedDoorNotice,
};
const RoomFixtures kRoom65Fixtures = {.roomId = 65, .chests = kRoom65Chests, .doors = kRoom65Doors};
const RoomFixtures kRoom66Fixtures = {
    .roomId = 66,
    .savePoints = kRoom66SavePoints,
    .chests = kRoom66Chests,
    .doors = kRoom66Doors,
    .talkZones = kRoom66LockedDoorNotice,
    .floorHazards = kRoom66FloorHazards,
};
const RoomFixtures kRoom68Fixtures = {.roomId = 68, .doors = kRoom68Doors, .exits = kRoom68Exits};

void RunRoom47Script() {
    RunChests(kRoom47Chests);
    RunFloorHazards(kRoom47FloorHazards);
    RunWallHazards(kRoom47Walls);
    RunExits(kRoom47Exits);
    RunDoors(kRoom47Doors);
}

void RunRoom48Script() {
    RunSavePoint(kRoom48SavePoints[0]);
    RunChests(kRoom48Chests);
    RunDoors(std::span(kRoom48Doors).first(kRoom48OpenDoors));
    RunLockedDoorNotice();
    if (hero.playerX >= kRoom48LockLeft && hero.playerY >= kRoom48LockTop && IsButtonHeld(LogicalButton::Up) &&
        hero.playerJumping == 0) {
        if (gameState.eventFlags[StoryFlag::Room57Unlocked] == 1) {
            RunDoors({&kRoom48Doors[kRoom48OpenDoors], 1});
        } else {
            eventState.talkZone = kLockedDoorTalkZone;
        }
    }
}

void RunRoom49Script() {
    RunChests(kRoom49Chests);
    RunFloorHazards(kRoom49FloorHazards);
    RunDoors(kRoom49Doors);
}

void RunRoom50Script() {
    RunChests(kRoom50Chests);
    RunDoors(kRoom50Doors);
}

void RunRoom51Script() {
    RunChests(kRoom51Chests);
    RunDoors(kRoom51Doors);
}

void RunRoom52Script() {
    RunSavePoint(kRoom52SavePoints[0]);
    RunDoors(kRoom52Doors);
    RunExits(kRoom52Exits);
}

void RunRoom61Script() {
    RunChests(kRoom61Chests);
    RunExits(kRoom61Exits);
    RunDoors(kRoom61Doors);
}

void RunRoom62Script() {
    RunChests(kRoom62Chests);
    RunFloorHazards(kRoom62FloorHazards);
    RunDoors(kRoom62Doors);
}

void RunRoom63Script() {
    RunChests(kRoom63Chests);
    RunSavePoint(kRoom63SavePoints[0]);
    RunLockedDoor(kRoom63Doors[0], kRoom63LockedDoorNotice, StoryFlag::Room64Unlocked);
    RunDoors(std::span(kRoom63Doors).subspan(1));
}

void RunRoom65Script() {
    RunChests(kRoom65Chests);
    RunDoors(kRoom65Doors);
}

void RunRoom66Script() {
    RunChests(kRoom66Chests);
    RunSavePoint(kRoom66SavePoints[0]);
    RunLockedDoor(kRoom66Doors[0], kRoom66LockedDoorNotice, StoryFlag::Room67Unlocked);
    RunFloorHazards(kRoom66FloorHazards);
    RunDoors(std::span(kRoom66Doors).subspan(1));
}

void RunRoom68Script() {
    RunDoors(kRoom68Doors);
    RunExits(kRoom68Exits);
}
