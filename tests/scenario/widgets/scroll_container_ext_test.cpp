// The game's scroll area takes thick bars.
#include "views/widgets/scroll_container_ext.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/scroll_bar.h"
#include "scenario/widgets/widgets_fixture.h"

namespace {

TEST_F(WidgetsTest, TheScrollAreasBarsAre22PxThick) {
  auto* scroll = stage_.viewport().add_child(std::make_unique<ScrollContainerExt>());
  scroll->set_size({300, 200});
  // The content is larger than the 300 by 200 area in both directions, so both bars are needed at
  // once.
  scroll->add_child(std::make_unique<engine::Control>())->set_custom_minimum_size({900, 900});
  step();
  stage_.viewport().layout();
  EXPECT_FLOAT_EQ(scroll->get_h_scroll_bar()->get_thickness(), 22.0f);
  EXPECT_FLOAT_EQ(scroll->get_v_scroll_bar()->get_thickness(), 22.0f);
  // The corner where the bars meet belongs to neither: 300 - 22 leaves 278 of width, 200 - 22
  // leaves 178 of height.
  EXPECT_EQ(scroll->get_v_scroll_bar()->get_rect(), engine::Rect2(278, 0, 22, 178));
  EXPECT_EQ(scroll->get_h_scroll_bar()->get_rect(), engine::Rect2(0, 178, 278, 22));
}

}  // namespace
