// The bat boss of room 25: it swoops and glides about the room and three
// times launches its four minions (plain bats of slots 1 to 4 with the
// aimed-minion behaviour) at the hero. It fires nothing itself.
#pragma once

#include <cstdint>

#include "action/bosses/registry.h"

// The bat boss's aiState.
enum BatBossState : int32_t {
    BatDiveIn = 0,
    BatRiseToPerch = 1,
    BatPerch = 2,
    BatLaunchFirst = 3,      // the minions are launched
    BatMinionsFirst = 4,     // and put around it
    BatSwoopRight = 5,
    BatWaveLeft = 6,
    BatWaveRight = 7,
    BatLaunchSecond = 8,
    BatMinionsSecond = 9,
    BatSwoopLeft = 10,
    BatDiveRight = 11,
    BatRiseRight = 12,
    BatDropToMiddle = 13,
    BatDashLeft = 14,
    BatLaunchThird = 15,
    BatMinionsThird = 16,
    BatFlyRight = 17,
    BatRiseAndWait = 18,
};

constexpr int32_t kBatBossRoom = 25;

extern const BossFamily kBatBossFamily;
