// A small fixture for the markup tests: a chosen set of pictures, a content registry of a
// few cards and hats, and an English catalogue that translates "OR". Everything is put back
// after each test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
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
    RichTextContent content;
    content.is_hat_key = [this](const std::string& key) { return hats.count(key) > 0; };
    content.is_card_key = [this](const std::string& key) { return card_types.count(key) > 0; };
    content.card_keys_of_type = [this](const std::string& type_key) {
      std::vector<std::string> keys;
      for (const auto& [key, types] : card_types) {
        if (types.count(type_key) > 0) keys.push_back(key);
      }
      return keys;
    };
    rich_text_sources::content_set(content);
  }

  void TearDown() override {
    rich_text_sources::image_exists_set({});
    engine::translation_server().clear();
    rich_text_sources::content_set({});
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
};
