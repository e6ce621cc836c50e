// The elevator: the doors of its nine stops and of the elevator hall (room
// 7), the hall's panel with a destination menu that grows with the story,
// the ride, and the arrival that each end of a trip plays.
//
// A departure plays the door sequence (the open door with the hero in front
// of it, then the room without him, each held for 45 passes with the door
// sound) and asks for the other end with previousRoomId = the room left and
// arrivedByElevator = 1; the room loader parks the hero off the map there,
// and the room's arrival event opens the door and sets him down.
#pragma once

#include <cstdint>

// The destination menu of the hall: 0 none, 1..8 the menu of story stage
// 7, 9, ..., 21. Lifetime: the run, outside the event record.
extern int32_t elevatorMenu;
// The stop chosen in the menu, for the ride (0 is a real stop: room 0).
extern int32_t elevatorDestination;

// The elevator hall and where its door picture stands.
constexpr int32_t kElevatorHall = 7;
constexpr int32_t kHallDoorX = 438, kHallDoorY = 162;

// One stop, with its label in the hall's menu.
struct ElevatorStop {
    int16_t roomId;
    const char* label;  // code page 932
};
constexpr int32_t kElevatorStopCount = 9;
// In menu order: menu n offers the first n + 1 of them.
extern const ElevatorStop kElevatorStops[kElevatorStopCount];

// The door of a stop (or of the hall before stage 7): Up pressed in the zone
// (the caller tests the left bound and that no event runs), standing: the
// ambient sky loop stops, the door sequence plays and the room change to
// toRoom follows.
void TryEnterElevator(int32_t right, int32_t top, int32_t bottom, int32_t doorX, int32_t doorY, int32_t fromRoom,
                      int32_t toRoom);
// The hall's panel from stage 7 on (the caller tests x >= 597 and that no
// event runs): Up pressed at 597..628 x 160..209, standing, stops the hero,
// plays the talk sound and opens the menu of an odd stage from 7 to 21.
void CheckElevatorPanel();
// The ride the menu chose: the door sequence in the hall, then the room
// change to elevatorDestination.
void RideElevator();

// The hall's frame while a menu is open (elevatorMenu 1..8), in place of the
// room's own: the menu's pages, the chosen ride, and C held for a second
// frame to close it. A value outside 1..8 does nothing.
void RunElevatorMenu();

// An arrival by elevator: where the open door stands on the screen, the
// floor the hero is set on, and what previousRoomId becomes at the end.
struct ElevatorArrival {
    int16_t doorX, doorY;  // screen position of the open door's picture
    int16_t floorY;
    int16_t previousRoomAfter;
};
// The arrival's guard: entered by elevator from the hall (in the hall
// itself: from room 0 or a stop of 11 and above).
bool ArrivedByElevator();
// One frame of the arrival event: step 0 marks the event; step 1 opens the
// door, sets the hero on the floor and holds the picture for 45 passes;
// step 2 ends the event.
void RunElevatorArrival(const ElevatorArrival& arrival);
