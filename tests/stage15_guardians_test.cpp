// The guardians of stage 15 (rooms 76 to 86) and the late movers the room
// table places: each machine through its states from its set-up, with the
// pass counts its rules give, its turning points, its stun and its
// screen effects.
#include <cmath>

#include "action/bosses/dropping_guardian.h"
#include "action/bosses/guardian_movers.h"
#include "action/bosses/lap_runner.h"
#include "action/enemy_behaviours.h"
#include "boss_fight_fixture.h"
#include "dxlib.h"
#include "frame/random.h"
#include "frame/shake.h"
#include "world/enemy_kinds.h"

namespace {

class GuardiansTest : public BossFightTest {
protected:
    // The draws of boxes in the passes run by `passes`.
    static std::vector<HeadlessCall> BoxesOver(int passes) {
        std::vector<HeadlessCall> boxes;
        HeadlessSetRecordMask(kRecordImage);
        for (int i = 0; i < passes; ++i) {
            HeadlessClearCalls();
            FightPass();
            for (const HeadlessCall& c : HeadlessCalls()) {
                if (c.call == "DrawBox") boxes.push_back(c);
            }
        }
        HeadlessSetRecordMask(0);
        return boxes;
    }
};

}  // namespace

// The block train: the head rolls left 4 px a pass from x 1500 to 78 (356
// passes), climbs from 288 to 76 (53), rolls right until it is within 5 px
// of the hero, and drops under a pull of 30 px/s a pass until y 550 (41
// passes from 76), then starts again at (1500, 288). A car turns at 62 and
// 60 and starts again at its own x and y 304.
TEST_F(GuardiansTest, BlockTrainRollsClimbsAndDropsOnTheHero) {
    StartFight(76);
    hero.playerX = 303.0f;  // the head drops at x 298, exactly 5 px left of him
    const auto logs = FightThroughStates(4, 2000);
    const auto runs = Runs(logs);
    ASSERT_EQ(runs, (std::vector<StateRun>{{TrainRollLeft, 356}, {TrainClimb, 53}, {TrainRollRight, 55},
                                           {TrainDrop, 41}}));
    EXPECT_EQ(logs[FirstPassIn(logs, TrainDrop) - 1].x, 298.0f);
    EXPECT_EQ(Boss().x, 1500.0f);
    EXPECT_EQ(Boss().y, 288.0f);
    EXPECT_EQ(Boss().vy, 0.0f);
    EXPECT_EQ(Boss().aiState, TrainRollLeft);
    // A hero 1 px further right: the head rolls one pass more.
    ResetField();
    StartFight(76);
    hero.playerX = 304.0f;
    EXPECT_EQ(Runs(FightThroughStates(3, 2000))[2], (StateRun{TrainRollRight, 56}));
}

// The first car (slot 1, from x 700) turns at x 62 after 160 passes and at
// y 60 after 61 more (from 304), and drops on the hero after 59 more.
TEST_F(GuardiansTest, BlockTrainCarsTurnBelowTheHead) {
    StartFight(76);
    hero.playerX = 303.0f;
    const RoomEnemy& car = field.roomEnemies[1];
    FightPasses(159);
    EXPECT_EQ(car.aiState, TrainRollLeft);
    FightPass();
    EXPECT_EQ(car.aiState, TrainClimb);
    EXPECT_EQ(car.x, 62.0f);
    FightPasses(61);
    EXPECT_EQ(car.aiState, TrainRollRight);
    EXPECT_EQ(car.y, 60.0f);
    FightPasses(58);
    EXPECT_EQ(car.aiState, TrainRollRight);
    FightPass();
    EXPECT_EQ(car.aiState, TrainDrop);
    EXPECT_EQ(car.x, 298.0f);
}

