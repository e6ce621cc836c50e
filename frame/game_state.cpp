#include "frame/game_state.h"

#include <cstring>

#include "action/in_game.h"
#include "action/player_state.h"
#include "events/event_state.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "screens/status_menu.h"
#include "world/room_loader.h"

GameState gameState;

void ResetGameState() {
    memset(&gameState, 0, sizeof gameState);
    memset(&eventState, 0, sizeof eventState);
    shakeActive = 0;
    shakeFrame = 0;
    shakeDuration = 0;
    shakeAmplitude = 0;
    shakeOffsetX = 0;
    shakeOffsetY = 0;
    memset(&playerStatus, 0, sizeof playerStatus);
    knockbackRamp = 0.0f;
    knockbackRampY = 0.0f;
    invincibleFrames = 0;
    hitStopFrames = 0;
    menuOpenTime = 0;
    menuPauseMs = 0;
    healItemSnapshot[0] = healItemSnapshot[1] = healItemSnapshot[2] = 0;
    statusMenuColumn = 0;
    bossFightActive = 0;
    bossDefeatActive = 0;
    inWater = 0;
    worldSuspended = 0;
    diveTapState = 0;
    loadedFromSave = 0;
    frameCounter = 0;
    statusMenuRow = 1;
    diveTapTimer = 20;
    playerStatus.playerHp = 60;
    gameState.playerMaxHp = 60;
}
