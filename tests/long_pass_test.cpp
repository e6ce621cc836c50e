// The hero against a wall and a floor in passes of 17, 25 and 30 ms.
//
// A pass may last up to 30 ms (after the status menu or a prompt closes, or
// on a machine that manages no more than 33 passes a second). The probes
// find only what touches the hero at the start of a pass, so a pass that
// moves him further than they reach must not carry him through the line
// that shorter passes would have stopped him at.
#include <cmath>

#include "field_fixture.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/field.h"

namespace {

// The hero's outermost probes stand 7 px beside his centre with a radius of
// 5: a wall closer than 12 px to his centre touches them.
constexpr float kReach = 12.0f;
constexpr float kWallX = 600.0f;
constexpr int32_t kFloorY = 300;
constexpr float kStandY = kFloorY - 16.0f;
constexpr float kDashY = 200.0f;  // an air dash starts 100 px above the floor
constexpr int kPasses = 40;
constexpr int kLengths[] = {17, 25, 30};

enum class Motion { Slide, AirDash, Knockback, DashWithKnockback };

const char* Name(Motion m) {
    switch (m) {
    case Motion::Slide: return "slide";
    case Motion::AirDash: return "air dash";
    case Motion::Knockback: return "knockback";
    case Motion::DashWithKnockback: return "air dash with knockback";
    }
    return "?";
}

// The hero right after the motion began, facing the wall at kWallX from
// x = kWallX - kReach - gap: a slide at 470 px/s on the floor, an air dash at
// 380 px/s (gravity off for 14 passes), a hit's knockback toward the wall
// (135 px/s falling by 5 a pass, and as much upwards), or both at once.
void StartMotion(Motion m, float gap) {
    hero.playerX = kWallX - kReach - gap;
    hero.playerFacing = 0;
    gameState.storyStage = 15;
    const bool dash = m == Motion::AirDash || m == Motion::DashWithKnockback;
    if (m == Motion::Slide) {
        hero.playerY = kStandY;
        playerStatus.playerSliding = 1;
        hero.slideFrames = 20;
        hero.jumpLatch = 1;
        hero.playerSpeedX = 470.0f;
    } else if (dash) {
        hero.playerY = kDashY;
        hero.playerJumping = 1;
        playerStatus.jumpCount = 1;
        playerStatus.airDashing = 1;
        hero.airDashCount = 1;
        hero.dashTapRight = 3;
        hero.dashTimer = 14;
        hero.playerSpeedX = 380.0f;
    } else {
        hero.playerY = kStandY;
    }
    if (m == Motion::Knockback || m == Motion::DashWithKnockback) {
        playerStatus.playerHurt = 1;
        playerStatus.knockbackActive = 1;
        playerStatus.knockbackSide = 1;
        hero.invincibleFrames = 90;
    }
}

struct Figures {
    float x, y;
};

class LongPassTest : public FieldTest {
protected:
    // Every pass from now on lasts `ms`, the first one included.
    static void UsePassLength(int ms) {
        HeadlessSetFrameStep(ms);
        frameDelta = static_cast<float>(ms / 1000.0);
        lastFrameClock = ReadClock();
    }

