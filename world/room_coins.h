// Room coins: fixed places in 54 rooms where a coin lies until the player
// takes it. A coin once taken stays taken for the rest of the game, because
// its taken flag is part of the saved game (gameState.coinTaken).
//
// The current room's coin positions live in eventState.coinX / coinY (30
// slots, x -100 for an empty slot): SetupRoomCoins fills them at every room
// load and after an event's end in a coin room, UpdateRoomCoins collects and
// draws them once per in-game frame.
#pragma once

#include <cstdint>

constexpr int32_t kCoinSlots = 30;
constexpr int32_t kCoinRoomCount = 54;
constexpr int32_t kCoinCount = 916;
// The x of an empty coin slot: left of every room, so never reached or seen.
constexpr float kNoCoinX = -100.0f;
constexpr int32_t kMaxCarriedCoins = 999;

// One coin's centre, whole world pixels. Constant data.
struct CoinPoint {
    int16_t x, y;
};

// A room's coins: kCoinPoints[first .. first + count - 1], the position in
// the list being the slot. Constant data.
struct CoinList {
    int16_t roomId;
    int16_t first;
    int16_t count;
    bool laidOut;  // the positions were laid out by us on the stand-in floor
};

extern const CoinPoint kCoinPoints[kCoinCount];
extern const CoinList kCoinLists[kCoinRoomCount];

// The coin list of a room, or nullptr for a room without coins.
const CoinList* FindCoinList(int32_t roomId);

// Writes all 30 coin slots of the event state for gameState.roomId: the
// room's coins in their slots, the rest empty (x -100, y 0); a room without
// coins gets x and y -100 in every slot.
void SetupRoomCoins();

// Once per in-game frame (also while the world is suspended). Rooms 0 to 11
// collect and draw nothing. Elsewhere each slot in order: a coin not yet
// taken whose centre lies strictly within 20 pixels of the player's centre is
// taken (count + 1, at most 999, the coin sound, its taken flag set); a coin
// not taken is drawn. Slots with x 0 (cleared by an event's end) are skipped.
void UpdateRoomCoins();
