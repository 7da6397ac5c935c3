// The stage's layers and its notice of a canvas that changed size.
#include "media/stage/stage.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/scene/scene_tree.h"
#include "support/app_fixture.h"

namespace {

// Runs a stage without a window on the app's scene tree and checks which layer wins a point, when
// a resize is announced and what area the stage reports. The tests step the tree by hand, so they
// decide when a frame passes. The stage is built through tree(), which works in a member
// initialiser because the base fixture's app exists by then.
class StageLayersTest : public AppTest {
 protected:
  engine::SceneTree& tree() { return app_.context().scene_tree(); }
  Stage stage_{tree(), StageOptions{}};
};

TEST_F(StageLayersTest, OverlaysDrawAboveTheScreensAndTheBackdropBelowWhateverTheOrderAdded) {
  // Each rectangle fills its layer, so the point tested below lies in all three. They are added
  // topmost first, so an order by age would give the opposite answer.
  auto fill = [](engine::Node& layer) {
    auto* rect = layer.add_child(std::make_unique<engine::ColorRect>());
    rect->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    return rect;
  };
  engine::ColorRect* overlay = fill(stage_.overlays());
  engine::ColorRect* screen = fill(stage_.screens());
  engine::ColorRect* backdrop = fill(stage_.backdrop());
  tree().step(0.1);

  // The topmost control under a point is the overlay's; without it the screen's, then the
  // backdrop's.
  const engine::Vec2 point{50, 50};
  EXPECT_EQ(stage_.viewport().control_at(point), overlay);
  overlay->hide();
  EXPECT_EQ(stage_.viewport().control_at(point), screen);
  screen->hide();
  EXPECT_EQ(stage_.viewport().control_at(point), backdrop);
  EXPECT_LT(stage_.backdrop().get_layer(), 0);
  EXPECT_GT(stage_.overlays().get_layer(), 0);
}

TEST_F(StageLayersTest, ACanvasResizeIsToldOnceAtTheNextFrame) {
  int told = 0;
  stage_.canvas_resized.connect([&told] { ++told; });
  tree().step(0.1);
  EXPECT_EQ(told, 0);

  stage_.viewport().set_size({2560, 1080});
  EXPECT_EQ(told, 0);
  tree().step(0.1);
  EXPECT_EQ(told, 1);
  // A frame without a new resize leaves the count at 1.
  tree().step(0.1);
  EXPECT_EQ(told, 1);
}

TEST_F(StageLayersTest, WithoutAWindowTheScreenIsTheCanvas) {
  stage_.viewport().set_size({1280, 1024});
  const ScreenArea area = stage_.screen_area();
  EXPECT_EQ(area.screen_size, engine::Vec2(1280, 1024));
  EXPECT_EQ(area.content, engine::Rect2(0, 0, 1280, 1024));
}

}  // namespace
