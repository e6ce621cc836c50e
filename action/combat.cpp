// Combat resolution.
//
// Once per frame ResolveCombat settles every contact between the hero's
// shots, the room enemies, the hero's body and the enemy bullets:
//
// - each live enemy meets each active shot: the shot guards or heals (some
//   bosses in some states), or hurts it, knocks it back and starts the
//   shared hit stop, or kills it: drops, a burst, and for guardians and
//   story bosses the end of the fight;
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

#include <cstring>

#include "action/boss_defeat.h"
#include "action/bosses/registry.h"
#include "action/effects.h"
#include "action/enemy_bullets.h"
#include "action/player_hurt.h"
#include "action/player_move.h"
#include "action/shots.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/enemy_kinds.h"
#include "world/field.h"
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
    if (attack.specialRule == PowerWhileShotTimer) special = hero.shotTimer > 0;
    playerStatus.attackPower = special ? attack.specialPower[level] : attack.power[level];
    return AttackNow{form, special ? attack.specialRadius : attack.radius, &attack};
}

// The tonfa parries bullets within its hit circle.
constexpr float kParryRadius = 10.0f;

// ---- Guard and heal ---------------------------------------------------------

// Shots pass through the urchins and through the invulnerable parts of the
// bosses (their families say which).
bool IsShotProof(int32_t kind, const BossKind* boss) {
    if (kind == EnemyKind::Urchin || kind == EnemyKind::WhiteUrchin) return true;
    return boss != nullptr && boss->shotProof;
}

// A heal never lifts a boss above this.
constexpr int32_t kHealLimit = 4000;

// The first row of the enemy's kind that matches its state counts.
ShieldOutcome ShieldOf(const RoomEnemy& enemy, const BossKind* boss) {
    if (boss == nullptr) return ShieldNone;
    for (const ShieldRow& row : boss->shields) {
        if (row.aiState != kAnyAiState && row.aiState != enemy.aiState) continue;
        if (enemy.aiTimer < row.minAiTimer) continue;
        return row.outcome;
    }
    return ShieldNone;
}

// ---- Contact damage ---------------------------------------------------------

// Hit points a plain kind's touch takes from the hero; the bosses and
// guardians give theirs in their families' rows. Constant data.
struct ContactDamageRow {
    int32_t damage;
    int32_t kinds[6];
    int32_t count;
};

constexpr ContactDamageRow kContactDamage[] = {
    {15, {EnemyKind::Seahorse, EnemyKind::JumpmanLv2, EnemyKind::FakeFlowerLv2, EnemyKind::BatLv2,
          EnemyKind::Blue03Draft21, EnemyKind::Blue05}, 6},
    {20, {EnemyKind::IronEgg, EnemyKind::MinorBossBat, EnemyKind::KingdomPizza, EnemyKind::FakeFlowerLv3}, 4},
    {25, {EnemyKind::OgreEgg, EnemyKind::CoreCore, EnemyKind::CoreCore2, EnemyKind::BlackCannon,
          EnemyKind::SkySeahorse}, 5},
    {35, {EnemyKind::WhiteUrchin}, 1},
};
// Every other kind, a record cleared in this frame among them.
constexpr int32_t kDefaultContactDamage = 10;

int32_t ContactDamage(int32_t kind) {
    if (const BossKind* boss = FindBossKind(kind)) return boss->contactDamage;
    for (const ContactDamageRow& row : kContactDamage) {
        for (int32_t k = 0; k < row.count; ++k) {
            if (row.kinds[k] == kind) return row.damage;
        }
    }
    return kDefaultContactDamage;
}

// The hero is touched within the enemy's (or bullet's) radius plus this.
constexpr float kHeroBodyRadius = 12.0f;

// ---- The end of the fights -------------------------------------------------
//
// A kill in a guardian room ends the fight once every guardian of the room
// is down: the guardians' records are cleared, the room's guardian flag is
// set (so its set-up never runs again), the fight is over and the room's
// leftover bullets vanish. A story boss killed while its fight runs is flung
// up and away and handed to the defeat sequence (boss_defeat.cpp): the
// story stage advances, or in the rooms whose bosses count by flags the
// boss's (or the phase's) flag is set, and the fight's music stops. Every
// other kill clears the record, so that only streaming can bring the enemy
// back from its template. Which rooms, stages and kinds do what is told by
// the rows of the boss and guardian families (action/bosses/).

constexpr int32_t kBossSlot = 0;

