/*
 * Keeps an on/off state flipped by the button's own pressed signal, so mouse, focus and shortcut
 * presses all toggle it.
 */
#include "engine/canvas/check_button.h"

#include <algorithm>

#include "engine/canvas/canvas_draw.h"

namespace engine {

CheckButton::CheckButton(std::string name) : BaseButton(std::move(name)) {
  pressed.connect(this, [this] { set_pressed(!on_); });
}

void CheckButton::set_pressed(bool on) {
  if (on_ == on) return;
  // Stored before the signal, so listeners that call is_pressed() see the new state.
  on_ = on;
  toggled.emit(on_);
}

void CheckButton::draw(CanvasDraw& canvas) {
  const Vec2 size = get_size();
  const float side = std::min(size.x, size.y);
  // A square at the left edge, centred vertically; at side 20 the mark is inset by 4 and measures
  // 12.
  const Rect2 box{{0.0f, (size.y - side) * 0.5f}, {side, side}};
  Color outer = box_color;
  if (is_disabled()) outer.a *= 0.5f;
  canvas.rect(box, outer);
  if (!on_) return;
  const float inset = side * 0.2f;
  canvas.rect({box.position + Vec2(inset, inset), box.size - Vec2(inset, inset) * 2.0f},
              check_color);
}

}  // namespace engine