// A car that falls out of the room comes back at its own x and y 304; the
// head at (1500, 288); a member in a higher slot keeps its x.
TEST_F(GuardiansTest, BlockTrainMembersStartAgainAtTheirHomes) {
    StartFight(76);
    for (int32_t slot : {1, 4}) {
        RoomEnemy& car = field.roomEnemies[slot];
        car.aiState = TrainDrop;
        car.y = 549.0f;
        car.vy = 100.0f;
    }
    PlaceEnemy(5, EnemyKind::BlueUrchin, EnemyBehaviour::BlockTrain, 333.0f, 560.0f).aiState = TrainDrop;
    field.roomEnemies[5].ignoresTerrain = 1;
    FightPass();  // 549 + 130 x 0.02: past 550; slot 5 starts again at once
    FightPass();
    EXPECT_EQ(field.roomEnemies[1].x, 700.0f);
    EXPECT_EQ(field.roomEnemies[1].y, 304.0f);
    EXPECT_EQ(field.roomEnemies[1].vy, 0.0f);
    EXPECT_EQ(field.roomEnemies[1].aiState, TrainRollLeft);
    EXPECT_EQ(field.roomEnemies[4].x, 1300.0f);
    EXPECT_EQ(field.roomEnemies[5].x, 333.0f - 4.0f);  // and already rolling again
    EXPECT_EQ(field.roomEnemies[5].y, 304.0f);
}

// The diagonal bouncers of room 79: 170 px/s, 270 below 41 % of their
// maxHp (82 of 200); the box 67..572 by 151..416 with strict tests. The
// bouncer set up at y 150 starts down and left, one inside the box up and
// left.
TEST_F(GuardiansTest, DiagonalBouncersTurnAtTheirBox) {
    StartFight(79);
    field.roomEnemies[2].hp = 81;
    FightPass();
    EXPECT_EQ(field.roomEnemies[0].aiState, BounceCeiling);
    EXPECT_EQ(field.roomEnemies[0].vx, -170.0f);
    EXPECT_EQ(field.roomEnemies[0].vy, 170.0f);
    EXPECT_EQ(field.roomEnemies[3].vx, -170.0f);
    EXPECT_EQ(field.roomEnemies[3].vy, -170.0f);
    EXPECT_EQ(field.roomEnemies[2].vx, -270.0f);  // 81 < 82
    EXPECT_EQ(field.roomEnemies[1].vx, -170.0f);  // hp 200
    // On the bound it keeps its state; past it, it turns.
    RoomEnemy& b = field.roomEnemies[0];
    b.aiState = BounceCeiling;
    b.x = 572.0f;
    b.y = 300.0f;
    b.hp = 82;
    FightPass();
    EXPECT_EQ(b.aiState, BounceCeiling);
    b.x = 572.5f;
    FightPass();
    EXPECT_EQ(b.aiState, BounceRightWall);
    EXPECT_EQ(b.vx, -170.0f);
}

// The shooting-star core shuttles 2 px a pass between y 85 and 278: 62
// passes up from 208, 97 down, 97 up.
TEST_F(GuardiansTest, ShootingStarCoreShuttles) {
    StartFight(80);
    const auto runs = Runs(FightThroughStates(3, 1000));
    EXPECT_EQ(runs, (std::vector<StateRun>{{ShuttleRising, 62}, {ShuttleSinking, 97}, {ShuttleRising, 97}}));
    EXPECT_EQ(Boss().y, 85.0f);
}

// The propeller drifts toward the hero: on its first pass the pull of 90
// px/s is added to the velocity it came with; afterwards its velocity is
// the pull plus 2 px/s upward.
TEST_F(GuardiansTest, PropellerDriftsTowardTheHero) {
    StartFight(81);
    Boss().vx = 10.0f;
    Boss().nextShotTime = kNeverFires;
    hero.playerX = 500.0f;
    hero.playerY = 480.0f;  // straight below it
    FightPass();
    EXPECT_NEAR(Boss().vx, 10.0f, 1e-3);
    EXPECT_NEAR(Boss().vy, 90.0f, 1e-3);
    FightPass();  // it moved 0.2 px right: the pull leans a little left
    EXPECT_NEAR(Boss().vx, 0.0f, 0.2f);
    EXPECT_NEAR(Boss().vy, 88.0f, 1e-3);
}

