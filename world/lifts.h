// Lifts and push zones.
//
// A lift is a small platform gliding back and forth, horizontally or
// vertically, half a pixel per frame. It is not an object of its own: it owns
// one line of the room's terrain table, rewrites that line every frame to lie
// under the lift, and keeps its current velocity in the line's carry field,
// which the movement code uses to carry whoever stands on it.
//
// A push zone is a box on a conveyor belt: a player who stands (does not
// jump) inside it is pushed sideways every frame and loses a running slide.
#pragma once

#include <cstdint>

#include "world/field.h"


// Which way a lift moves. A horizontal lift goes right first, a vertical one
// up first.
enum LiftKind : uint8_t {
    HorizontalLift = 0,
    VerticalLift = 1,
};

// One lift of a room. Constant data: the kind, line and half period are
// constants of the lift update; the start timer and centre are what the room
// loader writes.
struct LiftRow {
    int16_t roomId;
    int16_t slot;
    LiftKind kind;
    int16_t line;         // index into terrainLines; the room's file holds a flat line there
    int16_t halfPeriod;   // H: frames of the backward leg
    int16_t startTimer;
    int16_t startX, startY;
};

constexpr int32_t kLiftRowCount = 18;
extern const LiftRow kLiftRows[kLiftRowCount];

// The room loader's part: the start timer and start centre of every lift slot
// of the room; other rooms write nothing.
void WriteLiftStartValues(int32_t roomId);

// Once per in-game frame: the lifts of the current room in slot order, each
// given its slot's stored position as it stands before the call.
void UpdateRoomLifts();
void UpdateHorizontalLift(int32_t slot, int32_t lineIndex, int32_t halfPeriod, float x, float y);
void UpdateVerticalLift(int32_t slot, int32_t lineIndex, int32_t halfPeriod, float x, float y);

// One push zone: the box xMin <= playerX < xMax, yMin <= playerY < yMax.
// Constant data.
struct PushZone {
    int16_t roomId;
    int16_t xMin, xMax;
    int16_t yMin, yMax;
    float push;  // px/s added to playerSpeedX per frame; negative pushes left
};

constexpr int32_t kPushZoneCount = 17;
extern const PushZone kPushZones[kPushZoneCount];

// Once per in-game frame, during the player physics: every zone of the
// current room whose xMin is at most playerX, in table order.
void UpdateRoomPushZones();
// The rest of one zone's test (the caller has tested xMin) and its push.
void ApplyPushZone(int32_t xMax, int32_t yMin, int32_t yMax, float push);
