// The first six bosses and guardians, each through a whole round of its
// machine from its set-up: the states it goes through and how many passes
// the timed ones last, where it goes, what it does to the hero and what it
// fires.
//
// Expected numbers follow from the machines' rules: a wait of N frames is
// N passes of its state; a move of s px a pass toward a limit d px away
// takes ceil(d / s) passes; a flight by velocity lands after the frames its
// impulse and gravity give (within a pass, for the float sums).
#include <algorithm>
#include <cmath>

#include "action/bosses/bat_boss.h"
#include "action/bosses/diver.h"
#include "action/bosses/egg_boss.h"
#include "action/bosses/ring_boss.h"
#include "action/bosses/staff_guardian.h"
#include "action/bosses/wall_runner.h"
#include "boss_fight_fixture.h"
#include "dxlib.h"
#include "frame/shake.h"
#include "world/enemy_kinds.h"

namespace {

class EarlyBossesTest : public BossFightTest {};

bool IsLaunch(int32_t state) {
    return state == BatLaunchFirst || state == BatLaunchSecond || state == BatLaunchThird;
}

// A count that float sums may move by one pass.
void ExpectAbout(int actual, int expected, const char* what) {
    EXPECT_GE(actual, expected) << what;
    EXPECT_LE(actual, expected + 1) << what;
}

}  // namespace

// The egg boss: three hops to the left, a wait, a roll into the right wall
// at 570 that throws it back, a wait, a roll into the left wall at 60, a
// bounce, a wait, three hops to the right, a wait, and the start again. A
// hop's flight: the impulse of -280 px/s under 350 px/s² lands after 81
// frames. Each landing pause is 40 passes; a standing hero is stunned in
// its first and freed in its 40th. It fires nothing.
TEST_F(EarlyBossesTest, EggBossHopsRollsAndHopsBack) {
    GiveSound(kSndEggBossJump);
    GiveSound(kSndEggBossWallCrash);
    GiveSound(kSndEggBossLand);
    HeadlessSetRecordMask(kRecordSound);
    StartFight(15);
    const auto logs = FightThroughStates(26, 3000);
    const auto runs = Runs(logs);
    const std::vector<int32_t> expected = {
        EggHopLeft,         EggHopLeftAir,       EggHopLeftLanding,  EggHopLeft,         EggHopLeftAir,
        EggHopLeftLanding,  EggHopLeft,          EggHopLeftAir,      EggHopLeftLanding,  EggWaitToRollRight,
        EggRollRight,       EggBounceOffRight,   EggWaitToRollLeft,  EggRollLeft,        EggBounceOffLeft,
        EggWaitAfterBounce, EggHopRight,         EggHopRightAir,     EggHopRightLanding, EggHopRight,
        EggHopRightAir,     EggHopRightLanding,  EggHopRight,        EggHopRightAir,     EggHopRightLanding,
        EggWaitToRestart,
    };
    ASSERT_EQ(States(runs), expected);
    EXPECT_EQ(logs.back().state, EggHopLeft);
    for (const StateRun& r : runs) {
        switch (r.state) {
        case EggHopLeft:
        case EggHopRight:
            EXPECT_EQ(r.passes, 1);
            break;
        case EggHopLeftLanding:
        case EggHopRightLanding:
            EXPECT_EQ(r.passes, 40);
            break;
        case EggWaitToRollRight:
        case EggWaitToRollLeft:
        case EggWaitAfterBounce:
        case EggWaitToRestart:
            EXPECT_EQ(r.passes, 60) << r.state;
            break;
        case EggHopLeftAir:
        case EggHopRightAir:
        case EggBounceOffRight:
        case EggBounceOffLeft:
            ExpectAbout(r.passes, 81, "a flight");
            break;
        default:
            break;
        }
    }
    // Landings on the floor line; the walls end the rolls.
    for (size_t i = 0; i < logs.size(); ++i) {
        const PassLog& log = logs[i];
        if (log.state == EggHopLeftLanding && log.stateBefore == EggHopLeftAir) {
            EXPECT_EQ(log.y, 315.0f);
            EXPECT_EQ(log.vx, 0.0f);
        }
        if (log.stateBefore == EggRollRight && log.state == EggBounceOffRight) {
            EXPECT_GE(logs[i - 1].x, 570.0f);
        }
        if (log.stateBefore == EggRollLeft && log.state == EggBounceOffLeft) {
            EXPECT_LE(logs[i - 1].x, 60.0f);
        }
    }
    // Stunned from the first pass of each landing pause to its 39th.
    for (int32_t pause : {EggHopLeftLanding, EggHopRightLanding}) {
        size_t at = 0;
        for (int round = 0; round < 3; ++round) {
            at = FirstPassIn(logs, pause, at);
            ASSERT_LT(at + 39, logs.size());
            EXPECT_EQ(logs[at].stunned, 1) << "pause " << pause << " round " << round;
            EXPECT_EQ(logs[at + 38].stunned, 1);
            EXPECT_EQ(logs[at + 39].stunned, 0) << "freed in the 40th pass";
            at += 40;
        }
    }
    // Six landings with the crash, two walls, eight jumps (six hops, two
    // bounces landed); no bullet at all.
    EXPECT_EQ(CountPlays(kSndEggBossWallCrash), 6);
    EXPECT_EQ(CountPlays(kSndEggBossLand), 2);
    EXPECT_EQ(CountPlays(kSndEggBossJump), 8);
    EXPECT_TRUE(ActiveBullets().empty());
    EXPECT_EQ(Boss().facing, 1);
}

