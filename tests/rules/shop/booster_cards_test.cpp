// Drawing a booster pack's card sets from its pools, and painting them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "rules/shop/booster_fixture.h"

namespace {

using Keys = std::vector<std::string>;

// Registers a few card and paint definitions, shapes a pack by hand and checks the sets
// cards_generate draws from them. A pack without types draws from one pool; a pack with two types
// has a pool for each. A drawn key leaves its pool, so a small pool can run dry, which shows up in
// `errors` through the fixture's log sink. budget_setup is not called here, so rarity, count,
// types and paint are exactly what the test passes in.
class BoosterCardsTest : public BoosterTest {
 protected:
  // A pack of the given shape on a seeded generator, set up by hand.
  BoosterData pack(Rarity rarity, int count, Keys types = {}, int painted = 0,
                   std::uint64_t seed = 5) {
    BoosterData booster = pack_seeded(seed);
    booster.rarity = rarity;
    booster.count = count;
    booster.type_keys = std::move(types);
    booster.painted = painted;
    return booster;
  }
  bool error_logged(const std::string& line) const {
    return std::count(errors.begin(), errors.end(), line) > 0;
  }
};

TEST_F(BoosterCardsTest, PoolHoldsOnlyUnlockedSpawningCardsOfTheRarityAndType) {
  card_def_add("c980", Rarity::COMMON, {"t_fruit"});
  card_def_add("c981", Rarity::UNCOMMON, {"t_fruit", "t_tool"});
  card_def_add("c982", Rarity::RARE, {"t_fruit"});
  card_def_add("c983", Rarity::EXOTIC, {"t_fruit"});
  card_def_add("c984", Rarity::TRASH, {"t_fruit"});
  card_def_add("c985", Rarity::COMMON, {"t_fruit"}, Spawn::DISABLED);
  card_def_add("c986", Rarity::COMMON, {"t_fruit"}, Spawn::ENABLED, false);
  card_def_add("c987", Rarity::COMMON, {"t_tool"});
  struct Case {
    Rarity rarity;
    Keys types;
    Keys pool;
  };
  // A pack draws cards of its own rarity and of the next one up: COMMON with UNCOMMON, UNCOMMON
  // with RARE. c985 is left out for its disabled spawn and c986 because it is not unlocked. c981
  // lists t_tool second and still belongs to the pool of a pack with the single type t_tool.
  const Case cases[] = {
      {Rarity::COMMON, {}, {"c980", "c981", "c987"}},
      {Rarity::UNCOMMON, {}, {"c981", "c982"}},
      {Rarity::COMMON, {"t_fruit"}, {"c980", "c981"}},
      {Rarity::UNCOMMON, {"t_tool"}, {"c981"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.pool));
    std::set<std::string> drawn;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      errors.clear();
      // Asking for as many sets as the pool has cards forces the draw to empty it, so a card
      // wrongly in or out of the pool changes the keys.
      BoosterData booster = pack(c.rarity, static_cast<int>(c.pool.size()), c.types, 0, seed);
      const auto sets = booster.cards_generate();
      Keys keys = set_keys(sets);
      std::sort(keys.begin(), keys.end());
      // The whole pool, each key once.
      EXPECT_EQ(keys, c.pool);
      // Using up the pool exactly is no error; a message comes when a set is still wanted.
      EXPECT_TRUE(errors.empty());
    }
  }
}

TEST_F(BoosterCardsTest, SetsAreFreshCardsAsManyAsAMatchNeeds) {
  card_def_add("c980", Rarity::COMMON);
  card_def_add("c981", Rarity::COMMON);
  rules_.run().cards_per_match = 3;
  BoosterData booster = pack(Rarity::COMMON, 2);
  const auto sets = booster.cards_generate();
  ASSERT_EQ(sets.size(), 2u);
  for (const auto& set : sets) {
    ASSERT_EQ(set.size(), 3u);
    // The cards of a set share their key but are separate objects, also separate from the
    // registered definition. Paint and payout are kept on the card, so a shared object would carry
    // a change over to its twins.
    EXPECT_EQ(set[0]->key, set[2]->key);
    EXPECT_NE(set[0], set[1]);
    EXPECT_NE(set[0].get(), game_data().card_defs.get(set[0]->key));
  }
}

TEST_F(BoosterCardsTest, CommonCardsAreThreeTimesAsLikelyInACommonPack) {
  card_def_add("c980", Rarity::COMMON);
  card_def_add("c981", Rarity::UNCOMMON);
  int common = 0;
  const int packs = 4000;
  for (int seed = 1; seed <= packs; ++seed) {
    BoosterData booster = pack(Rarity::COMMON, 1, {}, 0, static_cast<std::uint64_t>(seed) * 31);
    // Each pack holds one set, so this counts the packs that drew c980. With weights of 3 to 1 its
    // share is 3 / (3 + 1) = 0.75.
    common += booster.cards_generate().front().front()->key == "c980";
  }
  EXPECT_NEAR(static_cast<double>(common) / packs, 0.75, 0.03);
}

TEST_F(BoosterCardsTest, ShortPoolGivesFewerSetsAndSaysSo) {
  card_def_add("c980", Rarity::COMMON);
  card_def_add("c981", Rarity::COMMON);
  BoosterData booster = pack(Rarity::COMMON, 4);
  // The pack does not repeat a key to reach its count: four sets wanted from two cards give two
  // sets.
  EXPECT_EQ(booster.cards_generate().size(), 2u);
  EXPECT_EQ(errors, (Keys{"[booster] exhausted all pools after generated 2/4 set of tiles"}));
}

