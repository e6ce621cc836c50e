// The wall-running robot of room 33.
#include "action/bosses/wall_runner.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "action/enemy_pictures.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/random.h"

namespace {

// ---- Drawing -------------------------------------------------------------------

void DrawWallRunner(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgGanymede, e.y};
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    static constexpr Somersault kRoll = {{0, 0, 0, 2}, {8.0f, 8.0f, 8.0f, 12.0f}};
    if (IsOneOf(s, {RunnerWait, RunnerBounce, RunnerDash, RunnerSlam, RunnerHover, RunnerWaitForBulletsHigh,
                    RunnerDashBack, RunnerCreep})) {
        Frames(p, 0, 2, 8.0f);
    } else if (s == RunnerThrowRight || s == RunnerThrowLeft) {
        Frames(p, 6, 2, 10.0f);
    } else if (s == RunnerWaitForBullets || s == RunnerWaitBeforeDash) {
        // Trembling with a dash about to start.
        DrawEnemyFrames(p.strip, static_cast<float>(e.x + RandomSpread(4.0)), p.y, e.facing, 0, 2, 15.0f, 0.0);
    } else if (s == RunnerLand || s == RunnerLeap) {
        Frame(p, 7);
    } else if (s == RunnerCrouch) {
        Frame(p, 6);
    } else if (s == RunnerDescend) {
        if (t < 130) {
            DrawTinted(p, 2 * t, 8, 1, 1.0f);
        } else {
            DrawTinted(p, 2 * t, 0, 2, 8.0f);
        }
    } else if (s == RunnerRecover) {
        DrawTinted(p, 2 * t + 55, 8, 1, 1.0f);
    } else if (s == RunnerBoxRun || s == RunnerBoxRunBack) {
        DrawSomersault(p, kRoll, t, s == RunnerBoxRunBack);
    }
}

// ---- Firing (bombs and shots in the first 12 to 15 slots) ------------------------

void FireWallRunner(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    if ((s == RunnerBoxRun || s == RunnerBoxRunBack) && e.aiTimer == RunLegDownWall) {
        Rearm(f, 70);
        FireOne(BulletStart{e.x, e.y, 10.0f, 1, 15}, 260.0f, AimAtHero(e.x, e.y) + Spread(0.392699082), false, 12);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == RunnerThrowRight || s == RunnerThrowLeft) {
        Rearm(f, 250);
        const float vx2 = s == RunnerThrowRight ? Spread(300.0) + 400.0f : Spread(300.0) - 400.0f;
        const float vy2 = Spread(270.0) - 420.0f;
        ThrowOne(BulletStart{e.x, e.y, 15.0f, kBulletBomb, 20}, vx2, vy2, 12);
        PlayFieldSound(kSndBombThrow);
    }
    if (s == RunnerHover) {
        Rearm(f, 150);
        const float direction =
            e.x > hero.playerX ? 2.3561945f + Spread(0.523598776) : 0.785398185f + Spread(0.523598776);
        FireOne(BulletStart{e.x, e.y, 10.0f, 1, 12}, 300.0f, direction, false, 15);
        PlayFieldSound(kSndGanymedeDash);
    }
}

// ---- The room's bullets ----------------------------------------------------------

// The thrown bombs use the first 12 slots; all of them fall, so no bomb
// hangs in the air.
constexpr int32_t kThrownSlots = 12;

void RunBulletScript(const RoomEnemy& enemy) {
    if (IsOneOf(enemy.aiState, {RunnerWait, RunnerThrowRight, RunnerWaitForBullets, RunnerDash, RunnerThrowLeft,
                                RunnerRecover})) {
        MoveThrownBullets(kThrownSlots, -1);
    }
}

// Bombs blow up at the walls and the floor of the box.
void ApplyBulletRule(EnemyBullet& b) {
    if (b.kind == kBulletBomb && (b.x <= 68.0f || b.x >= 570.0f || b.y >= 480.0f)) Explode(b, kSndBomb);
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Ganymede, .draw = DrawWallRunner, .fire = FireWallRunner, .contactDamage = 15,
     .keepsActingWhileHurt = true, .keepsOwnFacing = true, .death = KillEndsStoryFight},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::WallRunner, nullptr, nullptr},
};

constexpr BossRoom kRooms[] = {
    {.roomId = kWallRunnerRoom, .bulletScript = RunBulletScript, .bulletRule = ApplyBulletRule},
};

constexpr StageKillRow kStageKill = {9, kBossBulletsCleared, RecordsKept, kNoEntry, 10};

constexpr StageDefeatRow kStageDefeat = {
    .stage = 10,
    .style = BossSpinsOut,
    .boss = {kImgGanymede, 8, 1, 1.0f},
    .endY = 700.0f,
    .nextStage = 11,
    .clearsEnemies = true,
};

}  // namespace

constinit const BossFamily kWallRunnerFamily = {
    "the wall-running robot of room 33", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
