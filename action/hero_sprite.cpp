// The hero's picture, the room foreground and the water overlay.
//
// Every hero image is drawn at the hero's world position plus the screen
// shake, minus the camera, truncated to whole screen pixels, unscaled,
// unturned, transparent and mirrored while the hero faces left. Which frame
// follows from the scene, the hurt blink, the attack pose, whether the hero
// stands (this frame's landing and not jumping) and, for the standing pose,
// a few story moments of the events.
#include "action/hero_sprite.h"

#include <cmath>

#include "action/player_move.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/field.h"
#include "world/room_loader.h"

namespace {

// A frame velocity or motion below this counts as none.
constexpr float kStillEpsilon = 1e-10f;
// The running cycle changes frame every 83.333 ms, the story poses' cycle
// 10 times a second; the attack pose alternates every 83.333 ms with the
// gun, 166.667 ms with the stone and 250 ms with the other weapons.
constexpr double kRunFramePeriod = 83.333;
constexpr float kStoryRunFps = 10.0f;
constexpr double kAttackPeriodGun = 83.333;
constexpr double kAttackPeriodStone = 166.667;
constexpr double kAttackPeriodOther = 250.0;

// After-images behind a dashing hero (by his motion) and behind the sword
// special's dash (by his facing), in pixels.
constexpr float kDashTrail[3] = {16.0f, 32.0f, 48.0f};
constexpr float kSwordTrail[4] = {10.0f, 25.0f, 45.0f, 70.0f};

// ---- The standing pose of the story moments ----------------------------

enum StandingPoseKind : uint8_t {
    PoseHidden = 0,              // no hero; the foreground is drawn as usual
    PoseHiddenNoForeground = 1,  // no hero and no foreground step
    PoseRunning = 2,             // frames 0..3 at 10 frames per second
    PoseFrame = 3,               // one frame
};

constexpr int16_t kAny = -1;
constexpr int16_t kStepMax = 32767;

// One story moment: the room, and optionally the stage, two flags and a
// range of event steps (with one step left out). Constant data, first match
// wins; anything else stands in frame 4.
struct StandingPoseRow {
    int16_t room;
    int16_t stage;          // kAny for every stage
    int16_t flag;           // kAny for none
    uint8_t flagValue;
    int16_t flag2;
    uint8_t flag2Value;
    int16_t stepLow;        // inclusive; kAny with stepHigh kAny for every step
    int16_t stepHigh;
    int16_t stepLeftOut;    // kAny for none
    StandingPoseKind kind;
    int8_t frame;
};

constexpr StandingPoseRow kStandingPoses[] = {
    {2, kAny, StoryFlag::TrialEndSeen, 1, StoryFlag::VillageMeetingSeen, 0, kAny, kAny, kAny, PoseHidden, 0},
    {137, kAny, StoryFlag::ThroneRescueSeen, 0, kAny, 0, kAny, kAny, kAny, PoseHiddenNoForeground, 0},
    {170, kAny, StoryFlag::LastHallDefeatShown, 1, StoryFlag::FinalFormsAfterSeen, 0, 16, kStepMax, kAny, PoseHiddenNoForeground, 0},
    {171, kAny, StoryFlag::LastBattleBegun, 0, kAny, 0, kAny, kAny, kAny, PoseHiddenNoForeground, 0},
    {33, kAny, kAny, 0, kAny, 0, 54, 54, kAny, PoseRunning, 0},
    {33, kAny, kAny, 0, kAny, 0, 17, 17, kAny, PoseFrame, HeroAttackA},
    {33, kAny, kAny, 0, kAny, 0, 18, 19, kAny, PoseFrame, HeroAttackB},
    {70, kAny, StoryFlag::TrialEndSeen, 0, kAny, 0, 78, 78, kAny, PoseRunning, 0},
    {70, kAny, kAny, 0, kAny, 0, 86, kStepMax, 100, PoseFrame, HeroDefeated},
    {135, 19, StoryFlag::WarriorIntroSeen, 0, kAny, 0, 1, 1, kAny, PoseRunning, 0},
    {135, 19, StoryFlag::WarriorIntroSeen, 0, kAny, 0, 17, 17, kAny, PoseFrame, HeroAttackB},
    {135, 19, StoryFlag::WarriorIntroSeen, 0, kAny, 0, 18, 18, kAny, PoseFrame, HeroAttackA},
    {140, 21, StoryFlag::HangarSceneSeen, 0, kAny, 0, 1, 1, kAny, PoseRunning, 0},
};

bool FlagIs(int16_t flag, uint8_t value) {
    return flag == kAny || gameState.eventFlags[flag] == value;
}

bool PoseRowHolds(const StandingPoseRow& row) {
    if (gameState.roomId != row.room) return false;
    if (row.stage != kAny && gameState.storyStage != row.stage) return false;
    if (!FlagIs(row.flag, row.flagValue) || !FlagIs(row.flag2, row.flag2Value)) return false;
    const int32_t step = eventState.eventStep;
    if (row.stepLow != kAny && (step < row.stepLow || step > row.stepHigh)) return false;
    return row.stepLeftOut == kAny || step != row.stepLeftOut;
}

const StandingPoseRow* FindStandingPose() {
    for (const StandingPoseRow& row : kStandingPoses) {
        if (PoseRowHolds(row)) return &row;
    }
    return nullptr;
}

// ---- Drawing -----------------------------------------------------------

const int32_t* HeroFrames() {
    return playerFormFrames[HeroForm()];
}

// One frame offset by (dx, dy) from the hero; `shaken` adds the shake.
void DrawHeroFrame(int32_t frame, float dx, float dy, bool shaken) {
    float x = hero.playerX + dx;
    float y = hero.playerY + dy;
    if (shaken) {
        x += static_cast<float>(screenShake.shakeOffsetX);
        y += static_cast<float>(screenShake.shakeOffsetY);
    }
    DrawRotaGraph(WorldToScreenX(x), WorldToScreenY(y), 1.0, 0.0, HeroFrames()[frame], 1, hero.playerFacing);
}

// Frames first..first+count-1 chosen by the clock, through the animated draw.
void DrawHeroAnimated(int32_t first, int32_t count, float fps, float dy) {
    DrawAnimAtWorld(hero.playerX + static_cast<float>(screenShake.shakeOffsetX), hero.playerY + static_cast<float>(screenShake.shakeOffsetY) + dy,
                    hero.playerFacing, HeroFrames() + first, count, fps, 1.0, 0.0);
}

// A stunned hero shakes up and down by up to 4 pixels.
float StunJitter() {
    if (playerStatus.playerStunned == 0) return 0.0f;
    return static_cast<float>(GetRand(10000) * 8 / 10000.0 - 4.0);
}

void DrawTrail(int32_t frame, const float* offsets, int32_t count, float direction) {
    for (int32_t i = 0; i < count; ++i) DrawHeroFrame(frame, direction * offsets[i], 0.0f, true);
}

// Behind the direction of motion: left of a hero running right, right of
// one running left, nowhere at speed 0.
void DrawDashTrail(int32_t frame) {
    if (frameCounter % 2 != 0 || hero.playerSpeedX == 0.0f) return;
    DrawTrail(frame, kDashTrail, 3, hero.playerSpeedX > 0.0f ? -1.0f : 1.0f);
}

bool SwordSpecialRuns() {
    return playerStatus.specialActive != 0 && HeroForm() == PlayerForm::Samurai;
}

void DrawAttackPose(bool hurt) {
    const int32_t form = HeroForm();
    double period = kAttackPeriodOther;
    if (form == PlayerForm::Western) period = kAttackPeriodGun;
    if (form == PlayerForm::Primitive) period = kAttackPeriodStone;
    const int32_t frame = HeroAttackA + static_cast<int32_t>(ReadClock() / period) % 2;
    if (!hurt && playerStatus.airDashing != 0 && !SwordSpecialRuns()) DrawDashTrail(HeroAttackB);
    if (hurt && SwordSpecialRuns()) DrawTrail(frame, kSwordTrail, 4, hero.playerFacing == 0 ? -1.0f : 1.0f);
    DrawHeroFrame(frame, 0.0f, 0.0f, true);
    playerStatus.attackPose += 1;
    if (playerStatus.attackPose > kAttackPoseFrames) playerStatus.attackPose = 0;
}

void DrawRunningCycle(float jitter) {
    const int32_t frame = HeroRunFirst + static_cast<int32_t>(ReadClock() / kRunFramePeriod) % 4;
    DrawHeroFrame(frame, 0.0f, jitter, true);
}

bool Moving(float value) {
    return std::fabs(value) >= kStillEpsilon;
}

// The blinking hero of the even frames: no stun jitter, no story poses, and
// on the ground the running cycle follows the vertical frame velocity.
void DrawHurtHero(bool standing) {
    if (playerStatus.attackPose > 0) {
        DrawAttackPose(true);
    } else if (standing) {
        if (eventState.talkStarted != 0) {
            DrawHeroFrame(HeroTalking, 0.0f, 0.0f, true);
        } else if (playerStatus.playerSliding != 0) {
            DrawHeroFrame(HeroSliding, 0.0f, 0.0f, true);
        } else if (std::fabs(frameMotion.vy) > kStillEpsilon) {
            DrawRunningCycle(0.0f);
        } else {
            DrawHeroFrame(HeroStand, 0.0f, 0.0f, true);
        }
    } else {
        DrawHeroFrame(Moving(hero.playerMoveX) ? HeroAirMoving : HeroAirStill, 0.0f, 0.0f, true);
    }
}

ForegroundRule DrawStandingPose() {
    const float jitter = StunJitter();
    const StandingPoseRow* row = FindStandingPose();
    if (row == nullptr) {
        DrawHeroAnimated(HeroStand, 1, 1.0f, jitter);
        return DrawForegroundAfterHero;
    }
    switch (row->kind) {
    case PoseHidden: return DrawForegroundAfterHero;
    case PoseHiddenNoForeground: return SkipForeground;
    case PoseRunning: DrawHeroAnimated(HeroRunFirst, 4, kStoryRunFps, jitter); break;
    case PoseFrame: DrawHeroAnimated(row->frame, 1, 1.0f, jitter); break;
    }
    return DrawForegroundAfterHero;
}

ForegroundRule DrawStandingHero() {
    if (eventState.talkStarted != 0) {
        DrawHeroFrame(HeroTalking, 0.0f, 0.0f, true);
    } else if (playerStatus.playerSliding != 0) {
        DrawHeroFrame(HeroSliding, 0.0f, 0.0f, true);
    } else if (std::fabs(frameMotion.vx) > kStillEpsilon) {
        DrawRunningCycle(StunJitter());
    } else {
        return DrawStandingPose();
    }
    return DrawForegroundAfterHero;
}

ForegroundRule DrawAirborneHero() {
    if (playerStatus.airDashing != 0) {
        DrawDashTrail(HeroAttackA);
        DrawHeroFrame(HeroAttackA, 0.0f, 0.0f, true);
        return DrawForegroundAfterHero;
    }
    // The hero is out of sight in these two story rooms until their events
    // bring him in.
    if ((gameState.roomId == 137 && gameState.eventFlags[StoryFlag::ThroneRescueSeen] == 0) ||
        (gameState.roomId == 171 && gameState.eventFlags[StoryFlag::LastBattleBegun] == 0)) {
        return SkipForeground;
    }
    const bool falling = hero.playerVelocityY == kDryMotion.fallLimit;
    DrawHeroFrame(Moving(hero.playerMoveX) && !falling ? HeroAirMoving : HeroAirStill, 0.0f, 0.0f, true);
    return DrawForegroundAfterHero;
}

// ---- Foreground and water ---------------------------------------------------

// The water box of a water room, world pixels, every edge inclusive.
// Constant data.
struct WaterRow {
    int16_t room;
    float left, right, surface, bottom;
};

constexpr WaterRow kWaterRooms[] = {
    {28, 0.0f, 1781.0f, 400.0f, 1000.0f}, {30, 0.0f, 2000.0f, 366.0f, 2000.0f}, {51, 0.0f, 2000.0f, 700.0f, 1000.0f},
    {53, 0.0f, 1000.0f, 480.0f, 1000.0f}, {94, 0.0f, 2517.0f, 514.0f, 700.0f},
};

constexpr int32_t kWaterAlpha = 100;
constexpr int32_t kWobbleFrames = 60;
constexpr int32_t kBubbleRise = 60;  // pixels before the bubble is parked
constexpr float kBubbleParkedY = -100.0f;

void DrawAtWorld(float x, float y, int32_t handle) {
    if (handle == 0) return;
    DrawRotaGraph(WorldToScreenX(x), WorldToScreenY(y), 1.0, 0.0, handle, 1, 0);
}

void DrawForegroundLayerOfRoom() {
    const int32_t room = gameState.roomId;
    const float shakeX = static_cast<float>(screenShake.shakeOffsetX);
    const float shakeY = static_cast<float>(screenShake.shakeOffsetY);
    for (const ForegroundRow& row : kForegrounds) {
        if (row.room != room) continue;
        int32_t handle = row.layer == LayerFront ? field.roomLayerFront : field.roomLayerB;
        DrawAtWorld(worldBounds.width / 2 + shakeX, worldBounds.height / 2 + shakeY + row.lift, handle);
    }
    // Room 171 while its last stage opens: three copies rise and wrap.
    if (room == kRisingCloudsRoom && gameState.eventFlags[StoryFlag::LastBattleBegun] == 1 &&
        eventState.eventStep < 5) {
        const int32_t t = frameCounter;
        DrawAtWorld(550.0f + shakeX, static_cast<float>(1110 - 6 * (t % 227)) + shakeY, field.roomLayerB);
        DrawAtWorld(900.0f + shakeX, static_cast<float>(1100 - 3 * (t % 454)) + shakeY, field.roomLayerB);
        DrawAtWorld(1050.0f + shakeX, static_cast<float>(1100 - 6 * (t % 227)) + shakeY, field.roomLayerB);
    }
}

void ParkBubble() {
    hero.bubbleY = kBubbleParkedY;
    hero.bubbleTimer = 0;
}

// The air bubble: placed at the hero under water, rising one pixel every
// second frame, parked after 60 pixels.
void UpdateAndDrawBubble(bool wasInWater) {
    if (!wasInWater) {
        ParkBubble();
        return;
    }
    if (hero.bubbleTimer == 0) {
        hero.bubbleX = hero.playerX;
        hero.bubbleY = hero.playerY;
    }
    if (frameCounter % 2 == 0) hero.bubbleTimer -= 1;
    if (hero.bubbleTimer <= -kBubbleRise) ParkBubble();
    float x = hero.bubbleX + static_cast<float>(screenShake.shakeOffsetX);
    float y = hero.bubbleY + static_cast<float>(hero.bubbleTimer) - 5.0f + static_cast<float>(screenShake.shakeOffsetY);
    DrawRotaGraph(WorldToScreenX(x), WorldToScreenY(y), 1.0, 0.0, ImageHandle(kImgBubble), 1, hero.playerFacing);
}

// The translucent box, its surface wobbling every 60 frames. Leaves the
// blending on for the caller.
void DrawWaterBox(const WaterRow& water) {
    const unsigned int colour = GetColor(112, 112, 255);
    SetDrawBlendMode(1, kWaterAlpha);
    if (frameCounter % kWobbleFrames == 0) hero.waterWobble = static_cast<float>(GetRand(10000) * 4 / 10000.0 - 2.0);
    DrawBox(WorldToScreenX(water.left), WorldToScreenY(water.surface + hero.waterWobble), WorldToScreenX(water.right),
            WorldToScreenY(water.bottom), colour, 1);
}

void DrawWater(const WaterRow& water) {
    const bool wasInWater = hero.inWater != 0;
    UpdateAndDrawBubble(wasInWater);
    DrawWaterBox(water);
    const bool nowInWater = water.left <= hero.playerX && hero.playerX <= water.right && water.surface <= hero.playerY &&
                            hero.playerY <= water.bottom;
    hero.inWater = nowInWater ? 1 : 0;
    // The bubble vanishes at the surface.
    if (hero.bubbleY + static_cast<float>(hero.bubbleTimer) <= water.surface) hero.bubbleY = kBubbleParkedY;
    SetDrawBlendMode(0, 0);
    if (nowInWater != wasInWater) PlayFieldSound(kSndSplash);
}

}  // namespace

