#include "views/cards/card_press.h"

#include "engine/input/input_event.h"
#include "engine/input/keys.h"

CardPressOutcome card_press_rule(const engine::InputEvent& event, bool has_focus, bool accept,
                                 bool translator) {
  CardPressOutcome outcome;
  if (const auto* mouse = event.get_if<engine::MouseButtonEvent>()) {
    // The system's copy of a touch as a click would press at the first touch; the touch
    // itself is handled below.
    if (!mouse->pressed || mouse->from_touch) return outcome;
    outcome.tooltips_dirty = translator;
    if (mouse->button == engine::MOUSE_BUTTON_LEFT) outcome.action = CardPressAction::PRESS;
    return outcome;
  }
  if (const auto* touch = event.get_if<engine::TouchEvent>()) {
    if (touch->drag) return outcome;
    outcome.action = has_focus ? CardPressAction::PRESS : CardPressAction::FOCUS;
    return outcome;
  }
  if (accept && has_focus && !event.is_echo()) outcome.action = CardPressAction::PRESS;
  return outcome;
}
