// UtilsView: the stateless helpers of the views for motion and placement: the hover scale of
// a view, and where a control of an inner view stands on the canvas.
#pragma once

#include "engine/core/math2d.h"
#include "engine/core/object.h"

namespace engine {
class Control;
class Tween;
}  // namespace engine

struct UtilsView {
  // The hover animation of a view on `target` (the view's visual part, or the view): stops
  // the previous one in `hover_tween`, sets the pivot to the centre, and eases the scale to
  // `target_scale` over 0.12 s; `bubble` first overshoots to 1.1 times it, `reset_angle` turns
  // the rotation back to 0 meanwhile. The new animation is kept in `hover_tween`.
  static void tween_to_scale(engine::Control& target, engine::ObjectRef<engine::Tween>& hover_tween,
                             engine::Vec2 target_scale, bool reset_angle = false,
                             bool bubble = false);
  // The canvas position of the centre of `control`, drawn in an inner view that
  // `viewport_container` shows: the container's top-left corner plus that centre.
  static engine::Vec2 get_subviewport_control_screen_pos(const engine::Control& control,
                                                         const engine::Control& viewport_container);
};
