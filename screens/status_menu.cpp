// The status menu and the two slides around it.
//
// Every pass draws the whole menu anew over the snapshot of the field: the
// dimmed still, the panel, the highlight and description of the entry under
// the cursor, the epithet line, the form icons, the owned items with their
// counts and the frame around the form worn, then the HUD. X acts on the
// entry under the cursor (a form is put on, a dumpling eaten); Z or C
// slides the panel out and hands the field back.
#include "screens/status_menu.h"

#include "action/hud.h"
#include "action/shots.h"
#include "dxlib.h"
#include "events/epithets.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/menu_state.h"
#include "frame/scene.h"

namespace {

// The dimming over the snapshot: grey at alpha 80.
constexpr int32_t kDimAlpha = 80;
// The cursor's highlight: cyan at alpha 100.
constexpr int32_t kHighlightAlpha = 100;
// Story stage from which all five forms are offered.
constexpr int32_t kStageAllForms = 7;
// The standing frame of a form's strip.
constexpr int32_t kStandingFrame = 4;
// Counts show, and are kept, at most this high.
constexpr int32_t kMaxShownCount = 99;

// Description lines: x 8, one line every 25 pixels from y 372.
constexpr int32_t kDescriptionX = 8;
constexpr int32_t kDescriptionY[4] = {372, 397, 422, 447};

// ---- Descriptions ---------------------------------------------------------

// Up to four lines; nullptr ends a shorter text.
struct Description {
    const char* lines[4];
};

// By epithetIndex; every line white.
constexpr Description kEpithetDescriptions[kEpithetCount] = {
    {{"どこにでもいる平凡な少年。", "しかし、平凡なのは今だけ。", nullptr, nullptr}},
    {{"クールと言えば、聞こえが", "いいが、時にはつまらぬ", "人や、ダークな人への", "ソフトな表現でもある。"}},
    {{"誰にでも無償の愛を与える", "その眼差しは、母さんが", "くれたもの。父さんが", "くれたのは何だっけ…？"}},
    {{"可愛い子には目がない", "ハンター。あの手この手で", "君の心をわしづかむ。", "甘いマスクに注意しろ。"}},
    {{"多くを語らず、彼は言う。", "ただ一言｢俺に任せろ｣。", "同姓もときめくその姿、", "これが格好良さなのか…！"}},
    {{"急に話を振られても…", "とっさに言葉が出てこない。", "誰しも経験あるだろう、", "アドリブ弱くて自己嫌悪。"}},
    {{"異性は勿論、同性さえも", "とりこにする魅惑のボイス。", "そんな声で囁かれたら、", "身も心も委ねてしまう…。"}},
    {{"言葉ではなく、行動で語る。", "その姿は見る者全てを", "魅きつける。その背中を見", "て次の世代の子供は育つ。"}},
    {{"雑魚を蹂躙、超楽しい。", "中ボス相手は気が乗らない。", "楽して強くなりたいよ、", "チートを使えばそれも可能。"}},
    {{"友達に無茶振りをして、", "反応を楽しむおちゃめさん。", "度が過ぎると嫌われるけど", "怒った君も見てみたい。"}},
    {{"ハードでボイルドなオトコ。", "男の渋みがここに集う。", "渋みを自然に出せたなら、", "今日から君も固ゆで卵。"}},
    {{"戦うことに虚しさを覚え、", "主人公であることを放棄", "しかけたzud。だが、", "ゲーム故に逃げ場はない。"}},
    {{"ジャンケンで運命を決めよ", "うとしたギャンブラー。", "それが限定されたものなら", "すごく危なかっただろう。"}},
    {{"ルナの憂いを晴らすため、", "彼は最強を目指すと決めた。", "果たして彼は最強になれる", "のか？次回へ続く！"}},
    {{"ルナの憂いを晴らすため、", "彼は考えることを後にした。", "というのは建前で、本当は", "話についてけなかっただけ。"}},
    {{"主人公とは最後には勝つ", "ものだ！途中で負けること", "はあろうとも！でも負け", "たらゲームオーバーです。"}},
    {{"あまりの活躍に慢心して", "しまう気持ちは分かるけど、", "上見る気持ちを忘れたら、", "淀んで腐るよ、いつの日か。"}},
    {{"褒められてホントは嬉しい", "けど、何でもないフリを", "してしまうお年頃。", "素直なキミを見せてくれ。"}},
    {{"そんな甘い声で囁かれたら、", "理屈も道理も引っ込んで、", "落ちるよ堕ちるよ愛の", "ドツボに奈落の底へ。"}},
    {{"何度も何度も同じことを", "繰り返したら、そりゃ", "やること為す事掛け声一つ", "で分かっちゃいますがな。"}},
    {{"てっきり相手も分かってる", "なんて思ってたけど、それ", "は虚しいすれ違い。勘違い", "の絆は孤独な道化の証明さ。"}},
    {{"ワンパターンと馬鹿にされ、", "つまらないと罵られても、", "変えれぬ愚直な生き方は、", "己が宿命か墓場か壁か。"}},
    {{"正統派な気合の入れ方、", "正統派な性格に信念、", "今時珍しいそんな主人公も", "たまには悪くなかろうよ。"}},
    {{"やられっぱなしは性に合わ", "ない。たとえ何度敗れても、", "最後に勝てば俺の勝ち。", "さぁ、反撃開始といこうか。"}},
    {{"受けた痛みは忘れない、", "敗れた悔しさ覚えてる。", "たとえ四肢をもがれても、", "辿り着け、逆襲の舞台へ。"}},
    {{"何時いかなる時も、決して", "彼は気を緩めない。", "立てた誓いを果たすまで、", "修羅の戦士に隙はない。"}},
    {{"彼は聞いた。仲間の声を。", "彼は感じた。敵の鼓動を。", "彼は悟った。己の宿命を。", "会話の後は、ボス戦だ。"}},
    {{"若さとは何たるか。", "彼はどこかで聞いていた。", "聞こえた言葉を胸に秘め、", "進め、ただひたすらに。"}},
    {{"準備万端、気合十分！！", "相手が強けりゃ燃え上がる、", "気負わず、臆さず、全力で、", "戦い勝ち取れ、己の道を！"}},
    {{"勝つと宣言したからにゃ、", "勝たなきゃ面目丸潰れ。", "いちいちそんなの気にせず", "に格好つけよう、男だろ！"}},
    {{"どんな危険な場面でも、", "誰かを逆上させたがる。", "敵に回すと鬱陶しいが、", "味方にいても迷惑千万。"}},
    {{"本筋忘れて寄り道上等、", "裏ボス制覇、おめでとう。", "律儀に待ってくれている、", "ラスボス倒しにさぁ行こう。"}},
    {{"前も後ろも見えねども、", "負けることだきゃ許されぬ。", "勝たなきゃ先へ行けぬなら、", "道は一つだ、そこをどけ。"}},
};
// The one line drawn a pixel further right: epithet 24's last.
constexpr int32_t kShiftedEpithet = 24;
constexpr int32_t kShiftedLine = 3;

// By PlayerForm; the first line is the form's name, in light yellow.
constexpr Description kFormDescriptions[kPlayerFormCount] = {
    {{"ノーマルzud", "いつものzud。", "ブーメランを扱う、", "村で一番トリッキーな男。"}},
    {{"侍zud", "武士道に目覚めたzud。", "刀の道を修めた(つもり)、", "村で一番義に厚い男。"}},
    {{"西部zud", "ガンマンに憧れたzud。", "何となく２丁拳銃で戦う、", "村で一番クールな男。"}},
    {{"原始zud", "原始の律動を感じたzud。", "考えなしにとにかく投げる、", "村で一番ワイルドな男。"}},
    {{"マフィアzud", "闇に生きると決めたzud。", "何故かトンファーを使う、", "村で一番ミステリアスな男。"}},
};

// What X does on an owned item.
enum class ItemUse {
    HealThird,  // a third of the maximum, at most to the maximum
    HealHalf,
    HealFull,
    Refused,
};

// One cell of the item grid: its kind, where its icon and count go, what X
// does with it and its description (the first line its name).
struct ItemCell {
    int32_t kind;
    int32_t iconX, iconY;
    int32_t countX, countY;
    ItemUse use;
    Description description;
};

constexpr int32_t kItemColumns = 2;
constexpr int32_t kItemRows = StatusMenuRow::LastItems - StatusMenuRow::FirstItems + 1;

// By item row (2..5 less 2) and column.
constexpr ItemCell kItemCells[kItemRows][kItemColumns] = {
    {{ItemKind::Dango, 17, 156, 70, 162, ItemUse::HealThird,
      {{"団子", "最大HPの３分の１を回復", "するスゴい団子。", "とにかくウマイ。"}}},
     {ItemKind::SuperDango, 135, 156, 190, 162, ItemUse::HealHalf,
      {{"超団子", "怒りによって目覚めた団子。", "宇宙の帝王も真っ青だ。", "最大HPの２分の１を回復。"}}}},
    {{ItemKind::ManDango, 17, 210, 70, 216, ItemUse::HealFull,
      {{"漢団子", "偽り語らぬその誇り、", "背中が語るは漢の生き様。", "あ、食べると全回復です。"}}},
     {ItemKind::RareMetal, 135, 210, 190, 216, ItemUse::Refused,
      {{"レアなメタル", "武器の改造素材。", "ペケジが狂喜乱舞しそうな", "色とツヤだ。"}}}},
    {{ItemKind::SecondMetal, 17, 264, 70, 270, ItemUse::Refused,
      {{"アレなメタル", "武器の改造素材？", "ペケジが発狂しそうな", "臭いと手触りだ。"}}},
     {ItemKind::OblivionOrb, 135, 264, 190, 270, ItemUse::Refused,
      {{"忘却の宝玉", "テッケンが拾った宝玉。", "一体何に使われるのか、", "今の僕には分からない。"}}}},
    {{ItemKind::RuinsOrb, 17, 318, 70, 324, ItemUse::Refused,
      {{"遺跡の宝玉", "遺跡ゾルネで見つけた宝玉。", "一体いくらで売れるのか、", "今の僕には分からない。"}}},
     {ItemKind::NadirOrb, 135, 318, 190, 324, ItemUse::Refused,
      {{"天底の宝玉", "王宮から持ち出した宝玉。", "これってバレたらヤバい？", "今の僕には分からない。"}}}},
};

// ---- Colours of one pass --------------------------------------------------

struct MenuColours {
    unsigned int white, cyan, lightYellow, grey;
};

MenuColours TakeColours() {
    return MenuColours{GetColor(255, 255, 255), GetColor(0, 255, 255), GetColor(255, 255, 128),
                       GetColor(125, 125, 125)};
}

// ---- Drawing --------------------------------------------------------------

// The still of the field, dimmed, and the panel with its left edge at x.
void DrawBackdrop(unsigned int grey, int32_t panelX) {
    DrawGraph(0, 0, sceneSnapshot, 1);
    SetDrawBlendMode(1, kDimAlpha);
    DrawBox(0, 0, 640, 480, grey, 1);
    SetDrawBlendMode(0, 0);
    DrawGraph(panelX, kMenuPanelY, ImageHandle(kImgMenuPanel), 1);
}

// One frame of a slide: the backdrop with the panel at x, the HUD, a flip.
void DrawSlideFrame(unsigned int grey, int32_t panelX) {
    DrawBackdrop(grey, panelX);
    DrawHud();
    ScreenFlip();
}

void DrawHighlight(unsigned int cyan, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    SetDrawBlendMode(1, kHighlightAlpha);
    DrawBox(x1, y1, x2, y2, cyan, 1);
    SetDrawBlendMode(0, 0);
}

// The description's lines; with a name, the first line is drawn in light
// yellow.
void DrawDescription(const Description& d, bool named, const MenuColours& colours, int32_t shiftedLine = -1) {
    for (int32_t line = 0; line < 4; ++line) {
        if (d.lines[line] == nullptr) continue;
        unsigned int colour = named && line == 0 ? colours.lightYellow : colours.white;
        int32_t x = kDescriptionX + (line == shiftedLine ? 1 : 0);
        DrawFormatStringToHandle(x, kDescriptionY[line], colour, menuFont, d.lines[line]);
    }
}

bool FormsOffered() {
    return gameState.storyStage >= kStageAllForms;
}

// The cell under an item row's cursor, or nullptr when the column holds
// none.
const ItemCell* ItemCellAt(int32_t row, int32_t column) {
    if (row < StatusMenuRow::FirstItems || row > StatusMenuRow::LastItems) return nullptr;
    if (column < 0 || column >= kItemColumns) return nullptr;
    return &kItemCells[row - StatusMenuRow::FirstItems][column];
}

// ---- The cursor -----------------------------------------------------------

void MoveCursorSound() {
    PlayFieldSound(kSndCursor);
}

// Moves the cursor by the buttons pressed in this pass. The row the pass
// began on chooses the rules; within them the buttons act in turn, each on
// what the earlier ones left.
void MoveCursor() {
    int32_t& row = statusMenu.statusMenuRow;
    int32_t& column = statusMenu.statusMenuColumn;
    if (row == StatusMenuRow::Epithet) {
        if (IsButtonPressed(LogicalButton::Down)) {
            MoveCursorSound();
            row = StatusMenuRow::Forms;
        }
        if (IsButtonPressed(LogicalButton::Up)) {
            MoveCursorSound();
            row = StatusMenuRow::LastItems;
        }
    } else if (row == StatusMenuRow::Forms) {
        if (IsButtonPressed(LogicalButton::Down)) {
            MoveCursorSound();
            row = StatusMenuRow::FirstItems;
            column = 0;
        }
        if (IsButtonPressed(LogicalButton::Up)) {
            MoveCursorSound();
            row = StatusMenuRow::Epithet;
            column = 0;
        }
        // Left and Right pick a form only while the cursor is still on the
        // form row: a pass that left the row keeps the column it set, so an
        // item row never holds a form's column.
        if (FormsOffered() && row == StatusMenuRow::Forms) {
            if (IsButtonPressed(LogicalButton::Left)) {
                MoveCursorSound();
                column = column == 0 ? kPlayerFormCount - 1 : column - 1;
            }
            if (IsButtonPressed(LogicalButton::Right)) {
                MoveCursorSound();
                column = column == kPlayerFormCount - 1 ? 0 : column + 1;
            }
        }
    } else if (row >= StatusMenuRow::FirstItems && row <= StatusMenuRow::LastItems) {
        if (IsButtonPressed(LogicalButton::Left)) {
            MoveCursorSound();
            column = column == 0 ? kItemColumns - 1 : column - 1;
        }
        if (IsButtonPressed(LogicalButton::Right)) {
            MoveCursorSound();
            column = column == kItemColumns - 1 ? 0 : column + 1;
        }
        if (IsButtonPressed(LogicalButton::Down)) {
            MoveCursorSound();
            if (row == StatusMenuRow::LastItems) {
                row = StatusMenuRow::Epithet;
                column = 0;
            } else {
                row += 1;
            }
        }
        if (IsButtonPressed(LogicalButton::Up)) {
            MoveCursorSound();
            // Down and Up together on the last row come back to it rather
            // than above the epithet row.
            row = row == StatusMenuRow::Epithet ? StatusMenuRow::LastItems : row - 1;
            if (row == StatusMenuRow::Forms) column = 0;
        }
    }
}

// ---- The entry under the cursor -----------------------------------------

void UseItem(const ItemCell& cell) {
    int32_t& count = gameState.itemCounts[cell.kind];
    if (cell.use == ItemUse::Refused || count == 0) {
        PlayFieldSound(kSndRefuse);
        return;
    }
    count -= 1;
    const int32_t maxHp = gameState.playerMaxHp;
    int32_t& hp = playerStatus.playerHp;
    if (cell.use == ItemUse::HealFull) {
        hp = maxHp;
    } else {
        hp += cell.use == ItemUse::HealThird ? maxHp / 3 : maxHp / 2;
        if (hp > maxHp) hp = maxHp;
    }
    PlayFieldSound(kSndHeal);
}

// Highlights and describes the entry under the cursor, and acts on X.
void ShowCursorEntry(const MenuColours& colours) {
    const int32_t row = statusMenu.statusMenuRow;
    const int32_t column = statusMenu.statusMenuColumn;
    if (row == StatusMenuRow::Epithet) {
        DrawHighlight(colours.cyan, 7, 73, 46, 96);
        const int32_t index = gameState.epithetIndex;
        if (index >= 0 && index < kEpithetCount) {
            DrawDescription(kEpithetDescriptions[index], false, colours, index == kShiftedEpithet ? kShiftedLine : -1);
        }
    } else if (row == StatusMenuRow::Forms) {
        DrawHighlight(colours.cyan, 13 + 46 * column, 106, 51 + 46 * column, 141);
        if (column < 0 || column >= kPlayerFormCount) return;
        DrawDescription(kFormDescriptions[column], true, colours);
        if (IsButtonPressed(LogicalButton::X)) {
            gameState.currentForm = column;
            PlayFieldSound(kSndFormDecide);
            EndShotsForFormSwitch();
        }
    } else if (row >= StatusMenuRow::FirstItems && row <= StatusMenuRow::LastItems) {
        const int32_t r = row, c = column;
        DrawHighlight(colours.cyan, 18 + 118 * c, 49 + 54 * r, 54 + 118 * c, 85 + 54 * r);
        const ItemCell* cell = ItemCellAt(row, column);
        if (cell == nullptr || gameState.itemOwned[cell->kind] != 1) return;
        DrawDescription(cell->description, true, colours);
        if (IsButtonPressed(LogicalButton::X)) UseItem(*cell);
    }
}

// ---- What every pass shows ----------------------------------------------

void DrawFixedContents(const MenuColours& colours) {
    DrawFormatStringToHandle(8, 75, colours.white, menuFont, "称号:%szud", gameState.epithetText);
    const int32_t formsShown = FormsOffered() ? kPlayerFormCount : 1;
    for (int32_t form = 0; form < formsShown; ++form) {
        DrawGraph(15 + 46 * form, 107, playerFormFrames[form][kStandingFrame], 1);
    }
    for (const auto& cells : kItemCells) {
        for (const ItemCell& cell : cells) {
            if (gameState.itemOwned[cell.kind] != 1) continue;
            int32_t& count = gameState.itemCounts[cell.kind];
            if (count > kMaxShownCount) count = kMaxShownCount;
            DrawGraph(cell.iconX, cell.iconY, itemIcons[cell.kind], 1);
            DrawFormatStringToHandle(cell.countX, cell.countY, colours.white, cardFont, "×%d", count);
        }
    }
    DrawGraph(14 + 46 * gameState.currentForm, 105, ImageHandle(kImgMenuFormFrame), 1);
}

}  // namespace

