// The coin exchange: the goods list and the yes/no confirmation over a
// still of the finished frame.
#include "screens/coin_exchange.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/input.h"
#include "screens/list_screen.h"

int32_t exchangeMode = ListMode::List;

const ExchangeGood kExchangeGoods[kExchangeGoodCount] = {
    {ItemKind::Dango, 20, "団　子　　　　20枚　最大体力の３分の１を回復。"},
    {ItemKind::RareMetal, 20, "レアなメタル　20枚　武器の改造素材。"},
    {ItemKind::SuperDango, 30, "超　団　子　　30枚　最大体力の半分を回復。"},
    {ItemKind::SecondMetal, 40, "アレなメタル　40枚　武器の超改造素材。"},
    {ItemKind::ManDango, 50, "漢　団　子　　50枚　体力を全回復。"},
};

namespace {

// Story stages from which the list grows to three and to five goods.
constexpr int32_t kStageThreeGoods = 11;
constexpr int32_t kStageFiveGoods = 17;
constexpr int32_t kHighlightAlpha = 100;

ScreenRun exchangeRun{};

void DrawIcon(int32_t x, int32_t y, int32_t handle) {
    DrawRotaGraph(x, y, 1.0, 0.0, handle, 1, 0);
}

// The row under the cursor, or -1 when the cursor holds no offered row.
int32_t CursorRow() {
    const int32_t row = static_cast<int32_t>(ListRowCursor());
    return row >= 0 && row < ExchangeRowCount(gameState.storyStage) ? row : -1;
}

void RunList() {
    const unsigned int white = GetColor(255, 255, 255);
    const unsigned int cyan = GetColor(0, 255, 255);
    const int32_t n = ExchangeRowCount(gameState.storyStage);
    const int32_t row = MoveListCursor(n);
    SetDrawBlendMode(1, kHighlightAlpha);
    DrawBox(0, 71 + 40 * row, 640, 110 + 40 * row, cyan, 1);
    SetDrawBlendMode(0, 0);
    DrawIcon(205, 48, StripHandles(kImgCoin)[0]);
    DrawFormatStringToHandle(225, 37, white, menuFont, "%d枚", gameState.coinCount);
    for (int32_t i = 0; i < n; ++i) {
        DrawIcon(120, 90 + 40 * i, itemIcons[kExchangeGoods[i].kind]);
        DrawFormatStringToHandle(160, 82 + 40 * i, white, menuFont, kExchangeGoods[i].line);
    }
    if (CloseListOnRequest(&exchangeRun, &exchangeMode)) {
        eventState.exchangeOpen = 0;
        eventState.messageWindowState = 0;
        return;
    }
    const int32_t chosen = CursorRow();
    if (IsButtonPressed(LogicalButton::X) && chosen >= 0) {
        if (gameState.coinCount < kExchangeGoods[chosen].price) {
            PlayFieldSound(kSndRefuse);
        } else {
            OpenConfirmation(&exchangeMode);
        }
    }
}

// Buys the good of a row; the coins were tested when the confirmation
// opened, and nothing lowers them meanwhile.
void Buy(int32_t row) {
    PlayFieldSound(kSndExchange);
    exchangeMode = ListMode::List;
    ReleaseConfirmSnapshot();
    if (row < 0) return;
    const ExchangeGood& good = kExchangeGoods[row];
    gameState.coinCount -= good.price;
    gameState.itemCounts[good.kind] += 1;
    gameState.itemOwned[good.kind] = 1;
}

}  // namespace

int32_t ExchangeRowCount(int32_t storyStage) {
    if (storyStage >= kStageFiveGoods) return 5;
    if (storyStage >= kStageThreeGoods) return 3;
    return 2;
}

void UpdateCoinExchange() {
    BeginListPass(&exchangeRun, &exchangeMode);
    if (exchangeMode == ListMode::List) {
        RunList();
    } else if (exchangeMode == ListMode::Confirm) {
        if (AnswerConfirmation(" 交換しますか？ ", &exchangeMode)) Buy(CursorRow());
    }
}
