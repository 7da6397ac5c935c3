// A scroll container's bars: shown only where there is something to scroll, over the content's
// edges, with a grabber that shows the part in view and scrolls when dragged.
#include "engine/canvas/scroll_bar.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/scroll_container.h"
#include "engine/canvas/viewport.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

InputEvent press(float x, float y, bool pressed = true) {
  return MouseButtonEvent{MOUSE_BUTTON_LEFT, pressed, false, false, {x, y}};
}
InputEvent motion(float x, float y) {
  return MouseMotionEvent{{x, y}, {0, 0}, 1, false};
}

class ScrollBarTest : public ::testing::Test {
 protected:
  ScrollBarTest() {
    viewport_ = tree_.get_root()->add_child(std::make_unique<Viewport>());
    dispatcher_ = std::make_unique<InputDispatcher>(input_, *viewport_);
    scroll_ = viewport_->add_child(std::make_unique<ScrollContainer>());
    scroll_->set_position({100, 100});
    scroll_->set_size({200, 100});
    content_ = scroll_->add_child(std::make_unique<Control>("Content"));
    content_->set_custom_minimum_size({200, 400});
    viewport_->layout();
  }

  SceneTree tree_;
  Input input_;
  Viewport* viewport_ = nullptr;
  std::unique_ptr<InputDispatcher> dispatcher_;
  ScrollContainer* scroll_ = nullptr;
  Control* content_ = nullptr;
};

TEST_F(ScrollBarTest, OnlyTheAxisThatScrollsShowsABarOverTheContentsEdge) {
  ScrollBar* v = scroll_->get_v_scroll_bar();
  EXPECT_FALSE(scroll_->get_h_scroll_bar()->is_visible());
  ASSERT_TRUE(v->is_visible());
  EXPECT_EQ(v->get_rect(),
            Rect2(200 - ScrollBar::kDefaultThickness, 0, ScrollBar::kDefaultThickness, 100));
  EXPECT_EQ(content_->get_rect(), Rect2(0, 0, 200, 400));  // the content keeps its width
  EXPECT_EQ(v->get_grabber_rect(), Rect2(0, 0, ScrollBar::kDefaultThickness, 25));
  EXPECT_EQ(viewport_->control_at({295, 110}), v);

  v->set_custom_minimum_size({22, 0});
  scroll_->set_scroll({0, 300});
  viewport_->layout();
  EXPECT_EQ(v->get_rect(), Rect2(178, 0, 22, 100));
  EXPECT_EQ(v->get_grabber_rect(), Rect2(0, 75, 22, 25));

  content_->set_custom_minimum_size({50, 50});
  viewport_->layout();
  EXPECT_FALSE(v->is_visible());
}

TEST_F(ScrollBarTest, DraggingTheGrabberOrPressingBesideItScrolls) {
  // The grabber (0..25 of 100) is taken at its middle and dragged down 30 px of the 75 it
  // can travel.
  dispatcher_->deliver(press(295, 112));
  dispatcher_->deliver(motion(295, 142));
  EXPECT_FLOAT_EQ(scroll_->get_scroll().y, 300.0f * 30 / 75);
  dispatcher_->deliver(motion(295, 500));
  EXPECT_FLOAT_EQ(scroll_->get_scroll().y, 300.0f);
  dispatcher_->deliver(press(295, 500, false));
  dispatcher_->deliver(motion(295, 110));
  EXPECT_FLOAT_EQ(scroll_->get_scroll().y, 300.0f);

  viewport_->layout();
  dispatcher_->deliver(press(295, 112.5f));  // beside it at the top: it centres there
  EXPECT_FLOAT_EQ(scroll_->get_scroll().y, 0.0f);
  viewport_->layout();
  EXPECT_EQ(content_->get_position(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
