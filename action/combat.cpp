// Combat resolution.
//
// Once per frame ResolveCombat settles every contact between the hero's
// shots, the room enemies, the hero's body and the enemy bullets:
//
// - each live enemy meets each active shot: the shot guards or heals (some
//   bosses in some states), or hurts it, knocks it back and starts the
//   shared hit stop, or kills it: drops, a burst, and for guardians and
//   story bosses the end of the fight (fight_end.cpp);
// - after each shot's enemy test the tonfa destroys the enemy bullets it
//   touches (the parry), which brakes the hero once;
// - each live enemy then touches the hero: contact damage by kind, a
//   knockback away from it and 90 frames of invincibility (during the sword
//   and tonfa specials the enemy takes the hit instead);
// - after all enemies the enemy bullets hit the hero, or warp him;
// - last, the defeat sequence of a beaten story boss runs.
//
// A guard or a heal ends the whole call at once; so does the hero's defeat,
// which is the only time the result is 1.
#include "action/combat.h"

#include "action/boss_defeat.h"
#include "action/effects.h"
#include "action/enemy_bullets.h"
#include "action/fight_end.h"
#include "action/in_game.h"
#include "action/player_hurt.h"
#include "action/player_move.h"
#include "action/player_state.h"
#include "action/shots.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/room_enemies.h"

