// The in-game frame as a whole: its order (the world, the stop after the
// HUD on a room change, the snapshot of an opened chest before the hero is
// drawn), the hero's blinking and knockback, death, the menu keys, form
// switching, the camera, the water, the last rooms' hidden hero and arena,
// and the runner's trace of motion.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "action/field_steps.h"
#include "action/hero_sprite.h"
#include "field_fixture.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/story_flags.h"
#include "game/in_game_frame.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "world/field.h"

namespace {

class InGameTest : public FieldTest {
protected:
    // Draws of any of the current form's hero frames; `frame` set: of that one.
    static int HeroDraws(int frame = -1) {
        int n = 0;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call != "DrawRotaGraph") continue;
            for (int k = 0; k < 12; ++k) {
                if ((frame < 0 || frame == k) && c.handle == playerFormFrames[gameState.currentForm][k]) ++n;
            }
        }
        return n;
    }

    // Index of the first record of a call (with a handle, if given), or -1.
    static int FirstCall(const char* call, int handle = 0) {
        const auto& calls = HeadlessCalls();
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].call == call && (handle == 0 || calls[i].handle == handle)) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace

// An event that asks for another room ends the frame right after the HUD:
// the hero neither runs, falls nor is drawn.
TEST_F(InGameTest, RoomChangeStopsTheFrameAfterTheHud) {
    GiveImage(kImgDigits);
    GiveHeroFrames();
    HeadlessSetRecordMask(kRecordImage);
    hero.playerX = 500.0f;
    hero.playerY = 100.0f;
    ReadInput({LogicalButton::Right});
    sceneId = SceneId::RoomLoad;
    UpdateInGame();
    EXPECT_EQ(hero.playerX, 500.0f);
    EXPECT_EQ(hero.playerY, 100.0f);
    EXPECT_EQ(hero.playerSpeedX, 0.0f);
    EXPECT_EQ(CountCalls("DrawRotaGraph", StripHandles(kImgDigits)[6]), 1) << "the HUD shows 060";
    EXPECT_EQ(HeroDraws(), 0);
    // The same frame in play runs on to the end.
    sceneId = SceneId::InGame;
    UpdateInGame();
    EXPECT_EQ(hero.playerSpeedX, 10.0f);
    EXPECT_GT(hero.playerY, 100.0f);
    EXPECT_EQ(HeroDraws(), 1);
}

// While the retry menu suspends the world, the backdrop is not drawn but
// the hero still runs.
TEST_F(InGameTest, SuspendedWorldIsNeitherUpdatedNorDrawn) {
    field.roomImage = MakeGraph(64, 64);
    HeadlessSetRecordMask(kRecordImage);
    for (uint8_t suspended : {0, 1}) {
        HeadlessClearCalls();
        gameOver.worldSuspended = suspended;
        hero.playerSpeedX = 0.0f;
        Step({LogicalButton::Right});
        EXPECT_EQ(CountCalls("DrawRotaGraph", field.roomImage), suspended ? 0 : 1);
        EXPECT_EQ(hero.playerSpeedX, 10.0f);
    }
}

// A chest opened in this frame (scene ItemObtained): the snapshot is taken
// before the hero is drawn, and the item sound plays.
TEST_F(InGameTest, OpenedChestTakesTheSnapshotBeforeTheHero) {
    GiveHeroFrames();
    GiveSound(kSndItemObtained);
    HeadlessSetRecordMask(kRecordImage | kRecordSound | kRecordLoad);
    StandHeroOnFloor(500.0f, 300);
    ReadInput({});
    sceneId = SceneId::ItemObtained;
    UpdateInGame();
    int capture = FirstCall("GetDrawScreenGraph");
    ASSERT_GE(capture, 0);
    EXPECT_EQ(HeadlessCalls()[capture].handle, sceneSnapshot);
    EXPECT_EQ(HeadlessCalls()[capture].a, 640);
    EXPECT_EQ(HeadlessCalls()[capture].b, 480);
    int hero = FirstCall("DrawRotaGraph", playerFormFrames[0][HeroStand]);
    ASSERT_GE(hero, 0);
    EXPECT_LT(capture, hero);
    EXPECT_EQ(CountPlays(kSndItemObtained), 1);
    EXPECT_EQ(sceneId, SceneId::ItemObtained);
}

