// The orb-casting boss of room 147.
#include "action/bosses/orb_caster.h"

#include <cmath>

#include "action/bosses/boss_effects.h"
#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

// Her orbs, in slots 1 to 3.
constexpr int32_t kFirstOrb = 1;
constexpr int32_t kLastOrb = 3;

// ---- Her fight -------------------------------------------------------------------

// Where she starts each cycle, and the reach of her paths and blinks.
constexpr float kLadyHomeX = 456.0f;
constexpr float kLadyHomeY = 278.0f;
constexpr float kLadyLeft = 68.0f;
constexpr float kLadyRight = 716.0f;
constexpr int32_t kLadyBlinkLeft = 68;
constexpr int32_t kLadyBlinkRight = 716;
constexpr int32_t kLadyBlinkTop = 80;
constexpr int32_t kLadyBlinkBottom = 409;
// The glide waits 30 frames at its corners.
constexpr int32_t kGlideWait = 30;

// The glide's and the sweep's steps count in aiCount: the glide is done
// after its step 4, the sweep after its step 3.
constexpr int32_t kGlideDone = 5;
constexpr int32_t kSweepDone = 4;

// The orbs' set-up when she releases them.
constexpr float kOrbRadius = 24.0f;
constexpr float kOrbInnerRadius = 22.0f;

// Her dashes (LadyDashes) aim in the first three frames of each window and
// stop at each stop.
constexpr int32_t kLadyDashAims[][2] = {{30, 32}, {80, 82}, {130, 132}, {180, 182}, {230, 232}, {280, 282}};
constexpr int32_t kLadyDashStops[] = {79, 129, 179, 229, 279};
constexpr float kLadyDashSpeed = 350.0f;
constexpr float kLadyChaseSpeed = 110.0f;

// Her float: the orb and the charge circle sway with a 120-frame sine.
float OrbSway() {
    const float phase = static_cast<float>(frameCounter % 120) * kPiF / 60.0f;
    return 10.0f * std::sin(phase);
}

// A filled circle at her wobbling point, on even frames.
void DrawAtSway(float x, float y, int32_t radius, ScreenColour colour) {
    const float swayY = y + static_cast<float>(screenShake.shakeOffsetY) + OrbSway();
    DrawChargeCircle(WorldToScreenX(x), WorldToScreenY(swayY), radius, colour);
}

// The glowing orb before her: red at her front, blue above her.
void DrawRedOrb(const RoomEnemy& e) {
    DrawAtSway(e.facing == 1 ? e.x - 20.0f : e.x + 20.0f, e.y, 20, kRedWash);
}
void DrawBlueOrb(const RoomEnemy& e) {
    DrawAtSway(e.x, e.y - 30.0f, 20, ScreenColour{0, 0, 255});
}
void DrawLadyChargeCircle(const RoomEnemy& e) {
    DrawAtSway(e.x, e.y, e.aiCount, kPurpleWash);
}

// The sway of her body: the sine (amplitude a, 90-frame period) and the
// screen shake's horizontal offset are added to her height every frame.
void Wobble(RoomEnemy& e, float a) {
    const float phase = static_cast<float>(frameCounter % 90) * kPiF / 45.0f;
    e.y += static_cast<float>(screenShake.shakeOffsetX) + a * std::sin(phase);
}

// The glide (LadyGlide): right, down-left to the middle, up-left, down,
// and right again along fixed paths.
void LadyGlideStep(RoomEnemy& e) {
    switch (e.aiCount) {
    case 0:
        if (e.x < kLadyRight) {
            e.x += 3.0f;
        } else if (CountFrames(e, kGlideWait)) {
            e.aiCount = 1;
        }
        break;
    case 1:
        if (e.x > 400.0f) {
            e.x -= 3.0f;
            e.y += 1.4f;
        } else {
            e.aiTimer = 0;
            e.aiCount = 2;
        }
        break;
    case 2:
        if (e.x > kLadyLeft) {
            e.x -= 3.0f;
            e.y -= 3.0f;
        } else if (CountFrames(e, kGlideWait)) {
            e.aiCount = 3;
        }
        break;
    case 3:
        if (e.y < 411.0f) {
            e.y += 4.0f;
        } else if (CountFrames(e, kGlideWait)) {
            e.aiCount = 4;
        }
        break;
    case 4:
        if (e.x < kLadyRight) {
            e.x += 5.0f;
        } else if (CountFrames(e, kGlideWait)) {
            e.aiCount = kGlideDone;
        }
        break;
    default:
        break;
    }
}

// The sweep (LadySweep): across the room four times; each step ends on the
// frame its test fails.
void LadySweepStep(RoomEnemy& e) {
    switch (e.aiCount) {
    case 0:
        if (e.x > kLadyLeft) {
            e.x -= 6.0f;
            e.y -= 2.4f;
        } else {
            e.aiCount = 1;
        }
        break;
    case 1:
        if (e.x < kLadyRight) {
            e.x += 7.0f;
        } else {
            e.aiCount = 2;
        }
        break;
    case 2:
        if (e.x > kLadyLeft) {
            e.x -= 7.0f;
            e.y += 2.0f;
        } else {
            e.aiCount = 3;
        }
        break;
    case 3:
        if (e.x < kLadyRight) {
            e.x += 8.0f;
            e.y -= 2.0f;
        } else {
            e.aiCount = kSweepDone;
        }
        break;
    default:
        break;
    }
}

