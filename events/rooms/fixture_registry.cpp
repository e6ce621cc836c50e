#include "events/rooms/fixture_registry.h"

namespace {

constexpr const RoomFixtures* kAllRoomFixtures[] = {
    &kRoom1Fixtures,
    // Rooms 71 to 73, 77, 82, 85 and 93 to 100 join once the stand-in world lays
    // floors under triggers below a room's main floor and at its top.
    &kRoom74Fixtures,
    &kRoom75Fixtures,
    &kRoom76Fixtures,
    &kRoom78Fixtures,
    &kRoom79Fixtures,
    &kRoom80Fixtures,
    &kRoom81Fixtures,
    &kRoom83Fixtures,
    &kRoom84Fixtures,
    &kRoom86Fixtures,
    &kRoom87Fixtures,
    &kRoom101Fixtures,
    &kRoom102Fixtures,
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