// The bouncing box: 300 frames chasing at 240 px/s, the rise of 31 passes
// to y 150, 330 frames up there (still from its 300th), the fall of 16
// passes to 304, whose landing shakes the room and stuns a hero who stands,
// is not air-dashing and is not hurt, 90 frames landed, and the chase again,
// which frees him.
TEST_F(GuardiansTest, BouncingBoxChasesRisesHangsAndFalls) {
    GiveSound(kSndEggBossJump);
    GiveSound(kSndEggBossWallCrash);
    HeadlessSetRecordMask(kRecordSound);
    StartFight(83);
    hero.playerX = 600.0f;
    const auto logs = FightThroughStates(5, 2000);
    EXPECT_EQ(Runs(logs), (std::vector<StateRun>{{BoxChase, 300}, {BoxRise, 31}, {BoxChaseHigh, 330},
                                                 {BoxFall, 16}, {BoxLanded, 90}}));
    EXPECT_EQ(logs[0].vx, 240.0f);  // toward the hero on its right
    const size_t high = FirstPassIn(logs, BoxChaseHigh);
    EXPECT_EQ(logs[high].y, 150.0f);
    EXPECT_NE(logs[high + 298].vx, 0.0f);
    EXPECT_EQ(logs[high + 299].vx, 0.0f);  // its 300th frame up there: still
    const size_t landed = FirstPassIn(logs, BoxLanded);
    EXPECT_EQ(logs[landed - 1].y, 304.0f);
    for (size_t i = landed - 1; i < logs.size(); ++i) EXPECT_EQ(logs[i].stunned, 1) << i;
    EXPECT_EQ(logs[landed - 2].stunned, 0);
    EXPECT_EQ(screenShake.shakeAmplitude, 7);
    EXPECT_EQ(CountPlays(kSndEggBossJump), 1);
    EXPECT_EQ(CountPlays(kSndEggBossWallCrash), 1);
    FightPass();
    EXPECT_EQ(playerStatus.playerStunned, 0);
    // A hero in the air, air-dashing or hurt is not stunned by the landing.
    struct Case {
        const char* name;
        float velocityY;
        uint8_t airDashing, hurt;
    };
    for (const Case& c : {Case{"in the air", 1.0f, 0, 0}, Case{"air-dashing", 0.0f, 1, 0}, Case{"hurt", 0.0f, 0, 1}}) {
        ResetField();
        StartFight(83);
        Boss().aiState = BoxFall;
        Boss().y = 300.0f;
        hero.playerVelocityY = c.velocityY;
        playerStatus.airDashing = c.airDashing;
        playerStatus.playerHurt = c.hurt;
        FightPass();
        FightPass();
        EXPECT_EQ(Boss().aiState, BoxLanded) << c.name;
        EXPECT_EQ(playerStatus.playerStunned, 0) << c.name;
    }
}

// The middle shaggy egg of room 78 chases with inertia: from rest toward a
// hero on its right its speed grows by 220 px/s² (4.4 a pass) and stops
// growing once it has reached 300 at the start of a pass.
TEST_F(GuardiansTest, InertiaChaserGainsUpToItsCap) {
    StartFight(78);
    RoomEnemy& middle = field.roomEnemies[1];
    hero.playerX = 3000.0f;
    std::vector<float> speeds;
    for (int i = 0; i < 75; ++i) {
        FightPass();
        speeds.push_back(middle.vx);
    }
    EXPECT_NEAR(speeds[0], 4.4f, 1e-3);
    EXPECT_EQ(middle.sideFlag, 1);
    EXPECT_NEAR(speeds[67], 299.2f, 1e-2);
    EXPECT_NEAR(speeds[68], 303.6f, 1e-2);
    EXPECT_NEAR(speeds[69], 304.4f, 1e-2);
    EXPECT_NEAR(speeds[74], 304.4f, 1e-2);
}

