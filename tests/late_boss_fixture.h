// The fights of the late bosses (rooms 135, 10, 147, 150, 153, 165, 170 and
// 171) on the enemy field, without their rooms' events.
//
// A fight starts from its set-up records as the room's set-up writes them:
// slot 0 the boss, the next slots its companions, every record live, still
// ignoring the terrain, counters at 0, the boss's maxHp its hit points, the
// fight flag raised and, in the story fights from room 147 on (not the
// guardian of room 165), every bullet cleared.
// A pass of the fight is the part of the in-game frame the bosses live in:
// the shake, the enemy pass with its bullets, and the enemies' motion by
// their velocities; the clock moves 20 ms a pass and frameCounter counts the
// passes (it holds the pass's number less one while the pass runs, as the
// frame loop counts a pass after it). The hero stands where a test puts him,
// on the ground (vertical speed 0), unless it moves him.
#pragma once

#include <cstring>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "action/bosses/pillar_storm.h"
#include "action/combat.h"
#include "action/terrain_pass.h"
#include "enemy_fixture.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/shake.h"

// One record of a fight's set-up.
struct FightRecord {
    int32_t kind, behaviour;
    float x, y, radius;
    int32_t facing, hp;
};

// The set-ups of the late fights.
inline constexpr FightRecord kHoroFight[] = {{50, 38, 400.0f, 425.0f, 16.0f, 0, 2300}};
inline constexpr FightRecord kTekkenFight[] = {{51, 39, 400.0f, 304.0f, 16.0f, 0, 2500}};
inline constexpr FightRecord kLadyFight[] = {
    {52, 40, 456.0f, 278.0f, 24.0f, 1, 2300},
    {67, 0, 456.0f, 2000.0f, 24.0f, 0, 1},
    {67, 0, 456.0f, 2000.0f, 24.0f, 0, 1},
    {67, 0, 456.0f, 2000.0f, 24.0f, 0, 1},
};
inline constexpr FightRecord kKnightFirstFight[] = {{53, 41, 530.0f, 359.0f, 30.0f, 1, 700}};
inline constexpr FightRecord kKnightSecondFight[] = {{54, 42, 400.0f, 320.0f, 60.0f, 1, 1700}};
inline constexpr FightRecord kKnightFinalFight[] = {
    {55, 43, 400.0f, 190.0f, 100.0f, 1, 2500},
    {56, 0, 510.0f, 220.0f, 50.0f, 1, 1700},
    {57, 0, 290.0f, 220.0f, 50.0f, 1, 1700},
};
inline constexpr FightRecord kMotherFight[] = {{58, 44, 560.0f, 430.0f, 62.0f, 1, 4000}};
inline constexpr FightRecord kGoldEggFight[] = {{63, 45, 74.0f, 248.0f, 75.0f, 1, 1300}};
inline constexpr FightRecord kLastBossFirstFight[] = {{64, 46, 670.0f, 440.0f, 75.0f, 1, 2000}};
// The second phase starts where the first one's scene left the boss
// (actor entry 6); the fight puts it there.
inline constexpr FightRecord kLastBossSecondFight[] = {{65, 47, 0.0f, 0.0f, 75.0f, 1, 2500}};
inline constexpr FightRecord kLastBossFinalFight[] = {{66, 48, 678.0f, 600.0f, 70.0f, 0, 2700}};

class LateBossTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ResetBossFight();
        StopScreenShake();
        frameCounter = 0;
    }

    // The fight's records in slots 0.., in `room`, at story stage 21 unless
    // a test says otherwise.
    static void StartFight(int32_t room, std::span<const FightRecord> records) {
        gameState.roomId = room;
        if (gameState.storyStage == 0) gameState.storyStage = 21;
        if (room >= 147 && room != 165) ClearFirstEnemyBullets(kEnemyBulletSlots);
        field.roomEnemyCount = static_cast<int32_t>(records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            const FightRecord& r = records[i];
            RoomEnemy e{};
            e.state = EnemyActive;
            e.kind = r.kind;
            e.behaviour = r.behaviour;
            e.x = r.x;
            e.y = r.y;
            e.radius = r.radius;
            e.innerRadius = r.radius - 2.0f;
            e.facing = r.facing;
            e.hp = r.hp;
            e.ignoresTerrain = 1;
            field.roomEnemies[i] = e;
        }
        field.roomEnemies[0].maxHp = field.roomEnemies[0].hp;
        bossFight.bossFightActive = 1;
    }

    // One pass of the fight.
    static void RunFightPass() {
        HeadlessAdvanceClock(20);
        UpdateScreenShake();
        UpdateRoomEnemies();
        MoveRoomEnemies();
        ++frameCounter;
    }

    static RoomEnemy& Boss() { return field.roomEnemies[0]; }

    // Passes until slot 0 leaves its state (that pass included), or -1
    // after `limit` passes.
    static int32_t PassesInState(int32_t limit = 20000) {
        const int32_t state = Boss().aiState;
        for (int32_t n = 1; n <= limit; ++n) {
            RunFightPass();
            if (Boss().aiState != state) return n;
        }
        return -1;
    }

    // The states of one whole cycle from the state slot 0 is in, each with
    // its passes (the pass that leaves it included), until it comes back.
    static std::vector<std::pair<int32_t, int32_t>> RunCycle(int32_t limit = 20000) {
        std::vector<std::pair<int32_t, int32_t>> cycle;
        const int32_t first = Boss().aiState;
        do {
            const int32_t state = Boss().aiState;
            cycle.emplace_back(state, PassesInState(limit));
            if (cycle.back().second < 0) break;
        } while (Boss().aiState != first);
        return cycle;
    }

    // Runs passes until slot 0 is in `state` (at most `limit`); false if
    // it never gets there.
    static bool RunUntilState(int32_t state, int32_t limit = 20000) {
        for (int32_t n = 0; n < limit && Boss().aiState != state; ++n) RunFightPass();
        return Boss().aiState == state;
    }

    // The plays of a sound in the passes run by `run`, by the pass (1..)
    // they fell in.
    template <typename Run>
    std::vector<int32_t> PassesPlaying(SoundId id, int32_t passes, Run run) {
        std::vector<int32_t> at;
        for (int32_t n = 1; n <= passes; ++n) {
            HeadlessClearCalls();
            run();
            const int plays = CountPlays(id);
            for (int k = 0; k < plays; ++k) at.push_back(n);
        }
        return at;
    }

    // A boomerang at (x, y) this frame, with its attack power.
    static void ShootAt(float x, float y) {
        gameState.currentForm = PlayerForm::Normal;
        field.playerShots[0] = PlayerShot{1, 0, x, y, 0.0f, 0.0f, 0};
    }

    // One combat pass with a shot on the record in `slot`, once its last
    // hurt has passed; the shot is gone afterwards. The pass's result.
    static int32_t ShootSlot(int32_t slot) {
        field.roomEnemies[slot].hurt = 0;
        ShootAt(field.roomEnemies[slot].x, field.roomEnemies[slot].y);
        const int32_t result = ResolveCombat();
        field.playerShots[0].active = 0;
        return result;
    }

    // The boss one hit from death, and the hit; the combat pass's result.
    static int32_t KillBoss() {
        Boss().hp = 1;
        return ShootSlot(0);
    }
};
