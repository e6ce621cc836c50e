// The firing of the late bosses: the lady of room 147, the knight's second
// and final forms of room 150, the mother of room 153 and the three forms
// of the last boss (rooms 170 and 171). Each pattern is triggered by the
// behaviour's state and counters (s = aiState, t = aiTimer, c = aiCount,
// c2 = aiCount2); a timed pattern re-arms the enemy's timer, a pattern that
// fires on every frame of its trigger does not.
#include <cmath>

#include "action/enemy_drawing.h"
#include "action/enemy_firing.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "world/field.h"

namespace {

// Every pattern here passes kAll, so each draws from the whole enemy bullet pool of
// kEnemyBulletSlots entries.
constexpr int32_t kAll = kEnemyBulletSlots;

// True only while the record's state is EnemyActive; used to skip orbs or hands that are out of
// play.
bool IsLive(int32_t slot) {
    return field.roomEnemies[slot].state == EnemyActive;
}

// ---- Kind 52: the lady of room 147 ------------------------------------------------------

void FireLady(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // From timer 30 on, one shot enters from beyond the edge on her side: x 830 when she stands at
    // or right of the hero (travelling at kFirePi, leftward), otherwise x -30 (angle 0,
    // rightward).
    if (s == 0 && t >= 30) {
        // Shots across the room from beyond its edge on her side.
        Rearm(f, 150);
        BulletCursor cursor = BulletRange(kAll);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            const bool fromRight = e.x >= hero.playerX;
            // The entry height is 242 plus a random Spread(195), and the speed is 350 plus
            // Spread(200).
            const float y = 242.0f + Spread(195.0);
            LaunchBullet(slot, BulletStart{fromRight ? 830.0f : -30.0f, y, 16.0f, kBulletFfb, 30},
                         350.0f + Spread(200.0), fromRight ? kFirePi : 0.0f, false);
        }
    }
    // State 2 has two halves: while the timer is at most 200, shots fall (kFireHalfPi) from y -40
    // at x 400 plus Spread(340); past 200, a single shot aims at the hero from 40 px above her.
    if (s == 2 && t <= 200) {
        Rearm(f, 100);
        BulletCursor cursor = BulletRange(kAll);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            const BulletStart from{400.0f + Spread(340.0), -40.0f, 16.0f, 26, 30};
            LaunchBullet(slot, from, 400.0f + Spread(100.0), kFireHalfPi, true);
        }
    } else if (s == 2) {
        Rearm(f, 250);
        FireOne(BulletStart{e.x, e.y - 40.0f, 16.0f, 26, 30}, 530.0f, AimAtHero(e.x, e.y - 40.0f), true, kAll);
        PlayFieldSound(kSndHoroToEdge);
    }
    // State 4 fires on each pass through its trigger and relies on Rearm(1500) for spacing.
    if (s == 4) {
        // Seven shots falling in a column over the hero.
        Rearm(f, 1500);
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 7; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            // A full pool ends the column early; the sound still plays.
            if (slot < 0) break;
            // Each shot starts 40 px higher than the last: y 40, 0, -40 … -200 for j = 6. At the
            // same speed 550 they reach the hero one after another, not as one block.
            const BulletStart from{hero.playerX + Spread(40.0), 40.0f - 40.0f * j, 16.0f, kBulletFfb, 30};
            LaunchBullet(slot, from, 550.0f, kFireHalfPi, true);
        }
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == 5 && t < 180) {
        Rearm(f, 150);
        FireOne(BulletStart{e.x, e.y, 16.0f, kBulletFfb, 30}, 230.0f, AimAtHero(e.x, e.y) + Spread(0.785398163), true,
                kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    // kRings lists the timer values FiresAt tests t against; this pattern has no Rearm call.
    static constexpr int32_t kRings[] = {40, 130, 220, 310, 400};
    if (s == 6 && FiresAt(t, kRings)) {
        // Twelve shots 0.5236 rad (30°) apart cover the full 360°, so the ring is centred on the
        // hero's direction.
        FireFan(BulletStart{e.x, e.y, 16.0f, 27, 30}, 12, AimAtHero(e.x, e.y), 0.5235987901687622f, 200.0f, true, kAll);
    }
    if (s == 7) {
        Rearm(f, 750);
        FireOne(BulletStart{e.x, e.y - 40.0f, 16.0f, 26, 30}, 450.0f, AimAtHero(e.x, e.y - 40.0f), true, kAll);
        PlayFieldSound(kSndHoroToEdge);
    }
    if (s == 9 && t >= 30) {
        // She and her three orbs each fire at the hero.
        Rearm(f, 750);
        BulletCursor cursor = BulletRange(kAll);
        // Slots 0 to 3 hold her and her three orbs; dead orbs are skipped without using a bullet,
        // and a full pool stops the loop.
        for (int32_t k = 0; k < 4; ++k) {
            if (!IsLive(k)) continue;
            const RoomEnemy& source = field.roomEnemies[k];
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            LaunchBullet(slot, BulletStart{source.x, source.y, 16.0f, kBulletFfb, 30}, 500.0f,
                         AimAtHero(source.x, source.y), true);
        }
        PlayFieldSound(kSndFfbIgnite);
    }
    // There is no Rearm call, so this fires on each pass on which aiCount is 20 in state 12.
    if (s == 12 && e.aiCount == 20) {
        // A row of standing pillars across her height.
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 8; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            // Eight speed-0 pillars at x 50, 150 … 750, all at slot 0's height.
            LaunchBullet(slot, BulletStart{50.0f + 100.0f * j, field.roomEnemies[0].y, 50.0f, 28, 100}, 0.0f, kFirePi, true);
        }
    }
}

