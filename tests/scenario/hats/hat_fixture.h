// A game context with a headless stage and one hat view on its screen layer, bound to a hat
// with a shipped picture, with helpers to move the pointer and press on the stage.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/app.h"
#include "app/view_services.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/hat_data.h"
#include "rules/core/assets_folder.h"
#include "support/temp_dir.h"
#include "views/hats/hat.h"

class HatViewTest : public ::testing::Test {
 protected:
  static constexpr engine::Vec2 kHatPosition{600.0f, 500.0f};

  HatViewTest() : app_(options()) {
    hat_data_ = std::make_shared<HatData>();
    hat_data_->key = "h001";
    hat_data_->rarity = Rarity::RARE;
    hat_data_->lower_pos = {0.0f, 96.0f};
    hat_data_->upper_pos = {-8.0f, 10.0f};
    hat_ = new_hat();
    hat_->hat_data_set(hat_data_);
    step();
  }

  AppOptions options() {
    AppOptions options{folder_.path()};
    options.stage = StageOptions{.assets_dir = assets_folder()};
    return options;
  }
  Hat* new_hat(engine::Vec2 position = kHatPosition) {
    auto* hat = app_.stage().screens().add_child(
        std::make_unique<Hat>(app_.stage(), app_.audio_server(), hat_services(app_)));
    hat->set_position(position);
    return hat;
  }
  void step(double seconds = 1.0 / 60) { app_.scene_tree().step(seconds); }
  void run(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += 0.01) step(0.01);
  }
  // Events reach the stage with the next frame's input step.
  void send(engine::InputEvent event) {
    app_.stage().input().parse_input_event(std::move(event));
    step();
  }
  void move_to(engine::Vec2 point) {
    send(engine::MouseMotionEvent{{point.x, point.y}, {0, 0}, 0, false});
  }
  void click_at(engine::Vec2 point, int button = engine::MOUSE_BUTTON_LEFT,
                bool from_touch = false) {
    send(engine::MouseButtonEvent{button, true, false, from_touch, {point.x, point.y}});
    send(engine::MouseButtonEvent{button, false, false, from_touch, {point.x, point.y}});
  }
  // A point of the canvas on the hat's drawn shape, and one inside its picture's square that
  // is not.
  std::optional<engine::Vec2> point_on(const Hat& hat) const {
    for (float y = -100; y <= 100; y += 8)
      for (float x = -100; x <= 100; x += 8)
        if (hat.has_point({x, y})) return hat.to_global({x, y});
    return std::nullopt;
  }
  engine::Vec2 point_off(const Hat& hat) const { return hat.to_global({-127.0f, -127.0f}); }

  // Catalogues of an earlier test are gone before the context loads the game's.
  struct ClearGlobals {
    ClearGlobals() { engine::translation_server().clear(); }
  };

  TempDir folder_;
  ClearGlobals cleared_;
  AppContext app_;
  std::shared_ptr<HatData> hat_data_;
  Hat* hat_;
};
