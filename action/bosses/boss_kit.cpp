// The small pieces several boss families share.
#include "action/bosses/boss_kit.h"

#include "action/enemy_pictures.h"
#include "dxlib.h"

void Frames(const BossPose& p, int32_t first, int32_t count, float fps, double angle) {
    DrawEnemyFrames(p.strip, p.e.x, p.y, p.e.facing, first, count, fps, angle);
}

void Frame(const BossPose& p, int32_t frame, double angle) {
    DrawEnemyFrame(p.strip, p.e.x, p.y, p.e.facing, frame, angle);
}

void DrawTinted(const BossPose& p, int32_t greenBlue, int32_t first, int32_t count, float fps) {
    SetDrawBright(255, greenBlue, greenBlue);
    Frames(p, first, count, fps);
    SetDrawBright(255, 255, 255);
}

void DrawSomersault(const BossPose& p, const Somersault& roll, int32_t leg, bool reversed) {
    double angles[4] = {0.0, kQuarterTurn, kHalfTurn, kThreeQuarterTurn};
    if (reversed) {
        angles[1] = kThreeQuarterTurn;
        angles[3] = kQuarterTurn;
    }
    const int32_t step = leg == 4 ? 0 : leg;
    if (step < 0 || step > 3) return;
    Frames(p, roll.legFrames[step], 2, roll.legFps[step], angles[step]);
}

bool OutsideSquareArena(const EnemyBullet& b) {
    return b.x < -20.0f || b.x > 1020.0f || b.y < -20.0f || b.y >= 1020.0f;
}

bool NeverLeavesArena(const EnemyBullet&) {
    return false;
}
