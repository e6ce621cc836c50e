// The sword masters of rooms 135 and 10.
#include "action/bosses/sword_masters.h"

#include "action/bosses/boss_effects.h"
#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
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

// Horo's five drops (HoroFiveDrops) count in aiCount up to this.
constexpr int32_t kHoroDrops = 5;

// ---- Horo ---------------------------------------------------------------------

// His arena: the walls he dashes to and the floor he lands on.
constexpr float kHoroLeftWall = 60.0f;
constexpr float kHoroRightWall = 578.0f;
constexpr float kHoroFloor = 425.0f;
// Where he appears above the hero before a drop, and above the view while
// he is gone.
constexpr float kHoroDropStartY = 190.0f;
constexpr float kHoroHiddenY = -100.0f;
// He appears this far beside the hero.
constexpr float kBesideHero = 35.0f;
// The end of his cycle clears the first 400 bullets.
constexpr int32_t kHoroBulletsCleared = 400;

// The wall dashes (HoroWallDashes): the dash counter in aiCount, the
// direction in aiTimer once the first dash has started.
enum HoroDash : int32_t {
    HoroDashWaits = 0,       // aiTimer: until the hero stands
    HoroDashStarts = 1,      // aiTimer: the first direction is chosen
    HoroDashLeft = 2,        // aiTimer
    HoroDashRight = 3,       // aiTimer
};
enum HoroDashCount : int32_t {
    HoroFirstDash = 1,       // aiCount: dashing
    HoroSecondTurn = 2,      // aiCount: at the wall, choosing again
    HoroSecondDash = 3,
    HoroDashesDone = 4,
};

// The jump-and-slash timeline (HoroJumpSlashes) by aiTimer: two jumps
// toward the hero, each followed by a slash to a random side.
constexpr int32_t kHoroJumpStarts[] = {0, 110};
constexpr int32_t kHoroSlashStarts[] = {60, 170};
constexpr int32_t kHoroJumpSlashesEnd = 240;

// A teleport to the hero's side, facing the side he came from.
void TeleportBesideHero(RoomEnemy& e) {
    PlayFieldSound(kSndAirDash);
    e.x = hero.playerX <= e.x ? hero.playerX + kBesideHero : hero.playerX - kBesideHero;
}

// Waits 250 frames, appearing beside the hero at 30 and 135.
bool HoroBlinksBesideHero(RoomEnemy& e) {
    e.aiTimer += 1;
    if (e.aiTimer == 30 || e.aiTimer == 135) TeleportBesideHero(e);
    return e.aiTimer >= 250;
}

// Dashes at 15 px a frame toward the wall chosen in aiTimer; true on
// arrival, with x on that wall.
bool HoroDashToWall(RoomEnemy& e) {
    e.x += e.aiTimer == HoroDashLeft ? -15.0f : 15.0f;
    if (e.x <= kHoroLeftWall) {
        e.x = kHoroLeftWall;
        return true;
    }
    if (e.x >= kHoroRightWall) {
        e.x = kHoroRightWall;
        return true;
    }
    return false;
}

HoroDash HoroDashDirection(const RoomEnemy& e) {
    return hero.playerX <= e.x ? HoroDashLeft : HoroDashRight;
}

// Two dashes from wall to wall under a white wash that fades from 200; the
// first waits until the hero is not jumping.
void HoroWallDashesStep(RoomEnemy& e) {
    if (e.aiTimer == HoroDashWaits && hero.playerJumping == 0) {
        e.aiTimer = HoroDashStarts;
        e.aiCount = HoroFirstDash;
    }
    if (e.aiTimer == HoroDashStarts) {
        PlayFieldSound(kSndHoroToEdge);
        e.aiCount2 = 200;
        e.aiTimer = HoroDashDirection(e);
    }
    if (e.aiCount == HoroFirstDash) {
        if (HoroDashToWall(e)) {
            e.aiCount = HoroSecondTurn;
            PlayFieldSound(kSndHoroToEdge);
            e.aiCount2 = 200;
        }
    } else if (e.aiCount == HoroSecondTurn) {
        e.aiTimer = HoroDashDirection(e);
        e.aiCount = HoroSecondDash;
    } else if (e.aiCount == HoroSecondDash) {
        if (HoroDashToWall(e)) e.aiCount = HoroDashesDone;
    }
    DrawWash(kWhiteWash, e.aiCount2);
    e.aiCount2 = RampDown(e.aiCount2, 2);
}

// A slash from t0: 15 frames at 9 px a frame, 15 at 2, to the side drawn
// in aiCount2 (1 right, 2 left).
void HoroSlash(RoomEnemy& e, int32_t t, int32_t t0) {
    if (t == t0) {
        e.aiCount2 = RandomInt(1, 2);
        PlayFieldSound(kSndHoroSword);
    }
    const float side = e.aiCount2 == 1 ? 1.0f : -1.0f;
    if (InRange(t, t0 + 1, t0 + 15)) e.x += 9.0f * side;
    if (InRange(t, t0 + 16, t0 + 30)) e.x += 2.0f * side;
}

