// The drawing of the room enemies by kind.
//
// Most kinds are one animated strip at the enemy's centre, mirrored by its
// facing; they are rows of kKindLooks. The kinds whose picture depends on
// their behaviour's state, on jumping or on being hurt are drawn by code:
// the smaller ones here, the big bosses in boss_drawing.cpp. Enemies are
// drawn without the screen shake, except the spider boss's parts and one
// state of the last boss.
#include "action/enemy_drawing.h"

#include <cmath>
#include <initializer_list>

#include "dxlib.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

// How a kind is drawn.
enum LookRule : int32_t {
    LookNone,       // not drawn: no kind, or an invisible record
    LookStrip,      // the row's frames, spin, bob and flip
    LookByCode,     // drawn by DrawKindByCode
    LookBossState,  // drawn by DrawStateDrivenBoss
};

// Whether the picture is mirrored by the enemy's facing or never.
enum LookFlip : int32_t {
    FlipByFacing,
    FlipNever,
};

// One row per kind 0..67. Constant data.
struct KindLook {
    LookRule rule;
    ImageId strip;
    int8_t first;    // first frame
    int8_t count;    // frames animated
    int8_t fps;
    int16_t spin;    // one turn every `spin` frames; 0 none
    bool bob;
    LookFlip flip;
};

constexpr KindLook None() {
    return KindLook{LookNone, kImgEnemyMinorEgg, 0, 1, 1, 0, false, FlipByFacing};
}
constexpr KindLook Code(ImageId strip) {
    return KindLook{LookByCode, strip, 0, 1, 1, 0, false, FlipByFacing};
}
constexpr KindLook Boss(ImageId strip) {
    return KindLook{LookBossState, strip, 0, 1, 1, 0, false, FlipByFacing};
}
constexpr KindLook Anim(ImageId strip, int8_t first, int8_t last, int8_t fps) {
    return KindLook{LookStrip, strip, first, static_cast<int8_t>(last - first + 1), fps, 0, false, FlipByFacing};
}
constexpr KindLook Still(ImageId strip, int16_t spin = 0) {
    return KindLook{LookStrip, strip, 0, 1, 1, spin, false, FlipByFacing};
}
constexpr KindLook Spinning(ImageId strip, int8_t last, int16_t spin) {
    return KindLook{LookStrip, strip, 0, static_cast<int8_t>(last + 1), 8, spin, false, FlipByFacing};
}
constexpr KindLook Floating(ImageId strip, LookFlip flip = FlipByFacing) {
    return KindLook{LookStrip, strip, 0, 1, 1, 0, true, flip};
}
constexpr KindLook Unmirrored(ImageId strip) {
    return KindLook{LookStrip, strip, 0, 1, 1, 0, false, FlipNever};
}

constexpr int32_t kKindCount = 68;

