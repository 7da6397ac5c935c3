// The content registry: walk orders, the definitions dropped from play, and start-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/content_fixture.h"

namespace {

using RegistryTest = ContentTest;

template <class T>
bool map_has(const DefinitionMap<T>& map, const std::string& key) {
  return map.has(key);
}

TEST_F(RegistryTest, CardsWalkInKeyOrderWithTheFourRetiredKeysGone) {
  const auto keys = game_data().card_defs.keys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "c001");
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  for (const char* retired : {"c062", "c063", "c064", "c065"}) {
    EXPECT_FALSE(game_data().card_defs.has(retired)) << retired;
  }
  // The trash group comes after the last numbered card.
  const auto c149 = std::find(keys.begin(), keys.end(), "c149");
  const auto c901 = std::find(keys.begin(), keys.end(), "c901");
  ASSERT_NE(c149, keys.end());
  ASSERT_NE(c901, keys.end());
  EXPECT_LT(c149, c901);
  EXPECT_EQ(keys.back(), "c905");
}

TEST_F(RegistryTest, EveryDefinitionNamesItselfByItsFileKey) {
  for (const auto& entry : game_data().card_defs) {
    EXPECT_EQ(entry.prototype->key, entry.key);
    // A fresh card takes its key from its constructor.
    EXPECT_EQ(entry.factory()->key, entry.key);
  }
}

TEST_F(RegistryTest, PrototypesNeverEnterPlay) {
  CardDataPtr card = CardData::from_key("c001");
  ASSERT_TRUE(card);
  card->money_payout_add(4);
  EXPECT_NE(card.get(), game_data().card_defs.get("c001"));
  EXPECT_EQ(game_data().card_defs.get("c001")->money_payout, 1);
}

TEST_F(RegistryTest, CatsWalkInTheirOrder) {
  EXPECT_EQ(game_data().cat_defs.keys(), (std::vector<std::string>{"orange", "grumpy", "wizard"}));
}

// Fixture tables: what the registry does with what it finds, whatever the catalogue holds.
class OrderedCat : public CatData {
 public:
  OrderedCat(std::string cat_key, int cat_order) {
    key = std::move(cat_key);
    order = cat_order;
  }
};

TEST_F(RegistryTest, RemovesOutOfPlayPaintsAndHats) {
  PaintRegistry::Table paints;
  for (const char* key : {"p001", "p005", "p024", "p901"}) {
    paints[key] = [] { return std::make_shared<PaintData>(); };
  }
  HatRegistry::Table hats;
  for (const char* key : {"h090", "h091", "h092"}) {
    hats[key] = [] { return std::make_shared<HatData>(); };
  }
  CardRegistry::Table cards;
  cards["c002"] = [] { return std::make_shared<CardData>(); };
  cards["c001"] = [] { return std::make_shared<CardData>(); };
  cards["c063"] = [] { return std::make_shared<CardData>(); };
  cards["c500"] = [] { return std::shared_ptr<CardData>(); };  // not a card: skipped
  CatRegistry::Table cats;
  // File names in the opposite order of the cats' own order.
  cats["aaa"] = [] { return std::make_shared<OrderedCat>("last", 3); };
  cats["bbb"] = [] { return std::make_shared<OrderedCat>("middle", 1); };
  cats["ccc"] = [] { return std::make_shared<OrderedCat>("first", 0); };

  GameData registry;
  registry.load_defs({cards, paints, hats, cats});

  EXPECT_EQ(registry.card_defs.keys(), (std::vector<std::string>{"c001", "c002"}));
  EXPECT_EQ(registry.card_defs.get("c001")->key, "c001");
  EXPECT_EQ(registry.paint_defs.keys(), (std::vector<std::string>{"p001", "p901"}));
  EXPECT_EQ(registry.hat_defs.keys(), (std::vector<std::string>{"h090", "h092"}));
  EXPECT_EQ(registry.hat_defs.get("h092")->key, "h092");
  EXPECT_EQ(registry.cat_defs.keys(), (std::vector<std::string>{"first", "middle", "last"}));
}

TEST_F(RegistryTest, UnknownKeysLogTheirTagAndGiveNothing) {
  EXPECT_EQ(CardData::from_key("c063"), nullptr);
  EXPECT_EQ(HatData::from_key("h091"), nullptr);
  EXPECT_EQ(PaintData::from_key("p005"), nullptr);
  EXPECT_EQ(logged,
            (std::vector<std::string>{"[card_data] c063 not found", "[hat_data] h091 not found",
                                      "[paint_data] p005 not found"}));
}

}  // namespace
