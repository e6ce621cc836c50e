// The death of story bosses and their defeat sequence: each story stage's
// kill (bullets, companions, the stored fall position, the stage advance,
// the music), the fall-away of the egg boss and the drop of the freed
// warrior in full frames, the look and end of every stage row, and the
// bosses of the rooms that count by flags, with their phases.
#include <cmath>
#include <numbers>
#include <vector>

#include "combat_fixture.h"

#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/story_flags.h"
#include "world/field.h"

namespace {

constexpr float kBossX = 500.0f;
constexpr float kBossY = 300.0f;

class BossDefeatTest : public CombatTest {
protected:
    void StartCase() {
        ResetField();
        ResetCombat();
        for (SoundId id : {kSndEnemyVanish, kSndDefeated, kSndHadouBeam}) GiveSound(id);
        music_ = LoadSoundMem("./tone.wav");
        musicHandle = music_;
        HeadlessSetRecordMask(kRecordSound | kRecordImage);
        HeadlessClearCalls();
        hero.playerX = 150.0f;
        hero.playerY = 284.0f;
    }

    // The boss in slot 0, one hit from death, in its fight; a boomerang on
    // it (left of it, so the fling goes left).
    static RoomEnemy& PlaceBossOnItsDeath(int32_t kind, float x = kBossX, float y = kBossY) {
        RoomEnemy& boss = PlaceEnemy(0, kind, x, y, 24.0f, 1);
        boss.maxHp = 1000;
        bossFight.bossFightActive = 1;
        PlaceShot(0, x, y);
        return boss;
    }

    static std::vector<HeadlessCall> DrawsOf(ImageId id, int32_t frame) {
        std::vector<HeadlessCall> draws;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawRotaGraph" && c.handle == StripHandles(id)[frame]) draws.push_back(c);
        }
        return draws;
    }

    static double Spin(int32_t counter) { return (counter % 80) * 2.0 * std::numbers::pi / 80; }

    int32_t music_ = 0;
};

}  // namespace

