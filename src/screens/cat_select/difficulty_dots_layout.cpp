/*
 * Turns a cat's difficulty state and a container size into one plain record per dot, keeping no
 * state of its own.
 */
#include "screens/cat_select/difficulty_dots_layout.h"

#include <algorithm>

#include "screens/cat_select/cat_difficulty.h"

namespace {

constexpr float kUnlockedOpacity = 1.0f;
constexpr float kUnlockedScale = 0.5f;
constexpr float kLockedOpacity = 0.5f;
constexpr float kLockedScale = 0.3f;

}  // namespace

std::vector<DifficultyDot> difficulty_dots_layout(const CatDifficulty& difficulty,
                                                  engine::Vec2 container_size) {
  const int count = difficulty.difficulty_max + 1;
  const float usable = container_size.x - 2.0f * kDifficultyDotMargin;
  // A lone dot would divide by zero, so the divisor is at least 1 and that dot stands at the left
  // margin.
  const float gaps = static_cast<float>(std::max(count - 1, 1));
  std::vector<DifficultyDot> dots;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / gaps;
    const bool unlocked = i <= difficulty.difficulty_max_unlocked;
    // With difficulty_max 4 and a width of 520, usable is 400 and the centres fall at x = 60, 160,
    // 260, 360 and 460.
    dots.push_back({.centre = {kDifficultyDotMargin + t * usable, container_size.y * 0.5f},
                    .selected = i == difficulty.difficulty_selected,
                    .opacity = unlocked ? kUnlockedOpacity : kLockedOpacity,
                    .scale = unlocked ? kUnlockedScale : kLockedScale});
  }
  return dots;
}
