// The in-game frame.
//
// UpdateInGame is the handler of the scene InGame, and of GameOver, where
// the game-over overlay follows it. One call is one whole frame of play, in
// a fixed order: the world behind the hero, the room's coins, lifts and
// events, the HUD, then (unless an event asked for another room) the hero's
// control, the terrain pass, the movement steps, the hurt knockback, the
// enemies' motion, the attacks, the hero's picture, the foreground and
// water, form switching, the bursts, the camera, death, the drops, the menu
// keys, the dialogue windows and the coin exchange.
#include "action/in_game.h"

#include "action/combat.h"
#include "action/effects.h"
#include "action/enemies.h"
#include "action/hero_sprite.h"
#include "action/hud.h"
#include "action/player_hurt.h"
#include "action/player_move.h"
#include "action/player_state.h"
#include "action/shots.h"
#include "action/terrain_pass.h"
#include "dxlib.h"
#include "events/event_state.h"
#include "events/events.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/game_state.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "screens/screens.h"
#include "screens/status_menu.h"
#include "world/backdrops.h"
#include "world/conveyors.h"
#include "world/enemy_streaming.h"
#include "world/lifts.h"
#include "world/room_coins.h"

int32_t sceneSnapshot = 0;
int32_t menuOpenTime = 0;
int32_t deathTime = 0;
uint8_t worldSuspended = 0;
uint8_t bossDefeatActive = 0;

namespace {

// The last room's arena: while its last stage runs the view and the world
// begin at x 560 and the cull rectangle ends at 1199.
constexpr int32_t kFinalRoom = 171;
constexpr int32_t kFinalArenaFlag = 178;
constexpr float kFinalArenaLeft = 560.0f;
constexpr float kFinalArenaCullRight = 1199.0f;

// The highest room whose events the first script runs.
constexpr int32_t kLastLowEventRoom = 10;

// The gun repeats every 7 frames at levels 0 and 1, every 4 at level 2.
constexpr int32_t kGunRepeatFrames = 7;
constexpr int32_t kFastGunRepeatFrames = 4;

// A special's count this high means the hero may be hurt again.
constexpr int32_t kShotTimerReleasesHurt = 45;

// The music plays this quietly while the status menu is open.
constexpr int32_t kMenuMusicVolume = 102;

// Window states of the dialogue (messageWindowState).
constexpr int32_t kWindowNone = 0;
constexpr int32_t kWindowChoice = 4;

void RaiseTo(float& value, float floor) {
    if (value < floor) value = floor;
}

// Step 1.
void KeepFinalArenaBounds() {
    if (gameState.roomId != kFinalRoom || gameState.eventFlags[kFinalArenaFlag] != 1) return;
    RaiseTo(cameraX, kFinalArenaLeft);
    RaiseTo(cullRect.left, kFinalArenaLeft);
    RaiseTo(worldBounds.left, kFinalArenaLeft);
    cullRect.right = kFinalArenaCullRight;
}

// Step 4: the world behind the hero, unless the retry menu suspends it.
void UpdateWorldBehindHero() {
    if (worldSuspended != 0) return;
    DrawRoomBackdrop();
    DrawConveyorBelts();
    UpdateRoomEnemies();
    UpdateItemDrops();
    DrawBossHpBar();
}

// Step 5.
void RunRoomServices() {
    UpdateRoomCoins();
    UpdateRoomLifts();
    if (gameState.roomId <= kLastLowEventRoom) {
        RunRoomEventsLow();
    } else {
        RunRoomEventsHigh();
    }
    DrawHud();
}

// Steps 7 to 13: the hero and the enemies against the terrain.
void RunPhysics() {
    RunPlayerControl();
    MarkNearViewLines();
    ProbeTerrain();
    RespondToPlayerTerrain();
    RespondToEnemyTerrain();
    UpdateRoomPushZones();
    RunPlayerMovementSteps();
    UpdateHurtKnockback();
    MoveRoomEnemies();
}

// Step 14: only in play, with no event running.
void RunAttacks() {
    if (EventRuns() || sceneId != InGame) return;
    const bool mayAttack = IsButtonHeld(X) && playerStatus.specialActive == 0 && playerStatus.playerStunned == 0 &&
                           playerStatus.playerSliding == 0;
    if (mayAttack) {
        if (attackLatch == 0) {
            if (HeroForm() == Western) {
                // Holding X repeats the gun, so the latch stays open.
                int32_t every = WeaponLevel(Western) == 2 ? kFastGunRepeatFrames : kGunRepeatFrames;
                if (frameCounter % every == 0) FireGunRepeat();
            } else {
                FireAttack();
                frameMotion.vx = 0.0f;
                attackLatch = 1;
            }
        }
    } else {
        attackLatch = 0;
    }
    // The HUD turned a released full gauge into 0 in this frame.
    if (specialGauge == 0) {
        FireSpecialAttack();
        specialGauge = kSpecialGaugeIdle;
    }
    UpdatePlayerShots();
}

// Step 18: S for the next form, A for the previous one.
void SwitchForms() {
    if (EventRuns() || playerStatus.specialActive != 0 || gameState.eventFlags[kFlagFormSwitchEnabled] != 1) return;
    int32_t form = HeroForm();
    if (IsButtonPressed(S)) {
        form = (form + 1) % kPlayerFormCount;
    } else if (IsButtonPressed(A)) {
        form = (form + kPlayerFormCount - 1) % kPlayerFormCount;
    } else {
        return;
    }
    gameState.currentForm = form;
    statusMenuColumn = form;
    specialGauge = kSpecialGaugeIdle;
    playerStatus.specialActive = 0;
    shotTimer = 0;
    PlayFieldSound(kSndFormDecide);
    EndShotsForFormSwitch();
}

void Die() {
    sceneId = GameOver;
    deathTime = ReadClock() + kDeathMessageDelayMs;
}

// Step 22. Each death test needs the scene still InGame, so the first cause
// found in a frame is the one that counts.
void ApplySceneConsequences() {
    if (sceneId == GameOver) {
        // The dead hero slides to a stop.
        playerSpeedX *= 0.5f;
        playerMoveX = 0.0f;
    } else if (sceneId == InGame) {
        if (ResolveCombat() == 1 && sceneId == InGame) Die();
        if (playerStatus.playerHp <= 0 && sceneId == InGame) Die();
        if (playerY > kFallOutOfWorldY && sceneId == InGame) Die();
    }
}

// Step 24: C opens the status menu, Esc the back-to-title prompt; both
// only in play with no event.
void HandleMenuKeys() {
    if (EventRuns()) return;
    if (sceneId == InGame && IsButtonPressed(C)) {
        menuOpenTime = ReadClock();
        TakeSceneSnapshot();
        PlayFieldSound(kSndMenuOpen);
        OpenStatusMenu();
        ChangeVolumeSoundMem(kMenuMusicVolume, musicHandle);
    }
    if (sceneId == InGame && IsButtonPressed(Esc)) {
        PlayFieldSound(kSndSavePrompt);
        TakeSceneSnapshot();
        sceneId = ReturnToTitle;
        StopSoundMem(musicHandle);
    }
}

// Step 25: the choice window, then any message window, over everything.
void DrawDialogueWindows() {
    const int32_t state = eventState.messageWindowState;
    if (state == kWindowChoice) DrawChoiceWindow();
    if (state != kWindowNone && state != kWindowChoice) DrawMessageWindow();
}

}  // namespace

