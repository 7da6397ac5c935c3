/*
 * Draws one style box chosen by the button's state. Styles sit in an array indexed by DrawMode, so
 * its size must keep up with that enum.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/canvas_draw.h"

namespace engine {

namespace {

constexpr float kDisabledBrightness = 0.75f;

// A colour as a disabled button shows it: its own brightness in grey, somewhat darker.
Color greyed(const Color& color) {
  // The weights add up to 1, so white becomes 0.75 grey and pure red 0.299 * 0.75, about 0.22.
  // Alpha is kept.
  const float grey = (0.299f * color.r + 0.587f * color.g + 0.114f * color.b) * kDisabledBrightness;
  return {grey, grey, grey, color.a};
}

// Works on a copy, so the stored normal style keeps its colours.
StyleBox greyed(StyleBox style) {
  style.bg_color = greyed(style.bg_color);
  style.border_color = greyed(style.border_color);
  return style;
}

}  // namespace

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
  const DrawMode mode = get_draw_mode();
  const StyleBox* style = get_style(mode);
  if (!style) return;
  // get_style() does not tell whether it fell back to the normal style, so the slot itself is
  // checked.
  const bool own = styles_[static_cast<int>(mode)].has_value();
  if (mode == DrawMode::DISABLED && !own) {
    canvas.panel({{}, get_size()}, greyed(*style));  // none given: made from the normal
  } else {
    canvas.panel({{}, get_size()}, *style);
  }
}

}  // namespace engine
