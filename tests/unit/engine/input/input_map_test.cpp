/*
 * Checks how events turn into named actions and how those stay pressed. An InputMap holds the
 * bindings of each action and tells which actions an event matches. An Input has a map of its own,
 * which state_update uses to keep the pressed state, and also a queue for events made by code.
 * Queued events leave the state alone until they are taken and delivered.
 */
#include "engine/input/input_map.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

InputEvent key(Keycode code, bool pressed = true) {
  return KeyEvent{code, pressed, false, 0};
}
InputEvent pad(int device, int button, bool pressed = true) {
  return GamepadButtonEvent{device, button, pressed};
}
InputEvent axis(int device, int number, float value) {
  return GamepadAxisEvent{device, number, value};
}

TEST(InputMap, InterfaceActionsComeFromKeysAndGamepadButtons) {
  InputMap map = InputMap::with_ui_actions();
  struct Case {
    InputEvent event;
    std::vector<std::string> actions;
  };
  const Case cases[] = {
      {key(KEY_ENTER), {"ui_accept"}},
      {key(KEY_KP_ENTER), {"ui_accept"}},
      {key(KEY_SPACE), {"ui_accept"}},
      {pad(0, GAMEPAD_A), {"ui_accept"}},
      {pad(3, GAMEPAD_A, false), {"ui_accept"}},  // any gamepad; releases match too
      {key(KEY_ESCAPE), {"ui_cancel"}},
      {pad(1, GAMEPAD_B), {"ui_cancel"}},
      {key(KEY_UP), {"ui_up"}},
      {pad(0, GAMEPAD_DPAD_UP), {"ui_up"}},
      {key(KEY_DOWN), {"ui_down"}},
      {pad(0, GAMEPAD_DPAD_DOWN), {"ui_down"}},
      {key(KEY_LEFT), {"ui_left"}},
      {pad(0, GAMEPAD_DPAD_LEFT), {"ui_left"}},
      {key(KEY_RIGHT), {"ui_right"}},
      {pad(0, GAMEPAD_DPAD_RIGHT), {"ui_right"}},
      {key(KEY_R), {}},
      {pad(0, GAMEPAD_X), {}},
      {InputEvent(MouseButtonEvent{}), {}},
      {InputEvent(ActionEvent{"ui_left", true}), {"ui_left"}},
  };
  for (const auto& c : cases) {
    // The two lookups must agree: the list of actions for an event, and the question about a
    // single one.
    EXPECT_EQ(map.actions_of(c.event), c.actions);
    for (const auto& action : c.actions) EXPECT_TRUE(map.event_is_action(c.event, action));
  }
  // An action event matches by its own name and needs no binding. A name the map does not know is
  // simply no match.
  EXPECT_FALSE(map.event_is_action(InputEvent(ActionEvent{"ui_left", true}), "ui_right"));
  EXPECT_FALSE(map.event_is_action(key(KEY_ENTER), "no_such_action"));
}

TEST(InputMap, BindingsAddOnceAndEraseByDevice) {
  InputMap map = InputMap::with_ui_actions();
  // A controller whose regions swap the face buttons accepts with B on that device only.
  map.action_erase_event("ui_accept", pad(-1, GAMEPAD_A));
  // Device -1 in a binding means any gamepad. The general bindings have to go first, or A would
  // still accept on device 4 beside its new meaning.
  map.action_erase_event("ui_cancel", pad(-1, GAMEPAD_B));
  map.action_add_event("ui_accept", pad(4, GAMEPAD_B));
  // Adding the same binding again changes nothing, which is why four events are counted below and
  // not five.
  map.action_add_event("ui_accept", pad(4, GAMEPAD_B));
  map.action_add_event("ui_cancel", pad(4, GAMEPAD_A));
  EXPECT_EQ(map.action_get_events("ui_accept").size(), 4u);  // three keys and B on device 4
  EXPECT_TRUE(map.event_is_action(pad(4, GAMEPAD_B), "ui_accept"));
  EXPECT_FALSE(map.event_is_action(pad(5, GAMEPAD_B), "ui_accept"));
  EXPECT_TRUE(map.event_is_action(pad(4, GAMEPAD_A), "ui_cancel"));
  map.action_erase_event("ui_accept", pad(4, GAMEPAD_B));
  EXPECT_FALSE(map.event_is_action(pad(4, GAMEPAD_B), "ui_accept"));
  // Asking for the events of an unknown action gives an empty list.
  EXPECT_TRUE(map.action_get_events("missing").empty());
}