// ---- Guardian rooms ---------------------------------------------------------

bool GuardiansBeaten(const GuardianRow& row, const RoomEnemy& dying) {
    if (row.test == DyingIsOfKind) return dying.kind == row.dyingKind;
    for (int32_t slot = row.downFirst; slot <= row.downLast; ++slot) {
        if (field.roomEnemies[slot].hp > 0) return false;
    }
    return true;
}

// The room's guardian row, when the kill wins its fight.
void EndGuardianFight(int32_t slot) {
    const BossRoom* room = FindBossRoom(gameState.roomId);
    if (room == nullptr || room->guardian == nullptr) return;
    const GuardianRow& row = *room->guardian;
    if (!GuardiansBeaten(row, field.roomEnemies[slot])) return;
    if (row.zeroDying) memset(&field.roomEnemies[slot], 0, sizeof(RoomEnemy));
    for (int32_t s = row.zeroFirst; s != kNoEntry && s <= row.zeroLast; ++s) {
        memset(&field.roomEnemies[s], 0, sizeof(RoomEnemy));
    }
    for (int32_t s = row.offFirst; s != kNoEntry && s <= row.offLast; ++s) field.roomEnemies[s].state = EnemyInactive;
    bossFight.bossFightActive = 0;
    gameState.eventFlags[row.flag] = 1;
    ClearFirstEnemyBullets(row.bulletsCleared);
}

// ---- Story bosses -----------------------------------------------------------

// The fling of a beaten story boss, px/s: up and away from the hero.
constexpr float kFlingX = 90.0f;
constexpr float kFlingY = -380.0f;

// The actor entry that takes the position of a boss counting by flags.
constexpr int32_t kRoomFallEntry = 6;

void StopMusic() {
    if (musicHandle == 0) return;
    DeleteSoundMem(musicHandle);
    musicHandle = 0;
}

void StoreFall(int32_t entry, const RoomEnemy& boss) {
    eventState.actorX[entry] = boss.x;
    eventState.actorY[entry] = boss.y;
}

void ApplyStageKill(const StageKillRow& row, RoomEnemy& boss) {
    ClearFirstEnemyBullets(row.bulletsCleared);
    switch (row.records) {
        case RecordsKept:
            break;
        case CompanionsOff:
            for (int32_t s = 1; s <= 4; ++s) field.roomEnemies[s].state = EnemyInactive;
            break;
        case CompanionsZeroed:
            memset(&field.roomEnemies[1], 0, sizeof(RoomEnemy) * 8);
            break;
        case BossSlotOff:
            field.roomEnemies[kBossSlot].state = EnemyInactive;
            break;
        case BossStopsDead:
            boss.vx = 0.0f;
            boss.vy = 0.0f;
            break;
    }
    if (row.fallEntry != kNoEntry) StoreFall(row.fallEntry, boss);
    gameState.storyStage = row.newStage;
    StopMusic();
}

bool RoomKillApplies(const RoomKillRow& row) {
    if (field.roomEnemies[kBossSlot].hp > 0) return false;
    if (gameState.eventFlags[row.flag] != 0) return false;
    return row.previousFlag == kNoEntry || gameState.eventFlags[row.previousFlag] == 1;
}

void ApplyRoomKill(const RoomKillRow& row) {
    if (row.end == PhaseWon) {
        PlayFieldSound(kSndHadouBeam);
        bossFight.bossDefeatActive = 0;
    }
    if (row.storesFall) StoreFall(kRoomFallEntry, field.roomEnemies[kBossSlot]);
    ClearFirstEnemyBullets(kBossBulletsCleared);
    for (int32_t s = 0; s <= row.offLast; ++s) field.roomEnemies[s].state = EnemyInactive;
    gameState.eventFlags[row.flag] = 1;
    if (row.end == FightWon) StopMusic();
}

void KillStoryBoss(RoomEnemy& boss) {
    playerStatus.playerStunned = 0;
    boss.vx = boss.knockbackDir == 1 ? kFlingX : -kFlingX;
    boss.vy = kFlingY;
    boss.state = EnemyInactive;
    bossFight.bossFightActive = 0;
    bossFight.bossDefeatActive = 1;
    if (const StageKillRow* stageRow = FindStageKill(gameState.storyStage)) ApplyStageKill(*stageRow, boss);
    // Only the first row of the room that applies runs: one kill wins one
    // phase.
    if (const BossRoom* room = FindBossRoom(gameState.roomId)) {
        for (const RoomKillRow& row : room->kills) {
            if (!RoomKillApplies(row)) continue;
            ApplyRoomKill(row);
            break;
        }
    }
    PlayFieldSound(kSndDefeated);
    playerStatus.playerHurt = 0;
}

