/*
 * Maps pointer positions and ui actions to a value that is kept within the range and on the step.
 * Pointer and key input both end in set_value, which fits the value and signals only a real
 * change. A left press opens a drag, motion updates it and the release closes it, reporting
 * whether the value differs from the one before the press.
 */
#include "engine/canvas/h_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_draw.h"
#include "engine/canvas/viewport.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"

namespace engine {

HSlider::HSlider(std::string name) : Control(std::move(name)) {
  set_focus_mode(FocusMode::ALL);
}

double HSlider::fitted(double value) const {
  // The range fields are public and may be set in either order, while std::clamp needs its upper
  // bound not below the lower.
  value = std::clamp(value, min_value, std::max(min_value, max_value));
  if (step > 0.0) value = min_value + std::round((value - min_value) / step) * step;
  // Rounding can pass the end: with range 0 to 10 and step 4, 10 rounds to 12 and is brought back
  // to 10.
  return std::clamp(value, min_value, std::max(min_value, max_value));
}

void HSlider::set_value_no_signal(double value) {
  value_ = fitted(value);
}

void HSlider::set_value(double value) {
  const double before = value_;
  set_value_no_signal(value);
  // Compared after fitting, so motion within one step emits nothing.
  if (value_ != before) value_changed.emit(value_);
}

double HSlider::value_at(float x) const {
  const float width = get_size().x;
  const double t = width > 0.0f ? std::clamp(x / width, 0.0f, 1.0f) : 0.0;
  return min_value + t * (max_value - min_value);
}

void HSlider::gui_input(const InputEvent& event) {
  if (auto* mouse = event.get_if<MouseButtonEvent>(); mouse && mouse->button == MOUSE_BUTTON_LEFT) {
    accept_event();
    if (mouse->pressed && !dragging_) {
      dragging_ = true;
      // Taken before the jump to the pointer, so a plain click that moves the value also counts as
      // a change.
      drag_start_value_ = value_;
      drag_started.emit();
      set_value(value_at(mouse->position.x));
    } else if (!mouse->pressed && dragging_) {
      dragging_ = false;
      drag_ended.emit(value_ != drag_start_value_);
    }
    return;
  }
  if (auto* motion = event.get_if<MouseMotionEvent>(); motion && dragging_) {
    accept_event();
    set_value(value_at(motion->position.x));
    return;
  }
  if (!has_focus() || !event.is_pressed()) return;
  static const InputMap ui_actions = InputMap::with_ui_actions();
  const Viewport* viewport = get_viewport();
  const InputMap& map =
      viewport && viewport->get_input_map() ? *viewport->get_input_map() : ui_actions;
  // Without a step, a key press moves a hundredth of the range.
  const double stride = step > 0.0 ? step : (max_value - min_value) / 100.0;
  if (map.event_is_action(event, "ui_left")) {
    accept_event();
    set_value(value_ - stride);
  } else if (map.event_is_action(event, "ui_right")) {
    accept_event();
    set_value(value_ + stride);
  }
}

void HSlider::draw(CanvasDraw& canvas) {
  const Vec2 size = get_size();
  canvas.rect({{0.0f, size.y * 0.35f}, {size.x, size.y * 0.3f}}, bar_color);
  const double span = max_value - min_value;
  const float t = span > 0.0 ? static_cast<float>((value_ - min_value) / span) : 0.0f;
  canvas.rect({{0.0f, size.y * 0.35f}, {size.x * t, size.y * 0.3f}}, fill_color);
  // The grabber is half the height wide and centred on the value, so at either end half of it
  // reaches past the bar.
  canvas.rect({{size.x * t - size.y * 0.25f, 0.0f}, {size.y * 0.5f, size.y}}, fill_color);
}

}  // namespace engine
