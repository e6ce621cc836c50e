// The boss and guardian fights of rooms 15 to 102 as the room events start
// them, by their set-ups, and passes of the fight.
//
// A fight pass is what one in-game frame does to the fight's records: the
// enemy pass (behaviours, drawing, firing, the room's bullet script and
// the bullet pass), then the motion by velocity; frameCounter and the
// clock then advance as the frame loop advances them (20 ms a pass). The
// hero stands still where the test puts him, so nothing but the fight
// moves, and nothing of combat runs unless a test asks for it.
#pragma once

#include <vector>

#include "action/terrain_pass.h"
#include "enemy_fixture.h"
#include "events/boss_setups.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "world/field.h"

// The fights of rooms 15 to 102, one set-up each.
struct Fight {
    const char* name;
    int32_t roomId;
    BossSetupId setup;
};

inline constexpr Fight kFights[] = {
    {"egg boss", 15, SetupEggBoss},
    {"bat boss", 25, SetupBatBoss},
    {"wall-running robot", 33, SetupRobot},
    {"diver", 53, SetupRuinsBoss},
    {"staff guardian", 67, SetupGuardian67},
    {"ring boss", 69, SetupPeko},
    {"block train", 76, SetupGuardian76},
    {"shaggy egg trio", 78, SetupGuardian78},
    {"diagonal bouncers", 79, SetupGuardian79},
    {"shooting-star core", 80, SetupGuardian80},
    {"propeller", 81, SetupGuardian81},
    {"bouncing box", 83, SetupGuardian83},
    {"ninja", 84, SetupGuardian84},
    {"guard robot", 86, SetupGuardRobot},
    {"grid runner", 97, SetupGuardian97},
    {"band swimmer", 98, SetupGuardian98},
    {"spider", 102, SetupSpider},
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
        // The machines' random choices the same in every run.
        randomState = 1;
        randomSeeded = 1;
    }

    static const Fight& FightIn(int32_t roomId) {
        for (const Fight& f : kFights) {
            if (f.roomId == roomId) return f;
        }
        ADD_FAILURE() << "no fight in room " << roomId;
        return kFights[0];
    }

    // The story stage the fight is fought at.
    static int32_t StageOf(int32_t roomId) { return kBossSetups[FightIn(roomId).setup].stage; }

    // The room's set-up, run as its room script runs it: in the room, at
    // its stage, its intro over (a story boss) or its guardian not beaten
    // yet, the hero far enough in (room 97). The hero stays where he was.
    static void StartFight(int32_t roomId) {
        const BossSetup& setup = kBossSetups[FightIn(roomId).setup];
        gameState.roomId = setup.roomId;
        gameState.storyStage = setup.stage;
        if (setup.flagSet != kNoTest) gameState.eventFlags[setup.flagSet] = 1;
        if (setup.flagClear != kNoTest) gameState.eventFlags[setup.flagClear] = 0;
        const float heroX = hero.playerX;
        if (setup.heroReachesX != kNoTest) hero.playerX = static_cast<float>(setup.heroReachesX);
        bossFight.bossFightActive = 0;
        EXPECT_EQ(RunBossSetup(FightIn(roomId).setup), BossSetupResult::Ran) << "room " << roomId;
        hero.playerX = heroX;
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
