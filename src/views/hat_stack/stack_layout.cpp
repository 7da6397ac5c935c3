/*
 * Computes where stacked hats sit, how they swing, and how far the view zooms and scrolls, from
 * its arguments alone and with no stored state. walk_from chains place_on up the pile, and the
 * zoom and scroll functions read the same ZoomInputs, so they must be given matching values.
 */
#include "views/hat_stack/stack_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hat_stack {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float kZoomedOutMinScale = 0.01f;
constexpr float kScrollSlack = 30.0f;
constexpr float kJumpBase = 100.0f;
constexpr float kJumpMax = 500.0f;

}  // namespace

Placement place_on(engine::Vec2 anchor, const StackedHat& hat, float angle) {
  Placement placed;
  placed.angle = angle;
  // Subtracting the turned lower anchor puts that anchor exactly on the given point, whatever the
  // angle.
  placed.position = anchor - hat.lower_pos.rotated(angle);
  placed.next_anchor = placed.position + hat.upper_pos.rotated(angle);
  return placed;
}

float swing_phase(double timer, double period, double ahead) {
  return static_cast<float>(std::sin((timer + ahead) * 2.0 * std::numbers::pi / period));
}

float swing_angle(float rest_angle, float degrees, int index, float phase) {
  return rest_angle + degrees * kDegreesToRadians * static_cast<float>(index) * phase;
}

std::vector<Placement> walk_from(engine::Vec2 base, const std::vector<StackedHat>& hats,
                                 float degrees, float phase) {
  std::vector<Placement> walk;
  walk.reserve(hats.size());
  engine::Vec2 anchor = base;
  for (std::size_t j = 0; j < hats.size(); ++j) {
    const float angle = swing_angle(hats[j].rest_angle, degrees, static_cast<int>(j), phase);
    walk.push_back(place_on(anchor, hats[j], angle));
    anchor = walk.back().next_anchor;
  }
  return walk;
}

// Frame rate does not matter: two steps of half the delta leave the same remainder as one full
// step.
float ease_factor(float rate, double delta) {
  return 1.0f - static_cast<float>(std::exp(-static_cast<double>(rate) * delta));
}

engine::Vec2 pupil_target(engine::Vec2 m, float reach) {
  const float length = m.length();
  if (length <= 0.0f || reach <= 0.0f) return {};
  // With reach 10, an offset of 5 gives 25 / 10 = 2.5, and an offset of 20 is held at 10.
  return m.normalized() * std::min(length * length / reach, reach);
}

float target_zoom(const ZoomInputs& in) {
  if (!in.scale_enabled) return 1.0f;
  if (in.total_height <= 0.0f) return 1.0f;
  const float lowest = in.zooming_out ? kZoomedOutMinScale : in.min_scale;
  // A 600 px view of an 800 px pile gives 0.75.
  return std::clamp(in.view_height / in.total_height, lowest, 1.0f);
}

bool can_scroll(const ZoomInputs& in) {
  return !in.zooming_out && in.min_scale > 0.0f &&
         in.total_height > in.view_height / in.min_scale + kScrollSlack;
}

float scroll_max(const ZoomInputs& in) {
  return std::max(0.0f, in.total_height * in.min_scale - in.view_height);
}

float scroll_clamp(float target, const ZoomInputs& in) {
  return std::clamp(target, 0.0f, scroll_max(in));
}

float jump_height(int index) {
  // Returning early also keeps the shift below small for tall piles.
  if (index >= 3) return kJumpMax;  // 800 and beyond
  return std::min(kJumpBase * static_cast<float>(1 << std::max(index, 0)), kJumpMax);
}

std::optional<int> hovered_hat(const HoverInputs& in) {
  const int count = static_cast<int>(in.hovering.size());
  if (in.focus_mode) {
    if (!in.focusing || in.focus_index < 0 || in.focus_index >= count) return std::nullopt;
    return in.focus_index;
  }
  for (int i = count - 1; i >= 0; --i)
    if (in.hovering[static_cast<std::size_t>(i)]) return i;
  return std::nullopt;
}

}  // namespace hat_stack
