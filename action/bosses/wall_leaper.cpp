// The wall leaper of room 165.
#include "action/bosses/wall_leaper.h"

#include "action/bosses/boss_effects.h"
#include "action/bosses/boss_kit.h"
#include "frame/assets.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

namespace {

// ---- Its run ---------------------------------------------------------------------

// The walls it runs between, where it slows down on its way back, and the
// height it is put back to after its leaps.
constexpr float kLeaperLeftWall = 75.0f;
constexpr float kLeaperRightWall = 565.0f;
constexpr float kLeaperSlowdown = 250.0f;
constexpr float kLeaperHomeY = 248.0f;
constexpr int32_t kLeaperWait = 60;

// One of the five runs (LeaperFiveRuns): its way, facing and climb.
struct LeaperRun {
    float step;      // px per frame, signed
    int32_t facing;
    float climb;     // px per frame, signed (up is negative)
};
constexpr LeaperRun kFiveRuns[] = {
    {7.0f, 0, -1.0f}, {-7.0f, 1, -1.0f}, {7.0f, 0, 0.0f}, {-7.0f, 1, 1.0f}, {7.0f, 0, 1.0f},
};
constexpr int32_t kRunCount = 5;

// A wall hit: the landing shakes the screen.
void HitWall(RoomEnemy& e, float wall) {
    e.x = wall;
    PlayFieldSound(kSndEggBossLand);
    StartScreenShake(80, 4);
}

// Runs to a wall; true on the frame it hits it.
bool RunToWall(RoomEnemy& e, float step) {
    const float wall = step > 0.0f ? kLeaperRightWall : kLeaperLeftWall;
    e.x += step;
    if (step > 0.0f ? e.x < wall : e.x > wall) return false;
    HitWall(e, wall);
    return true;
}

// The slow way back to the left wall: 5 px a frame to 250, then 3.
void SlowBackStep(RoomEnemy& e, int32_t slowStep) {
    if (e.aiCount == slowStep) {
        e.x -= 5.0f;
        if (e.x <= kLeaperSlowdown) {
            e.x = kLeaperSlowdown;
            e.aiCount += 1;
        }
    } else if (e.aiCount == slowStep + 1) {
        e.x -= 3.0f;
        if (e.x <= kLeaperLeftWall) {
            e.x = kLeaperLeftWall;
            e.aiCount += 1;
        }
    }
}

// Behaviour 45: the gold egg's cycle of five states; the runs count their
// steps in aiCount.
void BehaveGoldEgg(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case LeaperWaitRight:
        e.aiTimer += 1;
        e.facing = 0;
        if (e.aiTimer >= kLeaperWait) {
            e.aiTimer = 0;
            e.aiState = LeaperRunOut;
        }
        break;
    case LeaperRunOut:
        if (e.aiCount == 0) {
            if (RunToWall(e, 7.0f)) e.aiCount = 1;
        } else {
            SlowBackStep(e, 1);
        }
        if (e.aiCount == 3) {
            e.aiCount = 0;
            e.aiState = LeaperFiveRuns;
            PlayFieldSound(kSndEggBossJump);
        }
        break;
    case LeaperFiveRuns: {
        const LeaperRun& run = kFiveRuns[e.aiCount];
        e.facing = run.facing;
        e.y += run.climb;
        if (RunToWall(e, run.step)) e.aiCount += 1;
        if (e.aiCount == kRunCount) {
            e.y = kLeaperHomeY;
            e.aiCount = 0;
            e.aiState = LeaperWaitLeft;
        }
        break;
    }
    case LeaperWaitLeft:
        e.aiTimer += 1;
        e.facing = 1;
        if (e.aiTimer >= kLeaperWait) {
            e.aiTimer = 0;
            e.aiState = LeaperRunBack;
        }
        break;
    case LeaperRunBack:
        if (e.aiCount == 0) {
            e.facing = 1;
            if (RunToWall(e, -10.0f)) e.aiCount = 1;
        } else if (e.aiCount == 1) {
            if (RunToWall(e, 7.0f)) e.aiCount = 2;
        } else {
            if (e.aiCount == 2) e.facing = 0;
            SlowBackStep(e, 2);
        }
        if (e.aiCount == 4) {
            e.aiCount = 0;
            e.aiState = LeaperWaitRight;
            PlayFieldSound(kSndEggBossJump);
        }
        break;
    default:
        break;
    }
}

// Rolling while it waits and on the first step of a run, tucked up on the
// later steps, stretched while it leaps.
void DrawGoldEgg(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgEnemyGoldEgg, e.y};
    const int32_t s = e.aiState;
    const bool firstStep = (s == LeaperRunOut || s == LeaperRunBack) && e.aiCount == 0;
    if (s == LeaperWaitRight || s == LeaperWaitLeft || firstStep) {
        Frames(p, 0, 3, 7.0f);
    } else if (s == LeaperFiveRuns) {
        Frame(p, 4);
    } else {
        Frame(p, 3);
    }
}

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::GoldEgg, .draw = DrawGoldEgg, .contactDamage = 40, .keepsActingWhileHurt = true,
     .keepsOwnFacing = true},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::WallLeaper, BehaveGoldEgg, nullptr},
};

constexpr GuardianRow kGuardian = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0,
                                   .zeroLast = 0, .flag = StoryFlag::Guardian165Beaten, .bulletsCleared = 400};

constexpr BossRoom kRooms[] = {
    {.roomId = kWallLeaperRoom, .guardian = &kGuardian},
};

}  // namespace

constinit const BossFamily kWallLeaperFamily = {
    "the wall leaper of room 165", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
