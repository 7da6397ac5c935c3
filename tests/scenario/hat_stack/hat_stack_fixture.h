// A game context with a headless stage and a hat stack filling its screen layer, showing the
// cat "orange", with helpers to step the clock, make hats and move and press the pointer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/view_services.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/core/assets_folder.h"
#include "support/temp_dir.h"
#include "views/hat_stack/hat_stack.h"
#include "views/hats/hat.h"

class HatStackTest : public ::testing::Test {
 protected:
  static constexpr engine::Vec2 kView{1920.0f, 1080.0f};

  HatStackTest() : app_(options()) {
    HatStackServices services = hat_stack_services(app_);
    services.unlock_event = [this](UnlockEvent event) { unlock_events_.push_back(event); };
    stack_ = app_.stage().screens().add_child(std::make_unique<HatStack>(std::move(services)));
    stack_->set_size(kView);
    cat_ = app_.game_data().cat_defs.get("orange");
    stack_->cat_data_set(cat_);
    step();
  }

  AppOptions options() {
    AppOptions options{folder_.path()};
    options.stage = StageOptions{.assets_dir = assets_folder()};
    return options;
  }
  // A hat with a shipped picture and anchors 100 px apart (130 px at the stacked scale).
  static std::shared_ptr<HatData> hat(const std::string& key = "h001") {
    auto data = std::make_shared<HatData>();
    data->key = key;
    data->lower_pos = {0.0f, 40.0f};
    data->upper_pos = {0.0f, -60.0f};
    return data;
  }
  void step(double seconds = 1.0 / 60) { app_.scene_tree().step(seconds); }
  void run(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += 0.01) step(0.01);
  }
  // Adds hats one by one and lets them all land.
  void land(int count) {
    for (int i = 0; i < count; ++i) stack_->hat_add(hat());
    run(0.6);
  }
  // Events reach the stage with the next frame's input step.
  void send(engine::InputEvent event) {
    app_.stage().input().parse_input_event(std::move(event));
    step();
  }
  void move_to(engine::Vec2 point) {
    send(engine::MouseMotionEvent{{point.x, point.y}, {0, 0}, 0, false});
  }
  void press_at(engine::Vec2 point, int button = engine::MOUSE_BUTTON_LEFT) {
    send(engine::MouseButtonEvent{button, true, false, false, {point.x, point.y}});
    send(engine::MouseButtonEvent{button, false, false, false, {point.x, point.y}});
  }
  void key(engine::Keycode keycode) {
    send(engine::KeyEvent{keycode, true, false, 0});
    send(engine::KeyEvent{keycode, false, false, 0});
  }
  void action(const char* name) { send(engine::ActionEvent{name, true}); }
  // A canvas point on the hat's drawn shape.
  static std::optional<engine::Vec2> point_on(const Hat& hat) {
    for (float y = -100; y <= 100; y += 6)
      for (float x = -100; x <= 100; x += 6)
        if (hat.has_point({x, y})) return hat.to_global({x, y});
    return std::nullopt;
  }
  engine::Vec2 cat_point() const {
    return stack_->parts().cat_click_shape->to_global(cat_->cat_position_bottom +
                                                      engine::Vec2(0, 150));
  }

  // Catalogues of an earlier test are gone before the context loads the game's.
  struct ClearGlobals {
    ClearGlobals() { engine::translation_server().clear(); }
  };

  TempDir folder_;
  ClearGlobals cleared_;
  AppContext app_;
  HatStack* stack_;
  const CatData* cat_;
  std::vector<UnlockEvent> unlock_events_;
};
