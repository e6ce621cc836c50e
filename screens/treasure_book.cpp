// The treasure book: its 44 cells and one pass of the book.
#include "screens/treasure_book.h"

#include <string_view>

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/input.h"
#include "world/field.h"

// Row, column, chest, treasure, name and the two lines about it. Treasures
// 22 and 43 (the sheet music and the door key) have no cell.
constexpr TreasureBookCell kTreasureBookCells[kTreasureBookCellCount] = {
    {0, 0, 3, 11, "金塊", "非常に価値のある金塊。だが、zud達では", "その価値に気付くことは出来ない。"},
    {0, 1, 15, 14, "ロマネコンチ", "とても高価なワイン。大人になったら", "飲んでみたいが、その頃には酢になっている。"},  // authored lines
    {0, 2, 21, 19, "バット", "使い込まれた木のバット。", "握るとなぜかホームランを打てる気がする。"},  // authored lines
    {0, 3, 25, 1, "御守り", "ご利益がありそうな御守り。", "何のご利益かは袋を開けないと分からない。"},  // authored lines
    {0, 4, 29, 35, "豚まん", "ほかほかの豚まん。なぜか冷めない。", "宝物なので食べるわけにはいかない。"},  // authored lines
    {0, 5, 31, 6, "ドリル", "何でも掘り進める男のロマン。", "回すと元気が湧いてくる。"},  // authored lines
    {0, 6, 43, 8, "セブロ", "七色に光る不思議な石。", "光る順番には意味があるらしい。"},  // authored lines
    {0, 7, 49, 15, "水銀", "銀色に光る液体の金属。", "触ると危ないので瓶ごと大切にしよう。"},  // authored lines
    {0, 8, 56, 4, "スター", "キラキラ光る星のかけら。", "持っていると無敵になれる気がする。"},  // authored lines
    {0, 9, 59, 23, "魔ペン", "書いた文字が勝手に動き出す魔法のペン。", "宿題には使わない方がいい。"},  // authored lines
    {0, 10, 63, 26, "誰かの胸像", "立派なひげの誰かの胸像。", "誰なのかは誰にも分からない。"},  // authored lines
    {1, 0, 67, 10, "ＢＣ･ＢＯＸ", "通称ブルークリスタルボックス。", "その中には48の終焉が眠っているという…。"},
    {1, 1, 68, 12, "Ｋ＆Ｒ", "分厚い古文書。難しい記号がぎっしり", "並んでいるが、読める人は少ない。"},  // authored lines
    {1, 2, 70, 0, "アロマポット", "いい香りのするポット。", "嗅ぐと心が落ち着いて眠くなる。"},  // authored lines
    {1, 3, 80, 7, "バグ", "どこかから紛れ込んだ小さな虫。", "放っておくと大変なことになるらしい。"},  // authored lines
    {1, 4, 81, 29, "クロスソード", "十字の形をした古い剣。", "重すぎて振り回すことは出来ない。"},  // authored lines
    {1, 5, 84, 9, "マニピュレーター", "DEEPな深海でお世話になる潜水艦のパーツ。", "どれだけ頑張っても、魚をつかむことは出来ない。"},
    {1, 6, 87, 17, "ヒランヤ", "六芒星の形をした護符。", "持つ者に不思議な力を与えるという。"},  // authored lines
    {1, 7, 92, 13, "メイポロ", "春祭りに使われる飾り柱のミニチュア。", "周りで踊ると楽しくなる。"},  // authored lines
    {1, 8, 95, 24, "オクトパスポート", "タコ用のパスポート。", "八本の足全部に判子が押してある。"},  // authored lines
    {1, 9, 96, 33, "オリハルコン", "伝説の金属。どんな武器にもなるが、", "ペケジには加工出来ないらしい。"},  // authored lines
    {1, 10, 103, 27, "五光石", "五色の光を放つ珍しい石。", "暗い所で眺めると綺麗。"},  // authored lines
    {2, 0, 105, 20, "イリーガル", "持っているだけで怒られそうな何か。", "詳しく調べない方が身のためだ。"},  // authored lines
    {2, 1, 109, 41, "千人針", "千人の願いが縫い込まれた布。", "身に着けると少しだけ勇気が出る。"},  // authored lines
    {2, 2, 111, 28, "グリンガム", "何でも捕まえられるという伝説のムチ。", "虫取りに使うのはもったいない。"},  // authored lines
    {2, 3, 112, 21, "Ωのあかし", "終わりを意味する紋章。", "何が終わるのかは、まだ分からない。"},  // authored lines
    {2, 4, 115, 25, "スペースマイケル", "宇宙で踊るという人形。", "後ろ向きに歩かせると喜ぶ。"},  // authored lines
    {2, 5, 117, 31, "世間コンピュータ", "世の中の全てを計算するという機械。", "答えはいつも「４２」。"},  // authored lines
    {2, 6, 122, 42, "腕輪", "不思議な力を秘めた腕輪。", "着けると少しだけ腕が重くなる。"},  // authored lines
    {2, 7, 126, 32, "インプルス", "燃える漢達の艦。(※プラモデル)", "吶喊攻撃の際には掛け声を忘れない。"},
    {2, 8, 130, 40, "ロンリバクダン", "理屈で出来た爆弾。", "難しい話をすると爆発するらしい。"},  // authored lines
    {2, 9, 133, 18, "電導ヅタ", "電気を通すツタ。", "触るとビリッとするので手袋が必要。"},  // authored lines
    {2, 10, 138, 16, "シュリンクス", "葦で作られた古い笛。", "吹くと遠い昔の歌が聞こえてくる。"},  // authored lines
    {3, 0, 143, 30, "ポララポ", "暗黒料理。", "あまりのマズさに、息も吹き返す。"},
    {3, 1, 146, 2, "クロノケン", "時を刻む剣。振ると一瞬だけ", "時間が止まる…気がする。"},  // authored lines
    {3, 2, 147, 36, "狐のお面", "お祭りで売っている狐のお面。", "かぶると少しだけずる賢くなれる。"},  // authored lines
    {3, 3, 153, 3, "３倍カマイタチ", "普通のカマイタチの３倍速いらしい。", "色が赤いのはそのせい。"},  // authored lines
    {3, 4, 157, 5, "Ｄボール", "星の入った不思議な玉。", "七つ集めると何かが起こるらしい。"},  // authored lines
    {3, 5, 162, 34, "カササギの旗", "年に一度、天の川に架かる橋の旗。", "会えない二人の願いが込められている。"},  // authored lines
    {3, 6, 164, 37, "最終兵器", "最後の最後に使う兵器。", "使うと何もかも終わるので使わない。"},  // authored lines
    {3, 7, 170, 38, "信濃秘志", "信濃の国に伝わる秘伝の書。", "達筆すぎて一文字も読めない。"},  // authored lines
    {3, 8, 178, 39, "第３裏宇宙", "裏宇宙のさらに裏の宇宙の地図。", "表に戻る道は描かれていない。"},  // authored lines
    {3, 9, 187, 44, "ミサイル", "本物のミサイル。どうやってここまで", "持ってきたのかは聞かないでほしい。"},  // authored lines
    {3, 10, 188, 45, "眠る不死鳥", "人の時代から眠り続けている不死鳥。", "不死鳥だから死んではいない。多分。"},
};

