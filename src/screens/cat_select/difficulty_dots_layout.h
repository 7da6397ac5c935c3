// Where the difficulty dots of a cat stand and how they look: one dot per difficulty from 0 to
// the cat's hardest, spread across the container between margins of 60 px, at half its height;
// the chosen one blue, the unlocked ones opaque and larger than the locked ones.
#pragma once

#include <vector>

#include "engine/core/math2d.h"

struct CatDifficulty;

struct DifficultyDot {
  engine::Vec2 centre;  // in the container
  bool selected = false;
  float opacity = 1.0f;
  float scale = 0.5f;
};

inline constexpr float kDifficultyDotMargin = 60.0f;

std::vector<DifficultyDot> difficulty_dots_layout(const CatDifficulty& difficulty,
                                                  engine::Vec2 container_size);
