// The coin exchange: the goods list and the yes/no confirmation over a
// still of the finished frame.
#include "screens/coin_exchange.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/input.h"
#include "screens/confirm_dialog.h"

int32_t exchangeMode = ExchangeMode::List;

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

float& MenuCursor() { return eventState.actorY[10]; }
float& ConfirmCursor() { return eventState.actorX[10]; }

void DrawIcon(int32_t x, int32_t y, int32_t handle) {
    DrawRotaGraph(x, y, 1.0, 0.0, handle, 1, 0);
}

// The row under the cursor, or -1 when the cursor holds no offered row.
int32_t CursorRow() {
    const int32_t row = static_cast<int32_t>(MenuCursor());
    return row >= 0 && row < ExchangeRowCount(gameState.storyStage) ? row : -1;
}

void RunList() {
    const unsigned int white = GetColor(255, 255, 255);
    const unsigned int cyan = GetColor(0, 255, 255);
    const int32_t n = ExchangeRowCount(gameState.storyStage);
    // Both arrows work from the row the pass began on: together, Down wins.
    const int32_t r = static_cast<int32_t>(MenuCursor());
    if (IsButtonPressed(LogicalButton::Up)) {
        PlayFieldSound(kSndCursor);
        MenuCursor() = static_cast<float>(r == 0 ? n - 1 : r - 1);
    }
    if (IsButtonPressed(LogicalButton::Down)) {
        PlayFieldSound(kSndCursor);
        MenuCursor() = static_cast<float>(r == n - 1 ? 0 : r + 1);
    }
    const int32_t row = static_cast<int32_t>(MenuCursor());
    SetDrawBlendMode(1, kHighlightAlpha);
    DrawBox(0, 71 + 40 * row, 640, 110 + 40 * row, cyan, 1);
    SetDrawBlendMode(0, 0);
    DrawIcon(205, 48, StripHandles(kImgCoin)[0]);
    DrawFormatStringToHandle(225, 37, white, menuFont, "%d枚", gameState.coinCount);
    for (int32_t i = 0; i < n; ++i) {
        DrawIcon(120, 90 + 40 * i, itemIcons[kExchangeGoods[i].kind]);
        DrawFormatStringToHandle(160, 82 + 40 * i, white, menuFont, kExchangeGoods[i].line);
    }
    if (IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::C)) {
        PlayFieldSound(kSndMenuClose);
        ConfirmCursor() = ConfirmAnswer::Yes;
        eventState.eventStep += 1;
        MenuCursor() = 0.0f;
        exchangeMode = ExchangeMode::List;
        eventState.exchangeOpen = 0;
        eventState.messageWindowState = 0;
        EndScreenRun(&exchangeRun);
        // An X of the same pass is not taken: it would open a confirmation
        // behind the closed overlay.
        return;
    }
    if (IsButtonPressed(LogicalButton::X)) {
        const int32_t chosen = CursorRow();
        if (chosen < 0) return;
        if (gameState.coinCount < kExchangeGoods[chosen].price) {
            PlayFieldSound(kSndRefuse);
            return;
        }
        exchangeMode = ExchangeMode::Confirm;
        TakeConfirmSnapshot();
        PlayFieldSound(kSndDecide);
    }
}

void LeaveConfirmation() {
    ConfirmCursor() = ConfirmAnswer::Yes;
    exchangeMode = ExchangeMode::List;
    ReleaseConfirmSnapshot();
}

void Buy(int32_t row) {
    const ExchangeGood& good = kExchangeGoods[row];
    gameState.coinCount -= good.price;
    gameState.itemCounts[good.kind] += 1;
    gameState.itemOwned[good.kind] = 1;
}

void RunConfirmation() {
    RunConfirmDialog(" 交換しますか？ ", &ConfirmCursor());
    if (IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::C)) {
        PlayFieldSound(kSndMenuClose);
        LeaveConfirmation();
    }
    // After a cancel in this pass the answer stands on "する" again, so X
    // still buys.
    if (IsButtonPressed(LogicalButton::X)) {
        if (ConfirmCursor() == ConfirmAnswer::Yes) {
            PlayFieldSound(kSndExchange);
            exchangeMode = ExchangeMode::List;
            ReleaseConfirmSnapshot();
            const int32_t row = CursorRow();
            if (row >= 0) Buy(row);
        } else {
            PlayFieldSound(kSndMenuClose);
            LeaveConfirmation();
        }
    }
}

}  // namespace

int32_t ExchangeRowCount(int32_t storyStage) {
    if (storyStage >= kStageFiveGoods) return 5;
    if (storyStage >= kStageThreeGoods) return 3;
    return 2;
}

void UpdateCoinExchange() {
    if (BeginScreenPass(&exchangeRun)) {
        // Actor slot 10 may hold a save point's position from another room.
        MenuCursor() = 0.0f;
        ConfirmCursor() = ConfirmAnswer::Yes;
        ReleaseConfirmSnapshot();
        exchangeMode = ExchangeMode::List;
    }
    DrawListBand(kListBandAlpha);
    if (exchangeMode == ExchangeMode::List) {
        RunList();
    } else if (exchangeMode == ExchangeMode::Confirm) {
        RunConfirmation();
    }
}
