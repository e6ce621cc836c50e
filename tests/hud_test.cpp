// The HUD: digits of hit points and coins, the HP bar over its frame, and
// the special gauge with its charging, release and blinking.
#include "action/hud.h"
#include "field_fixture.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"

namespace {

class HudTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        for (ImageId id : {kImgDigits, kImgHeroHudFace, kImgHudHp, kImgCoin, kImgHudHpFrame, kImgHudHpBar,
                           kImgHudSpecialFrame, kImgHudSpecialBar, kImgHudSpecialBar2, kImgHudSpecialBar3}) {
            GiveImage(id);
        }
        HeadlessSetRecordMask(kRecordImage | kRecordSound);
    }

    // The digit drawn centred at (x, 44), or -1.
    static int DigitAt(int x) {
        const int32_t* digits = StripHandles(kImgDigits);
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call != "DrawRotaGraph" || c.x != x || c.y != 44) continue;
            for (int d = 0; d < 10; ++d) {
                if (c.handle == digits[d]) return d;
            }
        }
        return -1;
    }

    // DrawGraph columns of a picture on row y.
    static int Columns(ImageId id, int y) {
        int n = 0;
        int expectedX = 35;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawGraph" && c.handle == ImageHandle(id) && c.y == y) {
                EXPECT_EQ(c.x, expectedX);
                ++expectedX;
                ++n;
            }
        }
        return n;
    }

    static void HoldX(bool held) {
        HeadlessInput input{};
        input.keys[kButtonKeys[LogicalButton::X]] = held ? 1 : 0;
        HeadlessSetInput(input);
        UpdateKeyHoldCounts();
        UpdatePadHoldCounts();
    }
};

}  // namespace

