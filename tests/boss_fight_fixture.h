// The boss and guardian fights of rooms 15 to 102 as the room events start
// them: their set-up records written straight into the enemy table (the
// room scripts that run the set-ups come later), and passes of the fight.
//
// A fight pass is what one in-game frame does to the fight's records: the
// enemy pass (behaviours, drawing, firing, the room's bullet script and
// the bullet pass), then the motion by velocity; frameCounter and the
// clock then advance as the frame loop advances them (20 ms a pass). The
// hero stands still where the test puts him, so nothing but the fight
// moves, and nothing of combat runs unless a test asks for it.
#pragma once

#include <cstring>
#include <span>
#include <vector>

#include "action/terrain_pass.h"
#include "enemy_fixture.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "world/field.h"

// One record of a fight's set-up.
struct FightRecord {
    int32_t kind, behaviour;
    float x, y, radius, innerRadius;
    int32_t facing, hp;
    uint8_t ignoresTerrain, knockbackOnHit;
    int32_t dropKind = 0, dropCount = 0;
    int32_t state = EnemyActive;
};

// One fight: its room, the story stage it is fought at, its records from
// slot 0, and the slots whose maxHp the set-up writes.
struct Fight {
    const char* name;
    int32_t roomId;
    int32_t stage;
    std::span<const FightRecord> records;
    int32_t maxHpSlots;
};

// The set-up records of the fights, slot by slot.
namespace fight_records {
inline constexpr FightRecord kRoom15[] = {{7, 6, 537, 315, 70, 68, 1, 200, 1, 0}};
inline constexpr FightRecord kRoom25[] = {
    {8, 9, 640, 310, 60, 58, 0, 200, 1, 0},
    {2, 10, -640, -310, 16, 14, 1, 10, 1, 1, 0, 0, EnemyInactive},
    {2, 10, -640, -310, 16, 14, 1, 10, 1, 1, 1, 1, EnemyInactive},
    {2, 10, -640, -310, 16, 14, 1, 10, 1, 1, 0, 0, EnemyInactive},
    {2, 10, -640, -310, 16, 14, 1, 10, 1, 1, 1, 1, EnemyInactive},
};
inline constexpr FightRecord kRoom33[] = {{11, 14, 516, 456, 24, 22, 0, 350, 1, 0}};
inline constexpr FightRecord kRoom53[] = {{21, 21, 1100, 500, 70, 70, 0, 600, 1, 0}};
inline constexpr FightRecord kRoom67[] = {
    {23, 22, 560, 208, 30, 28, 1, 350, 1, 0},
    {24, 0, 2000, 150, 63, 61, 1, -310, 1, 0},
};
inline constexpr FightRecord kRoom69[] = {
    {25, 23, 727, 722, 75, 73, 0, 1000, 1, 0}, {26, 0, 2000, 456, 16, 14, 0, -310, 1, 0},
    {26, 0, 2000, 456, 16, 14, 0, -310, 1, 0}, {26, 0, 2000, 456, 16, 14, 0, -310, 1, 0},
    {26, 0, 2000, 456, 16, 14, 0, -310, 1, 0}, {26, 0, 2000, 456, 16, 14, 0, -310, 1, 0},
    {26, 0, 2000, 456, 16, 14, 0, -310, 1, 0}, {26, 0, 2000, 456, 16, 14, 0, -310, 1, 0},
    {26, 0, 2000, 456, 16, 14, 0, -310, 1, 0},
};
inline constexpr FightRecord kRoom76[] = {
    {30, 25, 1500, 288, 32, 30, 1, 300, 1, 0},  {27, 25, 700, 304, 16, 14, 1, -310, 1, 0},
    {27, 25, 900, 304, 16, 14, 1, -310, 1, 0},  {27, 25, 1100, 304, 16, 14, 1, -310, 1, 0},
    {27, 25, 1300, 304, 16, 14, 1, -310, 1, 0},
};
inline constexpr FightRecord kRoom78[] = {
    {31, 4, 400, 288, 32, 30, 1, 250, 0, 0},
    {31, 31, 320, 288, 32, 30, 1, 250, 0, 0},
    {31, 1, 500, 288, 32, 30, 1, 250, 0, 0},
};
inline constexpr FightRecord kRoom79[] = {
    {32, 26, 500, 150, 24, 22, 1, 200, 1, 0},
    {32, 26, 80, 180, 24, 22, 1, 200, 1, 0},
    {32, 26, 560, 400, 24, 22, 1, 200, 1, 0},
    {32, 26, 320, 238, 24, 22, 1, 200, 1, 0},
};
inline constexpr FightRecord kRoom80[] = {
    {33, 27, 545, 208, 32, 30, 1, 300, 1, 0},
    {19, 20, 500, 208, 20, 18, 1, -310, 1, 0},
};
inline constexpr FightRecord kRoom81[] = {{34, 28, 500, 280, 32, 30, 1, 350, 1, 1}};
inline constexpr FightRecord kRoom83[] = {{35, 29, 450, 304, 20, 18, 1, 300, 1, 0}};
inline constexpr FightRecord kRoom84[] = {{36, 30, 560, 208, 32, 30, 1, 400, 1, 0}};
inline constexpr FightRecord kRoom86[] = {{37, 32, 500, 456, 24, 22, 0, 1300, 1, 0}};
inline constexpr FightRecord kRoom97[] = {{43, 34, 1000, 1000, 40, 38, 1, 750, 1, 0}};
inline constexpr FightRecord kRoom98[] = {{44, 35, 538, 448, 50, 48, 1, 850, 1, 0}};
inline constexpr FightRecord kRoom102[] = {
    {45, 36, 500, 360, 75, 73, 0, 1500, 1, 0},
    {46, 0, 500, 240, -12, -12, 0, -310, 1, 0},
    {47, 0, 500, -1000, 170, 168, 0, -310, 1, 0},
};
}  // namespace fight_records

