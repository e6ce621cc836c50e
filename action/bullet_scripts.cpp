// The room bullet scripts, one routine per arena, chosen by room id.
//
// They run inside the enemy pass after each live enemy's firing, so a
// script that tests nothing of the enemy runs once per live enemy (room
// 102, with three boss records, moves its bouncing bullets three times a
// frame). The bullet pass then moves every bullet once more by its first
// velocity.
#include "action/bullet_scripts.h"

#include <cmath>
#include <initializer_list>

#include "action/enemy_bullets.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

// Gravity of thrown bullets, px/s per second.
constexpr float kThrowGravity = 680.0f;

// π and 2π as the arenas' floats: a bounce mirrors the angle about the
// vertical (π - a) or the horizontal (2π - a).
constexpr float kPi = 3.14159274f;
constexpr float kTwoPi = 6.28318548f;

// The thrown bombs of room 33's boss use the first 12 slots; all of them
// fall, so no bomb hangs in the air.
constexpr int32_t kRoom33ThrownSlots = 12;

// Falls under gravity along the second velocity.
void MoveThrown(EnemyBullet& b) {
    const Vec2 v = VecAddScaled(b.vx2, b.vy2, 0.0f, kThrowGravity);
    b.vx2 = v.x;
    b.vy2 = v.y;
    const Vec2 p = VecAddScaled(b.x, b.y, b.vx2, b.vy2);
    b.x = p.x;
    b.y = p.y;
}

// Thrown motion for the active bullets among the first `limit` slots, of
// one kind or (kind < 0) of every kind.
void MoveThrownBullets(int32_t limit, int32_t kind) {
    for (int32_t i = 0; i < limit; ++i) {
        EnemyBullet& b = field.enemyBullets[i];
        if (b.active != 1) continue;
        if (kind >= 0 && b.kind != kind) continue;
        MoveThrown(b);
    }
}

void SetCourse(EnemyBullet& b, float speed, float direction) {
    b.vx = speed * std::cos(direction);
    b.vy = speed * std::sin(direction);
}

// Turns toward the hero and keeps the direction as its angle.
void ReAim(EnemyBullet& b, float speed) {
    const float aim = AimAtHero(b.x, b.y);
    b.angle = aim;
    SetCourse(b, speed, aim);
}

// The whole screen white for this one frame, with the release sound.
void Flash() {
    PlayFieldSound(kSndUnlock);
    DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), 1);
}

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
    for (int32_t v : values) {
        if (v == value) return true;
    }
    return false;
}

// Room 69: the first 300 bullets sway diagonally on a 120-frame beat.
void SwayBullets() {
    const float push = frameCounter % 120 < 60 ? 78.0f : -78.0f;
    for (int32_t i = 0; i < 300; ++i) {
        EnemyBullet& b = field.enemyBullets[i];
        if (b.active != 1) continue;
        const Vec2 v = VecAddScaled(b.vx2, b.vy2, push, push);
        b.vx2 = v.x;
        b.vy2 = v.y;
        const Vec2 p = VecAddScaled(b.x, b.y, b.vx2, b.vy2);
        b.x = p.x;
        b.y = p.y;
    }
}

// Room 86: thrown bombs fall while the guardian throws; its ring stops 25
// frames after it is fired and flies at the hero from its 45th frame.
void RunWallRunnerScript(const RoomEnemy& enemy) {
    if (enemy.aiState == 2 || enemy.aiState == 3) MoveThrownBullets(200, kBulletBomb);
    if (enemy.aiState < 3 || enemy.aiState > 5) return;
    for (int32_t i = 0; i < 200; ++i) {
        EnemyBullet& b = field.enemyBullets[i];
        if (b.active != 1 || b.kind != kBulletFfb) continue;
        b.counter += 1;
        if (b.counter == 25) b.vx = b.vy = 0.0f;
        if (b.counter == 45) SetCourse(b, 350.0f, AimAtHero(b.x, b.y));
    }
}

// The 5 pieces a big ball breaks into at room 102's floor: 0, -π/4, ... -π.
constexpr int32_t kBurstPieces = 5;
constexpr float kBurstStep = 0.785398185f;

void BurstBigBall(float x) {
    BulletCursor cursor = BulletRange(kEnemyBulletSlots);
    const BulletStart from{x, 433.0f, 5.0f, kBulletTinyBigBall, 15};
    for (int32_t j = 0; j < kBurstPieces; ++j) {
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot < 0) break;
        LaunchBullet(slot, from, 700.0f, 0.0f - j * kBurstStep, false);
    }
    PlayFieldSound(kSndWesternAttack);
}

// Room 102: red balls bounce in the arena under a gravity added every third
// frame; big balls burst at the floor.
void RunBouncerScript() {
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active != 1 || b.kind != kBulletRed) continue;
        // Every test before the move; a ball freed at the floor is left as
        // it was freed.
        if (b.y >= 435.0f) b.vy2 = -b.vy2;
        if (b.y >= 455.0f) {
            b.active = 0;
            continue;
        }
        if (b.x <= 10.0f || b.x >= 630.0f) b.vx2 = -b.vx2;
        if (frameCounter % 3 == 0) {
            const Vec2 v = VecAddScaled(b.vx2, b.vy2, 0.0f, kThrowGravity);
            b.vx2 = v.x;
            b.vy2 = v.y;
        }
        const Vec2 p = VecAddScaled(b.x, b.y, b.vx2, b.vy2);
        b.x = p.x;
        b.y = p.y;
    }
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active != 1 || b.kind != kBulletBigBall || !(b.y >= 435.0f)) continue;
        b.active = 0;
        BurstBigBall(b.x);
    }
}

