// The terrain pass: probes and collision response of the hero and the room
// enemies, the enemies' gravity and motion.
//
// Lines are visited in table order and only those flagged near the view in
// this frame; each scan keeps the first non-zero floor result and the first
// non-zero wall result, with their lines, and stops once it has both.
//
// Every one of the 50 enemy slots below roomEnemyCount takes part: the
// per-slot flags and results cover the whole table, so a boss fight or a
// placement list that reached slot 40 would still stand on the ground.
#include "action/terrain_pass.h"

#include <cmath>

#include "action/player_move.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "world/enemy_kinds.h"
#include "world/field.h"
#include "world/probes.h"
#include "world/terrain.h"

EnemyTerrainContact enemyContacts[kRoomEnemySlots];

namespace {

// The hero's probe circles around (x, y): four at the feet, four at the
// head, radius 5, in the order the probe tests read them.
constexpr float kProbeRadius = 5.0f;

// The hero's look-ahead against a wall starts 16 below and 14 above his
// centre; an enemy's 16 below and 16 above.
constexpr float kLookAheadFoot = 16.0f;
constexpr float kLookAheadHead = 14.0f;
constexpr float kEnemyLookAheadHead = 16.0f;

// A walker standing on a floor or sunk under it is moved this far.
constexpr float kEnemyNudge = 3.0f;
constexpr float kShuttleNudge = 7.0f;  // the guardian shuttle's

// Kinds that keep moving by their velocity while hurt; the others are
// moved only by their knockback then. Indexed by kind 0..67.
constexpr bool MovesWhileHurt(int32_t kind) {
    switch (kind) {
    case EnemyKind::BigEgg: case EnemyKind::EggBoss: case EnemyKind::BossBat: case EnemyKind::Blue05:
    case EnemyKind::Blue04: case EnemyKind::ToughEgg: case EnemyKind::SpBall: case EnemyKind::Diver:
    case EnemyKind::StaffGuardian: case EnemyKind::RingBoss: case EnemyKind::BlueUrchin: case EnemyKind::BossUrchin:
    case EnemyKind::ShaggyEgg: case EnemyKind::HpBall: case EnemyKind::ShootingStarCore: case EnemyKind::Propeller:
    case EnemyKind::Box: case EnemyKind::Ninja: case EnemyKind::GanymedeGuard: case EnemyKind::Cannon:
    case EnemyKind::OgreEgg: case EnemyKind::Slide: case EnemyKind::GroundRunner: case EnemyKind::Spider:
    case EnemyKind::Horo: case EnemyKind::Tekken: case EnemyKind::Lady: case EnemyKind::KnightFirstForm:
    case EnemyKind::KnightSecondForm: case EnemyKind::KnightFinalForm: case EnemyKind::KnightRightArm:
    case EnemyKind::KnightLeftArm: case EnemyKind::Mother: case EnemyKind::BlackCannon: case EnemyKind::Dt3:
    case EnemyKind::GoldEgg: case EnemyKind::LastBossFirst: case EnemyKind::LastBossSecond:
    case EnemyKind::LastBossFinal:
        return true;
    default:
        return false;
    }
}

int32_t EnemySlotCount() {
    int32_t n = field.roomEnemyCount;
    if (n < 0) return 0;
    return n > kRoomEnemySlots ? kRoomEnemySlots : n;
}

TerrainLine Segment(float x1, float y1, float x2, float y2) {
    return TerrainLine{x1, y1, x2, y2, 0.0f, 0.0f, 0.0f, 0};
}

bool IsWallResult(int32_t result) {
    return result == ProbeWall || result == ProbeHeadInJump;
}

bool IsFloorResult(int32_t result) {
    return result == ProbeStanding || result == ProbeFromBelow;
}

// A velocity turned along a line of the given angle, so a run on a slope
// follows the slope.
void TurnAlongLine(float angle, float& vx, float& vy) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    float cx = c * vx;
    float sy = s * vy;
    float sx = s * vx;
    float cy = c * vy;
    vx = cx - sy;
    vy = sx + cy;
}

