// Setting up, collecting and drawing the room's coins.
#include "world/room_coins.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"

const CoinList* FindCoinList(int32_t roomId) {
    for (const CoinList& list : kCoinLists) {
        if (list.roomId == roomId) return &list;
    }
    return nullptr;
}

void SetupRoomCoins() {
    const CoinList* list = FindCoinList(gameState.roomId);
    if (list == nullptr) {
        for (int32_t k = 0; k < kCoinSlots; ++k) {
            // Both coordinates -100 here, where the empty slots of a coin
            // room get y 0: either way the slot lies left of the room.
            eventState.coinX[k] = kNoCoinX;
            eventState.coinY[k] = -100.0f;
        }
        return;
    }
    for (int32_t k = 0; k < kCoinSlots; ++k) {
        if (k < list->count) {
            const CoinPoint& point = kCoinPoints[list->first + k];
            eventState.coinX[k] = static_cast<float>(point.x);
            eventState.coinY[k] = static_cast<float>(point.y);
        } else {
            eventState.coinX[k] = kNoCoinX;
            eventState.coinY[k] = 0.0f;
        }
    }
}

namespace {

// A coin is taken when its centre lies strictly inside this distance of the
// player's centre point; compared squared, in single precision.
constexpr float kCoinReachSquared = 400.0f;
constexpr int32_t kCoinStripFrames = 2;
constexpr float kCoinStripFps = 9.0f;

}  // namespace

void UpdateRoomCoins() {
    int32_t room = gameState.roomId;
    // The village and the first hall hold no coins, whatever the slots say.
    if (room <= 11) return;
    // The taken flags cover 200 room ids; an id beyond them has no coins to
    // remember (the game only ever sets 0..175).
    if (room >= static_cast<int32_t>(sizeof gameState.coinTaken / kCoinSlots)) return;
    uint8_t* taken = &gameState.coinTaken[room * kCoinSlots];
    for (int32_t i = 0; i < kCoinSlots; ++i) {
        float x = eventState.coinX[i];
        float y = eventState.coinY[i];
        // An x of 0 marks a slot that an event's end has cleared: neither
        // collected nor drawn until SetupRoomCoins fills it again.
        if (taken[i] == 0 && x != 0.0f) {
            float dx = x - hero.playerX;
            float dy = y - hero.playerY;
            if (dx * dx + dy * dy < kCoinReachSquared) {
                gameState.coinCount = gameState.coinCount + 1;
                if (gameState.coinCount >= kMaxCarriedCoins) gameState.coinCount = kMaxCarriedCoins;
                PlaySoundMem(soundHandles[kSndCoin], 1, 1);
                taken[i] = 1;
            }
        }
        // A coin taken in this frame is no longer drawn in it.
        if (x != 0.0f && taken[i] == 0) {
            DrawAnimAtWorld(x, y, 0, StripHandles(kImgCoin), kCoinStripFrames, kCoinStripFps, 1.0, 0.0);
        }
    }
}
