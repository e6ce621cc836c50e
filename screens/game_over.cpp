// Game over and the boss retry.
//
// For two seconds after the death nothing is added; then the death message
// shows until the death time. After it the music is released, and a death
// in a running fight of a retry room opens the retry menu over a dimmed
// still of the field, while every other death goes back to the title at
// once. Retry puts the hero back at the fight's start with full hit points
// and the dumplings he had when it began; the room's own set-up then places
// the boss again.
#include "screens/game_over.h"

#include <cstdint>

#include "action/hud.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "frame/story_flags.h"
#include "screens/leave_field.h"
#include "world/field.h"

// Room, restart position, music, loop point, phase flags.
const RetryRoom kRetryRooms[kRetryRoomCount] = {
    {10, 200.0f, 304.0f, "./dat/music/テッケン戦.ogg", 32256, 0, {}},
    {15, 320.0f, 374.0f, "./dat/music/ボス戦.ogg", 2060, 0, {}},
    {25, 400.0f, 374.0f, "./dat/music/ボス戦.ogg", 2060, 0, {}},
    {33, 317.0f, 464.0f, "./dat/music/大ボス戦.ogg", 6234, 0, {}},
    {53, 500.0f, 826.0f, "./dat/music/ボス戦.ogg", 2060, 0, {}},
    {69, 500.0f, 824.0f, "./dat/music/ボス戦.ogg", 2060, 0, {}},
    {86, 316.0f, 464.0f, "./dat/music/大ボス戦.ogg", 6234, 0, {}},
    {102, 316.0f, 431.0f, "./dat/music/ボス戦.ogg", 2060, 0, {}},
    {135, 240.0f, 425.0f, "./dat/music/ナイト戦.ogg", 1280, 0, {}},
    {147, 335.0f, 425.0f, "./dat/music/レディ戦.ogg", 19725, 0, {}},
    {150, 330.0f, 524.0f, "./dat/music/ナイト戦.ogg", 1280, 3,
     {StoryFlag::KnightFirstBeaten, StoryFlag::KnightSecondBeaten, StoryFlag::KnightFinalBeaten}},
    {153, 400.0f, 524.0f, "./dat/music/マザー戦.ogg", 24720, 0, {}},
    {170, 400.0f, 524.0f, "./dat/music/ラスボス１･２.ogg", 8550, 2,
     {StoryFlag::LastBossFirstBeaten, StoryFlag::LastBossSecondBeaten}},
    {171, 1086.0f, 684.0f, "./dat/music/ラスボス3.ogg", 22250, 0, {}},
};

int32_t retryMenuFrames = 0;

