// Background: the backdrop behind every screen, for the whole game: a tiled picture over the
// whole canvas and, above it, a colour layer "Background" that can sweep a new colour across
// the screen (paint_background). It sits on the stage's backdrop layer.
//
//   stage.backdrop().add_child(std::make_unique<Background>(stage));
#pragma once

#include <memory>

#include "engine/canvas/control.h"
#include "engine/core/color.h"

namespace engine {
class ColorRect;
class Material;
class TextureRect;
}  // namespace engine
class Stage;

class Background : public engine::Control {
 public:
  static constexpr const char* kTilePath = "gui/backdrop_tile.png";
  static constexpr engine::Color kHotPink = engine::Color::from_rgba8(0xff, 0x69, 0xb4);

  explicit Background(Stage& stage);
  ~Background() override;

  // Sweeps `color` across the backdrop, starting now; a new wipe restarts the sweep.
  void paint_background(const engine::Color& color = kHotPink);

  // Parts
  engine::TextureRect& tiles() { return *tiles_; }
  engine::ColorRect& color_layer() { return *color_layer_; }
  // The wipe's parameters: "wipe_color", "wipe_active", "wipe_start_time".
  engine::Material& wipe() { return *wipe_; }

  void on_enter_tree() override;

 private:
  void tiles_fit();

  Stage& stage_;
  engine::TextureRect* tiles_ = nullptr;
  engine::ColorRect* color_layer_ = nullptr;
  std::shared_ptr<engine::Material> wipe_;
};
