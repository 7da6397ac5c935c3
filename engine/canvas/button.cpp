#include "engine/canvas/button.h"

#include "engine/canvas/canvas_draw.h"

namespace engine {

void Button::set_style(DrawMode mode, const StyleBox& style) {
  styles_[static_cast<int>(mode)] = style;
}

const StyleBox* Button::get_style(DrawMode mode) const {
  const auto& style = styles_[static_cast<int>(mode)];
  if (style) return &*style;
  const auto& normal = styles_[static_cast<int>(DrawMode::NORMAL)];
  return normal ? &*normal : nullptr;
}

void Button::draw(CanvasDraw& canvas) {
  if (const StyleBox* style = get_style(get_draw_mode())) {
    canvas.panel({{}, get_size()}, *style);
  }
}

}  // namespace engine