// Beyond the drops and the flash: the end of a guardian or story-boss fight,
// and what is left of the dead record.
void EndFightsOnKill(int32_t slot) {
    EndGuardianFight(slot);
    // Read again: a guardian record cleared above counts as kind 0.
    RoomEnemy& enemy = field.roomEnemies[slot];
    const BossKind* boss = FindBossKind(enemy.kind);
    switch (boss != nullptr ? boss->death : KillClearsRecord) {
    case KillEndsStoryFight:
        // Killed outside its fight the boss keeps its record, hit points
        // at 0 or below, and each later hit kills it again.
        if (bossFight.bossFightActive == 1) KillStoryBoss(enemy);
        break;
    case KillTakesOutOfPlay:
        enemy.state = EnemyInactive;
        break;
    case KillClearsRecord:
        memset(&enemy, 0, sizeof enemy);
        break;
    }
}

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

// The dimension ball (of the bosses of rooms 86 and 153) sends the hero back
// to the start of the room instead of hurting him; room 153 has a start of
// its own.
constexpr int32_t kWarpRoom = 153;
constexpr float kWarpX153 = 400.0f, kWarpY153 = 40.0f;
constexpr float kWarpX = 100.0f, kWarpY = 215.0f;

// Bullets the tonfa cannot parry: beams, walls and other bullets that are
// not objects in flight.
constexpr int32_t kUnparriableKinds[] = {kBulletMeiru,       kBulletKamaitachi, kBulletShockwave,   kBulletPhoenix,
                                         kBulletHugeBigBall, kBulletMedo,       kBulletBlackPhoenix};

bool IsParriable(int32_t kind) {
    for (int32_t k : kUnparriableKinds) {
        if (k == kind) return false;
    }
    return true;
}

void EndShotAfterHit(PlayerShot& shot, const FormAttack& attack) {
    if (attack.afterHit == ShotEndsOnHit) shot.active = 0;
    if (attack.afterHit == ShotEndsUnlessSpecial && playerStatus.specialActive != 1 && hero.shotTimer <= 0) {
        shot.active = 0;
    }
}

void Shield(PlayerShot& shot, RoomEnemy& enemy, ShieldOutcome outcome) {
    shot.active = 0;
    shot.age = 0;
    hero.shotTimer = 0;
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
    const float from = attack.knockbackFromShot ? shot.x : hero.playerX;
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
    screenShake.shakeActive = screenShake.shakeFrame = screenShake.shakeDuration = screenShake.shakeAmplitude = screenShake.shakeOffsetX = screenShake.shakeOffsetY = 0;
    EndFightsOnKill(slot);
    PlayFieldSound(kSndEnemyVanish);
}

// Steps 3 to 7 for one shot and one live enemy.
ShotOutcome TestShotOnEnemy(int32_t slot, PlayerShot& shot, const TakenEnemy& taken, const AttackNow& attack) {
    RoomEnemy& enemy = field.roomEnemies[slot];
    const BossKind* boss = FindBossKind(enemy.kind);
    if (IsShotProof(enemy.kind, boss) || enemy.hurt != 0) return ShotMissed;
    if (!CirclesOverlap(shot.x, shot.y, attack.radius, taken.x, taken.y, taken.radius)) return ShotMissed;
    const ShieldOutcome shield = ShieldOf(enemy, boss);
    if (shield != ShieldNone) {
        Shield(shot, enemy, shield);
        return ShotShielded;
    }
    // Some bosses answer a hit before it hurts them.
    if (boss != nullptr && boss->onShotHit != nullptr) boss->onShotHit(slot);
    enemy.hp -= playerStatus.attackPower;
    enemy.hurt = 1;
    if (enemy.knockbackOnHit == 1) KnockBack(enemy, shot, *attack.table);
    ShotOutcome outcome = ShotHurt;
    if (enemy.hp <= 0 && enemy.hp > kDeathFloor) {
        Kill(slot, shot, taken);
        outcome = ShotKilled;
    } else {
        PlayFieldSound(attack.table->hitSound);
        hero.hitStopFrames = attack.table->hitStopFrames;
    }
    EndShotAfterHit(shot, *attack.table);
    return outcome;
}

