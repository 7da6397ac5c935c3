// The content registry: walk orders, the definitions dropped from play, and start-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/content/game_data.h"
#include "support/content_fixture.h"

namespace {

using RegistryTest = ContentTest;

template <class T>
bool map_has(const DefinitionMap<T>& map, const std::string& key) {
  return map.has(key);
}

TEST_F(RegistryTest, CardsWalkInKeyOrderWithTheFourRetiredKeysGone) {
  const auto keys = game_data().card_defs.keys();
  // Stops the test here if the list is empty, since front() and back() on an empty vector are
  // undefined.
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "c001");
  // Keys are one letter and three digits, so sorting them as text also sorts them by number.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  for (const char* retired : {"c062", "c063", "c064", "c065"}) {
    EXPECT_FALSE(game_data().card_defs.has(retired)) << retired;
  }
  // The trash group comes after the last numbered card.
  const auto c149 = std::find(keys.begin(), keys.end(), "c149");
  const auto c901 = std::find(keys.begin(), keys.end(), "c901");
  // Both searches must succeed first, because a missing key would give end() and make the
  // comparison of positions meaningless.
  ASSERT_NE(c149, keys.end());
  ASSERT_NE(c901, keys.end());
  EXPECT_LT(c149, c901);
  EXPECT_EQ(keys.back(), "c905");
}

TEST_F(RegistryTest, EveryDefinitionTakesItsKeyFromItsRegistration) {
  for (const auto& entry : game_data().card_defs) {
    EXPECT_EQ(entry.prototype->key, entry.key);
    // A fresh card takes it from the registry too, its constructor writes none.
    EXPECT_EQ(game_data().card_defs.create(entry.key)->key, entry.key);
    EXPECT_EQ(CardData::from_key(entry.key)->key, entry.key);
    // Called directly, the factory gives a card without a key. The key is therefore written by the
    // registry, and code that bypasses create or from_key would get a nameless card.
    EXPECT_TRUE(entry.factory()->key.empty()) << entry.key;
  }
  for (const auto& entry : game_data().cat_defs) EXPECT_EQ(entry.prototype->key, entry.key);
}

TEST_F(RegistryTest, PrototypesNeverEnterPlay) {
  CardDataPtr card = CardData::from_key("c001");
  ASSERT_TRUE(card);
  // Were this the prototype itself, its payout would now be 1 + 4 = 5 and later cards made from
  // the definition could be affected.
  card->money_payout_add(4);
  EXPECT_NE(card.get(), game_data().card_defs.get("c001"));
  EXPECT_EQ(game_data().card_defs.get("c001")->money_payout, 1);
}

TEST_F(RegistryTest, CatsWalkInTheirOrder) {
  // This is not alphabetical order, so a walk sorted by key would fail here.
  EXPECT_EQ(game_data().cat_defs.keys(), (std::vector<std::string>{"orange", "grumpy", "wizard"}));
}

// Fixture tables: what the registry does with what it finds, whatever the catalogue holds.
class OrderedCat : public CatData {
 public:
  // Writes no key, so the picture path checked below has to come from the key given at
  // registration.
  explicit OrderedCat(int cat_order) {
    order = cat_order;
    textures_set(false);
  }
};

// Builds a factory that makes a new object on each call. The flag is captured by value because the
// factory runs later, inside load_defs, when the parameter is gone.
template <class T>
typename DefinitionRegistry<T>::Factory made(bool out_of_play = false) {
  return [out_of_play] {
    auto definition = std::make_shared<T>();
    definition->out_of_play = out_of_play;
    return definition;
  };
}

TEST_F(RegistryTest, DropsTheDefinitionsThatSayTheyAreOutOfPlay) {
  PaintRegistry::Table paints;
  paints["p001"] = made<PaintData>();
  paints["p005"] = made<PaintData>(true);
  paints["p024"] = made<PaintData>(true);
  paints["p901"] = made<PaintData>();
  HatRegistry::Table hats{
      {"h090", made<HatData>()}, {"h091", made<HatData>(true)}, {"h092", made<HatData>()}};
  CardRegistry::Table cards;
  // c002 is entered before c001, yet keys() must list c001 first.
  cards["c002"] = made<CardData>();
  cards["c001"] = made<CardData>();
  cards["c063"] = made<CardData>(true);
  cards["c500"] = [] { return std::shared_ptr<CardData>(); };  // not a card: skipped
  CatRegistry::Table cats;
  // File names in the opposite order of the cats' own order.
  cats["aaa"] = [] { return std::make_shared<OrderedCat>(3); };
  // With orders 3, 1 and 0 for aaa, bbb and ccc, the walk must be ccc, bbb, aaa, the reverse of
  // the key order.
  cats["bbb"] = [] { return std::make_shared<OrderedCat>(1); };
  cats["ccc"] = [] { return std::make_shared<OrderedCat>(0); };

  // A separate registry keeps these tables out of game_data().
  GameData registry;
  registry.load_defs({cards, paints, hats, cats});

  EXPECT_EQ(registry.card_defs.keys(), (std::vector<std::string>{"c001", "c002"}));
  EXPECT_EQ(registry.card_defs.get("c001")->key, "c001");
  // get reads the prototype and create makes a new object; both paths have to carry the key, so
  // both are checked for cards and hats.
  EXPECT_EQ(registry.card_defs.create("c002")->key, "c002");
  EXPECT_EQ(registry.paint_defs.keys(), (std::vector<std::string>{"p001", "p901"}));
  EXPECT_EQ(registry.paint_defs.create("p901")->key, "p901");
  EXPECT_EQ(registry.hat_defs.keys(), (std::vector<std::string>{"h090", "h092"}));
  EXPECT_EQ(registry.hat_defs.get("h092")->key, "h092");
  EXPECT_EQ(registry.hat_defs.create("h090")->key, "h090");
  // Cats walk in their order and are known by their registration; their folder's pictures
  // follow that key.
  EXPECT_EQ(registry.cat_defs.keys(), (std::vector<std::string>{"ccc", "bbb", "aaa"}));
  EXPECT_EQ(registry.cat_defs.get("bbb")->key, "bbb");
  EXPECT_EQ(registry.cat_defs.get("bbb")->cat_texture_normal, "cats/images/bbb/bbb.png");
}

// Each type looks in its own definitions and logs under its own tag, one line per miss in call
// order. The result is null, so a caller with an uncertain key must check it before use.
TEST_F(RegistryTest, UnknownKeysLogTheirTagAndGiveNothing) {
  EXPECT_EQ(CardData::from_key("c063"), nullptr);
  EXPECT_EQ(HatData::from_key("h091"), nullptr);
  EXPECT_EQ(PaintData::from_key("p005"), nullptr);
  EXPECT_EQ(logged,
            (std::vector<std::string>{"[card_data] c063 not found", "[hat_data] h091 not found",
                                      "[paint_data] p005 not found"}));
}

}  // namespace