// A hero in the air, or one moving up or down at all, is never stunned by
// the egg boss's landings.
TEST_F(EarlyBossesTest, EggBossStunsOnlyAStandingHero) {
    StartFight(15);
    hero.playerVelocityY = 0.5f;
    for (const PassLog& log : FightThroughStates(26, 3000)) EXPECT_EQ(log.stunned, 0);
}

// The bat boss: the dive in and the rise to its perch, 36 frames there, the
// three launches of its four minions (31 frames of drift first, then 61
// frames, the third 31) between the swoops, the waves, the dives and the
// dash, and the start again. A launch makes slots 1 to 4 live aimed bats of
// 10 hit points (slots 2 and 4 drop a life chip); in the next pass they
// are put around it. It fires nothing itself.
TEST_F(EarlyBossesTest, BatBossSwoopsAndLaunchesItsMinionsThreeTimes) {
    GiveSound(kSndFlap);
    HeadlessSetRecordMask(kRecordSound);
    StartFight(25);
    std::vector<PassLog> logs;
    struct Offsets {
        int32_t state;
        float dx[4], dy[4];
    };
    const Offsets rings[] = {
        {BatMinionsFirst, {70, -30, 30, -70}, {-55, 25, -25, 55}},
        {BatMinionsSecond, {70, -30, 30, -70}, {55, -25, 25, -55}},
        {BatMinionsThird, {0, 0, 0, 0}, {60, -25, 25, -60}},
    };
    int launches = 0;
    while (logs.size() < 5000) {
        const float bossX = Boss().x, bossY = Boss().y;
        const int32_t before = Boss().aiState;
        logs.push_back(FightPass());
        const PassLog& log = logs.back();
        if (log.state == BatDiveIn && before == BatRiseAndWait) break;
        // The launch pass: fresh minions outside the room.
        if (IsLaunch(before) && log.state != before) {
            ++launches;
            for (int32_t slot = 1; slot <= 4; ++slot) {
                const RoomEnemy& m = field.roomEnemies[slot];
                EXPECT_EQ(m.state, EnemyActive);
                EXPECT_EQ(m.kind, EnemyKind::Bat);
                EXPECT_EQ(m.behaviour, EnemyBehaviour::AimedMinion);
                EXPECT_EQ(m.hp, 10);
                EXPECT_EQ(m.ignoresTerrain, 1);
                EXPECT_EQ(m.knockbackOnHit, 1);
                EXPECT_EQ(m.radius, 16.0f);
                EXPECT_EQ(m.dropKind, slot % 2 == 0 ? 1 : 0) << slot;
            }
        }
        // The pass after: around where the boss was, then one aimed step
        // of 170 px/s.
        for (const Offsets& ring : rings) {
            if (before != ring.state || log.timerBefore != 0) continue;
            for (int32_t i = 0; i < 4; ++i) {
                const RoomEnemy& m = field.roomEnemies[1 + i];
                const float dx = m.x - (bossX + ring.dx[i]);
                const float dy = m.y - (bossY + ring.dy[i]);
                EXPECT_LE(std::hypot(dx, dy), 170.0f * kDt + 0.01f) << "state " << ring.state << " minion " << i;
            }
        }
    }
    const auto runs = Runs(logs);
    const std::vector<int32_t> expected = StatesFromTo(BatDiveIn, BatRiseAndWait);
    ASSERT_EQ(States(runs), expected);
    EXPECT_EQ(runs[BatPerch].passes, 36);
    EXPECT_EQ(runs[BatLaunchFirst].passes, 31);
    EXPECT_EQ(runs[BatMinionsFirst].passes, 61);
    EXPECT_EQ(runs[BatLaunchSecond].passes, 31);
    EXPECT_EQ(runs[BatMinionsSecond].passes, 61);
    EXPECT_EQ(runs[BatLaunchThird].passes, 31);
    EXPECT_EQ(runs[BatMinionsThird].passes, 31);
    EXPECT_EQ(launches, 3);
    EXPECT_EQ(CountPlays(kSndFlap), 3);
    // Back where the round starts again: the right perch, low.
    EXPECT_EQ(Boss().x, 640.0f);
    EXPECT_EQ(Boss().y, 310.0f);
    EXPECT_EQ(Boss().facing, 0);
}

