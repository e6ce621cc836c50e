// Burst effects, item drops and the boss HP bar: the flash's copies,
// growth and fade on the millisecond clock; spawning, scattering, pickup,
// blinking and expiry of the drops; and the bar's columns per room.
#include <cmath>
#include <numbers>
#include <vector>

#include "combat_fixture.h"

#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "world/field.h"

namespace {

class EffectsTest : public CombatTest {
protected:
    static std::vector<HeadlessCall> Draws(const char* call, int handle) {
        std::vector<HeadlessCall> draws;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == call && c.handle == handle) draws.push_back(c);
        }
        return draws;
    }

    static int CountBarColumns() { return static_cast<int>(Draws("DrawGraph", ImageHandle(kImgBossHpBar)).size()); }

    static BurstEffect Flash(const int32_t* frames) {
        BurstEffect effect{};
        effect.duration = 250;
        effect.x = 300.0f;
        effect.y = 200.0f;
        effect.frames = frames;
        effect.frameCount = 2;
        effect.fps = 10.0f;
        effect.flip = 1;
        effect.scale = 0.7f;
        effect.level = 150.0f;
        return effect;
    }
};

}  // namespace

// A spawn takes the first free slot, marks it active and stamps it with the
// clock; with all 16 slots in use the flash is lost.
TEST_F(EffectsTest, BurstSlotsAndStartTime) {
    int32_t frames[2] = {MakeGraph(8, 8), MakeGraph(8, 8)};
    BurstEffect effect = Flash(frames);
    effect.active = 0;
    effect.start = -77;
    field.burstEffects[0].active = 1;
    field.burstEffects[0].duration = 999;
    SpawnBurstEffect(effect);
    EXPECT_EQ(field.burstEffects[1].active, 1);
    EXPECT_EQ(field.burstEffects[1].start, ReadClock());
    EXPECT_EQ(field.burstEffects[1].duration, 250);
    EXPECT_EQ(field.burstEffects[0].duration, 999) << "a slot in use is left alone";
    for (int i = 0; i < 20; ++i) SpawnBurstEffect(effect);
    EXPECT_EQ(CountActiveBursts(), 16);
    EXPECT_EQ(field.burstEffects[0].duration, 999);
}

// One flash through its life, at 300, 200 with the camera at (100, 50): each
// pass draws seven additive copies at (200, 150) with the blend level as it
// stands, mirrored, at angles GetRand(10000) · 2π / 10000 - π, with the
// strip frame the clock selects at 10 fps; then the scale grows by 0.11;
// after 180 ms (duration - 70) the level gains 1 a pass, after 230 ms
// (duration - 20) it loses 5, and once more than 250 ms have passed the
// flash is gone.
TEST_F(EffectsTest, BurstDrawingGrowthAndFade) {
    int32_t frames[2] = {MakeGraph(8, 8), MakeGraph(8, 8)};
    const int32_t marker = MakeGraph(8, 8);
    cameraX = 100.0f;
    cameraY = 50.0f;
    HeadlessSetRecordMask(kRecordImage);
    SpawnBurstEffect(Flash(frames));
    const int32_t start = ReadClock();
    struct Pass {
        int32_t elapsed;
        int levelDrawn;
        float levelAfter;
        bool activeAfter;
    };
    const Pass passes[] = {
        {0, 150, 150.0f, true},   {180, 150, 150.0f, true}, {181, 150, 151.0f, true}, {230, 151, 152.0f, true},
        {231, 152, 147.0f, true}, {250, 147, 142.0f, true}, {251, 142, 137.0f, false},
    };
    const double kPi = std::numbers::pi;
    HeadlessQueueRand({0, 10000, 5000, 2500, 7500, 1, 9999});
    const double angles[7] = {-kPi, kPi, 0.0, -kPi / 2, kPi / 2, 2.0 * kPi / 10000 - kPi, 9999 * 2.0 * kPi / 10000 - kPi};
    int pass = 0;
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.elapsed);
        HeadlessAdvanceClock(static_cast<uint32_t>(start + p.elapsed - ReadClock()));
        HeadlessClearCalls();
        UpdateBurstEffects();
        DrawGraph(0, 0, marker, 1);
        const int32_t frame = frames[(ReadClock() / 100) % 2];
        auto copies = Draws("DrawRotaGraph", frame);
        ASSERT_EQ(copies.size(), 7u);
        EXPECT_EQ(HeadlessCalls().size(), 8u) << "nothing of the other frame";
        for (size_t k = 0; k < copies.size(); ++k) {
            const HeadlessCall& c = copies[k];
            EXPECT_EQ(c.x, 200);
            EXPECT_EQ(c.y, 150);
            EXPECT_NEAR(c.scale, 0.7 + 0.11 * pass, 1e-5);
            EXPECT_EQ(c.blendMode, 2);
            EXPECT_EQ(c.blendParam, p.levelDrawn);
            EXPECT_EQ(c.a, 1) << "transparent";
            EXPECT_EQ(c.b, 1) << "mirrored";
            EXPECT_GE(c.angle, -kPi);
            EXPECT_LE(c.angle, kPi);
            if (pass == 0) {
                EXPECT_NEAR(c.angle, angles[k], 1e-9);
            }
        }
        EXPECT_EQ(Draws("DrawGraph", marker).at(0).blendMode, 0) << "blending is set back";
        EXPECT_EQ(field.burstEffects[0].level, p.levelAfter);
        EXPECT_EQ(field.burstEffects[0].active, p.activeAfter ? 1 : 0);
        ++pass;
    }
    HeadlessClearCalls();
    UpdateBurstEffects();
    EXPECT_TRUE(HeadlessCalls().empty());
}

