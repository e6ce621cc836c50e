// Combat resolution: shots against enemies, enemies and bullets against the
// hero; and the rows through which the boss and guardian families
// (action/bosses/) tell it how their fights guard, heal and end.
#pragma once

#include <cstdint>

// Once per in-game frame in scene InGame; 1 in the frame in which the
// hero's hit points reach 0, else 0.
int32_t ResolveCombat();

// ---- What the boss families tell combat -------------------------------------

// A row entry that names no slot, flag or actor entry.
constexpr int8_t kNoEntry = -1;

// A boss in some of its states turns a shot away, or even feeds on it.
enum ShieldOutcome : int32_t {
    ShieldNone,
    ShieldGuard,  // the shot is spent, the boss is not hurt
    ShieldHeal,   // as a guard, and the boss gains the attack power
};

constexpr int32_t kAnyAiState = -1;

// One state in which a kind guards or heals. Constant data; the first row
// of the kind that matches counts.
struct ShieldRow {
    int32_t aiState;     // kAnyAiState: every state
    int32_t minAiTimer;  // the state guards only from this timer on
    ShieldOutcome outcome;
};

// What a kill leaves of a kind's record.
enum KillRule : int32_t {
    // Cleared whole, so that only streaming can bring the enemy back.
    KillClearsRecord,
    // A story boss: while its fight runs the kill ends the fight (flung up
    // and away, the defeat sequence); outside a fight the record is kept,
    // hit points at 0 or below, and each later hit kills it again.
    KillEndsStoryFight,
    // Out of play, the record kept: state 0 only.
    KillTakesOutOfPlay,
};

// How a guardian room knows that its fight is won.
enum GuardianWinTest : int32_t {
    // The dying enemy is of the row's `dyingKind`.
    DyingIsOfKind,
    // Every slot of downFirst..downLast has 0 hit points or fewer.
    SlotsAllDown,
};

// A guardian room's end: when a kill there wins the fight, the listed
// records are cleared or taken out of play, the fight ends, the room's flag
// is set (so its set-up never runs again) and the room's leftover bullets
// vanish. Constant data; the row does not look at bossFightActive.
struct GuardianRow {
    GuardianWinTest test;
    int32_t dyingKind = 0;                                 // DyingIsOfKind: EnemyKind
    int8_t downFirst = kNoEntry, downLast = kNoEntry;      // SlotsAllDown
    bool zeroDying = false;                                // the dying enemy's record is cleared
    int8_t zeroFirst = kNoEntry, zeroLast = kNoEntry;      // these records are cleared
    int8_t offFirst = kNoEntry, offLast = kNoEntry;        // these records get state 0
    int16_t flag;                                          // eventFlags index: the guardian is beaten
    int16_t bulletsCleared = 0;                            // the first N enemy bullets end
};

// What a story boss's death does to the room's other records.
enum StageRecordsRule : int32_t {
    RecordsKept,
    CompanionsOff,     // state 0 in slots 1 to 4
    CompanionsZeroed,  // slots 1 to 8 cleared
    BossSlotOff,       // state 0 in slot 0
    BossStopsDead,     // the dying boss is not flung
};

// The story boss of a stage dies in its fight: the leftover bullets vanish,
// the records are dealt with, the fall position may be stored for the
// defeat sequence, the stage advances and the music stops. Constant data.
struct StageKillRow {
    int32_t stage;
    int32_t bulletsCleared;
    StageRecordsRule records;
    int8_t fallEntry;  // actor entry that takes the boss's position (kNoEntry: none)
    int32_t newStage;
};

// The bullets a story boss's death clears.
constexpr int32_t kBossBulletsCleared = 400;

// How a boss room's kill ends.
enum RoomKillEnd : int32_t {
    // The fight is won: the music stops and the defeat sequence runs.
    FightWon,
    // A phase is won: the next phase's set-up follows, so the music goes on
    // and there is no fall.
    PhaseWon,
};

// A room whose boss counts by flags. A row applies while slot 0 has 0 hit
// points or fewer, its own flag is 0 and the flag before it (the previous
// phase) is 1; only the first row of the room that applies runs, so one
// kill wins one phase. Constant data.
struct RoomKillRow {
    int16_t previousFlag;  // kNoEntry: none
    int16_t flag;
    RoomKillEnd end;
    int8_t offLast;        // state 0 in slots 0 .. offLast
    bool storesFall;       // actor entry 6 takes slot 0's position
};
