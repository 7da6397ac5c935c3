// FloatingText: a popup text that rises, pops and fades, then frees itself (coin gains, extra
// turns, multiplier increases, hints). Callers keep no reference to it.
//
//   auto* text = effects->add_child(std::make_unique<FloatingText>(stage.text_services()));
//   text->setup(std::to_string(coins) + ":coin:", top_left, 1.2, 40);
//
// Its label (with a hidden "Diamond" behind the text) is made when it enters the tree, so
// setup() comes after it was added.
#pragma once

#include <array>
#include <string>

#include "engine/canvas/node_2d.h"
#include "engine/core/color.h"

namespace engine {
class ColorRect;
struct TextServices;
}  // namespace engine
class RichTextLabelCustomFX;

class FloatingText : public engine::Node2D {
 public:
  // The diamond's colours: yellow, hot pink, medium spring green, coral, turquoise.
  static constexpr std::array<engine::Color, 5> kDiamondColors{
      engine::Color::from_rgba8(0xff, 0xff, 0x00), engine::Color::from_rgba8(0xff, 0x69, 0xb4),
      engine::Color::from_rgba8(0x00, 0xfa, 0x9a), engine::Color::from_rgba8(0xff, 0x7f, 0x50),
      engine::Color::from_rgba8(0x40, 0xe0, 0xd0)};
  static constexpr float kRise = 100.0f;

  explicit FloatingText(engine::TextServices& services);
  ~FloatingText() override;

  // Shows `s` (the game's markup) with its top-left corner at the screen position `start_pos`
  // and starts the animation; the text frees itself when it is over.
  void setup(const std::string& s, engine::Vec2 start_pos, double lifetime = 2.0,
             int font_size = 50, int outline_size = 17, bool move = true, bool diamond = false);

  // Parts (made on entering the tree)
  RichTextLabelCustomFX* label() const { return label_; }
  engine::ColorRect* diamond() const { return diamond_; }

  void on_enter_tree() override;

 private:
  void label_make();

  engine::TextServices& services_;
  RichTextLabelCustomFX* label_ = nullptr;
  engine::ColorRect* diamond_ = nullptr;
};
