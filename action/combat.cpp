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
// back from its template.

constexpr int32_t kBossSlot = 0;
// A table entry that names no slot, flag or actor entry.
constexpr int8_t kNone = -1;

// The first `count` enemy bullets end: the fight's leftovers vanish.
void ClearFirstEnemyBullets(int32_t count) {
    if (count > kEnemyBulletSlots) count = kEnemyBulletSlots;
    for (int32_t i = 0; i < count; ++i) field.enemyBullets[i].active = 0;
}

// ---- Guardian rooms ---------------------------------------------------------

// How a guardian room knows that its fight is won.
enum GuardianWinTest : int32_t {
    // The dying enemy is the room's kind-16 guardian.
    DyingIsKind16,
    // Every slot of downFirst..downLast has 0 hit points or fewer.
    SlotsAllDown,
};

constexpr int32_t kGuardianKind = 16;

// One guardian room. Constant data; the rows do not look at
// bossFightActive.
struct GuardianRow {
    int16_t roomId;
    GuardianWinTest test;
    int8_t downFirst, downLast;  // SlotsAllDown
    bool zeroDying;              // the dying enemy's record is cleared
    int8_t zeroFirst, zeroLast;  // these records are cleared (kNone: none)
    int8_t offFirst, offLast;    // these records get state 0 (kNone: none)
    int16_t flag;                // eventFlags index: the guardian is beaten
    int16_t bulletsCleared;      // the first N enemy bullets end
};

constexpr GuardianRow kGuardianRooms[] = {
    {54, DyingIsKind16, kNone, kNone, true, kNone, kNone, kNone, kNone, 40, 0},
    {55, SlotsAllDown, 0, 1, true, kNone, kNone, 0, 1, 42, 0},
    {56, SlotsAllDown, 0, 1, true, kNone, kNone, 0, 1, 44, 0},
    {57, SlotsAllDown, 0, 0, false, 0, 1, kNone, kNone, 46, 0},
    {64, SlotsAllDown, 0, 1, false, 0, 1, kNone, kNone, 60, 0},
    {67, SlotsAllDown, 0, 0, false, 0, 1, kNone, kNone, 62, 16},
    {74, SlotsAllDown, 0, 0, false, 0, 0, kNone, kNone, 77, 300},
    {75, SlotsAllDown, 0, 0, false, 0, 0, kNone, kNone, 79, 300},
    {76, SlotsAllDown, 0, 0, false, 0, 4, kNone, kNone, 81, 0},
    {78, SlotsAllDown, 0, 2, false, 0, 2, kNone, kNone, 83, 0},
    {79, SlotsAllDown, 0, 3, false, 0, 3, kNone, kNone, 85, 0},
    {80, SlotsAllDown, 0, 0, false, 0, 1, kNone, kNone, 87, 50},
    {81, SlotsAllDown, 0, 0, false, 0, 0, kNone, kNone, 89, 50},
    {83, SlotsAllDown, 0, 0, false, 0, 0, kNone, kNone, 91, 0},
    {84, SlotsAllDown, 0, 0, false, 0, 0, kNone, kNone, 93, 100},
    {96, SlotsAllDown, 0, 3, false, 0, 3, kNone, kNone, 105, 100},
    {97, SlotsAllDown, 0, 0, false, 0, 0, kNone, kNone, 107, 0},
    {98, SlotsAllDown, 0, 0, false, 0, 0, kNone, kNone, 109, 100},
    {163, SlotsAllDown, 0, 0, false, 0, 0, kNone, kNone, 169, 400},
    {165, SlotsAllDown, 0, 0, false, 0, 0, kNone, kNone, 171, 400},
};

bool GuardiansBeaten(const GuardianRow& row, const RoomEnemy& dying) {
    if (row.test == DyingIsKind16) return dying.kind == kGuardianKind;
    for (int32_t slot = row.downFirst; slot <= row.downLast; ++slot) {
        if (field.roomEnemies[slot].hp > 0) return false;
    }
    return true;
}

void EndGuardianFight(int32_t slot) {
    for (const GuardianRow& row : kGuardianRooms) {
        if (row.roomId != gameState.roomId) continue;
        if (!GuardiansBeaten(row, field.roomEnemies[slot])) return;
        if (row.zeroDying) memset(&field.roomEnemies[slot], 0, sizeof(RoomEnemy));
        for (int32_t s = row.zeroFirst; s != kNone && s <= row.zeroLast; ++s) {
            memset(&field.roomEnemies[s], 0, sizeof(RoomEnemy));
        }
        for (int32_t s = row.offFirst; s != kNone && s <= row.offLast; ++s) field.roomEnemies[s].state = EnemyInactive;
        bossFight.bossFightActive = 0;
        gameState.eventFlags[row.flag] = 1;
        ClearFirstEnemyBullets(row.bulletsCleared);
        return;
    }
}

// ---- Story bosses -----------------------------------------------------------

// The story bosses' kinds: their death ends a fight only while one runs.
constexpr int32_t kStoryBossKinds[] = {7, 8, 11, 21, 25, 37, 45, 50, 51, 52, 53, 54, 55, 58, 64, 65, 66};

bool IsStoryBoss(int32_t kind) {
    for (int32_t boss : kStoryBossKinds) {
        if (boss == kind) return true;
    }
    return false;
}

