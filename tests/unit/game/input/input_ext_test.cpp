// The input layer on its own: device classification, controller navigation with repeat, the
// accept and cancel bindings per vendor, and the switched-off state the game ships with.
#include "media/input/input_ext.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "unit/game/input/fake_controllers.h"

namespace {

using engine::ActionEvent;
using engine::GamepadAxisEvent;
using engine::GamepadButtonEvent;
using engine::InputEvent;
using engine::KeyEvent;
using engine::MouseButtonEvent;
using engine::MouseMotionEvent;
using engine::TouchEvent;

constexpr const char* kXbox = "Xbox Wireless Controller";
constexpr const char* kSwitch = "Nintendo Switch Pro Controller";
constexpr const char* kPlayStation = "Sony DualSense Wireless Controller";

// Every layer a test builds is wired to these members: the layer gets input_ and controllers_, and
// its callbacks read locale_ and write pointer_visible_ through a captured this. A layer therefore
// must not outlive the fixture, which the tests ensure by holding it in a local variable.
class InputExtTest : public ::testing::Test {
 protected:
  std::unique_ptr<InputExt> make(bool disabled) {
    auto layer = std::make_unique<InputExt>(
        InputExtServices{input_, &controllers_, [this] { return locale_; },
                         [this](bool visible) { pointer_visible_ = visible; }},
        disabled);
    // Connected only after construction, so changes_ counts the switches a test causes and nothing
    // the constructor might signal.
    layer->input_device_changed.connect([this] { ++changes_; });
    return layer;
  }

  // The direction presses and releases the layer queued since the last call.
  std::vector<std::string> sent() {
    std::vector<std::string> actions;
    // Taking the events empties the queue, so each call reports just what came since the one
    // before. A test may also call sent() and drop the result to start from a clean queue. Events
    // other than actions are discarded along with the rest.
    for (const InputEvent& event : input_.take_queued_events()) {
      const auto* action = event.get_if<ActionEvent>();
      if (action) actions.push_back((action->pressed ? "+" : "-") + action->action);
    }
    return actions;
  }