// Hit points at x 60/70/80 and coins at 110/120/130, leading zeros drawn.
// Hit points below 0 (in the frame of a fatal hit) show 000; hit points and
// coin counts above 999 show their last three digits.
TEST_F(HudTest, DigitsOfHitPointsAndCoins) {
    struct Case {
        int32_t hp;
        int32_t coins;
        int hpDigits[3];    // hundreds, tens, ones
        int coinDigits[3];
    };
    const Case cases[] = {
        {60, 0, {0, 6, 0}, {0, 0, 0}},
        {7, 999, {0, 0, 7}, {9, 9, 9}},
        {-5, 1234, {0, 0, 0}, {2, 3, 4}},
        {1234, 45, {2, 3, 4}, {0, 4, 5}},
        {1000, 7, {0, 0, 0}, {0, 0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        HeadlessClearCalls();
        playerStatus.playerHp = c.hp;
        gameState.coinCount = c.coins;
        DrawHud();
        EXPECT_EQ(DigitAt(60), c.hpDigits[0]);
        EXPECT_EQ(DigitAt(70), c.hpDigits[1]);
        EXPECT_EQ(DigitAt(80), c.hpDigits[2]);
        EXPECT_EQ(DigitAt(110), c.coinDigits[0]);
        EXPECT_EQ(DigitAt(120), c.coinDigits[1]);
        EXPECT_EQ(DigitAt(130), c.coinDigits[2]);
    }
}

TEST_F(HudTest, FaceCoinAndBarsOfHitPoints) {
    gameState.currentForm = PlayerForm::Mafia;
    gameState.playerMaxHp = 75;
    playerStatus.playerHp = 40;
    DrawHud();
    EXPECT_EQ(CountCalls("DrawGraph", StripHandles(kImgHeroHudFace)[PlayerForm::Mafia]), 1);
    EXPECT_EQ(CountCalls("DrawGraph", ImageHandle(kImgHudHp)), 1);
    EXPECT_EQ(CountCalls("DrawRotaGraph", StripHandles(kImgCoin)[0]), 1);
    EXPECT_EQ(Columns(kImgHudHpFrame, 28), 75);
    EXPECT_EQ(Columns(kImgHudHpBar, 30), 40);
    // Before stage 13 there is no gauge.
    EXPECT_EQ(Columns(kImgHudSpecialFrame, 15), 0);
    // A hero at 0 or fewer hit points has no bar.
    HeadlessClearCalls();
    playerStatus.playerHp = -3;
    DrawHud();
    EXPECT_EQ(Columns(kImgHudHpBar, 30), 0);
}

TEST_F(HudTest, NothingWhileAnEventRuns) {
    gameState.storyStage = 13;
    hero.specialGauge = 30;
    eventState.eventActive = 1;
    HoldX(true);
    DrawHud();
    EXPECT_TRUE(HeadlessCalls().empty());
    EXPECT_EQ(hero.specialGauge, 30);
}

// The gauge charges 1 a frame while X is held in play (2 from stage 19), up
// to 100; a release at 100 gives 0 (the special's trigger), any other 1.
TEST_F(HudTest, GaugeChargingAndRelease) {
    struct Case {
        int32_t stage;
        int framesToFull;  // from 1: 99 frames at 1, 50 at 2 (1 + 2 · 50 = 101, held at 100)
    };
    const Case cases[] = {{13, 99}, {18, 99}, {19, 50}, {21, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        gameState.storyStage = c.stage;
        hero.specialGauge = 1;
        HoldX(true);
        for (int k = 0; k < c.framesToFull - 1; ++k) DrawHud();
        EXPECT_EQ(hero.specialGauge, 99);  // 1 + 98 or 1 + 2 · 49
        DrawHud();
        EXPECT_EQ(hero.specialGauge, 100);
        DrawHud();
        EXPECT_EQ(hero.specialGauge, 100) << "held full";
        HoldX(false);
        DrawHud();
        EXPECT_EQ(hero.specialGauge, 0);
        // A release before full starts again from 1.
        HoldX(true);
        DrawHud();
        DrawHud();
        HoldX(false);
        DrawHud();
        EXPECT_EQ(hero.specialGauge, 1);
    }
}

TEST_F(HudTest, GaugeHeldAtOneBeforeStageThirteenAndOutsidePlay) {
    gameState.storyStage = 12;
    HoldX(true);
    for (int k = 0; k < 5; ++k) DrawHud();
    EXPECT_EQ(hero.specialGauge, 1);
    // In the status menu holding X does not charge; a gauge at 50 drops to 1.
    gameState.storyStage = 13;
    sceneId = SceneId::StatusMenu;
    hero.specialGauge = 50;
    DrawHud();
    EXPECT_EQ(hero.specialGauge, 1);
}

// Bar columns follow the charge; a full bar blinks between its two pictures
// with the frame counter, and from 60 a tick sounds every 20 frames.
TEST_F(HudTest, GaugeBarBlinksWhenFullAndTicks) {
    GiveSound(kSndLifeChip);
    gameState.storyStage = 13;
    HoldX(true);
    hero.specialGauge = 40;
    DrawHud();
    EXPECT_EQ(Columns(kImgHudSpecialFrame, 15), 100);
    EXPECT_EQ(Columns(kImgHudSpecialBar, 17), 41);
    EXPECT_EQ(CountPlays(kSndLifeChip), 0);
    struct Case {
        int32_t counter;
        ImageId bar;
    };
    const Case cases[] = {{0, kImgHudSpecialBar2}, {1, kImgHudSpecialBar3}, {20, kImgHudSpecialBar2}};
    for (const Case& c : cases) {
        HeadlessClearCalls();
        hero.specialGauge = 100;
        frameCounter = c.counter;
        DrawHud();
        EXPECT_EQ(Columns(c.bar, 17), 100) << c.counter;
        EXPECT_EQ(CountPlays(kSndLifeChip), c.counter % 20 == 0 ? 1 : 0);
    }
}

// Released in play, a full gauge fires the special in the same frame and
// the gauge is back at 1.
TEST_F(HudTest, ReleasedFullGaugeFiresTheSpecial) {
    StandHeroOnFloor(500.0f, 300);
    gameState.storyStage = 13;
    hero.specialGauge = 100;
    Step({LogicalButton::X});
    EXPECT_EQ(hero.specialGauge, 100);
    EXPECT_EQ(playerStatus.specialActive, 0);
    Step();
    EXPECT_EQ(playerStatus.specialActive, 1);
    EXPECT_EQ(hero.specialGauge, 1);
    EXPECT_EQ(CountActivePlayerShots(), 6) << "the boomerang special";
}
