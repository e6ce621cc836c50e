// The drawing of the bosses whose picture follows their behaviour's state:
// the frame (or frames), the angle, a tint or a random place is chosen by
// `aiState` and its counters. A state the tables do not name draws nothing.
// The drawing is the same whether the boss is hurt or not (the blink is
// applied before).
#include <cstdint>
#include <initializer_list>

#include "action/enemy_drawing.h"
#include "dxlib.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

// Quarter turns of the somersaults, radians.
constexpr double kQuarterTurn = 1.5707963267949;
constexpr double kHalfTurn = 3.1415926535898;
constexpr double kThreeQuarterTurn = 4.7123889803847;

// The boss being drawn: its record, strip and picture position.
struct BossPose {
    const RoomEnemy& e;
    ImageId strip;
    float y;  // with the bob where the kind floats
};

void Frames(const BossPose& p, int32_t first, int32_t count, float fps, double angle = 0.0) {
    DrawEnemyFrames(p.strip, p.e.x, p.y, p.e.facing, first, count, fps, angle);
}

void Frame(const BossPose& p, int32_t frame, double angle = 0.0) {
    DrawEnemyFrame(p.strip, p.e.x, p.y, p.e.facing, frame, angle);
}

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
    for (int32_t v : values) {
        if (v == value) return true;
    }
    return false;
}

bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// Tinted red (green and blue lowered), then back to full brightness. The
// library clamps values outside 0..255.
void DrawTinted(const BossPose& p, int32_t greenBlue, int32_t first, int32_t count, float fps) {
    SetDrawBright(255, greenBlue, greenBlue);
    Frames(p, first, count, fps);
    SetDrawBright(255, 255, 255);
}

// A somersault of the Ganymede bosses: a quarter turn per step t 0..3 (step
// 4 shows the upright pose of step 0 again); each step shows a pair of
// frames at its own rate. Other steps draw nothing. Constant data.
struct Somersault {
    int32_t stepFrames[4];  // first frame of the pair at steps 0, 1, 2, 3
    float stepFps[4];
};

// `reversed` turns the other way: steps 1 and 3 exchange their angles.
void DrawSomersault(const BossPose& p, const Somersault& roll, int32_t t, bool reversed) {
    double angles[4] = {0.0, kQuarterTurn, kHalfTurn, kThreeQuarterTurn};
    if (reversed) {
        angles[1] = kThreeQuarterTurn;
        angles[3] = kQuarterTurn;
    }
    const int32_t step = t == 4 ? 0 : t;
    if (step < 0 || step > 3) return;
    Frames(p, roll.stepFrames[step], 2, roll.stepFps[step], angles[step]);
}

// Kind 11, the Ganymede boss of room 33.
void DrawGanymede(const BossPose& p) {
    const int32_t s = p.e.aiState;
    const int32_t t = p.e.aiTimer;
    static constexpr Somersault kRoll = {{0, 0, 0, 2}, {8.0f, 8.0f, 8.0f, 12.0f}};
    if (IsOneOf(s, {0, 2, 6, 9, 10, 11, 15, 16})) {
        Frames(p, 0, 2, 8.0f);
    } else if (s == 4 || s == 17) {
        Frames(p, 6, 2, 10.0f);
    } else if (s == 5 || s == 14) {
        // Trembling with a dash about to start.
        DrawEnemyFrames(p.strip, static_cast<float>(p.e.x + RandomSpread(4.0)), p.y, p.e.facing, 0, 2, 15.0f, 0.0);
    } else if (s == 3 || s == 8) {
        Frame(p, 7);
    } else if (s == 7) {
        Frame(p, 6);
    } else if (s == 12) {
        if (t < 130) {
            DrawTinted(p, 2 * t, 8, 1, 1.0f);
        } else {
            DrawTinted(p, 2 * t, 0, 2, 8.0f);
        }
    } else if (s == 18) {
        DrawTinted(p, 2 * t + 55, 8, 1, 1.0f);
    } else if (s == 1 || s == 13) {
        DrawSomersault(p, kRoll, t, s == 13);
    }
}

