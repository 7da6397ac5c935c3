// Census of the cards that identify and ignite, that change turns, experience or the
// multiplier or collect coins, and that transform or react in the shop: each is registered
// with its picture and texts, its catalogue adds up, and what its texts and tooltips name
// exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "build_config.h"
#include "engine/i18n/translation_server.h"
#include "rules/core/assets_folder.h"
#include "support/content_fixture.h"

namespace {

using CardsCensusTest = ContentTest;

// The three families, with the sum of their base payouts.
struct Family {
  const char* name;
  std::vector<std::string> keys;
  Money payout_sum;
};

const std::vector<Family>& families() {
  static const std::vector<Family> all = {
      {"identify and ignite",
       {"c017", "c046", "c075", "c077", "c078", "c079", "c080", "c095", "c098", "c099", "c109",
        "c115", "c123", "c124", "c125", "c128", "c130", "c131", "c134", "c139", "c140", "c146"},
       59},
      {"turns, experience, multiplier, coins",
       {"c015", "c023", "c024", "c026", "c029", "c033", "c040", "c043", "c045", "c066", "c082",
        "c093", "c100", "c110", "c135", "c142"},
       76},
      {"transform and shop",
       {"c022", "c039", "c060", "c070", "c071", "c072", "c073", "c106", "c108", "c112", "c113",
        "c114", "c117", "c118", "c120", "c127", "c904"},
       58},
  };
  return all;
}

std::string text(const std::string& key) {
  return engine::translation_server().tr(key);
}

bool has_text(const std::string& key) {
  return text(key) != key;
}

// The picture rows of assets/art/cards.csv: key to the object it shows.
std::map<std::string, std::string> picture_objects() {
  std::map<std::string, std::string> objects;
  std::ifstream table(std::filesystem::path(build_config::source_dir) / "assets/art/cards.csv");
  std::string line;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] != 'c') continue;
    const std::size_t last = line.rfind(',');
    objects[line.substr(0, line.find(','))] = line.substr(last + 1);
  }
  return objects;
}

std::string lower(std::string value) {
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return value;
}

TEST_F(CardsCensusTest, EveryCardIsRegisteredWithItsPictureAndPayouts) {
  engine::translation_server().set_locale("en");
  const auto objects = picture_objects();
  for (const Family& family : families()) {
    Money payouts = 0;
    for (const std::string& key : family.keys) {
      const CardData* card = game_data().card_defs.get(key);
      ASSERT_NE(card, nullptr) << key;
      payouts += card->money_payout;
      EXPECT_TRUE(std::filesystem::is_regular_file(assets_path("cards/front/" + key + ".png")))
          << key;
      // The name names the object of the picture.
      ASSERT_TRUE(objects.contains(key)) << key;
      EXPECT_NE(lower(text(key)).find(objects.at(key)), std::string::npos)
          << key << " " << text(key) << " shows " << objects.at(key);
    }
    EXPECT_EQ(payouts, family.payout_sum) << family.name;
  }
}

// A locked card explains its unlock, and the text holds the one placeholder exactly when the
// card has a progress to put into it.
TEST_F(CardsCensusTest, LockedCardsHaveAnUnlockTextWithAPlaceholderForTheirProgress) {
  engine::translation_server().set_locale("en");
  for (const Family& family : families()) {
    for (const std::string& key : family.keys) {
      const CardData& card = *game_data().card_defs.get(key);
      EXPECT_TRUE(has_text(key + "_desc")) << key;
      const bool locked = (card.unlock & (Unlock::TYPE | Unlock::CONDITION)) != 0;
      EXPECT_EQ(has_text(key + "_unlock"), locked) << key;
      if (!locked) continue;
      const std::string unlock = text(key + "_unlock");
      const auto placeholders = std::count(unlock.begin(), unlock.end(), '%');
      EXPECT_EQ(placeholders, card.unlock_progress_str().empty() ? 0 : 1) << key;
      if (placeholders == 1) {
        EXPECT_NE(unlock.find("%s"), std::string::npos) << key;
      }
    }
  }
}

// Cards named by the tooltips and the descriptions (":c075:") must be registered; those that
// another family brings are listed until they land.
TEST_F(CardsCensusTest, NamedCardsAreRegistered) {
  engine::translation_server().set_locale("en");
  const std::regex named(":(c[0-9]{3}):");
  std::set<std::string> missing;
  for (const Family& family : families()) {
    for (const std::string& key : family.keys) {
      const CardData& card = *game_data().card_defs.get(key);
      for (const std::string& other : card.tooltip_card_keys) {
        EXPECT_TRUE(game_data().card_defs.has(other)) << key << " names " << other;
      }
      for (const char* suffix : {"_desc", "_unlock"}) {
        const std::string words = text(key + suffix);
        for (std::sregex_iterator it(words.begin(), words.end(), named), end; it != end; ++it) {
          if (!game_data().card_defs.has((*it)[1])) missing.insert((*it)[1]);
        }
      }
    }
  }
  // Only cards of the other families may still be missing.
  for (const std::string& key : missing) {
    for (const Family& family : families()) {
      EXPECT_EQ(std::count(family.keys.begin(), family.keys.end(), key), 0) << key;
    }
  }
  if (!missing.empty()) {
    std::cout << "[census] named cards not yet registered:";
    for (const std::string& key : missing) std::cout << " " << key;
    std::cout << "\n";
  }
}

}  // namespace
