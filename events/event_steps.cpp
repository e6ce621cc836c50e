/*
 * Gathers the small actions event steps are built from: marking event frames, stopping or landing
 * the hero, moving a coordinate to a threshold, waiting, sounds and music, drawing actors and the
 * hero with the shake offset, and changing items, HP and rooms. MoveUntil and WaitThen write
 * eventState.eventStep, so a step called once per frame advances itself.
 */
#include "events/event_steps.h"

#include "dxlib.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/field.h"
#include "world/room_coins.h"

// Indexed by EventMusicId in the order of the trailing comments; ChangeEventMusic passes the
// address of an entry, so entries are read in place.
const MusicFile kEventMusic[kEventMusicCount] = {
    {"./dat/music/子供達のテーマ.ogg", 5850},  // EventMusicChildren
    {"./dat/music/ボス戦.ogg", 2060},          // EventMusicBossBattle
    {"./dat/music/大ボス戦.ogg", 6234},        // EventMusicBigBossBattle
    {"./dat/music/緊迫.ogg", 44586},           // EventMusicTension
    {"./dat/music/ナイト戦.ogg", 1280},        // EventMusicKnightBattle
    {"./dat/music/城.ogg", 20095},             // EventMusicCastle
    {"./dat/music/レディ戦.ogg", 19725},       // EventMusicLadyBattle
    {"./dat/music/遺跡.ogg", 22665},           // EventMusicRuins
    {"./dat/music/マザー戦.ogg", 24720},       // EventMusicMotherBattle
    {"./dat/music/深層、資料室.ogg", 150},     // EventMusicDeepLayer
    {"./dat/music/ラスボス１･２.ogg", 8550},   // EventMusicLastBossFirst
    {"./dat/music/ラスボス3.ogg", 22250},      // EventMusicLastBossThird
    {"./dat/music/天底.ogg", 0},               // EventMusicNadir
    {"./dat/music/ED.ogg", 24950},             // EventMusicEnding
    {"./dat/music/村.ogg", 0},                 // EventMusicVillage
    {"./dat/music/ルナのいない村.ogg", 0},     // EventMusicVillageWithoutLuna
    {"./dat/music/テッケン.ogg", 350},         // EventMusicTekken
    {"./dat/music/テッケン戦.ogg", 32256},     // EventMusicTekkenBattle
};

const char* const kStaffRollPageFiles[kStaffRollPageCount] = {
    "./dat/img/board/スタッフロール.png",     "./dat/img/board/スタッフロール２.png",
    "./dat/img/board/スタッフロール３.png",   "./dat/img/board/スタッフロール４.png",
    "./dat/img/board/スタッフロール５.png",   "./dat/img/board/スタッフロール６.png",
    "./dat/img/board/スタッフロール７.png",   "./dat/img/board/スタッフロール８.png",
    "./dat/img/board/スタッフロール９.png",   "./dat/img/board/スタッフロール１０.png",
    "./dat/img/board/スタッフロール１１.png", "./dat/img/board/スタッフロール１２.png",
    "./dat/img/board/スタッフロール１３.png", "./dat/img/board/スタッフロール１４.png",
    "./dat/img/board/スタッフロール１５.png", "./dat/img/board/スタッフロール１６.png",
    "./dat/img/board/スタッフロール１７.png",
};

int32_t staffRollPages[kStaffRollPageCount];

namespace {

// The landing wait brings a hero in the air down this far per frame.
constexpr float kLandingStep = 4.0f;
// PlaySoundMem's play types: 0 returns only once the sound has ended, stalling the caller for its
// length; 1 returns at once.
constexpr int kPlayToEnd = 0;
constexpr int kPlayInBackground = 1;
constexpr int32_t kScreenWidth = 640, kScreenHeight = 480;

}  // namespace

void MarkEventFrame() {
    eventState.eventActive = 1;
}

void FreezeHero() {
    hero.playerMoveX = 0.0f;
    hero.playerVelocityY = 0.0f;
    hero.playerSpeedX = 0.0f;
}

// True only when the hero is not jumping. Otherwise a call lowers him 4 and clears the jump once
// he is at or below floorY, still returning false: from y 100 to floor 110 the calls give 104,
// 108, 112, and the fourth returns true.
bool HeroHasLanded(float floorY) {
    if (hero.playerJumping != 1) return true;
    hero.playerY += kLandingStep;
    if (hero.playerY >= floorY) hero.playerJumping = 0;
    return false;
}

bool Reached(float value, Reach comparison, float threshold) {
    switch (comparison) {
    case Reach::AtLeast: return value >= threshold;
    case Reach::Above: return value > threshold;
    case Reach::AtMost: return value <= threshold;
    case Reach::Below: return value < threshold;
    }
    // Reached only by a Reach value outside the four named ones.
    return false;
}

