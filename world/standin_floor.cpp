// Looking up the stand-in floor.
#include "world/standin_floor.h"

int32_t StandInFloorY(int32_t roomId) {
    for (const StandInFloor& floor : kStandInFloors) {
        if (floor.roomId == roomId) return floor.floorY;
    }
    return -1;
}
