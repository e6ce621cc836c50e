#include "events/rooms/fixture_registry.h"

namespace {

constexpr const RoomFixtures* kAllRoomFixtures[] = {
    &kRoom1Fixtures,
    &kRoom137Fixtures,
    &kRoom138Fixtures,
    &kRoom139Fixtures,
    &kRoom140Fixtures,
    &kRoom141Fixtures,
    &kRoom142Fixtures,
    &kRoom143Fixtures,
    &kRoom146Fixtures,
    &kRoom147Fixtures,
    &kRoom148Fixtures,
    &kRoom149Fixtures,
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
