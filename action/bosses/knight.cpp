// The knight of room 150.
#include "action/bosses/knight.h"

#include <cmath>

#include "action/bosses/boss_effects.h"
#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

namespace {

constexpr int32_t kAll = kEnemyBulletSlots;

// The final form's body and arms.
constexpr int32_t kBodySlot = 0;
constexpr int32_t kRightArmSlot = 1;
constexpr int32_t kLeftArmSlot = 2;

// ---- The first form ---------------------------------------------------------------

// It comes up to the top of its loop, then circles for ever inside its box.
constexpr float kApproachX = 390.0f;
constexpr float kApproachY = 120.0f;
constexpr float kFirstBoxLeft = 88.0f;
constexpr float kFirstBoxRight = 712.0f;
constexpr float kFirstBoxTop = 36.0f;
constexpr float kFirstBoxBottom = 504.0f;

// Behaviour 41: the first form.
void BehaveFirstForm(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    if (e.aiState == KnightApproach) {
        const bool there = MoveToPoint(e, -3.0f, -4.0f, kApproachX, kApproachY);
        if (there) e.aiState = KnightCircle;
    } else {
        // A loop of about 191 px radius once every 120 frames.
        const float a = static_cast<float>(frameCounter % 120) * kPiF / 60.0f;
        e.x += 10.0f * std::cos(a);
        e.y += 10.0f * std::sin(a);
    }
    if (e.x >= kFirstBoxRight) e.x = kFirstBoxRight;
    if (e.x <= kFirstBoxLeft) e.x = kFirstBoxLeft;
    if (e.y >= kFirstBoxBottom) e.y = kFirstBoxBottom;
    if (e.y <= kFirstBoxTop) e.y = kFirstBoxTop;
}

// A ring of six large shots at the hero.
constexpr SimplePattern kFirstFormRing = {
    EnemyKind::KnightFirstForm, 0.0f, 1700, 0, 6, kThirdPiF, FireAtHero, 100.0f, 20.0f, kBulletLargeShot, 35,
    kSndFfbHoming};

void FireFirstForm(const FiringPass& f) {
    FireSimplePattern(f, kFirstFormRing);
}

// ---- The second form --------------------------------------------------------------

// Its bob and zigzag run between these heights and, across, these walls.
constexpr float kSecondTop = 75.0f;
constexpr float kSecondBottom = 625.0f;
constexpr float kZigzagLeft = 137.0f;
constexpr float kZigzagRight = 665.0f;

constexpr float kStalkSpeed = 110.0f;
constexpr float kStalkFastSpeed = 150.0f;
constexpr float kDashSpeed = 550.0f;

// Its five dashes (KnightDashes) and those of the final form's arms aim in
// the first three frames of each window. The second form's first four are
// stopped, the fifth flies until the state ends.
constexpr int32_t kDashAims[][2] = {{30, 32}, {120, 122}, {210, 212}, {300, 302}, {390, 392}};
constexpr int32_t kSecondDashStops[] = {119, 209, 299, 389};

// The zigzag's steps (KnightZigzag), in aiCount.
enum KnightZigzagStep : int32_t {
    ZigDownRight = 0,
    ZigUp = 1,
    ZigDownLeft = 2,
    ZigUpAgain = 3,
    ZigDownRightAgain = 4,
    ZigDone = 5,
};

// Held at the bottom and the right wall; true once at both.
bool ZigDownRightStep(RoomEnemy& e, float stepX, float stepY) {
    e.x += stepX;
    e.y += stepY;
    if (e.x > kZigzagRight) e.x = kZigzagRight;
    if (e.y > kSecondBottom) e.y = kSecondBottom;
    return e.x >= kZigzagRight && e.y >= kSecondBottom;
}

void KnightZigzagStep(RoomEnemy& e) {
    switch (e.aiCount) {
    case ZigDownRight:
        if (ZigDownRightStep(e, 5.0f, 5.0f)) e.aiCount = ZigUp;
        break;
    case ZigUp:
        e.y -= 7.0f;
        if (e.y <= kSecondTop) {
            e.y = kSecondTop;
            e.aiCount = ZigDownLeft;
        }
        break;
    case ZigDownLeft:
        e.x -= 8.0f;
        e.y += 7.0f;
        if (e.x < kZigzagLeft) e.x = kZigzagLeft;
        if (e.y > kSecondBottom) e.y = kSecondBottom;
        if (e.x <= kZigzagLeft && e.y >= kSecondBottom) e.aiCount = ZigUpAgain;
        break;
    case ZigUpAgain:
        e.y -= 7.0f;
        if (e.y <= kSecondTop) e.aiCount = ZigDownRightAgain;
        break;
    case ZigDownRightAgain:
        if (ZigDownRightStep(e, 7.0f, 7.0f)) e.aiCount = ZigDone;
        break;
    default:
        break;
    }
}

// Behaviour 42: the second form's cycle of seven states.
void BehaveSecondForm(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case KnightStalk:
        e.aiTimer += 1;
        HeadForHero(e, kStalkSpeed);
        if (e.aiTimer >= 500) {
            StopMoving(e);
            e.aiTimer = 0;
            e.aiState = KnightBob;
        }
        break;
    case KnightBob:
        e.aiTimer += 1;
        if (e.aiCount == 0) {
            e.y -= 5.0f;
            if (e.y <= kSecondTop) {
                e.y = kSecondTop;
                e.aiCount = 1;
            }
        } else {
            e.y += 5.0f;
            if (e.y >= kSecondBottom) {
                e.y = kSecondBottom;
                e.aiCount = 0;
            }
        }
        if (e.aiTimer >= 600) {
            e.aiTimer = e.aiCount = 0;
            e.aiState = KnightDashes;
        }
        break;
    case KnightDashes: {
        e.aiTimer += 1;
        const int32_t t = e.aiTimer;
        if (InWindows(t, kDashAims)) HeadForHero(e, kDashSpeed);
        if (FiresAt(t, kSecondDashStops)) {
            StopMoving(e);
            PlayFieldSound(kSndWarp);
        }
        if (t >= 480) {
            StopMoving(e);
            e.aiTimer = 0;
            e.aiState = KnightStalkFast;
        }
        break;
    }
    case KnightStalkFast:
        e.aiTimer += 1;
        HeadForHero(e, kStalkFastSpeed);
        if (e.aiTimer >= 500) {
            StopMoving(e);
            e.aiTimer = 0;
            e.aiState = KnightZigzag;
        }
        break;
    case KnightZigzag:
        KnightZigzagStep(e);
        if (e.aiCount == ZigDone) {
            e.aiCount = 255;
            e.aiState = KnightCharge;
            PlayFieldSound(kSndHoroCharge);
            StartScreenShake(80, 4);
        }
        break;
    case KnightCharge:
        e.aiCount -= 3;
        e.aiTimer = RampUp(e.aiTimer, 3);
        DrawChargeCircleAtWorld(e.x, e.y, e.aiCount, kOrangeWash);
        DrawWash(kOrangeWash, e.aiTimer);
        if (e.aiCount < 0) {
            e.aiCount = 0;
            e.aiTimer = 255;
            e.aiState = KnightRelease;
            PlayFieldSound(kSndHoroShockwave);
        }
        break;
    case KnightRelease:
        e.aiTimer -= 3;
        DrawWash(kOrangeWash, e.aiTimer);
        if (e.aiTimer < 0) {
            e.aiTimer = 0;
            e.aiState = KnightStalk;
            ClearAllEnemyBullets();
        }
        break;
    default:
        break;
    }
}

