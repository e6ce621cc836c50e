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
#include "action/shots.h"
#include "action/terrain_pass.h"
#include "dxlib.h"
#include "events/events.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "screens/screens.h"
#include "world/backdrops.h"
#include "world/conveyors.h"
#include "world/enemy_streaming.h"
#include "world/lifts.h"
#include "world/room_coins.h"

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
    if (gameOver.worldSuspended != 0) return;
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
    if (EventRuns() || sceneId != SceneId::InGame) return;
    const bool mayAttack = IsButtonHeld(LogicalButton::X) && playerStatus.specialActive == 0 && playerStatus.playerStunned == 0 &&
                           playerStatus.playerSliding == 0;
    if (mayAttack) {
        if (hero.attackLatch == 0) {
            if (HeroForm() == PlayerForm::Western) {
                // Holding X repeats the gun, so the latch stays open.
                int32_t every = WeaponLevel(PlayerForm::Western) == 2 ? kFastGunRepeatFrames : kGunRepeatFrames;
                if (frameCounter % every == 0) FireGunRepeat();
            } else {
                FireAttack();
                frameMotion.vx = 0.0f;
                hero.attackLatch = 1;
            }
        }
    } else {
        hero.attackLatch = 0;
    }
    // The HUD turned a released full gauge into 0 in this frame.
    if (hero.specialGauge == 0) {
        FireSpecialAttack();
        hero.specialGauge = kSpecialGaugeIdle;
    }
    UpdatePlayerShots();
}

// Step 18: S for the next form, A for the previous one.
void SwitchForms() {
    if (EventRuns() || playerStatus.specialActive != 0 || gameState.eventFlags[kFlagFormSwitchEnabled] != 1) return;
    int32_t form = HeroForm();
    if (IsButtonPressed(LogicalButton::S)) {
        form = (form + 1) % kPlayerFormCount;
    } else if (IsButtonPressed(LogicalButton::A)) {
        form = (form + kPlayerFormCount - 1) % kPlayerFormCount;
    } else {
        return;
    }
    gameState.currentForm = form;
    statusMenu.statusMenuColumn = form;
    hero.specialGauge = kSpecialGaugeIdle;
    playerStatus.specialActive = 0;
    hero.shotTimer = 0;
    PlayFieldSound(kSndFormDecide);
    EndShotsForFormSwitch();
}

void Die() {
    sceneId = SceneId::GameOver;
    gameOver.deathTime = ReadClock() + kDeathMessageDelayMs;
}

// Step 22. Each death test needs the scene still InGame, so the first cause
// found in a frame is the one that counts.
void ApplySceneConsequences() {
    if (sceneId == SceneId::GameOver) {
        // The dead hero slides to a stop.
        hero.playerSpeedX *= 0.5f;
        hero.playerMoveX = 0.0f;
    } else if (sceneId == SceneId::InGame) {
        if (ResolveCombat() == 1 && sceneId == SceneId::InGame) Die();
        if (playerStatus.playerHp <= 0 && sceneId == SceneId::InGame) Die();
        if (hero.playerY > kFallOutOfWorldY && sceneId == SceneId::InGame) Die();
    }
}

// Step 24: C opens the status menu, Esc the back-to-title prompt; both
// only in play with no event.
void HandleMenuKeys() {
    if (EventRuns()) return;
    if (sceneId == SceneId::InGame && IsButtonPressed(LogicalButton::C)) {
        statusMenu.menuOpenTime = ReadClock();
        TakeSceneSnapshot();
        PlayFieldSound(kSndMenuOpen);
        OpenStatusMenu();
        ChangeVolumeSoundMem(kMenuMusicVolume, musicHandle);
    }
    if (sceneId == SceneId::InGame && IsButtonPressed(LogicalButton::Esc)) {
        PlayFieldSound(kSndSavePrompt);
        TakeSceneSnapshot();
        sceneId = SceneId::ReturnToTitle;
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

void UpdateInGame() {
    KeepFinalArenaBounds();
    UpdateEnemyRespawn();
    eventState.eventActive = 0;
    UpdateWorldBehindHero();
    RunRoomServices();
    // An event asked for another room: nothing more of this frame, so the
    // hero is never moved in a room about to be replaced.
    if (sceneId == SceneId::RoomLoad) return;
    BeginFrameMotion();
    RunPhysics();
    RunAttacks();
    // A chest opened by an event: the item screen shows the room as it is
    // now, before the hero is drawn.
    if (sceneId == SceneId::ItemObtained) {
        TakeSceneSnapshot();
        PlayFieldSound(kSndItemObtained);
    }
    if (DrawHeroSprite() == DrawForegroundAfterHero) DrawRoomForegroundAndWater();
    SwitchForms();
    if (hero.shotTimer >= kShotTimerReleasesHurt) playerStatus.playerHurt = 0;
    UpdateBurstEffects();
    FollowPlayerWithCamera(hero.playerX, hero.playerY);
    ApplySceneConsequences();
    UpdateDropPickup();
    HandleMenuKeys();
    DrawDialogueWindows();
    if (eventState.exchangeOpen == 1) UpdateCoinExchange();
}
