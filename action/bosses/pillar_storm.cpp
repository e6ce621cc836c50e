// The pillar-storm boss of room 153.
#include "action/bosses/pillar_storm.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "action/enemy_pictures.h"
#include "frame/assets.h"
#include "frame/hero.h"

float pillarColumns[6] = {};

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

// ---- Drawing -------------------------------------------------------------------

// Floating; guarding in one pose, feeding in another.
void DrawMother(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgEnemyMother, e.y + BobOffset()};
    const int32_t s = e.aiState;
    if (IsOneOf(s, {MotherCalls, MotherVolleys, MotherThrows, MotherAmbush, MotherChargeRun, MotherHomingRelease,
                    MotherPillarStorm})) {
        Frame(p, 0);
    } else if (IsOneOf(s, {MotherBounce, MotherRamAndLeap, MotherDrops, MotherCircle})) {
        Frame(p, 1);
    } else if (IsOneOf(s, {MotherGale, MotherRain, MotherShockwaves, MotherCharge})) {
        Frame(p, 2);
    }
}

// ---- Firing ---------------------------------------------------------------------

void FireMother(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    const float muzzleX = e.facing == 1 ? e.x - 70.0f : e.x + 70.0f;
    static constexpr int32_t kStreams[][2] = {{30, 60},   {100, 130}, {170, 200}, {240, 270},
                                              {310, 340}, {380, 410}, {450, 480}};
    static constexpr int32_t kVolleys[] = {30, 90, 150, 210, 270, 330, 390, 450};
    if (s == MotherCalls && InWindows(t, kStreams)) {
        FireOne(BulletStart{muzzleX, e.y, 18.0f, kBulletFfbBlue, 35}, 460.0f, AimAtHero(muzzleX, e.y), true, kAll);
    }
    if (s == MotherVolleys && FiresAt(t, kVolleys)) {
        // Three shots into the lower half-circle.
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            LaunchBullet(slot, BulletStart{e.x, e.y, 20.0f, kBulletLargeShot, 35}, 350.0f,
                         1.5707964f + Spread(1.5707963), true);
        }
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == MotherGale && FiresAt(t, kVolleys)) {
        FireOne(BulletStart{muzzleX, e.y, 60.0f, 22, 40}, 300.0f, AimAtHero(muzzleX, e.y), true, kAll);
        PlayFieldSound(kSndHoroTornado);
    }
    if (s == MotherThrows) {
        Rearm(f, 700);
        const float handX = e.facing == 1 ? e.x - 30.0f : e.x + 30.0f;
        const float vx2 = Spread(500.0);
        const float vy2 = Spread(300.0) + 600.0f;
        ThrowOne(BulletStart{handX, e.y, 10.0f, kBulletRed, 30}, vx2, vy2, kAll);
        PlayFieldSound(kSndLaser);
    }
    static constexpr int32_t kBalls[] = {50, 120, 190, 260, 330, 400};
    if (s == MotherAmbush && FiresAt(t, kBalls)) {
        const int32_t slot = FirstFreeBullet(kAll);
        if (slot >= 0) {
            LaunchBullet(slot, BulletStart{muzzleX, e.y + 10.0f, 25.0f, kBulletBigBall, 50}, 500.0f,
                         e.facing == 1 ? kFirePi : 0.0f, false);
            field.enemyBullets[slot].angle = kFirePi;
        }
        PlayFieldSound(kSndSpecialTonfa);
    }
    if (s == MotherRain && t >= 1 && t <= 59) {
        FireOne(BulletStart{e.x, e.y - 30.0f, 15.0f, kBulletFfbBlue, 35}, 400.0f, -kFireHalfPi, true, kAll);
    } else if (s == MotherRain && t >= 100 && t <= 449) {
        Rearm(f, 130);
        FireFallingFromRandomX(BulletStart{500.0f, 30.0f, 16.0f, kBulletFfbBlue, 35}, 340.0, 300.0f, 100.0, false,
                               kAll);
    }
    if (s == MotherChargeRun && e.aiCount == 1 && t <= 500) {
        // Rows falling over the arena, swept by aiCount2 while she runs.
        Rearm(f, 130);
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 7; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            const BulletStart from{60.0f + 130.0f * j + e.aiCount2, 30.0f, 16.0f, kBulletFfb, 45};
            LaunchBullet(slot, from, 400.0f, kFireHalfPi, false);
        }
    }
    if (s == MotherShockwaves && t >= 30) {
        Rearm(f, 400);
        // A hero high up meets a shockwave; one lower down a slow warp orb.
        if (hero.playerY < 150.0f) {
            FireOne(BulletStart{e.x, e.y, 75.0f, 23, 80}, 800.0f, AimAtHero(e.x, e.y), true, kAll);
            PlayFieldSound(kSndHoroShockwave);
        } else {
            FireOne(BulletStart{muzzleX, e.y, 28.0f, 15, 0}, 300.0f, AimAtHero(muzzleX, e.y), true, kAll);
            PlayFieldSound(kSndFfbHoming);
        }
    }
    if (s == MotherCircle) {
        Rearm(f, 500);
        FireOne(BulletStart{e.x, e.y, 20.0f, kBulletFfbBlue, 35}, 0.0f, 0.0f, false, kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    if (s == MotherPillarStorm && e.aiCount2 == 100) {
        // The storm: standing pillars in six columns of eight.
        BulletCursor cursor = BulletRange(kAll);
        for (float x : pillarColumns) {
            FireLine(cursor, BulletStart{x, 50.0f, 50.0f, 28, 150}, 8, 0.0f, 100.0f, 0.0f, kFireHalfPi, true);
        }
        PlayFieldSound(kSndHoroPhoenix);
    }
}

// ---- The room's bullets ----------------------------------------------------------

// Large shots bounce off the arena's walls and floor, red balls bounce and
// fall, and the blue standing shots turn at the hero as she releases them.
// Tests nothing of the enemy but its timer.
void RunBulletScript(const RoomEnemy& enemy) {
    const bool homingStarts =
        field.roomEnemies[0].aiState == MotherHomingRelease && (enemy.aiTimer == 1 || enemy.aiTimer == 2);
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active != 1) continue;
        if (b.kind == kBulletLargeShot) {
            if (b.x < 67.0f || b.x > 733.0f) b.angle = kArenaPi - b.angle;
            if (b.y > 520.0f) b.angle = kArenaTwoPi - b.angle;
            SetCourse(b, 350.0f, b.angle);
        } else if (b.kind == kBulletRed) {
            if (b.y >= 540.0f) b.vy2 = -b.vy2;
            if (b.y >= 571.0f) {
                b.active = 0;
                continue;
            }
            if (b.x <= 57.0f || b.x >= 743.0f) b.vx2 = -b.vx2;
            MoveThrown(b);
        } else if (b.kind == kBulletFfbBlue && homingStarts && b.y < 700.0f) {
            ReAimAtHero(b, 450.0f);
            PlayFieldSound(kSndFfbHoming);
        }
    }
}

