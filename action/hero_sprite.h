// The hero's picture in the field, the room's foreground layer over him and
// the water overlay of the water rooms.
#pragma once

#include <cstdint>

// Frames of each form's 12-frame hero strip.
enum HeroFrame : int32_t {
    HeroRunFirst = 0,   // 0..3: the running cycle
    HeroStand = 4,
    HeroAirMoving = 5,
    HeroAirStill = 6,   // also falling at full speed
    HeroAttackA = 7,    // 7 and 8 alternate in the attack pose
    HeroAttackB = 8,    // also the dash after-image of an attack
    HeroDefeated = 9,   // the game-over pose and one story pose
    HeroTalking = 10,
    HeroSliding = 11,
};

// Whether the foreground and water step follows the hero's picture: a few
// story poses hide the hero and skip it.
enum ForegroundRule : int32_t {
    DrawForegroundAfterHero = 0,
    SkipForeground = 1,
};

// Which layer of a room lies over the hero.
enum ForegroundLayer : uint8_t {
    LayerFront = 0,
    LayerB = 1,
};

// A room whose foreground picture covers the hero, centred on the room.
// Constant data.
struct ForegroundRow {
    int16_t room;
    ForegroundLayer layer;
    float lift;  // added to the centre's y
};

inline constexpr ForegroundRow kForegrounds[] = {
    {2, LayerFront, 2.0f},  {7, LayerFront, 2.0f},  {87, LayerB, 2.0f}, {93, LayerB, 2.0f},
    {94, LayerB, 2.0f},     {95, LayerB, 2.0f},     {108, LayerB, 0.0f},
};

// The room whose second layer rises over the hero, three copies of it,
// while its last stage opens.
constexpr int32_t kRisingCloudsRoom = 171;

// The attack pose lasts this many drawn frames.
constexpr int32_t kAttackPoseFrames = 24;

// The hero's picture for this frame. Counts the attack pose
// on in every frame it is drawn.
ForegroundRule DrawHeroSprite();

// The foreground: the room's foreground layer, then in the water rooms the
// bubble, the water box and the recomputed `inWater`, with the splash on
// every change.
void DrawRoomForegroundAndWater();
// The foreground layer alone, and the water box alone (with its wobble), for
// a screen that redraws the field over its still.
void DrawRoomForegroundLayer();
void DrawRoomWaterBox();