namespace {

// ---- The hero's attack ------------------------------------------------------

// When a form's stronger attack power (and hit radius) applies.
enum SpecialPowerRule : int32_t {
    NoSpecialPower,
    PowerWhileSpecialActive,  // the special phase of the form runs
    PowerWhileShotTimer,      // the gun special's bullet is still in flight
};

// What happens to a shot that has hurt or killed an enemy.
enum ShotAfterHit : int32_t {
    ShotFliesOn,             // the enemy is hurt now and not hit again until its hit stop ends
    ShotEndsOnHit,           // the stone
    ShotEndsUnlessSpecial,   // the gun; its special bullet passes through
};

// One form's attack, indexed by PlayerForm. Constant data.
struct FormAttack {
    float radius;
    int32_t power[3];         // by weapon level
    SpecialPowerRule specialRule;
    float specialRadius;
    int32_t specialPower[3];  // by weapon level
    SoundId hitSound;
    int32_t hitStopFrames;    // the shared hit stop a hit starts
    bool knockbackFromShot;   // the enemy is pushed away from the shot, not from the hero
    ShotAfterHit afterHit;
};

constexpr FormAttack kFormAttacks[kPlayerFormCount] = {
    // Normal: the boomerang pushes enemies away from itself.
    {14.0f, {7, 15, 30}, PowerWhileSpecialActive, 14.0f, {15, 30, 50}, kSndHit014, 24, true, ShotFliesOn},
    // Samurai.
    {13.0f, {10, 25, 45}, PowerWhileSpecialActive, 13.0f, {20, 40, 65}, kSndHit014, 24, false, ShotFliesOn},
    // Western: the big special bullet hits wider and harder.
    {5.0f, {2, 4, 8}, PowerWhileShotTimer, 15.0f, {10, 20, 35}, kSndHit23, 10, false, ShotEndsUnlessSpecial},
    // Primitive: no special power.
    {10.0f, {3, 7, 15}, NoSpecialPower, 10.0f, {3, 7, 15}, kSndHit23, 10, false, ShotEndsOnHit},
    // Mafia.
    {10.0f, {15, 35, 60}, PowerWhileSpecialActive, 10.0f, {35, 55, 80}, kSndHit014, 24, false, ShotFliesOn},
};

// The hit circle of this frame's shots; attackPower is written beside it.
struct AttackNow {
    int32_t form;
    float radius;
    const FormAttack* table;
};

AttackNow TakeAttackPower() {
    const int32_t form = HeroForm();
    const int32_t level = WeaponLevel(form);
    const FormAttack& attack = kFormAttacks[form];
    bool special = false;
    if (attack.specialRule == PowerWhileSpecialActive) special = playerStatus.specialActive == 1;
    if (attack.specialRule == PowerWhileShotTimer) special = shotTimer > 0;
    playerStatus.attackPower = special ? attack.specialPower[level] : attack.power[level];
    return AttackNow{form, special ? attack.specialRadius : attack.radius, &attack};
}

// The tonfa parries bullets within its hit circle.
constexpr float kParryRadius = 10.0f;

// ---- Guard and heal ---------------------------------------------------------

// Shots pass through these kinds: the invulnerable parts of bosses and the
// urchins.
constexpr int32_t kShotProofKinds[] = {6, 19, 26, 27, 46, 47, 60};

bool IsShotProof(int32_t kind) {
    for (int32_t proof : kShotProofKinds) {
        if (proof == kind) return true;
    }
    return false;
}

// A boss in some of its states turns a shot away, or even feeds on it.
enum ShieldOutcome : int32_t {
    ShieldNone,
    ShieldGuard,  // the shot is spent, the boss is not hurt
    ShieldHeal,   // as a guard, and the boss gains the attack power
};

constexpr int32_t kAnyAiState = -1;

// Constant data; the first matching row counts.
struct ShieldRow {
    int32_t kind;
    int32_t aiState;     // kAnyAiState: every state
    int32_t minAiTimer;  // the state guards only from this timer on
    ShieldOutcome outcome;
};

constexpr ShieldRow kShields[] = {
    {24, kAnyAiState, 0, ShieldGuard},
    {65, 2, 0, ShieldGuard},
    {65, 6, 60, ShieldGuard},
    {58, 1, 0, ShieldGuard},
    {58, 4, 0, ShieldGuard},
    {58, 8, 0, ShieldGuard},
    {58, 11, 0, ShieldGuard},
    {52, 1, 0, ShieldGuard},
    {52, 3, 0, ShieldGuard},
    {52, 10, 0, ShieldGuard},
    {58, 3, 0, ShieldHeal},
    {58, 7, 0, ShieldHeal},
    {58, 10, 0, ShieldHeal},
    {58, 13, 0, ShieldHeal},
};

// A heal never lifts a boss above this.
constexpr int32_t kHealLimit = 4000;

ShieldOutcome ShieldOf(const RoomEnemy& enemy) {
    for (const ShieldRow& row : kShields) {
        if (row.kind != enemy.kind) continue;
        if (row.aiState != kAnyAiState && row.aiState != enemy.aiState) continue;
        if (enemy.aiTimer < row.minAiTimer) continue;
        return row.outcome;
    }
    return ShieldNone;
}

// ---- Contact damage ---------------------------------------------------------

// Hit points an enemy's touch takes from the hero, by kind. Constant data.
struct ContactDamageRow {
    int32_t damage;
    int32_t kinds[17];
    int32_t count;
};

constexpr ContactDamageRow kContactDamage[] = {
    {12, {7, 8, 17, 18}, 4},
    {15, {9, 10, 11, 12, 13, 14, 15, 21}, 8},
    {20, {19, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 36, 38, 40, 42}, 17},
    {25, {16, 31, 35, 37, 41, 48, 49, 59, 61}, 9},
    {35, {43, 44, 45, 56, 57, 60}, 6},
    {40, {50, 51, 52, 53, 54, 55, 62, 63, 64, 65, 66}, 11},
    {50, {47, 58}, 2},
};
// Every other kind, a record cleared in this frame among them.
constexpr int32_t kDefaultContactDamage = 10;

int32_t ContactDamage(int32_t kind) {
    for (const ContactDamageRow& row : kContactDamage) {
        for (int32_t k = 0; k < row.count; ++k) {
            if (row.kinds[k] == kind) return row.damage;
        }
    }
    return kDefaultContactDamage;
}

// The hero is touched within the enemy's (or bullet's) radius plus this.
constexpr float kHeroBodyRadius = 12.0f;

// ---- Kills ------------------------------------------------------------------

// A hit kills when it leaves the hit points in -299..0; records placed with
// -310 are hurt forever and never die.
constexpr int32_t kDeathFloor = -300;

// The knockback of a hit, px/s, along x.
constexpr float kKnockbackSpeed = 250.0f;

// The flash of a kill.
constexpr int32_t kKillBurstMs = 250;
constexpr float kKillBurstScale = 0.7f;
constexpr float kKillBurstLevel = 150.0f;

// Records hit by slot 0's kind-52 boss in its split state: hitting the boss
// then takes its three orbs out of play.
constexpr int32_t kSplitBossKind = 52;
constexpr int32_t kSplitBossState = 9;
constexpr int32_t kSplitOrbFirst = 1;
constexpr int32_t kSplitOrbLast = 3;

// Where a room enemy stood and how big it was when the loop reached it;
// the contact test uses these even when a shot has killed it since.
struct TakenEnemy {
    float x, y, radius;
};

// What a shot did to an enemy, and whether the call goes on.
enum ShotOutcome : int32_t {
    ShotMissed,
    ShotHurt,
    ShotKilled,
    ShotShielded,  // a guard or a heal: the whole call ends
};

// The warp bullet of the room-153 boss sends the hero back to the start of
// the room instead of hurting him.
constexpr int32_t kWarpBulletKind = 15;
constexpr int32_t kWarpRoom = 153;
constexpr float kWarpX153 = 400.0f, kWarpY153 = 40.0f;
constexpr float kWarpX = 100.0f, kWarpY = 215.0f;

// Bullets the tonfa cannot parry: beams, walls and other bullets that are
// not objects in flight.
constexpr int32_t kUnparriableKinds[] = {14, 22, 23, 24, 25, 28, 32};

bool IsParriable(int32_t kind) {
    for (int32_t k : kUnparriableKinds) {
        if (k == kind) return false;
    }
    return true;
}

void EndShotAfterHit(PlayerShot& shot, const FormAttack& attack) {
    if (attack.afterHit == ShotEndsOnHit) shot.active = 0;
    if (attack.afterHit == ShotEndsUnlessSpecial && playerStatus.specialActive != 1 && shotTimer <= 0) {
        shot.active = 0;
    }
}

void Shield(PlayerShot& shot, RoomEnemy& enemy, ShieldOutcome outcome) {
    shot.active = 0;
    shot.age = 0;
    shotTimer = 0;
    playerStatus.specialActive = 0;
    if (outcome == ShieldHeal) {
        int32_t hp = enemy.hp + playerStatus.attackPower;
        enemy.hp = hp > kHealLimit ? kHealLimit : hp;
        PlayFieldSound(kSndHeal);
    } else {
        PlayFieldSound(kSndParry);
    }
}

void KnockBack(RoomEnemy& enemy, const PlayerShot& shot, const FormAttack& attack) {
    const float from = attack.knockbackFromShot ? shot.x : playerX;
    // An enemy that can be hit is not hurt, and every recovery clears the
    // direction, so "otherwise" leaves it at 0.
    if (enemy.x >= from) enemy.knockbackDir = 1;
    enemy.vx = enemy.knockbackDir == 1 ? kKnockbackSpeed : -kKnockbackSpeed;
    enemy.vy = 0.0f;
}

void Kill(int32_t slot, const PlayerShot& shot, const TakenEnemy& taken) {
    SpawnEnemyDrops(slot);
    BurstEffect burst{};
    burst.duration = kKillBurstMs;
    // Where the shot met it: a record already cleared by an earlier shot of
    // this frame would otherwise flash at the room's corner.
    burst.x = taken.x;
    burst.y = taken.y;
    burst.frames = StripHandles(kImgBurst);
    burst.frameCount = 1;
    burst.fps = 1.0f;
    burst.flip = shot.facing == 0 ? 1 : 0;
    burst.scale = kKillBurstScale;
    burst.level = kKillBurstLevel;
    SpawnBurstEffect(burst);
    playerStatus.playerStunned = 0;
    // A running shake stops.
    shakeActive = shakeFrame = shakeDuration = shakeAmplitude = shakeOffsetX = shakeOffsetY = 0;
    EndFightsOnKill(slot);
    PlayFieldSound(kSndEnemyVanish);
}

// Steps 3 to 7 for one shot and one live enemy.
ShotOutcome TestShotOnEnemy(int32_t slot, PlayerShot& shot, const TakenEnemy& taken, const AttackNow& attack) {
    RoomEnemy& enemy = roomEnemies[slot];
    if (IsShotProof(enemy.kind) || enemy.hurt != 0) return ShotMissed;
    if (!CirclesOverlap(shot.x, shot.y, attack.radius, taken.x, taken.y, taken.radius)) return ShotMissed;
    const ShieldOutcome shield = ShieldOf(enemy);
    if (shield != ShieldNone) {
        Shield(shot, enemy, shield);
        return ShotShielded;
    }
    const RoomEnemy& first = roomEnemies[0];
    if (slot == 0 && first.kind == kSplitBossKind && first.aiState == kSplitBossState) {
        for (int32_t orb = kSplitOrbFirst; orb <= kSplitOrbLast; ++orb) roomEnemies[orb].state = EnemyInactive;
    }
    enemy.hp -= playerStatus.attackPower;
    enemy.hurt = 1;
    if (enemy.knockbackOnHit == 1) KnockBack(enemy, shot, *attack.table);
    ShotOutcome outcome = ShotHurt;
    if (enemy.hp <= 0 && enemy.hp > kDeathFloor) {
        Kill(slot, shot, taken);
        outcome = ShotKilled;
    } else {
        PlayFieldSound(attack.table->hitSound);
        hitStopFrames = attack.table->hitStopFrames;
    }
    EndShotAfterHit(shot, *attack.table);
    return outcome;
}

// Step 8: the tonfa destroys the bullets its circle touches.
void ParryBullets(const PlayerShot& shot, const AttackNow& attack) {
    if (attack.form != Mafia) return;
    for (EnemyBullet& bullet : enemyBullets) {
        if (bullet.active != 1 || !IsParriable(bullet.kind)) continue;
        if (!CirclesOverlap(shot.x, shot.y, kParryRadius, bullet.x, bullet.y, bullet.radius)) continue;
        bullet.active = 0;
        PlayFieldSound(kSndParry);
        bulletParried = 1;
    }
}

bool Touches(float x, float y, float radius) {
    float dx = x - playerX;
    float dy = y - playerY;
    float reach = radius + kHeroBodyRadius;
    return VecLengthSq(dx, dy) < reach * reach;
}

void CancelRun() {
    playerSpeedX = 0.0f;
    playerMoveX = 0.0f;
    playerStatus.playerSliding = 0;
    slideFrames = kSlideFramesIdle;
}

void StartHeroHurt() {
    playerVelocityY = 0.0f;
    playerStatus.playerHurt = 1;
    playerStatus.knockbackActive = 1;
    invincibleFrames = kHurtInvincibleFrames;
}

// The hero at 0 hit points is defeated.
bool HeroDefeated() {
    if (playerStatus.playerHp > 0) return false;
    playerStatus.playerHp = 0;
    PlayFieldSound(kSndDefeated);
    return true;
}

// Step 9: true when the touch defeated the hero.
bool TouchHero(RoomEnemy& enemy, const TakenEnemy& taken, const AttackNow& attack) {
    if (playerStatus.playerHurt != 0 || !Touches(taken.x, taken.y, taken.radius)) return false;
    PlayFieldSound(kSndHurt);
    CancelRun();
    if (playerX >= taken.x) playerStatus.knockbackSide = 1;
    const bool dashing = playerStatus.specialActive == 1 && (attack.form == Samurai || attack.form == Mafia);
    if (dashing) {
        // The dash hurts the enemy; it dies only by a later shot.
        enemy.hp -= playerStatus.attackPower;
        enemy.hurt = 1;
    } else {
        playerStatus.playerHp -= ContactDamage(enemy.kind);
    }
    StartHeroHurt();
    return HeroDefeated();
}

void Warp(const EnemyBullet& bullet) {
    PlayFieldSound(kSndPekoAttach);
    if (gameState.roomId == kWarpRoom) {
        playerX = kWarpX153;
        playerY = kWarpY153;
    } else {
        playerX = kWarpX;
        playerY = kWarpY;
    }
    DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), 1);
    // No damage and no hurt: several warps may come in one frame.
    playerStatus.knockbackActive = 1;
    if (playerX >= bullet.x) playerStatus.knockbackSide = 1;
    playerVelocityY = 0.0f;
    invincibleFrames = kHurtInvincibleFrames;
}

