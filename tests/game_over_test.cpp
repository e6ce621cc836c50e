// Game over through the real frame loop: the timing of the death message
// and of the way back to the title, the retry menu of the boss rooms, a
// retry restoring the fight's start, and giving up.
#include <string>

#include "frame/menu_state.h"
#include "field_screen_fixture.h"
#include "frame/story_flags.h"
#include "screens/game_over.h"

namespace {

class GameOverTest : public FieldScreenTest {
protected:
    // The hero falls dead in this pass; returns the clock of the death.
    static int32_t Die() {
        StandHeroOnFloor(500.0f, 300);
        playerStatus.playerHp = 0;
        const int32_t clock = ReadClock();
        Step();
        EXPECT_EQ(sceneId, SceneId::GameOver);
        return clock;
    }

    // Past the death message to the first pass after the death time.
    static void SkipToTheEndOfTheMessage() {
        HeadlessAdvanceClock(static_cast<uint32_t>(gameOver.deathTime - ReadClock() + 1));
        Step();
    }

    static bool DeathMessageDrawn() { return TextDrawn(u8"力尽きた･･･"); }

    static std::string MusicFile() { return HeadlessGetSound(musicHandle).file; }
};

}  // namespace

// A death outside a fight: nothing for 2 s, the message up to and including
// the pass at the death time (20 ms per pass: passes 101 to 250), then in
// the first pass after it the music, the room's pictures, the shots, the
// terrain and the game state go, the camera returns to the origin and the
// title starts.
TEST_F(GameOverTest, DeathOutsideAFightReturnsToTheTitle) {
    musicHandle = LoadSoundMem("./dat/music/村.ogg");
    const int32_t music = musicHandle;
    field.roomImage = MakeGraph(8, 8);
    field.treasureImages[5] = MakeGraph(8, 8);
    const int32_t picture = field.roomImage;
    cameraX = 160.0f;
    gameState.storyStage = 9;
    const int32_t death = Die();
    EXPECT_EQ(gameOver.deathTime, death + 5000);
    field.playerShots[2].active = 1;
    for (int pass = 1; pass <= 250; ++pass) {
        HeadlessClearCalls();
        Step();
        ASSERT_EQ(sceneId, SceneId::GameOver) << pass;
        EXPECT_EQ(DeathMessageDrawn(), pass > 100) << pass;
    }
    HeadlessClearCalls();
    Step();
    EXPECT_EQ(sceneId, SceneId::TitleStart);
    EXPECT_FALSE(DeathMessageDrawn());
    EXPECT_EQ(CountCalls("DeleteSoundMem", music), 1);
    EXPECT_EQ(musicHandle, 0);
    EXPECT_EQ(CountCalls("DeleteGraph", picture), 1);
    EXPECT_EQ(field.roomImage, 0);
    EXPECT_EQ(field.treasureImages[5], 0);
    EXPECT_EQ(field.playerShots[2].active, 0);
    EXPECT_EQ(field.terrainLines[0].x1, 0.0f);
    EXPECT_EQ(cameraX, 0.0f);
    EXPECT_EQ(gameState.storyStage, 0);
    EXPECT_EQ(PlaysOf(kSndChime).size(), 0u) << "no menu";
    EXPECT_EQ(gameOver.worldSuspended, 0);
}

// A lost fight in room 15: the menu opens on Retry with its chime and a
// still, over the suspended world; Down and Up move the bar; Retry puts the
// hero at the restart position with full HP and the dumplings he had when
// the fight began, frees the boss's slot only, clears shots and bullets and
// starts the fight's music over with its loop point.
TEST_F(GameOverTest, RetryInRoom15RestoresTheFightsStart) {
    musicHandle = LoadSoundMem("./dat/music/ボス戦.ogg");
    gameState.roomId = 15;
    gameState.coinCount = 77;
    bossFight.bossFightActive = 1;
    bossFight.healItemSnapshot[0] = 3;
    bossFight.healItemSnapshot[1] = 1;
    bossFight.healItemSnapshot[2] = 2;
    field.roomEnemies[0].state = EnemyActive;
    field.roomEnemies[0].kind = 1;
    field.roomEnemies[0].x = 600.0f;
    field.roomEnemies[1] = field.roomEnemies[0];
    field.roomEnemyTemplates[1] = field.roomEnemies[1];
    field.roomEnemyCount = 2;
    field.enemyBullets[7].active = 1;
    hero.shotTimer = 7;
    playerStatus.playerStunned = 1;
    playerStatus.specialActive = 1;
    Die();
    field.playerShots[0].active = 1;
    SkipToTheEndOfTheMessage();
    EXPECT_EQ(gameOver.worldSuspended, 1);
    EXPECT_EQ(retryMenuFrames, 1);
    EXPECT_EQ(PlaysOf(kSndChime).size(), 1u);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().y, 217) << "the bar on Retry";
    EXPECT_EQ(musicHandle, 0);
    const int32_t still = sceneSnapshot;

    Step({LogicalButton::Down});
    EXPECT_EQ(eventState.eventStep, RetryRow::GiveUp);
    EXPECT_EQ(Boxes().back().y, 260);
    Step({LogicalButton::Down});
    EXPECT_EQ(eventState.eventStep, RetryRow::GiveUp) << "held: one move";
    Step({LogicalButton::Up, LogicalButton::Down});
    EXPECT_EQ(eventState.eventStep, RetryRow::Retry);
    EXPECT_EQ(PlaysOf(kSndChime).size(), 1u) << "only in the first pass";
    EXPECT_EQ(PlaysOf(kSndSaveSlotSelect).size(), 2u);
    Step();
    HeadlessClearCalls();
    Step({LogicalButton::X});

    EXPECT_EQ(sceneId, SceneId::InGame);
    ASSERT_EQ(PlaysOf(kSndSaveDecide).size(), 1u);
    EXPECT_EQ(HeadlessCalls()[PlaysOf(kSndSaveDecide)[0]].a, 0) << "waited out";
    EXPECT_EQ(hero.playerX, 320.0f);
    EXPECT_EQ(hero.playerY, 374.0f);
    EXPECT_EQ(playerStatus.playerHp, gameState.playerMaxHp);
    EXPECT_EQ(gameState.itemCounts[ItemKind::Dango], 3);
    EXPECT_EQ(gameState.itemCounts[ItemKind::SuperDango], 1);
    EXPECT_EQ(gameState.itemCounts[ItemKind::ManDango], 2);
    EXPECT_EQ(gameState.coinCount, 77);
    EXPECT_EQ(bossFight.bossFightActive, 0);
    EXPECT_EQ(gameOver.worldSuspended, 0);
    EXPECT_EQ(retryMenuFrames, 0);
    EXPECT_EQ(eventState.eventStep, RetryRow::Retry);
    EXPECT_EQ(field.roomEnemies[0].state, 0);
    EXPECT_EQ(field.roomEnemies[0].kind, 0);
    EXPECT_EQ(field.roomEnemies[1].kind, 1);
    EXPECT_EQ(field.playerShots[0].active, 0);
    EXPECT_EQ(field.enemyBullets[7].active, 0);
    EXPECT_EQ(hero.specialGauge, 1);
    EXPECT_EQ(hero.shotTimer, 0);
    EXPECT_EQ(playerStatus.playerStunned, 0);
    EXPECT_EQ(playerStatus.specialActive, 0);
    EXPECT_EQ(CountCalls("DeleteGraph", still), 1);
    const HeadlessSoundInfo music = HeadlessGetSound(musicHandle);
    EXPECT_EQ(music.file, reinterpret_cast<const char*>(u8"./dat/music/ボス戦.ogg"));
    EXPECT_EQ(music.loopPointMs, 2060);
    EXPECT_TRUE(music.playing);
    EXPECT_EQ(music.playType, 3);
}

