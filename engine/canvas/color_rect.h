// ColorRect: a control filled with one colour; with a material, the backdrop's wipe or a
// blur layer.
#pragma once

#include "engine/canvas/control.h"

namespace engine {

class ColorRect : public Control {
 public:
  using Control::Control;

  void set_color(const Color& color) { color_ = color; }
  const Color& get_color() const { return color_; }

  void draw(CanvasDraw& canvas) override;

 private:
  Color color_ = WHITE;
};

}  // namespace engine