namespace {

constexpr int32_t kDimAlpha = 125;
constexpr int32_t kBarAlpha = 125;

// The highlight bar of each row.
struct Box {
    int32_t x1, y1, x2, y2;
};
constexpr Box kRowBars[2] = {{252, 217, 404, 232}, {252, 260, 404, 274}};

void DrawDeathMessage() {
    DrawGraph(80, 350, ImageHandle(kImgMessageWindow), 0);
    DrawFormatStringToHandle(200, 382, GetColor(255, 255, 255), messageFont, "力尽きた･･･");
}

void Retry(const RetryRoom& room) {
    // The decision sound holds the game until it has ended.
    PlaySoundMem(soundHandles[kSndSaveDecide], 0, 1);
    eventState.eventStep = RetryRow::Retry;
    retryMenuFrames = 0;
    hero.playerX = room.restartX;
    hero.playerY = room.restartY;
    for (int32_t i = 0; i < room.phaseFlagCount; ++i) gameState.eventFlags[room.phaseFlags[i]] = 0;
    musicHandle = LoadSoundMem(room.music, 3, -1);
    SetLoopPosSoundMem(room.loopMs, musicHandle);
    PlaySoundMem(musicHandle, 3, 1);
    playerStatus.playerHp = gameState.playerMaxHp;
    bossFight.bossFightActive = 0;
    gameState.itemCounts[ItemKind::Dango] = bossFight.healItemSnapshot[0];
    gameState.itemCounts[ItemKind::SuperDango] = bossFight.healItemSnapshot[1];
    gameState.itemCounts[ItemKind::ManDango] = bossFight.healItemSnapshot[2];
    hero.specialGauge = kSpecialGaugeIdle;
    playerStatus.specialActive = 0;
    hero.shotTimer = 0;
    playerStatus.playerStunned = 0;
    // The boss's slot is freed; the room's set-up fills it again.
    field.roomEnemies[0] = RoomEnemy{};
    ClearPlayerShots();
    ClearEnemyBullets();
    gameOver.worldSuspended = 0;
    DeleteGraph(sceneSnapshot, 0);
    sceneId = SceneId::InGame;
}

void GiveUp() {
    DeleteGraph(sceneSnapshot, 0);
    ReleaseFieldForTitle();
    PlaySoundMem(soundHandles[kSndSaveDecide], 0, 1);
    eventState.eventStep = RetryRow::Retry;
    retryMenuFrames = 0;
    StartOverAtTitle();
}

void RunRetryMenu(const RetryRoom& room) {
    gameOver.worldSuspended = 1;
    int32_t& row = eventState.eventStep;
    if (retryMenuFrames == 0) {
        PlayFieldSound(kSndChime);
        // The still holds the field as the in-game frame drew it in this
        // pass, enemies and all.
        TakeSceneSnapshot();
        // The menu opens on Retry; a row left over from elsewhere would show
        // no bar and take no X, with no way out.
        if (row != RetryRow::Retry && row != RetryRow::GiveUp) row = RetryRow::Retry;
    }
    DrawGraph(0, 0, sceneSnapshot, 1);
    SetDrawBlendMode(1, kDimAlpha);
    DrawBox(0, 0, 640, 480, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(0, 0);
    DrawGraph(0, 190, ImageHandle(kImgGameOverBoard), 0);
    if (row == RetryRow::Retry || row == RetryRow::GiveUp) {
        const bool moved = IsButtonPressed(LogicalButton::Up) || IsButtonPressed(LogicalButton::Down);
        if (moved) {
            row = row == RetryRow::Retry ? RetryRow::GiveUp : RetryRow::Retry;
            PlayFieldSound(kSndSaveSlotSelect);
        }
    }
    if (row == RetryRow::Retry || row == RetryRow::GiveUp) {
        const Box& bar = kRowBars[row];
        SetDrawBlendMode(1, kBarAlpha);
        DrawBox(bar.x1, bar.y1, bar.x2, bar.y2, GetColor(255, 255, 0), 1);
        SetDrawBlendMode(0, 0);
    }
    retryMenuFrames += 1;
    if (IsButtonPressed(LogicalButton::X)) {
        if (row == RetryRow::Retry) {
            Retry(room);
        } else if (row == RetryRow::GiveUp) {
            GiveUp();
        }
    }
}

}  // namespace

const RetryRoom* FindRetryRoom(int32_t roomId) {
    for (const RetryRoom& room : kRetryRooms) {
        if (room.roomId == roomId) return &room;
    }
    return nullptr;
}

void UpdateGameOver() {
    // Widened: the death time lies up to 5 s past the 31-bit clock.
    const int64_t t = static_cast<int64_t>(ReadClock()) - gameOver.deathTime;
    if (t <= -kDeathMessageShowMs) return;
    if (t <= 0) {
        DrawDeathMessage();
        return;
    }
    if (musicHandle != 0) {
        DeleteSoundMem(musicHandle, 0);
        musicHandle = 0;
    }
    const RetryRoom* room = bossFight.bossFightActive == 1 ? FindRetryRoom(gameState.roomId) : nullptr;
    if (room != nullptr) {
        RunRetryMenu(*room);
        return;
    }
    ReleaseFieldForTitle();
    StartOverAtTitle();
}