// Step 11: true when a bullet defeated the hero. Bullets stay active.
bool HitHeroWithBullets() {
    if (playerStatus.playerHurt != 0) return false;
    for (const EnemyBullet& bullet : enemyBullets) {
        if (playerStatus.playerHurt != 0) break;
        if (bullet.active != 1 || !Touches(bullet.x, bullet.y, bullet.radius)) continue;
        if (bullet.kind == kWarpBulletKind) {
            Warp(bullet);
        } else {
            PlayFieldSound(kSndHurt);
            CancelRun();
            playerStatus.playerHp -= bullet.damage;
            if (playerX >= bullet.x) playerStatus.knockbackSide = 1;
            StartHeroHurt();
        }
        if (HeroDefeated()) return true;
    }
    return false;
}

}  // namespace

int32_t ResolveCombat() {
    const AttackNow attack = TakeAttackPower();
    const int32_t count = roomEnemyCount < 0 ? 0 : (roomEnemyCount > kRoomEnemySlots ? kRoomEnemySlots : roomEnemyCount);
    for (int32_t slot = 0; slot < count; ++slot) {
        RoomEnemy& enemy = roomEnemies[slot];
        if (enemy.state != EnemyActive) continue;
        const TakenEnemy taken{enemy.x, enemy.y, enemy.radius};
        for (PlayerShot& shot : playerShots) {
            if (shot.active != 1) continue;
            if (TestShotOnEnemy(slot, shot, taken, attack) == ShotShielded) return 0;
            ParryBullets(shot, attack);
        }
        if (TouchHero(enemy, taken, attack)) return 1;
    }
    if (HitHeroWithBullets()) return 1;
    if (bossDefeatActive == 1) UpdateBossDefeat();
    return 0;
}