void LandHero(const TerrainLine& line) {
    hero.playerVelocityY = 0.0f;
    playerStatus.airDashing = 0;
    playerStatus.jumpCount = 0;
    hero.airDashCount = 0;
    hero.dashTapRight = DashTapIdle;
    hero.dashTapLeft = DashTapIdle;
    hero.dashTimer = 0;
    hero.diveTapState = DiveTapIdle;
    hero.diveTapTimer = kDiveTapWindow;
    frameMotion.standing = 1;
    TurnAlongLine(line.angle, frameMotion.vx, frameMotion.vy);
}

// A wall ahead stops the hero; a dash or slide into it bounces him back.
// Whether it stopped him.
bool BlockHeroAtWall(const TerrainLine& wall) {
    const float x = hero.playerX;
    const float y = hero.playerY;
    const TerrainLine ahead[4] = {
        Segment(x, y + kLookAheadFoot, x + hero.playerMoveX, y + kLookAheadFoot + hero.playerVelocityY),
        Segment(x, y + kLookAheadFoot, x + hero.playerSpeedX, y + kLookAheadFoot),
        Segment(x, y - kLookAheadHead, x + hero.playerMoveX, y + kLookAheadFoot + hero.playerVelocityY),
        Segment(x, y - kLookAheadHead, x + hero.playerSpeedX, y + kLookAheadFoot),
    };
    bool blocked = false;
    for (const TerrainLine& segment : ahead) {
        if (SegmentsIntersect(segment, wall)) {
            blocked = true;
            break;
        }
    }
    if (!blocked) return false;
    frameMotion.stoppedByWall = 1;
    frameMotion.vx = 0.0f;
    frameMotion.vy = 0.0f;
    hero.playerSpeedX *= 0.5f;
    hero.playerMoveX = 0.0f;
    if (playerStatus.airDashing != 0 || playerStatus.playerSliding != 0) {
        hero.playerSpeedX = hero.playerFacing == 0 ? -kWallBounceSpeed : kWallBounceSpeed;
    }
    playerStatus.airDashing = 0;
    playerStatus.playerSliding = 0;
    hero.slideFrames = kSlideFramesIdle;
    return true;
}

// An air dash that meets a floor or ceiling ends there: its motion stops and
// the run speed halves.
void EndAirDashAtLine() {
    frameMotion.vx = 0.0f;
    frameMotion.vy = 0.0f;
    playerStatus.airDashing = 0;
    hero.playerSpeedX *= 0.5f;
    hero.playerMoveX = 0.0f;
}

// A rising hero whose head meets a line from below bumps it: a third of the
// rise, downwards. In room 2 the rise goes on against the line. Whether he
// bumped.
bool BumpHeadOnLine(int32_t result) {
    if (!(hero.playerVelocityY < 0.0f && result == ProbeFromBelow && gameState.roomId != 2)) return false;
    hero.playerVelocityY = -hero.playerVelocityY / 3.0f;
    playerStatus.knockbackActive = 0;
    playerStatus.airDashing = 0;
    return true;
}

void RespondToHeroFloor(int32_t result, const TerrainLine& line) {
    if (result != ProbeFromBelow) hero.playerMoveX = 0.0f;
    if (hero.playerJumping == 1) {
        if (playerStatus.airDashing != 0) EndAirDashAtLine();
        if (hero.playerVelocityY > 0.0f && result == ProbeStanding) {
            hero.playerJumping = 0;
            LandHero(line);
        } else {
            BumpHeadOnLine(result);
        }
    } else if (result == ProbeStanding) {
        LandHero(line);
    }
    // A lift's line carries whoever touches it, also a hero jumping up
    // through it.
    if (line.carryX != 0.0f || line.carryY != 0.0f) {
        hero.playerX += line.carryX * frameDelta;
        hero.playerY += line.carryY * frameDelta;
    }
}