void HoroJumpSlashesStep(RoomEnemy& e) {
    // Each jump goes toward the side the hero is on at aiTimer 0 and 100:
    // for the first jump as it starts, for the second ten frames before it
    // starts at 110.
    if (e.aiTimer == 0 || e.aiTimer == 100) e.aiCount = hero.playerX > e.x ? 0 : 1;
    e.aiTimer += 1;
    const int32_t t = e.aiTimer;
    const float d = e.aiCount == 0 ? 6.0f : -6.0f;
    for (int32_t j : kHoroJumpStarts) {
        if (InRange(t, j + 1, j + 20)) {
            e.y -= 10.0f;
            e.x += d;
        } else if (InRange(t, j + 21, j + 40)) {
            e.y += 10.0f;
            e.x += d;
        }
    }
    for (int32_t t0 : kHoroSlashStarts) HoroSlash(e, t, t0);
}

// Drops at 10 px a frame onto the floor; true on the frame it lands there.
bool HoroDropsToFloor(RoomEnemy& e) {
    e.y += 10.0f;
    if (e.y < kHoroFloor) return false;
    e.y = kHoroFloor;
    return true;
}

// The plunge (HoroPlunge): aiCount 0 while he falls, 1 once he has landed
// and slashes along the floor toward the hero (aiCount2 0 right, 1 left).
void HoroPlungeStep(RoomEnemy& e) {
    if (e.aiCount == 0) {
        if (HoroDropsToFloor(e)) {
            PlayFieldSound(kSndEggBossWallCrash);
            e.aiCount = 1;
            StartScreenShake(60, 4);
            StunStandingIdleHero();
        }
        return;
    }
    e.aiTimer += 1;
    const int32_t t = e.aiTimer;
    if (t >= 80) playerStatus.playerStunned = 0;
    if (t == 20) {
        PlayFieldSound(kSndHoroSword);
        e.aiCount2 = hero.playerX > e.x ? 0 : 1;
    }
    const float side = e.aiCount2 == 0 ? 1.0f : -1.0f;
    if (InRange(t, 20, 49)) e.x += 6.0f * side;
    if (InRange(t, 50, 79)) e.x += 2.0f * side;
}

// Up 240 px, a slow sink while he fires, and down again.
void HoroHoverStep(RoomEnemy& e) {
    e.aiTimer += 1;
    const int32_t t = e.aiTimer;
    if (t == 20) PlayFieldSound(kSndAirDash);
    if (InRange(t, 20, 59)) e.y -= 6.0f;
    if (InRange(t, 60, 269) && frameCounter % 3 == 0) e.y += 1.0f;
    if (InRange(t, 270, 314)) e.y += 4.0f;
}

// Above the hero at the drop's start height.
void PutAboveHero(RoomEnemy& e) {
    e.x = hero.playerX;
    e.y = kHoroDropStartY;
}

// The five drops (HoroFiveDrops): the drop counter in aiCount; after the
// fifth landing aiTimer counts.
void HoroFiveDropsStep(RoomEnemy& e) {
    if (e.aiCount < kHoroDrops) {
        if (!HoroDropsToFloor(e)) return;
        PlayFieldSound(kSndHoroToEdge);
        if (e.aiCount < kHoroDrops - 1) PutAboveHero(e);
        e.aiCount += 1;
        return;
    }
    e.aiTimer += 1;
    if (e.aiTimer == 30) PlayFieldSound(kSndHoroShockwave);
}

void HoroChargeCircle(const RoomEnemy& e) {
    DrawChargeCircle(static_cast<int32_t>(e.x), WorldToScreenY(kHoroFloor), e.aiCount, kRedWash);
}