// The parts of the room-150 boss's last phase: a kill takes them out of
// play but keeps their records.
constexpr int32_t kBossPartKinds[] = {56, 57};

bool IsBossPart(int32_t kind) {
    for (int32_t part : kBossPartKinds) {
        if (part == kind) return true;
    }
    return false;
}

// The fling of a beaten story boss, px/s: up and away from the hero.
constexpr float kFlingX = 90.0f;
constexpr float kFlingY = -380.0f;

// The bullets a story boss's death clears.
constexpr int32_t kBossBulletsCleared = 400;

// What a story stage's boss death does to the room's other records.
enum StageRecordsRule : int32_t {
    RecordsKept,
    CompanionsOff,     // state 0 in slots 1 to 4
    CompanionsZeroed,  // slots 1 to 8 cleared
    BossSlotOff,       // state 0 in slot 0
    BossStopsDead,     // the dying boss is not flung
};

// One story stage at a boss's death. Constant data.
struct StageKillRow {
    int32_t stage;
    int32_t bulletsCleared;
    StageRecordsRule records;
    int8_t fallEntry;  // actor entry that takes the boss's position (kNone: none)
    int32_t newStage;
};

constexpr StageKillRow kStageKills[] = {
    {4, 0, RecordsKept, 4, 5},
    {7, kBossBulletsCleared, CompanionsOff, kNone, 8},
    {9, kBossBulletsCleared, RecordsKept, kNone, 10},
    {11, kBossBulletsCleared, RecordsKept, kNone, 12},
    {13, kBossBulletsCleared, CompanionsZeroed, kNone, 14},
    {15, kBossBulletsCleared, BossSlotOff, 4, 16},
    {17, kBossBulletsCleared, BossStopsDead, kNone, 18},
    {19, kBossBulletsCleared, BossSlotOff, 6, 20},
};

// How a boss room's kill ends.
enum RoomKillEnd : int32_t {
    // The fight is won: the music stops and the defeat sequence runs.
    FightWon,
    // A phase is won: the next phase's set-up follows, so the music goes on
    // and there is no fall.
    PhaseWon,
};

// The rooms whose bosses count by flags. A row applies while slot 0 has 0
// hit points or fewer, its own flag is 0 and the flag before it (the
// previous phase) is 1; only the first row that applies runs, so one kill
// wins one phase. Constant data.
struct RoomKillRow {
    int16_t roomId;
    int16_t previousFlag;  // kNone: none
    int16_t flag;
    RoomKillEnd end;
    int8_t offLast;        // state 0 in slots 0 .. offLast
    bool storesFall;       // actor entry 6 takes slot 0's position
};

constexpr int32_t kRoomFallEntry = 6;

constexpr RoomKillRow kRoomKills[] = {
    {10, kNone, 143, FightWon, 0, true},
    {147, kNone, 148, FightWon, 3, true},
    {150, kNone, 154, PhaseWon, 0, false},
    {150, 154, 155, PhaseWon, 0, false},
    {150, 155, 156, FightWon, 2, true},
    {153, kNone, 161, FightWon, 0, true},
    {170, kNone, 174, PhaseWon, 0, true},
    {170, 174, 175, FightWon, 0, true},
    {171, kNone, 179, FightWon, 0, true},
};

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
    if (row.fallEntry != kNone) StoreFall(row.fallEntry, boss);
    gameState.storyStage = row.newStage;
    StopMusic();
}

bool RoomKillApplies(const RoomKillRow& row) {
    if (row.roomId != gameState.roomId || field.roomEnemies[kBossSlot].hp > 0) return false;
    if (gameState.eventFlags[row.flag] != 0) return false;
    return row.previousFlag == kNone || gameState.eventFlags[row.previousFlag] == 1;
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
    for (const StageKillRow& row : kStageKills) {
        if (row.stage != gameState.storyStage) continue;
        ApplyStageKill(row, boss);
        break;
    }
    for (const RoomKillRow& row : kRoomKills) {
        if (!RoomKillApplies(row)) continue;
        ApplyRoomKill(row);
        break;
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
    if (IsStoryBoss(enemy.kind)) {
        // Killed outside its fight the boss keeps its record, hit points
        // at 0 or below, and each later hit kills it again.
        if (bossFight.bossFightActive == 1) KillStoryBoss(enemy);
    } else if (IsBossPart(enemy.kind)) {
        enemy.state = EnemyInactive;
    } else {
        memset(&enemy, 0, sizeof enemy);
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
    if (IsShotProof(enemy.kind) || enemy.hurt != 0) return ShotMissed;
    if (!CirclesOverlap(shot.x, shot.y, attack.radius, taken.x, taken.y, taken.radius)) return ShotMissed;
    const ShieldOutcome shield = ShieldOf(enemy);
    if (shield != ShieldNone) {
        Shield(shot, enemy, shield);
        return ShotShielded;
    }
    const RoomEnemy& first = field.roomEnemies[0];
    if (slot == 0 && first.kind == kSplitBossKind && first.aiState == kSplitBossState) {
        for (int32_t orb = kSplitOrbFirst; orb <= kSplitOrbLast; ++orb) field.roomEnemies[orb].state = EnemyInactive;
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
        if (bullet.kind == kWarpBulletKind) {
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
