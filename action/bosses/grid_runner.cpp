// The grid runner of room 97.
#include "action/bosses/grid_runner.h"

#include "action/bosses/boss_kit.h"
#include "frame/assets.h"
#include "frame/random.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

namespace {

// ---- The machine -----------------------------------------------------------------

// The grid: two columns, four rows, and the sides beyond the view where it
// enters and leaves. It runs 7 px a frame.
constexpr float kLeftColumn = 52.0f;
constexpr float kRightColumn = 581.0f;
constexpr float kRows[4] = {116.0f, 253.0f, 390.0f, 527.0f};
constexpr float kOffLeft = -80.0f;
constexpr float kOffRight = 720.0f;
constexpr float kStep = 7.0f;

// Parked above the view while it waits.
constexpr float kParkedX = 320.0f;
constexpr float kParkedY = -320.0f;
constexpr int32_t kWaitFrames = 90;

// A snake: its start and seven legs. Constant data.
struct Snake {
    float startX, startY;
    ArenaLeg legs[7];
};

constexpr ArenaLeg X(float from, float to) {
    return ArenaLeg{true, to, to > from ? kStep : -kStep};
}
constexpr ArenaLeg Y(float from, float to) {
    return ArenaLeg{false, to, to > from ? kStep : -kStep};
}

// States 1 to 4: from the top or the bottom row, on the left or the right.
constexpr Snake kSnakes[4] = {
    {kOffLeft, kRows[0],
     {X(kOffLeft, kRightColumn), Y(kRows[0], kRows[1]), X(kRightColumn, kLeftColumn), Y(kRows[1], kRows[2]),
      X(kLeftColumn, kRightColumn), Y(kRows[2], kRows[3]), X(kRightColumn, kOffLeft)}},
    {kOffRight, kRows[0],
     {X(kOffRight, kLeftColumn), Y(kRows[0], kRows[1]), X(kLeftColumn, kRightColumn), Y(kRows[1], kRows[2]),
      X(kRightColumn, kLeftColumn), Y(kRows[2], kRows[3]), X(kLeftColumn, kOffRight)}},
    {kOffLeft, kRows[3],
     {X(kOffLeft, kRightColumn), Y(kRows[3], kRows[2]), X(kRightColumn, kLeftColumn), Y(kRows[2], kRows[1]),
      X(kLeftColumn, kRightColumn), Y(kRows[1], kRows[0]), X(kRightColumn, kOffLeft)}},
    {kOffRight, kRows[3],
     {X(kOffRight, kLeftColumn), Y(kRows[3], kRows[2]), X(kLeftColumn, kRightColumn), Y(kRows[2], kRows[1]),
      X(kRightColumn, kLeftColumn), Y(kRows[1], kRows[0]), X(kLeftColumn, kOffRight)}},
};

// A sweep pattern: across the whole width, once per row in this order.
// Constant data.
struct Sweeps {
    float fromX, toX;
    float rows[4];
};

// States 5 to 8.
constexpr Sweeps kSweeps[4] = {
    {kOffRight, kOffLeft, {kRows[3], kRows[2], kRows[1], kRows[0]}},
    {kOffRight, kOffLeft, {kRows[0], kRows[1], kRows[2], kRows[3]}},
    {kOffLeft, kOffRight, {kRows[3], kRows[2], kRows[1], kRows[0]}},
    {kOffLeft, kOffRight, {kRows[0], kRows[1], kRows[2], kRows[3]}},
};

void PlayWarp() {
    PlayFieldSound(kSndWarp);
}

void BackToWait(RoomEnemy& e) {
    e.aiState = GridWait;
    e.aiTimer = 0;
    e.aiCount = 0;
}

// A leg along the grid; true when it has reached its end (set exactly,
// with the warp sound).
bool RunLeg(RoomEnemy& e, const ArenaLeg& leg) {
    if (!StepAlongLeg(e, leg)) return false;
    PlayWarp();
    return true;
}

void RunSnake(RoomEnemy& e, const Snake& snake) {
    if (e.aiTimer == 0) {
        e.x = snake.startX;
        e.y = snake.startY;
        e.aiCount = 0;
    }
    e.aiTimer += 1;
    if (e.aiCount < 0 || e.aiCount >= 7) return;
    if (RunLeg(e, snake.legs[e.aiCount])) e.aiCount += 1;
    if (e.aiCount >= 7) BackToWait(e);
}

// Each sweep ends beyond the view; it jumps back to the start side on the
// next row, and after the fourth waits again.
void RunSweeps(RoomEnemy& e, const Sweeps& sweeps) {
    if (e.aiTimer == 0) {
        e.x = sweeps.fromX;
        e.y = sweeps.rows[0];
        e.aiCount = 0;
    }
    e.aiTimer += 1;
    if (e.aiCount < 0 || e.aiCount >= 4) return;
    if (!RunLeg(e, X(sweeps.fromX, sweeps.toX))) return;
    e.aiCount += 1;
    if (e.aiCount >= 4) {
        BackToWait(e);
        return;
    }
    e.x = sweeps.fromX;
    e.y = sweeps.rows[e.aiCount];
}

void BehaveGridRunner(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    if (e.aiState == GridWait) {
        e.x = kParkedX;
        e.y = kParkedY;
        e.aiTimer += 1;
        if (e.aiTimer < kWaitFrames) return;
        e.aiTimer = 0;
        e.aiCount = 0;
        e.aiState = RandomInt(GridSnakeTopLeft, GridSweepRightDown);
        PlayWarp();
    } else if (InRange(e.aiState, GridSnakeTopLeft, GridSnakeBottomRight)) {
        RunSnake(e, kSnakes[e.aiState - GridSnakeTopLeft]);
    } else if (InRange(e.aiState, GridSweepLeftUp, GridSweepRightDown)) {
        RunSweeps(e, kSweeps[e.aiState - GridSweepLeftUp]);
    }
}

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Slide, .contactDamage = 35, .keepsActingWhileHurt = true},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::GridRunner, BehaveGridRunner, nullptr},
};

constexpr GuardianRow kGuardian = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0,
                                   .zeroLast = 0, .flag = StoryFlag::Guardian97Beaten};

constexpr BossRoom kRooms[] = {
    {.roomId = kGridRunnerRoom, .guardian = &kGuardian},
};

}  // namespace

constinit const BossFamily kGridRunnerFamily = {
    "the grid runner of room 97", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