// Behaviour 38: Horo's cycle of thirteen states; after every step he is
// held inside his arena.
void BehaveHoro(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case HoroBlinks:
        if (HoroBlinksBesideHero(e)) {
            e.aiTimer = 0;
            e.aiState = HoroWallDashes;
        }
        break;
    case HoroWallDashes:
        HoroWallDashesStep(e);
        if (e.aiCount == HoroDashesDone && e.aiCount2 == 0) {
            e.aiTimer = e.aiCount = e.aiCount2 = 0;
            e.aiState = HoroTornadoes;
        }
        break;
    case HoroTornadoes:
        e.aiTimer += 1;
        if (IsOneOf(e.aiTimer, {30, 90, 150, 210})) {
            PlayFieldSound(kSndHoroTornado);
            e.aiCount2 = 180;
        }
        DrawWash(kCyanWash, e.aiCount2);
        e.aiCount2 = RampDown(e.aiCount2, 3);
        if (e.aiTimer == 350) {
            e.aiCount2 = e.aiTimer = 0;
            e.aiState = HoroJumpSlashes;
        }
        break;
    case HoroJumpSlashes:
        HoroJumpSlashesStep(e);
        if (e.aiTimer == kHoroJumpSlashesEnd) {
            e.aiCount2 = e.aiCount = e.aiTimer = 0;
            e.aiState = HoroShockwave;
        }
        break;
    case HoroShockwave:
        e.aiTimer += 1;
        if (e.aiTimer == 30) PlayFieldSound(kSndHoroShockwave);
        if (e.aiTimer >= 180) {
            e.aiTimer = 0;
            e.aiState = HoroVanish;
            e.y = kHoroHiddenY;
            PlayFieldSound(kSndSpecialBoomerang);
        }
        break;
    case HoroVanish:
        e.aiTimer += 1;
        if (e.aiTimer >= 80) {
            e.aiTimer = 0;
            e.aiState = HoroPlunge;
            PutAboveHero(e);
            PlayFieldSound(kSndHoroToEdge);
        }
        break;
    case HoroPlunge:
        HoroPlungeStep(e);
        if (e.aiTimer > 80) {
            e.aiTimer = e.aiCount = e.aiCount2 = 0;
            e.aiState = HoroHover;
        }
        break;
    case HoroHover:
        HoroHoverStep(e);
        if (e.aiTimer >= 315) {
            e.aiTimer = 0;
            e.aiState = HoroBlinksAgain;
        }
        break;
    case HoroBlinksAgain:
        if (HoroBlinksBesideHero(e)) {
            e.aiTimer = 0;
            e.aiState = HoroCharge;
            e.aiCount = 255;
            PlayFieldSound(kSndHoroCharge);
        }
        break;
    case HoroCharge:
        e.aiCount -= 3;
        HoroChargeCircle(e);
        if (e.aiCount < 0) {
            e.aiCount = 0;
            e.aiState = HoroFiveDrops;
            PutAboveHero(e);
            PlayFieldSound(kSndHoroToEdge);
        }
        break;
    case HoroFiveDrops:
        HoroFiveDropsStep(e);
        if (e.aiCount == kHoroDrops && e.aiTimer >= 180) {
            e.aiTimer = 0;
            e.aiCount = 255;
            e.aiState = HoroPhoenixCharge;
            StartScreenShake(85, 4);
            PlayFieldSound(kSndHoroCharge);
        }
        break;
    case HoroPhoenixCharge:
        // The red wash rises while the circle shrinks, 3 a frame, and goes
        // on rising in the frame the phoenix is called (255 to 258).
        e.aiCount -= 3;
        HoroChargeCircle(e);
        if (e.aiCount < 0) {
            e.aiCount = 0;
            e.aiCount2 = 255;
            e.aiState = HoroPhoenixWash;
            StartScreenShake(270, 4);
            PlayFieldSound(kSndHoroPhoenix);
        }
        e.aiCount2 += 3;
        DrawWash(kRedWash, e.aiCount2);
        break;
    case HoroPhoenixWash:
        e.aiCount2 -= 1;
        DrawWash(kRedWash, e.aiCount2);
        if (e.aiCount2 < 0) {
            e.aiCount2 = 0;
            e.aiState = HoroBlinks;
            ClearFirstEnemyBullets(kHoroBulletsCleared);
        }
        break;
    default:
        break;
    }
    if (e.x < kHoroLeftWall) e.x = kHoroLeftWall;
    if (e.x > kHoroRightWall) e.x = kHoroRightWall;
    if (e.y > kHoroFloor) e.y = kHoroFloor;
}

void DrawHoro(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgHoro, e.y};
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    const int32_t c = e.aiCount;
    const int32_t c2 = e.aiCount2;
    static constexpr FrameRange kStance[] = {{0, 49, 2},    {50, 79, 4},    {80, 134, 6},
                                             {135, 154, 2}, {155, 184, 4}, {185, kNoEnd, 6}};
    switch (s) {
    case HoroBlinks:
    case HoroBlinksAgain:
        FrameByRange(p, t, kStance);
        return;
    case HoroWallDashes:
    case HoroPhoenixWash:
    case HoroCharge:
    case HoroPhoenixCharge: {
        const int32_t first = (s == HoroWallDashes || s == HoroPhoenixWash) ? 4 : 6;
        Frames(p, first, 2, 8.0f);
        return;
    }
    case HoroTornadoes: {
        // Alternating sword swings every 60 frames.
        int32_t first = 6;
        if (InRange(t, 30, 89) || InRange(t, 150, 209)) first = 4;
        if (t < 0) return;
        Frames(p, first, 2, 8.0f);
        return;
    }
    case HoroJumpSlashes:
        // The slashes after the landings, by the side chosen in aiCount2.
        if (InRange(t, 60, 89) || InRange(t, 170, 199)) {
            if (c2 == 1) Frames(p, 4, 2, 8.0f);
            if (c2 == 2) Frames(p, 6, 2, 8.0f);
        } else {
            Frame(p, 2);
        }
        return;
    case HoroShockwave:
        if (t >= 30) {
            Frames(p, 4, 2, 8.0f);
        } else {
            Frame(p, 6);
        }
        return;
    case HoroVanish: {
        // After-images at random places while he blinks about the room.
        const int32_t frame = RandomInt(4, 8);
        const int32_t x = RandomInt(60, 578);
        const int32_t y = RandomInt(130, 425);
        DrawEnemyFrame(p.strip, static_cast<float>(x), static_cast<float>(y), e.facing, frame, 0.0);
        return;
    }
    case HoroPlunge:
        if (t >= 20) {
            Frames(p, 4, 2, 8.0f);
        } else {
            Frame(p, 8);
        }
        return;
    case HoroHover:
        if (t < 20) {
            Frame(p, 9);
        } else if (t <= 59 || t >= 270) {
            Frame(p, 2);
        } else {
            Frames(p, 4, 4, 12.0f);
        }
        return;
    case HoroFiveDrops:
        if (c < kHoroDrops) {
            Frame(p, 8);
        } else if (c == kHoroDrops) {
            Frames(p, 4, 2, 8.0f);
        }
        return;
    default:
        return;
    }
}