// The wall-running robot's round: a wait of 60, once around its box (53 +
// 36 + 57 + 36 passes from x 516), the bounce down from wall to wall, 30
// and 150 frames while it throws, the wait for bullet slot 0, the dash to
// 616 and back to 92, 30 frames, the leap of 44 passes, the slam (it rises
// from frame 30 to y 250: 59 passes) that stuns a standing hero until the
// first pass of the hover, 200 frames hovering, the wait for slot 0, the
// descent and 160 frames, the box the other way (30 + 36 + 57 + 36 from x
// 312), 60 frames, the dash, the creep, 150 and 100 frames.
TEST_F(EarlyBossesTest, WallRunnerGoesThroughItsRound) {
    StartFight(33);
    std::vector<PassLog> logs;
    std::vector<bool> slot0Free;  // as the routine saw it in each pass
    while (logs.size() < 8000) {
        slot0Free.push_back(field.enemyBullets[0].active == 0);
        const int32_t before = Boss().aiState;
        logs.push_back(FightPass());
        if (before == RunnerRecover && logs.back().state == RunnerWait) break;
    }
    const auto runs = Runs(logs);
    const std::vector<int32_t> expected = StatesFromTo(RunnerWait, RunnerRecover);
    ASSERT_EQ(States(runs), expected);
    EXPECT_EQ(runs[RunnerWait].passes, 60);
    EXPECT_EQ(runs[RunnerBoxRun].passes, 182);
    EXPECT_EQ(runs[RunnerLand].passes, 30);
    EXPECT_EQ(runs[RunnerThrowRight].passes, 150);
    EXPECT_EQ(runs[RunnerCrouch].passes, 30);
    EXPECT_EQ(runs[RunnerLeap].passes, 44);
    EXPECT_EQ(runs[RunnerSlam].passes, 59);
    EXPECT_EQ(runs[RunnerHover].passes, 200);
    EXPECT_EQ(runs[RunnerBoxRunBack].passes, 159);
    EXPECT_EQ(runs[RunnerWaitBeforeDash].passes, 60);
    EXPECT_EQ(runs[RunnerThrowLeft].passes, 150);
    EXPECT_EQ(runs[RunnerRecover].passes, 100);
    // The bullet waits end exactly when slot 0 is free, whatever else flies.
    for (size_t i = 0; i < logs.size(); ++i) {
        const int32_t s = logs[i].stateBefore;
        if (s != RunnerWaitForBullets && s != RunnerWaitForBulletsHigh) continue;
        EXPECT_EQ(logs[i].state != s, slot0Free[i]) << "pass " << i;
    }
    // The stun: from the slam's first pass to the hover's first.
    const size_t slam = FirstPassIn(logs, RunnerSlam);
    const size_t hover = FirstPassIn(logs, RunnerHover);
    for (size_t i = slam; i < hover; ++i) EXPECT_EQ(logs[i].stunned, 1) << i;
    EXPECT_EQ(logs[hover].stunned, 0);
    // Turning points of the round.
    EXPECT_EQ(logs[FirstPassIn(logs, RunnerBounce) - 1].x, 547.0f);
    EXPECT_EQ(logs[FirstPassIn(logs, RunnerLand) - 1].y, 456.0f);
    EXPECT_EQ(logs[FirstPassIn(logs, RunnerCrouch) - 1].x, 92.0f);
    EXPECT_EQ(logs[hover - 1].y, 250.0f);
    EXPECT_EQ(logs[FirstPassIn(logs, RunnerThrowLeft) - 1].x, 547.0f);
    EXPECT_EQ(Boss().facing, 0);
}

