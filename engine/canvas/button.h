// Button: a pressable styled box. Its words and pictures are child controls (labels); the box
// takes the style of its state, falling back to the normal style where none is set. Disabled
// without a style of its own for that, it draws the normal style greyed out.
#pragma once

#include <array>
#include <optional>

#include "engine/canvas/base_button.h"
#include "engine/gfx/style_box.h"

namespace engine {

class Button : public BaseButton {
 public:
  using BaseButton::BaseButton;

  // Looks per state; none at all draws nothing (the button's children show it).
  void set_style(DrawMode mode, const StyleBox& style);
  const StyleBox* get_style(DrawMode mode) const;

  void draw(CanvasDraw& canvas) override;

 private:
  std::array<std::optional<StyleBox>, 4> styles_;
};

}  // namespace engine
