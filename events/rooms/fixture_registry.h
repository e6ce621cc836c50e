// The fixture tables of every room that has them, by room id: what the
// tools read to find each room's triggers. Each area's file defines its
// rooms' tables; adding a room is its table there and one row here.
#pragma once

#include <cstdint>
#include <span>

#include "events/room_fixtures.h"

// opening.cpp
extern const RoomFixtures kRoom0Fixtures;
extern const RoomFixtures kRoom1Fixtures;

// village_square.cpp
extern const RoomFixtures kRoom2Fixtures;

// family_house.cpp
extern const RoomFixtures kRoom4Fixtures;

// elder_house.cpp
extern const RoomFixtures kRoom5Fixtures;

// workshop.cpp
extern const RoomFixtures kRoom6Fixtures;

// elevator_hall.cpp
extern const RoomFixtures kRoom7Fixtures;

// first_dungeon_upper.cpp
extern const RoomFixtures kRoom11Fixtures;
extern const RoomFixtures kRoom12Fixtures;
extern const RoomFixtures kRoom13Fixtures;
extern const RoomFixtures kRoom14Fixtures;
extern const RoomFixtures kRoom15Fixtures;

// first_dungeon_middle.cpp
extern const RoomFixtures kRoom19Fixtures;
extern const RoomFixtures kRoom20Fixtures;
extern const RoomFixtures kRoom21Fixtures;
extern const RoomFixtures kRoom22Fixtures;
extern const RoomFixtures kRoom23Fixtures;
extern const RoomFixtures kRoom24Fixtures;
extern const RoomFixtures kRoom25Fixtures;

// first_dungeon_lower.cpp
extern const RoomFixtures kRoom26Fixtures;
extern const RoomFixtures kRoom27Fixtures;
extern const RoomFixtures kRoom28Fixtures;
extern const RoomFixtures kRoom29Fixtures;
extern const RoomFixtures kRoom30Fixtures;
extern const RoomFixtures kRoom31Fixtures;
extern const RoomFixtures kRoom32Fixtures;
extern const RoomFixtures kRoom33Fixtures;

// ruins_stops.cpp
extern const RoomFixtures kRoom44Fixtures;
// ruins.cpp
extern const RoomFixtures kRoom47Fixtures;
extern const RoomFixtures kRoom48Fixtures;
extern const RoomFixtures kRoom49Fixtures;
extern const RoomFixtures kRoom50Fixtures;
extern const RoomFixtures kRoom51Fixtures;
extern const RoomFixtures kRoom52Fixtures;
// ruins_guardians.cpp
extern const RoomFixtures kRoom53Fixtures;
extern const RoomFixtures kRoom54Fixtures;
extern const RoomFixtures kRoom55Fixtures;
extern const RoomFixtures kRoom56Fixtures;
extern const RoomFixtures kRoom57Fixtures;
// ruins_stops.cpp
extern const RoomFixtures kRoom58Fixtures;
extern const RoomFixtures kRoom59Fixtures;
// laboratory.cpp
extern const RoomFixtures kRoom60Fixtures;
// ruins.cpp
extern const RoomFixtures kRoom61Fixtures;
extern const RoomFixtures kRoom62Fixtures;
extern const RoomFixtures kRoom63Fixtures;
// ruins_guardians.cpp
extern const RoomFixtures kRoom64Fixtures;
// ruins.cpp
extern const RoomFixtures kRoom65Fixtures;
extern const RoomFixtures kRoom66Fixtures;
// ruins_guardians.cpp
extern const RoomFixtures kRoom67Fixtures;
// ruins.cpp
extern const RoomFixtures kRoom68Fixtures;
// ruins_depths.cpp
extern const RoomFixtures kRoom69Fixtures;
extern const RoomFixtures kRoom70Fixtures;

// Every room's fixtures, in room order.
std::span<const RoomFixtures* const> AllRoomFixtures();
// The fixtures of a room, or nullptr for a room without any.
const RoomFixtures* FindRoomFixtures(int32_t roomId);