ForegroundRule DrawHeroSprite() {
    if (sceneId == SceneId::GameOver) {
        // The defeated hero, without the shake.
        DrawHeroFrame(HeroDefeated, 0.0f, 0.0f, false);
        return DrawForegroundAfterHero;
    }
    const bool standing = frameMotion.standing != 0 && hero.playerJumping == 0;
    if (playerStatus.playerHurt != 0) {
        // A hurt hero blinks: nothing in odd frames.
        if (frameCounter % 2 == 0) DrawHurtHero(standing);
        return DrawForegroundAfterHero;
    }
    if (playerStatus.attackPose > 0) {
        DrawAttackPose(false);
        return DrawForegroundAfterHero;
    }
    return standing ? DrawStandingHero() : DrawAirborneHero();
}

void DrawRoomForegroundAndWater() {
    DrawForegroundLayerOfRoom();
    for (const WaterRow& water : kWaterRooms) {
        if (water.room == gameState.roomId) DrawWater(water);
    }
}

void DrawRoomForegroundLayer() {
    DrawForegroundLayerOfRoom();
}

void DrawRoomWaterBox() {
    for (const WaterRow& water : kWaterRooms) {
        if (water.room != gameState.roomId) continue;
        DrawWaterBox(water);
        SetDrawBlendMode(0, 0);
    }
}
