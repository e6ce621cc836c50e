// Combat resolution. Hits, kills, drops and the hero's hurt by contact
// arrive with the enemy work; until then nothing touches anything and the
// hero is never defeated here.
#include "action/combat.h"

int32_t ResolveCombat() {
    return 0;
}
