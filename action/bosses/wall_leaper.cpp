// The wall leaper of room 165.
#include "action/bosses/wall_leaper.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "frame/assets.h"

namespace {

// Rolling while it waits and on the first step of a run, tucked up on the
// later steps, stretched while it leaps.
void DrawGoldEgg(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgEnemyGoldEgg, e.y};
    const int32_t s = e.aiState;
    const bool firstStep = (s == LeaperRunOut || s == LeaperRunBack) && e.aiCount == 0;
    if (s == LeaperWaitRight || s == LeaperWaitLeft || firstStep) {
        Frames(p, 0, 3, 7.0f);
    } else if (s == LeaperFiveRuns) {
        Frame(p, 4);
    } else {
        Frame(p, 3);
    }
}

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::GoldEgg, .draw = DrawGoldEgg, .contactDamage = 40, .keepsActingWhileHurt = true,
     .keepsOwnFacing = true},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::WallLeaper, nullptr, nullptr},
};

constexpr GuardianRow kGuardian = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0,
                                   .zeroLast = 0, .flag = 171, .bulletsCleared = 400};

constexpr BossRoom kRooms[] = {
    {.roomId = kWallLeaperRoom, .guardian = &kGuardian},
};

}  // namespace

constinit const BossFamily kWallLeaperFamily = {
    "the wall leaper of room 165", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