// ---- The registry's rows ----------------------------------------------------------

// The first matching row counts: she guards in four states and heals in
// four others.
constexpr ShieldRow kMotherShields[] = {
    {MotherBounce, 0, ShieldGuard},
    {MotherRamAndLeap, 0, ShieldGuard},
    {MotherDrops, 0, ShieldGuard},
    {MotherCircle, 0, ShieldGuard},
    {MotherGale, 0, ShieldHeal},
    {MotherRain, 0, ShieldHeal},
    {MotherShockwaves, 0, ShieldHeal},
    {MotherCharge, 0, ShieldHeal},
};

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Mother, .draw = DrawMother, .fire = FireMother, .contactDamage = 50,
     .keepsActingWhileHurt = true, .death = KillEndsStoryFight, .shields = kMotherShields},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::PillarStorm, nullptr, nullptr},
};

constexpr RoomKillRow kKills[] = {
    {kNoEntry, 161, FightWon, 0, true},
};

constexpr RoomDefeatRow kDefeat = {161, 162, RoomLastPictureOnce, {kImgEnemyMother, 0, 1, 1.0f}, 0.0f};

constexpr BossRoom kRooms[] = {
    {.roomId = kPillarStormRoom, .bulletScript = RunBulletScript, .bulletGone = NeverLeavesArena, .kills = kKills,
     .defeat = &kDefeat},
};

}  // namespace

constinit const BossFamily kPillarStormFamily = {
    "the pillar-storm boss of room 153", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