int32_t treasureColumn = 0;
// Kept in 0..3 the same way; with the column it picks cell treasureRow * 11 + treasureColumn, e.g.
// row 2, column 4 gives cell 26.
int32_t treasureRow = 0;

namespace {

// A name holds at most 16 bytes, a line at most 46.
constexpr size_t kMaxNameBytes = 16;
// Byte limits for the texts, checked when the program is built rather than when a cell is drawn.
constexpr size_t kMaxLineBytes = 46;

// Measures each text in bytes up to its terminating zero, not in characters, and fails if any of
// the 44 cells has a text over its limit.
constexpr bool TextsFit() {
    for (const TreasureBookCell& cell : kTreasureBookCells) {
        if (std::string_view(cell.name).size() > kMaxNameBytes) return false;
        if (std::string_view(cell.line1).size() > kMaxLineBytes) return false;
        if (std::string_view(cell.line2).size() > kMaxLineBytes) return false;
    }
    return true;
}
// Any text over its limit stops the build here.
static_assert(TextsFit());

// Cell i must sit at row i / 11 and column i % 11, e.g. cell 15 at row 1, column 4, so the table
// can be indexed straight from the cursor; each treasure must also be an index below
// kTreasureCount into the treasure pictures.
constexpr bool CellsInGridOrder() {
    for (int32_t i = 0; i < kTreasureBookCellCount; ++i) {
        const TreasureBookCell& cell = kTreasureBookCells[i];
        if (cell.row != i / kTreasureBookColumns || cell.column != i % kTreasureBookColumns) return false;
        if (cell.treasure < 0 || cell.treasure >= kTreasureCount) return false;
    }
    return true;
}
static_assert(CellsInGridOrder());

// Cell (row, column) has its top-left corner at (21 + 55 * column, 10 + 55 * row); the last cell,
// row 3 and column 10, sits at (571, 175).
constexpr int32_t kCellLeft = 21;
constexpr int32_t kCellTop = 10;
constexpr int32_t kCellPitch = 55;
// The 48-pixel cursor box leaves 7 pixels between neighbouring cells, and is drawn at alpha 100 of
// 255.
constexpr int32_t kCursorSize = 48;
constexpr int32_t kCursorAlpha = 100;

// Found means the chest's byte is exactly 1.
bool IsFound(const TreasureBookCell& cell) {
    // Any other value leaves the cell empty and its texts hidden.
    return gameState.chestOpened[cell.chestId] == 1;
}

// Each direction is read on its own, so one pass can move on both axes at once; each move plays
// the cursor sound, and an edge wraps, e.g. Right on column 10 gives column 0 and Up on row 0
// gives row 3.
void MoveCursor() {
    if (IsButtonPressed(LogicalButton::Right)) {
        PlayFieldSound(kSndCursor);
        treasureColumn = treasureColumn == kTreasureBookColumns - 1 ? 0 : treasureColumn + 1;
    }
    if (IsButtonPressed(LogicalButton::Left)) {
        PlayFieldSound(kSndCursor);
        treasureColumn = treasureColumn == 0 ? kTreasureBookColumns - 1 : treasureColumn - 1;
    }
    if (IsButtonPressed(LogicalButton::Up)) {
        PlayFieldSound(kSndCursor);
        treasureRow = treasureRow == 0 ? kTreasureBookRows - 1 : treasureRow - 1;
    }
    if (IsButtonPressed(LogicalButton::Down)) {
        PlayFieldSound(kSndCursor);
        treasureRow = treasureRow == kTreasureBookRows - 1 ? 0 : treasureRow + 1;
    }
}

}  // namespace

