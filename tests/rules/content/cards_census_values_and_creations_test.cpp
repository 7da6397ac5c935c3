// The plain cards, the cards that change their own value, those that act on other cards and
// matches, and those that create cards: each is registered (the four retired ones only in the
// code), the families' catalogue figures add up, the locked ones say how to unlock them, and
// what their tooltips and texts name exists. (Every registered card's picture, name and
// description are checked for all cards by the pictures and texts tests.)
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/i18n/translation_server.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/game_data.h"
#include "support/content_fixture.h"

namespace {

using Keys = std::vector<std::string>;

struct Family {
  const char* name;
  Keys keys;
  Money payout_sum;
  std::size_t locked;  // unlock holds TYPE or CONDITION
  std::set<std::string> disabled;
  std::map<std::string, Keys> keywords;  // the family's only keyword holders
};

const std::vector<Family>& families() {
  static const std::vector<Family> table = {
      {"plain and trash",
       {"c001", "c002", "c012", "c019", "c053", "c054", "c057", "c061", "c067", "c116", "c149",
        "c901", "c902", "c903", "c905"},
       37,
       0,
       {"c001", "c002", "c012", "c019", "c053", "c054", "c061", "c116", "c149", "c901", "c902",
        "c903", "c905"},
       {}},
      {"own value",
       {"c005", "c006", "c007", "c008", "c009", "c010", "c011", "c013", "c014",
        "c016", "c018", "c025", "c027", "c028", "c030", "c031", "c037", "c038",
        "c055", "c058", "c076", "c092", "c101", "c105", "c129", "c138", "c145"},
       57,
       9,
       {},
       {}},
      {"other cards and matches",
       {"c004", "c032", "c034", "c035", "c036", "c047", "c048", "c049", "c050",
        "c051", "c056", "c059", "c068", "c069", "c074", "c097", "c102", "c103",
        "c104", "c107", "c111", "c133", "c137", "c141", "c143", "c148"},
       43,
       14,
       {"c148"},
       {}},
      {"creations, heroes and monsters",
       {"c003", "c020", "c021", "c041", "c042", "c044", "c052", "c081", "c083",
        "c084", "c085", "c086", "c087", "c088", "c089", "c090", "c091", "c094",
        "c096", "c119", "c121", "c122", "c126", "c132", "c136", "c144", "c147"},
       57,
       19,
       {"c084", "c086"},
       {{"c087", {"k_identify"}}, {"c126", {"k_ignite"}}}},
  };
  return table;
}

// The cards whose unlock waits for a condition of their own, as the unlock conditions give them.
const std::set<std::string> condition_cards = {"c020", "c021", "c025", "c032", "c035",
                                               "c041", "c047", "c068", "c081", "c091",
                                               "c094", "c122", "c126", "c132", "c136"};

// The locked cards whose unlock text shows a progress value.
const std::set<std::string> progress_cards = {"c021", "c025", "c031", "c034", "c047", "c055",
                                              "c056", "c068", "c074", "c076", "c091", "c092",
                                              "c097", "c132", "c133", "c136"};

const std::set<std::string> card_types = {
    "t_fruit",    "t_food",      "t_produce",   "t_animal",    "t_finance", "t_trinket",
    "t_clothing", "t_shiny",     "t_charm",     "t_furniture", "t_sky",     "t_structure",
    "t_tool",     "t_transport", "t_explosive", "t_hero",      "t_monster", "t_trash"};

using CardsCensusTest = ContentTest;

const CardData& card(const std::string& key) {
  const CardData* prototype = game_data().card_defs.get(key);
  EXPECT_TRUE(prototype) << key;
  static const CardData none;
  return prototype ? *prototype : none;
}

bool locked(const CardData& card) {
  return (card.unlock & (Unlock::TYPE | Unlock::CONDITION)) != 0;
}

std::string text(const std::string& key) {
  const std::string translated = engine::translation_server().tr(key);
  return translated == key ? "" : translated;
}

std::size_t placeholders(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 2)) {
    ++count;
  }
  return count;
}

TEST_F(CardsCensusTest, TheRetiredCardsStayInTheCodeButOutOfPlay) {
  for (const char* key : {"c062", "c063", "c064", "c065"}) {
    const auto& factories = CardRegistry::factories();
    ASSERT_TRUE(factories.count(key)) << key;
    EXPECT_TRUE(factories.at(key)()->out_of_play) << key;
    EXPECT_FALSE(game_data().card_defs.has(key)) << key;
  }
}

TEST_F(CardsCensusTest, EachFamilyAddsUpToItsCatalogueFigures) {
  for (const Family& family : families()) {
    Money payouts = 0;
    std::size_t locked_count = 0;
    std::set<std::string> disabled;
    for (const std::string& key : family.keys) {
      ASSERT_TRUE(game_data().card_defs.has(key)) << family.name << ": " << key;
      const CardData& prototype = card(key);
      payouts += prototype.money_payout;
      if (locked(prototype)) ++locked_count;
      if (prototype.spawn == Spawn::DISABLED) disabled.insert(key);
      const auto keywords = family.keywords.find(key);
      EXPECT_EQ(prototype.keywords, keywords == family.keywords.end() ? Keys{} : keywords->second)
          << key;
      EXPECT_EQ(prototype.unlock & Unlock::DISCOVERY, 0) << key;
      EXPECT_EQ((prototype.unlock & Unlock::CONDITION) != 0, condition_cards.count(key) > 0) << key;
    }
    EXPECT_EQ(payouts, family.payout_sum) << family.name;
    EXPECT_EQ(locked_count, family.locked) << family.name;
    EXPECT_EQ(disabled, family.disabled) << family.name;
  }
}

