// Hurt and knockback.
//
// A hit (combat, a room hazard) sets playerHurt, knockbackActive,
// knockbackSide and invincibleFrames = 90. Here the count runs down once per
// frame; during its first 23 frames the hero follows the knockback arc, whose
// speed falls by 5 px/s per frame away from the hit and upwards; at 0 the
// hero is released, unless a special attack still runs.
//
// Hurt enemies share one hit-stop count that every hurt enemy of the pass
// takes one from; while it lasts, enemies that are knocked back move by
// their knockback velocity, and when it runs out they recover.
#include "action/player_hurt.h"

#include "action/player_move.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "world/enemy_kinds.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

// Enemies of this kind are never moved or released by the hit stop.
constexpr int32_t kKindOutsideHitStop = EnemyKind::Urchin;
// A behaviour whose timer a recovery restarts: the minion aims anew.
constexpr int32_t kBehaviourRestartsOnRecovery = EnemyBehaviour::AimedMinion;

void UpdateHeroHurt() {
    if (playerStatus.playerHurt != 1) return;
    playerStatus.playerStunned = 0;  // a hit ends a stun
    hero.invincibleFrames -= 1;
    if (hero.invincibleFrames > 0) {
        if (playerStatus.knockbackActive == 1 && hero.invincibleFrames > kKnockbackLastCount) {
            hero.knockbackRamp += kKnockbackRampStep;
            hero.knockbackRampY += kKnockbackRampStep;
            float vx = playerStatus.knockbackSide == 1 ? kKnockbackSpeed - hero.knockbackRamp : hero.knockbackRamp - kKnockbackSpeed;
            float vy = hero.knockbackRampY - kKnockbackSpeed;
            Vec2 moved = VecAddScaled(hero.playerX, hero.playerY, vx, vy);
            frameMotion.knockbackVx = vx;
            frameMotion.knockbackVy = vy;
            hero.playerX = moved.x;
            hero.playerY = moved.y;
        }
        return;
    }
    hero.knockbackRamp = 0.0f;
    hero.knockbackRampY = 0.0f;
    // A running special keeps the hero hurt; the count goes on below 0
    // until the special ends.
    if (playerStatus.specialActive == 0) playerStatus.playerHurt = 0;
    playerStatus.knockbackActive = 0;
    playerStatus.knockbackSide = 0;
}

void UpdateEnemyHitStop() {
    int32_t count = field.roomEnemyCount > kRoomEnemySlots ? kRoomEnemySlots : field.roomEnemyCount;
    for (int32_t slot = 0; slot < count; ++slot) {
        RoomEnemy& enemy = field.roomEnemies[slot];
        if (enemy.hurt != 1 || enemy.kind == kKindOutsideHitStop) continue;
        hero.hitStopFrames -= 1;
        if (hero.hitStopFrames > 0) {
            if (enemy.knockbackOnHit != 1) continue;
            // A walker turned the other way has its knockback reversed, once
            // per hit.
            if (enemy.sideFlag == 1 && enemy.knockbackReversed == 0) {
                enemy.knockbackReversed = 1;
                enemy.vx = -enemy.vx;
            }
            enemy.x += enemy.vx * frameDelta;
            enemy.y += enemy.vy * frameDelta;
            continue;
        }
        if (enemy.behaviour == kBehaviourRestartsOnRecovery) enemy.aiTimer = 0;
        enemy.hurt = 0;
        if (enemy.knockbackOnHit != 0) {
            enemy.knockbackDir = 0;
            enemy.vx = 0.0f;
            enemy.vy = 0.0f;
            enemy.knockbackReversed = 0;
        }
    }
}

}  // namespace

void UpdateHurtKnockback() {
    UpdateHeroHurt();
    UpdateEnemyHitStop();
}
