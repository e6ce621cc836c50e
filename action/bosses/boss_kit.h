// The small pieces several boss families share: state tests, the pose a
// boss is drawn in with its frame helpers, frames picked by a counter's
// range, the red tint, the robots' somersault, and the arena bounds some
// rooms free their bullets at.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "action/enemy_bullets.h"
#include "frame/assets.h"
#include "world/field.h"

// Whether value is one of `values`.
inline bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
    for (int32_t v : values) {
        if (v == value) return true;
    }
    return false;
}

// Whether low <= value <= high.
inline bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// Whether the record in `slot` is live (the bosses that fire from their
// parts ask of each part).
inline bool IsLiveSlot(int32_t slot) {
    return field.roomEnemies[slot].state == EnemyActive;
}

// The boss being drawn: its record, strip and picture height (with the bob
// where the kind floats). Lifetime: one drawing.
struct BossPose {
    const RoomEnemy& e;
    ImageId strip;
    float y;
};

// Frames of the pose's strip at the boss, mirrored by its facing.
void Frames(const BossPose& p, int32_t first, int32_t count, float fps, double angle = 0.0);
void Frame(const BossPose& p, int32_t frame, double angle = 0.0);

// One frame chosen by a counter from a list of ranges: the first range that
// holds the value names the frame; a value in no range draws nothing.
// Constant data.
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

// Tinted red (green and blue lowered), then back to full brightness. The
// library clamps values outside 0..255.
void DrawTinted(const BossPose& p, int32_t greenBlue, int32_t first, int32_t count, float fps);

// A somersault of the robots: a quarter turn per leg t 0..3 of their run
// around the arena (leg 4 shows the upright pose of leg 0 again); each leg
// shows a pair of frames at its own rate. Other legs draw nothing.
// Constant data.
struct Somersault {
    int32_t legFrames[4];  // first frame of the pair on legs 0, 1, 2, 3
    float legFps[4];
};

// `reversed` turns the other way: legs 1 and 3 exchange their angles.
void DrawSomersault(const BossPose& p, const Somersault& roll, int32_t leg, bool reversed);

// The arenas of rooms 53 and 69 free a bullet outside -20..1020 on both
// axes (1020 itself is still inside on x).
bool OutsideSquareArena(const EnemyBullet& b);
// The arenas whose bullets are freed only by their explosions, their
// room's scripts and the clears.
bool NeverLeavesArena(const EnemyBullet& b);

// ---- How a boss moves ---------------------------------------------------------------

// Its velocity `speed` px/s toward the hero.
void HeadForHero(RoomEnemy& e, float speed);
// Its velocity 0.
void StopMoving(RoomEnemy& e);

// ---- What a fight does to the hero and the screen -----------------------------------

// A landing that shakes the floor stuns a hero who stands (vertical speed
// exactly 0); the routine that stunned him frees him again. The early
// bosses' rule.
void StunStandingHero();
// The later bosses' rule: a standing hero is stunned only while he is
// neither air-dashing nor hurt.
void StunStandingIdleHero();

// The whole screen (0, 0)-(640, 480) filled with a colour for this frame.
void FillScreen(unsigned int colour);
// The whole screen washed with a colour at an alpha level, then blending
// back off.
void WashScreen(unsigned int colour, int32_t alpha);
// A filled circle at the screen position of a world point (no shake): the
// charge a blast grows from.
void DrawChargeCircle(float worldX, float worldY, int32_t radius, unsigned int colour);

// One frame of a timed wait counted in aiTimer; true, with aiTimer back at
// 0, in the frame the count reaches `frames`.
bool CountFrames(RoomEnemy& e, int32_t frames);

// One side of a run around an arena: along x or y toward a limit, by a
// signed step per frame. Constant data.
struct ArenaLeg {
    bool alongX;
    float limit;
    float step;
};

// One step along a leg; true when it has reached the limit (set exactly).
bool StepAlongLeg(RoomEnemy& e, const ArenaLeg& leg);

// One frame of a run along `legs`, the leg's index in aiTimer: on reaching
// a leg's limit the position is set to it, `arrivalSound` plays (after
// every leg but the last) and the next leg begins. True in the frame the
// last leg ends (aiTimer then holds the number of legs); an index outside
// the legs moves nothing.
bool RunAlongLegs(RoomEnemy& e, std::span<const ArenaLeg> legs, int32_t arrivalSound);
