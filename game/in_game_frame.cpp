// The in-game frame's order.
//
// One call is one whole frame of play: the world behind the hero, the
// room's coins, lifts and events, the HUD, then (unless an event asked for
// another room) the hero's control, the terrain pass, the movement steps,
// the hurt knockback, the enemies' motion, the attacks, the hero's picture,
// the foreground and water, form switching, the bursts, the camera, death,
// the drops, the menu keys, the dialogue windows and the coin exchange. It
// sits above the field, the room scripts and the screens because it runs
// all three.
#include "game/in_game_frame.h"

#include "action/effects.h"
#include "action/field_steps.h"
#include "action/hud.h"
#include "action/player_move.h"
#include "dxlib.h"
#include "events/dialogue.h"
#include "story/rooms/room_scripts.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "screens/coin_exchange.h"
#include "screens/status_menu.h"
#include "world/enemy_streaming.h"
#include "world/lifts.h"
#include "world/room_coins.h"

namespace {

// The music plays this quietly while the status menu is open.
constexpr int32_t kMenuMusicVolume = 102;

// C opens the status menu, Esc the back-to-title prompt; both only in play
// with no event.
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

}  // namespace

void UpdateInGame() {
    KeepFinalArenaBounds();
    UpdateEnemyRespawn();
    eventState.eventActive = 0;
    UpdateWorldBehindHero();
    UpdateRoomCoins();
    UpdateRoomLifts();
    RunRoomEvents();
    DrawHud();
    // An event asked for another room: nothing more of this frame, so the
    // hero is never moved in a room about to be replaced.
    if (sceneId == SceneId::RoomLoad) return;
    BeginFrameMotion();
    RunPhysics();
    RunAttacks();
    CaptureObtainedItemScene();
    DrawHeroAndForeground();
    SwitchForms();
    ReleaseHurtAfterSpecial();
    UpdateBurstEffects();
    FollowPlayerWithCamera(hero.playerX, hero.playerY);
    ApplySceneConsequences();
    UpdateDropPickup();
    HandleMenuKeys();
    DrawDialogueWindows();
    if (eventState.exchangeOpen == 1) UpdateCoinExchange();
}
