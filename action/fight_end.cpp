// The end of the fights.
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
//
// The guardian rooms, the story stages and the boss rooms are three tables.
#include "action/fight_end.h"

#include <cstring>

#include "action/enemy_bullets.h"
#include "action/in_game.h"
#include "action/player_state.h"
#include "dxlib.h"
#include "events/event_state.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/scene.h"
#include "world/room_enemies.h"

namespace {

constexpr int32_t kBossSlot = 0;
// A table entry that names no slot, flag or actor entry.
constexpr int8_t kNone = -1;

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
        if (roomEnemies[slot].hp > 0) return false;
    }
    return true;
}

void EndGuardianFight(int32_t slot) {
    for (const GuardianRow& row : kGuardianRooms) {
        if (row.roomId != gameState.roomId) continue;
        if (!GuardiansBeaten(row, roomEnemies[slot])) return;
        if (row.zeroDying) memset(&roomEnemies[slot], 0, sizeof(RoomEnemy));
        for (int32_t s = row.zeroFirst; s != kNone && s <= row.zeroLast; ++s) {
            memset(&roomEnemies[s], 0, sizeof(RoomEnemy));
        }
        for (int32_t s = row.offFirst; s != kNone && s <= row.offLast; ++s) roomEnemies[s].state = EnemyInactive;
        bossFightActive = 0;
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
            for (int32_t s = 1; s <= 4; ++s) roomEnemies[s].state = EnemyInactive;
            break;
        case CompanionsZeroed:
            memset(&roomEnemies[1], 0, sizeof(RoomEnemy) * 8);
            break;
        case BossSlotOff:
            roomEnemies[kBossSlot].state = EnemyInactive;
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
    if (row.roomId != gameState.roomId || roomEnemies[kBossSlot].hp > 0) return false;
    if (gameState.eventFlags[row.flag] != 0) return false;
    return row.previousFlag == kNone || gameState.eventFlags[row.previousFlag] == 1;
}

void ApplyRoomKill(const RoomKillRow& row) {
    if (row.end == PhaseWon) {
        PlayFieldSound(kSndHadouBeam);
        bossDefeatActive = 0;
    }
    if (row.storesFall) StoreFall(kRoomFallEntry, roomEnemies[kBossSlot]);
    ClearFirstEnemyBullets(kBossBulletsCleared);
    for (int32_t s = 0; s <= row.offLast; ++s) roomEnemies[s].state = EnemyInactive;
    gameState.eventFlags[row.flag] = 1;
    if (row.end == FightWon) StopMusic();
}

void KillStoryBoss(RoomEnemy& boss) {
    playerStatus.playerStunned = 0;
    boss.vx = boss.knockbackDir == 1 ? kFlingX : -kFlingX;
    boss.vy = kFlingY;
    boss.state = EnemyInactive;
    bossFightActive = 0;
    bossDefeatActive = 1;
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

}  // namespace

void ClearFirstEnemyBullets(int32_t count) {
    if (count > kEnemyBulletSlots) count = kEnemyBulletSlots;
    for (int32_t i = 0; i < count; ++i) enemyBullets[i].active = 0;
}

void EndFightsOnKill(int32_t slot) {
    EndGuardianFight(slot);
    // Read again: a guardian record cleared above counts as kind 0.
    RoomEnemy& enemy = roomEnemies[slot];
    if (IsStoryBoss(enemy.kind)) {
        // Killed outside its fight the boss keeps its record, hit points
        // at 0 or below, and each later hit kills it again.
        if (bossFightActive == 1) KillStoryBoss(enemy);
    } else if (IsBossPart(enemy.kind)) {
        enemy.state = EnemyInactive;
    } else {
        memset(&enemy, 0, sizeof enemy);
    }
}