// The placed kingdom pizza loops in 181 frames: 60 left at 3 px, 60 up and
// right, 60 down and right, a still frame, and it is back where it began.
TEST_F(GuardiansTest, LoopingFlierComesBackWhereItBegan) {
    RoomEnemy& e = PlaceEnemy(0, EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, 400.0f, 200.0f);
    e.ignoresTerrain = 1;
    e.nextShotTime = kNeverFires;
    FightPasses(60);
    EXPECT_EQ(e.x, 220.0f);
    EXPECT_EQ(e.y, 200.0f);
    FightPasses(60);
    EXPECT_EQ(e.x, 310.0f);
    EXPECT_EQ(e.y, 20.0f);
    FightPasses(60);
    EXPECT_EQ(e.x, 400.0f);
    EXPECT_EQ(e.y, 200.0f);
    EXPECT_EQ(e.aiTimer, 180);
    FightPass();
    EXPECT_EQ(e.x, 400.0f);
    EXPECT_EQ(e.aiTimer, 0);
}

// The placed core core hops toward the hero whenever the terrain pass has
// it standing; in the air it does nothing.
TEST_F(GuardiansTest, FacingHopperHopsTowardTheHeroFromTheGround) {
    RoomEnemy& e = PlaceEnemy(0, EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 400.0f, 284.0f);
    e.facing = 1;  // the hero is on its left
    field.enemyOnGround[0] = 1;
    RunEnemyPass(0);
    EXPECT_EQ(e.vx, -60.0f);
    EXPECT_EQ(e.vy, -120.0f);
    EXPECT_EQ(field.enemyJumping[0], 1);
    EXPECT_EQ(field.enemyOnGround[0], 0);
    e.vx = 5.0f;
    hero.playerX = 600.0f;
    RunEnemyPass(1);  // in the air: nothing; then turned toward the hero
    EXPECT_EQ(e.vx, 5.0f);
    EXPECT_EQ(e.facing, 0);
    field.enemyOnGround[0] = 1;
    RunEnemyPass(2);
    EXPECT_EQ(e.vx, 60.0f);
}

// Kinds 40 and 49 stand still while hurt; kind 41 chases on.
TEST_F(GuardiansTest, LateMoversPauseWhileHurtButTheOgreEgg) {
    struct Case {
        int32_t kind, behaviour;
        bool moves;
    };
    for (const Case& c : {Case{EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, false},
                          Case{EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, false},
                          Case{EnemyKind::OgreEgg, EnemyBehaviour::InertiaChaser, true}}) {
        ResetField();
        RoomEnemy& e = PlaceEnemy(0, c.kind, c.behaviour, 400.0f, 284.0f);
        e.hurt = 1;
        e.nextShotTime = kNeverFires;
        field.enemyOnGround[0] = 1;
        RunEnemyPass(0);
        const bool moved = e.aiTimer != 0 || e.vx != 0.0f || e.vy != 0.0f;
        EXPECT_EQ(moved, c.moves) << c.kind;
    }
}