// A hit sets 90 frames of invincibility and the knockback arc: 23 steps of
// (140 - 5k) px/s, k = 1..23, away from the hit: 0.02 · (3220 - 1380) =
// 36.8 pixels. The hero is released in the 90th frame.
TEST_F(InGameTest, KnockbackDistanceAndRelease) {
    struct Case {
        uint8_t side;
        float distance;
    };
    const Case cases[] = {{1, 36.8f}, {0, -36.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side));
        ResetField();
        StandHeroOnFloor(500.0f, 300);
        playerStatus.playerHurt = 1;
        playerStatus.knockbackActive = 1;
        playerStatus.knockbackSide = c.side;
        playerStatus.playerStunned = 1;  // a hit ends a stun
        hero.invincibleFrames = 90;
        Step();
        EXPECT_EQ(playerStatus.playerStunned, 0);
        EXPECT_NEAR(hero.playerX, 500.0f + (c.side ? 2.7f : -2.7f), 1e-4);
        StepFor(22);
        EXPECT_NEAR(hero.playerX, 500.0f + c.distance, 1e-3);
        StepFor(30);
        EXPECT_NEAR(hero.playerX, 500.0f + c.distance, 1e-3) << "the arc is over";
        EXPECT_EQ(playerStatus.playerHurt, 1);
        StepFor(36);
        EXPECT_EQ(playerStatus.playerHurt, 1) << "89 frames after the hit";
        EXPECT_EQ(hero.invincibleFrames, 1);
        Step();
        EXPECT_EQ(playerStatus.playerHurt, 0);
        EXPECT_EQ(playerStatus.knockbackActive, 0);
        EXPECT_EQ(hero.knockbackRamp, 0.0f);
    }
}

// A hurt hero is drawn only in frames with an even frame counter, and his
// attack pose, counted only when drawn, lasts twice as many frames.
TEST_F(InGameTest, HurtHeroBlinksAndHoldsTheAttackPoseTwiceAsLong) {
    GiveHeroFrames();
    HeadlessSetRecordMask(kRecordImage);
    StandHeroOnFloor(500.0f, 300);
    playerStatus.playerHurt = 1;
    hero.invincibleFrames = 1000;
    for (int pass = 0; pass < 6; ++pass) {
        HeadlessClearCalls();
        int32_t counter = frameCounter;
        Step();
        EXPECT_EQ(HeroDraws(), counter % 2 == 0 ? 1 : 0) << "frame counter " << counter;
    }
    struct Case {
        uint8_t hurt;
        int passesToEnd;
    };
    // Not hurt: pose 1..24 in passes 1..24, 0 after pass 24. Hurt: counted
    // in the even passes only, so the 24th count comes in pass 47.
    const Case cases[] = {{0, 24}, {1, 47}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.hurt));
        ResetField();
        GiveHeroFrames();
        StandHeroOnFloor(500.0f, 300);
        playerStatus.playerHurt = c.hurt;
        hero.invincibleFrames = 1000;
        playerStatus.attackPose = 1;
        StepFor(c.passesToEnd - 1);
        EXPECT_EQ(playerStatus.attackPose, 24);
        Step();
        EXPECT_EQ(playerStatus.attackPose, 0);
    }
}