// The coordinate moves first and is tested after: x 90, delta 5, AtLeast 100 gives 95 then 100,
// and that second call moves eventStep on.
bool MoveUntil(float& coordinate, float delta, Reach comparison, float threshold, int32_t nextStep) {
    coordinate += delta;
    if (!Reached(coordinate, comparison, threshold)) return false;
    eventState.eventStep = nextStep;
    return true;
}

// WaitTimer blocks the whole frame for ms milliseconds before the step moves on.
void WaitThen(int32_t ms, int32_t nextStep) {
    WaitTimer(ms);
    eventState.eventStep = nextStep;
}

void PlaySoundToEnd(int32_t soundId) {
    PlaySoundMem(soundHandles[soundId], kPlayToEnd, 1);
}

void PlayDoorSoundInBackground(int32_t doorSound) {
    PlaySoundMem(doorSounds[doorSound], kPlayInBackground, 1);
}

void ChangeEventMusic(EventMusicId music) {
    ApplyMusicDecision(MusicDecision{StartMusic, &kEventMusic[music]});
}

void StopEventMusic() {
    StopSoundMem(musicHandle);
}

void SilenceEventMusic() {
    ApplyMusicDecision(MusicDecision{StopMusic, nullptr});
}

void DrawStripAtWorld(float x, float y, int32_t flip, ImageId strip, int32_t firstFrame, int32_t frameCount,
                      float fps) {
    DrawAnimAtWorld(x, y, flip, StripHandles(strip) + firstFrame, frameCount, fps, 1.0, 0.0);
}

void DrawActor(int32_t slot, ImageId strip, int32_t firstFrame, int32_t frameCount, float fps) {
    DrawStripAtWorld(eventState.actorX[slot] + static_cast<float>(screenShake.shakeOffsetX),
                     eventState.actorY[slot] + static_cast<float>(screenShake.shakeOffsetY), eventState.actorFacing[slot],
                     strip, firstFrame, frameCount, fps);
}

void DrawHeroFigure(float x, float y, int32_t flip, int32_t frame) {
    DrawAnimAtWorld(x + static_cast<float>(screenShake.shakeOffsetX), y + static_cast<float>(screenShake.shakeOffsetY),
                    flip, &playerFormFrames[HeroForm()][frame], 1, 12.0f, 1.0, 0.0);
}

// A negative alpha draws the box opaque and leaves the blend mode alone; otherwise it is
// alpha-blended and blending is switched off after.
void DrawFullScreenFlash(unsigned int colour, int32_t alpha) {
    if (alpha >= 0) SetDrawBlendMode(1, alpha);
    DrawBox(0, 0, kScreenWidth, kScreenHeight, colour, 1);
    if (alpha >= 0) SetDrawBlendMode(0, 0);
}

void DrawChargeCircle(float x, float y, int32_t radius) {
    DrawCircle(WorldToScreenX(x), WorldToScreenY(y), radius, GetColor(255, 255, 0), 1);
}

// The item is marked owned whatever the count, zero included.
void GiveItems(int32_t itemKind, int32_t count) {
    gameState.itemCounts[itemKind] += count;
    gameState.itemOwned[itemKind] = 1;
}

// Current HP rises by the same amount, so a full bar stays full.
void RaiseMaxHp(int32_t amount) {
    gameState.playerMaxHp += amount;
    playerStatus.playerHp += amount;
}

void RefillHp() {
    playerStatus.playerHp = gameState.playerMaxHp;
}

// Clears the first count slots, never more than kEnemyBulletSlots; a count of zero or less clears
// none.
void ClearEnemyBulletsUpTo(int32_t count) {
    for (int32_t i = 0; i < count && i < kEnemyBulletSlots; ++i) field.enemyBullets[i].active = 0;
}

// Only roomId and the scene change; previousRoomId keeps what it held.
void RequestRoomKeepingPrevious(int32_t toRoom) {
    gameState.roomId = toRoom;
    sceneId = SceneId::RoomLoad;
}

void LoadStaffRollPages() {
    for (int32_t i = 0; i < kStaffRollPageCount; ++i) staffRollPages[i] = LoadGraph(kStaffRollPageFiles[i]);
}

// The record is cleared before the coins are set up; rooms without a coin list skip that setup.
void EndEvent() {
    ClearEventState();
    if (FindCoinList(gameState.roomId) != nullptr) SetupRoomCoins();
}

void EndEventWithFlag(int32_t flag) {
    gameState.eventFlags[flag] = 1;
    EndEvent();
}
