// The egg boss of room 15.
#include "action/bosses/egg_boss.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "action/enemy_pictures.h"
#include "frame/assets.h"

namespace {

// Rolling between the walls; curled up in the air; standing otherwise.
void DrawEggBoss(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgEnemyEggBoss, e.y};
    const int32_t s = e.aiState;
    if (InRange(s, EggWaitToRollRight, EggBounceOffLeft)) {
        Frames(p, 0, 3, 8.0f);
    } else if (IsOneOf(s, {EggHopLeft, EggHopLeftAir, EggHopRight, EggHopRightAir})) {
        Frame(p, 4);
    } else if (IsOneOf(s, {EggHopLeftLanding, EggHopRightLanding, EggWaitAfterBounce, EggWaitToRestart})) {
        Frame(p, 3);
    }
}

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::EggBoss, .draw = DrawEggBoss, .contactDamage = 12, .keepsActingWhileHurt = true,
     .keepsOwnFacing = true, .death = KillEndsStoryFight},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::EggBoss, nullptr, nullptr},
};

constexpr BossRoom kRooms[] = {
    {.roomId = kEggBossRoom},
};

// Its death ends stage 4 and leaves the fall position for the chest.
constexpr StageKillRow kStageKill = {4, 0, RecordsKept, 4, 5};

// It spins out of the room while the costume chest drops where it died.
constexpr StageDefeatRow kStageDefeat = {
    .stage = 5,
    .style = BossSpinsOutWithChest,
    .boss = {kImgEnemyEggBoss, 0, 3, 8.0f},
    .endY = 700.0f,
    .dropped = {{kImgTreasureChest, 0, 1, 1.0f}, 4, 1.0f, 374.0f, false},
    .nextStage = 6,
    .clearsEnemies = true,
};

}  // namespace

constinit const BossFamily kEggBossFamily = {
    "the egg boss of room 15", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