// The parry: the tonfa destroys the bullets its circle touches.
void ParryBullets(const PlayerShot& shot, const AttackNow& attack) {
    if (attack.form != PlayerForm::Mafia) return;
    for (EnemyBullet& bullet : field.enemyBullets) {
        if (bullet.active != 1 || !IsParriable(bullet.kind)) continue;
        if (!CirclesOverlap(shot.x, shot.y, kParryRadius, bullet.x, bullet.y, bullet.radius)) continue;
        bullet.active = 0;
        PlayFieldSound(kSndParry);
        hero.bulletParried = 1;
    }
}

bool Touches(float x, float y, float radius) {
    float dx = x - hero.playerX;
    float dy = y - hero.playerY;
    float reach = radius + kHeroBodyRadius;
    return VecLengthSq(dx, dy) < reach * reach;
}

void CancelRun() {
    hero.playerSpeedX = 0.0f;
    hero.playerMoveX = 0.0f;
    playerStatus.playerSliding = 0;
    hero.slideFrames = kSlideFramesIdle;
}

void StartHeroHurt() {
    hero.playerVelocityY = 0.0f;
    playerStatus.playerHurt = 1;
    playerStatus.knockbackActive = 1;
    hero.invincibleFrames = kHurtInvincibleFrames;
}

// The hero at 0 hit points is defeated.
bool HeroDefeated() {
    if (playerStatus.playerHp > 0) return false;
    playerStatus.playerHp = 0;
    PlayFieldSound(kSndDefeated);
    return true;
}

// The enemies' touch: true when it defeated the hero.
bool TouchHero(RoomEnemy& enemy, const TakenEnemy& taken, const AttackNow& attack) {
    if (playerStatus.playerHurt != 0 || !Touches(taken.x, taken.y, taken.radius)) return false;
    PlayFieldSound(kSndHurt);
    CancelRun();
    if (hero.playerX >= taken.x) playerStatus.knockbackSide = 1;
    const bool dashing = playerStatus.specialActive == 1 && (attack.form == PlayerForm::Samurai || attack.form == PlayerForm::Mafia);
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
        hero.playerX = kWarpX153;
        hero.playerY = kWarpY153;
    } else {
        hero.playerX = kWarpX;
        hero.playerY = kWarpY;
    }
    DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), 1);
    // No damage and no hurt: several warps may come in one frame.
    playerStatus.knockbackActive = 1;
    if (hero.playerX >= bullet.x) playerStatus.knockbackSide = 1;
    hero.playerVelocityY = 0.0f;
    hero.invincibleFrames = kHurtInvincibleFrames;
}

// The enemy bullets: true when one defeated the hero. Bullets stay active.
bool HitHeroWithBullets() {
    if (playerStatus.playerHurt != 0) return false;
    for (const EnemyBullet& bullet : field.enemyBullets) {
        if (playerStatus.playerHurt != 0) break;
        if (bullet.active != 1 || !Touches(bullet.x, bullet.y, bullet.radius)) continue;
        if (bullet.kind == kBulletDimensionBall) {
            Warp(bullet);
        } else {
            PlayFieldSound(kSndHurt);
            CancelRun();
            playerStatus.playerHp -= bullet.damage;
            if (hero.playerX >= bullet.x) playerStatus.knockbackSide = 1;
            StartHeroHurt();
        }
        if (HeroDefeated()) return true;
    }
    return false;
}

}  // namespace

int32_t ResolveCombat() {
    const AttackNow attack = TakeAttackPower();
    const int32_t count = field.roomEnemyCount < 0 ? 0 : (field.roomEnemyCount > kRoomEnemySlots ? kRoomEnemySlots : field.roomEnemyCount);
    for (int32_t slot = 0; slot < count; ++slot) {
        RoomEnemy& enemy = field.roomEnemies[slot];
        if (enemy.state != EnemyActive) continue;
        const TakenEnemy taken{enemy.x, enemy.y, enemy.radius};
        for (PlayerShot& shot : field.playerShots) {
            if (shot.active != 1) continue;
            if (TestShotOnEnemy(slot, shot, taken, attack) == ShotShielded) return 0;
            ParryBullets(shot, attack);
        }
        if (TouchHero(enemy, taken, attack)) return 1;
    }
    if (HitHeroWithBullets()) return 1;
    if (bossFight.bossDefeatActive == 1) UpdateBossDefeat();
    return 0;
}