// A flash shorter than 70 ms brightens from its first pass, one shorter
// than 20 ms dims from its first pass.
TEST_F(EffectsTest, ShortBurstsFadeAtOnce) {
    int32_t frames[2] = {MakeGraph(8, 8), MakeGraph(8, 8)};
    struct Case {
        int32_t duration;
        float level;
    };
    const Case cases[] = {{69, 151.0f}, {70, 150.0f}, {19, 145.0f}, {20, 151.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        memset(field.burstEffects, 0, sizeof field.burstEffects);
        BurstEffect effect = Flash(frames);
        effect.duration = c.duration;
        SpawnBurstEffect(effect);
        UpdateBurstEffects();
        EXPECT_EQ(field.burstEffects[0].level, c.level);
    }
}

// Drops of a kill: the first exactly at the point, the others scattered
// sideways by GetRand(10000) · 80 / 10000 - 40 (0 gives -40, 10000 gives
// +40, 5000 none); kind 0 and count 0 spawn nothing; every drop starts with
// 300 frames.
TEST_F(EffectsTest, SpawnDropsAndScatter) {
    HeadlessQueueRand({0, 10000, 5000});
    SpawnDrops(300.0f, 200.0f, DropCoin, 4);
    const float expectX[4] = {300.0f, 260.0f, 340.0f, 300.0f};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(field.itemDrops[k].active, 1);
        EXPECT_EQ(field.itemDrops[k].kind, DropCoin);
        EXPECT_EQ(field.itemDrops[k].x, expectX[k]);
        EXPECT_EQ(field.itemDrops[k].y, 200.0f);
        EXPECT_EQ(field.itemDrops[k].lifetime, 300);
    }
    SpawnDrops(300.0f, 200.0f, DropNothing, 3);
    SpawnDrops(300.0f, 200.0f, DropLifeChip, 0);
    EXPECT_EQ(CountActiveDrops(), 4);
    EXPECT_EQ(FindFreeDrop(), 4);
    // An enemy's drops come from its record.
    RoomEnemy& enemy = PlaceEnemy(3, 5, 720.0f, 96.0f, 32.0f, 0);
    enemy.dropKind = DropLifeChip;
    enemy.dropCount = 1;
    SpawnEnemyDrops(3);
    EXPECT_EQ(field.itemDrops[4].kind, DropLifeChip);
    EXPECT_EQ(field.itemDrops[4].x, 720.0f);
    EXPECT_EQ(field.itemDrops[4].y, 96.0f);
}

