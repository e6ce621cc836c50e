// Burst effects, item drops and the boss HP bar.
//
// A burst effect is the flash of a kill or of a bullet's explosion: seven
// copies of a picture at random angles, added to the screen, growing every
// frame and fading out at the end of a lifetime counted on the millisecond
// clock. An item drop is a life chip or a coin that a killed enemy leaves;
// it lies 301 in-game frames, blinking in its last 120, unless the hero
// touches it first. Both tables are tiny and searched linearly; nothing is
// allocated.
//
// The boss HP bar is drawn here because it is drawn right after the drops,
// at the bottom of the screen, while a boss or guardian fight runs: one
// column of its picture per pixel of the bar, the bar as long as the boss's
// (or the guardians' summed) hit points are of their maximum.
#include "action/effects.h"

#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

// Blend modes of SetDrawBlendMode.
constexpr int kBlendNone = 0;
constexpr int kBlendAdd = 2;

// ---- Burst effects ----------------------------------------------------------

// A flash is this many copies of its picture, each at its own random angle,
// so it looks like a star of rays rather than one rotated picture.
constexpr int32_t kBurstCopies = 7;
// The angle of a copy: GetRand(10000) spread over the whole turn.
constexpr int32_t kBurstAngleSteps = 10000;
// Every frame the flash grows by this much of its picture's size.
constexpr float kBurstGrowth = 0.11f;
// Near its end the flash first brightens a little, then dims fast: in its
// last 70 ms it gains 1 of level per frame, in its last 20 ms it loses 5.
constexpr int32_t kBurstBrightenMs = 70;
constexpr int32_t kBurstDimMs = 20;
constexpr float kBurstBrightenStep = 1.0f;
constexpr float kBurstDimStep = 5.0f;

void DrawBurstEffect(const BurstEffect& effect, int32_t clock) {
    SetDrawBlendMode(kBlendAdd, static_cast<int>(effect.level));
    // A strip without frames (never spawned by the game) has nothing to
    // draw; it still grows, fades and expires like the others.
    const bool drawable = effect.frames != nullptr && effect.frameCount > 0 && effect.fps > 0.0f;
    for (int32_t copy = 0; copy < kBurstCopies; ++copy) {
        double angle = GetRand(kBurstAngleSteps) * 2.0 * kPi / kBurstAngleSteps - kPi;
        if (!drawable) continue;
        int32_t frame = static_cast<int32_t>(clock / (1000.0 / static_cast<double>(effect.fps))) % effect.frameCount;
        DrawRotaGraph(static_cast<int32_t>(effect.x - cameraX), static_cast<int32_t>(effect.y - cameraY),
                      effect.scale, angle, effect.frames[frame], 1, effect.flip);
    }
    SetDrawBlendMode(kBlendNone, 0);
}

void AgeBurstEffect(BurstEffect& effect) {
    effect.scale += kBurstGrowth;
    int32_t elapsed = ReadClock() - effect.start;
    if (elapsed > effect.duration - kBurstDimMs) {
        effect.level -= kBurstDimStep;
    } else if (elapsed > effect.duration - kBurstBrightenMs) {
        effect.level += kBurstBrightenStep;
    }
    // The lifetime follows the clock, read afresh, not the frame count.
    if (ReadClock() - effect.start > effect.duration) effect.active = 0;
}

// ---- Item drops -------------------------------------------------------------

// How far the second and later drops of one kill scatter sideways, pixels
// either way; the first lies exactly at the kill.
constexpr double kDropScatter = 40.0;
// The hero collects a drop whose centre is closer than 16 pixels.
constexpr float kPickupDistanceSq = 256.0f;
constexpr int32_t kLifeChipHeal = 5;
constexpr int32_t kCoinCountLimit = 999;

// How each kind of drop looks and sounds. Constant data.
struct DropLook {
    DropKind kind;
    ImageId strip;     // 2 frames
    float fps;
    SoundId pickupSound;
};

constexpr int32_t kDropStripFrames = 2;

constexpr DropLook kDropLooks[] = {
    {DropLifeChip, kImgLifeChip, 18.0f, kSndLifeChip},
    {DropCoin, kImgCoin, 9.0f, kSndCoin},
};

// The look of a kind, or nullptr for a kind that is neither drawn nor
// collected.
const DropLook* FindDropLook(int32_t kind) {
    for (const DropLook& look : kDropLooks) {
        if (look.kind == kind) return &look;
    }
    return nullptr;
}

// Blinking: below the blink threshold a drop shows only in passes with an
// even frame counter.
bool DropShows(const ItemDrop& drop) {
    return drop.lifetime >= kItemDropBlinkFrames || frameCounter % 2 == 0;
}

void CollectLifeChip(ItemDrop& drop) {
    int32_t hp = playerStatus.playerHp + kLifeChipHeal;
    playerStatus.playerHp = hp >= gameState.playerMaxHp ? gameState.playerMaxHp : hp;
    PlayFieldSound(kSndLifeChip);
    drop.active = 0;
}