// A story boss's death in its fight, by story stage: the stage advances,
// the first 400 bullets end (none at stage 4), the companions go out of
// play (stage 7: state 0 in slots 1 to 4; stage 13: slots 1 to 8 cleared),
// the fall position is stored (stage 4 and 15 in actor entry 4, 19 in
// entry 6), the music is deleted, and the defeat sequence takes its first
// step in the same call: the boss, flung by (-90, -380) (stage 17: not
// flung), falls one step: vy + 350 · 0.02 = +7, and the dropped chest or
// figure moves 1 (chest) or 3 pixels.
TEST_F(BossDefeatTest, StoryStageKills) {
    enum Companions { Kept, FirstFourOff, EightCleared };
    struct Case {
        int32_t stage, room, kind;
        int32_t bulletsCleared;
        Companions companions;
        int32_t entry;  // -1: none stored
        float entryYAfter;
        bool flung;
        int32_t newStage;
    };
    const Case cases[] = {
        {4, 15, 7, 0, Kept, 4, 301.0f, true, 5},
        {7, 25, 8, 400, FirstFourOff, -1, 0.0f, true, 8},
        {9, 33, 11, 400, Kept, -1, 0.0f, true, 10},
        {11, 53, 21, 400, Kept, -1, 0.0f, true, 12},
        {13, 69, 25, 400, EightCleared, -1, 0.0f, true, 14},
        {15, 86, 37, 400, Kept, 4, 303.0f, true, 16},
        {17, 102, 45, 400, Kept, -1, 0.0f, false, 18},
        {19, 135, 50, 400, Kept, 6, 303.0f, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        StartCase();
        gameState.roomId = c.room;
        gameState.storyStage = c.stage;
        FillBulletsFarAway();
        RoomEnemy& boss = PlaceBossOnItsDeath(c.kind);
        for (int32_t s = 1; s <= 9; ++s) PlaceEnemy(s, 2, 1500.0f + 50.0f * s, 100.0f, 16.0f, 10);
        EXPECT_EQ(ResolveCombat(), 0);
        EXPECT_EQ(gameState.storyStage, c.newStage);
        EXPECT_EQ(bossFight.bossFightActive, 0);
        EXPECT_EQ(bossFight.bossDefeatActive, 1);
        EXPECT_EQ(boss.state, 0);
        EXPECT_EQ(boss.kind, c.kind);
        EXPECT_EQ(boss.radius, -12.0f);
        EXPECT_EQ(boss.innerRadius, -12.0f);
        EXPECT_EQ(boss.vx, c.flung ? -90.0f : 0.0f);
        EXPECT_FLOAT_EQ(boss.vy, c.flung ? -373.0f : 7.0f);
        EXPECT_EQ(CountLiveBullets(0, 499), 500 - c.bulletsCleared);
        EXPECT_EQ(CountLiveBullets(c.bulletsCleared, 499), 500 - c.bulletsCleared);
        for (int32_t s = 1; s <= 9; ++s) {
            SCOPED_TRACE(s);
            const bool off = (c.companions == FirstFourOff && s <= 4) || (c.companions == EightCleared && s <= 8);
            EXPECT_EQ(field.roomEnemies[s].state, off ? 0 : 1);
            EXPECT_EQ(IsCleared(field.roomEnemies[s]), c.companions == EightCleared && s <= 8);
        }
        for (int32_t e = 0; e < 20; ++e) {
            SCOPED_TRACE(testing::Message() << "entry " << e);
            EXPECT_EQ(eventState.actorX[e], e == c.entry ? kBossX : 0.0f);
            EXPECT_EQ(eventState.actorY[e], e == c.entry ? c.entryYAfter : 0.0f);
        }
        EXPECT_EQ(musicHandle, 0);
        EXPECT_EQ(CountCalls("DeleteSoundMem", music_), 1);
        EXPECT_EQ(CountPlays(kSndDefeated), 1);
        EXPECT_EQ(CountPlays(kSndEnemyVanish), 1);
        EXPECT_EQ(playerStatus.playerHurt, 0);
    }
}

// The egg boss (stage 4, room 15) in full frames. It dies at (500, 300)
// and is flung to (-90, -380); each call adds 7 to vy and moves y by
// vy · 0.02, so after n calls y = 300 + 0.02 · (-380 n + 3.5 n (n + 1)):
// 692.74 after 146 calls, 705.72 after 147, the first beyond 700. The kill
// frame makes the first call, so the stage is 5 for 146 frames and becomes
// 6 (all records cleared, the count kept) in the 147th. The chest drops
// from y 300 by 1 a frame and rests at 374 after 74 calls. Each frame
// draws the boss spinning (one turn in 80 frames, mirrored as it faced) and
// the chest, unmirrored, where it stood before the frame's step.
TEST_F(BossDefeatTest, EggBossFallsAwayAndTheChestDrops) {
    StartCase();
    GiveImage(kImgEnemyEggBoss);
    GiveImage(kImgTreasureChest);
    StandHeroOnFloor(150.0f, 300);
    gameState.roomId = 15;
    gameState.storyStage = 4;
    RoomEnemy& boss = PlaceBossOnItsDeath(7);
    Step();
    EXPECT_EQ(gameState.storyStage, 5);
    EXPECT_EQ(eventState.actorX[4], kBossX);
    auto chest = DrawsOf(kImgTreasureChest, 0);
    ASSERT_EQ(chest.size(), 1u);
    EXPECT_EQ(chest[0].x, 500);
    EXPECT_EQ(chest[0].y, 300);
    EXPECT_EQ(chest[0].b, 0);
    for (int frames = 1; frames < 146; ++frames) {
        const int32_t counter = frameCounter;
        HeadlessClearCalls();
        Step();
        if (frames == 100) {
            int drawn = 0;
            for (int32_t k = 0; k < 3; ++k) {
                for (const HeadlessCall& c : DrawsOf(kImgEnemyEggBoss, k)) {
                    ++drawn;
                    EXPECT_EQ(c.angle, Spin(counter));
                    EXPECT_EQ(c.b, 1) << "mirrored as it faced";
                    EXPECT_EQ(c.scale, 1.0);
                }
            }
            EXPECT_EQ(drawn, 1);
            EXPECT_EQ(DrawsOf(kImgTreasureChest, 0).at(0).y, 374);
        }
    }
    EXPECT_EQ(gameState.storyStage, 5);
    EXPECT_EQ(bossFight.bossDefeatActive, 1);
    EXPECT_NEAR(boss.y, 692.74f, 0.01f);
    EXPECT_NEAR(boss.x, kBossX - 146 * 1.8f, 0.01f);
    EXPECT_EQ(eventState.actorY[4], 374.0f);
    Step();
    EXPECT_EQ(gameState.storyStage, 6);
    EXPECT_EQ(bossFight.bossDefeatActive, 0);
    EXPECT_TRUE(IsCleared(field.roomEnemies[0]));
    EXPECT_EQ(field.roomEnemyCount, 1);
    HeadlessClearCalls();
    StepFor(3);
    EXPECT_EQ(CountImageDraws("DrawRotaGraph", kImgEnemyEggBoss), 0);
    // The defeat draws no more; the room's script shows the chest where it
    // came to rest, once a frame, until it is opened.
    const auto resting = DrawsOf(kImgTreasureChest, 0);
    ASSERT_EQ(resting.size(), 3u);
    for (const auto& c : resting) {
        EXPECT_EQ(c.x, 500);
        EXPECT_EQ(c.y, 374);
    }
}

// The warrior of stage 19 (room 135) in full frames: the kill stores his
// position in actor entry 6; the figure (frame 9 of the warrior's strip,
// mirrored as the boss faced) drops 3 pixels a frame from 300 and rests at
// 425 in the 42nd call (300 + 3 · 41 = 423, then 426 held at 425), which
// ends the sequence at stage 21; the room keeps its records.
TEST_F(BossDefeatTest, WarriorFigureLandsAndTheStoryMovesOn) {
    StartCase();
    GiveImage(kImgHoro);
    StandHeroOnFloor(150.0f, 300);
    gameState.roomId = 135;
    gameState.storyStage = 19;
    PlaceBossOnItsDeath(50, 400.0f, 300.0f);
    Step();
    EXPECT_EQ(gameState.storyStage, 20);
    EXPECT_EQ(eventState.actorX[6], 400.0f);
    EXPECT_EQ(eventState.actorY[6], 303.0f);
    auto figure = DrawsOf(kImgHoro, 9);
    ASSERT_EQ(figure.size(), 1u);
    EXPECT_EQ(figure[0].x, 400);
    EXPECT_EQ(figure[0].y, 300);
    EXPECT_EQ(figure[0].b, 1);
    StepFor(40);
    EXPECT_EQ(eventState.actorY[6], 423.0f);
    EXPECT_EQ(gameState.storyStage, 20);
    Step();
    EXPECT_EQ(eventState.actorY[6], 425.0f);
    EXPECT_EQ(gameState.storyStage, 21);
    EXPECT_EQ(bossFight.bossDefeatActive, 0);
    EXPECT_EQ(field.roomEnemies[0].kind, 50) << "records kept";
    EXPECT_EQ(musicHandle, 0);
}

// Each stage row of the sequence, one call from its end: the boss spinning
// out (its end y just beyond reach of one fall step: y = end - 0.1 + 7 ·
// 0.02), the spider's three pictures at y, y - 120 and y - 10, the figures
// 3 pixels above their rest. The call draws the row's pictures, advances the
// stage and clears the records where the row says so.
TEST_F(BossDefeatTest, EveryStageRowDrawsAndEnds) {
    struct Picture {
        ImageId image;
        int32_t frame;
        float dy;  // screen y relative to the boss (or the figure's entry)
    };
    struct Case {
        int32_t stage;
        float bossY;
        int32_t entry;
        float entryY;
        std::vector<Picture> pictures;
        bool spins;
        int32_t flip;
        int32_t nextStage;
        bool cleared;
    };
    const std::vector<Case> cases = {
        {5, 699.9f, 4, 374.0f, {{kImgEnemyEggBoss, -1, 0.0f}, {kImgTreasureChest, 0, 0.0f}}, true, 1, 6, true},
        {8, 699.9f, -1, 0.0f, {{kImgEnemyBossBat, -1, 0.0f}}, true, 1, 9, true},
        {10, 699.9f, -1, 0.0f, {{kImgGanymede, 8, 0.0f}}, true, 1, 11, true},
        {12, 1199.9f, -1, 0.0f, {{kImgEnemyBossTwoOne, 0, 0.0f}}, true, 1, 13, true},
        {14, 1199.9f, -1, 0.0f, {{kImgEnemyPekoComplete, 0, 0.0f}}, true, 1, 15, true},
        {16, 300.0f, 4, 453.0f, {{kImgGanymede, 8, 0.0f}}, false, 0, 17, false},
        {18, 1199.9f, -1, 0.0f,
         {{kImgEnemySpider, 0, 0.0f}, {kImgEnemySpiderRod, 0, -120.0f}, {kImgEnemyJoint, 0, -10.0f}}, false, 1, 19,
         true},
        {20, 300.0f, 6, 422.0f, {{kImgHoro, 9, 0.0f}}, false, 1, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        StartCase();
        for (const Picture& p : c.pictures) GiveImage(p.image);
        cameraY = 100.0f;
        gameState.storyStage = c.stage;
        bossFight.bossDefeatActive = 1;
        RoomEnemy& boss = PlaceEnemy(0, 7, 500.0f, c.bossY, 70.0f, 0);
        boss.state = 0;
        if (c.entry >= 0) {
            eventState.actorX[c.entry] = 220.0f;
            eventState.actorY[c.entry] = c.entryY;
        }
        // A clock of 3000 m + 1000 tells the strips' rates apart: frame 2 of
        // 3 at 8 per second, frame 0 at 3 per second.
        HeadlessAdvanceClock(static_cast<uint32_t>(4000 - ReadClock() % 3000));
        const int32_t counter = frameCounter;
        // One fall step from rest: vy = 350 · dt, y += vy · dt.
        const float fallenY = c.bossY + 350.0f * frameDelta * frameDelta;
        UpdateBossDefeat();
        for (const Picture& p : c.pictures) {
            SCOPED_TRACE(p.image);
            const bool figure = c.entry >= 0 && (p.image == kImgTreasureChest || !c.spins);
            int32_t frame = p.frame;
            if (frame < 0) frame = static_cast<int32_t>(ReadClock() / (1000.0 / (c.stage == 5 ? 8.0 : 3.0))) % 3;
            auto draws = DrawsOf(p.image, frame);
            ASSERT_EQ(draws.size(), 1u);
            const float atY = figure ? c.entryY : fallenY;
            EXPECT_EQ(draws[0].x, figure ? 220 : 500);
            EXPECT_EQ(draws[0].y, static_cast<int>(atY + p.dy - 100.0f));
            EXPECT_EQ(draws[0].angle, c.spins && !figure ? Spin(counter) : 0.0);
            EXPECT_EQ(draws[0].b, figure && p.image == kImgTreasureChest ? 0 : c.flip);
        }
        EXPECT_EQ(gameState.storyStage, c.nextStage);
        EXPECT_EQ(bossFight.bossDefeatActive, 0);
        EXPECT_EQ(IsCleared(field.roomEnemies[0]), c.cleared);
    }
}

// The bosses of the rooms that count by flags, each killed in its fight at
// stage 21 from (500, 300), and the defeat sequence run to its end. A phase
// before the last sets its flag with the phase sound, keeps the music and
// starts no fall; the last phases and the single fights stop the music and
// run the room's row: rooms 10 and 147 drop a figure from entry 6 by 3
// pixels a call (to 304: 2 calls, to 418: 40 calls), the others draw the
// last picture once, clear slot 0 and set the after-defeat flag in the
// call of the kill. One kill wins one phase.
TEST_F(BossDefeatTest, RoomBossesAndTheirPhases) {
    struct Case {
        const char* name;
        int32_t room, kind;
        std::vector<int32_t> flagsBefore;
        std::vector<int32_t> flagsAfter;
        bool phase;
        bool storesEntry6;
        int32_t offLast;  // slots 0..offLast take state 0
        int32_t calls;    // calls of the sequence, the kill's included
        ImageId picture;
        int32_t frame;
    };
    using namespace StoryFlag;
    const std::vector<Case> cases = {
        {"room 10", 10, 51, {TrainerDuel}, {TrainerBeaten, TrainerDuel, TrainerAfterDuel}, false, true, 0, 2,
         kImgTekkenStanding, 0},
        {"room 147", 147, 52, {LadyMeetingSeen}, {LadyMeetingSeen, LadyBeaten, LadyFallShown}, false, true, 3, 40,
         kImgLady, -1},
        {"room 150 phase 1", 150, 53, {KnightIntroSeen}, {KnightIntroSeen, KnightFirstBeaten}, true, false, 0, 0,
         kImgEnemyKnightFinalForm, 0},
        {"room 150 phase 2", 150, 54, {KnightIntroSeen, KnightFirstBeaten},
         {KnightIntroSeen, KnightFirstBeaten, KnightSecondBeaten}, true, false, 0, 0, kImgEnemyKnightFinalForm, 0},
        {"room 150 phase 3", 150, 55, {KnightIntroSeen, KnightFirstBeaten, KnightSecondBeaten},
         {KnightIntroSeen, KnightFirstBeaten, KnightSecondBeaten, KnightFinalBeaten, KnightDefeatShown}, false, true,
         2, 1, kImgEnemyKnightFinalForm, 0},
        {"room 153", 153, 58, {MotherIntroSeen}, {MotherIntroSeen, MotherBeaten, MotherDefeatShown}, false, true, 0,
         1, kImgEnemyMother, 0},
        {"room 170 phase 1", 170, 64, {LastHallIntroSeen}, {LastHallIntroSeen, LastBossFirstBeaten}, true, true, 0, 0,
         kImgEnemyLastBoss2, 6},
        {"room 170 phase 2", 170, 65, {LastHallIntroSeen, LastBossFirstBeaten},
         {LastHallIntroSeen, LastBossFirstBeaten, LastBossSecondBeaten, LastHallDefeatShown}, false, true, 0, 1,
         kImgEnemyLastBoss2, 6},
        {"room 171", 171, 66, {LastBattleBegun}, {LastBattleBegun, LastBossThirdBeaten, DeckDefeatShown}, false, true,
         0, 1, kImgEnemyLastBoss3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase();
        GiveImage(c.picture);
        gameState.roomId = c.room;
        gameState.storyStage = 21;
        for (int32_t flag : c.flagsBefore) gameState.eventFlags[flag] = 1;
        FillBulletsFarAway();
        RoomEnemy& boss = PlaceBossOnItsDeath(c.kind);
        for (int32_t s = 1; s <= 4; ++s) PlaceEnemy(s, 67, 1500.0f + 50.0f * s, 100.0f, 16.0f, 1700);
        EXPECT_EQ(ResolveCombat(), 0);
        EXPECT_EQ(CountLiveBullets(0, 499), 100);
        EXPECT_EQ(CountPlays(kSndHadouBeam), c.phase ? 1 : 0);
        EXPECT_EQ(musicHandle, c.phase ? music_ : 0);
        EXPECT_EQ(eventState.actorX[6], c.storesEntry6 ? kBossX : 0.0f);
        for (int32_t s = 1; s <= 4; ++s) EXPECT_EQ(field.roomEnemies[s].state, s <= c.offLast ? 0 : 1) << "slot " << s;
        if (c.calls > 0) {
            int32_t frame = c.frame >= 0 ? c.frame : static_cast<int32_t>(ReadClock() / (1000.0 / 6.0)) % 2;
            auto drawn = DrawsOf(c.picture, frame);
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn[0].x, 500);
            EXPECT_EQ(drawn[0].y, 300);
            EXPECT_EQ(drawn[0].b, 1) << "mirrored as slot 0 faces";
        }
        int32_t calls = c.calls > 0 ? 1 : 0;
        while (bossFight.bossDefeatActive == 1 && calls < 100) {
            UpdateBossDefeat();
            ++calls;
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(SetFlags(), c.flagsAfter);
        EXPECT_EQ(bossFight.bossFightActive, 0);
        EXPECT_EQ(boss.state, 0);
        // The rooms whose last picture shows once clear slot 0 with it.
        const bool once = !c.phase && c.room != 10 && c.room != 147;
        EXPECT_EQ(IsCleared(boss), once);
    }
}
