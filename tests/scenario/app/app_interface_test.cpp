// The game's context with a stage: the interface's singletons stand where the frame needs
// them, and the transition switches the screens of the stage's screen layer.
#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "app/view_services.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/control.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "rules/core/assets_folder.h"
#include "screens/feedback/feedback.h"
#include "screens/transition/transition.h"
#include "support/temp_dir.h"
#include "views/decor/background.h"
#include "views/tooltips/tooltips_layer.h"

namespace {

TEST(AppInterface, SingletonsStandOnTheStageAndTheTransitionSwitchesScreens) {
  TempDir folder;
  AppOptions options{folder.path()};
  options.stage = StageOptions{.assets_dir = assets_folder()};
  AppContext app(options);
  Stage& stage = app.stage();

  // The controller layer's frame step runs before every other.
  EXPECT_EQ(app.scene_tree().get_root()->get_child(0), &app.input_ext());
  EXPECT_TRUE(app.input_ext().disabled());
  EXPECT_EQ(app.background().get_parent(), &stage.backdrop());
  EXPECT_EQ(app.transition().get_parent(), &stage.overlays());
  EXPECT_EQ(app.tooltips_layer().get_parent(), &stage.overlays());
  // The views' tooltips go to the stage's layer and count the context's run.
  EXPECT_EQ(tooltips_services(app).layer, &app.tooltips_layer());
  EXPECT_EQ(tooltips_services(app).run, &app.player_run());
  EXPECT_EQ(app.feedback().get_parent(), &stage.overlays());

  auto* menu = stage.screens().add_child(std::make_unique<engine::Control>("Menu"));
  app.scene_tree().step(1.0 / 60);
  engine::ObjectRef<engine::Node> menu_alive(menu);
  app.transition().start(std::make_unique<engine::Control>("Codex"));
  for (int frame = 0; frame < 70; ++frame) app.scene_tree().step(1.0 / 60);
  EXPECT_FALSE(menu_alive.get());
  ASSERT_EQ(stage.screens().get_child_count(), 1);
  EXPECT_EQ(stage.screens().get_child(0)->get_name(), "Codex");
}

}  // namespace
