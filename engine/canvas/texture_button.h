// TextureButton: a pressable picture. It shows the picture of its state (hovered, held,
// disabled), falling back to the normal one, scaled to its rectangle; its minimum size is
// the normal picture's.
#pragma once

#include <array>

#include "engine/canvas/base_button.h"
#include "engine/gfx/texture.h"

namespace engine {

class TextureButton : public BaseButton {
 public:
  using BaseButton::BaseButton;

  void set_texture(DrawMode mode, Texture texture);
  // The picture drawn in `mode`.
  const Texture& get_texture(DrawMode mode) const;
  void set_flip_h(bool flip) { flip_h_ = flip; }

  Vec2 get_minimum_size() const override { return get_texture(DrawMode::NORMAL).size(); }
  void draw(CanvasDraw& canvas) override;

 private:
  std::array<Texture, 4> textures_;
  bool flip_h_ = false;
};

}  // namespace engine