bool IsButtonHeld(int32_t button) {
    return CheckStatePad(padMap[button]) > 0;
}

bool IsButtonPressed(int32_t button) {
    return CheckStatePad(padMap[button]) == 1;
}

bool EventRuns() {
    return eventState.eventActive != 0;
}

int32_t HeroForm() {
    int32_t form = gameState.currentForm;
    return form >= 0 && form < kPlayerFormCount ? form : Normal;
}

int32_t WeaponLevel(int32_t form) {
    int32_t level = gameState.weaponLevels[form];
    if (level < 0) return 0;
    return level > 2 ? 2 : level;
}

void TakeSceneSnapshot() {
    sceneSnapshot = MakeGraph(640, 480);
    GetDrawScreenGraph(0, 0, 640, 480, sceneSnapshot);
}

void PlayFieldSound(int32_t soundId) {
    PlaySoundMem(soundHandles[soundId], 1, 1);
}

void UpdateInGame() {
    KeepFinalArenaBounds();
    UpdateEnemyRespawn();
    eventState.eventActive = 0;
    UpdateWorldBehindHero();
    RunRoomServices();
    // An event asked for another room: nothing more of this frame, so the
    // hero is never moved in a room about to be replaced.
    if (sceneId == RoomLoad) return;
    BeginFrameMotion();
    RunPhysics();
    RunAttacks();
    // A chest opened by an event: the item screen shows the room as it is
    // now, before the hero is drawn.
    if (sceneId == ItemObtained) {
        TakeSceneSnapshot();
        PlayFieldSound(kSndItemObtained);
    }
    if (DrawHeroSprite() == DrawForegroundAfterHero) DrawRoomForegroundAndWater();
    SwitchForms();
    if (shotTimer >= kShotTimerReleasesHurt) playerStatus.playerHurt = 0;
    UpdateBurstEffects();
    FollowPlayerWithCamera(playerX, playerY);
    ApplySceneConsequences();
    UpdateDropPickup();
    HandleMenuKeys();
    DrawDialogueWindows();
    if (eventState.exchangeOpen == 1) UpdateCoinExchange();
}