void FireHoro(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    static constexpr int32_t kWaves[] = {50, 80, 155, 185};
    if ((s == HoroBlinks || s == HoroBlinksAgain) && FiresAt(t, kWaves)) {
        // Straight waves, and at 80 and 185 waves slanting up, away from the
        // floor.
        float direction = e.facing == 1 ? kPiF : 0.0f;
        if (t == 80 || t == 185) direction = e.facing == 1 ? kWaveUpLeftF : kWaveUpRightF;
        FireOne(BulletStart{e.x, e.y, 16.0f, kBulletHadou, 25}, 550.0f, direction, true, kAll);
        PlayFieldSound(kSndHadouBeam);
    }
    static constexpr int32_t kSlashes[] = {30, 90, 150, 210};
    if (s == HoroTornadoes && FiresAt(t, kSlashes)) {
        const int32_t slot = FirstFreeBullet(kAll);
        if (slot >= 0) {
            LaunchBullet(slot, BulletStart{e.x, e.y, 55.0f, kBulletKamaitachi, 40}, 450.0f + Spread(100.0),
                         AimAtHero(e.x, e.y), true);
        }
    }
    const bool shockwave = s == HoroShockwave && e.aiCount == 0;
    const bool lastDropLanded = s == HoroFiveDrops && e.aiCount == kHoroDrops;
    if ((shockwave || lastDropLanded) && t == 30) {
        FireOne(BulletStart{e.x, e.y, 75.0f, kBulletShockwave, 40}, 500.0f, SideOf(e), true, kAll);
    }
    if (s == HoroHover && t >= 65 && t <= 269) {
        Rearm(f, 230);
        const int32_t slot = FirstFreeBullet(kAll);
        if (slot >= 0) {
            const float direction = AimAtHero(e.x, e.y) + Spread(kSpread10Deg17);
            LaunchBullet(slot, BulletStart{e.x, e.y, 16.0f, kBulletHadou, 25}, 550.0f + Spread(100.0), direction, true);
        }
        PlayFieldSound(kSndHadouBeam);
    }
    if (s == HoroPhoenixWash && e.aiCount2 == 255) {
        // The phoenix from beyond the edge of the room away from the hero.
        const float x = hero.playerX < e.x ? 740.0f : -100.0f;
        const float direction = AimAtHero(x, 302.0f) + Spread(kSpread10Deg17);
        FireOne(BulletStart{x, 302.0f, 125.0f, kBulletPhoenix, 70}, 600.0f, direction, true, kAll);
    }
}

// ---- Tekken -------------------------------------------------------------------

// His arena: the walls he dashes to, the floor and the height he charges at.
constexpr float kTekkenLeftWall = 46.0f;
constexpr float kTekkenRightWall = 593.0f;
constexpr float kTekkenFloor = 304.0f;
constexpr float kTekkenChargeY = 90.0f;
constexpr float kTekkenMiddle = 320.0f;
// Where he waits out of sight between his lunges.
constexpr float kTekkenHiddenY = -200.0f;
// His hit circle while he dashes, and otherwise.
constexpr float kTekkenDashRadius = 75.0f;
constexpr float kTekkenRadius = 16.0f;

// The bounding leaps end after 70 frames on the floor.
constexpr int32_t kTekkenLeapRest = 70;
// The eleven dashes wait 45 frames, then run phases 1 to 11.
constexpr int32_t kTekkenDashWait = 45;
constexpr int32_t kTekkenDashes = 11;
// The run to the middle ends after 30 frames there.
constexpr int32_t kTekkenMiddleRest = 30;
// The final drop stuns 50 frames after its landing.
constexpr int32_t kTekkenDropRest = 50;

// The lunges (TekkenLunges) by aiTimer: he appears beside the hero, lunges
// through him and leaves upward.
constexpr int32_t kLungeAppears[] = {30, 100, 170, 240};
constexpr int32_t kLungeStarts[] = {50, 120, 190, 260};
constexpr int32_t kLungeLeaves[] = {70, 140, 210, 280};
constexpr int32_t kLungesEnd = 310;
// The triple slash (TekkenTripleSlash) by aiTimer: the side is chosen at
// each choice, the jumps start at each jump start, the slashes at each
// slash start.
constexpr int32_t kTripleSlashChoices[] = {0, 100, 210, 320};
constexpr int32_t kTripleSlashJumps[] = {0, 110, 220, 330};
constexpr int32_t kTripleSlashSlashes[] = {60, 170, 280, 390};
constexpr int32_t kTripleSlashEnd = 440;

// The side he runs to the middle from (TekkenRunToMiddle), in aiCount; the
// phase in aiTimer.
enum TekkenRunSide : int32_t {
    TekkenRunUnchosen = 0,
    TekkenRunFromRight = 1,  // dashes to the right wall, walks back left
    TekkenRunFromLeft = 2,
};

