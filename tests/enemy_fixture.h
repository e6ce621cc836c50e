// The field of the in-game tests with room enemies placed beside the hero.
//
// On top of the field fixture: the clock starts at 100000 ms (so a timer of
// 0 has long expired), the hero stands at (300, 284) unless a test moves
// him, and helpers place one live record in a slot, read the enemy
// bullets and count the draws of a strip.
#pragma once

#include <cmath>
#include <vector>

#include "action/enemies.h"
#include "action/enemy_bullets.h"
#include "field_fixture.h"
#include "frame/hero.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "world/field.h"

class EnemyTest : public FieldTest {
protected:
    static constexpr uint32_t kStartClock = 100000;
    // A timer this far ahead never lets the enemy fire in a test.
    static constexpr int32_t kNeverFires = 0x7FFFFFF0;

    void SetUp() override {
        FieldTest::SetUp();
        HeadlessSetClock(kStartClock);
        lastFrameClock = ReadClock();
        ResetField();
    }

    // The field's reset, then the hero at (300, 284) and no menu pause.
    static void ResetField() {
        FieldTest::ResetField();
        hero.playerX = 300.0f;
        hero.playerY = 284.0f;
        statusMenu.menuPauseMs = 0;
    }

    // A live record in `slot` (the count grows to hold it), with its
    // template; radius 16, 30 hit points, facing left, firing at once.
    static RoomEnemy& PlaceEnemy(int32_t slot, int32_t kind, int32_t behaviour, float x, float y) {
        RoomEnemy e{};
        e.state = EnemyActive;
        e.kind = kind;
        e.behaviour = behaviour;
        e.x = x;
        e.y = y;
        e.radius = 16.0f;
        e.innerRadius = 14.0f;
        e.hp = 30;
        e.facing = 1;
        field.roomEnemies[slot] = e;
        field.roomEnemyTemplates[slot] = e;
        if (field.roomEnemyCount < slot + 1) field.roomEnemyCount = slot + 1;
        return field.roomEnemies[slot];
    }

    // Slots whose bullet is active.
    static std::vector<int> ActiveBullets() {
        std::vector<int> slots;
        for (int i = 0; i < kEnemyBulletSlots; ++i) {
            if (field.enemyBullets[i].active == 1) slots.push_back(i);
        }
        return slots;
    }

    // Every slot in use, so nothing can be placed (the pass leaves them
    // standing where the frame step is 0).
    static void FillBullets(int from, int to) {
        for (int i = from; i < to; ++i) {
            field.enemyBullets[i] = EnemyBullet{};
            field.enemyBullets[i].active = 1;
            field.enemyBullets[i].x = 320.0f;
            field.enemyBullets[i].y = -40.0f;
            field.enemyBullets[i].kind = 0;
        }
    }

    static float Speed(const EnemyBullet& b) { return std::hypot(b.vx, b.vy); }
    static float Heading(const EnemyBullet& b) { return std::atan2(b.vy, b.vx); }

    // The difference of two directions, brought into -π..π.
    static double AngleDiff(double a, double b) {
        double d = std::fmod(a - b, 2.0 * M_PI);
        if (d > M_PI) d -= 2.0 * M_PI;
        if (d < -M_PI) d += 2.0 * M_PI;
        return d;
    }

    // Draws of any frame of a strip (or of frame `frame` only).
    static std::vector<HeadlessCall> DrawsOf(ImageId id, int frame = -1) {
        std::vector<HeadlessCall> draws;
        const int32_t* handles = StripHandles(id);
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call != "DrawRotaGraph") continue;
            for (int k = 0; k < StripFrameCount(id); ++k) {
                if ((frame < 0 || frame == k) && c.handle == handles[k]) draws.push_back(c);
            }
        }
        return draws;
    }

    // The enemy pass alone, in a frame of the given number.
    static void RunEnemyPass(int32_t frame) {
        frameCounter = frame;
        UpdateRoomEnemies();
    }
};
