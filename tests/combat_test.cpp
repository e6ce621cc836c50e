// Combat resolution: the attack power of each form, hits and kills with
// their drops and flash, knockback, guards and heals, the tonfa's parry,
// contact and bullet damage with the hero's invincibility, the warp bullet,
// and the end of every guardian fight.
//
// Most cases call ResolveCombat by itself on a field of one enemy record
// beside the hero and a still shot on it; the kill with its drops and the
// invincibility run whole frames.
#include <cmath>
#include <vector>

#include "combat_fixture.h"

#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/story_flags.h"
#include "world/field.h"

namespace {

constexpr float kHeroX = 100.0f;
constexpr float kHeroY = 200.0f;
constexpr float kEnemyX = 400.0f;

class CombatResolutionTest : public CombatTest {
protected:
    // A fresh field for one case: the hero at (100, 200), the sounds of
    // combat behind real handles, sound calls recorded.
    void StartCase() {
        ResetField();
        ResetCombat();
        for (SoundId id : {kSndHit014, kSndHit23, kSndEnemyVanish, kSndParry, kSndHeal, kSndHurt, kSndDefeated,
                           kSndPekoAttach, kSndHadouBeam}) {
            GiveSound(id);
        }
        HeadlessSetRecordMask(kRecordSound | kRecordImage);
        HeadlessClearCalls();
        hero.playerX = kHeroX;
        hero.playerY = kHeroY;
    }
};

}  // namespace

