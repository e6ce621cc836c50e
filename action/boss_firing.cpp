// The firing of the bosses and guardians up to the sword masters: each
// pattern is triggered by the behaviour's state and counters (s = aiState,
// t = aiTimer, c = aiCount, c2 = aiCount2). A timed pattern re-arms the
// enemy's timer; a pattern that fires on every frame of its trigger does
// not. The patterns of one kind are tried in order within one gate pass.
#include <cmath>

#include "action/enemy_firing.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/random.h"

namespace {

// Passed as the last argument of the fire helpers and to BulletRange, it lets a pattern search the
// whole enemy bullet table, not only its first 12, 15, 30, 100, 200 or 400 slots as other calls
// here do.
constexpr int32_t kAll = kEnemyBulletSlots;

// ---- Kind 11: the Ganymede boss of room 33 (first 12 to 15 slots) -------------------

void FireGanymede(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    // Timer exactly 3 in state 1 or 13 fires one shot aimed at the hero and offset by
    // Spread(0.392699082), searching only the first 12 slots.
    if ((s == 1 || s == 13) && e.aiTimer == 3) {
        Rearm(f, 70);
        FireOne(BulletStart{e.x, e.y, 10.0f, 1, 15}, 260.0f, AimAtHero(e.x, e.y) + Spread(0.392699082), false, 12);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == 4 || s == 17) {
        Rearm(f, 250);
        // State 4 throws the bomb with a rightward speed around 400 and state 17 with a leftward
        // one; the vertical speed around -420 sends it up first, since y grows downward here
        // (kFireHalfPi points down).
        const float vx2 = s == 4 ? Spread(300.0) + 400.0f : Spread(300.0) - 400.0f;
        const float vy2 = Spread(270.0) - 420.0f;
        ThrowOne(BulletStart{e.x, e.y, 15.0f, kBulletBomb, 20}, vx2, vy2, 12);
        PlayFieldSound(kSndBombThrow);
    }
    if (s == 10) {
        Rearm(f, 150);
        // A boss right of the hero fires at 3π/4 (down and left), otherwise at π/4 (down and
        // right), each offset by Spread(0.523598776).
        const float direction = e.x > hero.playerX ? 2.3561945f + Spread(0.523598776) : 0.785398185f + Spread(0.523598776);
        FireOne(BulletStart{e.x, e.y, 10.0f, 1, 12}, 300.0f, direction, false, 15);
        PlayFieldSound(kSndGanymedeDash);
    }
}

// ---- Kind 21: the diving boss of room 53 ---------------------------------------------

void FireDiver(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    if (s == 2 || s == 4) {
        Rearm(f, 70);
        FireOne(BulletStart{e.x, e.y, 15.0f, kBulletFfb, 15}, 320.0f, AimAtHero(e.x, e.y) + Spread(0.523598776), false,
                25);
        PlayFieldSound(kSndFfbIgnite);
    }
    if (s == 3) {
        // Straight down, then straight up.
        Rearm(f, 500);
        FireFan(BulletStart{e.x, e.y, 10.0f, 1, 15}, 2, kFireHalfPi, -2.0f * kFireHalfPi, 550.0f, false, kAll);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == 6 && t <= 400) {
        // Stones raining from above the view.
        Rearm(f, 80);
        // Only the first 30 slots are searched; when none is free the stone is simply not thrown,
        // and this pattern plays no sound.
        BulletCursor cursor = BulletRange(30);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            // x is 500 offset by Spread(500), and y -10 starts the stone just above the top edge.
            const BulletStart from{500.0f + Spread(500.0), -10.0f, 10.0f, 5, 10};
            LaunchBullet(slot, from, 240.0f + Spread(100.0), kFireHalfPi, false);
        }
    }
    if (s == 7) {
        // The four diagonals.
        static constexpr float kDiagonals[4] = {0.785398185f, 2.3561945f, -0.785398185f, -2.3561945f};
        Rearm(f, 1000);
        BulletCursor cursor = BulletRange(kAll);
        // One cursor serves all four diagonals, so each TakeFreeBullet moves on to a different
        // slot; the loop stops at the first failure and the sound still plays.
        for (float direction : kDiagonals) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            LaunchBullet(slot, BulletStart{e.x, e.y, 10.0f, 1, 15}, 260.0f, direction, false);
        }
        PlayFieldSound(kSndGanymedeDash);
    }
    static constexpr int32_t kStrafeWindows[][2] = {{30, 79}, {130, 179}, {230, 279}, {330, 379}, {430, 479}, {530, 579}};
    // Six windows, one starting every 100 timer values from 30; between them this pattern stays
    // silent.
    if (s == 8 && InWindows(t, kStrafeWindows)) {
        Rearm(f, 50);
        const bool left = e.x > hero.playerX;
        // The bullet starts 80 px to the hero's side of the boss and 16 px lower, then flies level
        // toward him: π (left) or 0 (right).
        const BulletStart from{left ? e.x - 80.0f : e.x + 80.0f, e.y + 16.0f, 15.0f, kBulletFfb, 12};
        FireOne(from, 550.0f, left ? kFirePi : 0.0f, false, 20);
        PlayFieldSound(kSndFfbIgnite);
    }
}

