// The geometry of a pile of hats on the cat's head, as pure functions.
//
// Each hat rests on what lies below it by its lower anchor and carries the next hat on its
// upper anchor (both in the hat's own coordinates, already at the stacked scale). The chain
// of anchors runs up the pile in the cat's coordinates: entry 0 is the cat's head point,
// entry k + 1 is the upper anchor of hat k. Angles are radians, y grows downwards.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math2d.h"

namespace hat_stack {

// What the layout needs of one hat.
struct StackedHat {
  engine::Vec2 lower_pos;
  engine::Vec2 upper_pos;
  float rest_angle = 0.0f;
};

// Where a hat sits and how it is turned, and the anchor it offers the hat above.
struct Placement {
  engine::Vec2 position;
  float angle = 0.0f;
  engine::Vec2 next_anchor;
};

// The hat resting on `anchor`, turned by `angle`.
Placement place_on(engine::Vec2 anchor, const StackedHat& hat, float angle);

// The swing's phase, -1..1: sin((timer + ahead) * 2 pi / period).
float swing_phase(double timer, double period, double ahead = 0.0);

// The angle of the hat at `index` of the pile: its rest angle plus `degrees` per step up the
// pile at the given phase. The bottom hat (index 0) does not swing.
float swing_angle(float rest_angle, float degrees, int index, float phase);

// The walk from `base` over every hat in order, each turned by its swing angle at `phase`.
std::vector<Placement> walk_from(engine::Vec2 base, const std::vector<StackedHat>& hats,
                                 float degrees, float phase);

// The factor by which a value eases towards its target in one frame: 1 - e^(-rate * dt).
float ease_factor(float rate, double delta);

// The pupil's target from the pointer's offset `m` to the eye centre: the direction of m
// times the smaller of |m|^2 / reach and reach.
engine::Vec2 pupil_target(engine::Vec2 m, float reach);

// --- Zoom and scroll ---
struct ZoomInputs {
  bool scale_enabled = true;
  bool zooming_out = false;
  float view_height = 0.0f;
  float total_height = 0.0f;
  float min_scale = 0.6f;
};
// The zoom that fits the pile: 1 without scaling, else view / total clamped to the smallest
// zoom (0.01 while zoomed out) and 1.
float target_zoom(const ZoomInputs& in);
// Whether the pile is too tall to show at the smallest zoom (with 30 px to spare).
bool can_scroll(const ZoomInputs& in);
// The highest scroll target, which shows the top of the pile at the smallest zoom; never
// below 0.
float scroll_max(const ZoomInputs& in);
float scroll_clamp(float target, const ZoomInputs& in);

// How far the landed hat at `index` jumps when the cat is petted: 100 * 2^index, at most 500.
float jump_height(int index);

// Which landed hat shows its hover. In focus mode it is the focused one while the pile has
// the focus (none otherwise); else the highest hat under the pointer.
struct HoverInputs {
  bool focus_mode = false;
  bool focusing = false;
  int focus_index = 0;
  std::vector<bool> hovering;  // per landed hat, bottom first
};
std::optional<int> hovered_hat(const HoverInputs& in);

}  // namespace hat_stack