// The attack power and hit circle of each form, level and special state,
// against an enemy of radius 16 that cannot die (hp 1000): the power is
// written every call, a hit takes it off, plays the form's hit sound and
// starts the hit stop (24 frames for boomerang, sword and tonfa, 10 for gun
// and stone); stones and plain gun shots end on the hit.
TEST_F(CombatResolutionTest, AttackPowerHitCircleAndHitStop) {
    struct Case {
        const char* name;
        int32_t form, level;
        uint8_t special;
        int32_t shotTimer;
        float dx;  // shot to enemy centre
        int32_t power;
        bool hits;
        SoundId sound;
        int32_t hitStop;
        bool shotEnds;
    };
    const Case cases[] = {
        {"boomerang level 0", PlayerForm::Normal, 0, 0, 0, 0.0f, 7, true, kSndHit014, 24, false},
        {"boomerang level 1", PlayerForm::Normal, 1, 0, 0, 0.0f, 15, true, kSndHit014, 24, false},
        {"boomerang level 2 special", PlayerForm::Normal, 2, 1, 0, 0.0f, 50, true, kSndHit014, 24, false},
        // Radius 14 + 16 = 30: 29.9 overlaps, 30 does not.
        {"boomerang at 29.9", PlayerForm::Normal, 0, 0, 0, 29.9f, 7, true, kSndHit014, 24, false},
        {"boomerang at 30", PlayerForm::Normal, 0, 0, 0, 30.0f, 7, false, kSndHit014, 0, false},
        {"sword level 1", PlayerForm::Samurai, 1, 0, 0, 0.0f, 25, true, kSndHit014, 24, false},
        {"sword level 2 special", PlayerForm::Samurai, 2, 1, 0, 0.0f, 65, true, kSndHit014, 24, false},
        // Radius 13 + 16 = 29.
        {"sword at 29", PlayerForm::Samurai, 0, 0, 0, 29.0f, 10, false, kSndHit014, 0, false},
        {"gun level 0", PlayerForm::Western, 0, 0, 0, 0.0f, 2, true, kSndHit23, 10, true},
        {"gun level 1", PlayerForm::Western, 1, 0, 0, 0.0f, 4, true, kSndHit23, 10, true},
        // Radius 5 + 16 = 21.
        {"gun at 20.9", PlayerForm::Western, 2, 0, 0, 20.9f, 8, true, kSndHit23, 10, true},
        {"gun at 21", PlayerForm::Western, 2, 0, 0, 21.0f, 8, false, kSndHit23, 0, false},
        // The special bullet: radius 15 + 16 = 31, power 35, passes through.
        {"gun special bullet at 30.9", PlayerForm::Western, 2, 0, 3, 30.9f, 35, true, kSndHit23, 10, false},
        {"gun special bullet level 0", PlayerForm::Western, 0, 0, 3, 0.0f, 10, true, kSndHit23, 10, false},
        // The gun's power goes by shotTimer; a running special only lets the
        // plain bullet pass through.
        {"gun during its special phase", PlayerForm::Western, 1, 1, 0, 0.0f, 4, true, kSndHit23, 10, false},
        {"stone level 1", PlayerForm::Primitive, 1, 0, 0, 0.0f, 7, true, kSndHit23, 10, true},
        {"stone level 2 special", PlayerForm::Primitive, 2, 1, 0, 0.0f, 15, true, kSndHit23, 10, true},
        {"tonfa level 0", PlayerForm::Mafia, 0, 0, 0, 0.0f, 15, true, kSndHit014, 24, false},
        {"tonfa level 1 special", PlayerForm::Mafia, 1, 1, 0, 0.0f, 55, true, kSndHit014, 24, false},
        {"tonfa level 2 special", PlayerForm::Mafia, 2, 1, 0, 0.0f, 80, true, kSndHit014, 24, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase();
        Arm(c.form, c.level);
        playerStatus.specialActive = c.special;
        hero.shotTimer = c.shotTimer;
        RoomEnemy& enemy = PlaceEnemy(0, 1, kEnemyX, kHeroY, 16.0f, 1000);
        PlaceShot(0, kEnemyX - c.dx, kHeroY);
        EXPECT_EQ(ResolveCombat(), 0);
        EXPECT_EQ(playerStatus.attackPower, c.power);
        EXPECT_EQ(enemy.hp, c.hits ? 1000 - c.power : 1000);
        EXPECT_EQ(enemy.hurt, c.hits ? 1 : 0);
        EXPECT_EQ(CountPlays(c.sound), c.hits ? 1 : 0);
        EXPECT_EQ(hero.hitStopFrames, c.hitStop);
        EXPECT_EQ(field.playerShots[0].active, c.shotEnds ? 0 : 1);
        EXPECT_EQ(CountPlays(kSndEnemyVanish), 0);
    }
}

// A hit kills when it leaves the hit points in -299..0: a kill clears the
// record and plays only the kill sound; below -299 (records placed with
// -310) the enemy is hurt forever. Shot-proof kinds and hurt enemies are
// passed over. Boomerang level 1 hits for 15.
TEST_F(CombatResolutionTest, KillRangeShotProofAndHurtEnemies) {
    struct Case {
        const char* name;
        int32_t kind;
        int32_t hp;
        uint8_t hurt;
        bool killed;
        int32_t hpAfter;  // when not killed
    };
    const Case cases[] = {
        {"hp 15 to 0", 1, 15, 0, true, 0},
        {"hp 16 to 1", 1, 16, 0, false, 1},
        {"hp -284 to -299", 1, -284, 0, true, 0},
        {"hp -285 to -300", 1, -285, 0, false, -300},
        {"placed with -310", 9, -310, 0, false, -325},
        {"urchin: shots pass through", 6, -310, 0, false, -310},
        {"shot-proof part", 19, 20, 0, false, 20},
        {"white urchin", 60, -310, 0, false, -310},
        {"already hurt", 1, 10, 1, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase();
        Arm(PlayerForm::Normal, 1);
        RoomEnemy& enemy = PlaceEnemy(0, c.kind, kEnemyX, kHeroY, 16.0f, c.hp);
        enemy.hurt = c.hurt;
        PlaceShot(0, kEnemyX, kHeroY);
        EXPECT_EQ(ResolveCombat(), 0);
        EXPECT_EQ(IsCleared(enemy), c.killed);
        EXPECT_EQ(CountPlays(kSndEnemyVanish), c.killed ? 1 : 0);
        if (!c.killed) {
            EXPECT_EQ(enemy.hp, c.hpAfter);
        }
        const bool hit = !c.killed && c.hpAfter != c.hp;
        EXPECT_EQ(CountPlays(kSndHit014), hit ? 1 : 0);
        EXPECT_EQ(CountActiveBursts(), c.killed ? 1 : 0);
    }
}

// What a kill leaves of the record, by kind: most kinds are cleared, the
// room-150 boss parts 56 and 57 only go inactive, and a story-boss kind
// keeps its whole record when no boss fight runs; in a fight it is flung
// up and away from the hit (away from the boomerang: the boss right of it
// flies right) and the defeat sequence starts.
TEST_F(CombatResolutionTest, KillHandlingByKind) {
    struct Case {
        int32_t kind;
        uint8_t fight;
        uint8_t knockbackOnHit;
        bool cleared;
        int32_t stateAfter;
        uint8_t defeatActive;
    };
    const Case cases[] = {
        {1, 0, 0, true, 0, 0},  {56, 1, 0, false, 0, 0}, {57, 0, 0, false, 0, 0},
        {7, 0, 0, false, 1, 0}, {7, 1, 0, false, 0, 1},  {51, 1, 1, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " fight " << int(c.fight));
        StartCase();
        Arm(PlayerForm::Normal, 0);
        gameState.storyStage = 3;  // no story stage row
        bossFight.bossFightActive = c.fight;
        RoomEnemy& enemy = PlaceEnemy(0, c.kind, kEnemyX, kHeroY, 16.0f, 7);
        enemy.knockbackOnHit = c.knockbackOnHit;
        // Left of the enemy: a knockback pushes it right.
        PlaceShot(0, kEnemyX - 5.0f, kHeroY);
        EXPECT_EQ(ResolveCombat(), 0);
        EXPECT_EQ(IsCleared(enemy), c.cleared);
        EXPECT_EQ(enemy.state, c.stateAfter);
        EXPECT_EQ(bossFight.bossDefeatActive, c.defeatActive);
        if (c.cleared) continue;
        EXPECT_EQ(enemy.kind, c.kind);
        EXPECT_EQ(enemy.hp, 0);
        if (c.defeatActive == 1) {
            // Flung: (±90, -380), then one fall step of the sequence in the
            // same call: vy -380 + 350 · 0.02 = -373, x moved by ±1.8.
            float side = c.knockbackOnHit ? 1.0f : -1.0f;
            EXPECT_EQ(enemy.vx, 90.0f * side);
            EXPECT_FLOAT_EQ(enemy.vy, -373.0f);
            EXPECT_NEAR(enemy.x, kEnemyX + 1.8f * side, 1e-4);
            EXPECT_EQ(bossFight.bossFightActive, 0);
            EXPECT_EQ(CountPlays(kSndDefeated), 1);
        } else {
            EXPECT_EQ(CountPlays(kSndDefeated), 0);
        }
    }
}

// A story boss killed outside its fight keeps its record; each later hit
// that leaves its hit points in -299..0 kills it again, with the kill sound
// and flash and nothing else.
TEST_F(CombatResolutionTest, StoryBossOutsideItsFightDiesAgainAndAgain) {
    StartCase();
    Arm(PlayerForm::Normal, 0);
    gameState.storyStage = 4;
    RoomEnemy& boss = PlaceEnemy(0, 7, kEnemyX, kHeroY, 16.0f, 5);
    PlaceShot(0, kEnemyX, kHeroY);
    ResolveCombat();
    EXPECT_EQ(boss.state, 1);
    EXPECT_EQ(boss.hp, -2);
    EXPECT_EQ(boss.hurt, 1);
    boss.hurt = 0;  // the hit stop is over
    ResolveCombat();
    EXPECT_EQ(boss.hp, -9);
    EXPECT_EQ(CountPlays(kSndEnemyVanish), 2);
    EXPECT_EQ(CountPlays(kSndDefeated), 0);
    EXPECT_EQ(CountActiveBursts(), 2);
    EXPECT_EQ(gameState.storyStage, 4);
    EXPECT_EQ(bossFight.bossDefeatActive, 0);
}

// A kill in full frames: a coin carrier (kind 1, 7 hit points, three coins)
// 100 pixels right of the hero, a still boomerang on it. In the frame of
// the hit it is cleared, the three coins lie at the kill (the second and
// third scattered by GetRand: 0 gives -40, 10000 gives +40, y unchanged),
// the flash is spawned at the kill (250 ms, scale 0.7, level 150, mirrored
// because the boomerang faces right) and only the kill sound plays. The
// hero then walks onto the coins: each within 16 pixels is counted once.
TEST_F(CombatResolutionTest, KillDropsBurstAndCoinCount) {
    StartCase();
    GiveSound(kSndCoin);
    StandHeroOnFloor(200.0f, 300);
    Arm(PlayerForm::Normal, 0);
    gameState.coinCount = 5;
    RoomEnemy& enemy = PlaceEnemy(0, 1, 300.0f, 284.0f, 16.0f, 7);
    enemy.dropKind = DropCoin;
    enemy.dropCount = 3;
    PlaceShot(0, 300.0f, 284.0f, 0);
    HeadlessQueueRand({0, 10000});
    const int32_t clock = ReadClock();
    Step();
    EXPECT_TRUE(IsCleared(enemy));
    EXPECT_EQ(CountPlays(kSndEnemyVanish), 1);
    EXPECT_EQ(CountPlays(kSndHit014), 0);
    ASSERT_EQ(CountActiveDrops(), 3);
    const float expectX[3] = {300.0f, 260.0f, 340.0f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(field.itemDrops[k].kind, DropCoin);
        EXPECT_EQ(field.itemDrops[k].x, expectX[k]);
        EXPECT_EQ(field.itemDrops[k].y, 284.0f);
        EXPECT_EQ(field.itemDrops[k].lifetime, 300) << "not aged before the next frame";
    }
    ASSERT_EQ(CountActiveBursts(), 1);
    const BurstEffect& burst = field.burstEffects[0];
    EXPECT_EQ(burst.duration, 250);
    EXPECT_EQ(burst.start, clock);
    EXPECT_EQ(burst.x, 300.0f);
    EXPECT_EQ(burst.y, 284.0f);
    EXPECT_EQ(burst.frames, StripHandles(kImgBurst));
    EXPECT_EQ(burst.frameCount, 1);
    EXPECT_EQ(burst.fps, 1.0f);
    EXPECT_EQ(burst.flip, 1);
    EXPECT_EQ(burst.scale, 0.7f);
    EXPECT_EQ(burst.level, 150.0f);
    EXPECT_EQ(gameState.coinCount, 5) << "100 pixels away";
    // Onto the first coin: the others lie 40 pixels away.
    hero.playerX = 300.0f;
    Step();
    EXPECT_EQ(gameState.coinCount, 6);
    EXPECT_EQ(CountActiveDrops(), 2);
    hero.playerX = 340.0f;
    Step();
    EXPECT_EQ(gameState.coinCount, 7);
    EXPECT_EQ(CountPlays(kSndCoin), 2);
    EXPECT_EQ(CountActiveDrops(), 1);
}

// A second shot on an enemy cleared by a kill earlier in the same call
// meets the record where it stood (kind 0, hp 0) and kills it again: a
// second flash and kill sound, but no second drop (its drop kind is 0).
TEST_F(CombatResolutionTest, SecondShotKillsTheClearedRecordAgain) {
    StartCase();
    Arm(PlayerForm::Normal, 0);
    RoomEnemy& enemy = PlaceEnemy(0, 1, kEnemyX, kHeroY, 16.0f, 7);
    enemy.dropKind = DropLifeChip;
    enemy.dropCount = 1;
    PlaceShot(0, kEnemyX, kHeroY);
    PlaceShot(1, kEnemyX + 3.0f, kHeroY);
    ResolveCombat();
    EXPECT_TRUE(IsCleared(enemy));
    EXPECT_EQ(CountPlays(kSndEnemyVanish), 2);
    EXPECT_EQ(CountActiveBursts(), 2);
    EXPECT_EQ(field.burstEffects[1].x, kEnemyX) << "where the shot met it";
    EXPECT_EQ(CountActiveDrops(), 1);
}

// Knockback of an enemy that is pushed by hits: 250 px/s along x, to the
// right when it stands at or right of the reference, which is the
// boomerang itself and the hero for every other form.
TEST_F(CombatResolutionTest, KnockbackAwayFromBoomerangOrHero) {
    struct Case {
        int32_t form;
        float shotDx;  // shot x - enemy x
        float vx;
    };
    const Case cases[] = {
        {PlayerForm::Normal, -5.0f, 250.0f}, {PlayerForm::Normal, 0.0f, 250.0f}, {PlayerForm::Normal, 5.0f, -250.0f},
        {PlayerForm::Samurai, 5.0f, 250.0f}, {PlayerForm::Mafia, 5.0f, 250.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " shot " << c.shotDx);
        StartCase();
        Arm(c.form, 0);
        RoomEnemy& enemy = PlaceEnemy(0, 2, kEnemyX, kHeroY, 16.0f, 100);
        enemy.knockbackOnHit = 1;
        enemy.vy = 33.0f;
        PlaceShot(0, kEnemyX + c.shotDx, kHeroY);
        ResolveCombat();
        EXPECT_EQ(enemy.vx, c.vx);
        EXPECT_EQ(enemy.vy, 0.0f);
        EXPECT_EQ(enemy.knockbackDir, c.vx > 0 ? 1 : 0);
    }
    // Without knockbackOnHit the velocity is left alone.
    StartCase();
    RoomEnemy& still = PlaceEnemy(0, 3, kEnemyX, kHeroY, 16.0f, 100);
    still.vx = 12.0f;
    PlaceShot(0, kEnemyX, kHeroY);
    ResolveCombat();
    EXPECT_EQ(still.vx, 12.0f);
    EXPECT_EQ(still.knockbackDir, 0);
}

// Hitting the kind-52 boss in slot 0 while it is split (state 9) takes its
// three orbs in slots 1 to 3 out of play; in another state, or hitting an
// orb, does not.
TEST_F(CombatResolutionTest, SplitBossLosesItsOrbsWhenHit) {
    struct Case {
        int32_t aiState;
        int32_t hitSlot;
        int32_t orbState;
    };
    const Case cases[] = {{9, 0, 0}, {2, 0, 1}, {9, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.aiState << " slot " << c.hitSlot);
        StartCase();
        gameState.roomId = 147;
        PlaceEnemy(0, 52, 400.0f, 200.0f, 24.0f, 2000).aiState = c.aiState;
        for (int32_t s = 1; s <= 3; ++s) PlaceEnemy(s, 67, 600.0f + 100.0f * s, 200.0f, 24.0f, 100);
        PlaceShot(0, field.roomEnemies[c.hitSlot].x, 200.0f);
        ResolveCombat();
        EXPECT_EQ(field.roomEnemies[c.hitSlot].hurt, 1);
        for (int32_t s = 1; s <= 3; ++s) {
            if (s != c.hitSlot) {
                EXPECT_EQ(field.roomEnemies[s].state, c.orbState) << "slot " << s;
            }
        }
    }
}

// Guards and heals, with the boomerang at level 1 (power 15) on an enemy of
// 1000 hit points: a guard spends the shot (active and age 0), resets the
// special's count and plays the parry sound; a heal does the same with the
// heal sound and adds the power, never beyond 4000. Other states are hit.
TEST_F(CombatResolutionTest, GuardAndHealKinds) {
    enum Outcome { Hit, Guard, Heal };
    struct Case {
        int32_t kind;
        int32_t aiState;
        int32_t aiTimer;
        int32_t hp;
        Outcome outcome;
        int32_t hpAfter;
    };
    const Case cases[] = {
        {24, 0, 0, -310, Guard, -310}, {24, 7, 0, -310, Guard, -310},
        {65, 2, 0, 1000, Guard, 1000}, {65, 6, 59, 1000, Hit, 985},   {65, 6, 60, 1000, Guard, 1000},
        {65, 1, 0, 1000, Hit, 985},    {58, 1, 0, 1000, Guard, 1000}, {58, 4, 0, 1000, Guard, 1000},
        {58, 8, 0, 1000, Guard, 1000}, {58, 11, 0, 1000, Guard, 1000}, {58, 3, 0, 1000, Heal, 1015},
        {58, 7, 0, 1000, Heal, 1015},  {58, 10, 0, 1000, Heal, 1015}, {58, 13, 0, 3990, Heal, 4000},
        {58, 0, 0, 1000, Hit, 985},    {52, 1, 0, 1000, Guard, 1000}, {52, 3, 0, 1000, Guard, 1000},
        {52, 10, 0, 1000, Guard, 1000}, {52, 2, 0, 1000, Hit, 985},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.aiState << " timer " << c.aiTimer);
        StartCase();
        Arm(PlayerForm::Normal, 1);
        hero.shotTimer = 7;
        RoomEnemy& enemy = PlaceEnemy(0, c.kind, kEnemyX, kHeroY, 16.0f, c.hp);
        enemy.aiState = c.aiState;
        enemy.aiTimer = c.aiTimer;
        PlayerShot& shot = PlaceShot(0, kEnemyX, kHeroY);
        shot.age = 5;
        EXPECT_EQ(ResolveCombat(), 0);
        EXPECT_EQ(enemy.hp, c.hpAfter);
        const bool shielded = c.outcome != Hit;
        EXPECT_EQ(enemy.hurt, shielded ? 0 : 1);
        EXPECT_EQ(shot.active, shielded ? 0 : 1);
        EXPECT_EQ(shot.age, shielded ? 0 : 5);
        EXPECT_EQ(hero.shotTimer, shielded ? 0 : 7);
        EXPECT_EQ(CountPlays(kSndParry), c.outcome == Guard ? 1 : 0);
        EXPECT_EQ(CountPlays(kSndHeal), c.outcome == Heal ? 1 : 0);
        EXPECT_EQ(CountPlays(kSndHit014), c.outcome == Hit ? 1 : 0);
    }
}

// A guard ends the whole call: the special stops, and neither the enemy
// touching the hero nor the bullet on him hurts, nor does the defeat
// sequence step. Without the guard the same field hurts the hero.
TEST_F(CombatResolutionTest, GuardEndsTheFramesCombat) {
    for (int32_t guardState : {1, 0}) {
        SCOPED_TRACE(guardState == 1 ? "guard" : "hit");
        StartCase();
        Arm(PlayerForm::Mafia, 0);
        playerStatus.specialActive = 1;
        bossFight.bossDefeatActive = 1;
        gameState.storyStage = 3;
        RoomEnemy& shielded = PlaceEnemy(0, 52, 600.0f, kHeroY, 24.0f, 2000);
        shielded.aiState = guardState;
        PlaceEnemy(1, 1, kHeroX + 20.0f, kHeroY, 16.0f, 50);
        PlaceBullet(0, kHeroX, kHeroY, 8.0f, 0, 8);
        PlaceShot(0, 600.0f, kHeroY);
        EXPECT_EQ(ResolveCombat(), 0);
        const bool guarded = guardState == 1;
        EXPECT_EQ(playerStatus.specialActive, guarded ? 0 : 1);
        EXPECT_EQ(playerStatus.playerHurt, guarded ? 0 : 1);
        EXPECT_EQ(shielded.radius, guarded ? 24.0f : -12.0f) << "the fall step of the defeat sequence";
    }
}

// The tonfa destroys every bullet its circle (radius 10) touches, but only
// while some room enemy is live, only in the Mafia form and never the
// beam-like kinds; each parry plays its sound and brakes the hero once.
TEST_F(CombatResolutionTest, TonfaParry) {
    struct Case {
        const char* name;
        int32_t form;
        int32_t enemyState;  // -1: no enemy slot in use
        int32_t bulletKind;
        float distance;  // bullet (radius 4) to shot
        bool parried;
    };
    std::vector<Case> cases = {
        {"plain bullet", PlayerForm::Mafia, 1, 0, 0.0f, true},
        {"touching at 13.9", PlayerForm::Mafia, 1, 3, 13.9f, true},
        {"apart at 14", PlayerForm::Mafia, 1, 3, 14.0f, false},
        {"sword", PlayerForm::Samurai, 1, 0, 0.0f, false},
        {"no enemy slot", PlayerForm::Mafia, -1, 0, 0.0f, false},
        {"only an inactive enemy", PlayerForm::Mafia, 0, 0, 0.0f, false},
    };
    for (int32_t kind : {14, 22, 23, 24, 25, 28, 32}) cases.push_back({"beam-like kind", PlayerForm::Mafia, 1, kind, 0.0f, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.bulletKind);
        StartCase();
        Arm(c.form, 0);
        if (c.enemyState >= 0) PlaceEnemy(0, 1, 2000.0f, kHeroY, 16.0f, 50).state = c.enemyState;
        PlaceShot(0, 500.0f, kHeroY);
        PlaceBullet(7, 500.0f + c.distance, kHeroY, 4.0f, c.bulletKind, 8);
        hero.bulletParried = 0;
        ResolveCombat();
        EXPECT_EQ(field.enemyBullets[7].active, c.parried ? 0 : 1);
        EXPECT_EQ(hero.bulletParried, c.parried ? 1 : 0);
        EXPECT_EQ(CountPlays(kSndParry), c.parried ? 1 : 0);
    }
}

// An enemy within its radius + 12 of the hero hurts him by its kind's
// contact damage, stops his run and slide, knocks him away (to the right
// when he stands at or right of it) and makes him invincible for 90 frames.
TEST_F(CombatResolutionTest, ContactDamageByKind) {
    struct Case {
        int32_t kind;
        float dx;  // enemy x - hero x; radius 16 reaches 27.9, not 28
        int32_t damage;
        uint8_t side;
    };
    const Case cases[] = {
        {1, 20.0f, 10, 0},   {7, -20.0f, 12, 1}, {18, 0.0f, 12, 1},  {9, 27.9f, 15, 0}, {21, 10.0f, 15, 0},
        {22, 10.0f, 20, 0},  {42, 10.0f, 20, 0}, {16, 10.0f, 25, 0}, {61, 10.0f, 25, 0}, {6, 10.0f, 10, 0},
        {43, 10.0f, 35, 0},  {60, 10.0f, 35, 0}, {50, 10.0f, 40, 0}, {66, 10.0f, 40, 0}, {47, 10.0f, 50, 0},
        {58, 10.0f, 50, 0},  {67, 10.0f, 10, 0}, {39, 10.0f, 10, 0}, {1, 28.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.dx);
        StartCase();
        hero.playerSpeedX = 120.0f;
        hero.playerMoveX = 3.0f;
        hero.playerVelocityY = 50.0f;
        playerStatus.playerSliding = 1;
        hero.slideFrames = 7;
        PlaceEnemy(0, c.kind, kHeroX + c.dx, kHeroY, 16.0f, 50);
        EXPECT_EQ(ResolveCombat(), 0);
        const bool touched = c.damage > 0;
        EXPECT_EQ(playerStatus.playerHp, 60 - c.damage);
        EXPECT_EQ(playerStatus.playerHurt, touched ? 1 : 0);
        EXPECT_EQ(playerStatus.knockbackActive, touched ? 1 : 0);
        EXPECT_EQ(playerStatus.knockbackSide, c.side);
        EXPECT_EQ(hero.invincibleFrames, touched ? 90 : 0);
        EXPECT_EQ(hero.playerSpeedX, touched ? 0.0f : 120.0f);
        EXPECT_EQ(hero.playerVelocityY, touched ? 0.0f : 50.0f);
        EXPECT_EQ(playerStatus.playerSliding, touched ? 0 : 1);
        EXPECT_EQ(hero.slideFrames, touched ? 20 : 7);
        EXPECT_EQ(CountPlays(kSndHurt), touched ? 1 : 0);
    }
}

// During the tonfa special (and the sword special, whose hurt flag keeps
// this from happening in play) a touch hurts the enemy by the attack power
// instead of the hero, who is still knocked back and made invincible; the
// enemy does not die of it, even below 0.
TEST_F(CombatResolutionTest, SpecialDashHurtsTheEnemyInstead) {
    struct Case {
        int32_t form;
        int32_t hp;
        int32_t hpAfter;
    };
    // Tonfa special level 0: 35; sword special level 0: 20.
    const Case cases[] = {{PlayerForm::Mafia, 100, 65}, {PlayerForm::Mafia, 20, -15}, {PlayerForm::Samurai, 100, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " hp " << c.hp);
        StartCase();
        Arm(c.form, 0);
        playerStatus.specialActive = 1;
        RoomEnemy& enemy = PlaceEnemy(0, 1, kHeroX + 20.0f, kHeroY, 16.0f, c.hp);
        EXPECT_EQ(ResolveCombat(), 0);
        EXPECT_EQ(enemy.hp, c.hpAfter);
        EXPECT_EQ(enemy.hurt, 1);
        EXPECT_EQ(enemy.state, 1);
        EXPECT_EQ(playerStatus.playerHp, 60);
        EXPECT_EQ(playerStatus.playerHurt, 1);
        EXPECT_EQ(hero.invincibleFrames, 90);
        EXPECT_EQ(CountPlays(kSndEnemyVanish), 0);
    }
}

// An enemy killed by a shot still touches the hero in the same call, where
// it stood, with the damage of a cleared record (10).
TEST_F(CombatResolutionTest, KilledEnemyStillTouchesTheHero) {
    StartCase();
    PlaceEnemy(0, 43, kHeroX + 20.0f, kHeroY, 16.0f, 7);
    PlaceShot(0, kHeroX + 20.0f, kHeroY);
    ResolveCombat();
    EXPECT_TRUE(IsCleared(field.roomEnemies[0]));
    EXPECT_EQ(playerStatus.playerHp, 50) << "not the 35 of kind 43's touch";
}

// Hit points at 0 or below defeat the hero: the result is 1, the hit
// points read 0 and the defeat sound plays; touches and bullets alike.
TEST_F(CombatResolutionTest, DefeatOfTheHero) {
    struct Case {
        const char* name;
        bool bullet;
        int32_t hp;
        int32_t result;
    };
    const Case cases[] = {
        {"touch to 0", false, 10, 1}, {"touch below 0", false, 4, 1}, {"touch to 1", false, 11, 0},
        {"bullet to 0", true, 8, 1},  {"bullet below 0", true, 3, 1}, {"bullet to 1", true, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase();
        playerStatus.playerHp = c.hp;
        if (c.bullet) {
            PlaceBullet(0, kHeroX, kHeroY, 8.0f, 0, 8);
        } else {
            PlaceEnemy(0, 1, kHeroX, kHeroY, 16.0f, 50);
        }
        EXPECT_EQ(ResolveCombat(), c.result);
        EXPECT_EQ(playerStatus.playerHp, c.result == 1 ? 0 : 1);
        EXPECT_EQ(CountPlays(kSndDefeated), c.result);
    }
}

// A bullet within its radius + 12 of an unhurt hero takes its damage, and
// stays; only the first bullet of a frame hurts, and a hurt hero is not
// hurt at all. The hero is pushed right when he stands at or right of it.
TEST_F(CombatResolutionTest, BulletDamage) {
    struct Case {
        const char* name;
        float dx;  // bullet x - hero x; radius 8 reaches 19.9, not 20
        uint8_t hurt;
        int32_t bullets;
        int32_t hpAfter;
        uint8_t side;
    };
    const Case cases[] = {
        {"left of the hero", -10.0f, 0, 1, 52, 1}, {"under the hero", 0.0f, 0, 1, 52, 1},
        {"right of the hero", 19.9f, 0, 1, 52, 0}, {"out of reach", 20.0f, 0, 1, 60, 0},
        {"two at once", 5.0f, 0, 2, 52, 0},        {"already hurt", 5.0f, 1, 1, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase();
        playerStatus.playerHurt = c.hurt;
        hero.playerSpeedX = 80.0f;
        playerStatus.playerSliding = 1;
        hero.slideFrames = 9;
        for (int32_t b = 0; b < c.bullets; ++b) PlaceBullet(10 + b, kHeroX + c.dx, kHeroY, 8.0f, 0, 8);
        EXPECT_EQ(ResolveCombat(), 0);
        const bool hit = c.hpAfter != 60;
        EXPECT_EQ(playerStatus.playerHp, c.hpAfter);
        EXPECT_EQ(playerStatus.knockbackSide, c.side);
        EXPECT_EQ(CountPlays(kSndHurt), hit ? 1 : 0);
        EXPECT_EQ(field.enemyBullets[10].active, 1);
        if (!hit) continue;
        EXPECT_EQ(playerStatus.playerHurt, 1);
        EXPECT_EQ(playerStatus.knockbackActive, 1);
        EXPECT_EQ(hero.invincibleFrames, 90);
        EXPECT_EQ(hero.playerSpeedX, 0.0f);
        EXPECT_EQ(playerStatus.playerSliding, 0);
        EXPECT_EQ(hero.slideFrames, 20);
    }
}

// In full frames a bullet over the hero hurts him once (60 - 8 = 52); he
// stays invincible while the count runs from 90: released in the 90th
// frame after the hit (the hurt countdown runs before combat), in which the
// same bullet hurts him again (44).
TEST_F(CombatResolutionTest, BulletInvincibilityInFullFrames) {
    StartCase();
    StandHeroOnFloor(500.0f, 300);
    // Wide enough to keep the hero inside during the knockback arc.
    PlaceBullet(0, 500.0f, 284.0f, 100.0f, 0, 8);
    Step();
    EXPECT_EQ(playerStatus.playerHp, 52);
    EXPECT_EQ(hero.invincibleFrames, 90);
    StepFor(89);
    EXPECT_EQ(playerStatus.playerHp, 52);
    EXPECT_EQ(hero.invincibleFrames, 1);
    Step();
    EXPECT_EQ(playerStatus.playerHp, 44);
    EXPECT_EQ(hero.invincibleFrames, 90);
    EXPECT_EQ(CountPlays(kSndHurt), 2);
}

// The warp bullet (kind 15) never hurts: it sends the hero to (100, 215),
// in room 153 to (400, 40), flashes the screen white, and gives the
// invincibility count and the knockback without the hurt flag, so a second
// warp bullet where he lands warps him again.
TEST_F(CombatResolutionTest, WarpBullet) {
    struct Case {
        int32_t room;
        float toX, toY;
    };
    const Case cases[] = {{20, 100.0f, 215.0f}, {153, 400.0f, 40.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        StartCase();
        gameState.roomId = c.room;
        hero.playerX = 900.0f;
        hero.playerY = 300.0f;
        hero.playerVelocityY = 40.0f;
        PlaceBullet(0, 905.0f, 300.0f, 8.0f, 15, 30);
        PlaceBullet(1, c.toX, c.toY, 8.0f, 15, 30);
        EXPECT_EQ(ResolveCombat(), 0);
        EXPECT_EQ(hero.playerX, c.toX);
        EXPECT_EQ(hero.playerY, c.toY);
        EXPECT_EQ(playerStatus.playerHp, 60);
        EXPECT_EQ(playerStatus.playerHurt, 0);
        EXPECT_EQ(playerStatus.knockbackActive, 1);
        EXPECT_EQ(hero.invincibleFrames, 90);
        EXPECT_EQ(hero.playerVelocityY, 0.0f);
        EXPECT_EQ(field.enemyBullets[0].active, 1);
        EXPECT_EQ(CountPlays(kSndPekoAttach), 2);
        int boxes = 0;
        for (const HeadlessCall& call : HeadlessCalls()) {
            if (call.call != "DrawBox") continue;
            ++boxes;
            EXPECT_EQ(call.x, 0);
            EXPECT_EQ(call.y, 0);
            EXPECT_EQ(call.a, 640);
            EXPECT_EQ(call.b, 480);
            EXPECT_EQ(call.c, static_cast<int>(GetColor(255, 255, 255)));
            EXPECT_EQ(call.frame, 1) << "filled";
        }
        EXPECT_EQ(boxes, 2);
    }
}

// Every guardian room: when its last guardian falls the kill sets exactly
// the room's flag, ends the fight, clears exactly the first N bullets and
// clears (or takes out of play) exactly the listed records. The guardian in
// slot 0 (1 hit point) is killed by a boomerang; the other guardians of
// the room are already down (0 hit points, still standing) and the
// invulnerable parts stand with -310, all far from the shot.
TEST_F(CombatResolutionTest, EveryGuardianRoomEndsItsFight) {
    struct Other {
        int32_t slot, kind, hp;
    };
    struct Case {
        int32_t room;
        int32_t kind;
        std::vector<Other> others;
        int32_t flag;
        int32_t bulletsCleared;
        std::vector<int32_t> cleared;   // slots cleared whole
        std::vector<int32_t> inactive;  // slots with state 0, record kept
    };
    const std::vector<Case> cases = {
        {54, 16, {}, StoryFlag::Guardian54Beaten, 0, {0}, {}},
        {55, 17, {{1, 17, 0}}, StoryFlag::Guardian55Beaten, 0, {0}, {1}},
        {56, 18, {{1, 18, 0}}, StoryFlag::Guardian56Beaten, 0, {0}, {1}},
        {57, 20, {{1, 19, -310}}, StoryFlag::Guardian57Beaten, 0, {0, 1}, {}},
        {64, 16, {{1, 16, 0}}, StoryFlag::Guardian64Beaten, 0, {0, 1}, {}},
        {67, 23, {{1, 24, -310}}, StoryFlag::Guardian67Beaten, 16, {0, 1}, {}},
        {74, 28, {}, StoryFlag::Guardian74Beaten, 300, {0}, {}},
        {75, 29, {}, StoryFlag::Guardian75Beaten, 300, {0}, {}},
        {76, 30, {{1, 27, -310}, {2, 27, -310}, {3, 27, -310}, {4, 27, -310}}, StoryFlag::Guardian76Beaten, 0,
         {0, 1, 2, 3, 4}, {}},
        {78, 31, {{1, 31, 0}, {2, 31, 0}}, StoryFlag::Guardian78Beaten, 0, {0, 1, 2}, {}},
        {79, 32, {{1, 32, 0}, {2, 32, 0}, {3, 32, 0}}, StoryFlag::Guardian79Beaten, 0, {0, 1, 2, 3}, {}},
        {80, 33, {{1, 19, -310}}, StoryFlag::Guardian80Beaten, 50, {0, 1}, {}},
        {81, 34, {}, StoryFlag::Guardian81Beaten, 50, {0}, {}},
        {83, 35, {}, StoryFlag::Guardian83Beaten, 0, {0}, {}},
        {84, 36, {}, StoryFlag::Guardian84Beaten, 100, {0}, {}},
        {96, 16, {{1, 16, 0}, {2, 16, 0}, {3, 16, 0}}, StoryFlag::Guardian96Beaten, 100, {0, 1, 2, 3}, {}},
        {97, 43, {}, StoryFlag::Guardian97Beaten, 0, {0}, {}},
        {98, 44, {}, StoryFlag::Guardian98Beaten, 100, {0}, {}},
        {163, 62, {}, StoryFlag::Guardian163Beaten, 400, {0}, {}},
        {165, 63, {}, StoryFlag::Guardian165Beaten, 400, {0}, {}},
    };
    ASSERT_EQ(cases.size(), 20u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room);
        StartCase();
        gameState.roomId = c.room;
        bossFight.bossFightActive = 1;
        FillBulletsFarAway();
        PlaceEnemy(0, c.kind, kEnemyX, kHeroY, 16.0f, 1);
        for (const Other& other : c.others) PlaceEnemy(other.slot, other.kind, 1500.0f, 100.0f, 16.0f, other.hp);
        // A bystander after the guardians, never touched by a guardian row.
        const int32_t bystander = field.roomEnemyCount;
        PlaceEnemy(bystander, 2, 2500.0f, 100.0f, 16.0f, 10);
        PlaceShot(0, kEnemyX, kHeroY);
        EXPECT_EQ(ResolveCombat(), 0);
        EXPECT_EQ(SetFlags(), std::vector<int32_t>{c.flag});
        EXPECT_EQ(bossFight.bossFightActive, 0);
        EXPECT_EQ(bossFight.bossDefeatActive, 0);
        EXPECT_EQ(CountLiveBullets(0, kEnemyBulletSlots - 1), kEnemyBulletSlots - c.bulletsCleared);
        EXPECT_EQ(CountLiveBullets(c.bulletsCleared, kEnemyBulletSlots - 1), kEnemyBulletSlots - c.bulletsCleared);
        for (int32_t slot : c.cleared) EXPECT_TRUE(IsCleared(field.roomEnemies[slot])) << "slot " << slot;
        for (int32_t slot : c.inactive) {
            EXPECT_EQ(field.roomEnemies[slot].state, 0) << "slot " << slot;
            EXPECT_NE(field.roomEnemies[slot].kind, 0) << "slot " << slot;
        }
        EXPECT_EQ(field.roomEnemies[bystander].state, 1);
        EXPECT_EQ(field.roomEnemies[bystander].kind, 2);
        EXPECT_EQ(CountPlays(kSndEnemyVanish), 1);
        EXPECT_EQ(CountPlays(kSndDefeated), 0);
    }
}

// A guardian that falls while another of its room still stands ends
// nothing: no flag, the fight goes on, no bullet is cleared, and the fallen
// record is cleared like any other kill.
TEST_F(CombatResolutionTest, GuardianFightGoesOnWhileOneStands) {
    struct Case {
        int32_t room;
        int32_t kind;
        int32_t standingSlot;
    };
    const Case cases[] = {{55, 17, 1}, {79, 32, 3}, {96, 16, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        StartCase();
        gameState.roomId = c.room;
        bossFight.bossFightActive = 1;
        FillBulletsFarAway();
        PlaceEnemy(0, c.kind, kEnemyX, kHeroY, 16.0f, 1);
        for (int32_t s = 1; s <= c.standingSlot; ++s) {
            PlaceEnemy(s, c.kind, 1500.0f, 100.0f, 16.0f, s == c.standingSlot ? 40 : 0);
        }
        PlaceShot(0, kEnemyX, kHeroY);
        ResolveCombat();
        EXPECT_TRUE(SetFlags().empty());
        EXPECT_EQ(bossFight.bossFightActive, 1);
        EXPECT_EQ(CountLiveBullets(0, kEnemyBulletSlots - 1), kEnemyBulletSlots);
        EXPECT_TRUE(IsCleared(field.roomEnemies[0]));
        EXPECT_EQ(field.roomEnemies[c.standingSlot].state, 1);
    }
    // Room 54 ends only with its kind-16 guardian.
    StartCase();
    gameState.roomId = 54;
    bossFight.bossFightActive = 1;
    PlaceEnemy(0, 2, kEnemyX, kHeroY, 16.0f, 1);
    PlaceShot(0, kEnemyX, kHeroY);
    ResolveCombat();
    EXPECT_TRUE(SetFlags().empty());
    EXPECT_EQ(bossFight.bossFightActive, 1);
}