// The final drop's phase (TekkenFinalDrop), in aiCount2.
enum TekkenDropPhase : int32_t {
    TekkenDropCharges = 0,
    TekkenDropFalls = 1,
    TekkenDropLanded = 2,
};

// The shockwave picture behind him on even frames while he dashes.
void DrawTekkenAfterimage(const RoomEnemy& e) {
    if (frameCounter % 2 == 0) DrawEnemyFrame(kImgBulletShockwave, e.x, e.y, e.facing, 0, 0.0);
}

void TekkenChargeCircle(const RoomEnemy& e, float worldY, ScreenColour colour) {
    DrawChargeCircle(static_cast<int32_t>(e.x), WorldToScreenY(worldY), e.aiCount, colour);
}

// A bounding leap's landing: the thud that stuns a standing hero.
void TekkenLands(RoomEnemy& e) {
    e.y = kTekkenFloor;
    StartScreenShake(40, 4);
    PlayFieldSound(kSndEggBossWallCrash);
    StunStandingIdleHero();
}

// The two bounding leaps (TekkenLeaps): the phase in aiTimer, the side in
// aiCount as the dash left it (0: he stands at the right wall and leaps
// left first; 1 mirrored); afterwards aiCount2 counts the frames on the
// floor.
void TekkenLeapsStep(RoomEnemy& e) {
    const bool fromRight = e.aiCount == 0;
    const float out = fromRight ? -1.0f : 1.0f;  // the first leap's way
    const float farWall = fromRight ? kTekkenLeftWall : kTekkenRightWall;
    const float nearWall = fromRight ? kTekkenRightWall : kTekkenLeftWall;
    const int32_t outFacing = fromRight ? 1 : 0;
    const int32_t backFacing = 1 - outFacing;
    switch (e.aiTimer) {
    case TekkenLeapOut:
        e.y -= 4.0f;
        e.x += 14.0f * out;
        e.facing = outFacing;
        if (fromRight ? e.x <= farWall : e.x >= farWall) {
            e.x = farWall;
            e.aiTimer = TekkenLeapLand;
            PlayFieldSound(kSndEggBossJump);
        }
        break;
    case TekkenLeapLand:
        e.y += 8.0f;
        e.x -= 7.0f * out;
        e.facing = backFacing;
        if (e.y >= kTekkenFloor) {
            TekkenLands(e);
            e.aiTimer = TekkenLeapBack;
        }
        break;
    case TekkenLeapBack:
        e.y -= 6.0f;
        e.x -= 14.0f * out;
        e.facing = backFacing;
        if (fromRight ? e.x >= nearWall : e.x <= nearWall) {
            e.x = nearWall;
            e.aiTimer = TekkenLeapLandBack;
            playerStatus.playerStunned = 0;
            PlayFieldSound(kSndEggBossJump);
        }
        break;
    case TekkenLeapLandBack:
        e.y += 8.0f;
        e.x += 7.0f * out;
        e.facing = outFacing;
        if (e.y >= kTekkenFloor) {
            TekkenLands(e);
            e.aiTimer = TekkenLeapDone;
        }
        break;
    default:
        e.aiCount2 += 1;
        break;
    }
}

// Beside the hero at his height, facing him: aiCount 1 lunges right, 0 left.
void TekkenAppearsBesideHero(RoomEnemy& e) {
    PlayFieldSound(kSndAirDash);
    e.y = hero.playerY;
    if (hero.playerX > e.x) {
        e.x = hero.playerX - kBesideHero;
        e.aiCount = 1;
        e.facing = 0;
    } else {
        e.x = hero.playerX + kBesideHero;
        e.aiCount = 0;
        e.facing = 1;
    }
}

// The lunges (TekkenLunges); the lunge's phase in aiCount2 (1 lunging).
void TekkenLungesStep(RoomEnemy& e) {
    e.aiTimer += 1;
    const int32_t t = e.aiTimer;
    if (FiresAt(t, kLungeAppears)) {
        if (t != kLungeAppears[0]) e.aiCount2 = 0;
        TekkenAppearsBesideHero(e);
    }
    for (int32_t t0 : kLungeStarts) {
        if (!InRange(t, t0, t0 + 19)) continue;
        e.aiCount2 = 1;
        if (t == t0) PlayFieldSound(kSndHoroSword);
        e.x += e.aiCount == 0 ? -10.0f : 10.0f;
    }
    if (FiresAt(t, kLungeLeaves)) {
        e.aiCount2 = 0;
        PlayFieldSound(kSndAirDash);
        e.y = kTekkenHiddenY;
    }
}

// The eleven dashes (TekkenElevenDashes): aiCount counts the frames, the
// dash in aiTimer (odd dashes leftward, even ones rightward). He climbs 1 px
// a frame on dashes 2 to 5 and comes down on dashes 7 to 10.
void TekkenElevenDashesStep(RoomEnemy& e) {
    e.radius = kTekkenDashRadius;
    e.aiCount += 1;
    if (e.aiCount == kTekkenDashWait) e.aiTimer = 1;
    DrawTekkenAfterimage(e);
    const int32_t dash = e.aiTimer;
    if (dash < 1 || dash > kTekkenDashes) return;
    if (InRange(dash, 2, 5)) e.y -= 1.0f;
    if (InRange(dash, 7, 10)) e.y += 1.0f;
    const bool leftward = dash % 2 == 1;
    e.facing = leftward ? 1 : 0;
    e.x += leftward ? -10.0f : 10.0f;
    const bool arrived = leftward ? e.x <= kTekkenLeftWall : e.x >= kTekkenRightWall;
    if (!arrived) return;
    e.x = leftward ? kTekkenLeftWall : kTekkenRightWall;
    e.aiTimer += 1;
    StartScreenShake(30, 2);
    PlayFieldSound(kSndEggBossLand);
}