// Moves the cursor before drawing it, so the box shows this pass's position; the box goes under
// the treasure pictures, which are drawn after it.
void RunTreasureBookScreen() {
    const unsigned int white = GetColor(255, 255, 255);
    const unsigned int cyan = GetColor(0, 255, 255);
    const unsigned int nameColour = GetColor(255, 255, 128);
    DrawGraph(0, 0, ImageHandle(kImgTreasureBoard), 1);
    MoveCursor();
    const int32_t cursorX = kCellLeft + kCellPitch * treasureColumn;
    const int32_t cursorY = kCellTop + kCellPitch * treasureRow;
    SetDrawBlendMode(1, kCursorAlpha);
    DrawBox(cursorX, cursorY, cursorX + kCursorSize, cursorY + kCursorSize, cyan, 1);
    SetDrawBlendMode(0, 0);
    // Every found cell shows its picture, wherever the cursor is; unfound cells stay blank.
    for (const TreasureBookCell& cell : kTreasureBookCells) {
        if (!IsFound(cell)) continue;
        DrawGraph(kCellLeft + kCellPitch * cell.column, kCellTop + kCellPitch * cell.row,
                  field.treasureImages[cell.treasure], 1);
    }
    // The index stays within the 44 cells only because MoveCursor keeps both values in range and
    // CellsInGridOrder ties each position to row * 11 + column.
    const TreasureBookCell& under = kTreasureBookCells[treasureRow * kTreasureBookColumns + treasureColumn];
    if (IsFound(under)) {
        // The name goes at the left in light yellow; the two lines go to its right, 18 pixels
        // apart. A cell not yet found shows no text at all.
        DrawFormatStringToHandle(40, 242, nameColour, menuFont, under.name);
        DrawFormatStringToHandle(194, 232, white, menuFont, under.line1);
        DrawFormatStringToHandle(194, 250, white, menuFont, under.line2);
    }
    // Closing puts the cursor back on the top-left cell for the next opening and hides the message
    // window; the board was still drawn on this pass.
    if (IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::C)) {
        PlayFieldSound(kSndMenuClose);
        eventState.eventStep += 1;
        eventState.messageWindowState = 0;
        treasureColumn = 0;
        treasureRow = 0;
    }
}