void ScanHero() {
    const float x = hero.playerX;
    const float y = hero.playerY;
    const ProbeCircle foot[4] = {
        {x - 6.0f, y + 12.0f, kProbeRadius},
        {x + 6.0f, y + 12.0f, kProbeRadius},
        {x - 5.0f, y + 10.0f, kProbeRadius},
        {x + 5.0f, y + 10.0f, kProbeRadius},
    };
    const ProbeCircle head[4] = {
        {x - 7.0f, y - 12.0f, kProbeRadius},
        {x + 7.0f, y - 12.0f, kProbeRadius},
        {x + 5.0f, y - 10.0f, kProbeRadius},
        {x - 5.0f, y - 10.0f, kProbeRadius},
    };
    const int32_t count = TestedLineCount();
    for (int32_t i = 0; i < count; ++i) {
        if (field.terrainLines[i].nearView == 0) continue;
        int32_t line = -1;
        if (frameMotion.floorResult == ProbeNone) {
            int32_t result = TestProbesAgainstFloorLine(i, foot, head, &line);
            if (result != ProbeNone) {
                frameMotion.floorResult = result;
                frameMotion.floorLine = line;
            }
        }
        if (frameMotion.wallResult == ProbeNone) {
            int32_t result = TestProbesAgainstWallLine(i, foot, head, &line);
            if (result != ProbeNone) {
                frameMotion.wallResult = result;
                frameMotion.wallLine = line;
            }
        }
        if (frameMotion.floorResult != ProbeNone && frameMotion.wallResult != ProbeNone) break;
    }
}

void ScanEnemy(int32_t slot) {
    const RoomEnemy& enemy = field.roomEnemies[slot];
    EnemyTerrainContact& contact = enemyContacts[slot];
    const ProbeCircle circle{enemy.x, enemy.y, enemy.radius};
    const int32_t count = TestedLineCount();
    for (int32_t i = 0; i < count; ++i) {
        if (field.terrainLines[i].nearView == 0) continue;
        int32_t line = -1;
        if (contact.floorResult == ProbeNone) {
            int32_t result = TestCircleAgainstFloorLine(i, circle, &line);
            if (result != ProbeNone) {
                contact.floorResult = result;
                contact.floorLine = line;
            }
        }
        if (contact.wallResult == ProbeNone) {
            int32_t result = TestCircleAgainstWallLine(i, circle, &line);
            if (result != ProbeNone) {
                contact.wallResult = result;
                contact.wallLine = line;
            }
        }
        if (contact.floorResult != ProbeNone && contact.wallResult != ProbeNone) break;
    }
}

bool TakesPartInTerrain(const RoomEnemy& enemy) {
    return enemy.state == EnemyActive && enemy.ignoresTerrain == 0;
}

void RespondToEnemyFloor(int32_t slot, const TerrainLine& line, int32_t result) {
    RoomEnemy& enemy = field.roomEnemies[slot];
    const float nudge = enemy.behaviour == EnemyBehaviour::GuardianShuttle ? kShuttleNudge : kEnemyNudge;
    if (field.enemyJumping[slot] == 1) {
        if (enemy.vy > 0.0f && result == ProbeStanding) {
            enemy.vy = 0.0f;
            field.enemyJumping[slot] = 0;
            field.enemyOnGround[slot] = 1;
        } else if (enemy.vy < 0.0f && result == ProbeFromBelow) {
            enemy.vy = 0.0f;
        }
    } else if (result == ProbeFromBelow) {
        // Centre below the line: the enemy is pushed further down and turns.
        enemy.y += nudge;
        enemy.sideFlag ^= 1;
    } else {
        enemy.vy = 0.0f;
        field.enemyOnGround[slot] = 1;
        if (enemy.behaviour == EnemyBehaviour::VerticalPatroller ||
            enemy.behaviour == EnemyBehaviour::GuardianShuttle) {
            enemy.y -= nudge;
            enemy.sideFlag ^= 1;
        }
    }
    if (field.enemyOnGround[slot] == 1) TurnAlongLine(line.angle, enemy.vx, enemy.vy);
    if (line.carryX != 0.0f || line.carryY != 0.0f) {
        enemy.x += line.carryX * frameDelta;
        enemy.y += line.carryY * frameDelta;
    }
}

void RespondToEnemyWall(int32_t slot, const TerrainLine& wall) {
    RoomEnemy& enemy = field.roomEnemies[slot];
    const float endX = enemy.x + enemy.vx;
    const float endY = enemy.y + kLookAheadFoot + enemy.vy;
    const TerrainLine fromFoot = Segment(enemy.x, enemy.y + kLookAheadFoot, endX, endY);
    const TerrainLine fromHead = Segment(enemy.x, enemy.y - kEnemyLookAheadHead, endX, endY);
    if (SegmentsIntersect(fromFoot, wall) || SegmentsIntersect(fromHead, wall)) {
        enemy.vx = -enemy.vx;
        enemy.sideFlag ^= 1;
    }
}

