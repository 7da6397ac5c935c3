// Buttons: what presses them (mouse, accept on focus through the input layer's own map,
// shortcuts), and what does not (a release elsewhere, a disabled or hidden button, echoes).
#include "engine/canvas/base_button.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/viewport.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

// A left button event at a point; the button in these tests covers x 100 to 300 and y 100 to 150.
InputEvent click(float x, float y, bool pressed) {
  return MouseButtonEvent{MOUSE_BUTTON_LEFT, pressed, false, false, {x, y}};
}
// A key going down, or its repeat while held when `echo` is set.
InputEvent key(Keycode code, bool echo = false) {
  return KeyEvent{code, true, echo, 0};
}

// Puts one button in a viewport and sends it events through a dispatcher, as input would arrive.
// presses_ counts how often its signal fires and is never reset, so the expected counts add up
// within a test.
class BaseButtonTest : public ::testing::Test {
 protected:
  BaseButtonTest() {
    viewport_ = tree_.get_root()->add_child(std::make_unique<Viewport>());
    dispatcher_ = std::make_unique<InputDispatcher>(input_, *viewport_);
    button_ = viewport_->add_child(std::make_unique<BaseButton>("Buy"));
    button_->set_position({100, 100});
    button_->set_size({200, 50});
    button_->pressed.connect([this] { ++presses_; });
  }

  SceneTree tree_;
  Input input_;
  Viewport* viewport_ = nullptr;
  // Built on the input and the viewport, so it is declared after them and destroyed before them.
  std::unique_ptr<InputDispatcher> dispatcher_;
  BaseButton* button_ = nullptr;
  int presses_ = 0;
};

TEST_F(BaseButtonTest, AClickPressesOnlyWhenReleasedOverIt) {
  dispatcher_->deliver(click(150, 120, true));
  EXPECT_TRUE(button_->is_held());
  EXPECT_EQ(button_->get_draw_mode(), BaseButton::DrawMode::PRESSED);
  dispatcher_->deliver(click(150, 120, false));
  EXPECT_EQ(presses_, 1);
  EXPECT_TRUE(button_->has_focus());

  dispatcher_->deliver(click(150, 120, true));
  dispatcher_->deliver(click(600, 600, false));  // slid off before letting go
  EXPECT_EQ(presses_, 1);
  EXPECT_FALSE(button_->is_held());

  button_->set_disabled(true);
  EXPECT_EQ(button_->get_draw_mode(), BaseButton::DrawMode::DISABLED);
  dispatcher_->deliver(click(150, 120, true));
  dispatcher_->deliver(click(150, 120, false));
  // Enter is tried as well, since the earlier click had given the button the focus.
  dispatcher_->deliver(key(KEY_ENTER));
  EXPECT_EQ(presses_, 1);
}

TEST_F(BaseButtonTest, AcceptPressesTheFocusedButtonByTheInputLayersMap) {
  dispatcher_->deliver(key(KEY_ENTER));
  EXPECT_EQ(presses_, 0);  // not focused
  button_->grab_focus();
  dispatcher_->deliver(key(KEY_ENTER));
  dispatcher_->deliver(key(KEY_ENTER, true));  // held: no second press
  dispatcher_->deliver(ActionEvent{"ui_accept", true});
  // One press from the first Enter and one from the action sent directly; the echo adds none.
  EXPECT_EQ(presses_, 2);

  // A binding the game adds counts; one it takes away no longer does.
  input_.get_map().action_add_event("ui_accept", GamepadButtonEvent{2, GAMEPAD_B, true});
  input_.get_map().action_erase_event("ui_accept", KeyEvent{KEY_SPACE, true});
  dispatcher_->deliver(GamepadButtonEvent{2, GAMEPAD_B, true});
  dispatcher_->deliver(key(KEY_SPACE));
  EXPECT_EQ(presses_, 3);
}

TEST_F(BaseButtonTest, AShortcutPressesItFromAnywhereWhileItShows) {
  // Either entry is enough. Escape and gamepad button B press through the ui_cancel action, F7
  // through its own key event; with the echo and the release ignored, that makes 3. The button
  // never takes the focus here.
  button_->set_shortcut({ActionEvent{"ui_cancel", true}, KeyEvent{KEY_F7, true}});
  dispatcher_->deliver(key(KEY_ESCAPE));
  dispatcher_->deliver(GamepadButtonEvent{0, GAMEPAD_B, true});
  dispatcher_->deliver(key(KEY_F7));
  dispatcher_->deliver(key(KEY_F7, true));
  dispatcher_->deliver(KeyEvent{KEY_F7, false, false, 0});
  EXPECT_EQ(presses_, 3);

  button_->hide();
  dispatcher_->deliver(key(KEY_ESCAPE));
  // Shown again before it is disabled, so that the second Escape tests the disabled state alone.
  button_->show();
  button_->set_disabled(true);
  dispatcher_->deliver(key(KEY_ESCAPE));
  EXPECT_EQ(presses_, 3);
}

}  // namespace
}  // namespace engine
