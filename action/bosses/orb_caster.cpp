// The orb-casting boss of room 147.
#include "action/bosses/orb_caster.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "action/enemy_pictures.h"
#include "frame/assets.h"
#include "frame/hero.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

// Her orbs, in slots 1 to 3.
constexpr int32_t kFirstOrb = 1;
constexpr int32_t kLastOrb = 3;

// ---- Drawing -------------------------------------------------------------------

// Floating; a pair of frames by her state.
void DrawLady(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgLady, e.y + BobOffset()};
    const int32_t s = e.aiState;
    int32_t first = -1;
    if (IsOneOf(s, {LadyRedOrb, LadyRetreat, LadyShielded})) first = 2;
    if (IsOneOf(s, {LadyGlide, LadySweep, LadyDashes})) first = 0;
    if (s == LadyBlueOrb || s == LadyChase) first = 4;
    if (s == LadyCharge || s == LadyPurpleCharge) first = 6;
    if (s == LadyBlinks || s == LadyPurpleWash) first = 8;
    if (s == LadyFreeze) first = e.aiTimer < 180 ? 2 : 4;
    if (first >= 0) Frames(p, first, 2, 8.0f);
}

// ---- Firing ---------------------------------------------------------------------

void FireLady(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    if (s == LadyRedOrb && t >= 30) {
        // Shots across the room from beyond its edge on her side.
        Rearm(f, 150);
        const int32_t slot = FirstFreeBullet(kAll);
        if (slot >= 0) {
            const bool fromRight = e.x >= hero.playerX;
            const float y = 242.0f + Spread(195.0);
            LaunchBullet(slot, BulletStart{fromRight ? 830.0f : -30.0f, y, 16.0f, kBulletFfb, 30},
                         350.0f + Spread(200.0), fromRight ? kFirePi : 0.0f, false);
        }
    }
    if (s == LadyBlueOrb && t <= 200) {
        Rearm(f, 100);
        FireFallingFromRandomX(BulletStart{400.0f, -40.0f, 16.0f, 26, 30}, 340.0, 400.0f, 100.0, true, kAll);
    } else if (s == LadyBlueOrb) {
        Rearm(f, 250);
        FireOne(BulletStart{e.x, e.y - 40.0f, 16.0f, 26, 30}, 530.0f, AimAtHero(e.x, e.y - 40.0f), true, kAll);
        PlayFieldSound(kSndHoroToEdge);
    }
    if (s == LadyRetreat) {
        // Seven shots falling in a column over the hero.
        Rearm(f, 1500);
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t j = 0; j < 7; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            const BulletStart from{hero.playerX + Spread(40.0), 40.0f - 40.0f * j, 16.0f, kBulletFfb, 30};
            LaunchBullet(slot, from, 550.0f, kFireHalfPi, true);
        }
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == LadyFreeze && t < 180) {
        Rearm(f, 150);
        FireOne(BulletStart{e.x, e.y, 16.0f, kBulletFfb, 30}, 230.0f, AimAtHero(e.x, e.y) + Spread(0.785398163), true,
                kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    static constexpr int32_t kRings[] = {40, 130, 220, 310, 400};
    if (s == LadyBlinks && FiresAt(t, kRings)) {
        FireFan(BulletStart{e.x, e.y, 16.0f, 27, 30}, 12, AimAtHero(e.x, e.y), 0.5235987901687622f, 200.0f, true, kAll);
    }
    if (s == LadyChase) {
        Rearm(f, 750);
        FireOne(BulletStart{e.x, e.y - 40.0f, 16.0f, 26, 30}, 450.0f, AimAtHero(e.x, e.y - 40.0f), true, kAll);
        PlayFieldSound(kSndHoroToEdge);
    }
    if (s == LadyShielded && t >= 30) {
        // She and her three orbs each fire at the hero.
        Rearm(f, 750);
        BulletCursor cursor = BulletRange(kAll);
        for (int32_t k = 0; k <= kLastOrb; ++k) {
            if (!IsLiveSlot(k)) continue;
            const RoomEnemy& source = field.roomEnemies[k];
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            LaunchBullet(slot, BulletStart{source.x, source.y, 16.0f, kBulletFfb, 30}, 500.0f,
                         AimAtHero(source.x, source.y), true);
        }
        PlayFieldSound(kSndFfbIgnite);
    }
    if (s == LadyPurpleWash && e.aiCount == 20) {
        // A row of standing pillars across her height.
        BulletCursor cursor = BulletRange(kAll);
        FireLine(cursor, BulletStart{50.0f, field.roomEnemies[0].y, 50.0f, 28, 100}, 8, 100.0f, 0.0f, 0.0f, kFirePi,
                 true);
    }
}

// ---- Combat ---------------------------------------------------------------------

// A hit on her while she is shielded takes her orbs out of play.
void TakeOrbsOutOnHit(int32_t slot) {
    if (slot != 0 || field.roomEnemies[0].aiState != LadyShielded) return;
    for (int32_t orb = kFirstOrb; orb <= kLastOrb; ++orb) field.roomEnemies[orb].state = EnemyInactive;
}

constexpr ShieldRow kLadyShields[] = {
    {LadyGlide, 0, ShieldGuard},
    {LadySweep, 0, ShieldGuard},
    {LadyDashes, 0, ShieldGuard},
};

// ---- The room's bullets ----------------------------------------------------------

// At frame 180 of the freeze every bullet above y 600 turns into ice facing
// the hero; at frames 211 to 213 they fly at him.
void RunBulletScript(const RoomEnemy& enemy) {
    if (enemy.aiState != LadyFreeze) return;
    if (enemy.aiTimer == 180) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1 || !(b.y < 600.0f)) continue;
            b.vx2 = b.vy2 = b.vx = b.vy = 0.0f;
            b.kind = kBulletIce;
            b.angle = AimAtHero(b.x, b.y);
        }
        PlayFieldSound(kSndHoroToEdge);
    } else if (enemy.aiTimer >= 211 && enemy.aiTimer <= 213) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active == 1 && b.y < 600.0f) ReAimAtHero(b, 550.0f);
        }
    }
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Lady, .draw = DrawLady, .fire = FireLady, .contactDamage = 40, .keepsActingWhileHurt = true,
     .death = KillEndsStoryFight, .shields = kLadyShields, .onShotHit = TakeOrbsOutOnHit},
    // One hit destroys an orb.
    {.kind = EnemyKind::LadyOrb, .contactDamage = 10},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::OrbCaster, nullptr, nullptr},
};

// Her fight counts by flags; her orbs leave play with her.
constexpr RoomKillRow kKills[] = {
    {kNoEntry, 148, FightWon, 3, true},
};

// She drops to the floor where she was beaten.
constexpr RoomDefeatRow kDefeat = {148, 149, RoomFigureLands, {kImgLady, 0, 2, 6.0f}, 418.0f};

constexpr BossRoom kRooms[] = {
    {.roomId = kOrbCasterRoom, .bulletScript = RunBulletScript, .bulletGone = NeverLeavesArena, .kills = kKills,
     .defeat = &kDefeat},
};

}  // namespace

constinit const BossFamily kOrbCasterFamily = {
    "the orb-casting boss of room 147", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