inline constexpr Fight kFights[] = {
    {"egg boss", 15, 4, fight_records::kRoom15, 1},
    {"bat boss", 25, 7, fight_records::kRoom25, 1},
    {"wall-running robot", 33, 9, fight_records::kRoom33, 1},
    {"diver", 53, 11, fight_records::kRoom53, 1},
    {"staff guardian", 67, 13, fight_records::kRoom67, 1},
    {"ring boss", 69, 13, fight_records::kRoom69, 1},
    {"block train", 76, 15, fight_records::kRoom76, 1},
    {"shaggy egg trio", 78, 15, fight_records::kRoom78, 3},
    {"diagonal bouncers", 79, 15, fight_records::kRoom79, 4},
    {"shooting-star core", 80, 15, fight_records::kRoom80, 1},
    {"propeller", 81, 15, fight_records::kRoom81, 1},
    {"bouncing box", 83, 15, fight_records::kRoom83, 1},
    {"ninja", 84, 15, fight_records::kRoom84, 1},
    {"guard robot", 86, 15, fight_records::kRoom86, 1},
    {"grid runner", 97, 17, fight_records::kRoom97, 1},
    {"band swimmer", 98, 17, fight_records::kRoom98, 1},
    {"spider", 102, 17, fight_records::kRoom102, 1},
};

