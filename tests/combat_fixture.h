// The field of the combat, effect and boss-defeat tests: the in-game field
// of FieldTest with the drop and burst tables emptied, and helpers that
// place one enemy record beside the hero and a shot or a bullet on it.
//
// Placed enemies stand still (behaviour 0), ignore the terrain and never
// fire (their shot time lies beyond any clock), so that a full frame moves
// nothing but what the test is about.
#pragma once

#include <climits>
#include <cstring>

#include "action/boss_defeat.h"
#include "action/combat.h"
#include "action/effects.h"
#include "field_fixture.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/field.h"

class CombatTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        ResetCombat();
    }

    // Drops and flashes outlive a run (the next run's clock starts again,
    // so a flash would live on); later tests of the same program must not
    // meet them.
    void TearDown() override {
        ResetCombat();
        FieldTest::TearDown();
    }

    // What the field reset leaves and these tests read.
    static void ResetCombat() {
        ClearField();
        ResetBossFight();
        hero.hitStopFrames = 0;
    }

    // A live enemy record in `slot`, counted in roomEnemyCount.
    static RoomEnemy& PlaceEnemy(int32_t slot, int32_t kind, float x, float y, float radius, int32_t hp) {
        RoomEnemy& enemy = field.roomEnemies[slot];
        memset(&enemy, 0, sizeof enemy);
        enemy.state = EnemyActive;
        enemy.kind = kind;
        enemy.behaviour = 0;
        enemy.x = x;
        enemy.y = y;
        enemy.radius = radius;
        enemy.innerRadius = radius - 2.0f;
        enemy.facing = 1;
        enemy.hp = hp;
        enemy.ignoresTerrain = 1;
        enemy.nextShotTime = INT_MAX;
        if (field.roomEnemyCount < slot + 1) field.roomEnemyCount = slot + 1;
        return enemy;
    }

    // A still shot of the current form in `slot`.
    static PlayerShot& PlaceShot(int32_t slot, float x, float y, int32_t facing = 0) {
        PlayerShot& shot = field.playerShots[slot];
        shot = PlayerShot{1, 0, x, y, 0.0f, 0.0f, facing};
        return shot;
    }

    static EnemyBullet& PlaceBullet(int32_t slot, float x, float y, float radius, int32_t kind, int32_t damage) {
        EnemyBullet& bullet = field.enemyBullets[slot];
        memset(&bullet, 0, sizeof bullet);
        bullet.active = 1;
        bullet.x = x;
        bullet.y = y;
        bullet.radius = radius;
        bullet.kind = kind;
        bullet.damage = damage;
        return bullet;
    }

    // Every bullet slot live, far from the hero and every shot.
    static void FillBulletsFarAway() {
        for (int32_t i = 0; i < kEnemyBulletSlots; ++i) PlaceBullet(i, 3900.0f, 20.0f, 1.0f, 0, 5);
    }

    static int32_t CountLiveBullets(int32_t first, int32_t last) {
        int32_t n = 0;
        for (int32_t i = first; i <= last; ++i) n += field.enemyBullets[i].active == 1 ? 1 : 0;
        return n;
    }

    static int32_t CountActiveDrops() {
        int32_t n = 0;
        for (const ItemDrop& drop : field.itemDrops) n += drop.active == 1 ? 1 : 0;
        return n;
    }

    static int32_t CountActiveBursts() {
        int32_t n = 0;
        for (const BurstEffect& burst : field.burstEffects) n += burst.active == 1 ? 1 : 0;
        return n;
    }

    static bool IsCleared(const RoomEnemy& enemy) {
        static const RoomEnemy kCleared{};
        return memcmp(&enemy, &kCleared, sizeof enemy) == 0;
    }

    // The indices of the event flags that are not 0.
    static std::vector<int32_t> SetFlags() {
        std::vector<int32_t> flags;
        for (int32_t i = 0; i < 200; ++i) {
            if (gameState.eventFlags[i] != 0) flags.push_back(i);
        }
        return flags;
    }

    // The form and its weapon level.
    static void Arm(int32_t form, int32_t level) {
        gameState.currentForm = form;
        gameState.weaponLevels[form] = level;
    }

    // Draws of any frame of a catalogue image.
    static int CountImageDraws(const char* call, ImageId id) {
        int n = 0;
        for (int32_t k = 0; k < StripFrameCount(id); ++k) n += CountCalls(call, StripHandles(id)[k]);
        return n;
    }
};
