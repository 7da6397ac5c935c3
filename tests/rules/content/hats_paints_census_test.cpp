// The census of the deal, round, cleanup, run and shop hats and of the paints: each is
// registered (or kept out of play), has its picture, its name and texts, and what its tooltips
// and bundles name exists.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "build_config.h"
#include "engine/i18n/translation_server.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "support/content_fixture.h"

namespace {

// The list is kept by hand: the tests below walk it and not the registry, so a new hat of these
// families is checked here only once its key is added.
const std::vector<std::string> kHats = {
    "h001", "h003", "h006", "h008", "h009", "h010", "h011", "h019", "h022", "h025",
    "h033", "h034", "h035", "h038", "h039", "h040", "h041", "h042", "h044", "h045",
    "h053", "h055", "h056", "h057", "h059", "h060", "h062", "h063", "h073", "h074",
    "h081", "h089", "h092", "h096", "h100", "h101", "h102"};
// Their locked texts carry the progress of a statistic.
const std::vector<std::string> kHatsWithProgress = {"h038", "h041"};

// This names the dropped paints as well, since they must stay defined even though the registry
// does not offer them.
const std::vector<std::string> kPaints = {"p001", "p002", "p003", "p004", "p005", "p006", "p007",
                                          "p008", "p009", "p010", "p011", "p012", "p013", "p014",
                                          "p015", "p016", "p017", "p018", "p019", "p020", "p021",
                                          "p022", "p023", "p024", "p901"};
// These keys must also stand in kPaints, because the test walks that list and only looks up here
// which result to expect.
const std::vector<std::string> kPaintsOutOfPlay = {"p005", "p024"};

bool contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The picture rows of the hats: key to the anchors the picture is drawn to.
std::map<std::string, std::vector<float>> hat_picture_rows() {
  std::map<std::string, std::vector<float>> rows;
  // If the file cannot be opened the loop reads nothing, and the first hat looked up then fails
  // with "has no picture row".
  std::ifstream file(std::string(build_config::source_dir) + "/assets/art/hats.csv");
  std::string line;
  while (std::getline(file, line)) {
    // Blank lines, comment lines and the heading row hold no anchors; the heading's words would
    // make std::stof throw.
    if (line.empty() || line[0] == '#' || line.starts_with("key,")) continue;
    std::vector<std::string> cells;
    std::stringstream cells_in(line);
    // Cells are split at every comma, with no regard to quotes, so a quoted comma before the
    // anchors would shift them.
    for (std::string cell; std::getline(cells_in, cell, ',');) cells.push_back(cell);
    // The anchors are cells 5 to 8, lower x and y and then upper x and y, so a usable row has at
    // least nine cells.
    if (cells.size() < 9) continue;
    rows[cells[0]] = {std::stof(cells[5]), std::stof(cells[6]), std::stof(cells[7]),
                      std::stof(cells[8])};
  }
  return rows;
}

class HatsPaintsCensusTest : public ContentTest {
 protected:
  // The server answers a key it has no text for with the key itself. The answer depends on the
  // locale, which is why each test sets English first.
  bool has_text(const std::string& key) const {
    return engine::translation_server().tr(key) != key;
  }
  std::string text(const std::string& key) const { return engine::translation_server().tr(key); }
};

TEST_F(HatsPaintsCensusTest, EveryHatIsRegisteredWithItsPictureAndTexts) {
  engine::translation_server().set_locale("en");
  const auto pictures = hat_picture_rows();
  for (const std::string& key : kHats) {
    const HatData* hat = game_data().hat_defs.get(key);
    // The hat is dereferenced below, so an unregistered key ends the test and the hats after it
    // are not looked at.
    ASSERT_NE(hat, nullptr) << key;
    const auto row = pictures.find(key);
    ASSERT_NE(row, pictures.end()) << key << " has no picture row";
    // The picture is drawn to the anchors the stack places the hat by.
    EXPECT_EQ(row->second, (std::vector<float>{hat->lower_pos.x, hat->lower_pos.y, hat->upper_pos.x,
                                               hat->upper_pos.y}))
        << key;
    EXPECT_TRUE(has_text(key)) << key;
    EXPECT_TRUE(has_text(key + "_desc")) << key;
    // This holds both ways: a hat with an unlock condition needs a locked text, and one that
    // starts unlocked must not have any.
    const bool locked_text = has_text(key + "_unlock");
    EXPECT_EQ(locked_text, hat->unlock != Unlock::UNLOCKED) << key;
    // The "%s" is the place for the progress. A hat without a locked text gets its key back, which
    // has no "%s", and so counts as having no placeholder. For h038 both the placeholder and a
    // non-empty progress string are required.
    const bool placeholder = text(key + "_unlock").find("%s") != std::string::npos;
    EXPECT_EQ(placeholder, contains(kHatsWithProgress, key)) << key;
    EXPECT_EQ(!hat->unlock_progress_str().empty(), contains(kHatsWithProgress, key)) << key;
  }
}

// Cards of other families may not be registered yet: those are listed, not failed.
TEST_F(HatsPaintsCensusTest, WhatTheHatsNameExists) {
  engine::translation_server().set_locale("en");
  std::vector<std::string> cards_missing;
  // Each missing card is noted once, however many hats name it.
  auto card_named = [&](const std::string& card_key) {
    if (!game_data().card_defs.get(card_key) && !contains(cards_missing, card_key)) {
      cards_missing.push_back(card_key);
    }
  };
  for (const std::string& key : kHats) {
    const HatData* hat = game_data().hat_defs.get(key);
    ASSERT_NE(hat, nullptr) << key;
    for (const std::string& card_key : hat->tooltip_card_keys) card_named(card_key);
    for (const CardBundle& bundle : hat->card_bundles) {
      for (const std::string& card_key : bundle.includes) card_named(card_key);
      for (const std::string& type : bundle.type_keys) EXPECT_TRUE(has_text(type)) << key << type;
    }
    // The loop goes over pointers because a braced list of the vectors themselves would copy them.
    for (const auto* icons : {&hat->types, &hat->tooltip_type_icons, &hat->unlock_type_icons}) {
      for (const std::string& type : *icons) EXPECT_TRUE(has_text(type)) << key << " " << type;
    }
    for (const std::string& keyword : hat->keywords) EXPECT_TRUE(has_text(keyword)) << key;
  }
  // The list is only printed, so a misspelt card key shows up here and does not fail the test.
  if (!cards_missing.empty()) {
    std::cout << "[ census ] cards the hats name, not registered yet:";
    for (const std::string& card_key : cards_missing) std::cout << ' ' << card_key;
    std::cout << '\n';
  }
}

TEST_F(HatsPaintsCensusTest, EveryPaintIsDefinedNamedAndInPlayUnlessDropped) {
  engine::translation_server().set_locale("en");
  // The factories also hold the paints kept out of play, which game_data() leaves out, so
  // definition and play can be checked apart. For p005 the factory exists and its paint says
  // out_of_play, while the lookup in paint_defs gives null.
  const auto& definitions = PaintRegistry::factories();
  for (const std::string& key : kPaints) {
    ASSERT_TRUE(definitions.count(key)) << key;
    const bool out_of_play = contains(kPaintsOutOfPlay, key);
    EXPECT_EQ(definitions.at(key)()->out_of_play, out_of_play) << key;
    EXPECT_EQ(game_data().paint_defs.get(key) == nullptr, out_of_play) << key;
    EXPECT_TRUE(has_text(key)) << key;
    EXPECT_TRUE(has_text(key + "_desc")) << key;
  }
  // The temporary-card paint never spawns.
  const PaintData* temporary = game_data().paint_defs.get("p901");
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->spawn, Spawn::DISABLED);
  EXPECT_EQ(temporary->rarity, Rarity::TRASH);
}

}  // namespace
