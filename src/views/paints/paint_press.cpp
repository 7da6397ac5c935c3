/*
 * Decides from the event alone, plus focus and accept flags, whether a paint is pressed.
 */
#include "views/paints/paint_press.h"

#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/input/keys.h"

bool paint_press_rule(const engine::InputEvent& event, bool has_focus, bool accept) {
  if (const auto* mouse = event.get_if<engine::MouseButtonEvent>()) {
    // A mouse button event is settled here, so accept cannot turn a right click into a press.
    return mouse->pressed && !mouse->from_touch && mouse->button == engine::MOUSE_BUTTON_LEFT;
  }
  if (const auto* touch = event.get_if<engine::TouchEvent>()) {
    return touch->pressed && !touch->drag;
  }
  // Echoes are refused so that holding the key down presses once.
  return accept && has_focus && !event.is_echo();
}

bool event_is_accept(const engine::InputEvent& event, const engine::InputMap* map) {
  if (!event.is_pressed()) return false;
  if (map) return map->event_is_action(event, "ui_accept");
  static const engine::InputMap ui_actions = engine::InputMap::with_ui_actions();
  return ui_actions.event_is_action(event, "ui_accept");
}