// ---- Kind 23: the ring boss of room 69 --------------------------------------------------

void FireRingBoss(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    // Throws only in state 2 while the timer is between 100 and 459; any other pass returns
    // without re-arming.
    if (e.aiState != 2 || e.aiTimer < 100 || e.aiTimer > 459) return;
    Rearm(f, 200);
    // vx around -400 throws leftward and vy around -320 upward, from 60 px above the boss.
    const float vx2 = Spread(300.0) - 400.0f;
    const float vy2 = Spread(300.0) - 320.0f;
    ThrowOne(BulletStart{e.x, e.y - 60.0f, 10.0f, 6, 20}, vx2, vy2, 16);
    PlayFieldSound(kSndBombThrow);
}

// ---- Kind 25: the block train of room 76 ---------------------------------------------------

void FireBlockTrain(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    if ((s == 5 || s == 6) && t >= 15 && t <= 134) {
        // Three arms of a turning wheel.
        Rearm(f, 80);
        // The start angle is t * 0.5 radians, so the wheel turns half a radian per timer step, and
        // 2.09439516 (2π/3) spaces the three arms evenly; at t = 20 they leave at 10, about 12.09
        // and about 14.19 radians.
        FireFan(BulletStart{e.x, e.y, 10.0f, 6, 15}, 3, t * 0.5f, 2.09439516f, 400.0f, false, kAll);
        PlayFieldSound(kSndGanymedeDash);
    }
    static constexpr int32_t kBursts[] = {60, 180, 300, 420, 540, 660, 780, 900};
    // Bursts come at timer 60 and then every 120 up to 900; 15 bullets 2π/15 apart make a full
    // ring whose first bullet points at the hero.
    if (s == 9 && FiresAt(t, kBursts)) {
        Rearm(f, 120);
        FireFan(BulletStart{e.x, e.y, 15.0f, kBulletFfb, 15}, 15, AimAtHero(e.x, e.y), 0.418879032f, 300.0f, false,
                kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    if (s == 12 && t <= 300) {
        Rearm(f, 50);
        // Ten bullets 2π/10 apart starting at 0 (rightward) make a full ring within the first 400
        // slots; no sound plays.
        FireFan(BulletStart{e.x, e.y, 15.0f, kBulletFfb, 15}, 10, 0.0f, 0.628318548f, 300.0f, false, 400);
    }
}

// ---- Kind 36: the ninja of room 96 (first 100 slots) -----------------------------------------

void FireNinja(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    const int32_t c = e.aiCount;
    // This pattern has no Rearm and returns, so on a pass that throws shuriken none of the state-1
    // patterns below runs.
    if (((s == 0 && (t == 1 || t == 3)) || s == 3 || s == 4) && c == 15) {
        // Three shuriken fanning away from the middle of the room.
        const float step = e.x > 320.0f ? 0.2617993950843811f : -0.2617993950843811f;
        // The first shuriken flies straight at the hero and the next two are turned by one and two
        // steps of π/12, the step's sign set by which side of x 320 the ninja stands on.
        FireFan(BulletStart{e.x, e.y, 8.0f, 13, 15}, 3, AimAtHero(e.x, e.y), step, 550.0f, false, 100);
        PlayFieldSound(kSndSamuraiAttack);
        return;
    }
    // Everything below runs only in state 1, and the timer picks at most one pattern.
    if (s != 1) return;
    if (t == 0) {
        Rearm(f, 600);
        BulletCursor cursor = BulletRange(100);
        // Four aimed fire balls, each with its own Spread offset, from one cursor over the first
        // 100 slots; it stops early when the slots run out.
        for (int32_t j = 0; j < 4; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            LaunchBullet(slot, BulletStart{e.x, e.y, 10.0f, kBulletFfb, 15}, 400.0f,
                         AimAtHero(e.x, e.y) + Spread(0.5235987755983), false);
        }
        PlayFieldSound(kSndFfbIgnite);
    } else if (t == 1 && c == 15) {
        // Two waves of mail sweeping across the floor and the middle.
        const bool fromRight = e.x >= 320.0f;
        // A ninja at x 320 or more sends the mail from x 800 leftward (π), otherwise from x -160
        // rightward (0); there is no Rearm here.
        const float x = fromRight ? 800.0f : -160.0f;
        const float direction = fromRight ? kFirePi : 0.0f;
        static constexpr float kHeights[2] = {280.0f, 480.0f};
        BulletCursor cursor = BulletRange(100);
        for (float y : kHeights) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            LaunchBullet(slot, BulletStart{x, y, 100.0f, 14, 40}, 500.0f, direction, false);
        }
        PlayFieldSound(kSndMeiruFall);
    } else if (t == 2) {
        Rearm(f, 500);
        // One x drawn by RandomInt(59, 581) is shared by all eight bolts, so they fall as a single
        // column.
        const float x = static_cast<float>(RandomInt(59, 581));
        BulletCursor cursor = BulletRange(100);
        for (int32_t j = 0; j < 8; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            // Bolt j starts at y 16 - 32j (16, -16, down to -208 for j = 7), so the column is
            // stacked above the view and falls straight down at 590.
            LaunchBullet(slot, BulletStart{x, 16.0f - 32.0f * j, 16.0f, kBulletThunder, 20}, 590.0f, kFireHalfPi,
                         false);
        }
        PlayFieldSound(kSndGanymedeDash);
    }
}

// ---- Kind 37: the Ganymede guardian of room 165 (first 200 slots) ------------------------------

// The curtain's seven columns: 8, 7, 7, 7, 7, 14 and 7 bullets.
constexpr int32_t kCurtainColumns[7] = {8, 7, 7, 7, 7, 14, 7};

void FireCurtain(const RoomEnemy& e) {
    // The curtain falls from above when aiTimer is 2; on the aiCount 123 trigger alone it rises
    // from below.
    const bool fromAbove = e.aiTimer == 2;
    BulletCursor cursor = BulletRange(400);
    bool slotsLeft = true;
    // slotsLeft also ends the outer loop once a take fails, so a full table cuts the curtain off
    // after its last placed bullet; the whole curtain is 57 bullets within the first 400 slots.
    for (int32_t column = 0; column < 7 && slotsLeft; ++column) {
        for (int32_t row = 0; row < kCurtainColumns[column]; ++row) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) {
                slotsLeft = false;
                break;
            }
            // Columns from above sit at x 40 + 100·column and those from below at 90 + 100·column,
            // 50 px apart; rows are 32 px apart and extend away from the view, upward from y 16 or
            // downward from y 464.
            const BulletStart from = fromAbove
                                         ? BulletStart{40.0f + 100.0f * column, 16.0f - 32.0f * row, 16.0f,
                                                       kBulletThunder, 25}
                                         : BulletStart{90.0f + 100.0f * column, 464.0f + 32.0f * row, 16.0f,
                                                       kBulletThunder, 25};
            LaunchBullet(slot, from, 490.0f, fromAbove ? kFireHalfPi : -kFireHalfPi, false);
        }
    }
    // The sound plays also when the curtain is cut short.
    PlayFieldSound(kSndEggBossWallCrash);
}