TEST_F(BoosterCardsTest, MixedPackGivesEachTypeASetAndNoKeyTwice) {
  card_def_add("c980", Rarity::COMMON, {"t_fruit"});
  card_def_add("c981", Rarity::COMMON, {"t_fruit"});
  card_def_add("c982", Rarity::COMMON, {"t_fruit"});
  card_def_add("c983", Rarity::COMMON, {"t_tool"});
  card_def_add("c984", Rarity::COMMON, {"t_animal"});
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    errors.clear();
    BoosterData booster = pack(Rarity::COMMON, 3, {"t_tool", "t_fruit"}, 0, seed);
    const Keys keys = set_keys(booster.cards_generate());
    ASSERT_EQ(keys.size(), 3u);
    // Each type is given one set before the rest is filled, so c983 is certain to be there
    // although t_fruit has three cards. The third set must then be another fruit card, as the tool
    // pool is empty by then.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "c983"), 1) << "the tool pool's one card";
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 3u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "c984"), 0);
    // Once the tool pool is dry and picked, it is dropped with a message; the pack is full.
    for (const auto& line : errors) EXPECT_EQ(line, "[booster] t_tool pool not big enough");
  }
}

TEST_F(BoosterCardsTest, CardOfBothTypesGoesOnlyIntoThePoolOfItsOwnFirstType) {
  // c980 lists t_tool first, so the pack's t_fruit pool stays empty.
  card_def_add("c980", Rarity::COMMON, {"t_tool", "t_fruit"});
  // The card's own order decides, not the pack's: t_fruit comes first in the pack, yet c980 goes
  // to t_tool. The pack is still full, with its one set from the t_tool pool.
  BoosterData booster = pack(Rarity::COMMON, 1, {"t_fruit", "t_tool"});
  EXPECT_EQ(set_keys(booster.cards_generate()), (Keys{"c980"}));
  EXPECT_TRUE(error_logged("[booster] t_fruit pool not big enough"));
}

TEST_F(BoosterCardsTest, MixedPackCutsToItsCount) {
  card_def_add("c980", Rarity::COMMON, {"t_fruit"});
  card_def_add("c981", Rarity::COMMON, {"t_tool"});
  BoosterData booster = pack(Rarity::COMMON, 1, {"t_fruit", "t_tool"});
  // One set for each type would make two, so the result is cut to the count of 1. Which type stays
  // is left open.
  EXPECT_EQ(booster.cards_generate().size(), 1u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(BoosterCardsTest, TwoEmptyTypePoolsAreEachLoggedTwiceAndThePackIsEmpty) {
  card_def_add("c980", Rarity::COMMON, {"t_animal"});
  BoosterData booster = pack(Rarity::COMMON, 3, {"t_sky", "t_hero"});
  EXPECT_TRUE(booster.cards_generate().empty());
  std::map<std::string, int> counts;
  // Lines are counted and not compared in order, since just the closing summary has a fixed place.
  // Two lines for each of the two pools and one summary make five in all.
  for (const auto& line : errors) ++counts[line];
  EXPECT_EQ(counts, (std::map<std::string, int>{
                        {"[booster] t_sky pool not big enough", 2},
                        {"[booster] t_hero pool not big enough", 2},
                        {"[booster] exhausted all pools after generated 0/3 set of tiles", 1}}));
  EXPECT_EQ(errors.back(), "[booster] exhausted all pools after generated 0/3 set of tiles");
}

TEST_F(BoosterCardsTest, PaintedPackPaintsTheLastCardOfEverySetAndRunsThePaintsOnAdd) {
  card_def_add("c980", Rarity::COMMON);
  card_def_add("c981", Rarity::COMMON);
  card_def_add("c982", Rarity::COMMON);
  paint_def_add("p980", Rarity::COMMON);
  paint_def_add("p981", Rarity::RARE);
  paint_def_add("p982", Rarity::EXOTIC);
  paint_def_add("p983", Rarity::TRASH);
  paint_def_add("p984", Rarity::COMMON, Spawn::DISABLED);
  std::set<std::string> paints;
  // 100 packs of three sets give 300 painted cards, enough for each paint in the pool to turn up.
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    BoosterData booster = pack(Rarity::COMMON, 3, {}, 1, seed);
    for (const auto& set : booster.cards_generate()) {
      ASSERT_EQ(set.size(), 2u);
      EXPECT_EQ(set[0]->paint, nullptr);
      ASSERT_NE(set[1]->paint, nullptr);
      paints.insert(set[1]->paint->key);
      // BookingPaint adds 2 each time it is put on, so a second call would show as 4 and a missing
      // one as 0.
      EXPECT_EQ(set[1]->money_payout, 2) << "the paint's on_add ran once";
      EXPECT_NE(set[1]->paint.get(), game_data().paint_defs.get(set[1]->paint->key));
    }
  }
  // In a COMMON pack both COMMON and RARE paints are drawn, while EXOTIC, TRASH and disabled ones
  // stay out.
  EXPECT_EQ(paints, (std::set<std::string>{"p980", "p981"}));
}

TEST_F(BoosterCardsTest, UnpaintedPackHasNoPaint) {
  card_def_add("c980", Rarity::COMMON);
  paint_def_add("p980", Rarity::COMMON);
  BoosterData booster = pack(Rarity::COMMON, 1);
  const auto sets = booster.cards_generate();
  // A paint is registered, so the cards are plain because `painted` is 0 and not for want of a
  // paint.
  for (const auto& card : sets.front()) EXPECT_EQ(card->paint, nullptr);
}

}  // namespace