// Death: hit points at 0 or a fall below y 1,000,000 switch to GameOver with
// the death message due 5000 ms later; then the hero slides to a stop,
// halving his speed every frame, and is drawn in frame 9.
TEST_F(InGameTest, DeathAndTheSlideToAStop) {
    struct Case {
        const char* name;
        int32_t hp;
        float y;
    };
    const Case cases[] = {{"no hit points", 0, 284.0f}, {"below zero", -5, 284.0f}, {"fell out", 60, 1000001.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetField();
        GiveHeroFrames();
        HeadlessSetRecordMask(kRecordImage);
        StandHeroOnFloor(500.0f, 300);
        hero.playerY = c.y;
        playerStatus.playerHp = c.hp;
        hero.playerSpeedX = 200.0f;
        int32_t clock = ReadClock();
        Step();
        EXPECT_EQ(sceneId, SceneId::GameOver);
        EXPECT_EQ(gameOver.deathTime, clock + 5000);
        EXPECT_EQ(hero.playerSpeedX, 195.0f) << "not yet halved in the frame of death";
    }
    // In GameOver: no run input, speed 195 → moves 3.9 and halves to 97.5.
    HeadlessClearCalls();
    float x = hero.playerX;
    StandHeroOnFloor(x, 300);
    Step({LogicalButton::Right});
    EXPECT_EQ(hero.playerSpeedX, 97.5f);
    EXPECT_NEAR(hero.playerX, x + 3.9f, 1e-3);
    EXPECT_EQ(HeroDraws(HeroDefeated), 1);
    EXPECT_EQ(HeroDraws(), 1);
    Step();
    EXPECT_EQ(hero.playerSpeedX, 48.75f);
}

// C opens the status menu with the snapshot, the sound and the music at
// volume 102; Esc asks about the title; both in one frame open the menu.
TEST_F(InGameTest, MenuKeys) {
    struct Case {
        const char* name;
        bool c;
        bool esc;
        int32_t scene;
    };
    const Case cases[] = {{"C", true, false, SceneId::StatusMenu}, {"Esc", false, true, SceneId::ReturnToTitle}, {"both", true, true, SceneId::StatusMenu}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ResetField();
        GiveSound(kSndMenuOpen);
        GiveSound(kSndSavePrompt);
        musicHandle = LoadSoundMem("./tone.wav");
        HeadlessSetRecordMask(kRecordSound | kRecordLoad | kRecordImage);
        StandHeroOnFloor(500.0f, 300);
        Step();
        int32_t clock = ReadClock();
        if (test.c && test.esc) {
            Step({LogicalButton::C, LogicalButton::Esc});
        } else {
            Step({test.c ? LogicalButton::C : LogicalButton::Esc});
        }
        EXPECT_EQ(sceneId, test.scene);
        EXPECT_EQ(CountPlays(kSndMenuOpen), test.c ? 1 : 0);
        EXPECT_EQ(CountPlays(kSndSavePrompt), test.scene == SceneId::ReturnToTitle ? 1 : 0);
        EXPECT_EQ(CountCalls("StopSoundMem", musicHandle), test.scene == SceneId::ReturnToTitle ? 1 : 0);
        EXPECT_GE(FirstCall("GetDrawScreenGraph", sceneSnapshot), 0);
        if (test.scene == SceneId::StatusMenu) {
            EXPECT_EQ(statusMenu.menuOpenTime, clock);
            int volume = FirstCall("ChangeVolumeSoundMem", musicHandle);
            ASSERT_GE(volume, 0);
            EXPECT_EQ(HeadlessCalls()[volume].a, 102);
        }
    }
}

// S gives the next form, A the previous one, S with A the next one; only
// with form switching open (flag 11) and no special running. A switch ends
// every shot and resets the gauge and the special's count.
TEST_F(InGameTest, FormSwitching) {
    struct Case {
        uint8_t open;
        bool s, a;
        uint8_t special;
        int32_t from, to;
    };
    const Case cases[] = {
        {1, true, false, 0, 0, 1}, {1, false, true, 0, 0, 4}, {1, true, true, 0, 2, 3},
        {1, true, false, 0, 4, 0}, {0, true, false, 0, 0, 0}, {1, true, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.open) << c.s << c.a << int(c.special) << c.from);
        ResetField();
        GiveSound(kSndFormDecide);
        HeadlessSetRecordMask(kRecordSound);
        StandHeroOnFloor(500.0f, 300);
        gameState.eventFlags[StoryFlag::FormSwitchEnabled] = c.open;
        gameState.currentForm = c.from;
        playerStatus.specialActive = c.special;
        field.playerShots[3] = PlayerShot{1, 7, 900.0f, 900.0f, 0.0f, 0.0f, 0};
        hero.shotTimer = 3;
        hero.specialGauge = 40;
        if (c.s && c.a) {
            Step({LogicalButton::S, LogicalButton::A});
        } else {
            Step({c.s ? LogicalButton::S : LogicalButton::A});
        }
        EXPECT_EQ(gameState.currentForm, c.to);
        bool switched = c.from != c.to;
        EXPECT_EQ(CountPlays(kSndFormDecide), switched ? 1 : 0);
        if (switched) {
            EXPECT_EQ(statusMenu.statusMenuColumn, c.to);
            EXPECT_EQ(field.playerShots[3].active, 0);
            EXPECT_EQ(field.playerShots[3].age, 0);
            EXPECT_EQ(hero.shotTimer, 0);
            EXPECT_EQ(hero.specialGauge, 1);
        }
    }
}

