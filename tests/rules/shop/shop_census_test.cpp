// Every text and sound the shop names exists: the English texts in the catalogues (the shop's
// own catalogue with its rows sorted by key) and the sound files among the built assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "rules/core/assets_folder.h"
#include "support/rules_context.h"

namespace {

using ShopCensus = RulesTest;

// Checks the names the shop uses against the real catalogues and built assets, so a misspelt or
// missing entry fails here and not in play. The lists are written by hand: a new text or sound of
// the shop has to be added to them to be covered.
TEST_F(ShopCensus, EveryTextTheShopNamesHasItsEnglishText) {
  engine::translation_server().set_locale("en");
  const char* keys[] = {
      "BOOSTER_CHOOSE",
      "BOOSTER_DISMISS",
      "BOOSTER_PACK",
      "BOOSTER_PACK_DESC",
      "BOOSTER_PACK_PAINTED",
      "SHOP_CARDS_REMOVE_DESC",
      "SHOP_CARDS_REMOVE_PROMPT",
      "SHOP_EXIT",
      "SHOP_REROLL",
      "SHOP_TURNS_CURRENT",
      "SHOP_TURNS_INCREASE",
      "TUTORIAL_BOOSTER_DISMISS",
      "TUTORIAL_BUTTON_4",
      "TUTORIAL_BUTTON_5",
      "TUTORIAL_BUTTON_6",
      "TUTORIAL_BUTTON_7",
      "TUTORIAL_BUTTON_11",
      "TUTORIAL_SHOP_1",
      "TUTORIAL_SHOP_2",
      "TUTORIAL_SHOP_3",
      "TUTORIAL_SHOP_4",
  };
  // tr gives back the key itself when it finds no text, so a result equal to the key means a
  // missing entry.
  for (const char* key : keys) EXPECT_NE(engine::translation_server().tr(key), key) << key;
}

TEST_F(ShopCensus, TheShopCatalogueIsSortedByKey) {
  const auto text =
      engine::file_read_all(std::string(TEST_SOURCE_DIR) + "/../assets/translations/shop.csv");
  ASSERT_TRUE(text);
  std::istringstream lines(*text);
  std::string line;
  std::getline(lines, line);
  // The header is read on its own, which keeps it out of the keys whose order is checked.
  EXPECT_EQ(line, "key,en");
  std::vector<std::string> keys;
  while (std::getline(lines, line)) keys.push_back(line.substr(0, line.find(',')));
  // The order is by character and not by number: a key ending in _11 goes before one ending in _4.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

TEST_F(ShopCensus, EverySoundTheShopPlaysIsBuilt) {
  const char* sounds[] = {"shop_open",      "coin_spent",    "drag_start",   "drag_end",
                          "litter",         "booster_click", "booster_drop", "booster_open_1",
                          "booster_open_2", "paint_applied"};
  for (const char* sound : sounds) {
    // Looks for the file and does not play it; "litter" must exist as audio/sfx/litter.wav in the
    // assets folder.
    EXPECT_TRUE(engine::file_exists(assets_path(std::string("audio/sfx/") + sound + ".wav")))
        << sound;
  }
}

}  // namespace