// The ninja's round: it rises above the view (27 passes from y 208), drops
// at the left end (35 passes falling, 40 on the floor), rises (35), drops
// at the right end, rises, drops at an end chosen at random (30 on the
// floor), floods the screen for 250 frames, hides for 80, drops again at a
// random end after 40 frames (63 passes), stands 60 frames and starts
// again.
TEST_F(GuardiansTest, NinjaDropsAtBothEndsThenFlashes) {
    StartFight(84);
    struct Step {
        int32_t state, sub;
        int passes;
    };
    std::vector<Step> steps;
    std::vector<float> dropX;
    int32_t chosenEnd = -1;  // as it stood at the third drop
    for (int i = 0; i < 2000; ++i) {
        const int32_t state = Boss().aiState;
        const int32_t sub = state == NinjaDrops ? Boss().aiTimer : 0;
        const PassLog log = FightPass();
        if (steps.empty() || steps.back().state != state || steps.back().sub != sub) {
            steps.push_back(Step{state, sub, 0});
        }
        steps.back().passes += 1;
        if (state == NinjaDrops && Boss().aiTimer != sub && (sub % 2 == 0)) {
            dropX.push_back(log.x);
            chosenEnd = ninjaFlash.bossSideChoice;
        }
        if (state == NinjaLanded && Boss().aiState == NinjaDrops) break;
    }
    const Step expected[] = {
        {NinjaDrops, NinjaRiseFirst, 27},  {NinjaDrops, NinjaFallLeft, 75},  {NinjaDrops, NinjaRiseSecond, 35},
        {NinjaDrops, NinjaFallRight, 75},  {NinjaDrops, NinjaRiseThird, 35}, {NinjaDrops, NinjaFallChosen, 65},
        {NinjaFlash, 0, 250},              {NinjaParked, 0, 80},             {NinjaDropOnChoice, 0, 63},
        {NinjaLanded, 0, 60},
    };
    ASSERT_EQ(steps.size(), std::size(expected));
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].state, expected[i].state) << i;
        EXPECT_EQ(steps[i].sub, expected[i].sub) << i;
        EXPECT_EQ(steps[i].passes, expected[i].passes) << i;
    }
    // The first drop at the left end, the second at the right.
    ASSERT_EQ(dropX.size(), 3u);
    EXPECT_EQ(dropX[0], 80.0f);
    EXPECT_EQ(dropX[1], 560.0f);
    EXPECT_EQ(dropX[2], chosenEnd == 1 ? 560.0f : 80.0f);
    EXPECT_EQ(Boss().y, 288.0f);
    EXPECT_EQ(ninjaFlash.flashLevel, 0);
}