// The camera after one frame of a hero who does not move: the view follows
// past screen x 399 (to x - 400) and below 241 (to x - 240), stops at the
// room's edges, and vertically holds the hero at screen y 240.
TEST_F(InGameTest, CameraThresholds) {
    struct Case {
        float width, height;
        float x, y;
        float cameraX, cameraY;
        float expectX, expectY;
    };
    const Case cases[] = {
        {4000, 480, 300, 284, 0, 0, 0, 0},         // between 241 and 398: stays
        {4000, 480, 500, 284, 0, 0, 100, 0},       // 500 ≥ 399: 500 - 400
        {4000, 480, 600, 284, 400, 0, 360, 0},     // 200 ≤ 240: 600 - 240
        {4000, 480, 3900, 284, 3300, 0, 3360, 0},  // the right edge: 3999 - 639
        {4000, 480, 100, 284, 50, 0, 0, 0},        // the left edge
        {4000, 2000, 300, 1000, 0, 700, 0, 760},   // 300 ≥ 239: 1000 - 240
        {4000, 2000, 300, 1000, 0, 761, 0, 760},   // 239: both rules, same view
        {4000, 2000, 300, 1000, 0, 900, 0, 760},   // 100 ≤ 240: 1000 - 240
        {4000, 2000, 300, 1900, 0, 1400, 0, 1520}, // the bottom edge: 1999 - 479
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ResetField();
        SetRoomSize(c.width, c.height);
        hero.playerX = c.x;
        hero.playerY = c.y;
        playerStatus.playerStunned = 1;  // holds the hero in place
        cameraX = c.cameraX;
        cameraY = c.cameraY;
        Step();
        ASSERT_EQ(hero.playerX, c.x);
        EXPECT_EQ(cameraX, c.expectX);
        EXPECT_EQ(cameraY, c.expectY);
    }
}

// Running right at 240 px/s (4.8 pixels a frame) from x 300: the view waits
// until the hero passes screen x 399 (frame 21, x 400.8) and then keeps him
// at screen x 400; running back, it waits until he is at screen x 240.
TEST_F(InGameTest, CameraFollowsARunInAWideRoom) {
    StandHeroOnFloor(300.0f, 300);
    hero.playerSpeedX = 240.0f;
    StepFor(20, {LogicalButton::Right});
    EXPECT_NEAR(hero.playerX, 396.0f, 1e-3);
    EXPECT_EQ(cameraX, 0.0f);
    Step({LogicalButton::Right});
    EXPECT_NEAR(hero.playerX, 400.8f, 1e-3);
    EXPECT_EQ(cameraX, hero.playerX - 400.0f);
    StepFor(30, {LogicalButton::Right});
    EXPECT_EQ(cameraX, hero.playerX - 400.0f);
    float held = cameraX;
    hero.playerSpeedX = -240.0f;
    // Screen x falls from 400 by 4.8 a frame: 33 frames to 241.6, the view
    // still; the 34th reaches 236.8 and the view follows to x - 240.
    StepFor(33, {LogicalButton::Left});
    EXPECT_EQ(cameraX, held);
    Step({LogicalButton::Left});
    EXPECT_EQ(cameraX, hero.playerX - 240.0f);
}

