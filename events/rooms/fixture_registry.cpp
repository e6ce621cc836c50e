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
    &kRoom11Fixtures,
    &kRoom12Fixtures,
    &kRoom13Fixtures,
    &kRoom14Fixtures,
    &kRoom15Fixtures,
    &kRoom19Fixtures,
    &kRoom20Fixtures,
    &kRoom21Fixtures,
    &kRoom22Fixtures,
    &kRoom23Fixtures,
    &kRoom24Fixtures,
    &kRoom25Fixtures,
    &kRoom26Fixtures,
    &kRoom27Fixtures,
    &kRoom28Fixtures,
    &kRoom29Fixtures,
    &kRoom30Fixtures,
    &kRoom31Fixtures,
    &kRoom32Fixtures,
    &kRoom33Fixtures,
    &kRoom44Fixtures,
    &kRoom47Fixtures,
    &kRoom48Fixtures,
    &kRoom49Fixtures,
    &kRoom50Fixtures,
    &kRoom51Fixtures,
    &kRoom52Fixtures,
    &kRoom53Fixtures,
    &kRoom54Fixtures,
    &kRoom55Fixtures,
    &kRoom56Fixtures,
    &kRoom57Fixtures,
    &kRoom58Fixtures,
    &kRoom59Fixtures,
    &kRoom60Fixtures,
    &kRoom61Fixtures,
    &kRoom62Fixtures,
    &kRoom63Fixtures,
    &kRoom64Fixtures,
    &kRoom65Fixtures,
    &kRoom66Fixtures,
    &kRoom67Fixtures,
    &kRoom68Fixtures,
    &kRoom69Fixtures,
    &kRoom70Fixtures,
    // Rooms 71 to 73, 77, 82, 85, 87, 93 to 100, 106, 110, 111, 113 to 115,
    // 118, 119, 121, 123 to 128, 130, 131 and 133 join once the stand-in
    // world lays floors under triggers below a room's main floor and near
    // its top, beside arrivals a few pixels off them, and ladders past
    // a door that stands right under another.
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
    &kRoom101Fixtures,
    &kRoom102Fixtures,
    &kRoom108Fixtures,
    &kRoom112Fixtures,
    &kRoom116Fixtures,
    &kRoom117Fixtures,
    &kRoom120Fixtures,
    &kRoom122Fixtures,
    &kRoom129Fixtures,
    &kRoom132Fixtures,
    &kRoom134Fixtures,
    &kRoom135Fixtures,
    &kRoom136Fixtures,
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