// The robot throws bombs while it throws, and only into the first 12
// slots.
TEST_F(EarlyBossesTest, WallRunnerThrowsBombsIntoTheFirstTwelveSlots) {
    StartFight(33);
    Boss().aiState = RunnerThrowRight;
    int most = 0;
    for (int i = 0; i < 150; ++i) {
        FightPass();
        const auto active = ActiveBullets();
        for (int slot : active) {
            EXPECT_LT(slot, 12);
            EXPECT_EQ(field.enemyBullets[slot].kind, kBulletBomb);
        }
        most = std::max<int>(most, static_cast<int>(active.size()));
    }
    EXPECT_GT(most, 0);
    EXPECT_EQ(Boss().aiState, RunnerWaitForBullets);
}

// The diver's round (the hero level with it, so its charge runs straight
// left): the charge out of its square, the drop back in from y -100 (79
// passes at 7 px and 20 at 3 px to y 512: 100 passes), 240 frames of
// volleys, the sweep to x 782, 240 more, the loop and the dive that shakes
// the room and stuns a standing hero until the 100th frame of the quake's
// 460, 600 frames of stalking, and the strafe of 750 with a warp to the
// hero's height every 100 frames.
TEST_F(EarlyBossesTest, DiverGoesThroughItsRound) {
    GiveSound(kSndWarp);
    HeadlessSetRecordMask(kRecordSound);
    StartFight(53);
    hero.playerY = 500.0f;
    const auto logs = FightThroughStates(9, 10000);
    const auto runs = Runs(logs);
    const std::vector<int32_t> expected = StatesFromTo(DiverCharge, DiverWarpStrafe);
    ASSERT_EQ(States(runs), expected);
    EXPECT_EQ(logs.back().state, DiverCharge);
    EXPECT_EQ(runs[DiverDropIn].passes, 100);
    EXPECT_EQ(runs[DiverVolley].passes, 240);
    EXPECT_EQ(runs[DiverVolleyAgain].passes, 240);
    EXPECT_EQ(runs[DiverQuake].passes, 460);
    EXPECT_EQ(runs[DiverStalk].passes, 600);
    EXPECT_EQ(runs[DiverWarpStrafe].passes, 750);
    // The charge left the square at -150..1150 and the diver dropped in at
    // x 218 (moved on by the charge's last frame: 5 px to the left).
    const size_t dropIn = FirstPassIn(logs, DiverDropIn);
    EXPECT_LT(logs[dropIn - 2].x, -150.0f);
    EXPECT_NEAR(logs[dropIn].x, 213.0f, 1e-3);
    EXPECT_GE(logs[FirstPassIn(logs, DiverSweep) - 1].y, 512.0f);
    EXPECT_GE(logs[FirstPassIn(logs, DiverVolleyAgain) - 1].x, 782.0f);
    // Stunned from the dive's landing to the quake's 99th pass.
    const size_t quake = FirstPassIn(logs, DiverQuake);
    EXPECT_EQ(logs[quake - 1].stunned, 1);
    EXPECT_EQ(logs[quake + 98].stunned, 1);
    EXPECT_EQ(logs[quake + 99].stunned, 0);
    // Warps: one into the strafe, five during it, each at the hero's height.
    EXPECT_EQ(CountPlays(kSndWarp), 6);
    const size_t strafe = FirstPassIn(logs, DiverWarpStrafe);
    EXPECT_EQ(logs[strafe - 1].x, 500.0f);
    EXPECT_EQ(logs[strafe + 99].y, hero.playerY);
}