void OpenStatusMenu() {
    if (sceneId == SceneId::StatusMenu) return;
    const unsigned int grey = GetColor(125, 125, 125);
    for (int32_t frame = 0; frame < kMenuSlideFrames; ++frame) {
        ClearDrawScreen();
        // A charged gauge empties: the HUD below sees it idle.
        hero.specialGauge = kSpecialGaugeIdle;
        DrawSlideFrame(grey, -260 + kMenuSlideStep * frame);
    }
    sceneId = SceneId::StatusMenu;
}

void CloseStatusMenu() {
    if (sceneId == SceneId::InGame) return;
    const unsigned int grey = GetColor(125, 125, 125);
    for (int32_t frame = 0; frame < kMenuSlideFrames; ++frame) {
        ClearDrawScreen();
        DrawSlideFrame(grey, -kMenuSlideStep * frame);
    }
    statusMenu.menuPauseMs = ReadClock() - statusMenu.menuOpenTime;
    statusMenu.statusMenuColumn = gameState.currentForm;
    statusMenu.statusMenuRow = StatusMenuRow::Forms;
    DeleteGraph(sceneSnapshot, 0);
    sceneId = SceneId::InGame;
}

void UpdateStatusMenu() {
    const MenuColours colours = TakeColours();
    SetEpithetText();
    ClearDrawScreen();
    DrawBackdrop(colours.grey, 0);
    MoveCursor();
    ShowCursorEntry(colours);
    DrawFixedContents(colours);
    if (IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::C)) {
        PlayFieldSound(kSndMenuClose);
        CloseStatusMenu();
        ChangeVolumeSoundMem(kFullMusicVolume, musicHandle);
    }
    DrawHud();
    ScreenFlip();
}
