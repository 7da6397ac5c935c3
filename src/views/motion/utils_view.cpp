// The view helpers of Utils: paint looks on panels, hover scaling, positions in inner views.
#include "app/app.h"
#include "engine/canvas/control.h"
#include "engine/canvas/panel.h"
#include "engine/gfx/material.h"
#include "engine/scene/tween.h"
#include "rules/content/game_data.h"
#include "views/paints/paint_visual.h"
#include "rules/content/utils.h"

namespace {

constexpr double kHoverSeconds = 0.12;
constexpr float kBubbleScale = 1.1f;
constexpr double kSpinRotationMax = 50.0;

}  // namespace

std::shared_ptr<engine::Material> Utils::paint_set(const std::string& key, engine::Panel& main_node,
                                                   engine::CanvasItem& shine_node) {
  const PaintVisual* look = game_data().paint_visuals.get(key);
  if (!look) return nullptr;
  main_node.style().bg_color = look->bg_color;
  std::shared_ptr<engine::Material> main = look->main_material->duplicate();
  // A look never shown twice the same: the angle is not part of any saved state.
  main->set_parameter("spin_rotation", engine::global_rng().randf_range(0.0, kSpinRotationMax));
  main_node.set_material(main);
  shine_node.set_material(look->shine_material->duplicate());
  return main;
}

void Utils::tween_to_scale(engine::Control& target, engine::ObjectRef<engine::Tween>& hover_tween,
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
  const engine::Vec2 first_scale = bubble ? target_scale * kBubbleScale : target_scale;
  tween
      ->tween_property(&target, &engine::Control::get_scale, &engine::Control::set_scale,
                       first_scale, kHoverSeconds)
      .set_trans(engine::Trans::SINE)
      .set_ease(engine::Ease::OUT);
  if (reset_angle) {
    tween->parallel()
        ->tween_property(&target, &engine::Control::get_rotation, &engine::Control::set_rotation,
                         0.0f, kHoverSeconds)
        .set_trans(engine::Trans::SINE)
        .set_ease(engine::Ease::OUT);
  }
  if (bubble) {
    tween
        ->tween_property(&target, &engine::Control::get_scale, &engine::Control::set_scale,
                         target_scale, kHoverSeconds)
        .set_trans(engine::Trans::SINE)
        .set_ease(engine::Ease::OUT);
  }
  hover_tween = tween;
}

engine::Vec2 Utils::get_subviewport_control_screen_pos(const engine::Control& control,
                                                       const engine::Control& viewport_container) {
  return viewport_container.get_global_position() + control.get_global_rect().center();
}