// The charge aims in the three passes after aiCount passes 29 and keeps
// that course, however the hero moves.
TEST_F(EarlyBossesTest, DiverChargeKeepsTheCourseOfItsFirstThreeFrames) {
    StartFight(53);
    FightPasses(29);
    EXPECT_EQ(Boss().vx, 0.0f);
    EXPECT_EQ(Boss().vy, 0.0f);
    FightPasses(3);
    const float vx = Boss().vx, vy = Boss().vy;
    EXPECT_NEAR(std::hypot(vx, vy), 250.0f, 1e-3);
    EXPECT_LT(vx, 0.0f);  // toward the hero on its left
    hero.playerX = 2000.0f;
    hero.playerY = 2000.0f;
    FightPasses(20);
    EXPECT_EQ(Boss().vx, vx);
    EXPECT_EQ(Boss().vy, vy);
    EXPECT_EQ(Boss().aiState, DiverCharge);
}

// The staff guardian: 600 frames drifting toward the hero, six charges
// across the room with its staff (slot 1 held 22 px ahead; the first from x
// 716, the others from x 900, each at a height in 0..310), then 600 frames
// throwing, which end with the first 16 bullet slots cleared.
TEST_F(EarlyBossesTest, StaffGuardianChargesSixTimesWithItsStaff) {
    GiveSound(kSndWarp);
    GiveSound(kSndSpecialBoomerang);
    HeadlessSetRecordMask(kRecordSound);
    StartFight(67);
    std::vector<PassLog> logs;
    int charges = 0;
    while (logs.size() < 4000) {
        const int32_t before = Boss().aiState;
        const float x = Boss().x;
        logs.push_back(FightPass());
        const PassLog& log = logs.back();
        if (before == StaffCharges) {
            const RoomEnemy& staff = field.roomEnemies[1];
            // A charge starts again where the last left the room.
            if (x <= -80.0f) ++charges;
            if (log.state == StaffCharges) {
                EXPECT_NE(staff.y, 3000.0f);
            }
        }
        if (before == StaffThrow && log.state == StaffDrift) break;
        // Keep a bullet beyond the cleared slots alive at the end.
        if (before == StaffThrow && log.timer == 599) {
            field.enemyBullets[16] = EnemyBullet{};
            field.enemyBullets[16].active = 1;
            field.enemyBullets[16].x = 320.0f;
            field.enemyBullets[16].y = 200.0f;
            field.enemyBullets[0].active = 1;
            field.enemyBullets[0].x = 320.0f;
            field.enemyBullets[0].y = 200.0f;
        }
    }
    const auto runs = Runs(logs);
    ASSERT_EQ(States(runs), (std::vector<int32_t>{StaffDrift, StaffCharges, StaffThrow}));
    EXPECT_EQ(runs[0].passes, 600);
    EXPECT_EQ(runs[2].passes, 600);
    EXPECT_EQ(charges, 6);
    EXPECT_EQ(CountPlays(kSndSpecialBoomerang), 5);
    EXPECT_EQ(CountPlays(kSndWarp), 2);
    // The staff is parked out of the way; the guardian stands at its throw.
    EXPECT_EQ(field.roomEnemies[1].y, 3000.0f);
    EXPECT_EQ(logs[FirstPassIn(logs, StaffThrow)].y, 293.0f);
    EXPECT_EQ(field.enemyBullets[0].active, 0);
    EXPECT_EQ(field.enemyBullets[16].active, 1);
}

