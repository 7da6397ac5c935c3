/*
 * Eases a control's scale, and optionally its angle, through a replaceable hover tween, and maps
 * an inner control's centre to the canvas.
 */
#include "views/motion/utils_view.h"

#include "engine/canvas/control.h"
#include "engine/scene/tween.h"

namespace {

constexpr double kHoverSeconds = 0.12;
constexpr float kBubbleScale = 1.1f;

}  // namespace

void UtilsView::tween_to_scale(engine::Control& target,
                               engine::ObjectRef<engine::Tween>& hover_tween,
                               engine::Vec2 target_scale, bool reset_angle, bool bubble) {
  if (engine::Tween* previous = hover_tween.get()) previous->kill();
  target.set_pivot_offset(target.get_size() * 0.5f);
  engine::Tween* tween = target.create_tween();
  if (!tween) {
    // Off the screen nothing animates: the view simply takes its resting look.
    target.set_scale(target_scale);
    if (reset_angle) target.set_rotation(0.0f);
    hover_tween = nullptr;
    return;
  }
  // For a target of 1.0 the bubble reaches 1.1 after 0.12 s and settles at 1.0 after 0.24 s.
  const engine::Vec2 first_scale = bubble ? target_scale * kBubbleScale : target_scale;
  tween
      ->tween_property(&target, &engine::Control::get_scale, &engine::Control::set_scale,
                       first_scale, kHoverSeconds)
      .set_trans(engine::Trans::SINE)
      .set_ease(engine::Ease::OUT);
  if (reset_angle) {
    // Joins the scale step just added; as a step of its own the turn would start only after it.
    tween->parallel()
        ->tween_property(&target, &engine::Control::get_rotation, &engine::Control::set_rotation,
                         0.0f, kHoverSeconds)
        .set_trans(engine::Trans::SINE)
        .set_ease(engine::Ease::OUT);
  }
  if (bubble) {
    // Not parallel, so it waits for the overshoot to finish.
    tween
        ->tween_property(&target, &engine::Control::get_scale, &engine::Control::set_scale,
                         target_scale, kHoverSeconds)
        .set_trans(engine::Trans::SINE)
        .set_ease(engine::Ease::OUT);
  }
  hover_tween = tween;
}

engine::Vec2 UtilsView::get_subviewport_control_screen_pos(
    const engine::Control& control, const engine::Control& viewport_container) {
  // The centre is added unscaled, which presumes the inner view is shown at its own size: 100 plus
  // 40 gives 140.
  return viewport_container.get_global_position() + control.get_global_rect().center();
}
