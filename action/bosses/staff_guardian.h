// The staff guardian of room 67: it drifts toward the hero, charges across
// the room six times with its staff (an invisible record in slot 1 that
// turns every shot away), then stands and throws.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The staff guardian's aiState.
enum StaffGuardianState : int32_t {
    StaffDrift = 0,
    StaffCharges = 1,  // the staff goes with it; it faces left throughout
    StaffThrow = 2,
};

constexpr int32_t kStaffGuardianRoom = 67;

extern const BossFamily kStaffGuardianFamily;
