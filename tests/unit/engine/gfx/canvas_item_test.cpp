/*
 * Builds small trees of canvas items under the fixture's viewport and checks how placement,
 * colour, visibility, order and clipping pass from parent to child. Getters on the nodes are
 * compared with worked numbers, and several tests then render a frame to see that drawing agrees
 * with them. A frame has to be drawn with drawn_names() before record_of() can find anything,
 * because it reads the records of the last frame. Clipping is observed from inside draw(), where
 * the renderer still holds the clip rectangle.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "canvas_fixture.h"
#include "engine/canvas/canvas_layer.h"
#include "expect_vec.h"

namespace {

using canvas_test::CanvasTest;
using engine::Color;
using engine::Vec2;
using gfx_test::expect_near;

constexpr float PI = std::numbers::pi_v<float>;

// The child's (10, 0) is doubled to (20, 0), turned a quarter to (0, 20), then moved by (100, 50)
// to (100, 70). The point (1, 0) in the child starts as (11, 0) and so ends at (100, 72);
// to_local() is the exact way back.
TEST_F(CanvasTest, GlobalTransformsChainThroughPlainNodesAndStopAtLayers) {
  auto* parent = probe("parent");
  parent->set_position({100, 50});
  parent->set_rotation(PI / 2);
  parent->set_scale({2, 2});
  auto* group = add<engine::Node>(parent, "group");  // a plain node passes placement through
  auto* child = probe("child", group);
  child->set_position({10, 0});
  expect_near(child->get_global_position(), {100, 70});
  expect_near(child->to_global({1, 0}), {100, 72});
  expect_near(child->to_local({100, 72}), {1, 0});

  // The local position is found through the parent's inverse: (-100, -50) turned back is (-50,
  // 100), halved (-25, 50).
  child->set_global_position({0, 0});  // moves it under its turned, scaled parent
  expect_near(child->get_global_position(), {0, 0});

  auto* layer = add<engine::CanvasLayer>(parent, "layer", 5);
  layer->set_offset({7, 8});
  auto* on_layer = probe("on_layer", layer);
  on_layer->set_position({1, 1});
  expect_near(on_layer->get_global_position(), {8, 9});  // nothing above the layer counts

  // Draws the frame whose records the next two checks read.
  drawn_names();
  expect_near(record_of("child").transform.origin, {0, 0});
  expect_near(record_of("on_layer").transform.origin, {8, 9});
}

// A half turn about the pivot (20, 10) sends the local corner (0, 0) to (40, 20), which the
// position moves to (140, 120). has_point() takes local points, so the turn does not matter to it,
// and the right edge at x = 40 is already outside.
TEST_F(CanvasTest, ControlsTurnAndScaleAboutTheirPivot) {
  auto* box = probe<engine::Control>("box");
  box->set_position({100, 100});
  box->set_size({40, 20});
  box->set_pivot_offset({20, 10});
  box->set_rotation(PI);
  expect_near(box->to_global({20, 10}), {120, 110});  // the pivot stays put
  expect_near(box->to_global({0, 0}), {140, 120});
  EXPECT_EQ(box->get_global_rect().size.x, 40.0f);
  EXPECT_TRUE(box->has_point({39, 19}));
  EXPECT_FALSE(box->has_point({40, 5}));
}

// Colours multiply down the tree, passing through plain nodes. The parent's self modulate zeroes
// its own red, yet the child keeps red 1. Alpha goes 0.5, then 0.5 * 0.5 = 0.25, then 0.125 with
// the grandchild's self modulate, which get_inherited_modulate() leaves out.
TEST_F(CanvasTest, ModulateIsInheritedAndSelfModulateIsNot) {
  auto* parent = probe("parent");
  parent->set_modulate(Color(1, 0.5f, 1, 0.5f));
  parent->set_self_modulate(Color(0, 1, 1, 1));
  auto* child = probe("child", parent);
  child->set_modulate(Color(1, 1, 0.5f, 0.5f));
  auto* grandchild = probe("grandchild", add<engine::Node>(child, "plain"));
  grandchild->set_self_modulate(Color(1, 1, 1, 0.5f));

  drawn_names();
  EXPECT_EQ(record_of("parent").color, Color(0, 0.5f, 1, 0.5f));
  EXPECT_EQ(record_of("child").color, Color(1, 0.5f, 0.5f, 0.25f));
  EXPECT_EQ(record_of("grandchild").color, Color(1, 0.5f, 0.5f, 0.125f));
  EXPECT_EQ(grandchild->get_inherited_modulate(), Color(1, 0.5f, 0.5f, 0.25f));
  EXPECT_EQ(grandchild->get_draw_modulate(), Color(1, 0.5f, 0.5f, 0.125f));
}

TEST_F(CanvasTest, HiddenItemsAndTheirChildrenAreNotDrawn) {
  auto* parent = probe("parent");
  auto* child = probe("child", parent);
  probe("sibling");
  int changes = 0;
  parent->visibility_changed.connect([&] { ++changes; });
  parent->hide();
  // Hiding an item that is already hidden must not emit the signal again.
  parent->hide();
  EXPECT_EQ(changes, 1);
  // The child's own flag is untouched; is_visible_in_tree() also asks its ancestors.
  EXPECT_TRUE(child->is_visible());
  EXPECT_FALSE(child->is_visible_in_tree());
  EXPECT_EQ(drawn_names(), (std::vector<std::string>{"sibling"}));

  parent->show();
  auto* layer = add<engine::CanvasLayer>(viewport, "layer", 2);
  auto* on_layer = probe("on_layer", layer);
  layer->set_visible(false);
  EXPECT_FALSE(on_layer->is_visible_in_tree());
  EXPECT_EQ(drawn_names(), (std::vector<std::string>{"parent", "child", "sibling"}));
}

TEST_F(CanvasTest, DrawOrderFollowsTreeOrderThenZIndexThenLayers) {
  // The higher layer is added first, so the expected order proves that the layer number decides,
  // not the tree order.
  auto* layer_high = add<engine::CanvasLayer>(viewport, "high", 10);
  auto* layer_low = add<engine::CanvasLayer>(viewport, "low", 1);
  probe("on_high", layer_high);
  probe("on_low", layer_low);
  auto* a = probe("a");
  auto* a_child = probe("a_child", a);
  auto* b = probe("b");
  probe("b_child", b);
  a->set_z_index(2);  // a and its child (relative z) go above b
  b->set_z_index(1);
  auto* absolute = probe("absolute", a);
  absolute->set_z_as_relative(false);  // z 0 on its own: under b despite its parent
  EXPECT_EQ(a_child->get_effective_z_index(), 2);
  EXPECT_EQ(drawn_names(), (std::vector<std::string>{"absolute", "b", "b_child", "a", "a_child",
                                                     "on_low", "on_high"}));
  // Now a and a_child are at -1, absolute stays at 0 and b is at 1, so the child with its own z is
  // drawn apart from its parent.
  a->set_z_index(-1);
  EXPECT_EQ(drawn_names(), (std::vector<std::string>{"a", "a_child", "absolute", "b", "b_child",
                                                     "on_low", "on_high"}));
}

TEST_F(CanvasTest, ClippingControlsLimitTheirChildrenOnTheRenderer) {
  auto* clip = add<engine::Control>(viewport, "clip");
  clip->set_position({10, 20});
  clip->set_size({100, 50});
  clip->set_clip_contents(true);
  probe("inside", clip);
  struct Recorder : engine::Node2D {
    engine::Renderer* renderer = nullptr;
    std::optional<engine::Rect2> seen;
    // Reads the clip during the draw, since it is gone again once the frame ends.
    void draw(engine::CanvasDraw& canvas) override { seen = canvas.renderer().get_clip_rect(); }
  };
  auto* recorder = add<Recorder>(clip);
  auto* outside = add<Recorder>(viewport);
  viewport->render(renderer);
  ASSERT_TRUE(recorder->seen.has_value());
  EXPECT_EQ(*recorder->seen, engine::Rect2(10, 20, 100, 50));
  EXPECT_FALSE(outside->seen.has_value());
  EXPECT_FALSE(renderer.get_clip_rect().has_value());  // restored after the frame
}

}  // namespace