// A random place in the room for a blink or an orb.
void PlaceAtRandom(RoomEnemy& e) {
    e.x = static_cast<float>(RandomInt(kLadyBlinkLeft, kLadyBlinkRight));
    e.y = static_cast<float>(RandomInt(kLadyBlinkTop, kLadyBlinkBottom));
}

// Her three orbs come to life at random places; one hit destroys each.
void ReleaseOrbs() {
    for (int32_t slot = kFirstOrb; slot <= kLastOrb; ++slot) {
        RoomEnemy& orb = field.roomEnemies[slot];
        orb.state = EnemyActive;
        orb.hp = 1;
        PlaceAtRandom(orb);
        orb.kind = EnemyKind::LadyOrb;
        orb.behaviour = EnemyBehaviour::Still;
        orb.hurt = 0;
        orb.radius = kOrbRadius;
        orb.innerRadius = kOrbInnerRadius;
        orb.ignoresTerrain = 1;
        orb.knockbackOnHit = 0;
    }
}

bool AllOrbsDown() {
    for (int32_t slot = kFirstOrb; slot <= kLastOrb; ++slot) {
        if (field.roomEnemies[slot].state != EnemyInactive) return false;
    }
    return true;
}

// The six dashes (LadyDashes): each aims at the hero in its first three
// frames, then flies straight until it stops.
void LadyDashesStep(RoomEnemy& e) {
    e.aiTimer += 1;
    const int32_t t = e.aiTimer;
    if (InRange(t, 30, 329) && InWindows(t, kLadyDashAims)) HeadForHero(e, kLadyDashSpeed);
    if (FiresAt(t, kLadyDashStops)) {
        StopMoving(e);
        PlayFieldSound(kSndWarp);
    }
}

