#include "events/rooms/fixture_registry.h"

namespace {

constexpr const RoomFixtures* kAllRoomFixtures[] = {
    &kRoom0Fixtures,
    &kRoom1Fixtures,
    &kRoom2Fixtures,
    &kRoom4Fixtures,
    &kRoom5Fixtures,
    &kRoom6Fixtures,
    &kRoom7Fixtures,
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