// The triple jump-and-slash (TekkenTripleSlash), four jumps toward the hero
// (aiCount 0 right, 1 left), each landing a thud, each followed by a slash
// at him (aiCount2 1 right, 2 left).
void TekkenTripleSlashStep(RoomEnemy& e) {
    e.radius = kTekkenRadius;
    if (FiresAt(e.aiTimer, kTripleSlashChoices)) {
        const bool heroRight = hero.playerX > e.x;
        e.aiCount = heroRight ? 0 : 1;
        e.facing = heroRight ? 0 : 1;
    }
    e.aiTimer += 1;
    const int32_t t = e.aiTimer;
    const float d = e.aiCount == 0 ? 6.0f : -6.0f;
    for (int32_t j : kTripleSlashJumps) {
        if (InRange(t, j + 1, j + 20)) {
            e.y -= 10.0f;
            e.x += d;
        } else if (InRange(t, j + 21, j + 40)) {
            if (e.y < kTekkenFloor) {
                e.y += 10.0f;
                if (e.y >= kTekkenFloor) {
                    e.y = kTekkenFloor;
                    StartScreenShake(30, 3);
                    PlayFieldSound(kSndEggBossWallCrash);
                    StunStandingIdleHero();
                }
            }
            e.x += d;
        }
    }
    for (int32_t t0 : kTripleSlashSlashes) {
        if (t == t0) {
            playerStatus.playerStunned = 0;
            const bool heroRight = e.x < hero.playerX;
            e.aiCount2 = heroRight ? 1 : 2;
            e.facing = heroRight ? 0 : 1;
            PlayFieldSound(kSndHoroSword);
        }
        const float side = e.aiCount2 == 1 ? 1.0f : -1.0f;
        if (InRange(t, t0 + 1, t0 + 15)) e.x += 9.0f * side;
        if (InRange(t, t0 + 16, t0 + 30)) e.x += 2.0f * side;
    }
}

// The run to the middle (TekkenRunToMiddle): a dash past the hero to the
// wall on the hero's side of him (aiTimer 0), a walk back to the middle
// (aiTimer 1), where aiCount2 counts the frames he stands.
void TekkenRunToMiddleStep(RoomEnemy& e) {
    if (e.aiCount == TekkenRunUnchosen) e.aiCount = hero.playerX <= e.x ? TekkenRunFromLeft : TekkenRunFromRight;
    const bool fromRight = e.aiCount == TekkenRunFromRight;
    if (e.aiTimer == 0) {
        e.facing = fromRight ? 0 : 1;
        const float wall = fromRight ? kTekkenRightWall : kTekkenLeftWall;
        if (StepTo(e.x, fromRight ? 14.0f : -14.0f, wall)) {
            StartScreenShake(30, 2);
            PlayFieldSound(kSndEggBossLand);
            e.aiTimer = 1;
        }
        return;
    }
    e.facing = fromRight ? 1 : 0;
    if (e.x == kTekkenMiddle) {
        e.aiCount2 += 1;
    } else {
        StepTo(e.x, fromRight ? -8.0f : 8.0f, kTekkenMiddle);
    }
}

// The final drop (TekkenFinalDrop): a charge at the top, the fall, and 50
// frames on the floor before the stun.
void TekkenFinalDropStep(RoomEnemy& e) {
    switch (e.aiCount2) {
    case TekkenDropCharges:
        e.aiCount -= 3;
        TekkenChargeCircle(e, kTekkenChargeY, kYellowCircle);
        if (e.aiCount < 0) {
            e.aiCount = 0;
            e.aiCount2 = TekkenDropFalls;
        }
        break;
    case TekkenDropFalls:
        e.y += 14.0f;
        if (e.y >= kTekkenFloor) {
            e.y = kTekkenFloor;
            e.aiCount = 0;
            e.aiCount2 = TekkenDropLanded;
            StartScreenShake(120, 4);
            PlayFieldSound(kSndEggBossLand);
        }
        break;
    default:
        e.aiCount += 1;
        break;
    }
}

