// The room scripts: every room's triggers, drawings, events and boss
// set-ups, one function per scripted room, found by room id. Each area's
// rooms live in a file of their own under story/rooms/.
#pragma once

#include <cstdint>

// Once per in-game frame, between the world update and the HUD: the current
// room's script (rooms 0 to 10 through RunRoomEventsLow, the others through
// RunRoomEventsHigh).
void RunRoomEvents();
void RunRoomEventsLow();
void RunRoomEventsHigh();

// One room's script, once per in-game frame.
using RoomScript = void (*)();
// The script of a room, or nullptr for a room without one.
RoomScript FindRoomScript(int32_t roomId);

// opening.cpp
void RunRoom0Script();
void RunRoom1Script();

// village_square.cpp
void RunRoom2Script();

// family_house.cpp
void RunRoom4Script();

// elder_house.cpp
void RunRoom5Script();

// workshop.cpp
void RunRoom6Script();

// elevator_hall.cpp
void RunRoom7Script();

// training_ground.cpp
void RunRoom10Script();

// first_dungeon_upper.cpp
void RunRoom11Script();
void RunRoom12Script();
void RunRoom13Script();
void RunRoom14Script();
void RunRoom15Script();

// first_dungeon_middle.cpp
void RunRoom19Script();
void RunRoom20Script();
void RunRoom21Script();
void RunRoom22Script();
void RunRoom23Script();
void RunRoom24Script();
void RunRoom25Script();

// first_dungeon_lower.cpp
void RunRoom26Script();
void RunRoom27Script();
void RunRoom28Script();
void RunRoom29Script();
void RunRoom30Script();
void RunRoom31Script();
void RunRoom32Script();
void RunRoom33Script();

// ruins_stops.cpp
void RunRoom44Script();
void RunRoom58Script();
void RunRoom59Script();

// ruins.cpp
void RunRoom47Script();
void RunRoom48Script();
void RunRoom49Script();
void RunRoom50Script();
void RunRoom51Script();
void RunRoom52Script();
void RunRoom61Script();
void RunRoom62Script();
void RunRoom63Script();
void RunRoom65Script();
void RunRoom66Script();
void RunRoom68Script();

// ruins_guardians.cpp
void RunRoom53Script();
void RunRoom54Script();
void RunRoom55Script();
void RunRoom56Script();
void RunRoom57Script();
void RunRoom64Script();
void RunRoom67Script();

// laboratory.cpp
void RunRoom60Script();

// ruins_depths.cpp
void RunRoom69Script();
void RunRoom70Script();

// lower_ruins.cpp
void RunRoom71Script();
void RunRoom72Script();
void RunRoom73Script();
void RunRoom74Script();
void RunRoom75Script();
void RunRoom76Script();
void RunRoom77Script();
void RunRoom78Script();
void RunRoom79Script();
void RunRoom80Script();
void RunRoom81Script();
void RunRoom82Script();
void RunRoom83Script();
void RunRoom84Script();
void RunRoom85Script();

// guard_robot.cpp
void RunRoom86Script();

// nadir.cpp
void RunRoom87Script();
void RunRoom93Script();
void RunRoom94Script();
void RunRoom95Script();
void RunRoom96Script();
void RunRoom97Script();
void RunRoom98Script();
void RunRoom99Script();
void RunRoom100Script();
void RunRoom101Script();

// spider_room.cpp
void RunRoom102Script();

// palace.cpp
void RunRoom106Script();
void RunRoom108Script();
void RunRoom110Script();
void RunRoom111Script();

// palace_maze.cpp
void RunRoom112Script();
void RunRoom113Script();
void RunRoom114Script();
void RunRoom115Script();
void RunRoom116Script();
void RunRoom117Script();
void RunRoom118Script();
void RunRoom119Script();
void RunRoom120Script();
void RunRoom121Script();
void RunRoom122Script();
void RunRoom123Script();
void RunRoom124Script();
void RunRoom125Script();
void RunRoom126Script();
void RunRoom127Script();
void RunRoom128Script();
void RunRoom129Script();
void RunRoom130Script();
void RunRoom131Script();
void RunRoom132Script();
void RunRoom133Script();
void RunRoom134Script();

// warrior_room.cpp
void RunRoom135Script();
void RunRoom136Script();

// throne_room.cpp
void RunRoom137Script();
void RunRoom138Script();
void RunRoom139Script();

// deep_layer.cpp
void RunRoom140Script();
void RunRoom141Script();
void RunRoom142Script();
void RunRoom143Script();
void RunRoom146Script();
void RunRoom147Script();
void RunRoom148Script();
void RunRoom149Script();

// deep_core.cpp
void RunRoom150Script();
void RunRoom152Script();
void RunRoom153Script();

// sky_fortress.cpp
void RunRoom156Script();
void RunRoom157Script();

// fortress_halls.cpp
void RunRoom159Script();
void RunRoom160Script();
void RunRoom161Script();
void RunRoom162Script();
void RunRoom163Script();
void RunRoom164Script();
void RunRoom165Script();
void RunRoom166Script();

// sky_fortress.cpp
void RunRoom167Script();
void RunRoom170Script();
void RunRoom171Script();
void RunRoom175Script();
