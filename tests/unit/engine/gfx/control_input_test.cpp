/*
 * Checks which control the pointer hits, who holds the keyboard focus and how an input event is
 * marked as handled. The viewport answers all three: it searches the controls from the topmost
 * down, keeps a single focus owner and holds the handled flag. The tests change the tree by
 * hiding, reordering, turning or removing controls, then ask the viewport again.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "canvas_fixture.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/scroll_container.h"

namespace {

using canvas_test::CanvasTest;
using engine::Control;
using engine::MouseFilter;
using engine::Rect2;
using engine::Vec2;

class ControlTest : public CanvasTest {
 protected:
  // The rectangle is in the parent's coordinates: a box at (10, 10) inside one at (100, 100)
  // covers points from (110, 110).
  Control* box(engine::Node* parent, const Rect2& rect, const std::string& name) {
    auto* control = add<Control>(parent, name);
    control->set_position(rect.position);
    control->set_size(rect.size);
    return control;
  }
};

TEST_F(ControlTest, ControlAtFindsTheTopmostThatTakesThePointer) {
  auto* back = box(viewport, Rect2(0, 0, 300, 300), "back");
  auto* front = box(viewport, Rect2(100, 100, 100, 100), "front");
  auto* inner = box(front, Rect2(10, 10, 20, 20), "inner");
  EXPECT_EQ(viewport->control_at({50, 50}), back);
  EXPECT_EQ(viewport->control_at({150, 150}), front);
  EXPECT_EQ(viewport->control_at({115, 115}), inner);  // children draw over their parent
  EXPECT_EQ(viewport->control_at({400, 10}), nullptr);

  // An ignoring control is passed over and the search goes on to what lies beneath it.
  inner->set_mouse_filter(MouseFilter::IGNORE);
  EXPECT_EQ(viewport->control_at({115, 115}), front);
  front->set_mouse_filter(MouseFilter::PASS);  // PASS still takes it (delivery walks up)
  EXPECT_EQ(viewport->control_at({115, 115}), front);
  front->hide();
  EXPECT_EQ(viewport->control_at({115, 115}), back);

  back->set_z_index(1);  // drawn last, so hit first
  front->show();
  EXPECT_EQ(viewport->control_at({150, 150}), back);

  auto* layer = add<engine::CanvasLayer>(viewport, "tooltips", 3);
  // Layers come before z index: the tip wins although back was raised to z 1.
  auto* tip = box(layer, Rect2(140, 140, 20, 20), "tip");
  EXPECT_EQ(viewport->control_at({150, 150}), tip);
}

TEST_F(ControlTest, HitTestingFollowsTurnsAndClipping) {
  auto* turned = box(viewport, Rect2(100, 100, 100, 20), "turned");
  // The turn is about the top-left corner, so the box now covers x 80 to 100 and y 100 to 200. The
  // second point lies where the box was before the turn.
  turned->set_rotation(std::numbers::pi_v<float> / 2);  // now points down from (100, 100)
  EXPECT_EQ(viewport->control_at({90, 150}), turned);
  EXPECT_EQ(viewport->control_at({150, 110}), nullptr);

  auto* scroll = add<engine::ScrollContainer>(viewport);
  scroll->set_position({500, 500});
  scroll->set_size({100, 100});
  auto* content = add<Control>(scroll);
  content->set_custom_minimum_size({100, 400});
  // The container places and sizes its content here, so the hit tests have to come after it.
  viewport->layout();
  EXPECT_EQ(viewport->control_at({550, 550}), content);
  // The content reaches down to y = 900, but the container's clip ends at 600.
  EXPECT_EQ(viewport->control_at({550, 650}), nullptr);  // hidden under the clip
}

TEST_F(ControlTest, FocusHasOneOwnerAndIsLostWhenHiddenOrRemoved) {
  auto* first = box(viewport, Rect2(0, 0, 10, 10), "first");
  auto* second = box(viewport, Rect2(0, 20, 10, 10), "second");
  std::vector<std::string> events;
  for (Control* control : {first, second}) {
    control->focus_entered.connect(
        [&events, control] { events.push_back("in " + control->get_name()); });
    control->focus_exited.connect(
        [&events, control] { events.push_back("out " + control->get_name()); });
  }
  first->grab_focus();  // focus mode NONE: refused
  EXPECT_EQ(viewport->get_focus_owner(), nullptr);

  // Both ALL and CLICK let code take the focus with grab_focus().
  first->set_focus_mode(engine::FocusMode::ALL);
  second->set_focus_mode(engine::FocusMode::CLICK);
  first->grab_focus();
  second->grab_focus();
  EXPECT_TRUE(second->has_focus());
  EXPECT_FALSE(first->has_focus());
  second->hide();
  EXPECT_EQ(viewport->get_focus_owner(), nullptr);
  // The old owner is told before the new one, and hiding the owner emits its exit too.
  EXPECT_EQ(events, (std::vector<std::string>{"in first", "out first", "in second", "out second"}));

  first->grab_focus();
  first->queue_free();
  // queue_free() waits for the step; after it first is gone and must not be used.
  tree.step(0.016);
  EXPECT_EQ(viewport->get_focus_owner(), nullptr);
  second->show();
  second->grab_focus();
  // The returned pointer keeps the control alive outside the tree, so it can still be asked about
  // its focus.
  auto taken = viewport->remove_child(second);
  EXPECT_EQ(viewport->get_focus_owner(), nullptr);
  EXPECT_FALSE(static_cast<Control*>(taken.get())->has_focus());
}

TEST_F(ControlTest, AcceptEventMarksTheViewportsEventHandled) {
  auto* button = box(viewport, Rect2(0, 0, 10, 10), "button");
  viewport->begin_input_event();
  EXPECT_FALSE(viewport->is_input_handled());
  button->accept_event();
  EXPECT_TRUE(viewport->is_input_handled());
  // Starting the next event clears the flag, so one accepted event does not swallow the following
  // ones.
  viewport->begin_input_event();
  EXPECT_FALSE(viewport->is_input_handled());
}

}  // namespace