// Behaviour 39: Tekken's cycle of twelve states; after every step he is
// held inside his arena. He sets his facing himself.
void BehaveTekken(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case TekkenOpeningCharge:
        if (e.aiTimer == 0) {
            e.aiCount = 255;
            StartScreenShake(85, 4);
            PlayFieldSound(kSndHoroCharge);
        }
        e.aiTimer += 1;
        e.aiCount -= 3;
        TekkenChargeCircle(e, kTekkenFloor, kRedWash);
        if (e.aiCount < 0) {
            e.aiTimer = e.aiCount = 0;
            e.aiState = TekkenDash;
            StartScreenShake(70, 4);
            PlayFieldSound(kSndHoroShockwave);
            ClearAllEnemyBullets();
        }
        break;
    case TekkenDash: {
        e.radius = kTekkenDashRadius;
        // The way is chosen on the first frame, away from the side he
        // stands on (aiCount 0 rightward, 1 leftward).
        if (e.aiTimer == 0) {
            e.aiCount = e.x > hero.playerX ? 1 : 0;
            e.aiTimer = 1;
        }
        const bool leftward = e.aiCount == 1;
        e.facing = leftward ? 1 : 0;
        e.x += leftward ? -15.0f : 15.0f;
        DrawTekkenAfterimage(e);
        if (e.x >= kTekkenRightWall || e.x <= kTekkenLeftWall) {
            e.x = e.x >= kTekkenRightWall ? kTekkenRightWall : kTekkenLeftWall;
            e.aiTimer = 0;
            e.aiState = TekkenRecover;
            StartScreenShake(270, 4);
            PlayFieldSound(kSndEggBossWallCrash);
        }
        break;
    }
    case TekkenRecover:
        e.radius = kTekkenRadius;
        e.aiTimer += 1;
        if (e.aiTimer >= 270) {
            e.aiTimer = 0;
            e.aiState = TekkenLeaps;
        }
        break;
    case TekkenLeaps:
        TekkenLeapsStep(e);
        if (e.aiCount2 >= kTekkenLeapRest) {
            e.aiState = TekkenLunges;
            e.aiTimer = e.aiCount = e.aiCount2 = 0;
            playerStatus.playerStunned = 0;
        }
        break;
    case TekkenLunges:
        TekkenLungesStep(e);
        if (e.aiTimer == kLungesEnd) {
            PlayFieldSound(kSndAirDash);
            e.aiTimer = e.aiCount2 = e.aiCount = 0;
            e.aiState = TekkenElevenDashes;
            e.facing = 1;
            e.x = kTekkenRightWall;
            e.y = kTekkenFloor;
            PlayFieldSound(kSndFfbIgnite);
        }
        break;
    case TekkenElevenDashes:
        TekkenElevenDashesStep(e);
        if (e.aiTimer > kTekkenDashes) {
            e.aiState = TekkenTripleSlash;
            e.aiTimer = e.aiCount = 0;
        }
        break;
    case TekkenTripleSlash:
        TekkenTripleSlashStep(e);
        if (e.aiTimer == kTripleSlashEnd) {
            e.aiCount2 = e.aiCount = e.aiTimer = 0;
            e.aiState = TekkenRunToMiddle;
        }
        break;
    case TekkenRunToMiddle:
        TekkenRunToMiddleStep(e);
        if (e.aiCount2 >= kTekkenMiddleRest) {
            e.aiTimer = e.aiCount2 = 0;
            e.aiState = TekkenRiseAndCharge;
            PlayFieldSound(kSndAirDash);
            e.aiCount = 255;
            StartScreenShake(85, 4);
        }
        break;
    case TekkenRiseAndCharge:
        // Up to the charge height (aiCount2 0), then the red wash rises in
        // aiTimer while the yellow circle shrinks.
        e.aiCount -= 3;
        if (e.aiCount2 == 0) {
            e.y -= 5.0f;
            if (e.y <= kTekkenChargeY) {
                e.y = kTekkenChargeY;
                e.aiCount2 = 1;
                PlayFieldSound(kSndEggBossLand);
            }
        } else {
            e.aiTimer += 3;
            DrawWash(kRedWash, e.aiTimer);
            TekkenChargeCircle(e, kTekkenChargeY, kYellowCircle);
            if (e.aiCount < 0) {
                e.aiCount = e.aiCount2 = 0;
                e.aiState = TekkenRedWash;
                StartScreenShake(200, 4);
                PlayFieldSound(kSndHoroPhoenix);
            }
        }
        break;
    case TekkenRedWash:
        e.aiTimer -= 1;
        DrawWash(kRedWash, e.aiTimer);
        if (e.aiTimer < 0) {
            e.aiTimer = 0;
            e.aiCount = 255;
            e.aiState = TekkenFinalDrop;
            PlayFieldSound(kSndHoroCharge);
        }
        break;
    case TekkenFinalDrop:
        TekkenFinalDropStep(e);
        if (e.aiCount2 == TekkenDropLanded && e.aiCount >= kTekkenDropRest) {
            e.y = kTekkenFloor;
            e.aiCount = e.aiCount2 = 0;
            e.aiState = TekkenRest;
            StunStandingIdleHero();
        }
        break;
    case TekkenRest:
        e.aiTimer += 1;
        if (e.aiTimer == 80) playerStatus.playerStunned = 0;
        if (e.aiTimer >= 350) {
            e.aiTimer = 0;
            e.aiState = TekkenOpeningCharge;
        }
        break;
    default:
        break;
    }
    if (e.x < kTekkenLeftWall) e.x = kTekkenLeftWall;
    if (e.x > kTekkenRightWall) e.x = kTekkenRightWall;
    if (e.y > kTekkenFloor) e.y = kTekkenFloor;
}