    // One row: the floor at kFloorY, the wall from the top of the room to
    // below the floor, the motion from `gap`, kPasses passes of `ms` with no
    // key held. The furthest x the hero reached at the end of any pass in
    // *furthest.
    static Figures RunRow(Motion m, float gap, int ms, float* furthest) {
        ResetField();
        AddLine(0, kFloorY, 4000, kFloorY);
        AddLine(static_cast<int32_t>(kWallX), 0, static_cast<int32_t>(kWallX), 479);
        UsePassLength(ms);
        StartMotion(m, gap);
        *furthest = hero.playerX;
        for (int pass = 0; pass < kPasses; ++pass) {
            Step();
            *furthest = std::fmax(*furthest, hero.playerX);
        }
        return Figures{hero.playerX, hero.playerY};
    }
};

// ---- Where 17 ms passes leave the hero ------------------------------------------
//
// Recorded from the game as it stood before long passes were split: a pass
// of 17 ms must still give every one of these bit for bit. (x, y) after
// kPasses passes, by gap 0..20 for the wall rows, by the fall's gap 0..20
// and by the number of passes Z is held, 1..30, for the floor rows.
const Figures kSlideAt17[] = {
    {529.690063f, 284.0f}, {528.690063f, 284.0f}, {527.690063f, 284.0f}, {526.690063f, 284.0f}, {525.690063f, 284.0f},
    {524.690063f, 284.0f}, {523.690063f, 284.0f}, {522.690063f, 284.0f}, {529.680054f, 284.0f}, {528.680054f, 284.0f},
    {527.680054f, 284.0f}, {526.680054f, 284.0f}, {525.680054f, 284.0f}, {524.680054f, 284.0f}, {523.680054f, 284.0f},
    {522.680054f, 284.0f}, {529.670044f, 284.0f}, {528.670044f, 284.0f}, {527.670044f, 284.0f}, {526.670044f, 284.0f},
    {525.670044f, 284.0f},
};
const Figures kAirDashAt17[] = {
    {528.245056f, 283.588959f}, {527.245056f, 283.588959f}, {526.245056f, 283.588959f}, {525.245056f, 283.588959f},
    {524.245056f, 283.588959f}, {523.245056f, 283.588959f}, {522.245056f, 283.588959f}, {527.875061f, 283.588959f},
    {526.875061f, 283.588959f}, {525.875061f, 283.588959f}, {524.875061f, 283.588959f}, {523.875061f, 283.588959f},
    {522.875061f, 283.588959f}, {528.590088f, 283.588959f}, {527.590088f, 283.588959f}, {526.590088f, 283.588959f},
    {525.590088f, 283.588959f}, {524.590088f, 283.588959f}, {523.590088f, 283.588959f}, {522.590088f, 283.588959f},
    {528.390137f, 283.588959f},
};
const Figures kKnockbackAt17[] = {
    {590.294983f, 283.670197f}, {589.294983f, 283.670197f}, {588.294983f, 283.670197f}, {589.505005f, 283.621918f},
    {588.505005f, 283.621918f}, {589.630005f, 284.444733f}, {588.630005f, 284.444733f}, {589.669983f, 284.173401f},
    {588.669983f, 284.173401f}, {589.625f, 284.183624f}, {588.625f, 284.183624f}, {589.494995f, 284.475342f},
    {588.494995f, 284.475342f}, {589.279968f, 285.048584f}, {588.279968f, 285.048584f}, {588.97998f, 283.348572f},
    {589.594971f, 284.28833f}, {588.594971f, 284.28833f}, {589.125f, 285.509613f}, {588.125f, 285.509613f},
    {588.570007f, 284.064606f},
};
const Figures kDashWithKnockbackAt17[] = {
    {530.540039f, 286.223969f}, {529.540039f, 286.223969f}, {528.540039f, 286.223969f}, {527.540039f, 286.223969f},
    {526.540039f, 286.223969f}, {525.540039f, 286.223969f}, {524.540039f, 286.223969f}, {523.540039f, 286.223969f},
    {522.540039f, 286.223969f}, {530.380066f, 284.013947f}, {529.380066f, 284.013947f}, {528.380066f, 284.013947f},
    {527.380066f, 284.013947f}, {526.380066f, 284.013947f}, {525.380066f, 284.013947f}, {524.380066f, 284.013947f},
    {523.380066f, 284.013947f}, {522.380066f, 284.013947f}, {530.220093f, 286.818939f}, {529.220093f, 286.818939f},
    {528.220093f, 286.818939f},
};
const Figures kFallAt17[] = {
    {500.0f, 287.929993f}, {500.0f, 286.929993f}, {500.0f, 285.929993f}, {500.0f, 284.929993f}, {500.0f, 283.929993f},
    {500.0f, 287.859985f}, {500.0f, 286.859985f}, {500.0f, 285.859985f}, {500.0f, 284.859985f}, {500.0f, 283.859985f},
    {500.0f, 287.789978f}, {500.0f, 286.789978f}, {500.0f, 285.789978f}, {500.0f, 284.789978f}, {500.0f, 283.789978f},
    {500.0f, 287.719971f}, {500.0f, 286.719971f}, {500.0f, 285.719971f}, {500.0f, 284.719971f}, {500.0f, 283.719971f},
    {500.0f, 287.649963f},
};
const Figures kJumpAt17[] = {
    {500.0f, 283.77359f}, {500.0f, 283.478485f}, {500.0f, 284.190552f}, {500.0f, 285.940399f}, {500.0f, 284.656525f},
    {500.0f, 283.790253f}, {500.0f, 283.341522f}, {500.0f, 283.310486f}, {500.0f, 283.697021f}, {500.0f, 284.441223f},
    {500.0f, 285.381958f}, {500.0f, 286.519226f}, {500.0f, 287.852997f}, {500.0f, 284.453278f}, {500.0f, 286.180084f},
    {500.0f, 283.173401f}, {500.0f, 285.293274f}, {500.0f, 287.60965f}, {500.0f, 285.192535f}, {500.0f, 283.052704f},
    {500.0f, 286.251648f}, {500.0f, 284.706604f}, {500.0f, 283.358093f}, {500.0f, 287.136078f}, {500.0f, 286.180573f},
    {500.0f, 285.421631f}, {500.0f, 284.859192f}, {500.0f, 284.654755f}, {500.0f, 285.054413f}, {500.0f, 285.646484f},
};

const Figures* At17(Motion m) {
    switch (m) {
    case Motion::Slide: return kSlideAt17;
    case Motion::AirDash: return kAirDashAt17;
    case Motion::Knockback: return kKnockbackAt17;
    case Motion::DashWithKnockback: return kDashWithKnockbackAt17;
    }
    return nullptr;
}

// Whatever the pass length, the hero never ends a pass beyond the wall.
// A slide or an air dash runs on until the wall touches his probes and
// bounces him back, so he comes within their reach of it and ends the run
// left of where he started. At 17 ms every row ends where it always did.
TEST_F(LongPassTest, SlidesDashesAndKnockbacksNeverEndBeyondAWall) {
    for (Motion m : {Motion::Slide, Motion::AirDash, Motion::Knockback, Motion::DashWithKnockback}) {
        for (int gap = 0; gap <= 20; ++gap) {
            for (int ms : kLengths) {
                SCOPED_TRACE(testing::Message() << Name(m) << ", gap " << gap << ", " << ms << " ms");
                const float start = kWallX - kReach - static_cast<float>(gap);
                float furthest = 0.0f;
                const Figures end = RunRow(m, static_cast<float>(gap), ms, &furthest);
                EXPECT_LT(furthest, kWallX);
                if (m != Motion::Knockback) {
                    EXPECT_GT(furthest, kWallX - kReach) << "the wall stopped him";
                    EXPECT_LT(end.x, start) << "and bounced him back";
                }
                if (ms == 17) {
                    EXPECT_EQ(end.x, At17(m)[gap].x);
                    EXPECT_EQ(end.y, At17(m)[gap].y);
                }
            }
        }
    }
}

// A fall at the full fall speed (290 px/s, 8.7 px in a pass of 30 ms) onto
// a floor from 0 to 20 px above the reach of his feet, and a jump with Z
// held for 1 to 30 passes: whatever the pass length, he lands on the floor
// and stands there, a foot probe touching it from above (his centre 10 to
// 17 px over it).
TEST_F(LongPassTest, FallsAndJumpsLandOnTheFloor) {
    auto expectStanding = [](const Figures& at17) {
        EXPECT_EQ(hero.playerJumping, 0);
        EXPECT_GT(hero.playerY, kFloorY - 17.0f);
        EXPECT_LT(hero.playerY, kFloorY - 10.0f);
        if (frameDelta == 0.017f) {
            EXPECT_EQ(hero.playerX, at17.x);
            EXPECT_EQ(hero.playerY, at17.y);
        }
    };
    for (int ms : kLengths) {
        for (int gap = 0; gap <= 20; ++gap) {
            SCOPED_TRACE(testing::Message() << "fall, gap " << gap << ", " << ms << " ms");
            ResetField();
            AddLine(0, kFloorY, 4000, kFloorY);
            UsePassLength(ms);
            hero.playerX = 500.0f;
            hero.playerY = kFloorY - 17.0f - static_cast<float>(gap);
            hero.playerJumping = 1;
            hero.playerVelocityY = 290.0f;
            StepFor(30);
            expectStanding(kFallAt17[gap]);
        }
        for (int held = 1; held <= 30; ++held) {
            SCOPED_TRACE(testing::Message() << "jump, Z held " << held << ", " << ms << " ms");
            ResetField();
            UsePassLength(ms);
            StandHeroOnFloor(500.0f, kFloorY);
            Step();
            StepFor(held, {LogicalButton::Z});
            StepFor(80);
            expectStanding(kJumpAt17[held - 1]);
        }
    }
}

}  // namespace
