// The bat boss of room 25.
#include "action/bosses/bat_boss.h"

#include "action/bosses/boss_kit.h"
#include "frame/assets.h"
#include "frame/scene.h"
#include "world/enemy_kinds.h"

namespace {

// ---- The machine -----------------------------------------------------------------

// Its perches and turning lines.
constexpr float kLeftPerchX = 144.0f;
constexpr float kRightPerchX = 640.0f;
constexpr float kPerchY = 185.0f;
constexpr float kDiveBottomY = 420.0f;   // a dive turns up here
constexpr float kSwoopBottomY = 360.0f;  // a swoop turns aside here
constexpr float kLowPerchY = 310.0f;
constexpr float kMiddleY = 326.0f;

constexpr float kDiveRebound = -165.0f;  // px/s up when a dive turns
constexpr float kSwoopSpeed = 250.0f;
constexpr float kWaveSpeed = 167.0f;     // along the waves of states 6 and 7
constexpr float kWaveStep = 2.0f;        // px a frame up or down
constexpr int32_t kWavePeriod = 90;      // frames; down for the first 46
constexpr float kDrift = 20.0f;          // px/s while it launches
constexpr int32_t kPerchFrames = 35;
constexpr int32_t kLaunchFrames = 30;
constexpr int32_t kMinionFrames = 60;    // the third launch waits only kLaunchFrames
constexpr int32_t kHoverFrames = 45;
constexpr int32_t kDashStopFrames = 30;

// The minions are slots 1 to 4.
constexpr int32_t kFirstMinion = 1;
constexpr int32_t kMinionCount = 4;

// Where each launch puts the minions around it, slots 1 to 4.
struct MinionOffsets {
    float dx[kMinionCount];
    float dy[kMinionCount];
};
constexpr MinionOffsets kFirstRing = {{70.0f, -30.0f, 30.0f, -70.0f}, {-55.0f, 25.0f, -25.0f, 55.0f}};
constexpr MinionOffsets kSecondRing = {{70.0f, -30.0f, 30.0f, -70.0f}, {55.0f, -25.0f, 25.0f, -55.0f}};
constexpr MinionOffsets kThirdColumn = {{0.0f, 0.0f, 0.0f, 0.0f}, {60.0f, -25.0f, 25.0f, -60.0f}};

void Accelerate(RoomEnemy& e, float ax, float ay) {
    e.vx += ax * frameDelta;
    e.vy += ay * frameDelta;
}

// Slots 1 to 4 become fresh minions outside the room (aimed bats of 10
// hit points; slots 2 and 4 drop a life chip), and the boss stops to fling
// them.
void LaunchMinions(RoomEnemy& boss) {
    for (int32_t i = 0; i < kMinionCount; ++i) {
        const int32_t slot = kFirstMinion + i;
        RoomEnemy& m = field.roomEnemies[slot];
        m.state = EnemyActive;
        m.kind = EnemyKind::Bat;
        m.behaviour = EnemyBehaviour::AimedMinion;
        m.x = -200.0f;
        m.y = -150.0f;
        StopMoving(m);
        m.radius = 16.0f;
        m.innerRadius = 14.0f;
        m.facing = 1;
        m.hp = 10;
        m.ignoresTerrain = 1;
        m.knockbackOnHit = 1;
        m.hurt = 0;
        m.aiTimer = 0;
        if (slot == 2 || slot == 4) {
            m.dropKind = 1;
            m.dropCount = 1;
        }
    }
    boss.vx = 0.0f;
    boss.aiTimer = 0;
    PlayFieldSound(kSndFlap);
}

void PlaceMinions(const RoomEnemy& boss, const MinionOffsets& ring) {
    for (int32_t i = 0; i < kMinionCount; ++i) {
        RoomEnemy& m = field.roomEnemies[kFirstMinion + i];
        m.x = boss.x + ring.dx[i];
        m.y = boss.y + ring.dy[i];
    }
}

// The frames before a launch, drifting; true once it has launched.
bool DriftAndLaunch(RoomEnemy& e, float drift) {
    e.vx = drift;
    e.aiTimer += 1;
    if (e.aiTimer <= kLaunchFrames) return false;
    LaunchMinions(e);
    return true;
}

// The frames after a launch: the minions are put around it in the first,
// and it drifts back for kLaunchFrames; true once `frames` have passed.
bool ReleaseMinions(RoomEnemy& e, const MinionOffsets& ring, float drift, int32_t frames) {
    if (e.aiTimer == 0) PlaceMinions(e, ring);
    e.aiTimer += 1;
    e.vx = e.aiTimer < kLaunchFrames ? drift : 0.0f;
    if (e.aiTimer <= frames) return false;
    e.aiTimer = 0;
    return true;
}

// A swoop down, across and up, its leg in aiTimer (0, 1, 2); true when it
// is back up at `endY`.
bool Swoop(RoomEnemy& e, float across, float endX, float endY) {
    const float toward = across > 0.0f ? 1.0f : -1.0f;
    if (e.aiTimer == 0) {
        Accelerate(e, 0.0f, 150.0f);
        if (e.y >= kSwoopBottomY) {
            e.y = kSwoopBottomY;
            e.vx = across;
            e.vy = 0.0f;
            e.aiTimer = 1;
        }
    } else if (e.aiTimer == 1) {
        Accelerate(e, 200.0f * toward, 0.0f);
        if (toward > 0.0f ? e.x >= endX : e.x <= endX) {
            e.x = endX;
            e.vx = 0.0f;
            e.vy = -kSwoopSpeed;
            e.facing = toward > 0.0f ? 0 : 1;
            e.aiTimer = 2;
        }
    } else if (e.aiTimer == 2) {
        Accelerate(e, 0.0f, -150.0f);
        if (e.y <= endY) {
            e.y = endY;
            e.vy = 0.0f;
            e.aiTimer = 3;
        }
    }
    if (e.aiTimer != 3) return false;
    e.aiTimer = 0;
    return true;
}

// Along the waves: down 2 px a frame for the first 46 frames of every 90,
// then up.
void Wave(RoomEnemy& e, float vx) {
    e.aiTimer += 1;
    e.vx = vx;
    e.y += e.aiTimer % kWavePeriod <= 45 ? kWaveStep : -kWaveStep;
}

// Settles at a perch, facing into the room.
void Perch(RoomEnemy& e, float x, int32_t facing) {
    e.facing = facing;
    e.x = x;
    e.y = kPerchY;
    e.vx = 0.0f;
    e.aiTimer = 0;
}

void BehaveBatBoss(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case BatDiveIn:
        e.facing = 0;
        Accelerate(e, -200.0f, 150.0f);
        if (e.y >= kDiveBottomY) {
            e.y = kDiveBottomY;
            e.vy = kDiveRebound;
            e.aiState = BatRiseToPerch;
        }
        return;
    case BatRiseToPerch:
        Accelerate(e, -200.0f, -150.0f);
        if (e.y <= kPerchY) {
            e.x = kLeftPerchX;
            e.y = kPerchY;
            StopMoving(e);
            e.aiState = BatPerch;
        }
        return;
    case BatPerch:
        e.aiTimer += 1;
        e.facing = 1;
        if (e.aiTimer > kPerchFrames) {
            e.aiTimer = 0;
            e.aiState = BatLaunchFirst;
        }
        return;
    case BatLaunchFirst:
        if (DriftAndLaunch(e, -kDrift)) e.aiState = BatMinionsFirst;
        return;
    case BatMinionsFirst:
        if (ReleaseMinions(e, kFirstRing, kDrift, kMinionFrames)) e.aiState = BatSwoopRight;
        return;
    case BatSwoopRight:
        if (Swoop(e, kSwoopSpeed, kRightPerchX, kPerchY)) e.aiState = BatWaveLeft;
        return;
    case BatWaveLeft:
        Wave(e, -kWaveSpeed);
        if (e.x <= kLeftPerchX) {
            Perch(e, kLeftPerchX, 1);
            e.aiState = BatWaveRight;
        }
        return;
    case BatWaveRight:
        Wave(e, kWaveSpeed);
        if (e.x >= kRightPerchX) {
            Perch(e, kRightPerchX, 0);
            e.aiState = BatLaunchSecond;
        }
        return;
    case BatLaunchSecond:
        if (DriftAndLaunch(e, kDrift)) e.aiState = BatMinionsSecond;
        return;
    case BatMinionsSecond:
        if (ReleaseMinions(e, kSecondRing, -kDrift, kMinionFrames)) e.aiState = BatSwoopLeft;
        return;
    case BatSwoopLeft:
        if (Swoop(e, -kSwoopSpeed, kLeftPerchX, kLowPerchY)) e.aiState = BatDiveRight;
        return;
    case BatDiveRight:
        Accelerate(e, 200.0f, 150.0f);
        if (e.y >= kDiveBottomY) {
            e.y = kDiveBottomY;
            e.vy = kDiveRebound;
            e.aiState = BatRiseRight;
        }
        return;
    case BatRiseRight:
        Accelerate(e, 200.0f, -150.0f);
        if (e.y <= kPerchY) {
            e.facing = 0;
            e.x = kRightPerchX;
            e.y = kPerchY;
            StopMoving(e);
            e.aiState = BatDropToMiddle;
        }
        return;
    case BatDropToMiddle:
        e.vy = 200.0f;
        if (e.y >= kMiddleY) {
            e.y = kMiddleY;
            e.vy = 0.0f;
            e.aiTimer += 1;
        }
        if (e.aiTimer >= kHoverFrames) {
            e.aiTimer = 0;
            e.aiState = BatDashLeft;
        }
        return;
    case BatDashLeft:
        Accelerate(e, -600.0f, 0.0f);
        if (e.x <= kLeftPerchX) {
            e.facing = 1;
            e.x = kLeftPerchX;
            e.vx = 0.0f;
            e.aiTimer += 1;
        }
        if (e.aiTimer >= kDashStopFrames) {
            e.aiTimer = 0;
            e.aiState = BatLaunchThird;
        }
        return;
    case BatLaunchThird:
        if (DriftAndLaunch(e, -kDrift)) e.aiState = BatMinionsThird;
        return;
    case BatMinionsThird:
        if (ReleaseMinions(e, kThirdColumn, kDrift, kLaunchFrames)) e.aiState = BatFlyRight;
        return;
    case BatFlyRight:
        Accelerate(e, 200.0f, 0.0f);
        if (e.x >= kRightPerchX) {
            e.facing = 0;
            e.x = kRightPerchX;
            e.vx = 0.0f;
            e.aiTimer = 0;
            e.aiState = BatRiseAndWait;
        }
        return;
    case BatRiseAndWait:
        e.vy = -50.0f;
        if (e.y <= kLowPerchY) {
            e.y = kLowPerchY;
            e.vy = 0.0f;
            e.aiTimer += 1;
        }
        if (e.aiTimer >= kHoverFrames) {
            e.aiTimer = 0;
            e.aiState = BatDiveIn;
        }
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

// ---- Drawing -------------------------------------------------------------------

// Wings spread while it launches, folded while the minions fly off,
// flapping otherwise.
void DrawBatBoss(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgEnemyBossBat, e.y};
    const int32_t s = e.aiState;
    if (IsOneOf(s, {BatLaunchFirst, BatLaunchSecond, BatLaunchThird})) {
        Frame(p, 3);
    } else if (IsOneOf(s, {BatMinionsFirst, BatMinionsSecond, BatMinionsThird})) {
        Frame(p, 0);
    } else {
        Frames(p, 0, 3, 7.0f);
    }
}

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::BossBat, .draw = DrawBatBoss, .contactDamage = 12, .keepsActingWhileHurt = true,
     .keepsOwnFacing = true, .death = KillEndsStoryFight},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::BatBoss, BehaveBatBoss, nullptr},
};

constexpr BossRoom kRooms[] = {
    {.roomId = kBatBossRoom},
};

// Its death ends stage 7 and takes the minions out of play.
constexpr StageKillRow kStageKill = {7, kBossBulletsCleared, CompanionsOff, kNoEntry, 8};

constexpr StageDefeatRow kStageDefeat = {
    .stage = 8,
    .style = BossSpinsOut,
    .boss = {kImgEnemyBossBat, 0, 3, 3.0f},
    .endY = 700.0f,
    .nextStage = 9,
    .clearsEnemies = true,
};

}  // namespace

constinit const BossFamily kBatBossFamily = {
    "the bat boss of room 25", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
