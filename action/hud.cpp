// The HUD, in the screen's top-left corner.
//
// Hit points show as three digits and as a bar of one-pixel columns over a
// frame as wide as the maximum; coins as three digits; the special gauge as
// a bar of up to 100 columns that blinks when full. Nothing is drawn, and
// the gauge stands still, while an event runs.
#include "action/hud.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"

namespace {

// Where the parts go, in screen pixels.
constexpr int32_t kHpHundredsX = 60;    // tens at +10, ones at +20
constexpr int32_t kCoinHundredsX = 110;
constexpr int32_t kDigitsY = 44;
constexpr int32_t kBarLeft = 35;        // first column of every bar
constexpr int32_t kHpFrameY = 28;
constexpr int32_t kHpBarY = 30;
constexpr int32_t kGaugeFrameY = 15;
constexpr int32_t kGaugeBarY = 17;
// From this charge on a tick sounds every 20 frames.
constexpr int32_t kGaugeTickCharge = 60;
constexpr int32_t kGaugeTickFrames = 20;

void DrawDigit(int32_t x, int32_t digit) {
    DrawRotaGraph(x, kDigitsY, 1.0, 0.0, StripHandles(kImgDigits)[digit], 1, 0);
}

// Three digits, hundreds at `left`, leading zeros drawn.
void DrawCounter(int32_t left, int32_t value) {
    DrawDigit(left + 20, HudDigit(value, 0));
    DrawDigit(left + 10, HudDigit(value, 1));
    DrawDigit(left, HudDigit(value, 2));
}

void DrawColumns(int32_t count, int32_t y, int32_t handle) {
    for (int32_t i = 0; i < count; ++i) DrawGraph(kBarLeft + i, y, handle, 1);
}

void ChargeGauge() {
    if (IsButtonHeld(LogicalButton::X) && sceneId == SceneId::InGame) {
        hero.specialGauge += 1;
        if (gameState.storyStage >= kStageFastGauge) hero.specialGauge += 1;
        if (hero.specialGauge > kSpecialGaugeFull) hero.specialGauge = kSpecialGaugeFull;
    } else {
        // Only a release at full charge fires; any other release starts again.
        hero.specialGauge = hero.specialGauge == kSpecialGaugeFull ? 0 : kSpecialGaugeIdle;
    }
}

}  // namespace

int32_t HudDigit(int32_t value, int32_t place) {
    // Three places show the last three digits (ones, tens, hundreds) of
    // any count; hit points below 0 (the frame of a fatal hit, and the
    // game-over scene after it) show 000.
    if (value < 0) value = 0;
    int32_t divisor = place == 0 ? 1 : (place == 1 ? 10 : 100);
    return (value / divisor) % 10;
}

void DrawHud() {
    if (EventRuns()) return;
    const int32_t form = HeroForm();
    DrawGraph(0, 0, StripHandles(kImgHeroHudFace)[form], 1);
    DrawGraph(34, 39, ImageHandle(kImgHudHp), 1);
    DrawRotaGraph(97, 45, 0.6, 0.0, StripHandles(kImgCoin)[0], 1, 0);
    DrawCounter(kHpHundredsX, playerStatus.playerHp);
    int32_t coins = gameState.coinCount;
    DrawCounter(kCoinHundredsX, coins < 0 ? 0 : coins % 1000);
    DrawColumns(gameState.playerMaxHp, kHpFrameY, ImageHandle(kImgHudHpFrame));
    DrawColumns(playerStatus.playerHp, kHpBarY, ImageHandle(kImgHudHpBar));
    if (gameState.storyStage < kStageSpecialGauge) {
        hero.specialGauge = kSpecialGaugeIdle;
        return;
    }
    ChargeGauge();
    DrawColumns(kSpecialGaugeFull, kGaugeFrameY, ImageHandle(kImgHudSpecialFrame));
    if (hero.specialGauge >= kGaugeTickCharge && frameCounter % kGaugeTickFrames == 0) PlayFieldSound(kSndLifeChip);
    int32_t bar = ImageHandle(kImgHudSpecialBar);
    if (hero.specialGauge >= kSpecialGaugeFull) {
        bar = frameCounter % 2 == 0 ? ImageHandle(kImgHudSpecialBar2) : ImageHandle(kImgHudSpecialBar3);
    }
    DrawColumns(hero.specialGauge, kGaugeBarY, bar);
}
