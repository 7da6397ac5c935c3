/*
 * Checks the rectangles that containers and anchors give to their children. Each test builds a
 * container from plain controls with fixed minimum sizes, sets its size, runs the viewport's
 * layout() and compares the results with numbers worked out by hand. Minimum sizes travel up from
 * the leaves to the containers, while positions and sizes are handed down by layout(). The
 * rectangles are relative to the parent, so nested cases start again from (0, 0).
 */
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "engine/canvas/box_container.h"
#include "engine/canvas/center_container.h"
#include "engine/canvas/grid_container.h"
#include "engine/canvas/margin_container.h"
#include "engine/canvas/scroll_container.h"

namespace {

using canvas_test::CanvasTest;
using engine::Control;
using engine::Rect2;
using engine::Vec2;

class LayoutTest : public CanvasTest {
 protected:
  // A plain control whose minimum size stands in for real content. Unless told otherwise it fills
  // its slot on both axes and does not ask for spare room.
  Control* leaf(engine::Node* parent, Vec2 minimum, int h_flags = engine::SIZE_FILL,
                int v_flags = engine::SIZE_FILL) {
    auto* control = add<Control>(parent);
    control->set_custom_minimum_size(minimum);
    control->set_h_size_flags(h_flags);
    control->set_v_size_flags(v_flags);
    return control;
  }
};

TEST_F(LayoutTest, HBoxGivesMinimumsAndSharesTheRestAmongExpandingChildren) {
  auto* box = add<engine::HBoxContainer>(viewport);
  box->set_separation(10);
  auto* fixed = leaf(box, {50, 20});
  auto* wide = leaf(box, {10, 30}, engine::SIZE_EXPAND_FILL);
  auto* wider = leaf(box, {100, 10}, engine::SIZE_EXPAND_FILL, engine::SIZE_SHRINK_CENTER);
  // Along the row the minimums and gaps add up: 50 + 10 + 100 + 2 * 10 = 180. Across it the
  // tallest child counts, 30.
  EXPECT_EQ(box->get_combined_minimum_size(), Vec2(180, 30));
  box->set_size({400, 60});
  viewport->layout();
  // 400 - 20 of gaps - 50 fixed = 330 shared by two expanders: 165 each (both above minimum).
  EXPECT_EQ(fixed->get_rect(), Rect2(0, 0, 50, 60));
  // Starts after the fixed child and one gap, 50 + 10 = 60. The next child follows at 60 + 165 +
  // 10 = 235.
  EXPECT_EQ(wide->get_rect(), Rect2(60, 0, 165, 60));
  EXPECT_EQ(wider->get_rect(), Rect2(235, 25, 165, 10));  // centred across at its minimum

  // Narrower: the share (180 - 50) / 2 = 65 is below wider's 100, so it keeps 100 and wide
  // takes what is left.
  box->set_size({200, 60});
  viewport->layout();
  EXPECT_EQ(wide->get_rect().size.x, 200 - 20 - 50 - 100);
  EXPECT_EQ(wider->get_rect().size.x, 100);

  // 500 less 20 of gaps and 50 fixed leaves 430, split 3 to 1 into 322.5 and 107.5. The smaller
  // share is still above wider's minimum of 100, so neither has to be held at its minimum.
  wide->set_stretch_ratio(3);  // ratios weigh the shares
  box->set_size({500, 60});
  viewport->layout();
  EXPECT_EQ(wide->get_rect().size.x, 430 * 0.75f);
  EXPECT_EQ(wider->get_rect().size.x, 430 * 0.25f);
}

TEST_F(LayoutTest, VBoxAlignsWhenNothingExpandsAndSkipsHiddenChildren) {
  auto* box = add<engine::VBoxContainer>(viewport);
  box->set_separation(4);
  box->set_alignment(engine::BoxContainer::Alignment::CENTER);
  auto* top = leaf(box, {30, 20}, engine::SIZE_SHRINK_END);
  auto* hidden = leaf(box, {30, 500});
  hidden->hide();
  auto* bottom = leaf(box, {30, 20});
  // 20 + 4 + 20: the hidden child adds neither its 500 nor a second gap.
  EXPECT_EQ(box->get_combined_minimum_size(), Vec2(30, 44));
  box->set_size({100, 144});
  viewport->layout();
  // The 100 spare pixels are split by CENTER, so the group starts at 50. Shrinking to the end puts
  // the 30 wide child at 100 - 30 = 70, and the next one starts at 50 + 20 + 4 = 74.
  EXPECT_EQ(top->get_rect(), Rect2(70, 50, 30, 20));
  EXPECT_EQ(bottom->get_rect(), Rect2(0, 74, 100, 20));
  box->set_alignment(engine::BoxContainer::Alignment::END);
  viewport->layout();
  EXPECT_EQ(bottom->get_rect().end().y, 144);
}

TEST_F(LayoutTest, MarginCenterAndNestedMinimumsAddUp) {
  auto* margin = add<engine::MarginContainer>(viewport);
  margin->set_margin_all(8);
  // Has to follow set_margin_all(), which would overwrite the left side.
  margin->set_margin(engine::SIDE_LEFT, 20);
  auto* center = add<engine::CenterContainer>(margin);
  auto* row = add<engine::HBoxContainer>(center);
  row->set_separation(2);
  auto* a = leaf(row, {40, 10});
  auto* b = leaf(row, {60, 30});
  // The row needs 40 + 2 + 60 = 102 by 30; the centring container passes that on and the margins
  // are added around it.
  EXPECT_EQ(margin->get_combined_minimum_size(), Vec2(20 + 102 + 8, 8 + 30 + 8));
  margin->set_size({10, 10});  // a size below the minimum grows to it
  EXPECT_EQ(margin->get_size(), Vec2(130, 46));

  margin->set_size({300, 200});
  viewport->layout();
  // What the margins leave: 300 - 20 - 8 by 200 - 8 - 8. The row inside keeps its minimum size and
  // is centred, while its children fill its height of 30.
  EXPECT_EQ(center->get_rect(), Rect2(20, 8, 272, 184));
  EXPECT_EQ(row->get_rect(), Rect2(85, 77, 102, 30));  // floor((272 - 102) / 2), (184 - 30) / 2
  EXPECT_EQ(a->get_rect(), Rect2(0, 0, 40, 30));
  EXPECT_EQ(b->get_rect(), Rect2(42, 0, 60, 30));
}

TEST_F(LayoutTest, GridSizesColumnsAndRowsByTheirLargestChild) {
  auto* grid = add<engine::GridContainer>(viewport);
  grid->set_columns(3);
  grid->set_h_separation(5);
  grid->set_v_separation(10);
  std::vector<Control*> cells;
  const Vec2 minimums[] = {{10, 10}, {30, 5}, {20, 20}, {40, 15}, {5, 5}};
  // Cells fill row by row, so the fourth and fifth start the second row. The first column is
  // max(10, 40) = 40 wide and the first row max(10, 5, 20) = 20 high.
  for (Vec2 minimum : minimums) cells.push_back(leaf(grid, minimum));
  // Columns 40, 30, 20; rows 20, 15.
  EXPECT_EQ(grid->get_combined_minimum_size(), Vec2(40 + 30 + 20 + 10, 20 + 15 + 10));
  grid->set_size(grid->get_combined_minimum_size());
  viewport->layout();
  EXPECT_EQ(cells[1]->get_rect(), Rect2(45, 0, 30, 20));
  EXPECT_EQ(cells[3]->get_rect(), Rect2(0, 30, 40, 15));
  EXPECT_EQ(cells[4]->get_rect(), Rect2(45, 30, 30, 15));

  cells[2]->set_h_size_flags(engine::SIZE_EXPAND_FILL);  // the last column takes the room
  grid->set_size({200, 45});
  viewport->layout();
  // 200 less the other columns (40 + 30) and two gaps of 5 leaves 120, starting at 40 + 5 + 30 + 5
  // = 80.
  EXPECT_EQ(cells[2]->get_rect(), Rect2(80, 0, 120, 20));
  EXPECT_EQ(cells[1]->get_rect().size.x, 30);
}

TEST_F(LayoutTest, ScrollContainerMovesItsContentWithinLimits) {
  auto* scroll = add<engine::ScrollContainer>(viewport);
  scroll->set_horizontal_enabled(false);
  auto* content = leaf(scroll, {50, 500});
  // With horizontal scrolling off the content's width must fit, so it becomes part of the minimum.
  EXPECT_EQ(scroll->get_combined_minimum_size(), Vec2(50, 0));  // it never needs the height
  scroll->set_size({200, 100});
  scroll->set_scroll({30, 150});
  viewport->layout();
  // The horizontal scroll of 30 is dropped because that axis is off. The content is widened to 200
  // and moved up by 150.
  EXPECT_EQ(content->get_rect(), Rect2(0, -150, 200, 500));
  EXPECT_EQ(scroll->get_max_scroll(), Vec2(0, 400));
  // Far past the end: the limit is 500 - 100 = 400.
  scroll->set_scroll({0, 9000});
  viewport->layout();
  EXPECT_EQ(scroll->get_scroll().y, 400);
  EXPECT_TRUE(scroll->is_clipping_contents());
}

TEST_F(LayoutTest, AnchorsFollowTheViewportAndTheParent) {
  viewport->set_size({1600, 1080});
  auto* full = add<Control>(viewport);
  full->set_anchors_preset(engine::LayoutPreset::FULL_RECT, 10);
  auto* centred = add<Control>(full);
  centred->set_size({200, 100});
  centred->set_anchors_preset(engine::LayoutPreset::CENTER);
  auto* corner = add<Control>(full);
  corner->set_size({50, 40});
  corner->set_anchors_preset(engine::LayoutPreset::BOTTOM_RIGHT, 5);
  viewport->layout();
  // The margin of 10 comes off each side. Inside, the centred child sits at (1580 - 200) / 2 =
  // 690, and the corner one at 1580 - 50 - 5 = 1525.
  EXPECT_EQ(full->get_rect(), Rect2(10, 10, 1580, 1060));
  EXPECT_EQ(centred->get_rect(), Rect2(690, 480, 200, 100));
  EXPECT_EQ(corner->get_rect(), Rect2(1525, 1015, 50, 40));

  // Connected after the first layout, so just the change of the window is counted. The second
  // layout() changes nothing and must not emit.
  int resizes = 0;
  full->resized.connect([&] { ++resizes; });
  viewport->set_size({1920, 1080});  // a wider window: the same layout, wider
  viewport->layout();
  viewport->layout();
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(centred->get_rect().position.x, 850);
}

}  // namespace