void FireGanymedeGuardian(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // Timer exactly 2 in state 1 or 13 fires one aimed shot offset by Spread(π/8), within the
    // first 200 slots.
    if ((s == 1 || s == 13) && t == 2) {
        Rearm(f, 150);
        FireOne(BulletStart{e.x, e.y, 10.0f, 1, 15}, 360.0f, AimAtHero(e.x, e.y) + Spread(0.392699081698725), false, 200);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == 2) {
        Rearm(f, 250);
        // Unlike the kind-11 boss, the guardian throws only rightward: vx around +400 and vy
        // around -420, so up first.
        const float vx2 = Spread(300.0) + 400.0f;
        const float vy2 = Spread(270.0) - 420.0f;
        ThrowOne(BulletStart{e.x, e.y, 15.0f, kBulletBomb, 20}, vx2, vy2, 200);
        PlayFieldSound(kSndBombThrow);
    }
    if (s == 3) {
        Rearm(f, 800);
        // Ten fire balls 2π/10 apart, the first aimed at the hero, make a slow full ring at 200
        // across the whole table.
        FireFan(BulletStart{e.x, e.y, 10.0f, kBulletFfb, 25}, 10, AimAtHero(e.x, e.y), 0.6283185482025146f, 200.0f,
                false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == 5) {
        Rearm(f, 200);
        const float direction = AimAtHero(e.x, e.y) + Spread(0.17453292519943334);
        // DxLib's GetRand(3) returns 0 to 3, so each shot's bullet kind is one of 8 to 11.
        FireOne(BulletStart{e.x, e.y, 10.0f, 8 + GetRand(3), 15}, 280.0f, direction, false, 200);
        PlayFieldSound(kSndGanymedeDash);
    }
    // In state 6 the timer splits the pattern: up to 150, slow shots near π (leftward); from 151
    // to 240, aimed shots with a speed around 260; after 240, nothing.
    if (s == 6 && t <= 150) {
        Rearm(f, 150);
        FireOne(BulletStart{e.x, e.y, 10.0f, 1, 20}, 130.0f, kFirePi + Spread(0.0872664626), false, 200);
        PlayFieldSound(kSndGanymedeDash);
    } else if (s == 6 && t >= 151 && t <= 240) {
        Rearm(f, 200);
        const float direction = AimAtHero(e.x, e.y) + Spread(0.174532925);
        FireOne(BulletStart{e.x, e.y, 28.0f, 15, 0}, 260.0f + Spread(100.0), direction, false, 200);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == 8) {
        Rearm(f, 120);
        // Level shots around direction 0 (rightward) at 500, with kinds 8 to 11 as in state 5.
        const float direction = Spread(0.174532925);
        FireOne(BulletStart{e.x, e.y, 10.0f, 8 + GetRand(3), 15}, 500.0f, direction, false, 200);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == 11 && (t == 2 || e.aiCount == 123)) FireCurtain(e);
}

// ---- Kind 45: the spider of room 102 ----------------------------------------------------------

void FireSpider(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t c = e.aiCount;
    // aiCount caps each pattern: up to 540 for the laser and the big ball, 250 for the falling
    // drops.
    if (s == 1 && c <= 540) {
        Rearm(f, 1500);
        // The bullet is thrown from 60 px below the spider with a horizontal speed from
        // Spread(170) and no vertical speed.
        ThrowOne(BulletStart{e.x, e.y + 60.0f, 10.0f, kBulletRed, 12}, Spread(170.0), 0.0f, kAll);
        PlayFieldSound(kSndLaser);
    }
    if (s == 2 && c <= 250) {
        Rearm(f, 200);
        BulletCursor cursor = BulletRange(kAll);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            // x is 320 offset by Spread(320) at a fixed y of 130, falling straight down; one free
            // slot from the whole table or nothing, and no sound.
            const BulletStart from{320.0f + Spread(320.0), 130.0f, 20.0f, 19, 20};
            LaunchBullet(slot, from, 290.0f + Spread(100.0), kFireHalfPi, false);
        }
    }
    if ((s == 3 || s == 5) && c <= 540) {
        Rearm(f, 2000);
        FireOne(BulletStart{e.x, e.y + 40.0f, 25.0f, kBulletBigBall, 30}, 650.0f, kFireHalfPi, false, kAll);
        PlayFieldSound(kSndSpecialTonfa);
    }
}

