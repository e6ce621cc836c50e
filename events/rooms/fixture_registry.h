// The fixture tables of every room that has them, by room id: what the
// tools read to find each room's triggers. Each area's file defines its
// rooms' tables; adding a room is its table there and one row here.
#pragma once

#include <cstdint>
#include <span>

#include "events/room_fixtures.h"

// opening.cpp
extern const RoomFixtures kRoom1Fixtures;

// Every room's fixtures, in room order.
std::span<const RoomFixtures* const> AllRoomFixtures();
// The fixtures of a room, or nullptr for a room without any.
const RoomFixtures* FindRoomFixtures(int32_t roomId);
