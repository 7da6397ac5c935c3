// Whether an input event that reaches a paint view presses it: a left click, a touch, or the
// accept action while the view has the focus. The system's copy of a touch as a click is left
// to the touch itself, so that one touch presses once.
#pragma once

namespace engine {
class InputEvent;
class InputMap;
}  // namespace engine

// `accept` tells whether the event is a press of the "ui_accept" action.
bool paint_press_rule(const engine::InputEvent& event, bool has_focus, bool accept);

// Whether the event presses "ui_accept" in `map`, or in the usual interface keys without one.
bool event_is_accept(const engine::InputEvent& event, const engine::InputMap* map);
