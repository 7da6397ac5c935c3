/*
 * Computes a rounded four-cornered outline whose corners wander at random. build sets the size and
 * the resting corners, drift_start begins a chain of tweens that keep changing offsets_, and
 * points adds the two and rounds the result on each call. The points lie around the origin; centre
 * tells where that origin belongs on the canvas.
 */
#include "views/decor/wobble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas/control.h"
#include "engine/canvas/viewport.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"

namespace {

constexpr float kTargetShare = 0.65f;
constexpr float kCanvasShare = 0.8f;

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

// Corners run from top left clockwise, with y pointing down. The size only limits the radius, and
// the arcs stay quarter circles even when the corners have drifted out of square.
std::vector<engine::Vec2> rounded_outline(const Corners& corners, engine::Vec2 size, float radius,
                                          int segments) {
  // Two arcs must fit on each side: radius 30 on a size of 40 by 100 becomes 20. A negative radius
  // becomes 0, which puts all points of an arc on its corner.
  const float r = std::max(0.0f, std::min({radius, size.x / 2, size.y / 2}));
  // The angle step below divides by this.
  segments = std::max(segments, 1);
  // Each arc's centre is inset by r from its corner; its start angle, from the x axis.
  const std::array<engine::Vec2, 4> insets{engine::Vec2(-r, r), engine::Vec2(-r, -r),
                                           engine::Vec2(r, -r), engine::Vec2(r, r)};
  const std::array<int, 4> arc_corner{1, 2, 3,
                                      0};  // top right, bottom right, bottom left, top left
  std::vector<engine::Vec2> points;
  points.reserve(1 + 4 * (segments + 1));
  // Begins where the top left arc ends. That arc comes last, so the outline closes on its first
  // point; four segments give 1 + 4 * 5 = 21 points.
  points.push_back(corners[0] + engine::Vec2(r, 0.0f));
  for (int arc = 0; arc < 4; ++arc) {
    const int corner = arc_corner[arc];
    const engine::Vec2 centre = corners[corner] + insets[arc];
    const float start = radians(-90.0f + 90.0f * arc);
    for (int i = 0; i <= segments; ++i) {
      const float angle = start + radians(90.0f) * static_cast<float>(i) / segments;
      points.push_back(centre + engine::Vec2::from_angle(angle) * r);
    }
  }
  return points;
}

void Wobble::build(const WobbleSettings& settings, engine::Vec2 canvas_size) {
  canvas_size_ = canvas_size;
  const engine::Control* target = settings.size_target.get();
  // A target of 200 by 100 gives 130 by 65; without a target, a canvas of 1000 by 500 gives 800 by
  // 400.
  size_ = target ? target->get_size() * kTargetShare : canvas_size * kCanvasShare;
  const engine::Vec2 half = size_ * 0.5f;
  base_ = {engine::Vec2(-half.x, -half.y), engine::Vec2(half.x, -half.y),
           engine::Vec2(half.x, half.y), engine::Vec2(-half.x, half.y)};
}

std::vector<engine::Vec2> Wobble::points(const WobbleSettings& settings) const {
  Corners corners;
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = base_[i] + offsets_[i];
  return rounded_outline(corners, size_, settings.corner_radius, settings.corner_segments);
}

// Reads the target's place on each call, so the centre follows a moving target while the size
// stays as build left it.
engine::Vec2 Wobble::centre(const WobbleSettings& settings) const {
  if (const engine::Control* target = settings.size_target.get()) {
    return target->get_global_rect().center();
  }
  return canvas_size_ * 0.5f;
}

void Wobble::drift_start(engine::Node& owner, const WobbleSettings& settings) {
  // Drifts that take no time at all would follow each other without end within one frame.
  if (settings.tween_time + settings.pause_time <= 0.0) return;
  drift_next(owner, settings);
}

// The wobble lives in its owner, and the owner's tweens die with it.
void Wobble::drift_next(engine::Node& owner, const WobbleSettings& settings) {
  engine::Tween* tween = owner.create_tween();
  if (!tween) return;
  // Starting from the current offsets lets each drift go on where the last one stopped, without a
  // jump.
  const Corners from = offsets_;
  Corners to;
  engine::RandomNumberGenerator& rng = engine::global_rng();
  for (engine::Vec2& offset : to) {
    // Each corner draws x and y separately, within move_amount either way of its resting place and
    // not of its last one.
    offset = {static_cast<float>(rng.randf_range(-settings.move_amount, settings.move_amount)),
              static_cast<float>(rng.randf_range(-settings.move_amount, settings.move_amount))};
  }
  tween
      ->tween_method<double>(
          [this, from, to](double weight) {
            // The lambda holds copies of from and to, as it runs after this method has returned.
            // Weight 0.5 puts each corner midway.
            for (std::size_t i = 0; i < offsets_.size(); ++i) {
              offsets_[i] = from[i] + (to[i] - from[i]) * static_cast<float>(weight);
            }
          },
          0.0, 1.0, settings.tween_time)
      .set_trans(engine::Trans::SINE)
      .set_ease(engine::Ease::IN_OUT);
  if (settings.pause_time > 0.0) tween->tween_interval(settings.pause_time);
  // Each finished drift starts the next. The wobble, owner and settings are held by address, so
  // all three must stay alive and in place while the tween can run.
  tween->tween_callback([this, &owner, &settings] { drift_next(owner, settings); });
}

// Searches from the parent upwards, so a viewport passed in does not count itself; with no
// viewport above, the size is zero.
engine::Vec2 canvas_size_of(const engine::Node& node) {
  for (const engine::Node* up = node.get_parent(); up; up = up->get_parent()) {
    if (const auto* viewport = dynamic_cast<const engine::Viewport*>(up))
      return viewport->get_size();
  }
  return {};
}
