#include "screens/weapon_upgrade.h"

#include "frame/event_state.h"

void RunWeaponUpgradeScreen() {
    eventState.eventStep += 1;
}