// ---- Kind 50: Horo of room 135 ------------------------------------------------------------------

void FireHoro(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    static constexpr int32_t kWaves[] = {50, 80, 155, 185};
    if ((s == 0 || s == 8) && FiresAt(t, kWaves)) {
        // Straight waves, and at 80 and 185 waves slanting down.
        float direction = e.facing == 1 ? kFirePi : 0.0f;
        // Facing 1 gives π (left), otherwise 0 (right); at timer 80 and 185 the same facing picks
        // 3.926991 or 5.4977875 instead.
        if (t == 80 || t == 185) direction = e.facing == 1 ? 3.926991f : 5.4977875f;
        FireOne(BulletStart{e.x, e.y, 16.0f, 21, 25}, 550.0f, direction, true, kAll);
        PlayFieldSound(kSndHadouBeam);
    }
    static constexpr int32_t kSlashes[] = {30, 90, 150, 210};
    // At timer 30, 90, 150 and 210 in state 2, one aimed bullet with a speed around 450 leaves if
    // a slot is free; there is no Rearm and no sound.
    if (s == 2 && FiresAt(t, kSlashes)) {
        BulletCursor cursor = BulletRange(kAll);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            LaunchBullet(slot, BulletStart{e.x, e.y, 55.0f, 22, 40}, 450.0f + Spread(100.0), AimAtHero(e.x, e.y), true);
        }
    }
    // The large slash fires when the timer is 30 and aiCount is 0 in state 4, or 5 in state 10.
    if ((s == 4 && t == 30 && e.aiCount == 0) || (s == 10 && t == 30 && e.aiCount == 5)) {
        FireOne(BulletStart{e.x, e.y, 75.0f, 23, 40}, 500.0f, SideOf(e), true, kAll);
    }
    if (s == 7 && t >= 65 && t <= 269) {
        Rearm(f, 230);
        BulletCursor cursor = BulletRange(kAll);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            const float direction = AimAtHero(e.x, e.y) + Spread(0.17453292519943334);
            LaunchBullet(slot, BulletStart{e.x, e.y, 16.0f, 21, 25}, 550.0f + Spread(100.0), direction, true);
        }
        PlayFieldSound(kSndHadouBeam);
    }
    if (s == 12 && e.aiCount2 == 255) {
        // The phoenix from beyond the edge of the room away from the hero.
        const float x = hero.playerX < e.x ? 740.0f : -100.0f;
        // The phoenix starts at x 740 when the hero is left of Horo, at -100 otherwise, always at
        // y 302, and is aimed from that start point rather than from Horo.
        const float direction = AimAtHero(x, 302.0f) + Spread(0.17453292519943334);
        FireOne(BulletStart{x, 302.0f, 125.0f, kBulletPhoenix, 70}, 600.0f, direction, true, kAll);
    }
}