constexpr KindLook kKindLooks[kKindCount] = {
    None(),                                       // 0: a cleared record
    Anim(kImgEnemyMinorEgg, 0, 2, 8),             // 1
    Anim(kImgEnemyBat, 0, 2, 5),                  // 2
    Anim(kImgEnemyFakeFlower, 0, 3, 5),           // 3
    Code(kImgEnemyJumpman),                       // 4: still frame while jumping
    Anim(kImgEnemyBigEgg, 0, 2, 8),               // 5
    Code(kImgEnemyUrchin),                        // 6: mirrored unless hurt
    Code(kImgEnemyEggBoss),                       // 7
    Code(kImgEnemyBossBat),                       // 8
    Anim(kImgEnemySeahorse, 0, 3, 8),             // 9
    Code(kImgEnemyJumpmanLv2),                    // 10: slower while jumping
    Boss(kImgGanymede),                           // 11
    Anim(kImgEnemyFakeFlowerLv2, 0, 3, 5),        // 12
    Anim(kImgEnemyBatLv2, 0, 2, 8),               // 13
    Still(kImgEnemyBlue03Draft21, 100),           // 14
    Still(kImgEnemyBlue05),                       // 15
    Still(kImgEnemyBlue04),                       // 16
    Anim(kImgEnemyToughEgg, 0, 2, 9),             // 17
    Still(kImgEnemySpBall, 60),                   // 18
    Still(kImgEnemyBlade, 50),                    // 19
    Still(kImgEnemyBlue03, 80),                   // 20
    Still(kImgEnemyBossTwoOne),                   // 21
    Anim(kImgEnemyIronEgg, 0, 2, 8),              // 22
    Code(kImgEnemyBuddha),                        // 23
    None(),                                       // 24: an invisible record of a boss set-up
    Code(kImgEnemyPekoComplete),                  // 25
    Code(kImgEnemyPekoSmall),                     // 26
    Anim(kImgEnemyBlueUrchin, 0, 1, 8),           // 27
    Anim(kImgEnemyMeteorCore, 0, 2, 8),           // 28
    Anim(kImgEnemyVolcanoCore, 0, 1, 8),          // 29
    Anim(kImgEnemyBossUrchin, 0, 1, 8),           // 30
    Anim(kImgEnemyShaggyEgg, 0, 2, 8),            // 31
    Still(kImgEnemyHpBall, 60),                   // 32
    Code(kImgEnemyShootingStarCore),              // 33: with its water box
    Anim(kImgEnemyPropeller, 0, 3, 8),            // 34
    Code(kImgEnemyBox),                           // 35
    Boss(kImgEnemyNinja),                         // 36
    Boss(kImgGanymede),                           // 37
    Anim(kImgEnemyMinorBossBat, 0, 2, 8),         // 38
    Code(kImgEnemyCannon),                        // 39: recoils with its cycle
    Still(kImgEnemyKingdomPizza, 150),            // 40
    Anim(kImgEnemyOgreEgg, 0, 2, 8),              // 41
    Anim(kImgEnemyFakeFlowerLv3, 0, 3, 5),        // 42
    Spinning(kImgEnemySlide, 3, 250),             // 43
    Anim(kImgEnemyGroundRunner, 0, 2, 14),        // 44
    Code(kImgEnemySpider),                        // 45: draws its parts from slots 0 to 2
    None(),                                       // 46: drawn by kind 45
    None(),                                       // 47: drawn by kind 45
    Spinning(kImgEnemyCoreCore, 3, 250),          // 48
    Spinning(kImgEnemyCoreCore2, 3, 250),         // 49
    Boss(kImgHoro),                               // 50
    Boss(kImgTekkenStanding),                     // 51
    Boss(kImgLady),                               // 52
    Floating(kImgEnemyKnightForm1),               // 53
    Code(kImgEnemyKnightForm2),                   // 54: turns to the hero's side
    Floating(kImgEnemyKnightFinalForm),           // 55
    Floating(kImgEnemyKnightLeftHand, FlipNever), // 56
    Floating(kImgEnemyKnightRightHand, FlipNever),  // 57
    Boss(kImgEnemyMother),                        // 58
    Code(kImgEnemyBlackCannon),                   // 59: as the cannon
    Unmirrored(kImgEnemyWhiteUrchin),             // 60
    Anim(kImgEnemySkySeahorse, 0, 3, 8),          // 61
    Unmirrored(kImgEnemyDt3),                     // 62
    Code(kImgEnemyGoldEgg),                       // 63
    Boss(kImgEnemyLastBoss1),                     // 64
    Boss(kImgEnemyLastBoss2),                     // 65
    Boss(kImgEnemyLastBoss3),                     // 66
    KindLook{LookStrip, kImgLady, 2, 2, 8, 0, true, FlipByFacing},  // 67: the orbs of room 147
};

void DrawLookRow(const KindLook& look, const RoomEnemy& e) {
    const float y = look.bob ? e.y + BobOffset() : e.y;
    const int32_t flip = look.flip == FlipNever ? 0 : e.facing;
    const double angle = look.spin > 0 ? SpinAngle(look.spin) : 0.0;
    DrawEnemyFrames(look.strip, e.x, y, flip, look.first, look.count, look.fps, angle);
}

