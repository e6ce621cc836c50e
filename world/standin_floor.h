// The stand-in floor: one floor height per room that the stand-in terrain
// must provide. The enemy positions we laid out stand on it, and the
// stand-in data generator reads the same table to draw that floor line.
#pragma once

#include <cstdint>

struct StandInFloor {
    int16_t roomId;
    int16_t floorY;  // world y of the floor line
};

// Every room with a size (all rows of the room table but room 156), in room
// id order.
constexpr int32_t kStandInFloorCount = 136;
extern const StandInFloor kStandInFloors[kStandInFloorCount];

// The floor y of a room, or -1 for a room without a size or without a row.
int32_t StandInFloorY(int32_t roomId);
