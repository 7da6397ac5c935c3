// A small fixture for the markup tests: a chosen set of pictures, a content registry of a
// few cards and hats (installed for the test), and an English catalogue that translates
// "OR". Everything is put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/text/rich_text_sources.h"

class RichTextSourcesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    rich_text_sources::image_exists_set(
        [this](const std::string& path) { return images.count(path) > 0; });
    engine::translation_server().clear();
    auto catalogue = std::make_shared<engine::Translation>("en");
    catalogue->add_message("OR", "oder");
    engine::translation_server().add_translation(catalogue);
    for (const auto& [key, types] : card_types) {
      auto card = std::make_shared<CardData>();
      card->types.assign(types.begin(), types.end());
      registry.card_defs.add(key, card);
    }
    for (const auto& key : hats) registry.hat_defs.add(key, std::make_shared<HatData>());
    install = std::make_unique<ContentServiceInstall<GameData>>(&registry);
  }

  void TearDown() override {
    rich_text_sources::image_exists_set({});
    engine::translation_server().clear();
    install.reset();
  }

  // Pictures that exist, by their path inside the game's content.
  std::set<std::string> images{
      "icons/icon_coin.png",  "icons/icon_snack.png", "icons/icon_rarity.png",
      "cards/front/c001.png", "cards/front/c002.png", "cards/front/c010.png",
      "hats/images/h012.png",
  };
  // Cards in the registry's order (keys sort like the registry's) with their types;
  // c003 and c004 have no front picture.
  std::map<std::string, std::set<std::string>> card_types{
      {"c001", {"t_fruit"}}, {"c002", {"t_food", "t_fruit"}},
      {"c003", {"t_fruit"}}, {"c004", {"t_tool"}},
      {"c010", {"t_tool"}},
  };
  // h013 has no picture.
  std::set<std::string> hats{"h012", "h013"};

  GameData registry;
  std::unique_ptr<ContentServiceInstall<GameData>> install;
};
