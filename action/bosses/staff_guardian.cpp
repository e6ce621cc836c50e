// The staff guardian of room 67.
#include "action/bosses/staff_guardian.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "frame/assets.h"

namespace {

// The thrown stones use the first 16 slots.
constexpr int32_t kThrownSlots = 16;

void DrawStaffGuardian(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    Frame(BossPose{e, kImgEnemyBuddha, e.y}, e.aiState == StaffThrow ? 1 : 0);
}

void FireStaffGuardian(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    if (e.aiState != StaffThrow || e.aiTimer < 100 || e.aiTimer > 459) return;
    Rearm(f, 200);
    const float vx2 = Spread(300.0) - 400.0f;
    const float vy2 = Spread(300.0) - 320.0f;
    ThrowOne(BulletStart{e.x, e.y - 60.0f, 10.0f, 6, 20}, vx2, vy2, kThrownSlots);
    PlayFieldSound(kSndBombThrow);
}

void RunBulletScript(const RoomEnemy& enemy) {
    if (enemy.aiState == StaffThrow) MoveThrownBullets(kThrownSlots, -1);
}

bool KeepsFacingWhileCharging(const RoomEnemy& e) {
    return e.aiState == StaffCharges;
}

// The staff turns away every shot that touches it.
constexpr ShieldRow kStaffShields[] = {
    {kAnyAiState, 0, ShieldGuard},
};

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::StaffGuardian, .draw = DrawStaffGuardian, .fire = FireStaffGuardian, .contactDamage = 20,
     .keepsActingWhileHurt = true},
    {.kind = EnemyKind::Staff, .contactDamage = 20, .death = KillClearsRecord, .shields = kStaffShields},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::StaffGuardian, nullptr, KeepsFacingWhileCharging},
};

// The guardian takes its staff with it.
constexpr GuardianRow kGuardian = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0,
                                   .zeroLast = 1, .flag = 62, .bulletsCleared = 16};

constexpr BossRoom kRooms[] = {
    {.roomId = kStaffGuardianRoom, .bulletScript = RunBulletScript, .guardian = &kGuardian},
};

}  // namespace

constinit const BossFamily kStaffGuardianFamily = {
    "the staff guardian of room 67", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