// A run of passes that began in the same aiState of slot 0.
struct StateRun {
    int32_t state;
    int passes;
    bool operator==(const StateRun&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const StateRun& run) {
    return out << run.state << "x" << run.passes;
}

// What one fight pass left.
struct PassLog {
    int32_t stateBefore;  // slot 0's aiState when the pass began
    int32_t timerBefore;
    int32_t state, timer, count;
    float x, y, vx, vy;
    uint8_t stunned;
    int32_t frame;  // frameCounter during the pass
};

class BossFightTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ResetBossFight();
        playerStatus = PlayerStatus{};
        playerStatus.playerHp = 60;
        hero.playerVelocityY = 0.0f;  // standing
    }

    static const Fight& FightIn(int32_t roomId) {
        for (const Fight& f : kFights) {
            if (f.roomId == roomId) return f;
        }
        ADD_FAILURE() << "no fight in room " << roomId;
        return kFights[0];
    }

    // The set-up: the room and stage, the records in slots 0 onwards (all
    // the rest of a record zero), the count, slot 0's machine at its start,
    // the fight raised and maxHp written.
    static void StartFight(int32_t roomId) {
        const Fight& f = FightIn(roomId);
        gameState.roomId = f.roomId;
        gameState.storyStage = f.stage;
        int32_t slot = 0;
        for (const FightRecord& r : f.records) {
            RoomEnemy& e = field.roomEnemies[slot++];
            std::memset(&e, 0, sizeof e);
            e.state = r.state;
            e.kind = r.kind;
            e.behaviour = r.behaviour;
            e.x = r.x;
            e.y = r.y;
            e.radius = r.radius;
            e.innerRadius = r.innerRadius;
            e.facing = r.facing;
            e.hp = r.hp;
            e.ignoresTerrain = r.ignoresTerrain;
            e.knockbackOnHit = r.knockbackOnHit;
            e.dropKind = r.dropKind;
            e.dropCount = r.dropCount;
        }
        field.roomEnemyCount = slot;
        field.roomEnemies[0].aiState = 0;
        field.roomEnemies[0].aiTimer = 0;
        bossFight.bossFightActive = 1;
        for (int32_t i = 0; i < f.maxHpSlots; ++i) field.roomEnemies[i].maxHp = field.roomEnemies[i].hp;
    }

    static RoomEnemy& Boss() { return field.roomEnemies[0]; }

    // One pass of the fight.
    static PassLog FightPass() {
        PassLog log{};
        log.stateBefore = Boss().aiState;
        log.timerBefore = Boss().aiTimer;
        log.frame = frameCounter;
        UpdateRoomEnemies();
        MoveRoomEnemies();
        frameCounter += 1;
        HeadlessAdvanceClock(20);
        const RoomEnemy& b = Boss();
        log.state = b.aiState;
        log.timer = b.aiTimer;
        log.count = b.aiCount;
        log.x = b.x;
        log.y = b.y;
        log.vx = b.vx;
        log.vy = b.vy;
        log.stunned = playerStatus.playerStunned;
        return log;
    }

    static std::vector<PassLog> FightPasses(int passes) {
        std::vector<PassLog> logs;
        for (int i = 0; i < passes; ++i) logs.push_back(FightPass());
        return logs;
    }

    // Passes until slot 0 has gone through `states` state changes (at most
    // `limit` passes).
    static std::vector<PassLog> FightThroughStates(int states, int limit) {
        std::vector<PassLog> logs;
        int changes = 0;
        while (changes < states && static_cast<int>(logs.size()) < limit) {
            logs.push_back(FightPass());
            if (logs.back().state != logs.back().stateBefore) ++changes;
        }
        return logs;
    }

    // The passes grouped by the state each began in.
    static std::vector<StateRun> Runs(const std::vector<PassLog>& logs) {
        std::vector<StateRun> runs;
        for (const PassLog& log : logs) {
            if (runs.empty() || runs.back().state != log.stateBefore) {
                runs.push_back(StateRun{log.stateBefore, 0});
            }
            runs.back().passes += 1;
        }
        return runs;
    }

    // The states the runs began in, in order.
    static std::vector<int32_t> States(const std::vector<StateRun>& runs) {
        std::vector<int32_t> states;
        for (const StateRun& r : runs) states.push_back(r.state);
        return states;
    }

    // first, first + 1, ..., last.
    static std::vector<int32_t> StatesFromTo(int32_t first, int32_t last) {
        std::vector<int32_t> states;
        for (int32_t s = first; s <= last; ++s) states.push_back(s);
        return states;
    }

    // The index of the first pass at or after `from` that began in `state`.
    static size_t FirstPassIn(const std::vector<PassLog>& logs, int32_t state, size_t from = 0) {
        for (size_t i = from; i < logs.size(); ++i) {
            if (logs[i].stateBefore == state) return i;
        }
        return logs.size();
    }
};
