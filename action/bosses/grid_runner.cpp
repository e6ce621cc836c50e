// The grid runner of room 97.
#include "action/bosses/grid_runner.h"

#include "action/enemy_kinds.h"

namespace {

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Slide, .contactDamage = 35, .keepsActingWhileHurt = true},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::GridRunner, nullptr, nullptr},
};

constexpr GuardianRow kGuardian = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0,
                                   .zeroLast = 0, .flag = 107};

constexpr BossRoom kRooms[] = {
    {.roomId = kGridRunnerRoom, .guardian = &kGuardian},
};

}  // namespace

constinit const BossFamily kGridRunnerFamily = {
    "the grid runner of room 97", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
