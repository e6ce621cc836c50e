// What the palace's back entrance shares between its rooms: the key to the
// hub's locked door, kept in a chest of the maze.
#pragma once

#include <cstdint>

// The chest that holds the key (room 133) and the key's item index.
constexpr int16_t kDoorKeyChest = 183;
constexpr int8_t kDoorKeyItem = 53;
