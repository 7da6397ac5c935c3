#include "views/decor/background.h"

#include "engine/canvas/color_rect.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"

namespace {

// The colour layer tints the tiles a little; a wipe sweeps its new colour in at this strength.
const engine::Color kTint = Background::kHotPink.with_alpha(0.3f);

}  // namespace

Background::Background(Stage& stage)
    : engine::Control("Background"),
      stage_(stage),
      wipe_(std::make_shared<engine::Material>(engine::Material::Effect::WIPE)) {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  set_mouse_filter(engine::MouseFilter::IGNORE);

  tiles_ = add_child(std::make_unique<engine::TextureRect>("Tiles"));
  tiles_->set_texture(stage_.textures().get(kTilePath));
  tiles_->set_stretch(engine::TextureRect::Stretch::TILE);
  tiles_->set_expand(true);
  tiles_->set_mouse_filter(engine::MouseFilter::IGNORE);

  color_layer_ = add_child(std::make_unique<engine::ColorRect>("Background"));
  color_layer_->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  color_layer_->set_color(kTint);
  color_layer_->set_mouse_filter(engine::MouseFilter::IGNORE);
  wipe_->set_parameter("wipe_color", kHotPink);
  wipe_->set_parameter("wipe_active", false);
  wipe_->set_parameter("wipe_start_time", 0.0);
  color_layer_->set_material(wipe_);

  stage_.canvas_resized.connect(this, [this] { tiles_fit(); });
}

Background::~Background() = default;

void Background::on_enter_tree() {
  tiles_fit();
}

// The tiles repeat over exactly what the canvas shows.
void Background::tiles_fit() {
  tiles_->set_position({});
  tiles_->set_size(stage_.viewport().get_size());
}

void Background::paint_background(const engine::Color& color) {
  // The renderer's clock, which the wipe runs on, is the tree's time since the game started.
  const double now = is_inside_tree() ? get_tree()->get_elapsed() : 0.0;
  wipe_->set_parameter("wipe_color", color);
  wipe_->set_parameter("wipe_active", true);
  wipe_->set_parameter("wipe_start_time", now);
}
