// A game context with a headless stage, a few hats and a paint registered for the test (the
// game registers none yet), and a statistics panel on the screen layer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "app/screen_services.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/game_data.h"
#include "rules/profile/player_profile.h"
#include "screens/stats/stats_ui.h"
#include "stats_definitions.h"
#include "support/stage_app.h"
#include "views/text/rich_text_label_custom_fx.h"

// Registers definitions and their English texts first, so that a panel built later finds both. A
// test then fills the profile, calls panel_show(), and drives the panel with pointer events or its
// own methods. The stage owns the panel; the pointer kept here is null until panel_show() has run.
class StatsTest : public ::testing::Test {
 protected:
  static constexpr engine::Vec2 kPanelPosition{160.0f, 60.0f};

  StatsTest() {
    stats_definitions_add(game_data());
    auto texts = std::make_shared<engine::Translation>("en");
    texts->add_message("h001", "Beret");
    texts->add_message("h002", "Cowboy hat");
    texts->add_message("ptest", "Teal");
    texts->add_message("cat_orange", "Orange");
    engine::translation_server().add_translation(texts);
  }

  GameData& game_data() { return app_.game_data(); }
  PlayerProfile& profile() { return app_.player_profile(); }
  Stage& stage() { return app_.stage(); }

  // Building the panel is left to the test, so that statistics can be recorded first. The frame
  // stepped here comes after the move to kPanelPosition.
  StatsUI& panel_show() {
    panel_ = stage().screens().add_child(std::make_unique<StatsUI>(
        stage(), app_.audio_server(), stats_view_services(app_), profile(), game_data()));
    panel_->set_position(kPanelPosition);
    step();
    return *panel_;
  }
  void step(double seconds = 1.0 / 60) { app_.scene_tree().step(seconds); }
  // Press and release get a frame each, so the panel has already reacted when this returns.
  void click_at(engine::Vec2 point) {
    for (bool pressed : {true, false}) {
      stage().input().parse_input_event(engine::MouseButtonEvent{
          engine::MOUSE_BUTTON_LEFT, pressed, false, false, {point.x, point.y}});
      step();
    }
  }
  void move_to(engine::Vec2 point) {
    stage().input().parse_input_event(
        engine::MouseMotionEvent{{point.x, point.y}, {0, 0}, 0, false});
    step();
  }
  // Gives the text with its markup resolved; needs a panel, so panel_show() comes first.
  std::string value_text(const std::string& row) {
    return panel_->value_label(row)->get_parsed_text();
  }

  // Declared before `app_`, which binds to its context while the members are initialised in order.
  StageApp stage_app_;
  AppContext& app_ = stage_app_.context();
  StatsUI* panel_ = nullptr;
};
