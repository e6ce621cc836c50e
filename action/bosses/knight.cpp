// The knight of room 150.
#include "action/bosses/knight.h"

#include <cmath>

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "action/enemy_pictures.h"
#include "frame/assets.h"
#include "frame/hero.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

// The final form's arms.
constexpr int32_t kRightArmSlot = 1;
constexpr int32_t kLeftArmSlot = 2;

// ---- The first form ---------------------------------------------------------------

// A ring of six large shots at the hero.
constexpr SimplePattern kFirstFormRing = {
    EnemyKind::KnightFirstForm, 0.0f, 1700, 0, 6, 1.04719758f, FireAtHero, 100.0f, 20.0f, 29, 35, kSndFfbHoming};

void FireFirstForm(const FiringPass& f) {
    FireSimplePattern(f, kFirstFormRing);
}

// ---- The second form --------------------------------------------------------------

// Floating; turned to the side while the hero is more than 65 px away.
void DrawSecondForm(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const bool away = e.x >= hero.playerX + 65.0f || e.x <= hero.playerX - 65.0f;
    DrawEnemyFrame(kImgEnemyKnightForm2, e.x, e.y + BobOffset(), e.facing, away ? 1 : 0, 0.0);
}

void FireSecondForm(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const BulletStart ball{e.x, e.y, 20.0f, kBulletLargeShot, 35};
    if (s == KnightStalk) {
        Rearm(f, 900);
        FireOne(ball, 700.0f, SideOrEqual(e), false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == KnightBob) {
        Rearm(f, 1000);
        const float a = SideOrEqual(e);
        FireFan(ball, 3, a - 0.2617993950843811f, 0.2617993950843811f, 550.0f, false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == KnightStalkFast || s == KnightZigzag) {
        // Standing balls left along its way.
        Rearm(f, 600);
        FireOne(ball, 0.0f, 0.0f, false, kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    if (s == KnightRelease && e.aiTimer == 252) {
        FireOne(BulletStart{e.x, e.y, 75.0f, 23, 60}, 850.0f, AimAtHero(e.x, e.y), true, kAll);
        PlayFieldSound(kSndHoroShockwave);
    }
}

// ---- The final form --------------------------------------------------------------

void FireFinalForm(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    const RoomEnemy& right = field.roomEnemies[kRightArmSlot];
    const RoomEnemy& left = field.roomEnemies[kLeftArmSlot];
    constexpr float kRingStep = 0.6283185482025146f;
    if (s == KnightRings || s == KnightLeftArmDashes || s == KnightRise) {
        Rearm(f, 1500);
        FireFan(BulletStart{e.x, e.y, 20.0f, kBulletLargeShot, 35}, 10, AimAtHero(e.x, e.y), kRingStep,
                s == KnightRings ? 150.0f : 200.0f, true, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == KnightRightArmDashes && left.state == EnemyActive) {
        Rearm(f, 900);
        const float direction = AimAtHero(left.x, left.y) + Spread(0.17453292519943334);
        FireOne(BulletStart{left.x, left.y, 20.0f, kBulletLargeShot, 35}, 500.0f, direction, false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == KnightHandRings) {
        // The hands fire rings by turns.
        static constexpr int32_t kRightRings[] = {1, 120, 240, 360};
        static constexpr int32_t kLeftRings[] = {60, 180, 300, 420};
        BulletStart from{0.0f, 0.0f, 15.0f, kBulletFfb, 30};
        bool fires = false;
        if (IsLiveSlot(kRightArmSlot) && FiresAt(t, kRightRings)) {
            from.x = right.x + 10.0f;
            from.y = right.y;
            fires = true;
        } else if (IsLiveSlot(kLeftArmSlot) && FiresAt(t, kLeftRings)) {
            from.x = left.x - 10.0f;
            from.y = left.y;
            fires = true;
        }
        if (fires) {
            FireFan(from, 10, AimAtHero(from.x, from.y), kRingStep, 200.0f, false, kAll);
            PlayFieldSound(kSndFfbIgnite);
        }
    }
    if (s == KnightSway) {
        // Streams from the hands by turns.
        static constexpr int32_t kRightStreams[][2] = {{1, 30},    {120, 150}, {240, 270},
                                                       {360, 390}, {480, 510}, {600, 630}};
        static constexpr int32_t kLeftStreams[][2] = {{60, 90}, {180, 210}, {300, 330}, {420, 450}, {540, 570}};
        if (IsLiveSlot(kRightArmSlot) && InWindows(t, kRightStreams)) {
            FireOne(BulletStart{right.x, right.y, 18.0f, 27, 30}, 400.0f, AimAtHero(right.x, right.y), true, kAll);
        } else if (IsLiveSlot(kLeftArmSlot) && InWindows(t, kLeftStreams)) {
            FireOne(BulletStart{left.x, left.y, 15.0f, kBulletFfb, 30}, 400.0f, AimAtHero(left.x, left.y), true, kAll);
        }
    }
    if (s == KnightPurpleWash && e.aiCount == 1) {
        // A column of standing pillars through its x.
        BulletCursor cursor = BulletRange(kAll);
        FireLine(cursor, BulletStart{field.roomEnemies[0].x, 50.0f, 50.0f, 28, 100}, 8, 0.0f, 100.0f, 0.0f,
                 kFireHalfPi, true);
    }
}

// ---- The room's bullets ----------------------------------------------------------

// The final form's shots stop at their 15th frame and dart at the hero at
// their 35th to 37th (hand rings), or slow down along their angle (rise).
void RunBulletScript(const RoomEnemy& enemy) {
    if (enemy.kind != EnemyKind::KnightFinalForm) return;
    if (enemy.aiState == KnightHandRings) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1) continue;
            b.counter += 1;
            if (b.counter == 15) {
                b.vx2 = b.vy2 = b.vx = b.vy = 0.0f;
                b.angle = AimAtHero(b.x, b.y);
            }
            if (b.counter >= 35 && b.counter <= 37) SetCourse(b, 550.0f, AimAtHero(b.x, b.y));
        }
    } else if (enemy.aiState == KnightRise) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1) continue;
            b.counter += 1;
            SetCourse(b, static_cast<float>(200 - b.counter), b.angle);
        }
    }
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::KnightFirstForm, .fire = FireFirstForm, .contactDamage = 40, .keepsActingWhileHurt = true,
     .death = KillEndsStoryFight},
    {.kind = EnemyKind::KnightSecondForm, .draw = DrawSecondForm, .fire = FireSecondForm, .contactDamage = 40,
     .keepsActingWhileHurt = true, .death = KillEndsStoryFight},
    {.kind = EnemyKind::KnightFinalForm, .fire = FireFinalForm, .contactDamage = 40, .keepsActingWhileHurt = true,
     .death = KillEndsStoryFight},
    // The arms: a kill takes them out of play, their records kept.
    {.kind = EnemyKind::KnightRightArm, .contactDamage = 35, .keepsActingWhileHurt = true, .keepsOwnFacing = true,
     .death = KillTakesOutOfPlay},
    {.kind = EnemyKind::KnightLeftArm, .contactDamage = 35, .keepsActingWhileHurt = true, .keepsOwnFacing = true,
     .death = KillTakesOutOfPlay},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::KnightFirstPhase, nullptr, nullptr},
    {EnemyBehaviour::KnightSecondPhase, nullptr, nullptr},
    {EnemyBehaviour::KnightThirdPhase, nullptr, nullptr},
};

// One kill wins one phase: the first two go on to the next set-up, the
// third ends the fight with its arms.
constexpr RoomKillRow kKills[] = {
    {kNoEntry, 154, PhaseWon, 0, false},
    {154, 155, PhaseWon, 0, false},
    {155, 156, FightWon, 2, true},
};

constexpr RoomDefeatRow kDefeat = {156, 157, RoomLastPictureOnce, {kImgEnemyKnightFinalForm, 0, 1, 1.0f}, 0.0f};

constexpr BossRoom kRooms[] = {
    {.roomId = kKnightRoom, .bulletScript = RunBulletScript, .bulletGone = NeverLeavesArena, .kills = kKills,
     .defeat = &kDefeat},
};

}  // namespace

constinit const BossFamily kKnightFamily = {
    "the knight of room 150", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
