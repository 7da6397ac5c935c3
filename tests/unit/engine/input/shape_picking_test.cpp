// The pointer finds shaped areas by their polygons: hover goes to every area under it, a
// press to the topmost, and controls that take the pointer hide the areas below them.
#include "engine/canvas/shape_picking.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/canvas/pickable_area.h"
#include "engine/canvas/viewport.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

InputEvent motion(float x, float y) {
  return MouseMotionEvent{{x, y}, {0, 0}, 0, false};
}
InputEvent press(float x, float y) {
  return MouseButtonEvent{MOUSE_BUTTON_LEFT, true, false, false, {x, y}};
}

class ShapePickingTest : public ::testing::Test {
 protected:
  ShapePickingTest() {
    viewport_ = tree_.get_root()->add_child(std::make_unique<Viewport>());
    dispatcher_ = std::make_unique<InputDispatcher>(input_, *viewport_);
  }

  // A triangle area at `position` whose hover and presses go into the journal.
  PickableArea* triangle(const std::string& name, Vec2 position) {
    auto* area = viewport_->add_child(std::make_unique<PickableArea>(name));
    area->set_position(position);
    area->add_child(
        std::make_unique<CollisionPolygon>(std::vector<Vec2>{{0, 0}, {100, 0}, {0, 100}}));
    area->mouse_entered.connect(area, [this, name] { journal_.push_back(name + " in"); });
    area->mouse_exited.connect(area, [this, name] { journal_.push_back(name + " out"); });
    area->input_event.connect(area, [this, name](const InputEvent& event) {
      const auto at = event.position();
      journal_.push_back(name + " press@" + std::to_string(static_cast<int>(at->x)) + "," +
                         std::to_string(static_cast<int>(at->y)));
    });
    EXPECT_NE(ShapePicking::enable_for(*area), nullptr);
    return area;
  }
  std::vector<std::string> take() { return std::exchange(journal_, {}); }

  SceneTree tree_;
  Viewport* viewport_;
  Input input_;
  std::unique_ptr<InputDispatcher> dispatcher_;
  std::vector<std::string> journal_;
};

TEST_F(ShapePickingTest, ThePointerIsOverAnAreaOnlyInsideItsPolygon) {
  PickableArea* hat = triangle("hat", {100, 100});
  dispatcher_->deliver(motion(190, 190));  // inside the bounding box, outside the triangle
  EXPECT_TRUE(take().empty());
  dispatcher_->deliver(motion(110, 110));
  EXPECT_EQ(take(), (std::vector<std::string>{"hat in"}));
  dispatcher_->deliver(motion(120, 110));  // still inside: nothing new
  EXPECT_TRUE(take().empty());
  dispatcher_->deliver(press(120, 110));
  EXPECT_EQ(take(), (std::vector<std::string>{"hat press@20,10"}));  // in the area's coordinates
  dispatcher_->deliver(motion(300, 300));
  EXPECT_EQ(take(), (std::vector<std::string>{"hat out"}));

  hat->set_rotation(3.14159265f);  // turned half round: now it points up-left from (100, 100)
  dispatcher_->deliver(motion(90, 90));
  EXPECT_EQ(take(), (std::vector<std::string>{"hat in"}));
}

TEST_F(ShapePickingTest, OverlappingAreasHoverTogetherAndTheTopmostTakesThePress) {
  triangle("low", {100, 100});
  PickableArea* high = triangle("high", {100, 100});
  dispatcher_->deliver(motion(110, 110));
  EXPECT_EQ(take(), (std::vector<std::string>{"high in", "low in"}));
  dispatcher_->deliver(press(110, 110));
  EXPECT_EQ(take(), (std::vector<std::string>{"high press@10,10"}));

  high->set_z_index(-1);  // now drawn below the other
  dispatcher_->deliver(press(110, 110));
  EXPECT_EQ(take(), (std::vector<std::string>{"low press@10,10"}));

  high->hide();  // a hidden area leaves the hover on the next frame
  tree_.step(0.1);
  EXPECT_EQ(take(), (std::vector<std::string>{"high out"}));
  dispatcher_->deliver(press(110, 110));
  EXPECT_EQ(take(), (std::vector<std::string>{"low press@10,10"}));
}

TEST_F(ShapePickingTest, AControlThatStopsThePointerHidesTheAreasBelow) {
  triangle("hat", {100, 100});
  auto* panel = viewport_->add_child(std::make_unique<Control>("Panel"));
  panel->set_size({400, 400});
  dispatcher_->deliver(motion(110, 110));
  dispatcher_->deliver(press(110, 110));
  EXPECT_TRUE(take().empty());
  panel->set_mouse_filter(MouseFilter::IGNORE);
  dispatcher_->deliver(motion(110, 110));
  dispatcher_->deliver(press(110, 110));
  EXPECT_EQ(take(), (std::vector<std::string>{"hat in", "hat press@10,10"}));
}

TEST_F(ShapePickingTest, PickingIsSwitchedOnOncePerViewportAndAFreedAreaIsForgotten) {
  PickableArea* first = triangle("first", {0, 0});
  triangle("second", {500, 0});
  int pickers = 0;
  for (int i = 0; i < viewport_->get_child_count(); ++i)
    pickers += dynamic_cast<ShapePicking*>(viewport_->get_child(i)) != nullptr;
  EXPECT_EQ(pickers, 1);
  ShapePicking* picking = ShapePicking::of(*viewport_);
  ASSERT_NE(picking, nullptr);

  dispatcher_->deliver(motion(10, 10));
  ASSERT_EQ(picking->get_hovered().size(), 1u);
  first->queue_free();  // it hears that the pointer left before it goes
  tree_.step(0.1);
  EXPECT_TRUE(picking->get_hovered().empty());
  dispatcher_->deliver(press(10, 10));  // nothing left there to take it
  EXPECT_EQ(take(), (std::vector<std::string>{"first in", "first out"}));

  Node outside("Outside");
  EXPECT_EQ(ShapePicking::enable_for(outside), nullptr);
}

}  // namespace
}  // namespace engine
