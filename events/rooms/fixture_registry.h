// The fixture tables of every room that has them, by room id: what the
// tools read to find each room's triggers. Each area's file defines its
// rooms' tables; adding a room is its table there and one row here.
#pragma once

#include <cstdint>
#include <span>

#include "events/room_fixtures.h"

// opening.cpp
extern const RoomFixtures kRoom1Fixtures;

// deep_core.cpp
extern const RoomFixtures kRoom150Fixtures;
extern const RoomFixtures kRoom152Fixtures;
extern const RoomFixtures kRoom153Fixtures;

// sky_fortress.cpp
extern const RoomFixtures kRoom157Fixtures;

// fortress_halls.cpp
extern const RoomFixtures kRoom159Fixtures;
extern const RoomFixtures kRoom160Fixtures;
extern const RoomFixtures kRoom161Fixtures;
extern const RoomFixtures kRoom162Fixtures;
extern const RoomFixtures kRoom163Fixtures;
extern const RoomFixtures kRoom164Fixtures;
extern const RoomFixtures kRoom165Fixtures;
extern const RoomFixtures kRoom166Fixtures;

// sky_fortress.cpp
extern const RoomFixtures kRoom167Fixtures;

// Every room's fixtures, in room order.
std::span<const RoomFixtures* const> AllRoomFixtures();
// The fixtures of a room, or nullptr for a room without any.
const RoomFixtures* FindRoomFixtures(int32_t roomId);
