/*
 * Lists the rooms' fixture tables and finds one by scanning for its roomId, giving nullptr when
 * none matches; with its single row, only room 1 is found.
 */
#include "events/rooms/fixture_registry.h"

namespace {

constexpr const RoomFixtures* kAllRoomFixtures[] = {
    &kRoom1Fixtures,
};

}  // namespace

std::span<const RoomFixtures* const> AllRoomFixtures() {
    return kAllRoomFixtures;
}

const RoomFixtures* FindRoomFixtures(int32_t roomId) {
    for (const RoomFixtures* fixtures : kAllRoomFixtures) {
        if (fixtures->roomId == roomId) return fixtures;
    }
    return nullptr;
}