// Three coins and only one free slot: one coin, at the exact kill position;
// a full table gives -1 and takes nothing.
TEST_F(EffectsTest, FullDropTableLosesTheSurplus) {
    for (int i = 0; i < kItemDropSlots; ++i) field.itemDrops[i] = ItemDrop{1, 0.0f, 0.0f, 50, DropLifeChip};
    field.itemDrops[6].active = 0;
    SpawnDrops(410.0f, 90.0f, DropCoin, 3);
    EXPECT_EQ(field.itemDrops[6].kind, DropCoin);
    EXPECT_EQ(field.itemDrops[6].x, 410.0f);
    EXPECT_EQ(field.itemDrops[6].lifetime, 300);
    EXPECT_EQ(FindFreeDrop(), -1);
    SpawnDrops(410.0f, 90.0f, DropCoin, 2);
    EXPECT_EQ(CountActiveDrops(), kItemDropSlots);
}

// Pickup within 16 pixels of the hero: a life chip heals 5 up to the
// maximum, a coin counts 1 up to 999, each with its sound; other kinds
// stay; a dead hero (scene GameOver) collects nothing.
TEST_F(EffectsTest, DropPickup) {
    struct Case {
        const char* name;
        int32_t kind;
        float distance;
        int32_t scene;
        int32_t hp, coins;
        int32_t hpAfter, coinsAfter;
        bool collected;
    };
    const Case cases[] = {
        {"life chip", DropLifeChip, 0.0f, SceneId::InGame, 50, 0, 55, 0, true},
        {"life chip near the maximum", DropLifeChip, 0.0f, SceneId::InGame, 58, 0, 60, 0, true},
        {"life chip to the maximum", DropLifeChip, 0.0f, SceneId::InGame, 55, 0, 60, 0, true},
        {"life chip at the maximum", DropLifeChip, 0.0f, SceneId::InGame, 60, 0, 60, 0, true},
        {"coin", DropCoin, 0.0f, SceneId::InGame, 60, 5, 60, 6, true},
        {"coin to 999", DropCoin, 0.0f, SceneId::InGame, 60, 998, 60, 999, true},
        {"coin at 999", DropCoin, 0.0f, SceneId::InGame, 60, 999, 60, 999, true},
        {"at 15.9 pixels", DropCoin, 15.9f, SceneId::InGame, 60, 5, 60, 6, true},
        {"at 16 pixels", DropCoin, 16.0f, SceneId::InGame, 60, 5, 60, 5, false},
        {"other kind", 3, 0.0f, SceneId::InGame, 50, 5, 50, 5, false},
        {"dead hero", DropLifeChip, 0.0f, SceneId::GameOver, 0, 5, 0, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetField();
        ResetCombat();
        GiveSound(kSndLifeChip);
        GiveSound(kSndCoin);
        HeadlessSetRecordMask(kRecordSound);
        hero.playerX = 200.0f;
        hero.playerY = 300.0f;
        sceneId = c.scene;
        playerStatus.playerHp = c.hp;
        gameState.coinCount = c.coins;
        field.itemDrops[2] = ItemDrop{1, 200.0f, 300.0f + c.distance, 90, c.kind};
        UpdateDropPickup();
        EXPECT_EQ(field.itemDrops[2].active, c.collected ? 0 : 1);
        EXPECT_EQ(playerStatus.playerHp, c.hpAfter);
        EXPECT_EQ(gameState.coinCount, c.coinsAfter);
        EXPECT_EQ(CountPlays(kSndLifeChip), c.collected && c.kind == DropLifeChip ? 1 : 0);
        EXPECT_EQ(CountPlays(kSndCoin), c.collected && c.kind == DropCoin ? 1 : 0);
    }
}

// A drop spawned with 300 frames is drawn steadily while its lifetime is
// 120 or more (300 down to 120: 181 passes), then only in passes with an
// even frame counter (119 down to 0: 120 passes), and freed in its 301st
// update. With the frame counter at the pass number, the last steady pass
// (181, lifetime 120) has an odd counter, and the blinking passes 182..301
// have counters 182..301, 60 of them even: 241 draws in all. A kind that
// is neither chip nor coin is never drawn and expires alike; a free slot is
// not aged.
TEST_F(EffectsTest, DropsBlinkAndExpire) {
    GiveImage(kImgCoin);
    GiveImage(kImgLifeChip);
    HeadlessSetRecordMask(kRecordImage);
    cameraX = 20.0f;
    cameraY = 10.0f;
    field.itemDrops[0] = ItemDrop{1, 220.0f, 110.0f, kItemDropLifetime, DropCoin};
    field.itemDrops[1] = ItemDrop{1, 320.0f, 110.0f, kItemDropLifetime, DropLifeChip};
    field.itemDrops[2] = ItemDrop{1, 420.0f, 110.0f, kItemDropLifetime, 3};
    field.itemDrops[3] = ItemDrop{0, 0.0f, 0.0f, 44, DropCoin};
    int coinDraws = 0, chipDraws = 0;
    for (int pass = 1; pass <= 301; ++pass) {
        frameCounter = pass;
        HeadlessClearCalls();
        UpdateItemDrops();
        const bool shows = pass <= 181 || frameCounter % 2 == 0;
        const int coins = CountImageDraws("DrawRotaGraph", kImgCoin);
        const int chips = CountImageDraws("DrawRotaGraph", kImgLifeChip);
        ASSERT_EQ(coins, shows ? 1 : 0) << "pass " << pass;
        ASSERT_EQ(chips, shows ? 1 : 0) << "pass " << pass;
        ASSERT_EQ(HeadlessCalls().size(), static_cast<size_t>(coins + chips)) << "the other kind is not drawn";
        coinDraws += coins;
        chipDraws += chips;
        if (pass == 1) {
            // Frames at 9 and 18 per second, not mirrored, unscaled, at
            // world - camera.
            auto coin = Draws("DrawRotaGraph", StripHandles(kImgCoin)[static_cast<int>(ReadClock() / (1000 / 9.0)) % 2]);
            ASSERT_EQ(coin.size(), 1u);
            EXPECT_EQ(coin[0].x, 200);
            EXPECT_EQ(coin[0].y, 100);
            EXPECT_EQ(coin[0].scale, 1.0);
            EXPECT_EQ(coin[0].angle, 0.0);
            EXPECT_EQ(coin[0].b, 0);
            auto chip = Draws("DrawRotaGraph", StripHandles(kImgLifeChip)[static_cast<int>(ReadClock() / (1000 / 18.0)) % 2]);
            ASSERT_EQ(chip.size(), 1u);
            EXPECT_EQ(chip[0].x, 300);
        }
        const int32_t left = kItemDropLifetime - pass;
        if (pass < 301) {
            ASSERT_EQ(field.itemDrops[0].active, 1) << "pass " << pass;
            ASSERT_EQ(field.itemDrops[0].lifetime, left);
        }
    }
    EXPECT_EQ(coinDraws, 241);
    EXPECT_EQ(chipDraws, 241);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(field.itemDrops[i].active, 0) << i;
        EXPECT_EQ(field.itemDrops[i].lifetime, -1) << i;
    }
    EXPECT_EQ(field.itemDrops[3].lifetime, 44);
}

