// The bat boss of room 25.
#include "action/bosses/bat_boss.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "frame/assets.h"

namespace {

// Wings spread while it launches, folded while the minions fly off,
// flapping otherwise.
void DrawBatBoss(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgEnemyBossBat, e.y};
    const int32_t s = e.aiState;
    if (IsOneOf(s, {BatLaunchFirst, BatLaunchSecond, BatLaunchThird})) {
        Frame(p, 3);
    } else if (IsOneOf(s, {BatMinionsFirst, BatMinionsSecond, BatMinionsThird})) {
        Frame(p, 0);
    } else {
        Frames(p, 0, 3, 7.0f);
    }
}

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::BossBat, .draw = DrawBatBoss, .contactDamage = 12, .keepsActingWhileHurt = true,
     .keepsOwnFacing = true, .death = KillEndsStoryFight},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::BatBoss, nullptr, nullptr},
};

constexpr BossRoom kRooms[] = {
    {.roomId = kBatBossRoom},
};

// Its death ends stage 7 and takes the minions out of play.
constexpr StageKillRow kStageKill = {7, kBossBulletsCleared, CompanionsOff, kNoEntry, 8};

constexpr StageDefeatRow kStageDefeat = {
    .stage = 8,
    .style = BossSpinsOut,
    .boss = {kImgEnemyBossBat, 0, 3, 3.0f},
    .endY = 700.0f,
    .nextStage = 9,
    .clearsEnemies = true,
};

}  // namespace

constinit const BossFamily kBatBossFamily = {
    "the bat boss of room 25", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