// ---- Kind 54: the knight's second form ----------------------------------------------------

void FireKnight(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    // Most of the knight's shots start from this large ball at its centre.
    const BulletStart ball{e.x, e.y, 20.0f, kBulletLargeShot, 35};
    if (s == 0) {
        Rearm(f, 900);
        FireOne(ball, 700.0f, SideOrEqual(e), false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == 1) {
        Rearm(f, 1000);
        const float a = SideOrEqual(e);
        // Three shots stepping 0.2618 rad (15°) from a − 15° give a − 15°, a and a + 15°, a fan
        // centred on the side aim.
        FireFan(ball, 3, a - 0.2617993950843811f, 0.2617993950843811f, 550.0f, false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == 3 || s == 4) {
        Rearm(f, 600);
        // Speed 0 and angle 0 leave a standing ball where the knight is.
        FireOne(ball, 0.0f, 0.0f, false, kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    // An exact timer match, so one shockwave per pass through state 6.
    if (s == 6 && e.aiTimer == 252) {
        FireOne(BulletStart{e.x, e.y, 75.0f, 23, 60}, 850.0f, AimAtHero(e.x, e.y), true, kAll);
        PlayFieldSound(kSndHoroShockwave);
    }
}

// ---- Kind 55: the knight's final form, with its hands in slots 1 and 2 ---------------------

void FireKnightFinal(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // The final form's hands are read from fixed slots: 1 is its right, 2 its left.
    const RoomEnemy& right = field.roomEnemies[1];
    const RoomEnemy& left = field.roomEnemies[2];
    // 2π/10 in radians: ten shots at this step make a full ring.
    constexpr float kRingStep = 0.6283185482025146f;
    if (s == 0 || s == 4 || s == 5) {
        Rearm(f, 1500);
        FireFan(BulletStart{e.x, e.y, 20.0f, kBulletLargeShot, 35}, 10, AimAtHero(e.x, e.y), kRingStep,
                s == 0 ? 150.0f : 200.0f, true, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    // Only the left hand fires in state 1, and only while its record is active; the aim gets a
    // random Spread(0.1745) around the hero's direction.
    if (s == 1 && left.state == EnemyActive) {
        Rearm(f, 900);
        const float direction = AimAtHero(left.x, left.y) + Spread(0.17453292519943334);
        FireOne(BulletStart{left.x, left.y, 20.0f, kBulletLargeShot, 35}, 500.0f, direction, false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == 2) {
        // The hands fire rings by turns.
        static constexpr int32_t kRightRings[] = {1, 120, 240, 360};
        static constexpr int32_t kLeftRings[] = {60, 180, 300, 420};
        BulletStart from{0.0f, 0.0f, 15.0f, kBulletFfb, 30};
        bool fires = false;
        // The else-if lets only one hand fire on a frame, the right one first. The two timer lists
        // interleave 60 frames apart, so the rings alternate.
        if (IsLive(1) && FiresAt(t, kRightRings)) {
            // Rings start 10 px outside each hand.
            from.x = right.x + 10.0f;
            from.y = right.y;
            fires = true;
        } else if (IsLive(2) && FiresAt(t, kLeftRings)) {
            from.x = left.x - 10.0f;
            from.y = left.y;
            fires = true;
        }
        if (fires) {
            FireFan(from, 10, AimAtHero(from.x, from.y), kRingStep, 200.0f, false, kAll);
            PlayFieldSound(kSndFfbIgnite);
        }
    }
    if (s == 3) {
        // Streams from the hands by turns.
        static constexpr int32_t kRightStreams[][2] = {{1, 30}, {120, 150}, {240, 270}, {360, 390}, {480, 510}, {600, 630}};
        static constexpr int32_t kLeftStreams[][2] = {{60, 90}, {180, 210}, {300, 330}, {420, 450}, {540, 570}};
        // The right hand has six windows and the left five; they alternate. The hands fire
        // different bullet kinds and sizes.
        if (IsLive(1) && InWindows(t, kRightStreams)) {
            FireOne(BulletStart{right.x, right.y, 18.0f, 27, 30}, 400.0f, AimAtHero(right.x, right.y), true, kAll);
        } else if (IsLive(2) && InWindows(t, kLeftStreams)) {
            FireOne(BulletStart{left.x, left.y, 15.0f, kBulletFfb, 30}, 400.0f, AimAtHero(left.x, left.y), true, kAll);
        }
    }
    // This fires on each pass while aiCount is 1, with no Rearm call.
    if (s == 7 && e.aiCount == 1) {
        // A column of standing pillars through its x.
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 8; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            // Eight speed-0 pillars in a column at slot 0's x, from y 50 to 750.
            LaunchBullet(slot, BulletStart{field.roomEnemies[0].x, 50.0f + 100.0f * j, 50.0f, 28, 100}, 0.0f, kFireHalfPi,
                         true);
        }
    }
}

// ---- Kind 58: the mother of room 153 -----------------------------------------------------------

void FireMother(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // The muzzle sits 70 px left of her centre when facing is 1 and 70 px right otherwise; her
    // streams, tornado, big ball and slow orb start here.
    const float muzzleX = e.facing == 1 ? e.x - 70.0f : e.x + 70.0f;
    static constexpr int32_t kStreams[][2] = {{30, 60},   {100, 130}, {170, 200}, {240, 270},
                                              {310, 340}, {380, 410}, {450, 480}};
    static constexpr int32_t kVolleys[] = {30, 90, 150, 210, 270, 330, 390, 450};
    // No Rearm: one blue shot on each pass inside any of the seven stream windows.
    if (s == 0 && InWindows(t, kStreams)) {
        FireOne(BulletStart{muzzleX, e.y, 18.0f, kBulletFfbBlue, 35}, 460.0f, AimAtHero(muzzleX, e.y), true, kAll);
    }
    if (s == 2 && FiresAt(t, kVolleys)) {
        // Three shots into the lower half-circle.
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            // The angle is π/2 plus a random Spread(π/2) about the straight-down direction, per
            // this block's own comment.
            LaunchBullet(slot, BulletStart{e.x, e.y, 20.0f, kBulletLargeShot, 35}, 350.0f,
                         1.5707964f + Spread(1.5707963), true);
        }
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == 3 && FiresAt(t, kVolleys)) {
        FireOne(BulletStart{muzzleX, e.y, 60.0f, 22, 40}, 300.0f, AimAtHero(muzzleX, e.y), true, kAll);
        PlayFieldSound(kSndHoroTornado);
    }
    if (s == 5) {
        Rearm(f, 700);
        const float handX = e.facing == 1 ? e.x - 30.0f : e.x + 30.0f;
        // ThrowOne takes two separate velocity parts instead of a speed and angle: horizontal
        // Spread(500), vertical 600 plus Spread(300).
        const float vx2 = Spread(500.0);
        const float vy2 = Spread(300.0) + 600.0f;
        ThrowOne(BulletStart{handX, e.y, 10.0f, kBulletRed, 30}, vx2, vy2, kAll);
        PlayFieldSound(kSndLaser);
    }
    static constexpr int32_t kBalls[] = {50, 120, 190, 260, 330, 400};
    if (s == 6 && FiresAt(t, kBalls)) {
        BulletCursor cursor = BulletRange(kAll);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            // It travels left (kFirePi) when facing is 1 and right otherwise, from 10 px below the
            // muzzle.
            LaunchBullet(slot, BulletStart{muzzleX, e.y + 10.0f, 25.0f, kBulletBigBall, 50}, 500.0f,
                         e.facing == 1 ? kFirePi : 0.0f, false);
            field.enemyBullets[slot].angle = kFirePi;
        }
        PlayFieldSound(kSndSpecialTonfa);
    }
    // State 7 has a stream up from 30 px above her on each pass with t from 1 to 59, then from 100
    // to 449 single re-armed drops from y 30 at x 500 plus Spread(340).
    if (s == 7 && t >= 1 && t <= 59) {
        FireOne(BulletStart{e.x, e.y - 30.0f, 15.0f, kBulletFfbBlue, 35}, 400.0f, -kFireHalfPi, true, kAll);
    } else if (s == 7 && t >= 100 && t <= 449) {
        Rearm(f, 130);
        BulletCursor cursor = BulletRange(kAll);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            const BulletStart from{500.0f + Spread(340.0), 30.0f, 16.0f, kBulletFfbBlue, 35};
            LaunchBullet(slot, from, 300.0f + Spread(100.0), kFireHalfPi, false);
        }
    }
    if (s == 9 && e.aiCount == 1 && t <= 500) {
        Rearm(f, 130);
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 7; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            // Seven drops 130 px apart, shifted by aiCount2. With aiCount2 at 0 they fall at x 60,
            // 190 … 840.
            const BulletStart from{60.0f + 130.0f * j + e.aiCount2, 30.0f, 16.0f, kBulletFfb, 45};
            LaunchBullet(slot, from, 400.0f, kFireHalfPi, false);
        }
    }
    if (s == 10 && t >= 30) {
        Rearm(f, 400);
        // A hero high up meets a shockwave; one lower down a slow orb.
        if (hero.playerY < 150.0f) {
            FireOne(BulletStart{e.x, e.y, 75.0f, 23, 80}, 800.0f, AimAtHero(e.x, e.y), true, kAll);
            PlayFieldSound(kSndHoroShockwave);
        } else {
            // The orb's fifth value is 0 where other shots give a damage such as 30.
            FireOne(BulletStart{muzzleX, e.y, 28.0f, 15, 0}, 300.0f, AimAtHero(muzzleX, e.y), true, kAll);
            PlayFieldSound(kSndFfbHoming);
        }
    }
    if (s == 11) {
        Rearm(f, 500);
        FireOne(BulletStart{e.x, e.y, 20.0f, kBulletFfbBlue, 35}, 0.0f, 0.0f, false, kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    // Up to 48 pillars. A full pool ends only the current column; the outer loop still moves on to
    // the next column.
    if (s == 14 && e.aiCount2 == 100) {
        // The storm: standing pillars in six columns of eight.
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t k = 0; k < 6; ++k) {
            for (int32_t row = 0; row < 8; ++row) {
                const int32_t slot = TakeFreeBullet(cursor);
                if (slot < 0) break;
                // pillarColumns supplies the six x positions; rows sit 100 px apart from y 50.
                const BulletStart from{pillarColumns[k], 50.0f + 100.0f * row, 50.0f, 28, 150};
                LaunchBullet(slot, from, 0.0f, kFireHalfPi, true);
            }
        }
        PlayFieldSound(kSndHoroPhoenix);
    }
}

// ---- Kinds 64, 65 and 66: the last boss ---------------------------------------------------------

// Streams fired on every frame of their windows along an aim stored at
// the window's first frames.
constexpr int32_t kStreamWindows[][2] = {{30, 59}, {90, 119}, {150, 179}, {210, 239}, {270, 299}};

// The fan of eight lasers of kinds 64 and 66: it sweeps from one side of
// the aim toward the hero's far side.
void FireLaserFan(const RoomEnemy& e, int32_t damage) {
    // The fan starts 0.8976 rad (about 51.4°) on the hero's near side of the aim and steps 0.1571
    // rad (9°) toward the other side.
    const float aim = AimAtHero(e.x, e.y);
    const bool heroRight = hero.playerX > e.x;
    // Seven steps cover 63°, so with the hero to the right the lasers run from aim − 51.4° to aim
    // + 11.6°.
    const float start = heroRight ? aim - 0.897597909f : aim + 0.897597909f;
    const float step = heroRight ? 0.157079637f : -0.157079637f;
    // FireLaserFan passes damage as the fifth BulletStart value: 30 for the first form, 25 for the
    // final form.
    FireFan(BulletStart{e.x, e.y, 2.0f, 3, damage}, 8, start, step, 600.0f, true, kAll);
    PlayFieldSound(kSndLaser);
}

void FireLastBossFirst(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    if (s == 0 || s == 6) {
        Rearm(f, 1400);
        FireLaserFan(e, 30);
    }
    if (s == 2) {
        Rearm(f, 500);
        FireOne(BulletStart{e.x, e.y, 16.0f, 33, 35}, 800.0f, AimAtHero(e.x, e.y), true, kAll);
        PlayFieldSound(kSndSpecialSamurai);
    }
    static constexpr int32_t kWindows[][2] = {{30, 59},   {90, 119},  {150, 179}, {210, 239},
                                              {270, 299}, {330, 359}, {390, 419}};
    if (s == 4 && InWindows(t, kWindows)) {
        // Windows open at t = 30 + 60n, so (t − 30) % 60 is 0 only on each window's first frame.
        // The aim is taken there and reused for the whole 30-frame stream.
        if ((t - 30) % 60 == 0) streamAimA = AimAtHero(e.x, e.y);
        FireOne(BulletStart{e.x, e.y, 2.0f, 3, 30}, 900.0f, streamAimA, true, kAll);
    }
    if (s == 7) {
        Rearm(f, 1200);
        FireFan(BulletStart{e.x, e.y, 2.0f, 3, 30}, 12, AimAtHero(e.x, e.y), 0.5235987901687622f, 400.0f, true, kAll);
        PlayFieldSound(kSndLaser);
    }
    if (s == 11) {
        // Phoenixes from three corners of the arena.
        float x = 0.0f;
        float y = 0.0f;
        // Three exact aiCount values pick three spawn points. Any other count returns, so state 11
        // fires nothing on those passes.
        if (e.aiCount == 254) {
            x = -50.0f;
            y = 50.0f;
        } else if (e.aiCount == 194) {
            x = 850.0f;
            y = 550.0f;
        } else if (e.aiCount == 134) {
            x = 400.0f;
            y = 750.0f;
        } else {
            return;
        }
        // Each phoenix aims from its own spawn point, not from the boss.
        FireOne(BulletStart{x, y, 75.0f, 32, 70}, 550.0f, AimAtHero(x, y), true, kAll);
        PlayFieldSound(kSndHoroPhoenix);
    }
}

// The two hands of the second form, bobbing with its body.
struct Muzzles {
    float ax, ay;
    float bx, by;
};

Muzzles SecondFormMuzzles(const RoomEnemy& e) {
    // Both muzzles shift by the same BobOffset so they follow the body's bob. Hand a is 37 px and
    // hand b 40 px from the centre, on opposite sides depending on facing.
    const float bob = BobOffset();
    const bool left = e.facing == 1;
    return Muzzles{left ? e.x + 37.0f : e.x - 37.0f, e.y - 35.0f + bob, left ? e.x - 40.0f : e.x + 40.0f,
                   e.y - 28.0f + bob};
}

// Whether t is within the first `frames` frames of a stream window.
bool AtWindowStart(int32_t t, int32_t frames) {
    // Uses the shared five stream windows; for example t = 91 with frames 3 passes, since 90 ≤ 91
    // < 93.
    for (const auto& window : kStreamWindows) {
        if (t >= window[0] && t < window[0] + frames) return true;
    }
    return false;
}

void FireLastBossSecond(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // Patterns gated by even fire only on frames where frameCounter is even.
    const bool even = frameCounter % 2 == 0;
    const Muzzles m = SecondFormMuzzles(e);
    const BulletStart armA{m.ax, m.ay, 6.0f, kBulletSecondFormArm, 30};
    const BulletStart armB{m.bx, m.by, 6.0f, kBulletSecondFormArm, 30};
    if (s == 0) {
        Rearm(f, 800);
        FireOne(BulletStart{e.x, e.y, 15.0f, kBulletBigSmallBall, 30}, 600.0f, AimAtHero(e.x, e.y), true, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == 3 && even && InWindows(t, kStreamWindows)) {
        // The aim in streamAimB is refreshed during a window's first three timer values and
        // measured from hand a, the only hand that fires in state 3.
        if (AtWindowStart(t, 3)) streamAimB = AimAtHero(m.ax, m.ay);
        FireOne(armA, 740.0f, streamAimB, true, kAll);
    }
    if (s == 4) {
        Rearm(f, 1200);
        FireFan(BulletStart{e.x, e.y, 2.0f, 3, 30}, 16, AimAtHero(e.x, e.y), 0.39269909262657166f, 400.0f, true, kAll);
        PlayFieldSound(kSndLaser);
    }
    if (s == 5 && t >= 90) {
        Rearm(f, 1400);
        const float x = e.facing == 1 ? e.x - 100.0f : e.x + 100.0f;
        const float direction = e.x < hero.playerX ? 0.0f : kFirePi;
        FireOne(BulletStart{x, e.y, 70.0f, 23, 40}, 600.0f, direction, true, kAll);
        PlayFieldSound(kSndHoroShockwave);
    }
    if (s == 7) {
        if (even && InWindows(t, kStreamWindows)) {
            const float direction = SideOf(e);
            BulletCursor cursor = BulletRange(kAll);
            // Both hands share one cursor. The second shot is taken only if the first found a
            // slot.
            int32_t slot = TakeFreeBullet(cursor);
            if (slot >= 0) LaunchBullet(slot, armA, 600.0f, direction, true);
            if (slot >= 0) slot = TakeFreeBullet(cursor);
            if (slot >= 0) LaunchBullet(slot, armB, 600.0f, direction, true);
        }
        static constexpr int32_t kDrops[] = {60, 150, 240, 320};
        if (FiresAt(t, kDrops)) {
            FireOne(BulletStart{e.x, e.y, 15.0f, kBulletBigSmallBall, 30}, 400.0f, kFireHalfPi, true, kAll);
            PlayFieldSound(kSndFfbHoming);
        }
    }
    if (s == 8 && t >= 30 && t <= 119 && even) {
        const bool heroLeft = e.x > hero.playerX;
        BulletCursor cursor = BulletRange(kAll);
        int32_t slot = TakeFreeBullet(cursor);
        // Toward the hero's side, hand a's shot climbs at 3π/4 off level at speed 330 and hand b's
        // shot dips at the same angle at speed 600.
        if (slot >= 0) LaunchBullet(slot, armA, 330.0f, heroLeft ? -2.3561945f : -0.785398185f, true);
        if (slot >= 0) slot = TakeFreeBullet(cursor);
        if (slot >= 0) LaunchBullet(slot, armB, 600.0f, heroLeft ? 2.3561945f : 0.785398185f, true);
    }
    // Exactly two timer values, so the row is laid twice per pass through state 10.
    if (s == 10 && (t == 45 || t == 345)) {
        // A row of standing pillars on the side it faces.
        const RoomEnemy& body = field.roomEnemies[0];
        const bool left = e.facing == 1;
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 8; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            // Eight pillars 50 px apart, starting 100 px from slot 0's body: 100 to 450 px out on
            // the side given by facing.
            const float x = left ? body.x - 100.0f - 50.0f * j : body.x + 100.0f + 50.0f * j;
            LaunchBullet(slot, BulletStart{x, body.y, 50.0f, 34, 100}, 0.0f, left ? kFirePi : 0.0f, true);
        }
    }
}

// The final form's two streams; state 1 stores its aim in streamAimC over
// the first four frames of the first window, state 4 in streamAimD over the
// first three of each.
void FireFinalStream(const RoomEnemy& e, float& storedAim, int32_t firstWindowFrames) {
    const int32_t t = e.aiTimer;
    // Odd frames and timer values outside the stream windows fire nothing.
    if (frameCounter % 2 != 0 || !InWindows(t, kStreamWindows)) return;
    const float bob = SlowBobOffset();
    const float x = e.facing == 1 ? e.x + 37.0f : e.x - 37.0f;
    const float y = e.y - 35.0f + bob;
    // Only the first window (t < 90) uses the caller's frame count. State 1 passes 4, so at t = 33
    // the aim is refreshed, since 33 < 34; state 4 passes 3 and would not refresh.
    const int32_t frames = t < 90 ? firstWindowFrames : 3;
    if (AtWindowStart(t, frames)) storedAim = AimAtHero(x, y);
    FireOne(BulletStart{x, y, 6.0f, kBulletThirdFormArm, 30}, 740.0f, storedAim, true, kAll);
}

void FireLastBossFinal(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // Skips t = 0.
    if (s == 0 && t > 0) {
        Rearm(f, 1200);
        FireLaserFan(e, 25);
    }
    if (s == 1) FireFinalStream(e, streamAimC, 4);
    if (s == 2) {
        Rearm(f, 700);
        // The eight thunder bolts share one random x from RandomInt(578, 1181).
        const float x = static_cast<float>(RandomInt(578, 1181));
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 8; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            // They stack from y 380 up to 156 (380 − 32·7) and fall straight down at 590.
            LaunchBullet(slot, BulletStart{x, 380.0f - 32.0f * j, 16.0f, kBulletThunder, 25}, 590.0f, kFireHalfPi,
                         false);
        }
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == 3) {
        Rearm(f, 530);
        FireOne(BulletStart{e.x, e.y - 30.0f, 16.0f, 33, 30}, 800.0f, AimAtHero(e.x, e.y - 30.0f), true, kAll);
        PlayFieldSound(kSndSpecialSamurai);
    }
    if (s == 4) FireFinalStream(e, streamAimD, 3);
    if (s == 5) {
        Rearm(f, 1200);
        FireFan(BulletStart{e.x, e.y, 16.0f, 17, 25}, 10, AimAtHero(e.x, e.y), 0.6283185482025146f, 600.0f, true, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    static constexpr int32_t kWaves[][2] = {{30, 60}, {100, 130}, {170, 200}, {240, 270}, {310, 340}, {380, 410}};
    if (s == 7 && InWindows(t, kWaves)) {
        // The side rule matches the mother's muzzle: facing 0 puts the shot 70 px right, any other
        // value 70 px left.
        const float x = e.facing == 0 ? e.x + 70.0f : e.x - 70.0f;
        FireOne(BulletStart{x, e.y - 30.0f, 18.0f, 21, 25}, 560.0f, AimAtHero(x, e.y - 30.0f), true, kAll);
    }
    if (s == 8) {
        // Tornadoes rising from below the arena.
        Rearm(f, 700);
        BulletCursor cursor = BulletRange(kAll);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            const float x = static_cast<float>(RandomInt(620, 1140));
            // Starts at y 900 and moves at −π/2, which is up the screen.
            LaunchBullet(slot, BulletStart{x, 900.0f, 55.0f, 22, 30}, 300.0f, -kFireHalfPi, true);
        }
        PlayFieldSound(kSndHoroTornado);
    }
    if (s == 9) {
        Rearm(f, 300);
        BulletCursor cursor = BulletRange(kAll);
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            // Each re-arm drops one shot near x 960 (plus Spread(400)) at 1.9635 rad, 5π/8, a
            // little past straight down.
            LaunchBullet(slot, BulletStart{960.0f + Spread(400.0), 360.0f, 16.0f, 7, 20}, 370.0f, 1.96349549f, false);
        }
    }
    if (s == 10) {
        Rearm(f, 1800);
        FireOne(BulletStart{e.x, e.y, 75.0f, 23, 40}, 650.0f, AimAtHero(e.x, e.y), true, kAll);
        PlayFieldSound(kSndHoroShockwave);
    }
    if (s == 12 && t == 40) {
        const RoomEnemy& body = field.roomEnemies[0];
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 11; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            // Eleven speed-0 pillars run right only, from body.x + 100 to body.x + 600, with angle
            // 0.
            LaunchBullet(slot, BulletStart{body.x + 100.0f + 50.0f * j, body.y, 50.0f, 34, 80}, 0.0f, 0.0f, true);
        }
    }
    if (s == 13 && e.aiCount2 == 255) {
        // A fixed spawn point at x 540, y 380, aimed from there at the hero, on each pass where
        // aiCount2 is 255.
        FireOne(BulletStart{540.0f, 380.0f, 100.0f, 32, 60}, 550.0f, AimAtHero(540.0f, 380.0f), true, kAll);
    }
}

}  // namespace

bool FireLateBoss(const FiringPass& f) {
    // Chooses the pattern by the record's kind; returns false without firing for any kind not
    // listed.
    switch (f.e.kind) {
    case 52: FireLady(f); return true;
    case 54: FireKnight(f); return true;
    case 55: FireKnightFinal(f); return true;
    case 58: FireMother(f); return true;
    case 64: FireLastBossFirst(f); return true;
    case 65: FireLastBossSecond(f); return true;
    case 66: FireLastBossFinal(f); return true;
    default: return false;
    }
}
