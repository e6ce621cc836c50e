// Smoke runs of the late fights in the stand-in world: each room loaded
// from the stand-in data, the fight's records written as its set-up writes
// them, and thousands of whole frames of the game with random input (runs,
// jumps, slides and attacks). The hero's hit points are refilled every
// frame and the bosses' too, so every fight runs through its whole cycle;
// the sanitizers watch, and every state of each boss must come round.
#include <algorithm>
#include <filesystem>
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
#include "action/enemy_kinds.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/loop/frame_loop.h"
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

    // The states 0..count-1.
    static std::set<int32_t> AllStates(int32_t count) { return StatesFrom(0, count - 1); }
    // The states first..last.
    static std::set<int32_t> StatesFrom(int32_t first, int32_t last) {
        std::set<int32_t> states;
        for (int32_t s = first; s <= last; ++s) states.insert(s);
        return states;
    }
    static bool Includes(const std::set<int32_t>& seen, const std::set<int32_t>& wanted) {
        return std::includes(seen.begin(), seen.end(), wanted.begin(), wanted.end());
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

}  // namespace

TEST_F(LateBossSmokeTest, Horo) {
    gameState.storyStage = 19;
    gameState.eventFlags[124] = 1;
    LoadFightRoom(kHoroRoom);
    StartSmokeFight(kHoroRoom, kHoroFight);
    EXPECT_EQ(Fight(4000, 135), AllStates(13));
}

TEST_F(LateBossSmokeTest, Tekken) {
    gameState.storyStage = 21;
    gameState.eventFlags[144] = 1;
    LoadFightRoom(kTekkenRoom);
    StartSmokeFight(kTekkenRoom, kTekkenFight);
    EXPECT_EQ(Fight(4000, 10), AllStates(12));
}

// The longer cycles run in two halves, the second from the middle state.
TEST_F(LateBossSmokeTest, LadyFirstHalf) {
    gameState.eventFlags[147] = 1;
    LoadFightRoom(kOrbCasterRoom);
    StartSmokeFight(kOrbCasterRoom, kLadyFight);
    const std::set<int32_t> seen = Fight(3000, 147);
    EXPECT_TRUE(Includes(seen, StatesFrom(LadyRedOrb, LadyFreeze)));
}

TEST_F(LateBossSmokeTest, LadySecondHalf) {
    gameState.eventFlags[147] = 1;
    LoadFightRoom(kOrbCasterRoom);
    StartSmokeFight(kOrbCasterRoom, kLadyFight);
    Boss().aiState = LadyFreeze;
    const std::set<int32_t> seen = Fight(3000, 1471);
    EXPECT_TRUE(Includes(seen, StatesFrom(LadyFreeze, LadyPurpleWash)));
    EXPECT_TRUE(seen.count(LadyRedOrb));
}

TEST_F(LateBossSmokeTest, KnightFirstForm) {
    gameState.eventFlags[153] = 1;
    LoadFightRoom(kKnightRoom);
    StartSmokeFight(kKnightRoom, kKnightFirstFight);
    EXPECT_EQ(Fight(1000, 1501), AllStates(2));
}

TEST_F(LateBossSmokeTest, KnightSecondForm) {
    gameState.eventFlags[153] = gameState.eventFlags[154] = 1;
    LoadFightRoom(kKnightRoom);
    StartSmokeFight(kKnightRoom, kKnightSecondFight);
    EXPECT_EQ(Fight(3500, 1502), AllStates(7));
}

TEST_F(LateBossSmokeTest, KnightFinalForm) {
    gameState.eventFlags[153] = gameState.eventFlags[154] = gameState.eventFlags[155] = 1;
    LoadFightRoom(kKnightRoom);
    StartSmokeFight(kKnightRoom, kKnightFinalFight);
    EXPECT_EQ(Fight(4500, 1503), AllStates(9));
}

TEST_F(LateBossSmokeTest, MotherFirstHalf) {
    gameState.eventFlags[160] = 1;
    LoadFightRoom(kPillarStormRoom);
    StartSmokeFight(kPillarStormRoom, kMotherFight);
    const std::set<int32_t> seen = Fight(4000, 153);
    EXPECT_TRUE(Includes(seen, StatesFrom(MotherCalls, MotherRain)));
}

TEST_F(LateBossSmokeTest, MotherSecondHalf) {
    gameState.eventFlags[160] = 1;
    LoadFightRoom(kPillarStormRoom);
    StartSmokeFight(kPillarStormRoom, kMotherFight);
    Boss().aiState = MotherRain;
    const std::set<int32_t> seen = Fight(3600, 1531);
    EXPECT_TRUE(Includes(seen, StatesFrom(MotherRain, MotherPillarStorm)));
    EXPECT_TRUE(seen.count(MotherCalls));
}

TEST_F(LateBossSmokeTest, GoldEgg) {
    gameState.storyStage = 21;
    LoadFightRoom(kWallLeaperRoom);
    StartSmokeFight(kWallLeaperRoom, kGoldEggFight);
    EXPECT_EQ(Fight(3000, 165), AllStates(5));
}

TEST_F(LateBossSmokeTest, LastBossFirstPhase) {
    gameState.eventFlags[173] = 1;
    LoadFightRoom(kLastBossRoom);
    StartSmokeFight(kLastBossRoom, kLastBossFirstFight);
    EXPECT_EQ(Fight(4500, 1701), AllStates(13));
}

// The second phase starts where the first fell: here in mid-arena.
TEST_F(LateBossSmokeTest, LastBossSecondPhase) {
    gameState.eventFlags[173] = gameState.eventFlags[174] = 1;
    LoadFightRoom(kLastBossRoom);
    StartSmokeFight(kLastBossRoom, kLastBossSecondFight);
    Boss().x = 400.0f;
    Boss().y = 300.0f;
    EXPECT_EQ(Fight(5500, 1702), AllStates(12));
}

TEST_F(LateBossSmokeTest, LastBossFinalForm) {
    gameState.eventFlags[178] = 1;
    LoadFightRoom(kLastBossFinalRoom);
    StartSmokeFight(kLastBossFinalRoom, kLastBossFinalFight);
    EXPECT_EQ(Fight(6000, 171), AllStates(15));
}