// ---- Kind 51: Tekken of room 10 -----------------------------------------------------------------

// His closing barrage: five columns of 8, 7, 7, 7 and 6 rising waves.
constexpr int32_t kRisingColumns[5] = {8, 7, 7, 7, 6};

void FireTekken(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // Boulders fall in state 2 up to timer 200 and in state 5 from timer 4 to 8, starting at x 320
    // offset by Spread(270) and y 40.
    if ((s == 2 && t <= 200) || (s == 5 && t >= 4 && t <= 8)) {
        Rearm(f, 200);
        BulletCursor cursor = BulletRange(kAll);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            const BulletStart from{320.0f + Spread(270.0), 40.0f, 25.0f, kBulletBigBall, 30};
            LaunchBullet(slot, from, 300.0f + Spread(100.0), kFireHalfPi, false);
        }
        PlayFieldSound(kSndBombThrow);
    }
    // Fires only while y is exactly 304, when the timer is 2 or aiCount2 is 1; facing 1 sends the
    // wave left (π), otherwise right.
    if (s == 3 && e.y == 304.0f && (t == 2 || e.aiCount2 == 1)) {
        FireOne(BulletStart{e.x, e.y, 20.0f, 21, 30}, 500.0f, e.facing == 1 ? kFirePi : 0.0f, true, kAll);
        PlayFieldSound(kSndHadouBeam);
    }
    if (s == 9) {
        Rearm(f, 20);
        FireOne(BulletStart{e.x, e.y, 20.0f, 21, 30}, 460.0f, kFirePi + Spread(3.14159265), true, kAll);
    }
    if (s == 11 && t == 1) {
        // 35 waves in columns at x 80, 200, 320, 440 and 560, rows 40 px apart from y 464
        // downward, all rising (-π/2) at 550 within the first 400 slots; a failed take ends only
        // the current column.
        BulletCursor cursor = BulletRange(400);
        for (int32_t column = 0; column < 5; ++column) {
            for (int32_t row = 0; row < kRisingColumns[column]; ++row) {
                const int32_t slot = TakeFreeBullet(cursor);
                if (slot < 0) break;
                const BulletStart from{80.0f + 120.0f * column, 464.0f + 40.0f * row, 20.0f, 21, 25};
                LaunchBullet(slot, from, 550.0f, -kFireHalfPi, true);
            }
        }
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == 11 && t == 130) {
        // One huge bullet (radius 200) starts at (320, -180) above the view and falls straight
        // down at 470, 129 timer steps after the rising barrage.
        FireOne(BulletStart{320.0f, -180.0f, 200.0f, 25, 80}, 470.0f, kFireHalfPi, false, kAll);
        PlayFieldSound(kSndBombThrow);
    }
}

}  // namespace

// Dispatches on the enemy's kind and returns true for each kind listed, even when no pattern fired
// this pass; any other kind returns false.
bool FireEarlyBoss(const FiringPass& f) {
    switch (f.e.kind) {
    case 11: FireGanymede(f); return true;
    case 21: FireDiver(f); return true;
    case 23: FireRingBoss(f); return true;
    case 25: FireBlockTrain(f); return true;
    case 36: FireNinja(f); return true;
    case 37: FireGanymedeGuardian(f); return true;
    case 45: FireSpider(f); return true;
    case 50: FireHoro(f); return true;
    case 51: FireTekken(f); return true;
    default: return false;
    }
}
