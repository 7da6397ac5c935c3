// What a card view does with the input that reaches it.
#include "views/cards/card_press.h"

#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "engine/input/keys.h"

namespace {

using engine::InputEvent;
using engine::MouseButtonEvent;
using engine::TouchEvent;

// Set from_touch for the mouse event the system makes out of a touch.
InputEvent click(int button, bool pressed, bool from_touch = false) {
  MouseButtonEvent mouse;
  mouse.button = button;
  mouse.pressed = pressed;
  mouse.from_touch = from_touch;
  return mouse;
}

InputEvent touch(bool pressed, bool drag = false) {
  TouchEvent event;
  event.pressed = pressed;
  event.drag = drag;
  return event;
}

// Always a key going down; echo marks the repeats sent while it is held.
InputEvent enter(bool echo = false) {
  engine::KeyEvent key;
  key.keycode = engine::KEY_ENTER;
  key.pressed = true;
  key.echo = echo;
  return key;
}

struct PressCase {
  const char* what;
  InputEvent event;
  bool has_focus;
  // Whether the event counts as the accept action. The rule is told this and the cases set it by
  // hand, so no key bindings are needed.
  bool accept;
  CardPressAction expected;
};

TEST(CardPressRule, ClicksTouchesAndAcceptPressesDoWhatTheyShould) {
  // For touches the focus decides, not down or up: without it a touch only focuses, with it the
  // touch presses. Drags do nothing. The mouse copy of a touch is dropped, or one tap would act
  // twice.
  const PressCase cases[] = {
      {"left click", click(engine::MOUSE_BUTTON_LEFT, true), false, false, CardPressAction::PRESS},
      {"left release", click(engine::MOUSE_BUTTON_LEFT, false), false, false,
       CardPressAction::NONE},
      {"right click", click(engine::MOUSE_BUTTON_RIGHT, true), false, false, CardPressAction::NONE},
      {"the system's click copy of a touch", click(engine::MOUSE_BUTTON_LEFT, true, true), false,
       false, CardPressAction::NONE},
      {"first touch down", touch(true), false, false, CardPressAction::FOCUS},
      {"touch up without focus", touch(false), false, false, CardPressAction::FOCUS},
      {"touch with focus", touch(true), true, false, CardPressAction::PRESS},
      {"touch up with focus", touch(false), true, false, CardPressAction::PRESS},
      {"drag", touch(true, true), true, false, CardPressAction::NONE},
      {"accept with focus", enter(), true, true, CardPressAction::PRESS},
      {"accept without focus", enter(), false, true, CardPressAction::NONE},
      {"held accept repeating", enter(true), true, true, CardPressAction::NONE},
  };
  for (const PressCase& c : cases) {
    // The last argument, the translator switch, stays off here, and only the action is compared.
    EXPECT_EQ(card_press_rule(c.event, c.has_focus, c.accept, false).action, c.expected) << c.what;
  }
}

// The mark needs both the switch and a mouse press: the first two checks differ only in the
// switch, and the third keeps it on but sends a touch.
TEST(CardPressRule, ATranslatorsMousePressMarksTheTooltipsForRebuilding) {
  const InputEvent left = click(engine::MOUSE_BUTTON_LEFT, true);
  EXPECT_TRUE(card_press_rule(left, false, false, true).tooltips_dirty);
  EXPECT_FALSE(card_press_rule(left, false, false, false).tooltips_dirty);
  const InputEvent finger = touch(true);
  EXPECT_FALSE(card_press_rule(finger, false, false, true).tooltips_dirty);
}

}  // namespace