void DrawTekken(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgTekkenStanding, e.y};
    const int32_t t = e.aiTimer;
    const int32_t c = e.aiCount;
    const int32_t c2 = e.aiCount2;
    switch (e.aiState) {
    case TekkenOpeningCharge: Frame(p, 1); return;
    case TekkenDash: Frame(p, 2); return;
    case TekkenRecover: Frame(p, 5); return;
    case TekkenLeaps: Frame(p, (t == TekkenLeapOut || t == TekkenLeapBack) ? 3 : 4); return;
    case TekkenLunges:
        if (c2 >= 0 && c2 <= 2) Frame(p, 3 - c2);
        return;
    case TekkenElevenDashes: Frame(p, c > 45 ? 2 : 1); return;
    case TekkenTripleSlash:
        if (InRange(t, 60, 90) || InRange(t, 170, 200) || InRange(t, 280, 310) || InRange(t, 390, 419)) {
            Frame(p, 2);
        } else if (t >= 420) {
            Frame(p, 1);
        } else {
            Frame(p, 4);
        }
        return;
    case TekkenRunToMiddle: Frame(p, 2); return;
    case TekkenRiseAndCharge: Frame(p, e.y == 90.0f ? 1 : 3); return;
    case TekkenRedWash:
    case TekkenRest: Frame(p, 5); return;
    case TekkenFinalDrop: Frame(p, c2 != 0 ? 4 : 1); return;
    default: return;
    }
}

// His closing barrage: five columns of 8, 7, 7, 7 and 6 rising waves.
constexpr int32_t kRisingColumns[5] = {8, 7, 7, 7, 6};

void FireTekken(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    if ((s == TekkenRecover && t <= 200) || (s == TekkenElevenDashes && t >= 4 && t <= 8)) {
        Rearm(f, 200);
        FireFallingFromRandomX(BulletStart{320.0f, 40.0f, 25.0f, kBulletBigBall, 30}, 270.0, 300.0f, 100.0, false,
                               kAll);
        PlayFieldSound(kSndBombThrow);
    }
    if (s == TekkenLeaps && e.y == 304.0f && (t == TekkenLeapBack || e.aiCount2 == 1)) {
        FireOne(BulletStart{e.x, e.y, 20.0f, kBulletHadou, 30}, 500.0f, e.facing == 1 ? kPiF : 0.0f, true, kAll);
        PlayFieldSound(kSndHadouBeam);
    }
    if (s == TekkenRedWash) {
        Rearm(f, 20);
        FireOne(BulletStart{e.x, e.y, 20.0f, kBulletHadou, 30}, 460.0f, kPiF + Spread(kSpread180Deg8), true, kAll);
    }
    if (s == TekkenRest && t == 1) {
        BulletCursor cursor = BulletRange(400);
        for (int32_t column = 0; column < 5; ++column) {
            const BulletStart bottom{80.0f + 120.0f * column, 464.0f, 20.0f, kBulletHadou, 25};
            FireLine(cursor, bottom, kRisingColumns[column], 0.0f, 40.0f, 550.0f, -kHalfPiF, true);
        }
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == TekkenRest && t == 130) {
        FireOne(BulletStart{320.0f, -180.0f, 200.0f, kBulletHugeBigBall, 80}, 470.0f, kHalfPiF, false, kAll);
        PlayFieldSound(kSndBombThrow);
    }
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Horo, .draw = DrawHoro, .fire = FireHoro, .contactDamage = 40, .keepsActingWhileHurt = true,
     .death = KillEndsStoryFight},
    {.kind = EnemyKind::Tekken, .draw = DrawTekken, .fire = FireTekken, .contactDamage = 40,
     .keepsActingWhileHurt = true, .death = KillEndsStoryFight},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::SwordMaster, BehaveHoro, nullptr},
    {EnemyBehaviour::SwordMasterRematch, BehaveTekken, AlwaysKeepsFacing},
};

// Tekken's fight counts by flags: it falls where he died.
constexpr RoomKillRow kTekkenKills[] = {
    {kNoEntry, StoryFlag::TrainerBeaten, FightWon, 0, true},
};

// The beaten Tekken lands on the floor of the training ground.
constexpr RoomDefeatRow kTekkenDefeat = {StoryFlag::TrainerBeaten, StoryFlag::TrainerAfterDuel, RoomFigureLands,
                                         {kImgTekkenStanding, 0, 1, 1.0f}, 304.0f};

constexpr BossRoom kRooms[] = {
    {.roomId = kHoroRoom},
    {.roomId = kTekkenRoom, .bulletGone = NeverLeavesArena, .kills = kTekkenKills, .defeat = &kTekkenDefeat},
};

// Horo's death ends stage 19 and leaves where he fell for his figure.
constexpr StageKillRow kStageKill = {19, kBossBulletsCleared, BossSlotOff, 6, 20};

// The beaten warrior drops to the floor, mirrored as he faced.
constexpr StageDefeatRow kStageDefeat = {
    .stage = 20,
    .style = FigureLands,
    .dropped = {{kImgHoro, 9, 1, 1.0f}, 6, 3.0f, 425.0f, true},
    .nextStage = 21,
};

}  // namespace

constinit const BossFamily kSwordMastersFamily = {
    "the sword masters of rooms 135 and 10", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