// The flash: its colour index (0 red, 1 blue, 2 yellow) in aiTimer; the
// level climbs 2 a frame to 250 over 125 frames and falls back; each frame
// a box over the screen at alpha 170 in its colour, blending off again.
TEST_F(GuardiansTest, NinjaFlashClimbsAndFallsInItsColour) {
    StartFight(84);
    Boss().aiState = NinjaFlash;
    Boss().aiTimer = NinjaFlashBlue;
    Boss().nextShotTime = kNeverFires;
    auto boxes = BoxesOver(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(static_cast<unsigned>(boxes[0].c), GetColor(0, 0, 2));
    EXPECT_EQ(boxes[0].blendMode, 1);
    EXPECT_EQ(boxes[0].blendParam, 170);
    EXPECT_EQ(boxes[0].a, 640);
    EXPECT_EQ(ninjaFlash.flashColours[NinjaFlashYellow], GetColor(2, 2, 0));
    FightPasses(124);
    EXPECT_EQ(ninjaFlash.flashLevel, 250);
    FightPasses(125);
    EXPECT_EQ(ninjaFlash.flashLevel, 0);
    EXPECT_EQ(Boss().aiState, NinjaParked);
    EXPECT_EQ(ninjaFlash.flashColours[NinjaFlashRed], 0u);
    // A colour index no flash has draws no box.
    Boss().aiState = NinjaFlash;
    Boss().aiTimer = 5;
    Boss().aiCount = 0;
    EXPECT_TRUE(BoxesOver(1).empty());
}

// The guard robot's round: 30 frames, a lap of 58 + 31 + 70 + 31 + 70
// passes from x 500, 150 frames of bombs, 240 of rings (rising 5 px a pass
// for 30), the arc to the right wall (112 passes), 240 of spray, 240 of
// slow shots, 240 creeping left, 240 flickering, the drop to the middle
// (from frame 45: 69 passes), the charge (150 steps of the circle on the
// even passes), the overlay (124 in, 125 out), 180 frames of rest and the
// lap back (36 + 31 + 70 + 31 + 70 from x 316).
TEST_F(GuardiansTest, GuardRobotRunsItsLapsAndBlasts) {
    StartFight(86);
    const auto logs = FightThroughStates(14, 6000);
    const auto runs = Runs(logs);
    const std::vector<int32_t> states = StatesFromTo(LapWait, LapRunBack);
    ASSERT_EQ(States(runs), states);
    const int expected[] = {30, 260, 150, 240, 112, 240, 240, 240, 240, 69, -1, 249, 180, 238};
    for (int32_t s = LapWait; s <= LapRunBack; ++s) {
        if (expected[s] >= 0) {
            EXPECT_EQ(runs[s].passes, expected[s]) << "state " << s;
        }
    }
    const size_t charge = FirstPassIn(logs, LapCharge);
    EXPECT_EQ(runs[LapCharge].passes, logs[charge].frame % 2 == 0 ? 299 : 300);
    EXPECT_EQ(logs[FirstPassIn(logs, LapArcRight) - 1].y, 456.0f - 150.0f);
    EXPECT_EQ(logs[FirstPassIn(logs, LapSpray) - 1].x, 599.0f);
    EXPECT_EQ(logs[FirstPassIn(logs, LapFlicker) - 1].x, 41.0f);
    EXPECT_EQ(logs[charge - 1].x, 316.0f);
    EXPECT_EQ(logs[charge - 1].y, 456.0f);
    // Stunned from the landing through the charge's 60th pass.
    for (size_t i = charge - 1; i < charge + 60; ++i) EXPECT_EQ(logs[i].stunned, 1) << i;
    EXPECT_EQ(logs[charge + 60].stunned, 0);
    // The flicker's heights lie in 213..456.
    for (size_t i = FirstPassIn(logs, LapFlicker); i + 1 < FirstPassIn(logs, LapDropToMiddle); ++i) {
        EXPECT_GE(logs[i].y, 213.0f);
        EXPECT_LE(logs[i].y, 456.0f);
    }
    EXPECT_EQ(Boss().x, 599.0f);
    EXPECT_EQ(Boss().y, 456.0f);
}

// The blast: the charge's circle at the middle of the floor shrinks on the
// even passes; as it closes one white frame, a shake of 250 frames by 6 px,
// the first 400 bullets cleared; then the yellow overlay fades in to alpha
// 125 and out again.
TEST_F(GuardiansTest, GuardRobotBlastsWithAWhiteFrameAndAYellowOverlay) {
    StartFight(86);
    Boss().aiState = LapCharge;
    Boss().aiTimer = 70;
    Boss().aiCount = 2;
    Boss().x = 316.0f;
    frameCounter = 8;
    for (int slot : {0, 399, 400}) {
        field.enemyBullets[slot] = EnemyBullet{};
        field.enemyBullets[slot].active = 1;
        field.enemyBullets[slot].x = 100.0f;
        field.enemyBullets[slot].y = 100.0f;
    }
    HeadlessSetRecordMask(kRecordImage);
    FightPass();  // 2 -> 1 on an even pass
    FightPass();  // odd: nothing
    std::vector<HeadlessCall> circles;
    for (const HeadlessCall& c : HeadlessCalls()) {
        if (c.call == "DrawCircle") circles.push_back(c);
    }
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].a, 1);
    EXPECT_EQ(circles[0].x, 316);
    EXPECT_EQ(circles[0].y, 456);
    const auto blast = BoxesOver(1);
    ASSERT_EQ(blast.size(), 1u);
    EXPECT_EQ(static_cast<unsigned>(blast[0].c), GetColor(255, 255, 255));
    EXPECT_EQ(blast[0].blendMode, 0);
    EXPECT_EQ(Boss().aiState, LapBlast);
    EXPECT_EQ(screenShake.shakeAmplitude, 6);
    EXPECT_EQ(field.enemyBullets[0].active, 0);
    EXPECT_EQ(field.enemyBullets[399].active, 0);
    EXPECT_EQ(field.enemyBullets[400].active, 1);
    std::vector<int> alphas;
    for (const HeadlessCall& box : BoxesOver(249)) {
        EXPECT_EQ(static_cast<unsigned>(box.c), GetColor(255, 255, 0));
        alphas.push_back(box.blendParam);
    }
    ASSERT_EQ(alphas.size(), 249u);
    EXPECT_EQ(alphas.front(), 2);
    EXPECT_EQ(alphas[123], 125);
    EXPECT_EQ(alphas[124], 124);
    EXPECT_EQ(alphas.back(), 0);
    EXPECT_EQ(Boss().aiState, LapRest);
}