// Room 150's fight keeps its phase in three flags: a death in any phase
// offers the retry, which clears them all so the fight starts from its first
// phase; a death in the pause between phases (no fight running) goes to the
// title.
TEST_F(GameOverTest, Room150EveryPhaseOffersTheRetryFromTheFirst) {
    struct Case {
        const char* name;
        uint8_t fighting;
        int phasesDone;
    };
    const Case cases[] = {{"phase 1", 1, 0}, {"phase 2", 1, 1}, {"phase 3", 1, 2}, {"phase 4", 1, 3},
                          {"between phases", 0, 1}};
    const StoryFlag::Id kKnightPhases[] = {StoryFlag::KnightFirstBeaten, StoryFlag::KnightSecondBeaten,
                                           StoryFlag::KnightFinalBeaten};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sceneId = SceneId::InGame;
        gameState.roomId = 150;
        bossFight.bossFightActive = c.fighting;
        for (int i = 0; i < 3; ++i) gameState.eventFlags[kKnightPhases[i]] = i < c.phasesDone ? 1 : 0;
        Die();
        HeadlessClearCalls();
        SkipToTheEndOfTheMessage();
        if (!c.fighting) {
            EXPECT_EQ(sceneId, SceneId::TitleStart);
            continue;
        }
        EXPECT_EQ(PlaysOf(kSndChime).size(), 1u);
        Step();
        Step({LogicalButton::X});
        EXPECT_EQ(sceneId, SceneId::InGame);
        for (StoryFlag::Id phase : kKnightPhases) EXPECT_EQ(gameState.eventFlags[phase], 0) << phase;
        EXPECT_EQ(hero.playerX, 330.0f);
        EXPECT_EQ(hero.playerY, 524.0f);
        EXPECT_EQ(MusicFile(), reinterpret_cast<const char*>(u8"./dat/music/ナイト戦.ogg"));
    }
}

// Give up: the still goes, the decision sound is waited out, and the game
// starts over at the title with a fresh state.
TEST_F(GameOverTest, GiveUpReturnsToTheTitle) {
    gameState.roomId = 170;
    gameState.storyStage = 21;
    gameState.eventFlags[StoryFlag::LastBossFirstBeaten] = 1;
    bossFight.bossFightActive = 1;
    field.roomImage = MakeGraph(8, 8);
    Die();
    SkipToTheEndOfTheMessage();
    const int32_t still = sceneSnapshot;
    Step({LogicalButton::Down});
    Step();
    HeadlessClearCalls();
    Step({LogicalButton::X});
    EXPECT_EQ(sceneId, SceneId::TitleStart);
    EXPECT_EQ(CountCalls("DeleteGraph", still), 1);
    ASSERT_EQ(PlaysOf(kSndSaveDecide).size(), 1u);
    EXPECT_EQ(HeadlessCalls()[PlaysOf(kSndSaveDecide)[0]].a, 0);
    EXPECT_EQ(field.roomImage, 0);
    EXPECT_EQ(gameState.storyStage, 0);
    EXPECT_EQ(gameState.eventFlags[StoryFlag::LastBossFirstBeaten], 0);
    EXPECT_EQ(gameOver.worldSuspended, 0);
    EXPECT_EQ(retryMenuFrames, 0);
    EXPECT_EQ(bossFight.bossFightActive, 0);
}