// ---- A long pass ----------------------------------------------------------------
//
// The probes reach 5 to 17 px around the hero's centre. In a pass of 17 ms
// or less no motion carries him further than a probe's reach, so whatever
// his motion runs into touches him at the start of some pass. A longer pass
// (up to 30 ms) can carry him through a wall or a floor: there his motion is
// split into stretches of at most 17 ms, and before each stretch after the
// first the probes and the hero's collision response run again where he
// then stands. What acts once per pass (input, timers, gravity, the slide
// and dash rules, a lift's carry) is not repeated.

// No stretch of the hero's motion is longer than this, in seconds.
constexpr float kLongestMotionStretch = 0.017f;

// The velocity of the rest of this pass's motion: the frame velocity, and
// the knockback's while it goes on.
float RestVelocityX() {
    return frameMotion.vx + (playerStatus.knockbackActive != 0 ? frameMotion.knockbackVx : 0.0f);
}

float RestVelocityY() {
    return frameMotion.vy + (playerStatus.knockbackActive != 0 ? frameMotion.knockbackVy : 0.0f);
}

// A landing half-way: the fall ends there and the rest of the motion runs
// along the line, as from a landing at a pass's start.
void LandHeroMidPass(const TerrainLine& line) {
    frameMotion.vy = 0.0f;
    LandHero(line);
    hero.playerMoveX = frameMotion.vx;
}

// A wall met half-way. The knockback ends; a wall ahead stops the hero's
// run, slide or dash there (once a pass: a hero stopped already does not
// lose half his speed again), while his rise or fall goes on for the rest
// of the pass as it would in the next one. Whether it changed his motion.
bool MeetWallMidPass(const TerrainLine& wall) {
    bool changed = playerStatus.knockbackActive != 0 && (frameMotion.knockbackVx != 0.0f || frameMotion.knockbackVy != 0.0f);
    playerStatus.knockbackActive = 0;
    const float vy = frameMotion.vy;
    if (frameMotion.stoppedByWall == 0 && BlockHeroAtWall(wall)) {
        frameMotion.vy = vy;
        changed = true;
    }
    return changed;
}

// A floor or ceiling met half-way by a hero who did not stand at the pass's
// start: a landing, a head bump, or a dash ended by the line. A hero who
// stood then was turned along his floor and carried by it already.
bool MeetFloorMidPass(int32_t result, const TerrainLine& line) {
    if (frameMotion.standing != 0) return false;
    if (hero.playerJumping != 1) {
        if (result != ProbeStanding) return false;
        LandHeroMidPass(line);
        return true;
    }
    bool changed = false;
    if (playerStatus.airDashing != 0) {
        EndAirDashAtLine();
        changed = true;
    }
    if (hero.playerVelocityY > 0.0f && result == ProbeStanding) {
        hero.playerJumping = 0;
        LandHeroMidPass(line);
        return true;
    }
    if (BumpHeadOnLine(result)) {
        frameMotion.vy = hero.playerVelocityY;
        return true;
    }
    return changed;
}

// The probes where the hero stands half-way through the pass, and his
// response to what they find. Whether his position or motion changed.
bool MeetTerrainMidPass() {
    frameMotion.floorResult = ProbeNone;
    frameMotion.floorLine = -1;
    frameMotion.wallResult = ProbeNone;
    frameMotion.wallLine = -1;
    const float y = hero.playerY;
    ScanHero();
    bool changed = hero.playerY != y;  // a probe sunk into a line pushed him out
    if (IsWallResult(frameMotion.wallResult)) changed = MeetWallMidPass(field.terrainLines[frameMotion.wallLine]) || changed;
    if (IsFloorResult(frameMotion.floorResult)) {
        changed = MeetFloorMidPass(frameMotion.floorResult, field.terrainLines[frameMotion.floorLine]) || changed;
    }
    return changed;
}

}  // namespace