// During a charge the staff record goes with the guardian, 22 px ahead,
// each charge starts at a height within 155 ± 155, and the guardian draws
// its staff (frame 1, turning) every pass and its two afterimages on the
// even ones.
TEST_F(EarlyBossesTest, StaffGoesWithTheCharge) {
    StartFight(67);
    FightPasses(600);
    ASSERT_EQ(Boss().aiState, StaffCharges);
    EXPECT_EQ(Boss().x, 716.0f);
    GiveImage(kImgEnemyBuddha);
    GiveImage(kImgEnemyBuddhaStaff);
    for (int i = 0; i < 400 && Boss().aiState == StaffCharges; ++i) {
        HeadlessClearCalls();
        HeadlessSetRecordMask(kRecordImage);
        const bool even = frameCounter % 2 == 0;
        const float x = Boss().x, y = Boss().y;
        FightPass();
        HeadlessSetRecordMask(0);
        if (Boss().aiState != StaffCharges || x <= -80.0f) continue;
        const RoomEnemy& staff = field.roomEnemies[1];
        EXPECT_EQ(staff.x, x - 22.0f);
        EXPECT_EQ(staff.y, y);
        EXPECT_GE(y, 0.0f);
        EXPECT_LE(y, 310.0f);
        ASSERT_EQ(DrawsOf(kImgEnemyBuddhaStaff, 1).size(), 1u);
        // Two afterimages and the guardian itself on an even pass.
        EXPECT_EQ(DrawsOf(kImgEnemyBuddha, 0).size(), even ? 3u : 1u);
    }
}

