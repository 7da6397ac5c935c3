/*
 * Converts between a scroll value and a grabber position, in both directions. The owner supplies
 * the lengths and the value, from which the grabber's rectangle is worked out at each draw.
 * Pointer input runs the other way: gui_input turns a press or drag into a wanted grabber start,
 * and drag_to turns that into a value. Only that second path emits scrolled; values set by the
 * owner stay silent.
 */
#include "engine/canvas/scroll_bar.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas_draw.h"
#include "engine/input/input_event.h"

namespace engine {

namespace {

const Color kTrackColor(0.0f, 0.0f, 0.0f, 0.18f);
const Color kGrabberColor(1.0f, 1.0f, 1.0f, 0.65f);
// A grabber never shrinks below this, so that it stays easy to take.
constexpr float kGrabberMinimum = 24.0f;

}  // namespace

ScrollBar::ScrollBar(Orientation orientation, std::string name)
    : Control(std::move(name)), orientation_(orientation) {}

float ScrollBar::get_thickness() const {
  const Vec2 minimum = get_combined_minimum_size();
  return orientation_ == Orientation::HORIZONTAL ? minimum.y : minimum.x;
}

Vec2 ScrollBar::get_minimum_size() const {
  return orientation_ == Orientation::HORIZONTAL ? Vec2(0.0f, kDefaultThickness)
                                                 : Vec2(kDefaultThickness, 0.0f);
}

void ScrollBar::set_range(float content, float page) {
  content_ = content;
  page_ = page;
  // Shorter content pulls the old value back: at content 300 and page 100, a value of 250 becomes
  // 200.
  value_ = std::clamp(value_, 0.0f, max_value());
}

float ScrollBar::grabber_length() const {
  if (content_ <= 0.0f) return length();
  // A bar of 100 with page 100 and content 400 gets a grabber of 25; content 1000 would give 10,
  // raised to 24. The inner min keeps the lower bound from passing the upper one on a very short
  // bar, which std::clamp requires.
  return std::clamp(length() * page_ / content_, std::min(kGrabberMinimum, length()), length());
}

Rect2 ScrollBar::get_grabber_rect() const {
  const float grabber = grabber_length();
  const float travel = length() - grabber;
  // With a travel of 75 and a value of 150 out of 300, the grabber starts at 37.5.
  const float start = max_value() > 0.0f ? travel * value_ / max_value() : 0.0f;
  if (orientation_ == Orientation::HORIZONTAL) return {start, 0.0f, grabber, get_size().y};
  return {0.0f, start, get_size().x, grabber};
}

void ScrollBar::draw(CanvasDraw& canvas) {
  canvas.rect({{}, get_size()}, kTrackColor);
  canvas.rect(get_grabber_rect(), kGrabberColor);
}

void ScrollBar::gui_input(const InputEvent& event) {
  if (auto* button = event.get_if<MouseButtonEvent>();
      button && button->button == MOUSE_BUTTON_LEFT) {
    accept_event();
    dragging_ = button->pressed;
    if (!dragging_) return;
    const float at = along({button->position.x, button->position.y});
    const Rect2 grabber = get_grabber_rect();
    const float start = along(grabber.position);
    const float grabber_len = along(grabber.size);
    // Pressed beside the grabber: the grabber jumps under the pointer, centred.
    drag_offset_ = (at >= start && at <= start + grabber_len) ? at - start : grabber_len * 0.5f;
    // For a press on the grabber this is its present start, so taking hold of it does not scroll.
    drag_to(at - drag_offset_);
    return;
  }
  if (auto* motion = event.get_if<MouseMotionEvent>(); motion && dragging_) {
    accept_event();
    drag_to(along({motion->position.x, motion->position.y}) - drag_offset_);
  }
}

void ScrollBar::drag_to(float grabber_start) {
  const float travel = length() - grabber_length();
  // Nothing can scroll here, and the division below needs a travel above zero.
  if (travel <= 0.0f || max_value() <= 0.0f) return;
  const float value = std::clamp(grabber_start / travel, 0.0f, 1.0f) * max_value();
  if (value == value_) return;
  value_ = value;
  scrolled.emit(value_);
}

}  // namespace engine
