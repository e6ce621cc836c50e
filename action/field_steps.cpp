// The field's stretches of the in-game frame: the final arena's bounds, the
// world behind the hero, the physics, the attacks, the hero's picture, form
// switching and the consequences of the frame (death). The frame's order,
// with the room's events, the menus and the dialogue windows between these
// stretches, lives with the frame loop (UpdateInGame).
#include "action/field_steps.h"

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
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "frame/story_flags.h"
#include "world/backdrops.h"
#include "world/conveyors.h"
#include "world/lifts.h"

namespace {

// The gun repeats every 7 frames at levels 0 and 1, every 4 at level 2.
constexpr int32_t kGunRepeatFrames = 7;
constexpr int32_t kFastGunRepeatFrames = 4;

// A special's count this high means the hero may be hurt again.
constexpr int32_t kShotTimerReleasesHurt = 45;

void RaiseTo(float& value, float floor) {
    if (value < floor) value = floor;
}

void Die() {
    sceneId = SceneId::GameOver;
    // On the clock's 31-bit circle: within 5 s of the clock's wrap the sum
    // must not overflow.
    const uint32_t due = static_cast<uint32_t>(ReadClock()) + static_cast<uint32_t>(kDeathMessageDelayMs);
    gameOver.deathTime = static_cast<int32_t>(due & 0x7FFFFFFFu);
}

}  // namespace

void KeepFinalArenaBounds() {
    if (gameState.roomId != kFinalRoom || gameState.eventFlags[StoryFlag::LastBattleBegun] != 1) return;
    RaiseTo(cameraX, kFinalArenaLeft);
    RaiseTo(cullRect.left, kFinalArenaLeft);
    RaiseTo(worldBounds.left, kFinalArenaLeft);
    cullRect.right = kFinalArenaCullRight;
}

void UpdateWorldBehindHero() {
    if (gameOver.worldSuspended != 0) return;
    DrawRoomBackdrop();
    DrawConveyorBelts();
    UpdateRoomEnemies();
    UpdateItemDrops();
    DrawBossHpBar();
}

void RunPhysics() {
    RunPlayerControl();
    MarkNearViewLines();
    ProbeTerrain();
    RespondToPlayerTerrain();
    RespondToEnemyTerrain();
    UpdateRoomPushZones();
    RunPlayerMovementSteps();
    UpdateHurtKnockback();
    CheckHeroAlongLongPass();
    MoveRoomEnemies();
}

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

void CaptureObtainedItemScene() {
    if (sceneId != SceneId::ItemObtained) return;
    TakeSceneSnapshot();
    PlayFieldSound(kSndItemObtained);
}

void DrawHeroAndForeground() {
    if (DrawHeroSprite() == DrawForegroundAfterHero) DrawRoomForegroundAndWater();
}

void SwitchForms() {
    if (EventRuns() || playerStatus.specialActive != 0 || gameState.eventFlags[StoryFlag::FormSwitchEnabled] != 1) {
        return;
    }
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

void ReleaseHurtAfterSpecial() {
    if (hero.shotTimer >= kShotTimerReleasesHurt) playerStatus.playerHurt = 0;
}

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
