// Smoke runs of the late fights in the stand-in world: each room loaded
// from the stand-in data, the fight's records written as its set-up writes
// them, and thousands of whole frames of the game with random input (runs,
// jumps, slides and attacks). The hero's hit points are refilled every
// frame and the bosses' too, so every fight runs through its whole cycle;
// the sanitizers watch, and every state of each boss must come round.
#include <filesystem>
#include <ostream>
#include <random>
#include <set>

#include "late_boss_fixture.h"
#include "standin_folder.h"

#include "action/bosses/final_bosses.h"
#include "action/bosses/knight.h"
#include "action/bosses/orb_caster.h"
#include "action/bosses/pillar_storm.h"
#include "action/bosses/sword_masters.h"
#include "action/bosses/wall_leaper.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/story_flags.h"
#include "game/frame_loop.h"
#include "world/enemy_kinds.h"
#include "world/room_arrival.h"
#include "world/room_loader.h"
#include "world/room_table.h"

namespace {

class LateBossSmokeTest : public LateBossTest {
protected:
    void SetUp() override {
        LateBossTest::SetUp();
        const SharedStandIn& standIn = SharedStandInFolder();
        ASSERT_EQ(standIn.status, 0) << standIn.output;
        std::filesystem::create_directory_symlink(std::filesystem::path(standIn.dir) / "dat",
                                                  std::filesystem::path(dir_) / "dat");
        LoadAssets();
        // The area card of a load is not what these runs are about.
        HeadlessRequestClose();
    }

    // The room from the stand-in data, the hero at its first arrival.
    static void LoadFightRoom(int32_t room) {
        gameState.roomId = room;
        gameState.previousRoomId = room;
        sceneId = SceneId::RoomLoad;
        LoadRoom();
        ASSERT_EQ(sceneId, SceneId::InGame);
        for (int32_t i = 0; i < kEntryRowCount; i++) {
            const EntryRow& e = kEntryRows[i];
            if (e.roomId == room && e.keep == 0) {
                hero.playerX = static_cast<float>(e.x);
                hero.playerY = static_cast<float>(e.y);
                return;
            }
        }
        if (const SavePoint* save = FindSavePoint(room)) {
            hero.playerX = static_cast<float>(save->x);
            hero.playerY = static_cast<float>(save->y);
        }
    }

    // `passes` whole frames with random input; the states slot 0 was in.
    std::set<int32_t> Fight(int32_t passes, uint32_t seed) {
        static constexpr int32_t kButtons[] = {LogicalButton::Left, LogicalButton::Right, LogicalButton::Up,
                                               LogicalButton::Down, LogicalButton::X,     LogicalButton::Z};
        std::mt19937 random(seed);
        std::set<int32_t> states;
        // Enough hit points to outlast the hardest single blow of a frame.
        gameState.playerMaxHp = 200;
        HeadlessInput input{};
        for (int32_t pass = 0; pass < passes; ++pass) {
            // A new set of buttons every few frames, each held with even odds.
            if (random() % 8 == 0) {
                input = HeadlessInput{};
                for (int32_t button : kButtons) input.keys[kButtonKeys[button]] = random() % 2;
            }
            HeadlessSetInput(input);
            playerStatus.playerHp = gameState.playerMaxHp;
            RunFramePass();
            playerStatus.playerHp = gameState.playerMaxHp;
            for (int32_t slot = 0; slot < field.roomEnemyCount; ++slot) {
                RoomEnemy& e = field.roomEnemies[slot];
                if (e.maxHp > 0) e.hp = e.maxHp;
            }
            // The orb caster's shield waits for her orbs to fall; a hero
            // this busy may miss them for long.
            if (Boss().kind == EnemyKind::Lady && Boss().aiState == LadyShielded && Boss().aiTimer >= 300) {
                for (int32_t slot = 1; slot <= 3; ++slot) field.roomEnemies[slot].state = 0;
            }
            EXPECT_EQ(sceneId, SceneId::InGame) << "pass " << pass;
            if (sceneId != SceneId::InGame) break;
            states.insert(Boss().aiState);
        }
        EXPECT_EQ(Boss().state, EnemyActive);
        EXPECT_EQ(bossFight.bossFightActive, 1);
        return states;
    }

