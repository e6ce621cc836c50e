// The staff guardian of room 67.
#include "action/bosses/staff_guardian.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
#include "frame/assets.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

namespace {

// The thrown stones use the first 16 slots.
constexpr int32_t kThrownSlots = 16;

// ---- The machine -----------------------------------------------------------------

// Slot 1 is its staff, an invisible record that guards against every shot.
constexpr int32_t kStaffSlot = 1;
constexpr float kStaffOffsetX = 22.0f;   // the staff is held this far ahead
constexpr float kStaffParkedY = 3000.0f;  // out of the way between the charges
constexpr int32_t kStaffSpinFrames = 20;  // one turn of the thrown staff

constexpr float kDriftSpeed = 70.0f;
constexpr int32_t kDriftFrames = 600;
constexpr float kChargeSpeed = -600.0f;   // px/s, always to the left
constexpr float kFirstChargeX = 716.0f;
constexpr float kNextChargeX = 900.0f;
constexpr float kChargeEndX = -80.0f;     // off the left of the room
constexpr float kChargeHeight = 155.0f;   // and as much up or down at random
constexpr int32_t kCharges = 6;
constexpr float kAfterimageNearX = 30.0f;
constexpr float kAfterimageFarX = 70.0f;
constexpr float kThrowX = 509.0f;
constexpr float kThrowY = 293.0f;
constexpr int32_t kThrowFrames = 600;

// The staff in its hand, ahead of it.
void DrawStaff(const RoomEnemy& e, int32_t frame, double angle) {
    const float x = e.facing == 1 ? e.x - kStaffOffsetX : e.x + kStaffOffsetX;
    DrawEnemyFrame(kImgEnemyBuddhaStaff, x, e.y, e.facing, frame, angle);
}

// A charge starts at a random height.
void StartCharge(RoomEnemy& e, float x) {
    e.x = x;
    e.y = static_cast<float>(kChargeHeight + RandomSpread(kChargeHeight));
}

void BehaveStaffGuardian(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case StaffDrift:
        DrawStaff(e, 0, 0.0);
        e.aiTimer += 1;
        HeadForHero(e, kDriftSpeed);
        if (e.aiTimer < kDriftFrames) return;
        StopMoving(e);
        e.aiTimer = 0;
        StartCharge(e, kFirstChargeX);
        PlayFieldSound(kSndWarp);
        e.aiState = StaffCharges;
        return;
    case StaffCharges: {
        e.facing = 1;
        if (frameCounter % 2 == 0) {
            DrawEnemyFrame(kImgEnemyBuddha, e.x + kAfterimageNearX, e.y, 1, 0, 0.0);
            DrawEnemyFrame(kImgEnemyBuddha, e.x + kAfterimageFarX, e.y, 1, 0, 0.0);
        }
        DrawStaff(e, 1, SpinAngle(kStaffSpinFrames));
        RoomEnemy& staff = field.roomEnemies[kStaffSlot];
        staff.x = e.x - kStaffOffsetX;
        staff.y = e.y;
        e.vx = kChargeSpeed;
        e.vy = 0.0f;
        if (e.x > kChargeEndX) return;
        e.aiTimer += 1;
        if (e.aiTimer < kCharges) {
            StartCharge(e, kNextChargeX);
            PlayFieldSound(kSndSpecialBoomerang);
            return;
        }
        e.aiTimer = 0;
        PlayFieldSound(kSndWarp);
        staff.y = kStaffParkedY;
        e.x = kThrowX;
        e.y = kThrowY;
        StopMoving(e);
        e.aiState = StaffThrow;
        return;
    }
    case StaffThrow:
        DrawStaff(e, 0, 0.0);
        if (!CountFrames(e, kThrowFrames)) return;
        ClearFirstEnemyBullets(kThrownSlots);
        e.aiState = StaffDrift;
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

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
    ThrowOne(BulletStart{e.x, e.y - 60.0f, 10.0f, kBulletGreen, 20}, vx2, vy2, kThrownSlots);
    PlayFieldSound(kSndBombThrow);
}

void RunBulletScript(const RoomEnemy& enemy) {
    if (enemy.aiState == StaffThrow) MoveThrownBullets(kThrownSlots, kEveryBulletKind);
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
    {EnemyBehaviour::StaffGuardian, BehaveStaffGuardian, KeepsFacingWhileCharging},
};

// The guardian takes its staff with it.
constexpr GuardianRow kGuardian = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0,
                                   .zeroLast = 1, .flag = StoryFlag::Guardian67Beaten, .bulletsCleared = 16};

constexpr BossRoom kRooms[] = {
    {.roomId = kStaffGuardianRoom, .bulletScript = RunBulletScript, .guardian = &kGuardian},
};

}  // namespace

constinit const BossFamily kStaffGuardianFamily = {
    "the staff guardian of room 67", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
