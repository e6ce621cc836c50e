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
