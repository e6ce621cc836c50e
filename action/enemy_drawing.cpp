// The drawing of the room enemies by kind.
//
// Most kinds are one animated strip at the enemy's centre, mirrored by its
// facing; they are rows of kKindLooks. The few plain kinds whose picture
// depends on jumping, being hurt or a beat are drawn by code here; the
// bosses and guardians drawn by their state are drawn by their families
// (action/bosses/). Enemies are drawn without the screen shake, except the
// spider boss's parts and one state of the last boss.
#include "action/enemy_drawing.h"

#include "action/bosses/registry.h"
#include "action/enemy_pictures.h"
#include "frame/scene.h"
#include "world/enemy_kinds.h"
#include "world/field.h"

namespace {

// How a kind is drawn.
enum LookRule : int32_t {
    LookNone,       // not drawn: no kind, or an invisible record
    LookStrip,      // the row's frames, spin, bob and flip
    LookByCode,     // drawn by DrawKindByCode
    LookByFamily,   // drawn by its boss or guardian family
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
constexpr KindLook ByFamily() {
    return KindLook{LookByFamily, kImgEnemyMinorEgg, 0, 1, 1, 0, false, FlipByFacing};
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

constexpr int32_t kKindCount = EnemyKind::kCount;

constexpr KindLook kKindLooks[kKindCount] = {
    None(),                                       // 0: a cleared record
    Anim(kImgEnemyMinorEgg, 0, 2, 8),             // 1
    Anim(kImgEnemyBat, 0, 2, 5),                  // 2
    Anim(kImgEnemyFakeFlower, 0, 3, 5),           // 3
    Code(kImgEnemyJumpman),                       // 4: still frame while jumping
    Anim(kImgEnemyBigEgg, 0, 2, 8),               // 5
    Code(kImgEnemyUrchin),                        // 6: mirrored unless hurt
    ByFamily(),                                   // 7: the egg boss
    ByFamily(),                                   // 8: the bat boss
    Anim(kImgEnemySeahorse, 0, 3, 8),             // 9
    Code(kImgEnemyJumpmanLv2),                    // 10: slower while jumping
    ByFamily(),                                   // 11: the wall-running robot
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
    ByFamily(),                                   // 23: the staff guardian
    None(),                                       // 24: an invisible record of a boss set-up
    ByFamily(),                                   // 25: the ring boss
    ByFamily(),                                   // 26: the ring boss's orbs
    Anim(kImgEnemyBlueUrchin, 0, 1, 8),           // 27
    Anim(kImgEnemyMeteorCore, 0, 2, 8),           // 28
    Anim(kImgEnemyVolcanoCore, 0, 1, 8),          // 29
    Anim(kImgEnemyBossUrchin, 0, 1, 8),           // 30
    Anim(kImgEnemyShaggyEgg, 0, 2, 8),            // 31
    Still(kImgEnemyHpBall, 60),                   // 32
    ByFamily(),                                   // 33: the shooting-star core, with its pool
    Anim(kImgEnemyPropeller, 0, 3, 8),            // 34
    ByFamily(),                                   // 35: the bouncing box
    ByFamily(),                                   // 36: the dropping guardian
    ByFamily(),                                   // 37: the guard robot
    Anim(kImgEnemyMinorBossBat, 0, 2, 8),         // 38
    Code(kImgEnemyCannon),                        // 39: recoils with its cycle
    Still(kImgEnemyKingdomPizza, 150),            // 40
    Anim(kImgEnemyOgreEgg, 0, 2, 8),              // 41
    Anim(kImgEnemyFakeFlowerLv3, 0, 3, 5),        // 42
    Spinning(kImgEnemySlide, 3, 250),             // 43
    Anim(kImgEnemyGroundRunner, 0, 2, 14),        // 44
    ByFamily(),                                   // 45: the spider, with its parts from slots 0 to 2
    None(),                                       // 46: drawn by kind 45
    None(),                                       // 47: drawn by kind 45
    Spinning(kImgEnemyCoreCore, 3, 250),          // 48
    Spinning(kImgEnemyCoreCore2, 3, 250),         // 49
    ByFamily(),                                   // 50: Horo
    ByFamily(),                                   // 51: Tekken
    ByFamily(),                                   // 52: the lady
    Floating(kImgEnemyKnightForm1),               // 53
    ByFamily(),                                   // 54: the knight's second form
    Floating(kImgEnemyKnightFinalForm),           // 55
    Floating(kImgEnemyKnightLeftHand, FlipNever), // 56
    Floating(kImgEnemyKnightRightHand, FlipNever),  // 57
    ByFamily(),                                   // 58: the mother
    Code(kImgEnemyBlackCannon),                   // 59: as the cannon
    Unmirrored(kImgEnemyWhiteUrchin),             // 60
    Anim(kImgEnemySkySeahorse, 0, 3, 8),          // 61
    Unmirrored(kImgEnemyDt3),                     // 62
    ByFamily(),                                   // 63: the wall leaper
    ByFamily(),                                   // 64: the last boss, first phase
    ByFamily(),                                   // 65: the last boss, second phase
    ByFamily(),                                   // 66: the last boss's final form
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

void DrawKindByCode(const KindLook& look, const RoomEnemy& e, int32_t slot, bool hurt) {
    const int32_t t = e.aiTimer;
    switch (e.kind) {
    case EnemyKind::Jumpman:
        // Caught mid-jump in its last frame; a hurt jumper keeps walking.
        if (!hurt && field.enemyJumping[slot] == 1) {
            Frame(look, e, 2);
        } else {
            Frames(look, e, 0, 3, 5.0f);
        }
        return;
    case EnemyKind::Urchin: {
        // Always mirrored while well; a hurt urchin follows its facing.
        const int32_t flip = hurt ? e.facing : 1;
        if (e.behaviour == EnemyBehaviour::Still) {
            DrawEnemyFrame(look.strip, e.x, e.y, flip, 0, 0.0);
        } else {
            DrawEnemyFrames(look.strip, e.x, e.y, flip, 0, 2, 8.0f, 0.0);
        }
        return;
    }
    case EnemyKind::JumpmanLv2:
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
    case EnemyKind::Cannon:
    case EnemyKind::BlackCannon:
        // The recoil of a shot at the start of the 120-frame cycle.
        if (t <= 10) {
            Frame(look, e, 1);
        } else if (t <= 20) {
            Frame(look, e, 2);
        } else {
            Frame(look, e, 0);
        }
        return;
    default:
        return;
    }
}

}  // namespace

void DrawRoomEnemy(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    if (e.kind < 1 || e.kind >= kKindCount) return;
    const bool hurt = e.hurt != 0;
    // A hurt enemy blinks: it shows in even frames only.
    if (hurt && frameCounter % 2 != 0) return;
    const BossKind* boss = FindBossKind(e.kind);
    if (boss != nullptr && boss->draw != nullptr) {
        boss->draw(slot);
        return;
    }
    const KindLook& look = kKindLooks[e.kind];
    switch (look.rule) {
    case LookStrip:
        DrawLookRow(look, e);
        return;
    case LookByCode:
        DrawKindByCode(look, e, slot, hurt);
        return;
    default:
        return;
    }
}