// Kind 37, the Ganymede guardian of room 165.
void DrawGanymedeGuardian(const BossPose& p) {
    const int32_t s = p.e.aiState;
    const int32_t t = p.e.aiTimer;
    static constexpr Somersault kRoll = {{0, 0, 2, 0}, {8.0f, 8.0f, 8.0f, 8.0f}};
    if (IsOneOf(s, {0, 4, 7})) {
        Frames(p, 0, 2, 8.0f);
    } else if (s == 2) {
        Frames(p, 6, 2, 8.0f);
    } else if (IsOneOf(s, {3, 5, 6, 8})) {
        Frames(p, 4, 2, 8.0f);
    } else if (s == 9) {
        Frame(p, 8);
    } else if (s == 12) {
        DrawTinted(p, t + 75, 8, 1, 1.0f);
    } else if (s == 10) {
        DrawTinted(p, 255 - 2 * t, 8, 1, 1.0f);
    } else if (s == 11) {
        DrawTinted(p, 0, 2, 2, 8.0f);
    } else if (s == 1 || s == 13) {
        DrawSomersault(p, kRoll, t, s == 13);
    }
}

// One frame chosen by a counter from a list of ranges: the first range that
// holds the value names the frame; a value in no range draws nothing.
struct FrameRange {
    int32_t low, high;
    int32_t frame;
};

constexpr int32_t kNoEnd = 0x7FFFFFFF;

template <int32_t N>
void FrameByRange(const BossPose& p, int32_t value, const FrameRange (&ranges)[N]) {
    for (const FrameRange& r : ranges) {
        if (InRange(value, r.low, r.high)) {
            Frame(p, r.frame);
            return;
        }
    }
}

// Kind 36, the ninja of room 96.
void DrawNinja(const BossPose& p) {
    const int32_t s = p.e.aiState;
    const int32_t t = p.e.aiTimer;
    const int32_t c = p.e.aiCount;
    static constexpr FrameRange kThrow[] = {{0, 0, 3}, {1, 19, 2}, {20, 25, 4}, {26, 32, 5}, {33, 39, 6}};
    static constexpr FrameRange kWait[] = {{0, 0, 3}, {1, 30, 2}};
    static constexpr FrameRange kLeap[] = {{0, 9, 4}, {10, 14, 5}, {15, 249, 6}};
    static constexpr FrameRange kSlash[] = {{0, 14, 3}, {15, 39, 6}, {40, kNoEnd, 3}};
    static constexpr FrameRange kDive[] = {{0, 9, 4}, {10, 14, 5}, {15, 39, 6}, {40, 59, 2}};
    switch (s) {
    case 0:
        if (t == 0 || t == 2 || t == 4) {
            Frame(p, 3);
        } else if (t == 1 || t == 3) {
            FrameByRange(p, c, kThrow);
        } else if (t == 5) {
            FrameByRange(p, c, kWait);
        }
        return;
    case 1:
        FrameByRange(p, c, kLeap);
        return;
    case 2: {
        // Shadows at random places while it darts about.
        const int32_t x = RandomInt(80, 562);
        const int32_t y = RandomInt(40, 288);
        DrawEnemyFrame(p.strip, static_cast<float>(x), static_cast<float>(y), p.e.facing, 2, 0.0);
        return;
    }
    case 3:
        FrameByRange(p, c, kSlash);
        return;
    case 4:
        FrameByRange(p, c, kDive);
        return;
    default:
        return;
    }
}

