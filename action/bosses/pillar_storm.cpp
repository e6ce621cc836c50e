// The pillar-storm boss of room 153.
#include "action/bosses/pillar_storm.h"

#include <cmath>

#include "action/bosses/boss_effects.h"
#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

float pillarColumns[6] = {};

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

// ---- Her fight -------------------------------------------------------------------

// Her arena; she is held inside it after every step.
constexpr float kMotherLeft = 107.0f;
constexpr float kMotherRight = 692.0f;
constexpr float kMotherTop = 60.0f;
constexpr float kMotherFloor = 480.0f;
// The gale holds the hero inside these.
constexpr float kGaleLeft = 64.0f;
constexpr float kGaleRight = 737.0f;
constexpr float kGalePerFrame = 7.0f;
// She appears this far behind the hero.
constexpr float kBehindHero = 80.0f;
// Her drops and columns fall at 400 ± 293.
constexpr float kArenaMiddle = 400.0f;
constexpr double kArenaSpread = 293.0;
constexpr int32_t kMotherDrops = 6;
// The stun of a drop is lifted while she passes these heights.
constexpr float kStunLiftTop = 160.0f;
constexpr float kStunLiftBottom = 180.0f;
constexpr float kBounceSpeed = 300.0f;
// The sweep of her charge run turns at these.
constexpr int32_t kSweepTop = 170;
constexpr int32_t kChargeRunFrames = 600;
// The storm draws its columns at these heights until aiCount2 reaches 100.
constexpr float kColumnHeights[] = {50.0f, 150.0f, 250.0f, 350.0f, 450.0f, 550.0f, 650.0f};
constexpr int32_t kStormShows = 100;
constexpr int32_t kStormDims = 50;

// The wall her bounce (MotherBounce) last met, in aiCount.
enum MotherBounceWall : int32_t {
    BounceRightWall = 0,
    BounceCeiling = 1,
    BounceFloor = 2,
    BounceLeftWall = 3,
};

// The ram and leap's steps (MotherRamAndLeap), in aiCount; the side in
// aiCount2 (1: the hero was right of her as she landed).
enum MotherRamStep : int32_t {
    RamLands = 0,
    RamToWall = 1,
    RamLeaps = 2,
    RamBack = 3,
    RamDone = 4,
};

// The charge run's steps (MotherChargeRun), in aiCount.
enum MotherRunStep : int32_t {
    RunToWall = 0,
    RunSweeps = 1,
    RunDone = 2,
};

// A thud: the screen shakes a little.
void Thud() {
    StartScreenShake(40, 3);
    PlayFieldSound(kSndEggBossLand);
}

// A slam: a harder shake that stuns a standing hero.
void Slam() {
    StartScreenShake(40, 5);
    PlayFieldSound(kSndEggBossWallCrash);
    StunStandingIdleHero();
}

// The diagonal bounce (MotherBounce): each wall she has passed turns her,
// with a thud; her velocity follows the last wall and her course.
void MotherBounceStep(RoomEnemy& e) {
    if (e.y < kMotherTop) {
        e.aiCount = BounceCeiling;
        Thud();
    }
    if (e.y > kMotherFloor) {
        e.aiCount = BounceFloor;
        Thud();
    }
    if (e.x < kMotherLeft) {
        e.aiCount = BounceLeftWall;
        Thud();
    }
    if (e.x > kMotherRight) {
        e.aiCount = BounceRightWall;
        Thud();
    }
    const float s = kBounceSpeed;
    switch (e.aiCount) {
    case BounceRightWall:
        e.vx = -s;
        e.vy = e.vy <= 0.0f ? -s : s;
        break;
    case BounceCeiling:
        e.vx = e.vx <= 0.0f ? -s : s;
        e.vy = s;
        break;
    case BounceFloor:
        e.vx = e.vx > 0.0f ? s : -s;
        e.vy = -s;
        break;
    default:
        e.vx = s;
        e.vy = e.vy <= 0.0f ? -s : s;
        break;
    }
}

// The gale (MotherGale): the hero is blown away from her, 7 px/s faster
// every frame, and held inside the room.
void Gale(const RoomEnemy& e) {
    if (hero.playerX > e.x) {
        hero.playerSpeedX += kGalePerFrame;
        if (hero.playerX > kGaleRight) hero.playerX = kGaleRight;
    } else {
        hero.playerSpeedX -= kGalePerFrame;
        if (hero.playerX < kGaleLeft) hero.playerX = kGaleLeft;
    }
}

