// The halls of the sky fortress (rooms 159 to 166) between the gate and the
// last save room: walk-off exits, chests, floor hazards, and the two
// guardians whose rooms stay shut until they fall.
#include "events/boss_setups.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/late_scene_kit.h"
#include "story/rooms/room_scripts.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/story_flags.h"

namespace {

constexpr int32_t kFinalStage = 21;
// Door sounds: running steps, the sliding door.
constexpr int8_t kSteps = 2, kSlidingDoor = 4;
constexpr int16_t kHallDamage = 30;

constexpr ChestFixture kRoom159Chests[] = {
    {189, ItemKind::SuperDango, 1438, 424},
    {190, ItemKind::SecondMetal, 1556, 424},
    {191, ItemKind::SuperDango, 920, 265},
    {192, ItemKind::LifeFragment, 570, 79},
};
constexpr ExitFixture kRoom159Exits[] = {
    {ExitKind::WalkLeft, kNoBound, 20, 700, 860, 159, 157, kSteps},
    {ExitKind::WalkRight, 1980, 2030, 105, 250, 159, 160, kSteps},
};

constexpr ChestFixture kRoom160Chests[] = {
    {193, ItemKind::ManDango, 271, 444},
    {194, ItemKind::Dango, 932, 838},
    {195, ItemKind::Dango, 1882, 888},
};
constexpr ExitFixture kRoom160Exits[] = {
    {ExitKind::WalkLeft, kNoBound, 20, 104, 250, 160, 159, kSteps},
    {ExitKind::WalkRight, 1980, 2030, 1195, 1340, 160, 161, kSteps},
};

// Both ways out of room 161 lie on its left edge, one high, one low.
constexpr ExitFixture kRoom161Exits[] = {
    {ExitKind::WalkLeft, kNoBound, 42, 1194, 1350, 161, 160, kSteps},
    {ExitKind::WalkLeft, kNoBound, 42, 55, 220, 161, 162, kSteps},
};

constexpr ChestFixture kRoom162Chests[] = {
    {196, ItemKind::SuperDango, 1404, 175},
    {197, ItemKind::Dango, 117, 940},
};
constexpr ExitFixture kRoom162Exits[] = {
    {ExitKind::WalkLeft, kNoBound, 20, 401, 486, 162, 163, kSlidingDoor},
    {ExitKind::WalkRight, 1480, 1530, 1195, 1350, 162, 161, kSteps},
};

constexpr ExitFixture kRoom163Exits[] = {
    {ExitKind::WalkLeft, kNoBound, 20, 244, 330, 163, 164, kSlidingDoor},
    {ExitKind::WalkRight, 620, 660, 244, 330, 163, 162, kSlidingDoor},
};

// Both chests of room 164 in their slots' order.
constexpr ChestFixture kRoom164Chests[] = {
    {198, ItemKind::Dango, 180, 1070},
    {199, ItemKind::LifeFragment, 548, 69},
};
constexpr FloorHazardFixture kRoom164Hazards[] = {{50, 1456, 1305, kHallDamage, kNoBound, kNoBound}};
constexpr ExitFixture kRoom164Exits[] = {
    {ExitKind::WalkLeft, kNoBound, 20, 132, 227, 164, 165, kSlidingDoor},
    {ExitKind::WalkRight, 1480, 1530, 132, 217, 164, 163, kSlidingDoor},
};

constexpr ExitFixture kRoom165Exits[] = {
    {ExitKind::WalkLeft, kNoBound, 20, 246, 340, 165, 166, kSlidingDoor},
    {ExitKind::WalkRight, 620, 660, 246, 340, 165, 164, kSlidingDoor},
};
constexpr FloorHazardFixture kRoom165Hazards[] = {{64, 575, 316, kHallDamage, kNoBound, kNoBound}};

constexpr ChestFixture kRoom166Chests[] = {
    {200, ItemKind::ManDango, 1823, 415},
};
// Both ways out of room 166 are walked off to the right: low back to the
// guardian's room, high on to the last save room.
constexpr ExitFixture kRoom166Exits[] = {
    {ExitKind::WalkRight, 318, 358, 1265, 1350, 166, 165, kSlidingDoor},
    {ExitKind::WalkRight, 1957, 1997, 283, 440, 166, 167, kSteps},
};

void RunChestHall(std::span<const ChestFixture> chests, std::span<const ExitFixture> exits) {
    DrawChests(chests);
    RunChestTriggers(chests);
    RunExits(exits);
}

// A guardian's room: the fight on entry at the last stage; once the guardian
// has fallen and the hero has landed, the after-fight flag, which opens the
// room's exits in the same frame.
void RunGuardianHall(BossSetupId setup, int32_t beatenFlag, int32_t openFlag, std::span<const ExitFixture> exits) {
    if (RunBossSetup(setup) == BossSetupResult::Ran) DrawNewBossRecords();
    auto& flags = gameState.eventFlags;
    if (gameState.storyStage == kFinalStage && flags[beatenFlag] == 1 && flags[openFlag] == 0 &&
        hero.playerJumping == 0) {
        MarkEventFrame();
        FreezeHero();
        if (eventState.eventStep == 0) EndEventWithFlag(openFlag);
    }
    if (flags[openFlag] == 1) RunExits(exits);
}

}  // namespace

const RoomFixtures kRoom159Fixtures = {.roomId = 159, .chests = kRoom159Chests, .exits = kRoom159Exits};
const RoomFixtures kRoom160Fixtures = {.roomId = 160, .chests = kRoom160Chests, .exits = kRoom160Exits};
const RoomFixtures kRoom161Fixtures = {.roomId = 161, .exits = kRoom161Exits};
const RoomFixtures kRoom162Fixtures = {.roomId = 162, .chests = kRoom162Chests, .exits = kRoom162Exits};
const RoomFixtures kRoom163Fixtures = {.roomId = 163, .exits = kRoom163Exits};
const RoomFixtures kRoom164Fixtures = {
    .roomId = 164, .chests = kRoom164Chests, .exits = kRoom164Exits, .floorHazards = kRoom164Hazards};
const RoomFixtures kRoom165Fixtures = {.roomId = 165, .exits = kRoom165Exits, .floorHazards = kRoom165Hazards};
const RoomFixtures kRoom166Fixtures = {.roomId = 166, .chests = kRoom166Chests, .exits = kRoom166Exits};

void RunRoom159Script() {
    RunChestHall(kRoom159Chests, kRoom159Exits);
}

void RunRoom160Script() {
    RunChestHall(kRoom160Chests, kRoom160Exits);
}

void RunRoom161Script() {
    RunExits(kRoom161Exits);
}

void RunRoom162Script() {
    RunChestHall(kRoom162Chests, kRoom162Exits);
}

void RunRoom163Script() {
    RunGuardianHall(SetupGuardian163, StoryFlag::Guardian163Beaten, StoryFlag::Room163Cleared, kRoom163Exits);
}

void RunRoom164Script() {
    RunFloorHazards(kRoom164Hazards);
    RunChestHall(kRoom164Chests, kRoom164Exits);
}

void RunRoom165Script() {
    RunGuardianHall(SetupGuardian165, StoryFlag::Guardian165Beaten, StoryFlag::Room165Cleared, kRoom165Exits);
    // The floor burns during the fight as well.
    RunFloorHazards(kRoom165Hazards);
}

void RunRoom166Script() {
    RunChestHall(kRoom166Chests, kRoom166Exits);
}