// Frames of the enemy's own strip at its centre, mirrored by its facing.
void Frames(const KindLook& look, const RoomEnemy& e, int32_t first, int32_t count, float fps, double angle = 0.0) {
    DrawEnemyFrames(look.strip, e.x, e.y, e.facing, first, count, fps, angle);
}

void Frame(const KindLook& look, const RoomEnemy& e, int32_t frame, double angle = 0.0) {
    DrawEnemyFrame(look.strip, e.x, e.y, e.facing, frame, angle);
}

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
    for (int32_t v : values) {
        if (v == value) return true;
    }
    return false;
}

// The room-33 boss's water box: the pool it stands beside, over the screen
// rectangle (512, 44)-(578, 319).
constexpr int32_t kPoolAlpha = 80;

// The spider boss of room 102 and its two parts (kinds 46 and 47 in slots 1
// and 2), drawn together as the spider, all on slot 0's x and with the
// screen shake. While it charges its special (state 5) a yellow disc grows.
void DrawSpider(const RoomEnemy& e) {
    const RoomEnemy& body = field.roomEnemies[0];
    const RoomEnemy& rod = field.roomEnemies[1];
    const RoomEnemy& special = field.roomEnemies[2];
    const float x = body.x + screenShake.shakeOffsetX;
    DrawEnemyFrame(kImgEnemySpider, x, body.y + screenShake.shakeOffsetY, e.facing, 0, 0.0);
    DrawEnemyFrame(kImgEnemySpiderRod, x, rod.y + screenShake.shakeOffsetY, e.facing, 0, 0.0);
    DrawEnemyFrame(kImgEnemySpiderSpecial, x, static_cast<float>(special.y + screenShake.shakeOffsetY + RandomSpread(1.0)),
                   e.facing, 0, 0.0);
    DrawEnemyFrame(kImgEnemyJoint, x, body.y + screenShake.shakeOffsetY - 10.0f, e.facing, 0, 0.0);
    if (body.aiState == 5 && body.aiCount >= 540 && frameCounter % 2 == 0 && body.aiCount2 >= 0) {
        DrawCircle(WorldToScreenX(body.x), WorldToScreenY(body.y), body.aiCount2, GetColor(255, 255, 0), 1);
    }
}

