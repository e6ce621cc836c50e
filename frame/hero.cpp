/*
 * Defines the hero records; the new-game reset rebuilds the status record but touches only some
 * Hero fields.
 */
#include "frame/hero.h"

PlayerStatus playerStatus;
Hero hero;

void ResetHeroForNewGame() {
    playerStatus = PlayerStatus{};
    playerStatus.playerHp = 60;
    hero.knockbackRamp = 0.0f;
    hero.knockbackRampY = 0.0f;
    hero.invincibleFrames = 0;
    hero.hitStopFrames = 0;
    hero.inWater = 0;
    hero.diveTapState = 0;
    hero.diveTapTimer = 20;
}
