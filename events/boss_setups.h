// The boss and guardian set-ups: the guarded blocks of the room scripts that
// start every fight of the game by writing the fight's enemy records into
// the room's enemy table and raising bossFightActive.
//
// There are 37 set-ups in 35 rooms (rooms 150 and 170 fight one boss in
// phases, one set-up each). Story bosses run theirs in the frame their
// intro event ends, guardians theirs on entering the room at their stage,
// the later phases after a 60-frame pause in which the next phase blinks.
// The fight music is the intro's business (or the room's own music); the
// fight's end is the combat resolution's.
#pragma once

#include <cstdint>
#include <span>

#include "action/effects.h"
#include "world/field.h"

enum BossSetupId : int32_t {
    SetupTrainerRematch,    // room 10
    SetupEggBoss,           // room 15
    SetupBatBoss,           // room 25
    SetupRobot,             // room 33
    SetupRuinsBoss,         // room 53
    SetupGuardian54,
    SetupGuardian55,
    SetupGuardian56,
    SetupGuardian57,
    SetupGuardian64,
    SetupGuardian67,
    SetupPeko,              // room 69
    SetupGuardian74,
    SetupGuardian75,
    SetupGuardian76,
    SetupGuardian78,
    SetupGuardian79,
    SetupGuardian80,
    SetupGuardian81,
    SetupGuardian83,
    SetupGuardian84,
    SetupGuardRobot,        // room 86
    SetupGuardian96,
    SetupGuardian97,
    SetupGuardian98,
    SetupSpider,            // room 102
    SetupWarrior,           // room 135
    SetupLady,              // room 147
    SetupKnightFirst,       // room 150, phase 1
    SetupKnightSecond,      // room 150, phase 2
    SetupKnightFinal,       // room 150, phase 3
    SetupMother,            // room 153
    SetupGuardian163,
    SetupGuardian165,
    SetupLastBossFirst,     // room 170, phase 1
    SetupLastBossSecond,    // room 170, phase 2
    SetupLastBossThird,     // room 171
    kBossSetupCount
};

// A guard value that is not tested.
constexpr int16_t kNoTest = -1;

// One record a set-up writes; the rest of the RoomEnemy is zero. Rows name
// their fields; those a row leaves out take the values most records share.
struct BossRecord {
    uint8_t state = EnemyActive;           // EnemyInactive for a record that waits outside the room
    int8_t kind;                           // EnemyKind
    int8_t behaviour;                      // EnemyBehaviour
    int8_t positionSlot = kNoTest;         // kNoTest, or the actor slot whose position the record takes
    int16_t x, y;                          // unused with a positionSlot
    int16_t radius, innerRadius;
    uint8_t facing;                        // 1 faces left
    int16_t hp;                            // kNeverKilledHp for the parts that are hurt but never killed
    uint8_t ignoresTerrain = 1;
    uint8_t knockbackOnHit = 0;
    DropKind dropKind = DropNothing;
    uint8_t dropCount = 0;
};

// One set-up: its guard, its records in slot order and the slots whose
// maxHp it writes. Rows name their fields; a guard a row leaves out is not
// tested.
struct BossSetup {
    BossSetupId id;                        // its row in kBossSetups
    int16_t roomId;
    int16_t stage = kNoTest;               // storyStage == this, or kNoTest
    int16_t flagSet = kNoTest;             // eventFlags[flagSet] == 1 (the intro, or the phase before), or kNoTest
    int16_t flagClear = kNoTest;           // eventFlags[flagClear] == 0 (won, guardian beaten, phase over), or kNoTest
    int16_t heroReachesX = kNoTest;        // playerX >= this, or kNoTest
    bool pauseFirst = false;               // a later phase: 60 frames of pause first
    bool storyBoss = false;                // keeps the dumpling counts for a retry
    bool clearsBullets = false;            // every enemy bullet removed
    std::span<const BossRecord> records;   // written to slots 0 .. size - 1
    int8_t maxHpSlots;                     // slots 0 .. maxHpSlots - 1 get maxHp = hp
};

extern const BossSetup kBossSetups[kBossSetupCount];

// The pause between two phases, counted in eventState.choiceCursor.
constexpr int32_t kPhasePauseFrames = 60;

// What a set-up did in this frame, so the room draws the matching pictures.
enum class BossSetupResult : uint8_t {
    NotDue,       // its guard failed (or a fight runs): nothing happened
    PauseShown,   // a phase pause frame whose frameCounter is even: the next phase blinks on
    PauseHidden,  // a phase pause frame whose frameCounter is odd: the next phase blinks off
    Ran,          // the fight started: draw the new records once, since the enemies were drawn already
};

// The set-up block: in a frame in which no fight runs and its guard holds,
// snapshots the dumpling counts (story bosses), writes its records into
// slots 0 .. n - 1 of the enemy table with the count n, removes every enemy
// bullet (the late set-ups), starts slot 0's behaviour from its beginning,
// raises bossFightActive and writes maxHp. A later phase first counts its
// 60-frame pause.
BossSetupResult RunBossSetup(BossSetupId id);

// The guard of a set-up alone (the fight flag aside).
bool BossSetupGuardHolds(const BossSetup& setup);
// The enemy record a set-up record becomes.
RoomEnemy MakeBossEnemy(const BossRecord& record);
