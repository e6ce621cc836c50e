// The fixture tables of every room that has them, by room id: what the
// tools read to find each room's triggers. Each area's file defines its
// rooms' tables; adding a room is its table there and one row here.
#pragma once

#include <cstdint>
#include <span>

#include "events/room_fixtures.h"

// opening.cpp
extern const RoomFixtures kRoom1Fixtures;

// throne_room.cpp
extern const RoomFixtures kRoom137Fixtures;
extern const RoomFixtures kRoom138Fixtures;
extern const RoomFixtures kRoom139Fixtures;

// deep_layer.cpp
extern const RoomFixtures kRoom140Fixtures;
extern const RoomFixtures kRoom141Fixtures;
extern const RoomFixtures kRoom142Fixtures;
extern const RoomFixtures kRoom143Fixtures;
extern const RoomFixtures kRoom146Fixtures;
extern const RoomFixtures kRoom147Fixtures;
extern const RoomFixtures kRoom148Fixtures;
extern const RoomFixtures kRoom149Fixtures;

// Every room's fixtures, in room order.
std::span<const RoomFixtures* const> AllRoomFixtures();
// The fixtures of a room, or nullptr for a room without any.
const RoomFixtures* FindRoomFixtures(int32_t roomId);