// The whole catalogue, retired cards included: 154 definitions, of which the registry keeps
// 150, with the catalogue's counts of unlock kinds and of cards never drawn.
TEST_F(CardsCensusTest, TheWholeCatalogueHoldsItsCountsOfUnlocksAndSpawns) {
  const auto& factories = CardRegistry::factories();
  EXPECT_EQ(factories.size(), 154u);
  std::map<std::string, int> unlocks;
  int in_play = 0;
  int disabled = 0;
  for (const auto& [key, factory] : factories) {
    const auto prototype = factory();
    EXPECT_EQ(game_data().card_defs.has(key), !prototype->out_of_play) << key;
    if (!prototype->out_of_play) ++in_play;
    if (prototype->spawn == Spawn::DISABLED) ++disabled;
    EXPECT_EQ(prototype->spawn & Spawn::UNIQUE, 0) << key;
    const int kind = prototype->unlock;
    if (kind == Unlock::UNLOCKED) ++unlocks["unlocked"];
    if (kind == Unlock::TYPE) ++unlocks["type"];
    if (kind == Unlock::CONDITION) ++unlocks["condition"];
    if (kind == (Unlock::TYPE | Unlock::CONDITION)) ++unlocks["type and condition"];
    if (kind == Unlock::DISCOVERY) ++unlocks["discovery"];
  }
  EXPECT_EQ(in_play, 150);
  EXPECT_EQ(disabled, 28);
  EXPECT_EQ(unlocks, (std::map<std::string, int>{{"unlocked", 83},
                                                 {"type", 48},
                                                 {"condition", 16},
                                                 {"type and condition", 6},
                                                 {"discovery", 1}}));
}

// The trash group shares its fields; the tombstone is trash of the hero and monster family.
TEST_F(CardsCensusTest, TrashIsWorthlessAndNeverDrawn) {
  for (const char* key : {"c901", "c902", "c903", "c905", "c086"}) {
    const CardData& prototype = card(key);
    EXPECT_EQ(prototype.money_payout, 0) << key;
    EXPECT_EQ(prototype.rarity, Rarity::TRASH) << key;
    EXPECT_EQ(prototype.spawn, Spawn::DISABLED) << key;
    EXPECT_EQ(prototype.types, Keys{"t_trash"}) << key;
  }
}

TEST_F(CardsCensusTest, LockedCardsSayHowToUnlockThemWithAPlaceForTheirProgress) {
  engine::translation_server().set_locale("en");
  for (const Family& family : families()) {
    for (const std::string& key : family.keys) {
      const std::string unlock_text = text(key + "_unlock");
      if (!locked(card(key))) {
        EXPECT_EQ(unlock_text, "") << key << " is never locked";
        continue;
      }
      EXPECT_NE(unlock_text, "") << key;
      EXPECT_EQ(placeholders(unlock_text), progress_cards.count(key)) << key << ": " << unlock_text;
      EXPECT_EQ(unlock_text.find("%d"), std::string::npos) << key;
    }
  }
}

// Tooltips and texts may name cards of other families that are still being written: those are
// listed, not failed. Types must be real types.
TEST_F(CardsCensusTest, TooltipsAndTextsNameKnownCardsAndTypes) {
  engine::translation_server().set_locale("en");
  const std::regex card_icon(":(c[0-9]{3}):");
  std::set<std::string> not_yet;
  auto named = [&](const std::string& key) {
    if (!game_data().card_defs.has(key)) not_yet.insert(key);
  };
  for (const Family& family : families()) {
    for (const std::string& key : family.keys) {
      const CardData& prototype = card(key);
      for (const std::string& other : prototype.tooltip_card_keys) named(other);
      for (const auto* list :
           {&prototype.types, &prototype.tooltip_type_icons, &prototype.unlock_type_icons}) {
        for (const std::string& type : *list) EXPECT_TRUE(card_types.count(type)) << key << type;
      }
      for (const char* suffix : {"_desc", "_unlock"}) {
        const std::string words = text(key + suffix);
        for (std::sregex_iterator it(words.begin(), words.end(), card_icon), end; it != end; ++it) {
          named((*it)[1]);
        }
      }
    }
  }
  for (const char* retired : {"c062", "c063", "c064", "c065"}) EXPECT_FALSE(not_yet.count(retired));
  if (!not_yet.empty()) {
    std::cout << "[ cards named but not registered yet ]";
    for (const std::string& key : not_yet) std::cout << ' ' << key;
    std::cout << '\n';
  }
}

}  // namespace
