/*
 * Makes, places and animates the two layers that lie under an overlay. The blur's strength is held
 * in its material under the one name kLod, which the making, reading and tweening functions share,
 * so a tween can start from whatever strength the layer has.
 */
#include "views/screen/overlay_cover.h"

#include "engine/canvas/color_rect.h"
#include "engine/gfx/material.h"
#include "views/motion/opacity_tween.h"

namespace {

constexpr const char* kLod = "lod";

}  // namespace

void overlay_cover_fit(engine::Control& layer, engine::Vec2 visible_size) {
  const engine::Vec2 margin{kOverlayCoverMargin, kOverlayCoverMargin};
  layer.set_position(-margin);
  // Twice the margin, because the shift above already uses one on the left and top: 1920 x 1080
  // becomes 2120 x 1280 at (-100, -100).
  layer.set_size(visible_size + margin * 2.0f);
}

std::unique_ptr<engine::ColorRect> overlay_blur_make() {
  auto blur = std::make_unique<engine::ColorRect>("Blur");
  blur->set_color(engine::WHITE);
  auto material = std::make_shared<engine::Material>(engine::Material::Effect::BLUR);
  material->set_parameter(kLod, 0.0f);
  blur->set_material(std::move(material));
  blur->set_mouse_filter(engine::MouseFilter::IGNORE);
  return blur;
}

std::unique_ptr<engine::ColorRect> overlay_backdrop_make() {
  auto backdrop = std::make_unique<engine::ColorRect>("Backdrop");
  backdrop->set_color(engine::BLACK);
  backdrop->set_mouse_filter(engine::MouseFilter::IGNORE);
  opacity_set(*backdrop, 0.0f);
  return backdrop;
}

float blur_lod_of(const engine::ColorRect& blur) {
  const engine::Material* material = blur.get_material();
  return material ? material->get_float(kLod) : 0.0f;
}

// The starting strength is read when this is called, not when the step begins to play.
engine::PropertyTweener<float>& tween_blur_lod(engine::Tween& tween, engine::ColorRect& blur,
                                               float lod, double seconds) {
  // The callback holds a share of the material, so it stays valid even if the layer is freed
  // before the tween ends.
  std::shared_ptr<engine::Material> material = blur.get_material_shared();
  return tween.tween_method<float>(
      [material](float value) {
        if (material) material->set_parameter(kLod, value);
      },
      blur_lod_of(blur), lod, seconds);
}