// Behaviour 40: her cycle of thirteen states.
void BehaveLady(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case LadyRedOrb:
        e.aiTimer += 1;
        DrawRedOrb(e);
        if (e.aiTimer == 1) PlayFieldSound(kSndHadouBeam);
        if (e.aiTimer >= 400) {
            e.aiTimer = 0;
            e.aiState = LadyGlide;
        }
        break;
    case LadyGlide:
        LadyGlideStep(e);
        if (e.aiCount == kGlideDone) {
            e.aiTimer = e.aiCount = 0;
            e.aiState = LadyBlueOrb;
        }
        break;
    case LadyBlueOrb:
        e.aiTimer += 1;
        DrawBlueOrb(e);
        if (IsOneOf(e.aiTimer, {30, 60, 90, 120, 150, 180})) PlayFieldSound(kSndHoroToEdge);
        if (e.aiTimer >= 400) {
            e.aiTimer = 0;
            e.aiState = LadySweep;
        }
        break;
    case LadySweep:
        Wobble(e, 10.0f);
        LadySweepStep(e);
        if (e.aiCount == kSweepDone) {
            e.aiCount = 0;
            e.aiState = LadyRetreat;
            e.y = 233.0f;
            PlayFieldSound(kSndWarp);
            ClearAllEnemyBullets();
        }
        break;
    case LadyRetreat:
        DrawRedOrb(e);
        Wobble(e, 12.0f);
        if (e.x > kLadyLeft) {
            e.x -= 1.3f;
        } else {
            e.y -= 3.0f;
        }
        if (e.x <= kLadyLeft && e.y <= 89.0f) {
            e.y = 89.0f;
            e.aiState = LadyFreeze;
        }
        break;
    case LadyFreeze:
        e.aiTimer += 1;
        if (e.aiTimer >= 400) {
            e.aiTimer = 0;
            e.aiState = LadyBlinks;
            ClearAllEnemyBullets();
        }
        break;
    case LadyBlinks:
        e.aiTimer += 1;
        if (IsOneOf(e.aiTimer, {40, 130, 220, 310, 400})) {
            PlaceAtRandom(e);
            PlayFieldSound(kSndHadouBeam);
        }
        if (e.aiTimer >= 460) {
            e.aiTimer = 0;
            e.aiState = LadyChase;
        }
        break;
    case LadyChase:
        DrawBlueOrb(e);
        e.aiTimer += 1;
        Wobble(e, 5.0f);
        HeadForHero(e, kLadyChaseSpeed);
        if (e.aiTimer >= 600) {
            StopMoving(e);
            e.aiTimer = 0;
            e.aiState = LadyCharge;
            // She settles where her picture sways.
            e.y += static_cast<float>(screenShake.shakeOffsetX) + OrbSway();
            e.aiCount = 255;
            StartScreenShake(85, 4);
            PlayFieldSound(kSndHoroCharge);
        }
        break;
    case LadyCharge:
        e.aiCount -= 3;
        DrawLadyChargeCircle(e);
        if (e.aiCount < 0) {
            e.aiCount = 0;
            e.aiState = LadyShielded;
            PlayFieldSound(kSndPekoAttach);
            DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), 1);
            ClearAllEnemyBullets();
            ReleaseOrbs();
            PlaceAtRandom(e);
        }
        break;
    case LadyShielded:
        e.aiTimer += 1;
        if (AllOrbsDown()) {
            e.aiTimer = 0;
            e.aiState = LadyDashes;
        }
        break;
    case LadyDashes:
        LadyDashesStep(e);
        if (e.aiTimer >= 330) {
            StopMoving(e);
            e.aiTimer = 0;
            e.aiState = LadyPurpleCharge;
            PlayFieldSound(kSndWarp);
            e.x = 400.0f;
            e.y = 258.0f;
            e.aiCount = 255;
            StartScreenShake(255, 4);
            PlayFieldSound(kSndCharge);
        }
        break;
    case LadyPurpleCharge:
        // The wash rises to 256 while the circle shrinks.
        e.aiCount -= 1;
        e.aiTimer += 1;
        DrawLadyChargeCircle(e);
        DrawWash(kPurpleWash, e.aiTimer);
        if (e.aiCount < 0) {
            e.aiCount = 0;
            e.aiState = LadyPurpleWash;
            PlayFieldSound(kSndHoroPhoenix);
            StartScreenShake(240, 4);
            e.y = hero.playerY;
        }
        break;
    case LadyPurpleWash:
        // Bullets still live once the wash has faded below 100 can no
        // longer hit; the wash holds for 20 frames, then fades.
        if (e.aiTimer < 100) DefuseEnemyBullets(kDefusedRadius);
        e.aiCount += 1;
        DrawWash(kPurpleWash, e.aiTimer);
        if (e.aiCount >= 20) e.aiTimer -= 1;
        if (e.aiTimer < 0) {
            e.aiTimer = e.aiCount = 0;
            e.aiState = LadyRedOrb;
            PlayFieldSound(kSndWarp);
            e.x = kLadyHomeX;
            e.y = kLadyHomeY;
            ClearAllEnemyBullets();
        }
        break;
    default:
        break;
    }
}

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
                         350.0f + Spread(200.0), fromRight ? kPiF : 0.0f, false);
        }
    }
    if (s == LadyBlueOrb && t <= 200) {
        Rearm(f, 100);
        FireFallingFromRandomX(BulletStart{400.0f, -40.0f, 16.0f, kBulletIce, 30}, 340.0, 400.0f, 100.0, true, kAll);
    } else if (s == LadyBlueOrb) {
        Rearm(f, 250);
        FireOne(BulletStart{e.x, e.y - 40.0f, 16.0f, kBulletIce, 30}, 530.0f, AimAtHero(e.x, e.y - 40.0f), true, kAll);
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
            LaunchBullet(slot, from, 550.0f, kHalfPiF, true);
        }
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == LadyFreeze && t < 180) {
        Rearm(f, 150);
        FireOne(BulletStart{e.x, e.y, 16.0f, kBulletFfb, 30}, 230.0f, AimAtHero(e.x, e.y) + Spread(kSpread45Deg9), true,
                kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    static constexpr int32_t kRings[] = {40, 130, 220, 310, 400};
    if (s == LadyBlinks && FiresAt(t, kRings)) {
        FireFan(BulletStart{e.x, e.y, 16.0f, kBulletBeamCannon, 30}, 12, AimAtHero(e.x, e.y), kSixthPiF, 200.0f, true,
                kAll);
    }
    if (s == LadyChase) {
        Rearm(f, 750);
        FireOne(BulletStart{e.x, e.y - 40.0f, 16.0f, kBulletIce, 30}, 450.0f, AimAtHero(e.x, e.y - 40.0f), true, kAll);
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
        FireLine(cursor, BulletStart{50.0f, field.roomEnemies[0].y, 50.0f, kBulletMedo, 100}, 8, 100.0f, 0.0f, 0.0f,
                 kPiF, true);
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
    {EnemyBehaviour::OrbCaster, BehaveLady, nullptr},
};

// Her fight counts by flags; her orbs leave play with her.
constexpr RoomKillRow kKills[] = {
    {kNoEntry, StoryFlag::LadyBeaten, FightWon, 3, true},
};

// She drops to the floor where she was beaten.
constexpr RoomDefeatRow kDefeat = {StoryFlag::LadyBeaten, StoryFlag::LadyFallShown, RoomFigureLands,
                                   {kImgLady, 0, 2, 6.0f}, 418.0f};

constexpr BossRoom kRooms[] = {
    {.roomId = kOrbCasterRoom, .bulletScript = RunBulletScript, .bulletGone = NeverLeavesArena, .kills = kKills,
     .defeat = &kDefeat},
};

}  // namespace

constinit const BossFamily kOrbCasterFamily = {
    "the orb-casting boss of room 147", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
