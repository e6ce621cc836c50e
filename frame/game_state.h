// The saved game and its new-game reset.
//
// A save file is the raw image of `gameState`, so the layout of GameState is
// a file format: 6612 bytes, little-endian, fixed offsets (checked below).
#pragma once

#include <cstddef>
#include <cstdint>

// The hero's five forms, the value of currentForm and the index of the
// per-form tables.
namespace PlayerForm {
enum : int32_t {
    Normal = 0,     // boomerang
    Samurai = 1,    // sword
    Western = 2,    // gun
    Primitive = 3,  // thrown stone
    Mafia = 4,      // tonfa
};
}
constexpr int kPlayerFormCount = 5;

// The ten item kinds, the index of itemOwned and itemCounts; item indices
// 10 to 55 are the treasures.
namespace ItemKind {
enum : int32_t {
    RareMetal = 0,
    SecondMetal = 1,
    OblivionOrb = 2,
    RuinsOrb = 3,
    NadirOrb = 4,
    Dango = 5,
    SuperDango = 6,
    ManDango = 7,
    CostumeSet = 8,
    LifeFragment = 9,
};
}
constexpr int kItemKindCount = 10;

// Lifetime: the whole run. Changed in place by play, replaced whole by a
// load, cleared by ResetGameState.
struct GameState {
    int32_t epithetIndex;       // 0..32
    int32_t storyStage;         // 0..21
    int32_t playerMaxHp;
    int32_t currentForm;        // PlayerForm
    int32_t weaponLevels[5];    // by PlayerForm, 0..2
    uint8_t itemOwned[10];      // by ItemKind
    uint8_t padding0[2];        // written to save files as it stands
    int32_t itemCounts[10];     // by ItemKind
    uint8_t eventFlags[200];    // by StoryFlag (frame/story_flags.h)
    int32_t roomId;             // 0..175
    int32_t previousRoomId;
    uint8_t chestOpened[205];
    char epithetText[50];       // code page 932, for the slot summary
    char areaName[50];          // code page 932, for the slot summary
    uint8_t coinTaken[6000];    // roomId * 30 + coin slot
    uint8_t padding1[3];        // written to save files as it stands
    int32_t coinCount;
    int32_t entryPointId;
};

static_assert(sizeof(GameState) == 6612, "GameState is a file format");
static_assert(offsetof(GameState, epithetIndex) == 0);
static_assert(offsetof(GameState, storyStage) == 4);
static_assert(offsetof(GameState, playerMaxHp) == 8);
static_assert(offsetof(GameState, currentForm) == 12);
static_assert(offsetof(GameState, weaponLevels) == 16);
static_assert(offsetof(GameState, itemOwned) == 36);
static_assert(offsetof(GameState, padding0) == 46);
static_assert(offsetof(GameState, itemCounts) == 48);
static_assert(offsetof(GameState, eventFlags) == 88);
static_assert(offsetof(GameState, roomId) == 288);
static_assert(offsetof(GameState, previousRoomId) == 292);
static_assert(offsetof(GameState, chestOpened) == 296);
static_assert(offsetof(GameState, epithetText) == 501);
static_assert(offsetof(GameState, areaName) == 551);
static_assert(offsetof(GameState, coinTaken) == 601);
static_assert(offsetof(GameState, padding1) == 6601);
static_assert(offsetof(GameState, coinCount) == 6604);
static_assert(offsetof(GameState, entryPointId) == 6608);

extern GameState gameState;

// 1 when the load screen has just read a save into the game state; the
// first room load with a save point consumes it. Lifetime: the run; the
// new-game reset clears it.
extern uint8_t loadedFromSave;

// Starts a new game: clears the record and resets every record a new game
// does not carry over (events, shake, hero, status menu, game over, boss
// fight), then gives the hero 60 of 60 hit points.
void ResetGameState();

// The current form as an index of the per-form tables. A form outside 0..4
// (a save written elsewhere) counts as the normal form.
int32_t HeroForm();
// The weapon level of a form as a table index; a level outside 0..2 counts
// as the nearest of them.
int32_t WeaponLevel(int32_t form);
