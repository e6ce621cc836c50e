/*
 * Draws one full pass of the item-obtained scene and flips the screen itself. It looks up the
 * item's name by obtainedItemIndex, then redraws the frozen field still, the hero in his talking
 * frame, the room's foreground and water, the message board and the item's picture. X, Z or C
 * returns to the in-game scene and deletes the still. Closing at the costume stage also moves the
 * story one stage on.
 */
#include "screens/item_obtained.h"

#include <cstring>

#include "action/hero_sprite.h"
#include "compat.h"
#include "dxlib.h"
#include "events/event_steps.h"
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "world/field.h"

const char* const kItemNames[kItemIndexCount] = {
    "レアなメタル", "アレなメタル", "忘却の宝玉",   "遺跡の宝玉",   "天底の宝玉",   "団子",
    "超団子",       "漢団子",       "衣装セット",   "命のかけら",   "アロマポット", "御守り",
    "クロノケン",   "３倍カマイタチ", "スター",     "Ｄボール",     "ドリル",       "バグ",
    "セブロ",       "Ｍレーター",   "ＢＣ･ＢＯＸ",  "金塊",         "Ｋ＆Ｒ",       "メイポロ",
    "ロマネコンチ", "水銀",         "シュリンクス", "ヒランヤ",     "電導ヅタ",     "バット",
    "イリーガル",   "Ωのあかし",    "がくふ７",     "魔ペン",       "Ｏパスポート", "Ｓマイケル",
    "誰かの胸像",   "五光石",       "グリンガム",   "クロスソード", "ポララポ",     "Ｓコン",
    "インプルス",   "オリハルコン", "カササギの旗", "豚まん",       "狐のお面",     "最終兵器",
    "信濃秘志",     "第三裏宇宙",   "論理爆弾",     "千人針",       "不思議な腕輪", "扉のカギ",
    "ミサイル",     "眠る不死鳥",
};

namespace {

// The name is copied into a buffer of this many bytes, bounded by strcpy_s to its size.
constexpr int32_t kNameBytes = 50;
// The stage at which the costume set is found; closing this screen there
// moves the story on.
constexpr int32_t kCostumeStage = 6;
constexpr int32_t kBoardX = 80, kBoardY = 350;
constexpr int32_t kIconX = 125, kIconY = 392;
constexpr int32_t kTextX = 200, kTextY = 397;
constexpr int32_t kTalkingFrame = 10;

// The picture of an item index: an item kind's icon or a treasure's picture
// (0, nothing, outside the items).
int32_t ItemPicture(int32_t index) {
    // Indices below kItemKindCount are item kinds and use itemIcons directly; the rest are
    // treasures, offset by kItemKindCount into field.treasureImages.
    if (index >= 0 && index < kItemKindCount) return itemIcons[index];
    if (index >= kItemKindCount && index < kItemIndexCount) return field.treasureImages[index - kItemKindCount];
    // Handle 0 is passed on to DrawGraph for an index outside both ranges.
    return 0;
}

bool ClosingPressed() {
    return IsButtonPressed(LogicalButton::X) || IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::C);
}

}  // namespace

void UpdateItemObtained() {
    // An index no chest gives shows an empty name.
    char name[kNameBytes] = "";
    const int32_t index = obtainedItemIndex;
    if (index >= 0 && index < kItemIndexCount) strcpy_s(name, sizeof name, kItemNames[index]);
    // Unlike the game-over overlay, this scene clears the screen and redraws everything from the
    // still.
    ClearDrawScreen();
    const unsigned int white = GetColor(255, 255, 255);
    DrawGraph(0, 0, sceneSnapshot, 1);
    DrawHeroFigure(hero.playerX, hero.playerY, hero.playerFacing, kTalkingFrame);
    DrawRoomForegroundLayer();
    DrawRoomWaterBox();
    DrawGraph(kBoardX, kBoardY, ImageHandle(kImgMessageWindow), 0);
    DrawGraph(kIconX, kIconY, ItemPicture(index), 1);
    // The close is taken before the line is drawn, so the pass that closes still shows the text in
    // its flip.
    if (ClosingPressed()) {
        if (gameState.storyStage == kCostumeStage) gameState.storyStage = kCostumeStage + 1;
        hero.jumpLatch = 1;
        // The still was already drawn this pass, so deleting it here leaves this pass's picture
        // intact.
        DeleteGraph(sceneSnapshot);
        sceneId = SceneId::InGame;
    }
    // The name goes in as a %s argument, not as the format string, so its bytes are never read as
    // format codes.
    DrawFormatStringToHandle(kTextX, kTextY, white, messageFont, "%sを手に入れた。", name);
    ScreenFlip();
}