  engine::Input input_;
  FakeControllers controllers_;
  std::string locale_ = "en";
  // Stays empty until the layer first calls the pointer callback, so a test can tell "never told"
  // from "told to hide".
  std::optional<bool> pointer_visible_;
  int changes_ = 0;
};

MouseMotionEvent motion() {
  MouseMotionEvent motion;
  motion.relative = {1.0f, 0.0f};
  return motion;
}

MouseButtonEvent click(bool from_touch = false) {
  MouseButtonEvent click;
  click.pressed = true;
  click.from_touch = from_touch;
  return click;
}

TouchEvent touch() {
  TouchEvent touch;
  touch.pressed = true;
  return touch;
}

// The arrow key, the touch, the buttons, the full trigger and the full stick are inputs that wake
// an enabled layer in the tests below, so a switched-off layer that ignores this list ignores real
// triggers and not just idle noise.
std::vector<InputEvent> every_kind_of_event() {
  return {motion(),
          click(),
          touch(),
          KeyEvent{engine::KEY_LEFT, true},
          GamepadButtonEvent{0, engine::GAMEPAD_A, true},
          GamepadButtonEvent{0, engine::GAMEPAD_DPAD_RIGHT, true},
          GamepadAxisEvent{0, engine::GAMEPAD_AXIS_TRIGGER_RIGHT, 1.0f},
          GamepadAxisEvent{0, engine::GAMEPAD_AXIS_LEFT_X, 1.0f}};
}

TEST_F(InputExtTest, SwitchedOffItStaysOnTheMouseWhateverThePlayerDoes) {
  // One controller is present before the layer exists and a second is plugged in afterwards, so
  // both ways of learning about a controller are covered.
  controllers_.preset(0, kXbox);
  auto layer = make(InputExt::kDisabled);
  ASSERT_TRUE(layer->disabled());
  controllers_.plug(1, kSwitch);
  for (const InputEvent& event : every_kind_of_event()) {
    layer->input(event);
    EXPECT_FALSE(layer->input_device_detect_change(event));
    // Half a second is longer than the 0.2 s repeat wait, so a direction wrongly taken as held
    // would show up in sent().
    layer->process(0.5);
  }
  EXPECT_EQ(layer->type(), InputType::MOUSE);
  EXPECT_FALSE(layer->gui_focus());
  EXPECT_EQ(layer->last_controller_device(), -1);
  EXPECT_TRUE(layer->controller_input_map().empty());
  EXPECT_FALSE(layer->is_processing());
  EXPECT_EQ(changes_, 0);
  EXPECT_FALSE(pointer_visible_.has_value());
  EXPECT_TRUE(sent().empty());
  // -1 stands for no controller, 0 was there from the start and 1 came later. None of them may
  // yield an icon or a swap.
  for (int device : {-1, 0, 1}) {
    EXPECT_EQ(layer->controller_get_accept_icon(device), "");
    EXPECT_EQ(layer->controller_get_cancel_icon(device), "");
    EXPECT_EQ(layer->controller_get_button_icon(engine::GAMEPAD_Y, device), "");
    EXPECT_FALSE(layer->controller_swap_ab(device));
  }
  // The default bindings stay as they were.
  EXPECT_TRUE(input_.event_is_action(GamepadButtonEvent{3, engine::GAMEPAD_A, true}, "ui_accept"));
}

TEST_F(InputExtTest, EventsSwitchTheDeviceFocusAndPointer) {
  controllers_.preset(0, kXbox);
  auto layer = make(false);
  // The steps run in order on one layer, so the expected type of each row is also the starting
  // state of the next. Moving or removing a row changes what the following rows test.
  struct Step {
    InputEvent event;
    bool switches;
    InputType type;
    bool focus;
  };
  // An arrow key switches to the keyboard but Enter does not, and a second arrow key reports no
  // switch because the keyboard is already in use. A button release likewise reports nothing new.
  const std::vector<Step> steps = {
      {motion(), false, InputType::MOUSE, false},
      {KeyEvent{'a', true}, false, InputType::MOUSE, false},  // letters switch nothing
      {KeyEvent{engine::KEY_ENTER, true}, false, InputType::MOUSE, false},
      {KeyEvent{engine::KEY_DOWN, true}, true, InputType::KEYBOARD, true},
      {KeyEvent{engine::KEY_UP, true}, false, InputType::KEYBOARD, true},
      {GamepadButtonEvent{0, engine::GAMEPAD_A, true}, true, InputType::CONTROLLER, true},
      {GamepadButtonEvent{0, engine::GAMEPAD_A, false}, false, InputType::CONTROLLER, true},
      {motion(), true, InputType::MOUSE, false},
      {touch(), true, InputType::TOUCH, false},
      // The mouse events the system makes from that touch keep it a touch.
      {click(true), false, InputType::TOUCH, false},
      {click(), true, InputType::MOUSE, false},
  };
  for (const Step& step : steps) {
    const int before = changes_;
    EXPECT_EQ(layer->input_device_detect_change(step.event), step.switches)
        << static_cast<int>(step.type);
    EXPECT_EQ(layer->type(), step.type);
    EXPECT_EQ(layer->gui_focus(), step.focus);
    // The signal must fire exactly once per switch and stay silent otherwise, so the difference is
    // taken for each step and not once at the end.
    EXPECT_EQ(changes_ - before, step.switches ? 1 : 0);
    // Before the first switch, which comes with the fourth step, pointer_visible_ may still be
    // empty and must not be dereferenced. After a switch the pointer shows for the mouse alone and
    // is hidden for keyboard, controller and touch.
    if (step.switches) {
      EXPECT_EQ(*pointer_visible_, step.type == InputType::MOUSE);
    }
  }
}

TEST_F(InputExtTest, ASecondControllerAndAPulledTriggerSwitchTheController) {
  controllers_.preset(0, kXbox);
  controllers_.preset(1, kPlayStation);
  auto layer = make(false);
  const int trigger = engine::GAMEPAD_AXIS_TRIGGER_RIGHT;

  // A trigger resting at 0.3 is too weak to count, while 0.6 switches, so the limit lies between
  // the two.
  EXPECT_FALSE(layer->input_device_detect_change(GamepadAxisEvent{0, trigger, 0.3f}));
  EXPECT_EQ(layer->type(), InputType::MOUSE);
  EXPECT_TRUE(layer->input_device_detect_change(GamepadAxisEvent{0, trigger, 0.6f}));
  EXPECT_EQ(layer->type(), InputType::CONTROLLER);
  EXPECT_EQ(layer->last_controller_device(), 0);
  // The right stick pushed left counts by its size.
  EXPECT_TRUE(
      layer->input_device_detect_change(GamepadAxisEvent{1, engine::GAMEPAD_AXIS_RIGHT_X, -0.7f}));
  EXPECT_EQ(layer->last_controller_device(), 1);

  // The type is already CONTROLLER here, yet a button on another device still counts as a switch
  // because the device changes.
  EXPECT_TRUE(layer->input_device_detect_change(GamepadButtonEvent{0, engine::GAMEPAD_X, true}));
  EXPECT_EQ(layer->last_controller_device(), 0);
  // Three switches: the trigger on device 0, the stick on device 1 and the button back on device
  // 0. Going from one controller to another signals just like leaving the mouse.
  EXPECT_EQ(changes_, 3);
  // The left stick never switches by its event alone.
  EXPECT_FALSE(
      layer->input_device_detect_change(GamepadAxisEvent{1, engine::GAMEPAD_AXIS_LEFT_X, 1.0f}));
  EXPECT_EQ(layer->last_controller_device(), 0);
}

TEST_F(InputExtTest, AStickHeldRightRepeatsEveryEchoWaitUntilLetGo) {
  controllers_.preset(0, kXbox);
  auto layer = make(false);
  // Without this press the first process() would be spent on waking the controller and the
  // direction would come one frame later, as the next test shows.
  layer->input(GamepadButtonEvent{0, engine::GAMEPAD_A, true});  // the controller is in use
  sent();

  // The event only records the stick's position. The direction is worked out and sent by
  // process(), so a frame has to follow before sent() can show it.
  layer->input(GamepadAxisEvent{0, engine::GAMEPAD_AXIS_LEFT_X, 0.9f});
  layer->process(0.05);
  EXPECT_EQ(sent(), std::vector<std::string>{"+ui_right"});
  std::vector<int> repeats_at;
  // Frames of 0.05 s add up to the 0.2 s wait after four of them, which gives repeats in frames 4,
  // 8 and 12. Emptying the queue in each frame ties a repeat to the frame that sent it.
  for (int frame = 1; frame <= 12; ++frame) {
    layer->process(0.05);
    if (!sent().empty()) repeats_at.push_back(frame);
  }
  EXPECT_EQ(repeats_at, (std::vector<int>{4, 8, 12}));

  // Moving within the same direction sends nothing new; below 0.5 it lets go.
  layer->input(GamepadAxisEvent{0, engine::GAMEPAD_AXIS_LEFT_Y, 0.2f});
  layer->process(0.05);
  EXPECT_TRUE(sent().empty());
  layer->input(GamepadAxisEvent{0, engine::GAMEPAD_AXIS_LEFT_X, 0.3f});
  layer->process(0.05);
  EXPECT_EQ(sent(), std::vector<std::string>{"-ui_right"});
  // Ten frames make 0.5 s, more than two waits, so a repeat timer still running after the release
  // would be caught.
  for (int frame = 0; frame < 10; ++frame) layer->process(0.05);
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(input_.is_action_pressed("ui_right"));
}

TEST_F(InputExtTest, StickReadsItsDirectionAFrameAfterWakingTheController) {
  controllers_.preset(0, kXbox);
  auto layer = make(false);
  // Unlike a button, the stick's event does not switch the device itself. The switch happens in
  // the first process(), and the recorded position is read in the second, where a negative y means
  // up.
  layer->input(GamepadAxisEvent{0, engine::GAMEPAD_AXIS_LEFT_Y, -0.8f});
  layer->process(0.016);
  EXPECT_EQ(layer->type(), InputType::CONTROLLER);
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(sent().empty());
  layer->process(0.016);
  EXPECT_EQ(sent(), std::vector<std::string>{"+ui_up"});
  // Turning to the left lets the old direction go first.
  layer->input(GamepadAxisEvent{0, engine::GAMEPAD_AXIS_LEFT_Y, 0.0f});
  layer->input(GamepadAxisEvent{0, engine::GAMEPAD_AXIS_LEFT_X, -0.8f});
  layer->process(0.016);
  // The order matters: the release has to be queued before the new press, or both directions would
  // be held for a moment.
  EXPECT_EQ(sent(), (std::vector<std::string>{"-ui_up", "+ui_left"}));
  // An exact diagonal gives no direction and keeps the one held.
  layer->input(GamepadAxisEvent{0, engine::GAMEPAD_AXIS_LEFT_Y, -0.8f});
  // Both axes now stand at -0.8, so neither is the larger one and no direction can be picked. Left
  // stays held, with neither a release nor a new press.
  layer->process(0.016);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(layer->controller_input_map().at(0).last_action, "ui_left");
}

TEST_F(InputExtTest, PadDirectionsRepeatAndTheReleaseEndsThem) {
  controllers_.preset(0, kXbox);
  auto layer = make(false);
  // The first press only wakes the controller.
  layer->input(GamepadButtonEvent{0, engine::GAMEPAD_DPAD_DOWN, true});
  EXPECT_TRUE(sent().empty());
  layer->input(GamepadButtonEvent{0, engine::GAMEPAD_DPAD_DOWN, false});
  layer->input(GamepadButtonEvent{0, engine::GAMEPAD_DPAD_DOWN, true});
  // Pad presses are queued by input() directly, with no process() in between, while the stick's
  // direction waits for the next frame.
  EXPECT_EQ(sent(), std::vector<std::string>{"+ui_down"});
  layer->process(0.1);
  EXPECT_TRUE(sent().empty());
  // The two calls of 0.1 s together reach the 0.2 s wait. The repeat is another press with no
  // release before it, so listeners must expect several presses in a row.
  layer->process(0.1);
  EXPECT_EQ(sent(), std::vector<std::string>{"+ui_down"});
  // Releasing another direction keeps this one.
  layer->input(GamepadButtonEvent{0, engine::GAMEPAD_DPAD_UP, false});
  layer->input(GamepadButtonEvent{0, engine::GAMEPAD_DPAD_DOWN, false});
  // A single entry proves two things: letting go of up, which was not held, queued nothing, and
  // letting go of down queued one release.
  EXPECT_EQ(sent(), std::vector<std::string>{"-ui_down"});
  layer->process(0.5);
  EXPECT_TRUE(sent().empty());
  // The pad's own button no longer moves the focus: only the sent direction does.
  EXPECT_FALSE(
      input_.event_is_action(GamepadButtonEvent{0, engine::GAMEPAD_DPAD_DOWN, true}, "ui_down"));
}

TEST_F(InputExtTest, AcceptAndCancelFollowTheVendorAndLocale) {
  // swap is true where B accepts and A cancels, and false for the other way round.
  struct Case {
    const char* name;
    const char* locale;
    const char* vendor;
    bool swap;
  };
  // The rows pair names with locales on purpose: a switch pad swaps even in English, a playstation
  // pad swaps in Japanese only, and xbox and steam pads do not swap even in Japanese. The names
  // also vary in spelling and case.
  const Case cases[] = {
      {kXbox, "ja", "xbox", false},
      {"X-Box 360 pad", "en", "xbox", false},
      {kSwitch, "en", "switch", true},
      {"Joy-Con (L/R)", "en", "switch", true},
      {kPlayStation, "en", "playstation", false},
      {"PS4 Controller", "ja", "playstation", true},
      {"DUALSHOCK 3", "ja", "playstation", true},
      {"Steam Virtual Gamepad", "ja", "steam", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh input and controller set for each case keeps the bindings of one row from satisfying
    // the checks of the next.
    engine::Input input;
    locale_ = c.locale;
    FakeControllers controllers;
    // The locale and the controller are in place before the layer is built, so the bindings
    // checked below exist without any event. Device 2 makes sure lookups go by the device number
    // and not by position.
    controllers.preset(2, c.name);
    InputExt layer(InputExtServices{input, &controllers, [&] { return locale_; }, [](bool) {}},
                   false);
    const ControllerInput& controller = layer.controller_input_map().at(2);
    EXPECT_EQ(controller.vendor, c.vendor);
    EXPECT_EQ(layer.controller_swap_ab(2), c.swap);
    const int accept = c.swap ? engine::GAMEPAD_B : engine::GAMEPAD_A;
    const int cancel = c.swap ? engine::GAMEPAD_A : engine::GAMEPAD_B;
    EXPECT_TRUE(input.event_is_action(GamepadButtonEvent{2, accept, true}, "ui_accept"));
    EXPECT_FALSE(input.event_is_action(GamepadButtonEvent{2, cancel, true}, "ui_accept"));
    EXPECT_TRUE(input.event_is_action(GamepadButtonEvent{2, cancel, true}, "ui_cancel"));
    // An icon's path is the vendor's folder plus the button's number. With A as 0 and B as 1, an
    // xbox pad accepts with controller/xbox/0.png and a switch pad with controller/switch/1.png.
    const std::string folder = std::string("controller/") + c.vendor + "/";
    EXPECT_EQ(layer.controller_get_accept_icon(2), folder + std::to_string(accept) + ".png");
    EXPECT_EQ(layer.controller_get_cancel_icon(2), folder + std::to_string(cancel) + ".png");
    EXPECT_EQ(layer.controller_get_button_icon(engine::GAMEPAD_Y, 2), folder + "3.png");
    // Keys still accept and cancel.
    EXPECT_TRUE(input.event_is_action(KeyEvent{engine::KEY_ENTER, true}, "ui_accept"));
    EXPECT_TRUE(input.event_is_action(KeyEvent{engine::KEY_ESCAPE, true}, "ui_cancel"));
  }
}

TEST_F(InputExtTest, ControllersComeAndGo) {
  auto layer = make(false);
  // Called without a device, the getter uses the controller last used, and with none it returns an
  // empty path.
  EXPECT_EQ(layer->controller_get_accept_icon(), "");
  controllers_.plug(4, kXbox);
  // Pressing B makes device 4 the last one used. The icon asked for next is still that of the
  // accept button, not of the button pressed.
  layer->input(GamepadButtonEvent{4, engine::GAMEPAD_B, true});
  EXPECT_EQ(layer->controller_get_accept_icon(), "controller/xbox/0.png");

  // Plugged in again as another controller: the old bindings go with the old record.
  controllers_.plug(4, kSwitch);
  ASSERT_EQ(layer->controller_input_map().size(), 1u);
  // The number 4 is the same but the controller is new, so it does not count as the last one used
  // until it sends something. That is why the next check names the device.
  EXPECT_EQ(layer->last_controller_device(), -1);
  EXPECT_EQ(layer->controller_get_accept_icon(4), "controller/switch/1.png");
  EXPECT_FALSE(input_.event_is_action(GamepadButtonEvent{4, engine::GAMEPAD_A, true}, "ui_accept"));

  // Makes the controller the last one used again, so that the reset to -1 after unplugging is a
  // real change.
  layer->input(GamepadButtonEvent{4, engine::GAMEPAD_B, true});
  EXPECT_EQ(layer->last_controller_device(), 4);
  controllers_.unplug(4);
  EXPECT_TRUE(layer->controller_input_map().empty());
  EXPECT_EQ(layer->last_controller_device(), -1);
  // The switch pad had accept on B and cancel on A. Both have to be gone, or a later controller
  // with number 4 would inherit them.
  EXPECT_FALSE(input_.event_is_action(GamepadButtonEvent{4, engine::GAMEPAD_B, true}, "ui_accept"));
  EXPECT_FALSE(input_.event_is_action(GamepadButtonEvent{4, engine::GAMEPAD_A, true}, "ui_cancel"));
  EXPECT_EQ(layer->controller_get_accept_icon(), "");
}

}  // namespace
