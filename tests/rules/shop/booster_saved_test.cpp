// A booster pack's saved form, and a saved pack that draws the same sets after a resume.
#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "rules/shop/booster_fixture.h"

namespace {

using engine::Json;
using Keys = std::vector<std::string>;

// Writes packs with to_dict, reads them back with from_dict and checks that nothing a later draw
// depends on is lost. The generator's seed and state are part of the saved form, so a pack read
// back continues the same sequence. Fields at their defaults may be left out, and the reader must
// cope with missing or mistyped ones. The last test takes a pack through a saved and reloaded run
// and compares the cards and paints drawn before and after.
class BoosterSavedTest : public BoosterTest {
 protected:
  // Six cards for packs of at most four sets leave a real choice, so equal draws are not forced by
  // a pool that is just big enough.
  BoosterSavedTest() {
    for (const char* key : {"c980", "c981", "c982", "c983", "c984", "c985"}) {
      card_def_add(key, Rarity::COMMON, {"t_fruit"});
    }
    paint_def_add("p980", Rarity::COMMON);
    paint_def_add("p981", Rarity::UNCOMMON);
  }

  // The keys of the sets and the paints of their cards.
  static Keys drawn(const BoosterData::CardSets& sets) {
    // A painted card gives both keys joined, such as "c980p980", and a plain one just "c980", so
    // one comparison covers cards, paints and order.
    Keys keys;
    for (const auto& set : sets) {
      for (const auto& card : set)
        keys.push_back(card->key + (card->paint ? card->paint->key : ""));
    }
    return keys;
  }
};

TEST_F(BoosterSavedTest, FreshPackWritesOnlyTheSixKeys) {
  BoosterData booster = pack_seeded(3);
  Json dict = BoosterData::to_dict(booster);
  Keys keys;
  for (const auto& item : dict.items()) keys.push_back(item.key());
  // The flags, types and paint are not written while they are false, empty or 0. The keys are
  // compared in the order they were written.
  EXPECT_EQ(keys, (Keys{"rng_seed", "rng_state", "rarity", "budget", "count", "price"}));
  EXPECT_EQ(dict["count"], 4);
  EXPECT_EQ(dict["rarity"], 0);
}

TEST_F(BoosterSavedTest, EveryFieldComesBack) {
  BoosterData booster = pack_seeded(3);
  booster.budget_setup(12);
  // Set by hand after the budget is spent, so that the optional entries are written too, whatever
  // the seed bought.
  booster.rarity = Rarity::UNCOMMON;
  booster.purchased = true;
  booster.cards_taken = true;
  booster.type_keys = {"t_fruit", "t_tool"};
  booster.painted = 1;
  const Json dict = BoosterData::to_dict(booster);
  EXPECT_EQ(dict["purchased"], true);
  EXPECT_EQ(dict["types"], Json::parse(R"(["t_fruit", "t_tool"])"));
  EXPECT_EQ(dict["painted"], 1);
  BoosterDataPtr read = BoosterData::from_dict(dict);
  EXPECT_EQ(BoosterData::to_dict(*read), dict);
  EXPECT_EQ(read->rng.get_seed(), booster.rng.get_seed());
  EXPECT_EQ(read->rng.get_state(), booster.rng.get_state());
}

TEST_F(BoosterSavedTest, MissingOrMistypedEntriesGiveTheDefaultsOfTheReader) {
  BoosterDataPtr read = BoosterData::from_dict(Json::parse(
      R"({"rarity": "rare", "price": 30.7, "purchased": 1, "types": ["t_fruit", 2],
          "painted": true, "count": 3})"));
  // A mistyped entry counts as missing: a text is no rarity, 1 is no bool and true is no number.
  // The price 30.7 is cut to 30, and one bad element drops the whole type list.
  EXPECT_EQ(read->rarity, Rarity::COMMON);
  EXPECT_EQ(read->price, 30);
  EXPECT_EQ(read->count, 3);
  EXPECT_EQ(read->budget, 0);
  EXPECT_FALSE(read->purchased);
  EXPECT_TRUE(read->type_keys.empty());
  EXPECT_EQ(read->painted, 0);
  // A missing count reads as 0, not as the 4 of a fresh pack.
  EXPECT_EQ(BoosterData::from_dict(Json::object())->count, 0);
}

TEST_F(BoosterSavedTest, SavedPackDrawsTheSameSetsAfterTheRunIsResumed) {
  // A state above 2^53, which a double could not hold.
  BoosterData booster = pack_seeded(0xc0ffee);
  booster.budget_setup(9);
  booster.painted = 1;
  booster.count = 4;
  // Set after budget_setup, which draws from the generator and would move the state on.
  booster.rng.set_state(0xfffffffffffff9d1ull);
  ASSERT_GT(booster.rng.get_state(), 1ull << 53);

  // The shop saves the pack into the run before opening it.
  rules_.run().game_new("orange");
  rules_.run().card_unlocks = {"c980", "c981", "c982", "c983", "c984", "c985"};
  // The pack must be written before cards_generate: drawing moves the generator on, and a pack
  // saved afterwards would go on to other sets.
  rules_.run().room_data["boosters"] = Json::array({BoosterData::to_dict(booster)});
  rules_.run().save();
  const Keys opened = drawn(booster.cards_generate());
  // Four sets of two cards.
  ASSERT_EQ(opened.size(), 8u);

  ASSERT_TRUE(rules_.run().game_load());
  BoosterDataPtr resumed = BoosterData::from_dict(rules_.run().room_data["boosters"][0]);
  EXPECT_EQ(resumed->rng.get_state(), 0xfffffffffffff9d1ull);
  EXPECT_EQ(drawn(resumed->cards_generate()), opened);
}

}  // namespace
