/*
 * Answers the questions common to all event kinds by looking at which kind the variant holds, and
 * makes the re-positioned copies that controls receive. Kinds without a pointer give an empty
 * position and pass through with_pointer() with their data unchanged.
 */
#include "engine/input/input_event.h"

namespace engine {

namespace {

// Joins several lambdas into one callable for std::visit. A lambda for an exact type wins over the
// generic one, which catches the remaining kinds.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

bool InputEvent::is_pressed() const {
  // A drag has `pressed` set but is not a new press, so moving a finger does not trigger press
  // handling again.
  return std::visit(Overloaded{
                        [](const MouseButtonEvent& e) { return e.pressed; },
                        [](const TouchEvent& e) { return e.pressed && !e.drag; },
                        [](const KeyEvent& e) { return e.pressed; },
                        [](const GamepadButtonEvent& e) { return e.pressed; },
                        [](const ActionEvent& e) { return e.pressed; },
                        [](const auto&) { return false; },
                    },
                    data_);
}

bool InputEvent::is_echo() const {
  const KeyEvent* key = get_if<KeyEvent>();
  return key && key->echo;
}

bool InputEvent::is_pointer() const {
  return is<MouseButtonEvent>() || is<MouseMotionEvent>() || is<TouchEvent>();
}

std::optional<PointerPosition> InputEvent::position() const {
  if (auto* e = get_if<MouseButtonEvent>()) return e->position;
  if (auto* e = get_if<MouseMotionEvent>()) return e->position;
  if (auto* e = get_if<TouchEvent>()) return e->position;
  return std::nullopt;
}

InputEvent InputEvent::with_pointer(PointerPosition position, PointerPosition relative) const {
  InputEvent moved = *this;
  // Copying brings the flag along, so it is cleared here. Marking the copy later does not mark the
  // original.
  moved.handled_ = false;
  if (auto* e = std::get_if<MouseButtonEvent>(&moved.data_)) e->position = position;
  if (auto* e = std::get_if<MouseMotionEvent>(&moved.data_)) {
    e->position = position;
    e->relative = relative;
  }
  if (auto* e = std::get_if<TouchEvent>(&moved.data_)) {
    e->position = position;
    if (e->drag) e->relative = relative;
  }
  return moved;
}

}  // namespace engine
