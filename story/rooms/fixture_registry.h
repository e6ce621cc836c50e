// The fixture tables of every room that has them, by room id: what the
// tools read to find each room's triggers. Each area's file defines its
// rooms' tables; adding a room is its table there and one row here.
#pragma once

#include <cstdint>
#include <span>

#include "events/room_fixtures.h"

// opening.cpp
extern const RoomFixtures kRoom0Fixtures;
// Each table here is a namespace-scope const defined in the file named above it. Such a const has
// internal linkage unless an extern declaration is visible, so its defining file must include this
// header or the name will not link.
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
// The ids jump from 7 to 11 and again from 15 to 19, and 3 is absent above, so those rooms have no
// table declared.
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
// The declarations run in ascending room id across the whole header. That is why the ruins files
// take turns between 44 and 70 instead of each appearing once. A new room goes at its id's place.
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
// Room 59 lies beyond the laboratory's second door, which runs at every stage, and the end of the
// laboratory's first visit also moves the hero here.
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
// lower_ruins.cpp
extern const RoomFixtures kRoom71Fixtures;
extern const RoomFixtures kRoom72Fixtures;
extern const RoomFixtures kRoom73Fixtures;
extern const RoomFixtures kRoom74Fixtures;
extern const RoomFixtures kRoom75Fixtures;
extern const RoomFixtures kRoom76Fixtures;
extern const RoomFixtures kRoom77Fixtures;
extern const RoomFixtures kRoom78Fixtures;
extern const RoomFixtures kRoom79Fixtures;
extern const RoomFixtures kRoom80Fixtures;
extern const RoomFixtures kRoom81Fixtures;
extern const RoomFixtures kRoom82Fixtures;
extern const RoomFixtures kRoom83Fixtures;
extern const RoomFixtures kRoom84Fixtures;
extern const RoomFixtures kRoom85Fixtures;

// guard_robot.cpp
extern const RoomFixtures kRoom86Fixtures;

// nadir.cpp
extern const RoomFixtures kRoom87Fixtures;
// Ids 88 to 92 are skipped. Room 87 is where the door of the guard robot's room leads, and that
// door runs only once the after-fight flag is 1.
extern const RoomFixtures kRoom93Fixtures;
extern const RoomFixtures kRoom94Fixtures;
extern const RoomFixtures kRoom95Fixtures;
extern const RoomFixtures kRoom96Fixtures;
extern const RoomFixtures kRoom97Fixtures;
extern const RoomFixtures kRoom98Fixtures;
extern const RoomFixtures kRoom99Fixtures;
extern const RoomFixtures kRoom100Fixtures;
extern const RoomFixtures kRoom101Fixtures;

// spider_room.cpp
extern const RoomFixtures kRoom102Fixtures;

// palace.cpp
extern const RoomFixtures kRoom106Fixtures;
extern const RoomFixtures kRoom108Fixtures;
extern const RoomFixtures kRoom110Fixtures;
extern const RoomFixtures kRoom111Fixtures;

// palace_maze.cpp
extern const RoomFixtures kRoom112Fixtures;
extern const RoomFixtures kRoom113Fixtures;
extern const RoomFixtures kRoom114Fixtures;
extern const RoomFixtures kRoom115Fixtures;
extern const RoomFixtures kRoom116Fixtures;
extern const RoomFixtures kRoom117Fixtures;
extern const RoomFixtures kRoom118Fixtures;
extern const RoomFixtures kRoom119Fixtures;
extern const RoomFixtures kRoom120Fixtures;
extern const RoomFixtures kRoom121Fixtures;
extern const RoomFixtures kRoom122Fixtures;
extern const RoomFixtures kRoom123Fixtures;
extern const RoomFixtures kRoom124Fixtures;
extern const RoomFixtures kRoom125Fixtures;
extern const RoomFixtures kRoom126Fixtures;
extern const RoomFixtures kRoom127Fixtures;
extern const RoomFixtures kRoom128Fixtures;
extern const RoomFixtures kRoom129Fixtures;
extern const RoomFixtures kRoom130Fixtures;
extern const RoomFixtures kRoom131Fixtures;
extern const RoomFixtures kRoom132Fixtures;
extern const RoomFixtures kRoom133Fixtures;
extern const RoomFixtures kRoom134Fixtures;

// warrior_room.cpp
extern const RoomFixtures kRoom135Fixtures;
extern const RoomFixtures kRoom136Fixtures;
// throne_room.cpp
extern const RoomFixtures kRoom137Fixtures;
extern const RoomFixtures kRoom138Fixtures;
extern const RoomFixtures kRoom139Fixtures;

// deep_layer.cpp
extern const RoomFixtures kRoom140Fixtures;
extern const RoomFixtures kRoom141Fixtures;
extern const RoomFixtures kRoom142Fixtures;
extern const RoomFixtures kRoom143Fixtures;
// Room 146, after a gap over 144 and 145, is where the laboratory's sealed door leads. That door
// runs only once the hand-over flag is set, and before then the same rectangle offers the
// sealed-door notice instead.
extern const RoomFixtures kRoom146Fixtures;
extern const RoomFixtures kRoom147Fixtures;
extern const RoomFixtures kRoom148Fixtures;
extern const RoomFixtures kRoom149Fixtures;
// deep_core.cpp
extern const RoomFixtures kRoom150Fixtures;
extern const RoomFixtures kRoom152Fixtures;
extern const RoomFixtures kRoom153Fixtures;

// sky_fortress.cpp
extern const RoomFixtures kRoom157Fixtures;

// fortress_halls.cpp
extern const RoomFixtures kRoom159Fixtures;
// Room 160 holds chests 193 to 195, and its walk-off exits lead left to 159 and right to 161.
extern const RoomFixtures kRoom160Fixtures;
// Room 161's table has exits only, so its script runs nothing but those exits.
extern const RoomFixtures kRoom161Fixtures;
extern const RoomFixtures kRoom162Fixtures;
// Room 163 is a guardian hall. Its table lists both exits, but its script runs them only once the
// Room163Cleared flag is 1, so a tool reading this table sees exits that the room keeps shut
// during the fight.
extern const RoomFixtures kRoom163Fixtures;
// Besides its chests, room 164 has one floor hazard of 30 damage, and its script runs that hazard
// ahead of the chests and exits.
extern const RoomFixtures kRoom164Fixtures;
// Room 165 is gated the same way as 163, but its hazard call sits outside that gate and so runs
// every frame.
extern const RoomFixtures kRoom165Fixtures;
// Room 166's high right-hand exit leads on to 167, which is declared further down under
// sky_fortress.cpp.
extern const RoomFixtures kRoom166Fixtures;

// sky_fortress.cpp
extern const RoomFixtures kRoom167Fixtures;

// Every room's fixtures, in room order.
std::span<const RoomFixtures* const> AllRoomFixtures();
// The fixtures of a room, or nullptr for a room without any.
const RoomFixtures* FindRoomFixtures(int32_t roomId);