// Room 28's water box (0..1781 x 400..1000) is inclusive on every edge; the
// splash plays once on entering and once on leaving.
TEST_F(InGameTest, WaterBoxAndSplash) {
    GiveSound(kSndSplash);
    HeadlessSetRecordMask(kRecordSound | kRecordImage);
    gameState.roomId = 28;
    SetRoomSize(1781.0f, 1000.0f);
    playerStatus.playerStunned = 1;
    hero.playerX = 1781.0f;
    hero.playerY = 400.0f;
    Step();
    EXPECT_EQ(hero.inWater, 1) << "on the surface and the right edge";
    EXPECT_EQ(CountPlays(kSndSplash), 1);
    // The water box is drawn half-clear.
    int box = FirstCall("DrawBox");
    ASSERT_GE(box, 0);
    EXPECT_EQ(HeadlessCalls()[box].blendMode, 1);
    EXPECT_EQ(HeadlessCalls()[box].blendParam, 100);
    EXPECT_EQ(HeadlessCalls()[box].c, static_cast<int>(GetColor(112, 112, 255)));
    // The bubble, parked while the hero was out of the water, starts at him
    // in the next frame; started at the surface, it vanishes at once.
    EXPECT_EQ(hero.bubbleY, -100.0f);
    Step();
    EXPECT_EQ(hero.bubbleX, 1781.0f);
    EXPECT_EQ(hero.bubbleY, -100.0f);
    // Deeper down it rises a pixel every second frame.
    hero.playerY = 600.0f;
    hero.bubbleTimer = 0;
    StepFor(4);
    EXPECT_EQ(hero.bubbleY, 600.0f);
    EXPECT_EQ(hero.bubbleTimer, -2);
    EXPECT_EQ(CountPlays(kSndSplash), 1);
    hero.playerY = 399.5f;
    Step();
    EXPECT_EQ(hero.inWater, 0);
    EXPECT_EQ(CountPlays(kSndSplash), 2);
    Step();
    EXPECT_EQ(hero.bubbleY, -100.0f) << "parked in the first frame out of the water";
    // Under water the run is slower: 20/3 per frame.
    playerStatus.playerStunned = 0;
    hero.playerY = 500.0f;
    Step();
    Step({LogicalButton::Right});
    EXPECT_NEAR(hero.playerSpeedX, 20.0f / 3.0f, 1e-5);
}

// The last two rooms hide the hero while others carry him: room 170 from
// the moment its after-fight scene has him carried off (step 16 on, until
// the scene is done), room 171 until its intro has been seen, standing or
// in the air; then the foreground step is skipped as well.
TEST_F(InGameTest, TheLastRoomsHideTheHeroWhileOthersCarryHim) {
    struct Case {
        int32_t room;
        uint8_t defeatShown, hallLeft, lastIntroSeen;
        int32_t step;
        bool airborne;
        bool drawn;
    };
    const Case cases[] = {
        {170, 1, 0, 0, 15, false, true},   // still facing the machine
        {170, 1, 0, 0, 16, false, false},  // carried off
        {170, 1, 0, 0, 20, false, false},
        {170, 0, 0, 0, 16, false, true},   // no defeat shown: an intro step
        {170, 1, 1, 0, 16, false, true},   // the scene is done
        {171, 0, 0, 0, 0, false, false},   // the intro shows him by an actor
        {171, 0, 0, 0, 0, true, false},
        {171, 0, 0, 1, 0, false, true},
        {171, 0, 0, 1, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " step " << c.step << (c.airborne ? " airborne" : ""));
        ResetField();
        GiveHeroFrames();
        StandHeroOnFloor(300.0f, 300);
        if (c.airborne) hero.playerY = 200.0f;
        Step();  // lands him, or starts his fall, in a room without events
        gameState.roomId = c.room;
        gameState.eventFlags[StoryFlag::LastHallDefeatShown] = c.defeatShown;
        gameState.eventFlags[StoryFlag::FinalFormsAfterSeen] = c.hallLeft;
        gameState.eventFlags[StoryFlag::LastBattleBegun] = c.lastIntroSeen;
        eventState.eventStep = c.step;
        HeadlessSetRecordMask(kRecordImage);
        HeadlessClearCalls();
        const ForegroundRule rule = DrawHeroSprite();
        EXPECT_EQ(HeroDraws() > 0, c.drawn);
        EXPECT_EQ(rule, c.drawn ? DrawForegroundAfterHero : SkipForeground);
    }
}

