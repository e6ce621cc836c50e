// The coin exchange: the stall in the village square where coins buy
// dumplings and metals, drawn over the live field while an event keeps it
// open.
//
// Room 2's keeper opens it by writing eventState.exchangeOpen in every pass
// of one event step; the in-game frame then runs UpdateCoinExchange as its
// very last action. Z or C closes it: eventStep goes one on and
// exchangeOpen back to 0. Its cursors are the floats of actor slot 10
// (actorY[10] the row, actorX[10] the answer), set at each opening.
#pragma once

#include <cstdint>

// What the overlay shows, a ListMode. Lifetime: the whole run; every way
// out of the confirmation and the close leave the list.
extern int32_t exchangeMode;

// One good of the stall.
struct ExchangeGood {
    int32_t kind;      // ItemKind
    int32_t price;     // coins
    const char* line;  // code page 932; shows the price too
};
constexpr int32_t kExchangeGoodCount = 5;
extern const ExchangeGood kExchangeGoods[kExchangeGoodCount];

// Goods offered at a story stage: a later stage adds rows to the list.
int32_t ExchangeRowCount(int32_t storyStage);

// One frame of the overlay while eventState.exchangeOpen is 1.
void UpdateCoinExchange();
