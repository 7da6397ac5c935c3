// The backdrop: tiles over the whole canvas, and a colour wipe that starts on the game's clock.
#include "views/decor/background.h"

#include <gtest/gtest.h>

#include <memory>

#include "decor_fixture.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/effects.h"
#include "engine/gfx/material.h"

namespace {

// Each test works on one Background placed on the stage's backdrop. The canvas size drives the
// tile rectangle, and the scene tree's elapsed time drives the wipe, so time moves only through
// run_for and the expected start times are sums of simulated seconds.
class BackgroundTest : public DecorTest {
 protected:
  BackgroundTest() {
    // The backdrop owns the node; background_ only borrows it.
    background_ = stage_.backdrop().add_child(std::make_unique<Background>(stage_));
  }
  Background* background_ = nullptr;
};

TEST_F(BackgroundTest, TilesCoverTheCanvasAndFollowItsSize) {
  EXPECT_FALSE(background_->tiles().get_texture().empty());
  EXPECT_EQ(background_->tiles().get_stretch(), engine::TextureRect::Stretch::TILE);
  EXPECT_EQ(background_->tiles().get_rect(), engine::Rect2(0, 0, 1920, 1080));
  stage_.viewport().set_size({2560, 1080});
  // The resize is given one frame to reach the tiles.
  run_for(0.1);
  EXPECT_EQ(background_->tiles().get_rect(), engine::Rect2(0, 0, 2560, 1080));
}

TEST_F(BackgroundTest, AWipeStartsNowInHotPinkByDefaultAndANewOneRestartsIt) {
  engine::Material& wipe = background_->wipe();
  EXPECT_EQ(background_->color_layer().get_name(), "Background");
  EXPECT_EQ(background_->color_layer().get_material(), &wipe);
  EXPECT_EQ(engine::wipe_progress(wipe, 0.0), 0.0f);

  run_for(1.0);
  background_->paint_background();
  EXPECT_EQ(wipe.get_color("wipe_color"), engine::Color::from_rgba8(0xff, 0x69, 0xb4));
  EXPECT_EQ(wipe.get_float("wipe_active"), 1.0f);
  // Ten frames of 0.1 s add up to 1.0 only within rounding, hence the tolerance.
  EXPECT_NEAR(wipe.get_float("wipe_start_time"), 1.0f, 1e-4);
  EXPECT_EQ(engine::wipe_progress(wipe, tree().get_elapsed()), 0.0f);
  EXPECT_EQ(engine::wipe_progress(wipe, tree().get_elapsed() + engine::WIPE_SECONDS), 1.0f);

  run_for(2.0);
  const engine::Color yellow{1, 1, 0, 1};
  background_->paint_background(yellow);
  EXPECT_EQ(wipe.get_color("wipe_color"), yellow);
  // 1.0 s plus 2.0 s: the second paint overwrites the first start time.
  EXPECT_NEAR(wipe.get_float("wipe_start_time"), 3.0f, 1e-4);
}

}  // namespace
