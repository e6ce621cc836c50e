// The hero's invincibility and knockback after a hit, and the shared hit
// stop of the hurt room enemies.
#pragma once

#include <cstdint>

// Every hit on the hero sets invincibleFrames to this.
constexpr int32_t kHurtInvincibleFrames = 90;
// The knockback arc runs while the count is above this: 23 frames.
constexpr int32_t kKnockbackLastCount = 66;
// The arc's speed at the hit, px/s, and what each step takes off it.
constexpr float kKnockbackSpeed = 140.0f;
constexpr float kKnockbackRampStep = 5.0f;

// The hurt knockback, right after the hero's motion.
void UpdateHurtKnockback();