// Kind 50, Horo, the swordsman of room 135.
void DrawHoro(const BossPose& p) {
    const int32_t s = p.e.aiState;
    const int32_t t = p.e.aiTimer;
    const int32_t c = p.e.aiCount;
    const int32_t c2 = p.e.aiCount2;
    static constexpr FrameRange kStance[] = {{0, 49, 2},    {50, 79, 4},    {80, 134, 6},
                                             {135, 154, 2}, {155, 184, 4}, {185, kNoEnd, 6}};
    switch (s) {
    case 0:
    case 8:
        FrameByRange(p, t, kStance);
        return;
    case 1:
    case 12:
    case 9:
    case 11: {
        const int32_t first = (s == 1 || s == 12) ? 4 : 6;
        Frames(p, first, 2, 8.0f);
        return;
    }
    case 2: {
        // Alternating sword swings every 60 frames.
        int32_t first = 6;
        if (InRange(t, 30, 89) || InRange(t, 150, 209)) first = 4;
        if (t < 0) return;
        Frames(p, first, 2, 8.0f);
        return;
    }
    case 3:
        if (InRange(t, 60, 89) || InRange(t, 170, 199)) {
            if (c2 == 1) Frames(p, 4, 2, 8.0f);
            if (c2 == 2) Frames(p, 6, 2, 8.0f);
        } else {
            Frame(p, 2);
        }
        return;
    case 4:
        if (t >= 30) {
            Frames(p, 4, 2, 8.0f);
        } else {
            Frame(p, 6);
        }
        return;
    case 5: {
        // After-images at random places while he blinks about the room.
        const int32_t frame = RandomInt(4, 8);
        const int32_t x = RandomInt(60, 578);
        const int32_t y = RandomInt(130, 425);
        DrawEnemyFrame(p.strip, static_cast<float>(x), static_cast<float>(y), p.e.facing, frame, 0.0);
        return;
    }
    case 6:
        if (t >= 20) {
            Frames(p, 4, 2, 8.0f);
        } else {
            Frame(p, 8);
        }
        return;
    case 7:
        if (t < 20) {
            Frame(p, 9);
        } else if (t <= 59 || t >= 270) {
            Frame(p, 2);
        } else {
            Frames(p, 4, 4, 12.0f);
        }
        return;
    case 10:
        if (c < 5) {
            Frame(p, 8);
        } else if (c == 5) {
            Frames(p, 4, 2, 8.0f);
        }
        return;
    default:
        return;
    }
}

// Kind 51, Tekken, the sword master of room 10.
void DrawTekken(const BossPose& p) {
    const int32_t s = p.e.aiState;
    const int32_t t = p.e.aiTimer;
    const int32_t c = p.e.aiCount;
    const int32_t c2 = p.e.aiCount2;
    switch (s) {
    case 0: Frame(p, 1); return;
    case 1: Frame(p, 2); return;
    case 2: Frame(p, 5); return;
    case 3: Frame(p, (t == 0 || t == 2) ? 3 : 4); return;
    case 4:
        if (c2 >= 0 && c2 <= 2) Frame(p, 3 - c2);
        return;
    case 5: Frame(p, c > 45 ? 2 : 1); return;
    case 6:
        if (InRange(t, 60, 90) || InRange(t, 170, 200) || InRange(t, 280, 310) || InRange(t, 390, 419)) {
            Frame(p, 2);
        } else if (t >= 420) {
            Frame(p, 1);
        } else {
            Frame(p, 4);
        }
        return;
    case 7: Frame(p, 2); return;
    case 8: Frame(p, p.e.y == 90.0f ? 1 : 3); return;
    case 9:
    case 11: Frame(p, 5); return;
    case 10: Frame(p, c2 != 0 ? 4 : 1); return;
    default: return;
    }
}

// Kind 52, the lady of room 147, floating.
void DrawLady(const BossPose& p) {
    const int32_t s = p.e.aiState;
    int32_t first = -1;
    if (IsOneOf(s, {0, 4, 9})) first = 2;
    if (IsOneOf(s, {1, 3, 10})) first = 0;
    if (s == 2 || s == 7) first = 4;
    if (s == 8 || s == 11) first = 6;
    if (s == 6 || s == 12) first = 8;
    if (s == 5) first = p.e.aiTimer < 180 ? 2 : 4;
    if (first >= 0) Frames(p, first, 2, 8.0f);
}

// Kind 58, the mother of room 153, floating.
void DrawMother(const BossPose& p) {
    const int32_t s = p.e.aiState;
    if (IsOneOf(s, {0, 2, 5, 6, 9, 12, 14})) {
        Frame(p, 0);
    } else if (IsOneOf(s, {1, 4, 8, 11})) {
        Frame(p, 1);
    } else if (IsOneOf(s, {3, 7, 10, 13})) {
        Frame(p, 2);
    }
}