// Room 147: at frame 180 of the orb phase every bullet above y 600 freezes
// into ice facing the hero; at frames 211 to 213 they fly at him.
void RunOrbCasterScript(const RoomEnemy& enemy) {
    if (enemy.aiState != 5) return;
    if (enemy.aiTimer == 180) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1 || !(b.y < 600.0f)) continue;
            b.vx2 = b.vy2 = b.vx = b.vy = 0.0f;
            b.kind = kBulletIce;
            b.angle = AimAtHero(b.x, b.y);
        }
        PlayFieldSound(kSndHoroToEdge);
    } else if (enemy.aiTimer >= 211 && enemy.aiTimer <= 213) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active == 1 && b.y < 600.0f) ReAim(b, 550.0f);
        }
    }
}

// Room 150, the final form of the knight: bullets stop at their 15th frame
// and dart at the hero at their 35th to 37th (phase 2), or slow down along
// their angle (phase 5).
void RunKnightScript(const RoomEnemy& enemy) {
    if (enemy.kind != 55) return;
    if (enemy.aiState == 2) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1) continue;
            b.counter += 1;
            if (b.counter == 15) {
                b.vx2 = b.vy2 = b.vx = b.vy = 0.0f;
                b.angle = AimAtHero(b.x, b.y);
            }
            if (b.counter >= 35 && b.counter <= 37) SetCourse(b, 550.0f, AimAtHero(b.x, b.y));
        }
    } else if (enemy.aiState == 5) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1) continue;
            b.counter += 1;
            SetCourse(b, static_cast<float>(200 - b.counter), b.angle);
        }
    }
}

// Room 153: big shots bounce off the arena's walls and floor, red balls
// bounce and fall, and the blue homing shots turn at the hero as the
// pillar phase begins.
void RunPillarStormScript(const RoomEnemy& enemy) {
    const bool homingStarts = field.roomEnemies[0].aiState == 12 && (enemy.aiTimer == 1 || enemy.aiTimer == 2);
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active != 1) continue;
        if (b.kind == kBulletLargeShot) {
            if (b.x < 67.0f || b.x > 733.0f) b.angle = kPi - b.angle;
            if (b.y > 520.0f) b.angle = kTwoPi - b.angle;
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
            ReAim(b, 450.0f);
            PlayFieldSound(kSndFfbHoming);
        }
    }
}

// Room 170, the first final boss.
void RunFirstFinalScript(const RoomEnemy& enemy) {
    if (enemy.kind != 65) return;
    if (enemy.aiState == 3 && enemy.aiTimer == 400) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active == 1) ReAim(b, 550.0f);
        }
        Flash();
    } else if (enemy.aiState == 7) {
        // Big balls that reach the floor roll along it toward the hero.
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1 || b.kind != kBulletBigSmallBall || !(b.y >= 525.0f)) continue;
            b.y = 523.0f;
            b.angle = enemy.x > hero.playerX ? kPi : 0.0f;
            SetCourse(b, 800.0f, b.angle);
        }
    } else if (enemy.aiState == 8 || enemy.aiState == 9) {
        // The arm parts bounce inside the box 70..730 x 68..535.
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1 || b.kind != kBulletSecondFormArm) continue;
            if (b.x < 70.0f) {
                b.x = 70.0f;
                b.angle = kPi - b.angle;
            } else if (b.x > 730.0f) {
                b.x = 730.0f;
                b.angle = kPi - b.angle;
            }
            if (b.y > 535.0f) {
                b.y = 535.0f;
                b.angle = kTwoPi - b.angle;
            } else if (b.y < 68.0f) {
                b.y = 68.0f;
                b.angle = kTwoPi - b.angle;
            }
            SetCourse(b, 330.0f, b.angle);
        }
    }
}

// Room 171: the arm parts all turn at the hero at once, with the flash.
void RunLastFinalScript(const RoomEnemy& enemy) {
    if (enemy.aiState != 4 || enemy.aiTimer != 450) return;
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active == 1 && b.kind == kBulletThirdFormArm) ReAim(b, 550.0f);
    }
    Flash();
}

}  // namespace

void RunRoomBulletScript(int32_t slot) {
    const RoomEnemy& enemy = field.roomEnemies[slot];
    switch (gameState.roomId) {
    case 33:
        if (IsOneOf(enemy.aiState, {0, 4, 5, 6, 17, 18})) MoveThrownBullets(kRoom33ThrownSlots, -1);
        return;
    case 67:
        if (enemy.aiState == 2) MoveThrownBullets(16, -1);
        return;
    case 69:
        if (enemy.aiState == 12) SwayBullets();
        return;
    case 75:
        MoveThrownBullets(50, -1);
        return;
    case 81:
        MoveThrownBullets(16, kBulletYellow);
        return;
    case 86:
        RunWallRunnerScript(enemy);
        return;
    case 102:
        RunBouncerScript();
        return;
    case 147:
        RunOrbCasterScript(enemy);
        return;
    case 150:
        RunKnightScript(enemy);
        return;
    case 153:
        RunPillarStormScript(enemy);
        return;
    case 170:
        RunFirstFinalScript(enemy);
        return;
    case 171:
        RunLastFinalScript(enemy);
        return;
    default:
        return;
    }
}
