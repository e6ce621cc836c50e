#include "events/triggers.h"

#include "dxlib.h"
#include "events/event_steps.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"

int32_t obtainedItemIndex = 0;

namespace {

// PlaySoundMem's play type that waits for the end.
constexpr int kPlayToEnd = 0;

// The hero's half width: his edges lie this far left and right of playerX,
// his feet this far below playerY.
constexpr float kHeroHalfSize = 16.0f;
// How long a hazard's hit keeps the hero hurt and invincible.
constexpr int32_t kHurtFrames = 90;
// Of each life fragment a chest gives.
constexpr int32_t kLifeFragmentHp = 5;
// Door sounds by index: a chest opens with the door click, a touch exit
// sounds of running steps.
constexpr int32_t kChestSound = 3;
constexpr int32_t kTouchExitSound = 2;

// The vehicle's two rooms.
constexpr int32_t kVehicleLowerRoom = 157;
constexpr int32_t kVehicleUpperRoom = 167;

// The shared part of both hazards, for a hero not already hurt.
void HitHero(uint8_t side, int32_t damage) {
    PlayFieldSound(kSndHurt);
    playerStatus.knockbackSide = side;
    playerStatus.playerHp -= damage;
    hero.playerVelocityY = 0.0f;
    playerStatus.playerHurt = 1;
    playerStatus.knockbackActive = 1;
    hero.invincibleFrames = kHurtFrames;
}

// A hit that left no hit points: none below 0, and the defeat sound.
void SettleDefeat() {
    if (playerStatus.playerHp > 0) return;
    playerStatus.playerHp = 0;
    PlayFieldSound(kSndDefeated);
}

void ExitWhileHeld(int32_t button, int32_t right, int32_t top, int32_t bottom, int32_t fromRoom, int32_t toRoom,
                   int32_t doorSound) {
    if (!HeroLeftOf(right, top, bottom) || hero.playerJumping != 0 || !IsButtonHeld(button)) return;
    if (!SceneMayChange()) return;
    PlayDoorSoundInBackground(doorSound);
    RequestRoomChange(fromRoom, toRoom);
}

}  // namespace

bool HeroInZone(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    return static_cast<float>(left) <= hero.playerX && HeroLeftOf(right, top, bottom);
}

bool HeroLeftOf(int32_t right, int32_t top, int32_t bottom) {
    return hero.playerX < static_cast<float>(right) && static_cast<float>(top) <= hero.playerY &&
           hero.playerY < static_cast<float>(bottom);
}

bool HeroPressesUpStanding() {
    return hero.playerJumping == 0 && IsButtonPressed(LogicalButton::Up) && playerStatus.playerSliding == 0 &&
           playerStatus.specialActive == 0;
}

bool SceneMayChange() {
    return sceneId != SceneId::GameOver;
}

void RequestRoomChange(int32_t fromRoom, int32_t toRoom) {
    gameState.previousRoomId = fromRoom;
    gameState.roomId = toRoom;
    sceneId = SceneId::RoomLoad;
}

void HurtInFloorZone(int32_t right, int32_t surfaceY, int32_t damage) {
    if (!(hero.playerX < static_cast<float>(right))) return;
    if (!(hero.playerY + kHeroHalfSize >= static_cast<float>(surfaceY))) return;
    if (playerStatus.playerHp <= 0) return;
    // Inside the zone the hero is always left of its right edge: thrown left.
    if (playerStatus.playerHurt == 0) HitHero(0, damage);
    SettleDefeat();
}

void HurtBeyondWall(int32_t side, int32_t x, int32_t top, int32_t bottom, int32_t damage) {
    if (playerStatus.playerHp <= 0) return;
    const float line = static_cast<float>(x);
    const bool reached = side == 0 ? hero.playerX - kHeroHalfSize <= line : hero.playerX + kHeroHalfSize >= line;
    if (reached && static_cast<float>(top) <= hero.playerY && hero.playerY <= static_cast<float>(bottom) &&
        playerStatus.playerHurt == 0) {
        HitHero(side == 0 ? 0 : 1, damage);
    }
    SettleDefeat();
}