// The boss HP bar: one column of "boss_HPバー.png" per pixel of
// 592.9 · summed hp / summed maxHp, at (35 + i, 450), for the room's slots:
// 55, 56 and 64 sum slots 0 and 1, 78 slots 0 to 2, 79 and 96 slots 0 to
// 3, room 171 shows no bar, every other room slot 0 alone. The count of
// columns is the length rounded up.
TEST_F(EffectsTest, BossHpBarColumns) {
    struct Case {
        const char* name;
        int32_t room;
        uint8_t fight;
        std::vector<int32_t> hp, maxHp;
        int columns;
    };
    const Case cases[] = {
        {"full: 592.9", 15, 1, {200}, {200}, 593},
        {"1 of 2500: 0.237", 10, 1, {1}, {2500}, 1},
        {"half: 296.45", 33, 1, {175}, {350}, 297},
        {"no hit points", 15, 1, {0}, {200}, 0},
        {"below zero", 15, 1, {-5}, {200}, 0},
        {"no maximum", 15, 1, {200}, {0}, 0},
        {"healed above the maximum: 1185.8", 153, 1, {4000}, {2000}, 1186},
        {"one slot elsewhere: 100 of 200", 20, 1, {100, 200}, {200, 200}, 297},
        {"pair, one cleared: 60 of 120", 55, 1, {60, 0}, {120, 0}, 297},
        {"pair: 180 of 240, 444.675", 56, 1, {120, 60}, {120, 120}, 445},
        {"pair in 64: 250 of 500", 64, 1, {0, 250}, {250, 250}, 297},
        {"three: 180 of 750, 142.296", 78, 1, {60, 60, 60, 99}, {250, 250, 250, 250}, 143},
        {"four: 200 of 800, 148.225", 79, 1, {100, 100, 0, 0}, {200, 200, 200, 200}, 149},
        {"four in 96", 96, 1, {450, 450, 450, 450}, {450, 450, 450, 450}, 593},
        {"the last battle", 171, 1, {2700}, {2700}, 0},
        {"no fight", 15, 0, {200}, {200}, 0},
        {"fight flag 2", 15, 2, {200}, {200}, 0},
    };
    GiveImage(kImgBossHpBar);
    HeadlessSetRecordMask(kRecordImage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memset(field.roomEnemies, 0, sizeof field.roomEnemies);
        gameState.roomId = c.room;
        bossFight.bossFightActive = c.fight;
        for (size_t s = 0; s < c.hp.size(); ++s) {
            field.roomEnemies[s].hp = c.hp[s];
            field.roomEnemies[s].maxHp = c.maxHp[s];
        }
        HeadlessClearCalls();
        DrawBossHpBar();
        auto columns = Draws("DrawGraph", ImageHandle(kImgBossHpBar));
        ASSERT_EQ(static_cast<int>(columns.size()), c.columns);
        for (int i = 0; i < c.columns; ++i) {
            EXPECT_EQ(columns[i].x, 35 + i);
            EXPECT_EQ(columns[i].y, 450);
            EXPECT_EQ(columns[i].a, 1) << "transparent";
        }
    }
}

