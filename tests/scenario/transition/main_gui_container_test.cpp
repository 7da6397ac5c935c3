// A screen's frame insets its content to the aspect limits, on entering and on every resize.
#include "views/screen/main_gui_container.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/viewport.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "support/app_fixture.h"

namespace {

// Puts a screen frame on a 2560 by 1080 canvas and reads its margins, then tries another canvas
// size and another limit. Margins change with the notice of a resize while the content's rectangle
// follows in the next layout, so the two are read at different frames.
class MainGUIContainerTest : public AppTest {
 protected:
  engine::SceneTree& tree() { return app_.context().scene_tree(); }
  float margin(engine::Side side) const { return screen_->get_margin(side); }

  Stage stage_{tree(), StageOptions{.canvas_size = {2560, 1080}, .assets_dir = {}}};
  MainGUIContainer* screen_ = nullptr;
  engine::Control* content_ = nullptr;
};

TEST_F(MainGUIContainerTest, InsetsTheContentWhenItEntersAndWhenTheCanvasResizes) {
  auto screen = std::make_unique<MainGUIContainer>(stage_);
  content_ = screen->add_child(std::make_unique<engine::Control>("Content"));
  screen_ = stage_.screens().add_child(std::move(screen));
  // Already set before a frame has passed. 200 off each side leaves 2160 by 1080, a ratio of 2.
  EXPECT_EQ(margin(engine::SIDE_LEFT), 200.0f);
  EXPECT_EQ(margin(engine::SIDE_RIGHT), 200.0f);
  EXPECT_EQ(margin(engine::SIDE_TOP), 0.0f);

  tree().step(0.1);
  EXPECT_EQ(screen_->get_size(), engine::Vec2(2560, 1080));
  EXPECT_EQ(content_->get_rect(), engine::Rect2(200, 0, 2160, 1080));

  stage_.viewport().set_size({1280, 1024});
  tree().step(0.1);
  EXPECT_EQ(margin(engine::SIDE_LEFT), 0.0f);
  // Now the height gives way: (1024 - 800) / 2 = 112, and 1280 by 800 is a ratio of 1.6.
  EXPECT_EQ(margin(engine::SIDE_TOP), 112.0f);
  EXPECT_EQ(margin(engine::SIDE_BOTTOM), 112.0f);
  tree().step(0.1);  // the layout of the frame after the notice
  EXPECT_EQ(content_->get_rect(), engine::Rect2(0, 112, 1280, 800));
}

TEST_F(MainGUIContainerTest, AScreenMayChangeItsLimitsBeforeItIsAdded) {
  auto screen = std::make_unique<MainGUIContainer>(stage_);
  // With 0 the full width is kept, on the canvas that costs the default limit 200 a side.
  screen->max_aspect_ratio = 0.0f;
  screen_ = stage_.screens().add_child(std::move(screen));
  EXPECT_EQ(margin(engine::SIDE_LEFT), 0.0f);
  EXPECT_EQ(margin(engine::SIDE_RIGHT), 0.0f);
}

}  // namespace