int32_t TryTalkToActor(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t actorSlot) {
    if (!HeroInZone(left, right, top, bottom) || !HeroPressesUpStanding()) return 0;
    if (eventState.actorX[actorSlot] < hero.playerX) {
        eventState.actorFacing[actorSlot] = 0;
        hero.playerFacing = 1;
    } else {
        eventState.actorFacing[actorSlot] = 1;
        hero.playerFacing = 0;
    }
    eventState.talkStarted = 1;
    PlayFieldSound(kSndTalkOn);
    return 1;
}

void TryOpenChest(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t chestId, int32_t itemIndex) {
    if (!HeroInZone(left, right, top, bottom) || hero.playerJumping != 0 || !IsButtonPressed(LogicalButton::Up)) return;
    if (gameState.chestOpened[chestId] != 0 || playerStatus.playerSliding != 0 || playerStatus.specialActive != 0) return;
    if (!SceneMayChange()) return;
    PlaySoundMem(doorSounds[kChestSound], kPlayToEnd, 1);
    if (itemIndex < kItemKindCount) {
        // The costume set keeps no record: its chest is offered only at the
        // stage its screen ends.
        if (itemIndex != ItemKind::CostumeSet) {
            gameState.chestOpened[chestId] = 1;
            gameState.itemOwned[itemIndex] = 1;
            gameState.itemCounts[itemIndex] += 1;
        }
        if (itemIndex == ItemKind::LifeFragment) {
            gameState.playerMaxHp += kLifeFragmentHp;
            playerStatus.playerHp += kLifeFragmentHp;
        }
    } else {
        gameState.chestOpened[chestId] = 1;
    }
    obtainedItemIndex = itemIndex;
    sceneId = SceneId::ItemObtained;
}

void TryUseSavePoint(int32_t right, int32_t top, int32_t bottom) {
    if (!HeroLeftOf(right, top, bottom) || !HeroPressesUpStanding() || !SceneMayChange()) return;
    playerStatus.playerHp = gameState.playerMaxHp;
    PlaySoundToEnd(kSndSavePrompt);
    TakeSceneSnapshot();
    sceneId = SceneId::Save;
}

void TryEnterDoor(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t fromRoom, int32_t toRoom,
                  int32_t doorSound, int32_t entryPoint) {
    if (!HeroInZone(left, right, top, bottom) || !HeroPressesUpStanding() || EventRuns()) return;
    if (!SceneMayChange()) return;
    PlayDoorSoundInBackground(doorSound);
    RequestRoomChange(fromRoom, toRoom);
    gameState.entryPointId = entryPoint;
}

void TryExitRight(int32_t right, int32_t top, int32_t bottom, int32_t fromRoom, int32_t toRoom, int32_t doorSound) {
    ExitWhileHeld(LogicalButton::Right, right, top, bottom, fromRoom, toRoom, doorSound);
}

void TryExitLeft(int32_t right, int32_t top, int32_t bottom, int32_t fromRoom, int32_t toRoom, int32_t doorSound) {
    ExitWhileHeld(LogicalButton::Left, right, top, bottom, fromRoom, toRoom, doorSound);
}

void ExitOnTouch(int32_t right, int32_t top, int32_t bottom, int32_t fromRoom, int32_t toRoom) {
    if (!HeroLeftOf(right, top, bottom) || !SceneMayChange()) return;
    PlayDoorSoundInBackground(kTouchExitSound);
    RequestRoomChange(fromRoom, toRoom);
}

void TrySwapVehicleRooms(int32_t right, int32_t top, int32_t bottom) {
    if (!HeroLeftOf(right, top, bottom) || !HeroPressesUpStanding() || !SceneMayChange()) return;
    PlayFieldSound(kSndVehicle);
    if (gameState.roomId == kVehicleLowerRoom) {
        RequestRoomChange(kVehicleLowerRoom, kVehicleUpperRoom);
    } else {
        RequestRoomChange(kVehicleUpperRoom, kVehicleLowerRoom);
    }
}
