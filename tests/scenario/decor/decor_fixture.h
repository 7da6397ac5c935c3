// A headless stage for the decorations, stepped in frames of 0.1 s.
#pragma once

#include "engine/canvas/canvas_layer.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "support/app_fixture.h"

class DecorTest : public AppTest {
 protected:
  static constexpr double kFrame = 0.1;

  engine::SceneTree& tree() { return app_.context().scene_tree(); }
  // Steps whole frames until `seconds` more have passed.
  void run_for(double seconds) {
    for (int frames = static_cast<int>(seconds / kFrame + 0.5); frames > 0; --frames) {
      tree().step(kFrame);
    }
  }

  Stage stage_{tree(), StageOptions{.assets_dir = assets_folder()}};
};