void CollectCoin(ItemDrop& drop) {
    int32_t coins = gameState.coinCount + 1;
    gameState.coinCount = coins > kCoinCountLimit ? kCoinCountLimit : coins;
    PlayFieldSound(kSndCoin);
    drop.active = 0;
}

// ---- Boss HP bar ------------------------------------------------------------

// At full hit points the bar is this long: 593 one-pixel columns.
constexpr double kBossBarFullLength = 592.9;
constexpr int32_t kBossBarLeft = 35;
constexpr int32_t kBossBarTop = 450;

// The boss slots whose hit points the bar sums, by room: guardians that
// fight in pairs or fours share one bar. Constant data; every room not
// listed measures slot 0 alone.
struct BossBarRoom {
    int16_t roomId;
    int16_t slots;  // slots 0 .. slots - 1; 0: the room shows no bar
};

constexpr BossBarRoom kBossBarRooms[] = {
    {55, 2}, {56, 2}, {64, 2}, {78, 3}, {79, 4}, {96, 4},
    // The last battle shows no bar.
    {171, 0},
};
constexpr int16_t kBossBarDefaultSlots = 1;

int32_t BossBarSlots(int32_t roomId) {
    for (const BossBarRoom& room : kBossBarRooms) {
        if (room.roomId == roomId) return room.slots;
    }
    return kBossBarDefaultSlots;
}

}  // namespace

void SpawnBurstEffect(BurstEffect effect) {
    effect.active = 1;
    effect.start = ReadClock();
    for (BurstEffect& slot : field.burstEffects) {
        if (slot.active != 0) continue;
        slot = effect;
        return;
    }
    // All slots in use: the flash is lost.
}

void UpdateBurstEffects() {
    for (BurstEffect& effect : field.burstEffects) {
        if (effect.active != 1) continue;
        DrawBurstEffect(effect, ReadClock());
        AgeBurstEffect(effect);
    }
}

int32_t FindFreeDrop() {
    for (int32_t i = 0; i < kItemDropSlots; ++i) {
        if (field.itemDrops[i].active == 0) return i;
    }
    return -1;
}

void SpawnDrops(float x, float y, int32_t kind, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        if (kind == DropNothing) continue;
        int32_t slot = FindFreeDrop();
        if (slot < 0) continue;
        ItemDrop& drop = field.itemDrops[slot];
        drop.x = x;
        drop.y = y;
        drop.kind = kind;
        drop.active = 1;
        drop.lifetime = kItemDropLifetime;
        if (k >= 1) drop.x += static_cast<float>(RandomSpread(kDropScatter));
    }
}

void SpawnEnemyDrops(int32_t enemySlot) {
    if (enemySlot < 0 || enemySlot >= kRoomEnemySlots) return;
    const RoomEnemy& enemy = field.roomEnemies[enemySlot];
    SpawnDrops(enemy.x, enemy.y, enemy.dropKind, enemy.dropCount);
}

void UpdateDropPickup() {
    // The in-game frame calls this in the game-over scene as well; a dead
    // hero collects nothing (a life chip would otherwise lift his hit points
    // above 0 while the game-over screen runs).
    if (sceneId != SceneId::InGame) return;
    for (ItemDrop& drop : field.itemDrops) {
        if (drop.active != 1) continue;
        float dx = drop.x - hero.playerX;
        float dy = drop.y - hero.playerY;
        if (VecLengthSq(dx, dy) >= kPickupDistanceSq) continue;
        if (drop.kind == DropLifeChip) {
            CollectLifeChip(drop);
        } else if (drop.kind == DropCoin) {
            CollectCoin(drop);
        }
        // Any other kind is left lying until it expires.
    }
}

void UpdateItemDrops() {
    for (ItemDrop& drop : field.itemDrops) {
        if (drop.active != 1) continue;
        const DropLook* look = FindDropLook(drop.kind);
        if (look != nullptr && DropShows(drop)) {
            DrawAnimAtWorld(drop.x, drop.y, 0, StripHandles(look->strip), kDropStripFrames, look->fps, 1.0, 0.0);
        }
        drop.lifetime -= 1;
        if (drop.lifetime < 0) drop.active = 0;
    }
}

void DrawBossHpBar() {
    if (bossFight.bossFightActive != 1) return;
    const int32_t slots = BossBarSlots(gameState.roomId);
    if (slots <= 0) return;
    int32_t hp = 0;
    int32_t maxHp = 0;
    for (int32_t slot = 0; slot < slots; ++slot) {
        hp += field.roomEnemies[slot].hp;
        maxHp += field.roomEnemies[slot].maxHp;
    }
    // Every set-up gives a positive maximum; without one there is no bar
    // to measure against.
    if (maxHp <= 0) return;
    const double length = static_cast<double>(hp) * kBossBarFullLength / static_cast<double>(maxHp);
    if (length <= 0.0) return;
    // Not clamped: hit points healed above the maximum draw a longer bar.
    const int32_t column = ImageHandle(kImgBossHpBar);
    for (int32_t i = 0; i < length; ++i) DrawGraph(kBossBarLeft + i, kBossBarTop, column, 1);
}