// In the frame the bar is a screen picture: the camera does not move it,
// and while the retry menu suspends the world neither the bar nor the
// drops are drawn and the drops do not age.
TEST_F(EffectsTest, BarAndDropsInTheFrame) {
    GiveImage(kImgBossHpBar);
    GiveImage(kImgCoin);
    HeadlessSetRecordMask(kRecordImage);
    StandHeroOnFloor(900.0f, 300);
    cameraX = 300.0f;
    gameState.roomId = 54;
    bossFight.bossFightActive = 1;
    PlaceEnemy(0, 16, 700.0f, 100.0f, 60.0f, 80).maxHp = 160;
    field.itemDrops[0] = ItemDrop{1, 2000.0f, 150.0f, 200, DropCoin};
    for (uint8_t suspended : {0, 1}) {
        SCOPED_TRACE(int(suspended));
        gameOver.worldSuspended = suspended;
        HeadlessClearCalls();
        Step();
        // 80 of 160: 296.45, so 297 columns from x 35.
        EXPECT_EQ(CountBarColumns(), suspended ? 0 : 297);
        if (!suspended) {
            EXPECT_EQ(Draws("DrawGraph", ImageHandle(kImgBossHpBar)).at(0).x, 35);
        }
        EXPECT_EQ(field.itemDrops[0].lifetime, 199);
    }
}
