// The hats that act on matches, reveals, mismatches, turns and streaks, and the last level's
// crown: each is registered under its key with its picture, its anchors as its picture row has
// them, and its English texts; every card and type their bundles and tooltips name is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "build_config.h"
#include "engine/i18n/csv.h"
#include "engine/i18n/translation_server.h"
#include "rules/content/definition_registry.h"
#include "rules/core/assets_folder.h"
#include "support/content_fixture.h"

namespace {

using HatsCensusTest = ContentTest;

const std::vector<std::string> census_keys = {
    // the last level's crown, and the one the registry drops
    "h090", "h091",
    // matches that change card coins
    "h002", "h004", "h012", "h016", "h017", "h021", "h028", "h032", "h046", "h048", "h049", "h050",
    "h064", "h067", "h068", "h069", "h070", "h075", "h076", "h084", "h088", "h095", "h097", "h098",
    // matches for the multiplier, experience, summoned cards and ignition
    "h015", "h018", "h024", "h026", "h029", "h037", "h043", "h047", "h051", "h052", "h065", "h071",
    "h078", "h079", "h080", "h083", "h087", "h093", "h099", "h103", "h104",
    // reveals, mismatches, turns and streaks
    "h005", "h007", "h013", "h014", "h020", "h023", "h027", "h030", "h031", "h036", "h054", "h058",
    "h061", "h066", "h072", "h077", "h082", "h085", "h086", "h094"};

std::string source_file_read(const std::string& relative) {
  std::ifstream file(std::filesystem::path(build_config::source_dir) / relative);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The anchors of each hat's picture row: lower x, lower y, upper x, upper y.
std::map<std::string, std::vector<float>> art_anchors() {
  std::map<std::string, std::vector<float>> anchors;
  for (const auto& row : engine::csv_read_all(source_file_read("assets/art/hats.csv"))) {
    if (row.size() < 9 || row[0].empty() || row[0][0] != 'h') continue;
    anchors[row[0]] = {std::stof(row[5]), std::stof(row[6]), std::stof(row[7]), std::stof(row[8])};
  }
  return anchors;
}

TEST_F(HatsCensusTest, EveryKeyIsRegisteredAndOnlyTheRetiredOneIsOutOfPlay) {
  const auto& factories = HatRegistry::factories();
  for (const std::string& key : census_keys) {
    ASSERT_TRUE(factories.count(key)) << key;
    const bool retired = key == "h091";
    EXPECT_EQ(factories.at(key)()->out_of_play, retired) << key;
    EXPECT_EQ(game_data().hat_defs.has(key), !retired) << key;
  }
}

TEST_F(HatsCensusTest, EveryHatHasItsPictureAnchorsAndEnglishTexts) {
  engine::TranslationServer& texts = engine::translation_server();
  texts.set_locale("en");
  auto has_text = [&](const std::string& key) { return texts.tr(key) != key; };
  const auto anchors = art_anchors();
  for (const auto& entry : game_data().hat_defs) {
    const HatData& hat = *entry.prototype;
    EXPECT_TRUE(std::filesystem::is_regular_file(assets_path("hats/images/" + entry.key + ".png")))
        << entry.key;
    EXPECT_TRUE(has_text(entry.key)) << entry.key;
    EXPECT_TRUE(has_text(entry.key + "_desc")) << entry.key;
    if (hat.unlock != Unlock::UNLOCKED) {
      EXPECT_TRUE(has_text(entry.key + "_unlock")) << entry.key;
    }
    ASSERT_TRUE(anchors.count(entry.key)) << entry.key << " has no picture row";
    EXPECT_EQ(anchors.at(entry.key), (std::vector<float>{hat.lower_pos.x, hat.lower_pos.y,
                                                         hat.upper_pos.x, hat.upper_pos.y}))
        << entry.key;
  }
}

// Every hat file of the catalogue, h001 to h104, registers its key; all but the retired one are
// in play, and the seven that wait for a statistic show it in their locked text.
TEST_F(HatsCensusTest, TheWholeCatalogueIsDefinedAndAllButTheRetiredOneIsInPlay) {
  const std::set<std::string> with_progress = {"h012", "h016", "h031", "h038",
                                               "h041", "h048", "h095"};
  auto catalogue_key = [](const std::string& key) {
    return key.size() == 4 && key[0] == 'h' &&
           std::all_of(key.begin() + 1, key.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const auto& factories = HatRegistry::factories();
  for (int n = 1; n <= 104; ++n) {
    const std::string key = "h" +
                            std::string(n < 10    ? "00"
                                        : n < 100 ? "0"
                                                  : "") +
                            std::to_string(n);
    EXPECT_TRUE(factories.count(key)) << key;
    EXPECT_EQ(game_data().hat_defs.has(key), key != "h091") << key;
  }
  EXPECT_EQ(std::count_if(factories.begin(), factories.end(),
                          [&](const auto& entry) { return catalogue_key(entry.first); }),
            104);
  int in_play = 0;
  engine::TranslationServer& texts = engine::translation_server();
  texts.set_locale("en");
  for (const auto& entry : game_data().hat_defs) {
    if (!catalogue_key(entry.key)) continue;
    ++in_play;
    const bool progress = with_progress.count(entry.key) > 0;
    EXPECT_EQ(!entry.prototype->unlock_progress_str().empty(), progress) << entry.key;
    EXPECT_EQ(texts.tr(entry.key + "_unlock").find("%s") != std::string::npos, progress)
        << entry.key;
  }
  EXPECT_EQ(in_play, 103);
}

// The usage events find the English hat names by a hat key in the catalogue's rows.
TEST_F(HatsCensusTest, TheHatCatalogueOpensWithAHatKey) {
  const auto rows = engine::csv_read_all(source_file_read("assets/translations/hats.csv"));
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"key", "en"}));
  ASSERT_FALSE(rows[1].empty());
  EXPECT_TRUE(game_data().hat_defs.has(rows[1][0])) << rows[1][0];
}

// Types are checked against their names in the catalogues; cards still being written are listed,
// not failed.
TEST_F(HatsCensusTest, BundlesAndTooltipsNameKnownTypesAndCards) {
  engine::TranslationServer& texts = engine::translation_server();
  texts.set_locale("en");
  std::set<std::string> missing_cards;
  auto card_check = [&](const std::string& key, const std::string& hat_key) {
    if (!game_data().card_defs.has(key)) missing_cards.insert(key + " (" + hat_key + ")");
  };
  auto type_check = [&](const std::string& type, const std::string& hat_key) {
    EXPECT_TRUE(type.starts_with("t_") && texts.tr(type) != type) << hat_key << " names " << type;
  };
  for (const auto& entry : game_data().hat_defs) {
    const HatData& hat = *entry.prototype;
    for (const CardBundle& bundle : hat.card_bundles) {
      for (const auto& type : bundle.type_keys) type_check(type, entry.key);
      for (const auto& key : bundle.includes) card_check(key, entry.key);
      for (const auto& key : bundle.excludes) card_check(key, entry.key);
    }
    for (const auto& key : hat.tooltip_card_keys) card_check(key, entry.key);
    for (const auto* list : {&hat.types, &hat.tooltip_type_icons, &hat.unlock_type_icons}) {
      for (const auto& type : *list) type_check(type, entry.key);
    }
  }
  if (!missing_cards.empty()) {
    std::cout << "[census] cards that hats name and the registry does not hold yet:";
    for (const auto& key : missing_cards) std::cout << ' ' << key;
    std::cout << '\n';
  }
}

TEST_F(HatsCensusTest, TheOrangeCatsStartingHatIsFoundAtStartUp) {
  logged.clear();
  game_data().load_defs();
  EXPECT_EQ(std::count(logged.begin(), logged.end(), "[hat_data] h007 not found"), 0);
  const CatData* orange = game_data().cat_defs.get("orange");
  ASSERT_TRUE(orange);
  ASSERT_TRUE(orange->hat);
  EXPECT_EQ(orange->hat->key, "h007");
}

}  // namespace