// The height change of her leap at x, from the left wall (mirrored from the
// right): up fast, up slowly, down slowly, down fast.
float LeapRise(float x, bool fromLeft) {
    if (fromLeft) {
        if (x < 230.0f) return -4.0f;
        if (x < 400.0f) return -2.0f;
        if (x < 570.0f) return 2.0f;
        return 4.0f;
    }
    if (x > 570.0f) return -4.0f;
    if (x > 400.0f) return -2.0f;
    if (x > 230.0f) return 2.0f;
    return 4.0f;
}

// The ram and leap (MotherRamAndLeap): down to the floor, a ram to the wall
// on the hero's side, a leap to the far wall and a ram back.
void MotherRamStepOnce(RoomEnemy& e) {
    const bool heroSide = e.aiCount2 == 1;  // true: the right wall
    const float nearWall = heroSide ? kMotherRight : kMotherLeft;
    const float farWall = heroSide ? kMotherLeft : kMotherRight;
    const float toNear = heroSide ? 9.0f : -9.0f;
    switch (e.aiCount) {
    case RamLands:
        e.y += 6.0f;
        if (e.y >= kMotherFloor) {
            e.aiCount2 = hero.playerX > e.x ? 1 : 0;
            e.y = kMotherFloor;
            e.aiCount = RamToWall;
            Slam();
        }
        break;
    case RamToWall:
        if (StepTo(e.x, toNear, nearWall)) {
            playerStatus.playerStunned = 0;
            Thud();
            e.aiCount = RamLeaps;
        }
        break;
    case RamLeaps: {
        // From the left wall (side 0) or the right (side 1) to the other.
        const bool fromLeft = !heroSide;
        e.y += LeapRise(e.x, fromLeft);
        if (StepTo(e.x, fromLeft ? 6.0f : -6.0f, farWall)) {
            Slam();
            e.aiCount = RamBack;
        }
        break;
    }
    case RamBack:
        if (StepTo(e.x, toNear, nearWall)) {
            playerStatus.playerStunned = 0;
            Thud();
            e.aiCount = RamDone;
        }
        break;
    default:
        break;
    }
}

// The six drops (MotherDrops): each landing slams; she comes back at the
// top at a random x for the next, and a hero stunned by a drop is freed as
// she passes 160..180 on the next.
void MotherDropsStep(RoomEnemy& e) {
    e.y += 9.0f;
    if (e.y > kStunLiftTop && e.y < kStunLiftBottom) playerStatus.playerStunned = 0;
    if (e.y < kMotherFloor) return;
    e.aiTimer += 1;
    Slam();
    if (e.aiTimer < kMotherDrops) {
        e.x = kArenaMiddle + Spread(kArenaSpread);
        e.y = kMotherTop;
    }
}

// The charge run (MotherChargeRun): a run to the wall away from the hero,
// then aiCount2 sweeps 0..170..0 for the rows she fires, dropCount counting
// the turns.
void MotherChargeRunStep(RoomEnemy& e) {
    if (e.aiCount == RunToWall) {
        const bool rightward = e.aiCount2 == 0;
        if (StepTo(e.x, rightward ? 6.0f : -6.0f, rightward ? kMotherRight : kMotherLeft)) {
            playerStatus.playerStunned = 0;
            e.aiCount2 = 0;
            PlayFieldSound(kSndFfbHoming);
            e.aiCount = RunSweeps;
        }
        return;
    }
    if (e.aiCount != RunSweeps) return;
    e.aiCount2 += e.dropCount % 2 == 0 ? 1 : -1;
    if (e.aiCount2 == kSweepTop || e.aiCount2 == 0) e.dropCount += 1;
    e.aiTimer += 1;
    if (e.aiTimer >= kChargeRunFrames) {
        e.aiTimer = 0;
        e.aiCount = RunDone;
    }
}

// The storm (MotherPillarStorm): the columns show under the white overlay
// for 100 frames, dimming at 50; then the overlay fades, and bullets still
// live once it is below 100 can no longer hit.
void MotherPillarStormStep(RoomEnemy& e) {
    e.aiCount2 += 1;
    if (e.aiCount2 < kStormShows) {
        DrawWhiteOverlay(e.aiTimer);
        const int32_t frame = e.aiCount2 < kStormDims ? 2 : 1;
        for (float x : pillarColumns) {
            for (float y : kColumnHeights) DrawEnemyFrame(kImgBulletMedo, x, y, 0, frame, kHalfPi13);
        }
        return;
    }
    if (e.aiTimer < 100) {
        e.aiCount += 1;
        DefuseEnemyBullets(kDefusedRadius);
    }
    DrawWhiteOverlay(e.aiTimer);
    e.aiTimer -= 1;
}

