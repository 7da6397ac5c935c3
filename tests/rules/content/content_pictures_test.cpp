// Every definition in the registry has its picture among the generated assets, every card the
// face of its first type (a card's types live only in its definition), every cat its layers, and
// every card its English name and description, and a name for each of its types and keywords: the
// generator's tables, the catalogues and the registry must not drift apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/i18n/translation_server.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/core/assets_folder.h"
#include "support/content_fixture.h"

namespace {

using ContentPicturesTest = ContentTest;

bool asset_exists(const std::string& relative) {
  return std::filesystem::is_regular_file(assets_path(relative));
}

TEST_F(ContentPicturesTest, EveryRegisteredDefinitionHasItsPicture) {
  for (const auto& entry : game_data().card_defs) {
    EXPECT_TRUE(asset_exists("cards/front/" + entry.key + ".png")) << entry.key;
    // The card view lays the picture over the face of the first type.
    const std::vector<std::string>& types = entry.prototype->types;
    ASSERT_FALSE(types.empty()) << entry.key << " has no type to take its face from";
    EXPECT_TRUE(asset_exists("cards/face/" + types.front() + ".png")) << entry.key;
  }
  for (const auto& entry : game_data().hat_defs) {
    EXPECT_TRUE(asset_exists("hats/images/" + entry.key + ".png")) << entry.key;
  }
  for (const auto& entry : game_data().cat_defs) {
    const std::string folder = "cats/images/" + entry.key + "/" + entry.key;
    for (const char* layer : {"", "_blink", "_eyes_back", "_mouth_1", "_mouth_2", "_tail"}) {
      EXPECT_TRUE(asset_exists(folder + layer + ".png")) << entry.key << layer;
    }
  }
}

TEST_F(ContentPicturesTest, EveryRegisteredCardHasItsTextsInEnglish) {
  engine::TranslationServer& texts = engine::translation_server();
  texts.set_locale("en");
  auto has_text = [&](const std::string& key) { return texts.tr(key) != key; };
  for (const auto& entry : game_data().card_defs) {
    EXPECT_TRUE(has_text(entry.key)) << entry.key;
    EXPECT_TRUE(has_text(entry.key + "_desc")) << entry.key;
    for (const std::string& type : entry.prototype->types) EXPECT_TRUE(has_text(type)) << type;
  }
  for (const char* keyword : {"k_identify", "k_ignite"}) {
    EXPECT_TRUE(has_text(keyword)) << keyword;
    EXPECT_TRUE(has_text(std::string(keyword) + "_desc")) << keyword;
  }
}

}  // namespace