void DrawKindByCode(const KindLook& look, const RoomEnemy& e, int32_t slot, bool hurt) {
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    switch (e.kind) {
    case 4:
        // Caught mid-jump in its last frame; a hurt jumper keeps walking.
        if (!hurt && field.enemyJumping[slot] == 1) {
            Frame(look, e, 2);
        } else {
            Frames(look, e, 0, 3, 5.0f);
        }
        return;
    case 6: {
        // Always mirrored while well; a hurt urchin follows its facing.
        const int32_t flip = hurt ? e.facing : 1;
        if (e.behaviour == 0) {
            DrawEnemyFrame(look.strip, e.x, e.y, flip, 0, 0.0);
        } else {
            DrawEnemyFrames(look.strip, e.x, e.y, flip, 0, 2, 8.0f, 0.0);
        }
        return;
    }
    case 7:
        if (s >= 3 && s <= 8) {
            Frames(look, e, 0, 3, 8.0f);
        } else if (IsOneOf(s, {0, 1, 9, 10})) {
            Frame(look, e, 4);
        } else if (IsOneOf(s, {2, 11, 12, 13})) {
            Frame(look, e, 3);
        }
        return;
    case 8:
        if (IsOneOf(s, {3, 8, 15})) {
            Frame(look, e, 3);
        } else if (IsOneOf(s, {4, 9, 16})) {
            Frame(look, e, 0);
        } else {
            Frames(look, e, 0, 3, 7.0f);
        }
        return;
    case 10:
        if (field.enemyJumping[slot] == 1) {
            if (hurt) {
                Frame(look, e, 2);
            } else {
                Frames(look, e, 0, 3, 3.0f);
            }
        } else {
            Frames(look, e, 0, 3, 5.0f);
        }
        return;
    case 23:
        Frame(look, e, s == 2 ? 1 : 0);
        return;
    case 25:
        // The whole train while it is assembled, the big block alone after.
        if (s <= 6) {
            Frame(look, e, 0, SpinAngle(150));
        } else {
            DrawEnemyFrame(kImgEnemyPekoLarge, e.x, e.y, e.facing, 0, SpinAngle(s == 11 ? 50 : 150));
        }
        return;
    case 26:
        Frame(look, e, 0, SpinAngle(field.roomEnemies[0].aiState == 11 ? 50 : 150));
        return;
    case 33:
        Frames(look, e, 0, 3, hurt ? 8.0f : 6.0f);
        SetDrawBlendMode(1, kPoolAlpha);
        DrawBox(512, 44, 578, 319, GetColor(112, 112, 255), 1);
        SetDrawBlendMode(0, 0);
        return;
    case 35:
        Frame(look, e, (s == 2 || s == 3 || (s == 4 && t >= 300)) ? 1 : 0);
        return;
    case 39:
    case 59:
        // The recoil of a shot at the start of the 120-frame cycle.
        if (t <= 10) {
            Frame(look, e, 1);
        } else if (t <= 20) {
            Frame(look, e, 2);
        } else {
            Frame(look, e, 0);
        }
        return;
    case 45:
        DrawSpider(e);
        return;
    case 54: {
        // Turned to the side while the hero is more than 65 px away.
        const bool away = e.x >= hero.playerX + 65.0f || e.x <= hero.playerX - 65.0f;
        DrawEnemyFrame(look.strip, e.x, e.y + BobOffset(), e.facing, away ? 1 : 0, 0.0);
        return;
    }
    case 63:
        if (s == 0 || s == 3 || ((s == 1 || s == 4) && e.aiCount == 0)) {
            Frames(look, e, 0, 3, 7.0f);
        } else if (s == 2) {
            Frame(look, e, 4);
        } else {
            Frame(look, e, 3);
        }
        return;
    default:
        return;
    }
}

}  // namespace

float BobOffset() {
    // The product is rounded to a float before the sine.
    const float phase = static_cast<float>(frameCounter % 120) * 0.0523598790f;
    return 10.0f * std::sin(phase);
}

float SlowBobOffset() {
    const float phase = static_cast<float>(frameCounter % 200) * 0.0314159281551838f;
    return 5.0f * std::sin(phase);
}

void DrawEnemyFrames(ImageId strip, float x, float y, int32_t flip, int32_t first, int32_t count, float fps,
                     double angle) {
    DrawAnimAtWorld(x, y, flip, StripHandles(strip) + first, count, fps, 1.0, angle);
}

void DrawEnemyFrame(ImageId strip, float x, float y, int32_t flip, int32_t frame, double angle) {
    DrawAnimAtWorld(x, y, flip, StripHandles(strip) + frame, 1, 1.0f, 1.0, angle);
}

double SpinAngle(int32_t period) {
    return (frameCounter % period) * 6.2831853071796 / period;
}

void DrawRoomEnemy(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    if (e.kind < 1 || e.kind >= kKindCount) return;
    const bool hurt = e.hurt != 0;
    // A hurt enemy blinks: it shows in even frames only.
    if (hurt && frameCounter % 2 != 0) return;
    const KindLook& look = kKindLooks[e.kind];
    switch (look.rule) {
    case LookStrip:
        DrawLookRow(look, e);
        return;
    case LookByCode:
        DrawKindByCode(look, e, slot, hurt);
        return;
    case LookBossState:
        DrawStateDrivenBoss(slot);
        return;
    default:
        return;
    }
}
