// Looking a room up in the room table.
#include "world/room_table.h"

const RoomRow* FindRoomRow(int32_t roomId) {
    // The rows are sorted by id: a binary search finds a row in at most
    // eight steps and needs no index table to keep in step with the rows.
    int32_t low = 0;
    int32_t high = kRoomRowCount - 1;
    while (low <= high) {
        int32_t mid = (low + high) / 2;
        int32_t id = kRoomRows[mid].roomId;
        if (id == roomId) return &kRoomRows[mid];
        if (id < roomId) {
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return nullptr;
}