// Behaviour 44: her cycle of fifteen states; after every step she is held
// inside her arena.
void BehaveMother(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case MotherCalls:
        if (IsOneOf(e.aiTimer, {30, 100, 170, 240, 310, 380, 450})) PlayFieldSound(kSndHadouBeam);
        e.aiTimer += 1;
        if (e.aiTimer >= 500) {
            e.aiTimer = 0;
            e.aiState = MotherBounce;
        }
        break;
    case MotherBounce:
        MotherBounceStep(e);
        e.aiTimer += 1;
        if (e.aiTimer >= 600) {
            e.aiTimer = e.aiCount = 0;
            StopMoving(e);
            e.aiState = MotherVolleys;
        }
        break;
    case MotherVolleys:
        e.aiTimer += 1;
        if (e.aiTimer >= 500) {
            e.aiTimer = 0;
            e.aiState = MotherGale;
        }
        break;
    case MotherGale:
        Gale(e);
        e.aiTimer += 1;
        if (IsOneOf(e.aiTimer, {30, 90, 150, 210, 270, 330, 390, 450})) e.aiCount2 = 150;
        DrawWash(kCyanWash, e.aiCount2);
        e.aiCount2 = RampDown(e.aiCount2, 3);
        if (e.aiTimer >= 500) {
            e.aiTimer = e.aiCount2 = 0;
            e.aiState = MotherRamAndLeap;
        }
        break;
    case MotherRamAndLeap:
        MotherRamStepOnce(e);
        if (e.aiCount == RamDone) {
            e.aiCount = 0;
            e.aiCount2 = 100;
            playerStatus.playerStunned = 0;
            e.aiState = MotherThrows;
        }
        break;
    case MotherThrows:
        if (e.aiTimer >= 470) e.aiCount2 -= 3;
        e.aiTimer += 1;
        if (e.aiTimer >= 500) {
            e.aiTimer = e.aiCount2 = 0;
            e.aiState = MotherAmbush;
            ClearAllEnemyBullets();
        }
        break;
    case MotherAmbush:
        e.aiTimer += 1;
        if (IsOneOf(e.aiTimer, {30, 100, 170, 240, 310, 380})) {
            PlayFieldSound(kSndWarp);
            e.y = hero.playerY;
            e.x = hero.playerFacing == 1 ? hero.playerX + kBehindHero : hero.playerX - kBehindHero;
        }
        if (e.aiTimer >= 450) {
            e.aiTimer = 0;
            e.aiState = MotherRain;
        }
        break;
    case MotherRain:
        if (e.aiTimer == 1) PlayFieldSound(kSndHadouBeam);
        e.aiTimer += 1;
        if (e.aiTimer >= 500) {
            e.aiTimer = 0;
            e.aiState = MotherDrops;
        }
        break;
    case MotherDrops:
        MotherDropsStep(e);
        if (e.aiTimer >= kMotherDrops) {
            ClearAllEnemyBullets();
            e.aiTimer = 0;
            e.aiState = MotherChargeRun;
            e.y = kMotherFloor;
            e.aiCount2 = hero.playerX > e.x ? 1 : 0;
        }
        break;
    case MotherChargeRun:
        MotherChargeRunStep(e);
        if (e.aiCount == RunDone) {
            e.aiCount = e.aiCount2 = e.dropCount = 0;
            e.aiState = MotherShockwaves;
            ClearAllEnemyBullets();
        }
        break;
    case MotherShockwaves:
        e.aiTimer += 1;
        if (e.aiTimer >= 500) {
            e.aiTimer = 0;
            e.aiState = MotherCircle;
        }
        break;
    case MotherCircle: {
        // A loop of about 255 px radius, clipped by the arena.
        const float a = static_cast<float>(frameCounter % 160) * kPiF / 80.0f;
        e.x += 10.0f * std::cos(a);
        e.y += 10.0f * std::sin(a);
        e.aiTimer += 1;
        if (e.aiTimer >= 300) {
            e.aiTimer = 0;
            e.aiState = MotherHomingRelease;
        }
        break;
    }
    case MotherHomingRelease:
        e.aiTimer += 1;
        if (e.aiTimer >= 300) {
            e.aiTimer = 0;
            e.aiCount = 255;
            StartScreenShake(255, 5);
            PlayFieldSound(kSndCharge);
            e.aiState = MotherCharge;
        }
        break;
    case MotherCharge:
        e.aiCount -= 1;
        e.aiTimer = RampUp(e.aiTimer, 1);
        DrawWhiteOverlay(e.aiTimer);
        DrawChargeCircleAtWorld(e.x, e.y, e.aiCount, ScreenColour{1, 1, 1});
        if (e.aiCount < 0) {
            for (float& x : pillarColumns) x = kArenaMiddle + Spread(kArenaSpread);
            e.aiCount = 0;
            e.aiTimer = 255;
            e.aiState = MotherPillarStorm;
            PlayFieldSound(kSndHoroTornado);
            StartScreenShake(180, 4);
            ClearAllEnemyBullets();
        }
        break;
    case MotherPillarStorm:
        MotherPillarStormStep(e);
        if (e.aiTimer < 0) {
            e.aiCount2 = e.aiTimer = e.aiCount = 0;
            e.aiState = MotherCalls;
            ClearAllEnemyBullets();
        }
        break;
    default:
        break;
    }
    if (e.x <= kMotherLeft) e.x = kMotherLeft;
    if (e.x >= kMotherRight) e.x = kMotherRight;
    if (e.y <= kMotherTop) e.y = kMotherTop;
    if (e.y >= kMotherFloor) e.y = kMotherFloor;
}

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
                         kHalfPiF + Spread(kSpread90Deg7), true);
        }
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == MotherGale && FiresAt(t, kVolleys)) {
        FireOne(BulletStart{muzzleX, e.y, 60.0f, kBulletKamaitachi, 40}, 300.0f, AimAtHero(muzzleX, e.y), true, kAll);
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
                         e.facing == 1 ? kPiF : 0.0f, false);
            field.enemyBullets[slot].angle = kPiF;
        }
        PlayFieldSound(kSndSpecialTonfa);
    }
    if (s == MotherRain && t >= 1 && t <= 59) {
        FireOne(BulletStart{e.x, e.y - 30.0f, 15.0f, kBulletFfbBlue, 35}, 400.0f, -kHalfPiF, true, kAll);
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
            LaunchBullet(slot, from, 400.0f, kHalfPiF, false);
        }
    }
    if (s == MotherShockwaves && t >= 30) {
        Rearm(f, 400);
        // A hero high up meets a shockwave; one lower down a slow warp orb.
        if (hero.playerY < 150.0f) {
            FireOne(BulletStart{e.x, e.y, 75.0f, kBulletShockwave, 80}, 800.0f, AimAtHero(e.x, e.y), true, kAll);
            PlayFieldSound(kSndHoroShockwave);
        } else {
            FireOne(BulletStart{muzzleX, e.y, 28.0f, kBulletDimensionBall, 0}, 300.0f, AimAtHero(muzzleX, e.y), true,
                    kAll);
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
            FireLine(cursor, BulletStart{x, 50.0f, 50.0f, kBulletMedo, 150}, 8, 0.0f, 100.0f, 0.0f, kHalfPiF, true);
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
            if (b.x < 67.0f || b.x > 733.0f) b.angle = kPiF - b.angle;
            if (b.y > 520.0f) b.angle = kTwoPiF - b.angle;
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
    {EnemyBehaviour::PillarStorm, BehaveMother, nullptr},
};

constexpr RoomKillRow kKills[] = {
    {kNoEntry, StoryFlag::MotherBeaten, FightWon, 0, true},
};

constexpr RoomDefeatRow kDefeat = {StoryFlag::MotherBeaten, StoryFlag::MotherDefeatShown, RoomLastPictureOnce,
                                   {kImgEnemyMother, 0, 1, 1.0f}, 0.0f};

constexpr BossRoom kRooms[] = {
    {.roomId = kPillarStormRoom, .bulletScript = RunBulletScript, .bulletGone = NeverLeavesArena, .kills = kKills,
     .defeat = &kDefeat},
};

}  // namespace

constinit const BossFamily kPillarStormFamily = {
    "the pillar-storm boss of room 153", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