// Floating; turned to the side while the hero is more than 65 px away.
void DrawSecondForm(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const bool away = e.x >= hero.playerX + 65.0f || e.x <= hero.playerX - 65.0f;
    DrawEnemyFrame(kImgEnemyKnightForm2, e.x, e.y + BobOffset(), e.facing, away ? 1 : 0, 0.0);
}

void FireSecondForm(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const BulletStart ball{e.x, e.y, 20.0f, kBulletLargeShot, 35};
    if (s == KnightStalk) {
        Rearm(f, 900);
        FireOne(ball, 700.0f, SideOrEqual(e), false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == KnightBob) {
        Rearm(f, 1000);
        const float a = SideOrEqual(e);
        FireFan(ball, 3, a - kTwelfthPiF, kTwelfthPiF, 550.0f, false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == KnightStalkFast || s == KnightZigzag) {
        // Standing balls left along its way.
        Rearm(f, 600);
        FireOne(ball, 0.0f, 0.0f, false, kAll);
        PlayFieldSound(kSndFfbIgnite);
    }
    if (s == KnightRelease && e.aiTimer == 252) {
        FireOne(BulletStart{e.x, e.y, 75.0f, kBulletShockwave, 60}, 850.0f, AimAtHero(e.x, e.y), true, kAll);
        PlayFieldSound(kSndHoroShockwave);
    }
}

// ---- The final form --------------------------------------------------------------

void FireFinalForm(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    const RoomEnemy& right = field.roomEnemies[kRightArmSlot];
    const RoomEnemy& left = field.roomEnemies[kLeftArmSlot];
    constexpr float kRingStep = kFifthPiF;
    if (s == KnightRings || s == KnightLeftArmDashes || s == KnightRise) {
        Rearm(f, 1500);
        FireFan(BulletStart{e.x, e.y, 20.0f, kBulletLargeShot, 35}, 10, AimAtHero(e.x, e.y), kRingStep,
                s == KnightRings ? 150.0f : 200.0f, true, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == KnightRightArmDashes && left.state == EnemyActive) {
        Rearm(f, 900);
        const float direction = AimAtHero(left.x, left.y) + Spread(kSpread10Deg17);
        FireOne(BulletStart{left.x, left.y, 20.0f, kBulletLargeShot, 35}, 500.0f, direction, false, kAll);
        PlayFieldSound(kSndFfbHoming);
    }
    if (s == KnightHandRings) {
        // The hands fire rings by turns.
        static constexpr int32_t kRightRings[] = {1, 120, 240, 360};
        static constexpr int32_t kLeftRings[] = {60, 180, 300, 420};
        BulletStart from{0.0f, 0.0f, 15.0f, kBulletFfb, 30};
        bool fires = false;
        if (IsLiveSlot(kRightArmSlot) && FiresAt(t, kRightRings)) {
            from.x = right.x + 10.0f;
            from.y = right.y;
            fires = true;
        } else if (IsLiveSlot(kLeftArmSlot) && FiresAt(t, kLeftRings)) {
            from.x = left.x - 10.0f;
            from.y = left.y;
            fires = true;
        }
        if (fires) {
            FireFan(from, 10, AimAtHero(from.x, from.y), kRingStep, 200.0f, false, kAll);
            PlayFieldSound(kSndFfbIgnite);
        }
    }
    if (s == KnightSway) {
        // Streams from the hands by turns.
        static constexpr int32_t kRightStreams[][2] = {{1, 30},    {120, 150}, {240, 270},
                                                       {360, 390}, {480, 510}, {600, 630}};
        static constexpr int32_t kLeftStreams[][2] = {{60, 90}, {180, 210}, {300, 330}, {420, 450}, {540, 570}};
        if (IsLiveSlot(kRightArmSlot) && InWindows(t, kRightStreams)) {
            FireOne(BulletStart{right.x, right.y, 18.0f, kBulletBeamCannon, 30}, 400.0f, AimAtHero(right.x, right.y),
                    true, kAll);
        } else if (IsLiveSlot(kLeftArmSlot) && InWindows(t, kLeftStreams)) {
            FireOne(BulletStart{left.x, left.y, 15.0f, kBulletFfb, 30}, 400.0f, AimAtHero(left.x, left.y), true, kAll);
        }
    }
    if (s == KnightPurpleWash && e.aiCount == 1) {
        // A column of standing pillars through its x.
        BulletCursor cursor = BulletRange(kAll);
        FireLine(cursor, BulletStart{field.roomEnemies[0].x, 50.0f, 50.0f, kBulletMedo, 100}, 8, 0.0f, 100.0f, 0.0f,
                 kHalfPiF, true);
    }
}

// ---- The final form's fight ----------------------------------------------------------

// Where the body and its arms stand at the start of each cycle.
constexpr float kBodyHomeX = 400.0f;
constexpr float kBodyHomeY = 190.0f;
constexpr float kRightArmHomeX = 510.0f;
constexpr float kLeftArmHomeX = 290.0f;
constexpr float kArmHomeY = 220.0f;
// Its sway runs between these (the right arm's reach, the left arm's) and
// its rise and fall between these heights of the body.
constexpr float kSwayRightReach = 688.0f;
constexpr float kSwayLeftReach = 112.0f;
constexpr float kBodyTop = 125.0f;
constexpr float kBodyBottom = 440.0f;
// The middle the pull draws the hero to, and its strength per frame.
constexpr float kPullMiddle = 400.0f;
constexpr float kPullPerFrame = 26.0f;

constexpr float kArmDashSpeed = 300.0f;
constexpr int32_t kRightArmStops[] = {100, 190, 280, 370};
constexpr int32_t kLeftArmStops[] = {100, 190, 280, 370, 460};
// The hands' calls during the sway, while each hand lives.
constexpr int32_t kRightHandCalls[] = {1, 120, 240, 360, 480, 600};
constexpr int32_t kLeftHandCalls[] = {60, 180, 300, 420, 540};

// A dash of an arm: it aims at the hero in the windows and halts at the
// stops.
template <int32_t N>
void ArmDash(RoomEnemy& arm, int32_t t, const int32_t (&stops)[N]) {
    if (InRange(t, 30, 479) && InWindows(t, kDashAims)) HeadForHero(arm, kArmDashSpeed);
    if (FiresAt(t, stops)) StopMoving(arm);
}

// The body and both arms move together.
void MoveKnight(float dx, float dy) {
    for (int32_t slot : {kBodySlot, kRightArmSlot, kLeftArmSlot}) {
        field.roomEnemies[slot].x += dx;
        field.roomEnemies[slot].y += dy;
    }
}

void PutArm(RoomEnemy& arm, float x, float y) {
    arm.x = x;
    arm.y = y;
    StopMoving(arm);
}

// Behaviour 43: the final form's cycle of nine states. Its arms are
// written whether or not they still live.
void BehaveFinalForm(int32_t slot) {
    RoomEnemy& body = field.roomEnemies[slot];
    RoomEnemy& right = field.roomEnemies[kRightArmSlot];
    RoomEnemy& left = field.roomEnemies[kLeftArmSlot];
    switch (body.aiState) {
    case KnightRings:
        body.aiTimer += 1;
        if (body.aiTimer >= 500) {
            body.aiTimer = 0;
            body.aiState = KnightRightArmDashes;
        }
        break;
    case KnightRightArmDashes:
        body.aiTimer += 1;
        ArmDash(right, body.aiTimer, kRightArmStops);
        if (body.aiTimer >= 480) {
            ClearAllEnemyBullets();
            PutArm(right, kRightArmHomeX, kArmHomeY);
            body.aiTimer = 0;
            body.aiState = KnightHandRings;
            PlayFieldSound(kSndWarp);
        }
        break;
    case KnightHandRings:
        body.aiTimer += 1;
        if (body.aiTimer >= 500) {
            body.aiTimer = 0;
            body.aiState = KnightSway;
        }
        break;
    case KnightSway:
        body.aiTimer += 1;
        if (right.state == EnemyActive && FiresAt(body.aiTimer, kRightHandCalls)) PlayFieldSound(kSndHadouBeam);
        if (left.state == EnemyActive && FiresAt(body.aiTimer, kLeftHandCalls)) PlayFieldSound(kSndHadouBeam);
        if (body.aiCount == 0) {
            MoveKnight(1.0f, 0.0f);
            if (right.x >= kSwayRightReach) body.aiCount = 1;
        } else {
            MoveKnight(-1.0f, 0.0f);
            if (left.x <= kSwayLeftReach) body.aiCount = 0;
        }
        if (body.aiTimer >= 720) {
            body.aiTimer = body.aiCount = 0;
            body.aiState = KnightLeftArmDashes;
        }
        break;
    case KnightLeftArmDashes:
        // Its shots lose their reach in the last 100 frames.
        if (body.aiTimer > 530) DefuseEnemyBullets(0.0f);
        body.aiTimer += 1;
        ArmDash(left, body.aiTimer, kLeftArmStops);
        if (body.aiCount == 0) {
            MoveKnight(0.0f, 1.0f);
            if (body.y >= kBodyBottom) body.aiCount = 1;
        } else {
            MoveKnight(0.0f, -1.0f);
            if (body.y <= kBodyTop) body.aiCount = 0;
        }
        if (body.aiTimer >= 630) {
            PutArm(left, kLeftArmHomeX, kArmHomeY);
            body.aiTimer = body.aiCount = 0;
            PlayFieldSound(kSndWarp);
            body.aiState = KnightRise;
            ClearAllEnemyBullets();
        }
        break;
    case KnightRise:
        body.aiTimer += 1;
        if (body.y > kBodyTop) MoveKnight(0.0f, -1.0f);
        if (body.aiTimer >= 500) {
            StartScreenShake(255, 4);
            body.aiCount = 255;
            body.aiTimer = 0;
            body.aiState = KnightPull;
            PlayFieldSound(kSndCharge);
            right.x = body.x + 50.0f;
            left.x = body.x - 50.0f;
            right.y = left.y = body.y + 15.0f;
        }
        break;
    case KnightPull:
        // The hero is drawn toward the middle against his own run.
        hero.playerSpeedX += hero.playerX > kPullMiddle ? -kPullPerFrame : kPullPerFrame;
        body.aiCount -= 1;
        body.aiTimer = RampUp(body.aiTimer, 1);
        DrawWash(kOrangeWash, body.aiTimer);
        DrawChargeCircleAtWorld(body.x, body.y + 30.0f, body.aiCount, kYellowCircle);
        if (body.aiCount < 0) {
            body.aiCount = 0;
            body.aiTimer = 255;
            body.aiState = KnightPurpleWash;
            PlayFieldSound(kSndHoroPhoenix);
            StartScreenShake(180, 4);
        }
        break;
    case KnightPurpleWash:
        // The pillars grow with aiCount2 while the wash is below 100.
        if (body.aiTimer < 100) {
            body.aiCount2 += 1;
            DefuseEnemyBullets(kDefusedRadius);
        }
        body.aiCount += 1;
        DrawWash(kPurpleWash, body.aiTimer);
        if (body.aiCount >= 20) body.aiTimer -= 1;
        if (body.aiTimer < 0) {
            body.aiCount2 = body.aiTimer = body.aiCount = 0;
            body.aiState = KnightDescend;
            ClearAllEnemyBullets();
        }
        break;
    case KnightDescend:
        if (body.y < kBodyHomeY) MoveKnight(0.0f, 1.0f);
        if (body.y >= kBodyHomeY) {
            body.aiState = KnightRings;
            PlayFieldSound(kSndWarp);
            body.x = kBodyHomeX;
            right.x = kRightArmHomeX;
            left.x = kLeftArmHomeX;
            right.y = left.y = kArmHomeY;
        }
        break;
    default:
        break;
    }
}

// ---- The room's bullets ----------------------------------------------------------

// The final form's shots stop at their 15th frame and dart at the hero at
// their 35th to 37th (hand rings), or slow down along their angle (rise).
void RunBulletScript(const RoomEnemy& enemy) {
    if (enemy.kind != EnemyKind::KnightFinalForm) return;
    if (enemy.aiState == KnightHandRings) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1) continue;
            b.counter += 1;
            if (b.counter == 15) {
                b.vx2 = b.vy2 = b.vx = b.vy = 0.0f;
                b.angle = AimAtHero(b.x, b.y);
            }
            if (b.counter >= 35 && b.counter <= 37) SetCourse(b, 550.0f, AimAtHero(b.x, b.y));
        }
    } else if (enemy.aiState == KnightRise) {
        for (EnemyBullet& b : field.enemyBullets) {
            if (b.active != 1) continue;
            b.counter += 1;
            SetCourse(b, static_cast<float>(200 - b.counter), b.angle);
        }
    }
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::KnightFirstForm, .fire = FireFirstForm, .contactDamage = 40, .keepsActingWhileHurt = true,
     .death = KillEndsStoryFight},
    {.kind = EnemyKind::KnightSecondForm, .draw = DrawSecondForm, .fire = FireSecondForm, .contactDamage = 40,
     .keepsActingWhileHurt = true, .death = KillEndsStoryFight},
    {.kind = EnemyKind::KnightFinalForm, .fire = FireFinalForm, .contactDamage = 40, .keepsActingWhileHurt = true,
     .death = KillEndsStoryFight},
    // The arms: a kill takes them out of play, their records kept.
    {.kind = EnemyKind::KnightRightArm, .contactDamage = 35, .keepsActingWhileHurt = true, .keepsOwnFacing = true,
     .death = KillTakesOutOfPlay},
    {.kind = EnemyKind::KnightLeftArm, .contactDamage = 35, .keepsActingWhileHurt = true, .keepsOwnFacing = true,
     .death = KillTakesOutOfPlay},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::KnightFirstPhase, BehaveFirstForm, nullptr},
    {EnemyBehaviour::KnightSecondPhase, BehaveSecondForm, nullptr},
    {EnemyBehaviour::KnightThirdPhase, BehaveFinalForm, nullptr},
};

// One kill wins one phase: the first two go on to the next set-up, the
// third ends the fight with its arms.
constexpr RoomKillRow kKills[] = {
    {kNoEntry, StoryFlag::KnightFirstBeaten, PhaseWon, 0, false},
    {StoryFlag::KnightFirstBeaten, StoryFlag::KnightSecondBeaten, PhaseWon, 0, false},
    {StoryFlag::KnightSecondBeaten, StoryFlag::KnightFinalBeaten, FightWon, 2, true},
};

constexpr RoomDefeatRow kDefeat = {StoryFlag::KnightFinalBeaten, StoryFlag::KnightDefeatShown, RoomLastPictureOnce,
                                   {kImgEnemyKnightFinalForm, 0, 1, 1.0f}, 0.0f};

constexpr BossRoom kRooms[] = {
    {.roomId = kKnightRoom, .bulletScript = RunBulletScript, .bulletGone = NeverLeavesArena, .kills = kKills,
     .defeat = &kDefeat},
};

}  // namespace

constinit const BossFamily kKnightFamily = {
    "the knight of room 150", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
