// The in-game frame: one complete frame of play in the scenes InGame and
// GameOver.
#pragma once

#include <cstdint>

// Below this (a fall out of the world) the hero is dead.
constexpr float kFallOutOfWorldY = 1000000.0f;