// The ring boss's round: 120 frames of charging, four dashes of 90, two
// wheels of 150, the ring formed in 280 frames (each record placed at its
// frame), widened in 121, the tour of 960 inside it, the breath of 330, the
// charge (the circle shrinks from 150 on every second pass), the red flood
// of 370 and the scatter of 60, which parks the orbs and clears bullet
// slot 0 alone.
TEST_F(EarlyBossesTest, RingBossFormsItsRingAndBlasts) {
    StartFight(69);
    std::vector<PassLog> logs;
    while (logs.size() < 6000) {
        const int32_t before = Boss().aiState;
        if (before == RingScatter && Boss().aiTimer == 59) {
            for (int slot : {0, 1}) {
                field.enemyBullets[slot] = EnemyBullet{};
                field.enemyBullets[slot].active = 1;
                field.enemyBullets[slot].x = 500.0f;
                field.enemyBullets[slot].y = 500.0f;
            }
        }
        logs.push_back(FightPass());
        if (before == RingForm && logs.back().state == RingWidens) {
            // The ring as placed.
            const float ring[8][2] = {{501, 300}, {597, 349}, {646, 445}, {597, 541},
                                      {501, 590}, {405, 541}, {366, 445}, {405, 349}};
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(field.roomEnemies[1 + i].x, ring[i][0]) << i;
                EXPECT_EQ(field.roomEnemies[1 + i].y, ring[i][1]) << i;
            }
            EXPECT_EQ(Boss().x, 501.0f);
            EXPECT_EQ(Boss().y, 445.0f);
        }
        if (before == RingWidens && logs.back().state == RingTour) {
            // 120 steps out: 1.333 for the straight orbs, 1.222 for the others.
            EXPECT_NEAR(field.roomEnemies[1].y, 300.0f - 120 * 1.333f, 0.01f);
            EXPECT_NEAR(field.roomEnemies[2].x, 597.0f + 120 * 1.222f, 0.01f);
            EXPECT_NEAR(field.roomEnemies[2].y, 349.0f - 120 * 1.222f, 0.01f);
            EXPECT_NEAR(field.roomEnemies[7].x, 366.0f - 120 * 1.333f, 0.01f);
        }
        if (before == RingTour && logs.back().state == RingBreathes) {
            // Its path comes back to the middle, but for the first leg's
            // missing step (59 up against 60 down).
            EXPECT_NEAR(Boss().x, 501.0f, 0.05f);
            EXPECT_NEAR(Boss().y, 445.0f + 3.333f, 0.05f);
        }
        if (before == RingScatter && logs.back().state == RingCharge) break;
    }
    const auto runs = Runs(logs);
    const std::vector<int32_t> expected = StatesFromTo(RingCharge, RingScatter);
    ASSERT_EQ(States(runs), expected);
    const int expectedPasses[] = {120, 90, 90, 90, 90, 150, 150, 280, 121, 960, 330, -1, 370, 60};
    for (int32_t s = RingCharge; s <= RingScatter; ++s) {
        if (expectedPasses[s] >= 0) {
            EXPECT_EQ(runs[s].passes, expectedPasses[s]) << "state " << s;
        }
    }
    // 150 steps of the circle, one on every pass of even frameCounter.
    const size_t charge = FirstPassIn(logs, RingChargeBlast);
    EXPECT_EQ(runs[RingChargeBlast].passes, logs[charge].frame % 2 == 0 ? 299 : 300);
    // Orbs parked, bullet slot 0 cleared whole, slot 1 left flying.
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(field.roomEnemies[slot].x, 2000.0f);
    EXPECT_EQ(field.enemyBullets[0].active, 0);
    EXPECT_EQ(field.enemyBullets[0].x, 0.0f);
    EXPECT_EQ(field.enemyBullets[1].active, 1);
}

// The blast: the shrinking yellow circle at the ring's middle on the even
// passes, one white frame, then the red flood at alpha 200 that darkens
// from black to red 185 and back.
TEST_F(EarlyBossesTest, RingBossBlastDrawsItsCircleFlashAndFlood) {
    StartFight(69);
    Boss().aiState = RingChargeBlast;
    Boss().aiTimer = 3;
    frameCounter = 10;
    HeadlessSetRecordMask(kRecordImage);
    std::vector<HeadlessCall> circles, boxes;
    for (int i = 0; i < 6; ++i) {
        HeadlessClearCalls();
        FightPass();
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawCircle") circles.push_back(c);
            if (c.call == "DrawBox") boxes.push_back(c);
        }
    }
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].a, 2);
    EXPECT_EQ(circles[2].a, 0);
    EXPECT_EQ(circles[0].x, 501);
    EXPECT_EQ(circles[0].y, 445);
    EXPECT_EQ(static_cast<unsigned>(circles[0].c), GetColor(255, 255, 0));
    // The white frame as the circle closes, then the flood.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(static_cast<unsigned>(boxes[0].c), GetColor(255, 255, 255));
    EXPECT_EQ(boxes[0].blendMode, 0);
    EXPECT_EQ(boxes[0].a, 640);
    EXPECT_EQ(boxes[0].b, 480);
    EXPECT_EQ(static_cast<unsigned>(boxes[1].c), GetColor(0, 0, 0));
    EXPECT_EQ(boxes[1].blendMode, 1);
    EXPECT_EQ(boxes[1].blendParam, 200);
    EXPECT_EQ(screenShake.shakeAmplitude, 7);
    Boss().aiTimer = 185;
    Boss().aiCount = 185;
    HeadlessClearCalls();
    FightPass();
    HeadlessSetRecordMask(0);
    EXPECT_EQ(Boss().aiCount, 184);  // past its peak it fades
}
