// The staff roll: its pages, the sprites over them and one pass of it.
#include "screens/staff_roll.h"

#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/scene.h"

// Indexed by page, 0..16. A page holds this many passes at full alpha, between a fade-in and a
// fade-out of 128 passes each. For example, page 0 lasts about 128 + 330 + 128 passes, and the
// last page about 128 + 1300 + 128.
const int32_t kStaffRollHoldPasses[kStaffRollPageCount] = {
    330, 600, 800, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 1300,
};

namespace {

// SpriteFlip turns this into the flip argument of DrawAnimAtWorld: 0 for upright, 1 for mirrored.
enum class Mirror {
    No,
    Yes,
    Flicker,  // mirrored but on the passes where frameCounter mod 3 is 0
};

// SpriteAngle turns this into the angle given to DrawAnimAtWorld. Each kind rises from 0 with
// frameCounter and drops back to 0 when its period wraps.
enum class Turn {
    None,
    Per250,  // a whole turn every 250 passes
    Per150,
    Eighth,  // an eighth of a turn per pass
};

// One sprite over a page, drawn at a screen position (the last room is one
// screen, so the camera stands at the origin).
struct StaffRollSprite {
    // An index into staffRollPages. The sprite is drawn only on the pass that draws this page.
    int32_t page;
    // StripHandles(strip) + firstFrame is where the animation starts. frameCount handles from that
    // point are cycled at fps frames per second.
    ImageId strip;
    int32_t firstFrame;
    int32_t frameCount;
    float fps;
    // Screen pixels, given to DrawAnimAtWorld as world coordinates. This works because the camera
    // is at the origin.
    int32_t x, y;
    Mirror mirror;
    Turn turn;
};

// In drawing order within each page.
constexpr StaffRollSprite kStaffRollSprites[] = {
    {3, kImgHeroNormal, 0, 4, 10.0f, 150, 182, Mirror::No, Turn::None},
    {3, kImgHeroSamurai, 7, 2, 6.0f, 372, 182, Mirror::No, Turn::None},
    {3, kImgHeroWestern, 7, 2, 6.0f, 150, 276, Mirror::No, Turn::None},
    {3, kImgHeroPrimitive, 9, 1, 1.0f, 372, 276, Mirror::No, Turn::None},
    {3, kImgHeroMafia, 4, 1, 1.0f, 150, 376, Mirror::No, Turn::None},
    {4, kImgMimii, 0, 2, 4.0f, 146, 84, Mirror::No, Turn::None},
    {4, kImgHakase, 2, 3, 6.0f, 306, 84, Mirror::No, Turn::None},
    {4, kImgLuna, 0, 2, 4.0f, 473, 84, Mirror::Yes, Turn::None},
    {4, kImgTekkenStanding, 0, 6, 8.0f, 306, 214, Mirror::No, Turn::None},
    {4, kImgPekejiStanding, 0, 1, 1.0f, 473, 214, Mirror::No, Turn::None},
    {4, kImgJohnnyStanding, 0, 1, 1.0f, 146, 344, Mirror::No, Turn::None},
    {4, kImgBessStanding, 0, 1, 1.0f, 306, 344, Mirror::No, Turn::None},
    {4, kImgElderStanding, 0, 1, 1.0f, 473, 344, Mirror::Yes, Turn::None},
    {5, kImgMamaaStanding, 0, 1, 1.0f, 132, 84, Mirror::No, Turn::None},
    {5, kImgMomooStanding, 0, 1, 1.0f, 306, 84, Mirror::Yes, Turn::None},
    {5, kImgMumuuStanding, 0, 1, 1.0f, 476, 84, Mirror::Yes, Turn::None},
    {5, kImgJiiya, 2, 1, 1.0f, 132, 214, Mirror::Flicker, Turn::None},
    {5, kImgKoko, 2, 2, 6.0f, 306, 214, Mirror::No, Turn::None},
    {5, kImgKing, 0, 2, 4.0f, 476, 214, Mirror::Yes, Turn::None},
    {5, kImgGanymede, 0, 4, 6.0f, 134, 335, Mirror::No, Turn::None},
    {5, kImgHoro, 4, 4, 6.0f, 306, 350, Mirror::Yes, Turn::None},
    {6, kImgLibero, 0, 2, 4.0f, 132, 92, Mirror::No, Turn::None},
    {6, kImgJii, 3, 2, 6.0f, 306, 92, Mirror::No, Turn::None},
    {6, kImgSoldier, 0, 2, 4.0f, 482, 92, Mirror::Yes, Turn::None},
    {6, kImgGyokuro, 4, 1, 1.0f, 130, 217, Mirror::No, Turn::None},
    {6, kImgCocoa, 2, 1, 1.0f, 306, 217, Mirror::Yes, Turn::None},
    {6, kImgEnemyMinorEgg, 0, 3, 8.0f, 132, 362, Mirror::No, Turn::None},
    {6, kImgEnemyBat, 0, 3, 8.0f, 306, 362, Mirror::No, Turn::None},
    {6, kImgEnemyFakeFlower, 0, 4, 8.0f, 482, 362, Mirror::Yes, Turn::None},
    {7, kImgEnemyJumpman, 0, 3, 6.0f, 138, 88, Mirror::No, Turn::None},
    {7, kImgEnemyBigEgg, 0, 3, 8.0f, 306, 69, Mirror::No, Turn::None},
    {7, kImgEnemyUrchin, 0, 2, 1.0f, 474, 88, Mirror::Yes, Turn::None},
    {7, kImgEnemyEggBoss, 0, 3, 8.0f, 129, 270, Mirror::No, Turn::None},
    {7, kImgEnemyBlue04, 0, 1, 1.0f, 306, 270, Mirror::Yes, Turn::None},
    {7, kImgEnemyBossBat, 0, 3, 6.0f, 480, 270, Mirror::No, Turn::None},
    {8, kImgEnemySeahorse, 0, 4, 8.0f, 102, 55, Mirror::No, Turn::None},
    {8, kImgEnemyJumpmanLv2, 0, 3, 8.0f, 292, 66, Mirror::No, Turn::None},
    {8, kImgEnemySpBall, 0, 1, 1.0f, 492, 59, Mirror::Yes, Turn::Per250},
    {8, kImgEnemyFakeFlowerLv2, 0, 4, 8.0f, 102, 213, Mirror::No, Turn::None},
    {8, kImgEnemyBatLv2, 0, 3, 6.0f, 292, 213, Mirror::No, Turn::None},
    {8, kImgEnemyBlue03Draft21, 0, 1, 1.0f, 488, 196, Mirror::Yes, Turn::Per250},
    {8, kImgEnemyBlue05, 0, 1, 1.0f, 102, 352, Mirror::No, Turn::None},
    {8, kImgEnemyBlue03, 0, 1, 1.0f, 292, 342, Mirror::Yes, Turn::Per250},
    {8, kImgEnemyBlade, 0, 1, 1.0f, 492, 352, Mirror::No, Turn::Per150},
    {9, kImgEnemyBossTwoOne, 0, 1, 1.0f, 109, 91, Mirror::No, Turn::None},
    {9, kImgEnemyIronEgg, 0, 3, 6.0f, 310, 77, Mirror::Yes, Turn::None},
    {9, kImgEnemyBuddhaStaff, 1, 1, 1.0f, 501, 89, Mirror::Yes, Turn::Eighth},
    {9, kImgEnemyBuddha, 0, 1, 1.0f, 526, 89, Mirror::Yes, Turn::None},
    {9, kImgEnemyBlueUrchin, 0, 1, 1.0f, 63, 258, Mirror::Yes, Turn::None},
    {9, kImgEnemyPekoComplete, 0, 1, 1.0f, 316, 296, Mirror::Yes, Turn::Per250},
    {9, kImgEnemyMeteorCore, 0, 3, 10.0f, 547, 368, Mirror::Yes, Turn::None},
    {9, kImgEnemyToughEgg, 0, 3, 8.0f, 89, 378, Mirror::No, Turn::None},
    {10, kImgEnemyVolcanoCore, 0, 2, 4.0f, 89, 51, Mirror::Yes, Turn::None},
    {10, kImgEnemyBossUrchin, 0, 2, 6.0f, 305, 69, Mirror::Yes, Turn::None},
    {10, kImgEnemyShaggyEgg, 0, 3, 8.0f, 521, 48, Mirror::Yes, Turn::None},
    {10, kImgEnemyHpBall, 0, 1, 1.0f, 100, 219, Mirror::Yes, Turn::Per250},
    {10, kImgEnemyShootingStarCore, 0, 3, 8.0f, 307, 232, Mirror::Yes, Turn::None},
    {10, kImgEnemyPropeller, 0, 4, 8.0f, 523, 216, Mirror::Yes, Turn::None},
    {10, kImgEnemyBox, 0, 1, 1.0f, 102, 380, Mirror::No, Turn::None},
    {10, kImgEnemyNinja, 0, 7, 6.0f, 315, 380, Mirror::Yes, Turn::None},
    {10, kImgEnemyFakeFlowerLv3, 0, 4, 8.0f, 523, 385, Mirror::Yes, Turn::None},
    {11, kImgEnemyOgreEgg, 0, 3, 8.0f, 98, 46, Mirror::No, Turn::None},
    {11, kImgEnemyMinorBossBat, 0, 3, 6.0f, 284, 43, Mirror::No, Turn::None},
    {11, kImgEnemyCannon, 0, 3, 4.0f, 480, 45, Mirror::Yes, Turn::None},
    {11, kImgEnemyKingdomPizza, 0, 1, 1.0f, 95, 195, Mirror::Yes, Turn::Per250},
    {11, kImgEnemySlide, 0, 4, 10.0f, 283, 187, Mirror::Yes, Turn::None},
    {11, kImgEnemyGroundRunner, 0, 3, 10.0f, 99, 366, Mirror::No, Turn::None},
    {11, kImgEnemySpider, 0, 1, 1.0f, 490, 303, Mirror::No, Turn::None},
    {11, kImgEnemyJoint, 0, 1, 1.0f, 490, 303, Mirror::No, Turn::None},
    {12, kImgEnemyCoreCore, 0, 4, 8.0f, 95, 61, Mirror::No, Turn::Per250},
    {12, kImgEnemyCoreCore2, 0, 4, 8.0f, 313, 61, Mirror::No, Turn::Per250},
    {12, kImgEnemyBlackCannon, 0, 1, 1.0f, 518, 57, Mirror::Yes, Turn::None},
    {12, kImgEnemyWhiteUrchin, 0, 1, 1.0f, 97, 204, Mirror::Yes, Turn::None},
    {12, kImgEnemySkySeahorse, 0, 4, 8.0f, 316, 197, Mirror::Yes, Turn::None},
    {12, kImgEnemyGoldEgg, 0, 3, 8.0f, 192, 356, Mirror::No, Turn::None},
    {12, kImgEnemyDt3, 0, 1, 1.0f, 457, 344, Mirror::Yes, Turn::None},
    {13, kImgEnemyLastBoss1, 0, 1, 1.0f, 122, 109, Mirror::No, Turn::None},
    {13, kImgEnemyLastBoss2, 7, 3, 10.0f, 503, 110, Mirror::Yes, Turn::None},
    {13, kImgEnemyLastBoss3, 0, 1, 1.0f, 319, 296, Mirror::No, Turn::None},
    {14, kImgLady, 6, 2, 8.0f, 103, 66, Mirror::No, Turn::None},
    {14, kImgEnemyKnightForm1, 0, 1, 1.0f, 313, 104, Mirror::No, Turn::None},
    {14, kImgEnemyKnightForm2, 0, 1, 1.0f, 510, 93, Mirror::No, Turn::None},
    {14, kImgEnemyKnightFinalForm, 0, 1, 1.0f, 142, 295, Mirror::No, Turn::None},
    {14, kImgEnemyMother, 0, 1, 1.0f, 415, 317, Mirror::Yes, Turn::None},
    {15, kImgLogoBoard, 0, 1, 1.0f, 420, 350, Mirror::No, Turn::None},
};

// The top of the blend range used by SetDrawBlendMode. The fade-in clamps to it.
constexpr int32_t kFullAlpha = 255;

// Returns a reference, so Advance writes straight into eventState.eventCounters. The roll's whole
// state therefore carries over from one pass to the next there.
int32_t& Counter(int32_t which) { return eventState.eventCounters[which]; }

// Example: at frameCounter 375, Per250 gives (375 % 250) * kTwoPi13 / 250, which is half of
// kTwoPi13. Eighth takes eight distinct values and repeats every 8 passes.
double SpriteAngle(Turn turn) {
    switch (turn) {
    case Turn::Per250: return (frameCounter % 250) * kTwoPi13 / 250;
    case Turn::Per150: return (frameCounter % 150) * kTwoPi13 / 150;
    case Turn::Eighth: return (frameCounter % 8) * kTwoPi13 * 0.125;
    case Turn::None: break;
    }
    return 0.0;
}

int32_t SpriteFlip(Mirror mirror) {
    // Example: at frameCounter 9 a Flicker sprite is drawn unflipped, and at 10 and 11 it is
    // flipped.
    if (mirror == Mirror::Flicker) return frameCounter % 3 == 0 ? 0 : 1;
    return mirror == Mirror::Yes ? 1 : 0;
}

// The page picture is drawn first, centred on the 640×480 screen, so every sprite lies over it.
// The sprites follow in table order. On page 11 the spider and the joint share a position, and the
// joint is drawn over the spider.
void DrawPage(int32_t page) {
    DrawAnimAtWorld(320.0f, 240.0f, 0, &staffRollPages[page], 1, 1.0f, 1.0, 0.0);
    for (const StaffRollSprite& sprite : kStaffRollSprites) {
        if (sprite.page != page) continue;
        DrawAnimAtWorld(static_cast<float>(sprite.x), static_cast<float>(sprite.y), SpriteFlip(sprite.mirror),
                        StripHandles(sprite.strip) + sprite.firstFrame, sprite.frameCount, sprite.fps, 1.0,
                        SpriteAngle(sprite.turn));
    }
}

// Leaves for the title with the game state and the camera reset. Only the last page's picture is
// deleted here, because each earlier page's picture was deleted when its page ended.
void EndRoll() {
    ResetGameState();
    cameraX = 0.0f;
    cameraY = 0.0f;
    sceneId = SceneId::TitleStart;
    DeleteGraph(staffRollPages[kStaffRollPageCount - 1], 0);
}

// One step of the fades and the hold; the pass has drawn with the alpha it
// found.
void Advance(int32_t page) {
    // All three are references into the counters, so every change persists to the next pass.
    int32_t& alpha = Counter(StaffRollCounter::Alpha);
    int32_t& phase = Counter(StaffRollCounter::Phase);
    int32_t& hold = Counter(StaffRollCounter::Hold);
    // Alpha runs 0, 2, ..., 254, then 256, which is clamped to 255. The switch to Hold therefore
    // happens on the 128th pass of the fade.
    if (phase == StaffRollPhase::FadeIn) {
        alpha += kStaffRollFadeStep;
        if (alpha >= kFullAlpha) {
            alpha = kFullAlpha;
            phase = StaffRollPhase::Hold;
        }
    } else if (phase == StaffRollPhase::Hold) {
        hold += 1;
        // hold is set back to 0 on leaving the hold, so the next page counts its hold from zero.
        if (hold >= kStaffRollHoldPasses[page]) {
            phase = StaffRollPhase::FadeOut;
            hold = 0;
        }
    } else if (phase == StaffRollPhase::FadeOut) {
        // From 255, alpha runs 253, ..., 1, then -1. The page changes only on the pass that takes
        // alpha to 0 or below.
        alpha -= kStaffRollFadeStep;
        if (alpha > 0) return;
        // The last page does not move on. The roll ends instead, and the game returns to the
        // title.
        if (page == kStaffRollPageCount - 1) {
            EndRoll();
            return;
        }
        // Alpha is reset from -1 to 0, so the next page's fade-in starts at 0 and reaches 255 on
        // the same pass count.
        alpha = 0;
        phase = StaffRollPhase::FadeIn;
        Counter(StaffRollCounter::Page) = page + 1;
        // This page's picture is no longer needed and is deleted here. This pass has already drawn
        // it, and the next pass draws page + 1.
        DeleteGraph(staffRollPages[page], 0);
    }
}

}  // namespace

void UpdateStaffRoll() {
    // Full brightness, so the page and its sprites are not tinted by any brightness set before
    // this pass.
    SetDrawBright(255, 255, 255);
    const int32_t page = Counter(StaffRollCounter::Page);
    // The counters only ever hold a page of the roll; anything else ends it.
    if (page < 0 || page >= kStaffRollPageCount) {
        EndRoll();
        return;
    }
    // The whole page is drawn at the alpha the counters held when the pass began. The blend mode
    // is set back to 0 afterwards, so later drawing in the frame is not blended.
    SetDrawBlendMode(1, Counter(StaffRollCounter::Alpha));
    DrawPage(page);
    SetDrawBlendMode(0, 0);
    // Advance runs after drawing, so a change of phase or page shows from the next pass.
    Advance(page);
}