// Once room 171's intro has been seen, every frame begins with the view,
// the cull rectangle and the room's left edge raised to x 560 (a larger
// value stays) and the cull rectangle ending at 1199; before it, and in
// any other room, they are left as they are.
TEST_F(InGameTest, TheLastRoomKeepsItsArenaOnTheRightOfTheDeck) {
    struct Case {
        int32_t room;
        uint8_t introSeen;
        float cameraX, cullLeft, boundsLeft;
        float expectCamera, expectCullLeft, expectBoundsLeft, expectCullRight;
    };
    const Case cases[] = {
        {171, 1, 100.0f, 36.0f, 0.0f, 560.0f, 560.0f, 560.0f, 1199.0f},
        {171, 1, 600.0f, 700.0f, 0.0f, 600.0f, 700.0f, 560.0f, 1199.0f},
        {171, 0, 100.0f, 36.0f, 0.0f, 100.0f, 36.0f, 0.0f, 804.0f},
        {170, 1, 100.0f, 36.0f, 0.0f, 100.0f, 36.0f, 0.0f, 804.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " camera " << c.cameraX);
        ResetField();
        gameState.roomId = c.room;
        gameState.eventFlags[StoryFlag::LastBattleBegun] = c.introSeen;
        cameraX = c.cameraX;
        cullRect.left = c.cullLeft;
        cullRect.right = 804.0f;
        worldBounds.left = c.boundsLeft;
        KeepFinalArenaBounds();
        EXPECT_EQ(cameraX, c.expectCamera);
        EXPECT_EQ(cullRect.left, c.expectCullLeft);
        EXPECT_EQ(worldBounds.left, c.expectBoundsLeft);
        EXPECT_EQ(cullRect.right, c.expectCullRight);
    }
}

// The runner's trace carries the hero's motion: a hero in mid-air of a room
// without a script holding Right gains 10 px/s per pass and falls under
// gravity (the first pass runs with the program's start delta of 0.017 s:
// 680 · 0.017 = 11.56, then 0.02 s per pass: + 13.6).
TEST(FieldTrace, RunnerTraceCarriesMotionFields) {
    char pattern[] = "/tmp/zorne-trace-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::filesystem::create_directory(dir + "/dat");  // no data: room 16 plays on without its files
    std::ofstream(dir + "/in.txt") << "1 right\n";
    std::string command = std::string(ZORNE_BUILD_DIR) + "/zorne-replay --dir " + dir +
                          " --frames 3 --frame-ms 20 --seed 1 --set sceneId=3 --set roomId=16 --set playerX=300 --set playerY=100"
                          " --input " + dir + "/in.txt --trace " + dir + "/t.jsonl >/dev/null 2>&1";
    ASSERT_EQ(system(command.c_str()), 0);
    std::ifstream in(dir + "/t.jsonl");
    std::string line;
    auto field = [&](const char* name) {
        size_t at = line.find(std::string("\"") + name + "\":");
        EXPECT_NE(at, std::string::npos) << name;
        return at == std::string::npos ? -1e9 : strtod(line.c_str() + at + strlen(name) + 3, nullptr);
    };
    const double speeds[] = {10, 20, 30};
    const double falls[] = {11.56, 25.16, 38.76};
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_TRUE(std::getline(in, line));
        EXPECT_EQ(field("playerSpeedX"), speeds[pass]);
        EXPECT_NEAR(field("playerVelocityY"), falls[pass], 1e-4);
        EXPECT_EQ(field("playerJumping"), 0);
        EXPECT_EQ(field("jumpCount"), 0);
        EXPECT_EQ(field("slideFrames"), 20);
        EXPECT_EQ(field("specialGauge"), 1);
        EXPECT_EQ(field("currentForm"), 0);
        EXPECT_EQ(field("shots"), 0);
    }
    std::string remove = "rm -rf " + dir;
    ASSERT_EQ(system(remove.c_str()), 0);
}
