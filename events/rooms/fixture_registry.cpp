#include "events/rooms/fixture_registry.h"

namespace {

constexpr const RoomFixtures* kAllRoomFixtures[] = {
    &kRoom1Fixtures,
    &kRoom150Fixtures,
    &kRoom152Fixtures,
    &kRoom153Fixtures,
    &kRoom157Fixtures,
    &kRoom159Fixtures,
    &kRoom160Fixtures,
    &kRoom161Fixtures,
    &kRoom162Fixtures,
    &kRoom163Fixtures,
    &kRoom164Fixtures,
    &kRoom165Fixtures,
    &kRoom166Fixtures,
    &kRoom167Fixtures,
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
