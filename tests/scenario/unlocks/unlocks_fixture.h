// A game context with a headless stage, a few test card and hat definitions registered with
// their texts, and helpers to step the clock and press the popup's way on.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/screen_services.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/content_enums.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/profile/player_profile.h"
#include "screens/unlocks/notification_popup.h"
#include "support/stage_app.h"

// A card or hat definition with a progress text of its own ("" gives none).
template <class Base>
class ProgressDefinition : public Base {
 public:
  ProgressDefinition(const std::string& key, int unlock, std::vector<std::string> types,
                     std::string progress)
      : progress_(std::move(progress)) {
    this->key = key;
    this->unlock = unlock;
    this->types = std::move(types);
  }
  std::string unlock_progress_str() const override { return progress_; }

 private:
  std::string progress_;
};

class UnlocksTest : public ::testing::Test {
 protected:
  UnlocksTest() {
    // Only these definitions stand for a type, so the tests know every item shown.
    app().game_data().card_defs.clear();
    app().game_data().hat_defs.clear();
    card_add("c001", Unlock::CONDITION, {"t_fruit"}, "");
    card_add("c002", Unlock::TYPE, {"t_charm"}, "");
    card_add("c003", Unlock::TYPE, {"t_charm", "t_tool"}, "");
    card_add("c004", Unlock::CONDITION, {"t_fruit"}, "7/10");
    hat_add("h002", Unlock::CONDITION, {}, "2/3");
    hat_add("h003", Unlock::TYPE, {"t_charm"}, "");
    auto texts = std::make_shared<engine::Translation>("en", "unlock_test_texts");
    for (const char* key : {"c001", "c002", "c003", "c004", "h002", "h003"}) {
      texts->add_message(std::string(key), std::string("Name ") + key);
      texts->add_message(std::string(key) + "_unlock", std::string("Unlock ") + key + " by %s");
    }
    engine::translation_server().add_translation(texts);
    profile().notifications.clear();
  }

  AppContext& app() { return app_.context(); }
  PlayerProfile& profile() { return app().player_profile(); }
  Stage& stage() { return app().stage(); }
  void step(double seconds = 1.0 / 60) { app().scene_tree().step(seconds); }
  void run(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += 0.01) step(0.01);
  }

  // The popup over the screens layer, as the main menu adds it; its first item shows after
  // its fade.
  NotificationPopup* popup_open(std::vector<std::string> notifications) {
    profile().notifications = std::move(notifications);
    auto* popup = stage().screens().add_child(
        std::make_unique<NotificationPopup>(notification_popup_services(app())));
    step();
    return popup;
  }

  void card_add(const std::string& key, int unlock, std::vector<std::string> types,
                std::string progress) {
    auto make = [=] {
      return std::make_shared<ProgressDefinition<CardData>>(key, unlock, types, progress);
    };
    app().game_data().card_defs.add(key, make(), make);
  }
  void hat_add(const std::string& key, int unlock, std::vector<std::string> types,
               std::string progress) {
    auto make = [=] {
      return std::make_shared<ProgressDefinition<HatData>>(key, unlock, types, progress);
    };
    app().game_data().hat_defs.add(key, make(), make);
  }

  // The notification list as the profile file holds it now.
  std::vector<std::string> saved_notifications() {
    std::ifstream file(profile().profile_path());
    const nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
    if (!root.is_object() || !root.contains("notifications")) return {"<no file>"};
    return root["notifications"].get<std::vector<std::string>>();
  }

  StageApp app_;
};
