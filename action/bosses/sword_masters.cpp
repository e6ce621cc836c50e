// The sword masters of rooms 135 and 10.
#include "action/bosses/sword_masters.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_kinds.h"
#include "action/enemy_pictures.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/random.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

// Horo's five drops (HoroFiveDrops) count in aiCount up to this.
constexpr int32_t kHoroDrops = 5;

// ---- Horo ---------------------------------------------------------------------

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
        // Straight waves, and at 80 and 185 waves slanting down.
        float direction = e.facing == 1 ? kFirePi : 0.0f;
        if (t == 80 || t == 185) direction = e.facing == 1 ? 3.926991f : 5.4977875f;
        FireOne(BulletStart{e.x, e.y, 16.0f, 21, 25}, 550.0f, direction, true, kAll);
        PlayFieldSound(kSndHadouBeam);
    }
    static constexpr int32_t kSlashes[] = {30, 90, 150, 210};
    if (s == HoroTornadoes && FiresAt(t, kSlashes)) {
        const int32_t slot = FirstFreeBullet(kAll);
        if (slot >= 0) {
            LaunchBullet(slot, BulletStart{e.x, e.y, 55.0f, 22, 40}, 450.0f + Spread(100.0), AimAtHero(e.x, e.y), true);
        }
    }
    const bool shockwave = s == HoroShockwave && e.aiCount == 0;
    const bool lastDropLanded = s == HoroFiveDrops && e.aiCount == kHoroDrops;
    if ((shockwave || lastDropLanded) && t == 30) {
        FireOne(BulletStart{e.x, e.y, 75.0f, 23, 40}, 500.0f, SideOf(e), true, kAll);
    }
    if (s == HoroHover && t >= 65 && t <= 269) {
        Rearm(f, 230);
        const int32_t slot = FirstFreeBullet(kAll);
        if (slot >= 0) {
            const float direction = AimAtHero(e.x, e.y) + Spread(0.17453292519943334);
            LaunchBullet(slot, BulletStart{e.x, e.y, 16.0f, 21, 25}, 550.0f + Spread(100.0), direction, true);
        }
        PlayFieldSound(kSndHadouBeam);
    }
    if (s == HoroPhoenixWash && e.aiCount2 == 255) {
        // The phoenix from beyond the edge of the room away from the hero.
        const float x = hero.playerX < e.x ? 740.0f : -100.0f;
        const float direction = AimAtHero(x, 302.0f) + Spread(0.17453292519943334);
        FireOne(BulletStart{x, 302.0f, 125.0f, kBulletPhoenix, 70}, 600.0f, direction, true, kAll);
    }
}

// ---- Tekken -------------------------------------------------------------------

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
        FireOne(BulletStart{e.x, e.y, 20.0f, 21, 30}, 500.0f, e.facing == 1 ? kFirePi : 0.0f, true, kAll);
        PlayFieldSound(kSndHadouBeam);
    }
    if (s == TekkenRedWash) {
        Rearm(f, 20);
        FireOne(BulletStart{e.x, e.y, 20.0f, 21, 30}, 460.0f, kFirePi + Spread(3.14159265), true, kAll);
    }
    if (s == TekkenRest && t == 1) {
        BulletCursor cursor = BulletRange(400);
        for (int32_t column = 0; column < 5; ++column) {
            const BulletStart bottom{80.0f + 120.0f * column, 464.0f, 20.0f, 21, 25};
            FireLine(cursor, bottom, kRisingColumns[column], 0.0f, 40.0f, 550.0f, -kFireHalfPi, true);
        }
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == TekkenRest && t == 130) {
        FireOne(BulletStart{320.0f, -180.0f, 200.0f, 25, 80}, 470.0f, kFireHalfPi, false, kAll);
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
    {EnemyBehaviour::SwordMaster, nullptr, nullptr},
    {EnemyBehaviour::SwordMasterRematch, nullptr, AlwaysKeepsFacing},
};

// Tekken's fight counts by flags: it falls where he died.
constexpr RoomKillRow kTekkenKills[] = {
    {kNoEntry, 143, FightWon, 0, true},
};

// The beaten Tekken lands on the floor of the training ground.
constexpr RoomDefeatRow kTekkenDefeat = {143, 145, RoomFigureLands, {kImgTekkenStanding, 0, 1, 1.0f}, 304.0f};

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