    // The fight with every record's maxHp written, so the refill holds all.
    static void StartSmokeFight(int32_t room, std::span<const FightRecord> records) {
        StartFight(room, records);
        for (int32_t slot = 0; slot < field.roomEnemyCount; ++slot) {
            RoomEnemy& e = field.roomEnemies[slot];
            e.maxHp = e.hp;
        }
    }
};

// One smoke run: the fight, the story that lets its set-up run, the state
// and place it starts in (the longer cycles run in two halves, the second
// from the middle; 0, 0 keeps the set-up's place) and the states that must
// come round in its passes: in a whole cycle exactly first..last, in a half
// first..last and the first state of the cycle again after them.
struct SmokeRun {
    const char* name;
    int32_t room;
    std::span<const FightRecord> records;
    int32_t stage;
    std::initializer_list<int32_t> flags;
    int32_t startState;
    float startX, startY;
    int32_t passes;
    uint32_t seed;
    int32_t firstState, lastState;
    bool half;
};

// The second phase of room 170 starts where the first fell: here in
// mid-arena.
const SmokeRun kSmokeRuns[] = {
    {"Horo", kHoroRoom, kHoroFight, 19, {StoryFlag::WarriorIntroSeen}, HoroBlinks, 0.0f, 0.0f, 4000, 135, HoroBlinks,
     HoroPhoenixWash, false},
    {"Tekken", kTekkenRoom, kTekkenFight, 21, {StoryFlag::TrainerDuel}, TekkenOpeningCharge, 0.0f, 0.0f, 4000, 10,
     TekkenOpeningCharge, TekkenRest, false},
    {"LadyFirstHalf", kOrbCasterRoom, kLadyFight, 21, {StoryFlag::LadyMeetingSeen}, LadyRedOrb, 0.0f, 0.0f, 3000, 147,
     LadyRedOrb, LadyFreeze, true},
    {"LadySecondHalf", kOrbCasterRoom, kLadyFight, 21, {StoryFlag::LadyMeetingSeen}, LadyFreeze, 0.0f, 0.0f, 3000, 1471,
     LadyFreeze, LadyPurpleWash, true},
    {"KnightFirstForm", kKnightRoom, kKnightFirstFight, 21, {StoryFlag::KnightIntroSeen}, KnightApproach, 0.0f, 0.0f,
     1000, 1501, KnightApproach, KnightCircle, false},
    {"KnightSecondForm", kKnightRoom, kKnightSecondFight, 21,
     {StoryFlag::KnightIntroSeen, StoryFlag::KnightFirstBeaten}, KnightStalk, 0.0f, 0.0f, 3500, 1502, KnightStalk,
     KnightRelease, false},
    {"KnightFinalForm", kKnightRoom, kKnightFinalFight, 21,
     {StoryFlag::KnightIntroSeen, StoryFlag::KnightFirstBeaten, StoryFlag::KnightSecondBeaten}, KnightRings, 0.0f, 0.0f,
     4500, 1503, KnightRings, KnightDescend, false},
    {"MotherFirstHalf", kPillarStormRoom, kMotherFight, 21, {StoryFlag::MotherIntroSeen}, MotherCalls, 0.0f, 0.0f, 4000,
     153, MotherCalls, MotherRain, true},
    {"MotherSecondHalf", kPillarStormRoom, kMotherFight, 21, {StoryFlag::MotherIntroSeen}, MotherRain, 0.0f, 0.0f, 3600,
     1531, MotherRain, MotherPillarStorm, true},
    {"GoldEgg", kWallLeaperRoom, kGoldEggFight, 21, {}, LeaperWaitRight, 0.0f, 0.0f, 3000, 165, LeaperWaitRight,
     LeaperRunBack, false},
    {"LastBossFirstPhase", kLastBossRoom, kLastBossFirstFight, 21, {StoryFlag::LastHallIntroSeen}, FirstFanWait, 0.0f,
     0.0f, 4500, 1701, FirstFanWait, FirstReturn, false},
    {"LastBossSecondPhase", kLastBossRoom, kLastBossSecondFight, 21,
     {StoryFlag::LastHallIntroSeen, StoryFlag::LastBossFirstBeaten}, SecondRise, 400.0f, 300.0f, 5500, 1702, SecondRise,
     SecondRest, false},
    {"LastBossFinalForm", kLastBossFinalRoom, kLastBossFinalFight, 21, {StoryFlag::LastBattleBegun}, FinalRiseAndFans,
     0.0f, 0.0f, 6000, 171, FinalRiseAndFans, FinalLapBack, false},
};

// A run is named by its fight in test output.
void PrintTo(const SmokeRun& run, std::ostream* os) { *os << run.name; }

class LateBossSmokeRun : public LateBossSmokeTest, public ::testing::WithParamInterface<SmokeRun> {};

}  // namespace

TEST_P(LateBossSmokeRun, EveryStateComesRound) {
    const SmokeRun& run = GetParam();
    gameState.storyStage = run.stage;
    for (int32_t flag : run.flags) gameState.eventFlags[flag] = 1;
    LoadFightRoom(run.room);
    StartSmokeFight(run.room, run.records);
    Boss().aiState = run.startState;
    if (run.startX != 0.0f || run.startY != 0.0f) {
        Boss().x = run.startX;
        Boss().y = run.startY;
    }
    const std::set<int32_t> seen = Fight(run.passes, run.seed);
    std::set<int32_t> wanted;
    for (int32_t state = run.firstState; state <= run.lastState; ++state) wanted.insert(state);
    if (!run.half) {
        EXPECT_EQ(seen, wanted);
        return;
    }
    for (int32_t state : wanted) EXPECT_TRUE(seen.count(state)) << "state " << state;
    EXPECT_TRUE(seen.count(0)) << "the cycle never came back to its start";
}

INSTANTIATE_TEST_SUITE_P(Fights, LateBossSmokeRun, ::testing::ValuesIn(kSmokeRuns),
                         [](const ::testing::TestParamInfo<SmokeRun>& info) { return info.param.name; });