void CheckHeroAlongLongPass() {
    if (!(frameDelta > kLongestMotionStretch)) return;
    const int32_t stretches = static_cast<int32_t>(std::ceil(frameDelta / kLongestMotionStretch));
    const float stretch = frameDelta / static_cast<float>(stretches);
    // Where the pass has put him: he stays there unless a probe on the way
    // finds something.
    const float endX = hero.playerX;
    const float endY = hero.playerY;
    float x = frameMotion.moveStartX;
    float y = frameMotion.moveStartY;
    bool changed = false;
    for (int32_t k = 1; k < stretches; ++k) {
        x += RestVelocityX() * stretch;
        y += RestVelocityY() * stretch;
        hero.playerX = x;
        hero.playerY = y;
        if (MeetTerrainMidPass()) {
            changed = true;
            x = hero.playerX;
            y = hero.playerY;
        }
    }
    if (!changed) {
        hero.playerX = endX;
        hero.playerY = endY;
        return;
    }
    hero.playerX = x + RestVelocityX() * stretch;
    hero.playerY = y + RestVelocityY() * stretch;
}

int32_t TestedLineCount() {
    int32_t n = field.terrainLineCount;
    if (n < 0) return 0;
    return n > kTerrainLineSlots ? kTerrainLineSlots : n;
}

void MarkNearViewLines() {
    const int32_t count = TestedLineCount();
    for (int32_t i = 0; i < count; ++i) {
        field.terrainLines[i].nearView = IsSegmentNearView(field.terrainLines[i]) ? 1 : 0;
    }
}

void ProbeTerrain() {
    for (int32_t slot = 0; slot < kEnemyFlagSlots; ++slot) field.enemyOnGround[slot] = 0;
    for (EnemyTerrainContact& contact : enemyContacts) contact = EnemyTerrainContact{ProbeNone, -1, ProbeNone, -1};
    frameMotion.floorResult = ProbeNone;
    frameMotion.floorLine = -1;
    frameMotion.wallResult = ProbeNone;
    frameMotion.wallLine = -1;
    ScanHero();
    const int32_t enemies = EnemySlotCount();
    for (int32_t slot = 0; slot < enemies; ++slot) {
        if (TakesPartInTerrain(field.roomEnemies[slot])) ScanEnemy(slot);
    }
}

void RespondToPlayerTerrain() {
    // Wall first (a ceiling met during a jump counts as a wall), then floor.
    if (IsWallResult(frameMotion.wallResult)) {
        playerStatus.knockbackActive = 0;  // touching a wall ends the knockback arc
        BlockHeroAtWall(field.terrainLines[frameMotion.wallLine]);
    }
    if (IsFloorResult(frameMotion.floorResult)) {
        RespondToHeroFloor(frameMotion.floorResult, field.terrainLines[frameMotion.floorLine]);
    }
}

void RespondToEnemyTerrain() {
    const int32_t enemies = EnemySlotCount();
    for (int32_t slot = 0; slot < enemies; ++slot) {
        RoomEnemy& enemy = field.roomEnemies[slot];
        if (field.enemyJumping[slot] == 1) field.enemyOnGround[slot] = 0;
        if (!TakesPartInTerrain(enemy)) continue;
        const EnemyTerrainContact& contact = enemyContacts[slot];
        if (IsFloorResult(contact.floorResult)) {
            RespondToEnemyFloor(slot, field.terrainLines[contact.floorLine], contact.floorResult);
        }
        if (contact.wallResult == ProbeWall) RespondToEnemyWall(slot, field.terrainLines[contact.wallLine]);
        // The bat boss feels gravity even while it stands; the ledge
        // walker never gains speed from it but keeps the fall limit.
        if (enemy.kind == EnemyKind::BossBat || field.enemyOnGround[slot] == 0) {
            if (enemy.behaviour != EnemyBehaviour::LedgeWalker) enemy.vy += kEnemyGravity * frameDelta;
            if (enemy.vy > kEnemyFallLimit) enemy.vy = kEnemyFallLimit;
        }
    }
}

void MoveRoomEnemies() {
    const int32_t enemies = EnemySlotCount();
    for (int32_t slot = 0; slot < enemies; ++slot) {
        RoomEnemy& enemy = field.roomEnemies[slot];
        if (enemy.state != EnemyActive) continue;
        if (enemy.hurt != 0 && !MovesWhileHurt(enemy.kind)) continue;
        enemy.x += enemy.vx * frameDelta;
        enemy.y += enemy.vy * frameDelta;
    }
}
