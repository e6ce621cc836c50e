// The bosses of stage 17: the grid runner of room 97, the band swimmer of
// room 98 and the spider of room 102, each through its states from its
// set-up with the pass counts its rules give.
#include <cmath>

#include "action/bosses/band_swimmer.h"
#include "action/bosses/crusher.h"
#include "action/bosses/grid_runner.h"
#include "boss_fight_fixture.h"
#include "dxlib.h"
#include "frame/random.h"

namespace {

class Stage17Test : public BossFightTest {};

struct Point {
    float x, y;
    bool operator==(const Point&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

}  // namespace

// The grid runner waits 90 frames parked above the view at (320, -320),
// then runs one of its eight paths chosen at random (never the wait
// itself) with the warp sound.
TEST_F(Stage17Test, GridRunnerWaitsAboveTheViewThenPicksAPath) {
    HeadlessSetRecordMask(kRecordSound);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        ResetField();
        HeadlessClearCalls();
        GiveSound(kSndWarp);
        randomState = seed;
        randomSeeded = 1;
        StartFight(97);
        const auto logs = FightThroughStates(1, 200);
        ASSERT_EQ(logs.size(), 90u);
        EXPECT_EQ(logs[0].x, 320.0f);
        EXPECT_EQ(logs[0].y, -320.0f);
        EXPECT_GE(Boss().aiState, GridSnakeTopLeft);
        EXPECT_LE(Boss().aiState, GridSweepRightDown);
        EXPECT_EQ(Boss().aiTimer, 0);
        EXPECT_EQ(CountPlays(kSndWarp), 1);
    }
}

// Each path, 7 px a pass: the corners it turns at (one warp sound each)
// and the passes it takes before it waits again. A snake from the left
// (-80): 95 + 20 + 76 + 20 + 76 + 20 + 95 passes; from the right (720):
// 96 + 20 + 76 + 20 + 76 + 20 + 96; a sweep takes 115 passes a row and
// jumps back to the start side on the next row.
TEST_F(Stage17Test, GridRunnerPathsTurnAtTheGrid) {
    struct Case {
        int32_t state;
        std::vector<Point> turns;  // where it stands after each leg or sweep
        int passes;
    };
    const Case cases[] = {
        {GridSnakeTopLeft,
         {{581, 116}, {581, 253}, {52, 253}, {52, 390}, {581, 390}, {581, 527}, {-80, 527}},
         402},
        {GridSnakeTopRight,
         {{52, 116}, {52, 253}, {581, 253}, {581, 390}, {52, 390}, {52, 527}, {720, 527}},
         404},
        {GridSnakeBottomLeft,
         {{581, 527}, {581, 390}, {52, 390}, {52, 253}, {581, 253}, {581, 116}, {-80, 116}},
         402},
        {GridSnakeBottomRight,
         {{52, 527}, {52, 390}, {581, 390}, {581, 253}, {52, 253}, {52, 116}, {720, 116}},
         404},
        {GridSweepLeftUp, {{720, 390}, {720, 253}, {720, 116}, {-80, 116}}, 460},
        {GridSweepLeftDown, {{720, 253}, {720, 390}, {720, 527}, {-80, 527}}, 460},
        {GridSweepRightUp, {{-80, 390}, {-80, 253}, {-80, 116}, {720, 116}}, 460},
        {GridSweepRightDown, {{-80, 253}, {-80, 390}, {-80, 527}, {720, 527}}, 460},
    };
    for (const Case& c : cases) {
        ResetField();
        StartFight(97);
        Boss().aiState = c.state;
        std::vector<Point> turns;
        int passes = 0;
        while (Boss().aiState == c.state && passes < 1000) {
            const int32_t leg = Boss().aiCount;
            FightPass();
            ++passes;
            if (Boss().aiCount != leg || Boss().aiState != c.state) turns.push_back(Point{Boss().x, Boss().y});
        }
        EXPECT_EQ(turns, c.turns) << "state " << c.state;
        EXPECT_EQ(passes, c.passes) << "state " << c.state;
        EXPECT_EQ(Boss().aiState, GridWait);
        EXPECT_EQ(Boss().aiCount, 0);
    }
}

// The band test: down from 300 band 1 (300..320) is met in the first pass
// and band 3 (515..535) after 144; up from 520 band 3 in the first pass and
// band 1 after 134; band 2 (435..455) after 90 down and 44 up.
TEST_F(Stage17Test, BandSwimmerMeetsItsBand) {
    struct Case {
        int32_t state;
        float y;
        int32_t band;
        int passes;
    };
    const Case cases[] = {
        {BandSinkToBand, 300.0f, 1, 1},  {BandSinkToBand, 300.0f, 3, 144}, {BandSinkToBand, 300.0f, 2, 90},
        {BandRiseToBand, 520.0f, 3, 1},  {BandRiseToBand, 520.0f, 1, 134}, {BandRiseToBand, 520.0f, 2, 44},
    };
    for (const Case& c : cases) {
        ResetField();
        StartFight(98);
        Boss().aiState = c.state;
        Boss().y = c.y;
        Boss().aiCount = c.band;
        Boss().nextShotTime = kNeverFires;
        int passes = 0;
        while (Boss().aiState == c.state && passes < 500) {
            FightPass();
            ++passes;
        }
        EXPECT_EQ(passes, c.passes) << "state " << c.state << " band " << c.band;
    }
}

// The band swimmer's round from its set-up at (538, 448): down to 520 (48
// passes), up to 300 (147), down to its band, the dash left to x 100 (88),
// up to 300, down to 520 (147), up to its band, the dash right to 538 (88).
TEST_F(Stage17Test, BandSwimmerSinksRisesAndDashes) {
    StartFight(98);
    Boss().nextShotTime = kNeverFires;
    const auto logs = FightThroughStates(8, 3000);
    const auto runs = Runs(logs);
    const std::vector<int32_t> states = StatesFromTo(BandSink, BandDashRight);
    ASSERT_EQ(States(runs), states);
    EXPECT_EQ(runs[BandSink].passes, 48);
    EXPECT_EQ(runs[BandRise].passes, 147);
    EXPECT_EQ(runs[BandDashLeft].passes, 88);
    EXPECT_EQ(runs[BandSinkLeft].passes, 147);
    EXPECT_EQ(runs[BandDashRight].passes, 88);
    EXPECT_EQ(logs[FirstPassIn(logs, BandRiseLeft) - 1].x, 100.0f);
    EXPECT_EQ(Boss().x, 538.0f);
    // The rises to the top and the sinks to the bottom are exact.
    EXPECT_EQ(logs[FirstPassIn(logs, BandSinkToBand) - 1].y, 300.0f);
    EXPECT_EQ(logs[FirstPassIn(logs, BandRiseToBand) - 1].y, 520.0f);
}

// The spider's round, the hero standing at x 300 (left of it): to the left
// end and up under the ceiling (195 + 53 passes), the patrol of 539 passes,
// to the middle (49), the plunger down (38) and the stomp (22) that stuns a
// standing hero until the stomped state's 200th pass; back up (477), the
// patrol with the bob until frame 1100 and a landing (1166), to a side and
// up again (193), following the hero for 539 passes and charging (150
// steps on the even passes), the plunger down (32), the sweep (314), the
// drop (118 + 29), the lift (248) and the settle (164).
TEST_F(Stage17Test, SpiderGoesThroughItsRound) {
    StartFight(102);
    Boss().nextShotTime = kNeverFires;
    const RoomEnemy& plunger = field.roomEnemies[1];
    const RoomEnemy& crusher = field.roomEnemies[2];
    std::vector<PassLog> logs;
    std::vector<float> crusherY;
    while (logs.size() < 8000) {
        const int32_t before = Boss().aiState;
        logs.push_back(FightPass());
        crusherY.push_back(crusher.y);
        // The parts stand on the body's x as it was when the pass began.
        EXPECT_EQ(plunger.x, crusher.x);
        if (before == CrusherSettle && Boss().aiState == CrusherClimb) break;
    }
    const auto runs = Runs(logs);
    const std::vector<int32_t> states = StatesFromTo(CrusherClimb, CrusherSettle);
    ASSERT_EQ(States(runs), states);
    const int expected[] = {248, 648, 477, 1166, 193, -1, 32, 314, 147, 248, 164};
    for (int32_t s = CrusherClimb; s <= CrusherSettle; ++s) {
        if (expected[s] >= 0) {
            EXPECT_EQ(runs[s].passes, expected[s]) << "state " << s;
        }
    }
    const size_t charge = FirstPassIn(logs, CrusherCharge) + 539;
    EXPECT_EQ(runs[CrusherCharge].passes, 539 + (logs[charge].frame % 2 == 0 ? 299 : 300));
    // The stomp lands in the middle, on the floor.
    const size_t stomped = FirstPassIn(logs, CrusherStomped);
    EXPECT_EQ(logs[stomped - 1].x, 320.0f);
    EXPECT_EQ(logs[stomped - 1].y, 370.0f);
    EXPECT_EQ(logs[stomped - 2].stunned, 0);
    for (size_t i = stomped - 1; i < stomped + 199; ++i) EXPECT_EQ(logs[i].stunned, 1) << i;
    EXPECT_EQ(logs[stomped + 199].stunned, 0);
    // The crusher stands on the floor (y 267) exactly while the sweep runs.
    for (size_t i = 0; i < logs.size(); ++i) {
        EXPECT_EQ(crusherY[i] == 267.0f, logs[i].state == CrusherSweep) << "pass " << i;
    }
    // Back to the start of the round.
    EXPECT_EQ(Boss().y, 370.0f);
    EXPECT_EQ(plunger.y, 250.0f);
    EXPECT_EQ(crusher.y, 1000.0f);
}

// On the first frame of the climb, the climb before the charge and the
// sweep the spider makes for the hero's side; with the hero exactly at its
// x it goes left.
TEST_F(Stage17Test, SpiderMakesForTheHerosSideAndLeftWhenLevel) {
    struct Case {
        int32_t state;
        float heroX;
        int32_t side;  // aiCount
    };
    for (const Case& c : {Case{CrusherClimb, 500.0f, 0}, Case{CrusherClimb, 501.0f, 1},
                          Case{CrusherClimbFast, 500.0f, 0}, Case{CrusherSweep, 500.0f, 0},
                          Case{CrusherSweep, 600.0f, 1}}) {
        ResetField();
        StartFight(102);
        Boss().nextShotTime = kNeverFires;
        Boss().aiState = c.state;
        hero.playerX = c.heroX;
        FightPass();
        EXPECT_EQ(Boss().aiCount, c.side) << c.state << " " << c.heroX;
    }
    // And it moves that way: 2 px a pass in the climb.
    ResetField();
    StartFight(102);
    hero.playerX = 500.0f;
    FightPass();
    EXPECT_EQ(Boss().x, 498.0f);
}

// The sweep: 59 still passes, then the homing sound, the white flash fading
// from 254 a pass at a time while the body runs 8 px a pass to its wall,
// blending off after each box.
TEST_F(Stage17Test, SpiderSweepFadesItsFlash) {
    StartFight(102);
    Boss().nextShotTime = kNeverFires;
    Boss().aiState = CrusherSweep;
    hero.playerX = 600.0f;
    HeadlessSetRecordMask(kRecordImage);
    std::vector<HeadlessCall> boxes;
    for (int i = 0; i < 61; ++i) {
        HeadlessClearCalls();
        FightPass();
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawBox") boxes.push_back(c);
        }
    }
    HeadlessSetRecordMask(0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].blendParam, 254);
    EXPECT_EQ(boxes[1].blendParam, 253);
    EXPECT_EQ(boxes[0].blendMode, 1);
    EXPECT_EQ(static_cast<unsigned>(boxes[0].c), GetColor(255, 255, 255));
    EXPECT_EQ(Boss().x, 516.0f);
}