// Kind 64, the last boss's first form: one picture turned by its state.
// The states that read `aiCount` draw nothing while it is negative.
void DrawLastBossFirst(const BossPose& p) {
    const int32_t s = p.e.aiState;
    const int32_t c = p.e.aiCount;
    if (IsOneOf(s, {0, 4, 9, 10, 11, 12})) {
        Frame(p, 0);
    } else if (s == 2 || s == 6) {
        Frame(p, 0, kHalfTurn);
    } else if (s == 7) {
        Frame(p, 0, SpinAngle(50));
    } else if (c < 0) {
        return;
    } else if (s == 1) {
        Frame(p, 0, c == 0 ? 0.0 : (c == 1 ? kQuarterTurn : kHalfTurn));
    } else if (s == 3) {
        Frame(p, 0, IsOneOf(c, {0, 2, 4}) ? -kHalfTurn : 0.0);
    } else if (s == 5) {
        Frame(p, 0, IsOneOf(c, {0, 2, 4}) ? kQuarterTurn : -kQuarterTurn);
    } else if (s == 8) {
        Frame(p, 0, c == 0 ? -kQuarterTurn : 0.0);
    }
}

// Kind 65, the last boss's second form; it floats except in states 9 to 11.
void DrawLastBossSecond(const BossPose& floating) {
    const RoomEnemy& e = floating.e;
    const BossPose p{e, floating.strip, e.y};  // the states that do not float
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    const int32_t c = e.aiCount;
    switch (s) {
    case 0:
    case 1:
    case 4: Frame(floating, 0); return;
    case 2: Frames(floating, 7, 3, 12.0f); return;
    case 3: Frame(floating, 6); return;
    case 5: Frame(floating, t <= 10 ? 1 : (t <= 60 ? 2 : 3)); return;
    case 6:
        if (t > 60) {
            Frames(floating, 7, 3, 12.0f);
        } else {
            Frame(floating, t <= 10 ? 1 : 2);
        }
        return;
    case 7: Frame(floating, t <= 350 ? 6 : 0); return;
    case 8: Frame(floating, t <= 280 ? 6 : (t <= 290 ? 1 : 2)); return;
    case 9: Frame(p, c >= 170 ? 3 : (c >= 101 ? 4 : 5)); return;
    case 10:
        // Shaking with the screen.
        DrawEnemyFrame(p.strip, e.x + screenShake.shakeOffsetX, e.y + screenShake.shakeOffsetY, e.facing, 3, 0.0);
        return;
    case 11: Frame(p, t <= 10 ? 2 : (t <= 19 ? 1 : 0)); return;
    default: return;
    }
}

// Kind 66, the last boss's final form, with its slow bob.
void DrawLastBossFinal(const BossPose& p) {
    const int32_t s = p.e.aiState;
    if (IsOneOf(s, {0, 5, 6, 14})) {
        Frame(p, 0);
    } else if (s == 1 || s == 4) {
        Frame(p, 1);
    } else if (IsOneOf(s, {2, 3, 7, 8, 9, 13})) {
        Frame(p, 2);
    } else if (s == 10 || s == 12) {
        Frame(p, 3);
    } else if (s == 11) {
        DrawEnemyFrame(p.strip, p.e.x, p.e.y, p.e.facing, 4, 0.0);
    }
}

}  // namespace

void DrawStateDrivenBoss(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    switch (e.kind) {
    case 11: DrawGanymede(BossPose{e, kImgGanymede, e.y}); return;
    case 36: DrawNinja(BossPose{e, kImgEnemyNinja, e.y}); return;
    case 37: DrawGanymedeGuardian(BossPose{e, kImgGanymede, e.y}); return;
    case 50: DrawHoro(BossPose{e, kImgHoro, e.y}); return;
    case 51: DrawTekken(BossPose{e, kImgTekkenStanding, e.y}); return;
    case 52: DrawLady(BossPose{e, kImgLady, e.y + BobOffset()}); return;
    case 58: DrawMother(BossPose{e, kImgEnemyMother, e.y + BobOffset()}); return;
    case 64: DrawLastBossFirst(BossPose{e, kImgEnemyLastBoss1, e.y}); return;
    case 65: DrawLastBossSecond(BossPose{e, kImgEnemyLastBoss2, e.y + BobOffset()}); return;
    case 66: DrawLastBossFinal(BossPose{e, kImgEnemyLastBoss3, e.y + SlowBobOffset()}); return;
    default: return;
    }
}
