// The wobbling decorations: their size, their place, and corners that drift but never far.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "decor_fixture.h"
#include "engine/canvas/control.h"
#include "views/decor/wobbling_fill.h"
#include "views/decor/wobbling_outline.h"

namespace {

// Checks the size and place the two wobbling shapes take on joining the stage, with and without a
// target, and then samples their corner offsets over many frames. The drawn points are base
// corners plus offsets, so the last test recomputes one from the other.
class WobblingTest : public DecorTest {};

TEST_F(WobblingTest, AnOutlineWithoutTargetTakesEightTenthsOfTheCanvasAtItsCentre) {
  auto* outline = stage_.overlays().add_child(std::make_unique<WobblingOutline>());
  // 0.8 * 1920 = 1536 and 0.8 * 1080 = 864.
  EXPECT_EQ(outline->wobble().size(), engine::Vec2(1536, 864));
  EXPECT_EQ(outline->get_position(), engine::Vec2(960, 540));
  EXPECT_EQ(outline->get_width(), 3.0f);
  EXPECT_EQ(outline->get_points().size(), 29u);
  // Points are relative to the centre: the top left corner is (-768, -432), and the line starts 20
  // to its right.
  EXPECT_EQ(outline->get_points()[0], engine::Vec2(-768 + 20, -432));
}

TEST_F(WobblingTest, AFillEchoesItsTargetAndFollowsItEveryFrame) {
  auto* panel = stage_.screens().add_child(std::make_unique<engine::Control>("Panel"));
  panel->set_position({100, 200});
  panel->set_size({400, 200});
  auto fill = std::make_unique<WobblingFill>();
  EXPECT_EQ(fill->pause_time, 0.5);
  // Set before the node joins the tree, because size and place are checked straight after
  // add_child.
  fill->size_target = panel;
  auto* added = stage_.overlays().add_child(std::move(fill));
  // 0.65 of the panel's 400 by 200; its centre is (100 + 200, 200 + 100).
  EXPECT_EQ(added->wobble().size(), engine::Vec2(260, 130));
  EXPECT_EQ(added->get_position(), engine::Vec2(300, 300));

  panel->set_position({600, 200});
  run_for(0.1);
  EXPECT_EQ(added->get_position(), engine::Vec2(800, 300));
}

TEST_F(WobblingTest, CornersDriftButNeverMoreThanTheMoveAmountFromTheirBase) {
  auto* outline = stage_.overlays().add_child(std::make_unique<WobblingOutline>());
  auto* fill = stage_.overlays().add_child(std::make_unique<WobblingFill>());
  float largest = 0.0f;
  bool moved = false;
  for (int frame = 0; frame < 200; ++frame) {  // 20 s: several drifts and pauses
    run_for(0.1);
    for (const Wobble* wobble : {&outline->wobble(), &fill->wobble()}) {
      for (const engine::Vec2& offset : wobble->offsets()) {
        // The larger of the two axes counts, so the limit of 50 holds per axis and not for the
        // diagonal distance.
        largest = std::max({largest, std::abs(offset.x), std::abs(offset.y)});
        moved = moved || offset != engine::Vec2();
      }
    }
  }
  EXPECT_TRUE(moved);
  EXPECT_LE(largest, 50.0f);
  // The points follow the drifted corners (as they stood when the frame's processing ran).
  outline->process(0.0);
  const Corners& base = outline->wobble().base_corners();
  const engine::Vec2 top_left = base[0] + outline->wobble().offsets()[0];
  EXPECT_EQ(outline->get_points()[0], top_left + engine::Vec2(20, 0));
}

}  // namespace