TEST(InputMap, AxesMatchPastTheDeadZoneInTheirDirection) {
  InputMap map;
  map.add_action("stick_right", 0.5f);
  // The sign of the bound value sets the direction, here to the right, and the action's dead zone
  // of 0.5 sets how far the stick must go.
  map.action_add_event("stick_right", axis(-1, GAMEPAD_AXIS_LEFT_X, 1.0f));
  struct Case {
    float value;
    bool matches;
  };
  // A value exactly on the edge of the dead zone already matches. The -0.9 is far enough out but
  // points the other way.
  for (const Case& c :
       {Case{0.3f, false}, Case{0.5f, true}, Case{0.9f, true}, Case{-0.9f, false}}) {
    EXPECT_EQ(map.event_is_action(axis(0, GAMEPAD_AXIS_LEFT_X, c.value), "stick_right"), c.matches)
        << c.value;
  }
  EXPECT_FALSE(map.event_is_action(axis(0, GAMEPAD_AXIS_LEFT_Y, 0.9f), "stick_right"));
}

TEST(Input, ActionsStayPressedUntilTheirEventIsReleased) {
  Input input;
  // One key event sets two states, that of the key and that of the action bound to it.
  input.state_update(key(KEY_ENTER));
  EXPECT_TRUE(input.is_action_pressed("ui_accept"));
  EXPECT_TRUE(input.is_key_pressed(KEY_ENTER));
  input.state_update(key(KEY_ENTER, false));
  EXPECT_FALSE(input.is_action_pressed("ui_accept"));

  input.state_update(InputEvent(ActionEvent{"ui_down", true}));
  EXPECT_TRUE(input.is_action_pressed("ui_down"));
  input.state_update(InputEvent(ActionEvent{"ui_down", false}));
  EXPECT_FALSE(input.is_action_pressed("ui_down"));

  // A binding added to the input's own map counts from the next event on. An axis sends no
  // release, so its value has to decide: 0.8 presses the action and 0.2 lets it go.
  input.get_map().action_add_event("ui_right", axis(-1, GAMEPAD_AXIS_LEFT_X, 1.0f));
  input.state_update(axis(0, GAMEPAD_AXIS_LEFT_X, 0.8f));
  EXPECT_TRUE(input.is_action_pressed("ui_right"));
  input.state_update(axis(0, GAMEPAD_AXIS_LEFT_X, 0.2f));  // back inside the dead zone
  EXPECT_FALSE(input.is_action_pressed("ui_right"));

  input.state_update(InputEvent(MouseButtonEvent{MOUSE_BUTTON_LEFT, true, false, false, {}}));
  EXPECT_TRUE(input.is_mouse_button_pressed(MOUSE_BUTTON_LEFT));
  input.state_update(key(KEY_LEFT));
  // Everything held is let go without any release event, both the mouse button and the action that
  // came from the left key.
  input.release_all();
  EXPECT_FALSE(input.is_mouse_button_pressed(MOUSE_BUTTON_LEFT));
  EXPECT_FALSE(input.is_action_pressed("ui_left"));
}

TEST(Input, SyntheticEventsWaitForTheNextDelivery) {
  Input input;
  input.parse_input_event(ActionEvent{"ui_right", true});
  input.parse_input_event(key(KEY_ESCAPE));
  EXPECT_FALSE(input.is_action_pressed("ui_right"));  // not delivered yet
  // Taking the events empties the queue, so none can be delivered twice. They come in the order
  // they were put in, and reading them does not press anything.
  auto events = input.take_queued_events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(input.event_is_action(events[0], "ui_right"));
  EXPECT_TRUE(input.event_is_action(events[1], "ui_cancel"));
  EXPECT_TRUE(input.take_queued_events().empty());
}

}  // namespace
}  // namespace engine
