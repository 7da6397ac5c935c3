// Widgets on a headless stage, with the input layer as the game has it (switched off) or
// switched on with a fake controller plugged in, and the pointer moved by queued events.
#pragma once

#include <memory>
#include <string>

#include "engine/canvas/viewport.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "support/app_fixture.h"
#include "unit/game/input/fake_controllers.h"

class WidgetsTest : public AppTest {
 protected:
  // The layer goes first under the root, as the game places it.
  InputExt& input_ext_add(bool disabled) {
    auto layer =
        std::make_unique<InputExt>(InputExtServices{stage_.input(), &controllers_,
                                                    [] { return std::string("en"); }, [](bool) {}},
                                   disabled);
    engine::Node* root = tree().get_root();
    input_ext_ = root->add_child(std::move(layer));
    root->move_child(input_ext_, 0);
    return *input_ext_;
  }

  engine::SceneTree& tree() { return app_.context().scene_tree(); }
  void step(int frames = 1, double delta = 1.0 / 60) {
    for (int k = 0; k < frames; ++k) tree().step(delta);
  }
  void send(engine::InputEvent event) {
    stage_.input().parse_input_event(std::move(event));
    step();
  }
  void pointer_to(float x, float y) {
    engine::MouseMotionEvent motion;
    motion.position = {x, y};
    send(motion);
  }
  void click_at(float x, float y) {
    engine::MouseButtonEvent press;
    press.pressed = true;
    press.position = {x, y};
    stage_.input().parse_input_event(press);
    press.pressed = false;
    send(press);
  }

  Stage stage_{tree(), StageOptions{.assets_dir = assets_folder()}};
  FakeControllers controllers_;
  InputExt* input_ext_ = nullptr;
};
