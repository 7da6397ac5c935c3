// The hat room's offer without its screen: the three pools, the rarity each offer wants,
// the search from the pool's end, prices and bundle keys in the generator's order, the
// saved offer read back (also from damaged files), the swap, the goal and the usage event.
#include "rules/hat_select/hat_offer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "support/rules_context.h"

namespace {

using Keys = std::vector<std::string>;

// A hat of the test's own, with a chosen rarity, spawn rule and bundles.
class TestHat : public HatData {
 public:
  // Fills the fields that the pool, rarity and bundle rules read. The key is left to the
  // registration, as for the other hats.
  TestHat(Rarity hat_rarity, int hat_spawn, std::vector<CardBundle> bundles) {
    rarity = hat_rarity;
    spawn = hat_spawn;
    card_bundles = std::move(bundles);
  }
};

class HatOfferTest : public RulesTest {
 protected:
  HatOfferTest() {
    // The sink captures this fixture, so it must not stay installed longer than the fixture lives.
    engine::log_sink_set(
        [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    // Starting the run comes first, because the loop below reads its card unlocks.
    run().game_new("orange");
    // Two cards the run may draw, for the bundles.
    for (const std::string& key : run().card_unlocks) {
      const CardData* card = game_data().card_defs.get(key);
      // The first enabled card goes to card_a and the next one to card_b, after which the loop
      // ends.
      if (card && card->spawn != Spawn::DISABLED) (card_a.empty() ? card_a : card_b) = key;
      if (!card_b.empty()) break;
    }
    // One plain hat of each rarity, a disabled one, a unique one, and one whose middle bundle
    // names c999, which yields no known card.
    hat_add("h980", Rarity::COMMON);
    hat_add("h981", Rarity::UNCOMMON);
    hat_add("h982", Rarity::RARE);
    hat_add("h983", Rarity::COMMON, Spawn::DISABLED);
    hat_add("h984", Rarity::COMMON, Spawn::ENABLED | Spawn::UNIQUE);
    hat_add(
        "h985", Rarity::COMMON, Spawn::ENABLED,
        {CardBundle::from_key(card_a), CardBundle::from_key("c999"), CardBundle::from_key(card_b)});
    // Begins with no held hats and only the test's own hats unlocked, so each pool can be
    // predicted.
    run().hats.clear();
    run().hat_unlocks = {"h980", "h981", "h982", "h983", "h984", "h985"};
    run().level = 2;
  }
  // Removes the sink while logged still exists; a line logged later would otherwise be written to
  // a destroyed vector.
  ~HatOfferTest() override { engine::log_sink_set({}); }

  static void hat_add(const std::string& key, Rarity rarity, int spawn = Spawn::ENABLED,
                      std::vector<CardBundle> bundles = {}) {
    // Captures copies, because the registry keeps the factory and calls it after hat_add has
    // returned. The cast to the base type gives it the return type used for hat definitions.
    auto factory = [=] {
      return std::shared_ptr<HatData>(std::make_shared<TestHat>(rarity, spawn, bundles));
    };
    // One object serves as the prototype, and the factory makes further hats.
    game_data().hat_defs.add(key, factory(), factory);
  }
  PlayerRun& run() { return rules_.run(); }
  static Keys keys_of(const std::vector<HatDataPtr>& hats) {
    Keys keys;
    for (const auto& hat : hats) keys.push_back(hat->key);
    return keys;
  }
  // Matches whole lines, so the tag and the wording both have to be exact.
  bool logged_line(const std::string& line) const {
    return std::find(logged.begin(), logged.end(), line) != logged.end();
  }

  std::vector<std::string> logged;
  std::string card_a;
  std::string card_b;
};

TEST_F(HatOfferTest, PoolsByLevelFirstRunSwapAndWhatTheRunHolds) {
  struct Case {
    const char* name;
    int level;
    std::int64_t runs_total;
    bool swap;
    bool hats_unique;
    Keys held;
    Keys pool;
  };
  // Read from the cat, so the cases for the last level follow its number of levels.
  const int last = run().cat->levels;
  // h983 is disabled and appears in no pool. The last level and level 1 of the first run offer
  // fixed hats that are not among the unlocks. When h980 and h984 are held, a cat with unique hats
  // loses both from the pool, while otherwise only h984 goes, as it is marked UNIQUE.
  const Case cases[] = {
      {"last level offers h090 alone", last, 5, false, true, {}, {"h090"}},
      {"the swap room on the last level takes the full pool",
       last,
       5,
       true,
       true,
       {},
       {"h980", "h981", "h982", "h984", "h985"}},
      {"level 1 of the first run", 1, 1, false, true, {}, {"h001", "h005", "h055"}},
      {"level 1 of a later run", 1, 2, false, true, {}, {"h980", "h981", "h982", "h984", "h985"}},
      {"held hats leave a unique pool",
       3,
       4,
       false,
       true,
       {"h980", "h984"},
       {"h981", "h982", "h985"}},
      {"without unique hats only UNIQUE ones leave",
       3,
       4,
       false,
       false,
       {"h980", "h984"},
       {"h980", "h981", "h982", "h985"}},
  };
  // The registry is this test's own: its cat may change.
  auto& cat = const_cast<CatData&>(*run().cat);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for every case, since the cat keeps the value from the case before.
    cat.hats_unique = c.hats_unique;
    run().level = c.level;
    run().hats.clear();
    for (const auto& key : c.held) run().hats.push_back(HatData::from_key(key));
    // Compares the order too: the pool keeps the order of the unlocks and is shuffled only later,
    // by hat_offer_roll.
    EXPECT_EQ(hat_pool(run(), c.swap, c.runs_total), c.pool);
  }
}

TEST_F(HatOfferTest, WantedRarityByLevelModFiveOfferAndRoll) {
  CatData cat;
  // Indexed by the level, and a roll must exceed the entry to be uncommon. Level 3 reads 90, so a
  // roll of 90 stays common and 91 does not.
  cat.hat_roll_uncommon = {100, 100, 96, 90, 80, 70};
  struct Case {
    int level;
    int offer_i;
    int roll;
    bool last;
    Rarity wanted;
  };
  // Levels divisible by five, and the last level, want a rare hat whatever the roll. On levels 3
  // and 4 the middle offer is uncommon even on a roll of 1, while on level 2 it still depends on
  // the roll.
  const Case cases[] = {
      {5, 0, 1, false, Rarity::RARE},       {10, 2, 100, false, Rarity::RARE},
      {3, 1, 1, false, Rarity::UNCOMMON},   {4, 1, 1, false, Rarity::UNCOMMON},
      {3, 0, 90, false, Rarity::COMMON},    {3, 0, 91, false, Rarity::UNCOMMON},
      {3, 2, 91, false, Rarity::UNCOMMON},  {2, 1, 96, false, Rarity::COMMON},
      {2, 1, 97, false, Rarity::UNCOMMON},  {1, 0, 100, false, Rarity::COMMON},
      {12, 0, 71, false, Rarity::UNCOMMON},  // past the table: its last entry (70)
      {7, 0, 1, true, Rarity::RARE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "level " << c.level << " offer " << c.offer_i << " roll " << c.roll);
    EXPECT_EQ(hat_rarity_wanted(cat, c.level, c.offer_i, c.roll, c.last), c.wanted);
  }
}

TEST_F(HatOfferTest, TakingSearchesFromTheEndAndFallsBackToTheLastHat) {
  struct Case {
    Keys pool;
    Rarity wanted;
    std::string taken;
    Keys left;
  };
  // In the first case h980 and h985 are both common and h985 is taken, being nearer the end. In
  // the third no rare hat exists, so the last one goes instead. An empty pool gives an empty key.
  const Case cases[] = {
      {{"h980", "h981", "h985", "h982"}, Rarity::COMMON, "h985", {"h980", "h981", "h982"}},
      {{"h981", "h980", "h982"}, Rarity::UNCOMMON, "h981", {"h980", "h982"}},
      {{"h980", "h985"}, Rarity::RARE, "h985", {"h980"}},
      {{}, Rarity::RARE, "", {}},
  };
  for (const Case& c : cases) {
    // A copy, because taking a hat erases it from the list that is passed in.
    Keys pool = c.pool;
    EXPECT_EQ(hat_pool_take(pool, c.wanted), c.taken);
    EXPECT_EQ(pool, c.left);
  }
}

TEST_F(HatOfferTest, RollDrawsShuffleThenRollAndPriceThenBundlesInThatOrder) {
  run().hat_unlocks = {"h980", "h981", "h982", "h985"};
  run().level = 3;
  engine::RandomNumberGenerator rng;
  rng.set_seed(4242);
  // Copied before the offer is rolled, so the replay below starts from the same state.
  engine::RandomNumberGenerator replay = rng;
  const std::vector<HatDataPtr> offer = hat_offer_roll(run(), rng, 3, false);
  ASSERT_EQ(offer.size(), 3u);

  // The same draws by hand.
  Keys pool = {"h980", "h981", "h982", "h985"};
  // The shuffle has to come first: the hats are then taken from the end of the shuffled pool.
  Utils::array_shuffle_rng(pool, replay);
  for (int i = 0; i < 3; ++i) {
    // Each offer draws its roll even where the level alone may settle the rarity, which keeps the
    // number of draws the same.
    const int roll = static_cast<int>(replay.randi_range(1, 100));
    const std::string key = hat_pool_take(pool, hat_rarity_wanted(*run().cat, 3, i, roll, false));
    EXPECT_EQ(offer[i]->key, key);
    // Uses the rarity of the hat actually taken, which can differ from the wanted one when the
    // pool had none of that kind.
    const Money base = run().cat->hat_price_base[static_cast<std::size_t>(offer[i]->rarity)];
    const auto [low, high] = Utils::hat_price_calc(3, base);
    EXPECT_EQ(offer[i]->price, replay.randi_range(low, high));
    EXPECT_GE(offer[i]->price, low);
    EXPECT_LE(offer[i]->price, high);
  }
  // Bundles are drawn in a second pass, after all three hats have their roll and price. Joining
  // the two loops would hand the numbers out in another order and change what a seed gives.
  for (const auto& hat : offer) {
    Keys bundle;
    for (const CardBundle& card_bundle : hat->card_bundles) {
      // The card is picked before it is looked up, so a bundle that ends up left out still makes
      // its call on the generator.
      const std::string card = card_bundle.card_random(replay);
      if (game_data().card_defs.has(card)) bundle.push_back(card);
    }
    EXPECT_EQ(hat->card_bundle_keys, bundle);
  }
  // Equal states show that the offer drew no number beyond those replayed here.
  EXPECT_EQ(rng.get_state(), replay.get_state());
}

TEST_F(HatOfferTest, BundleThatSummonsNoKnownCardIsLoggedAndLeftOut) {
  run().hat_unlocks = {"h985"};
  engine::RandomNumberGenerator rng;
  rng.set_seed(1);
  const std::vector<HatDataPtr> offer = hat_offer_roll(run(), rng, 3, false);
  ASSERT_EQ(keys_of(offer), (Keys{"h985"})) << "a short pool offers fewer hats";
  // The failed bundle stood between the two good ones; it leaves no gap, and the others keep their
  // order.
  EXPECT_EQ(offer[0]->card_bundle_keys, (Keys{card_a, card_b}));
  EXPECT_TRUE(logged_line("[hat_select] hat h985 failed to summon card bundle"));

  // Three copies of each bundle card, grouped by bundle, so two bundles give six cards.
  const CardList cards = hat_bundle_cards(*offer[0], 3);
  Keys card_keys;
  for (const auto& card : cards) card_keys.push_back(card->key);
  EXPECT_EQ(card_keys, (Keys{card_a, card_a, card_a, card_b, card_b, card_b}));
  EXPECT_NE(cards[0], cards[1]) << "each card is its own";
}

TEST_F(HatOfferTest, EmptyPoolIsLoggedAndBuiltAgainWithTheHatsTheRunHolds) {
  run().hat_unlocks = {"h980", "h981"};
  // The run holds every hat it has unlocked, so the first pool comes out empty.
  run().hats = {HatData::from_key("h980"), HatData::from_key("h981")};
  engine::RandomNumberGenerator rng;
  rng.set_seed(3);
  std::vector<HatDataPtr> offer = hat_offer_roll(run(), rng, 3, false);
  EXPECT_TRUE(logged_line("[hat_select] hat pool is empty"));
  Keys keys = keys_of(offer);
  // The offer is in shuffled order, so it is sorted before it is compared.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (Keys{"h980", "h981"}));

  // Building the pool again cannot help when nothing is unlocked; the roll has to return an empty
  // offer.
  run().hat_unlocks.clear();
  EXPECT_TRUE(hat_offer_roll(run(), rng, 3, false).empty()) << "nothing unlocked: no offer";
}

TEST_F(HatOfferTest, SavedOfferReadsBackTheSameHatsPricesBundlesSwapAndSeeds) {
  run().hat_unlocks = {"h980", "h981", "h982", "h985"};
  engine::RandomNumberGenerator rng;
  rng.set_seed(0xfedcba9876543211ull);  // above 2^63: a double would round it
  const std::vector<HatDataPtr> offer = hat_offer_roll(run(), rng, 3, true);
  const engine::Json saved = hat_offer_room_data(rng, offer, true);
  // The four entries are the seed, the state, the hats and the swap flag.
  EXPECT_EQ(saved.size(), 4u);

  // Goes through text and back, so a number that loses digits in writing or parsing would be
  // noticed.
  const HatOfferSaved read = hat_offer_read(engine::Json::parse(saved.dump()));
  EXPECT_EQ(read.rng_seed, rng.get_seed());
  EXPECT_EQ(read.rng_state, rng.get_state());
  EXPECT_TRUE(read.hat_swap);
  ASSERT_EQ(read.hats.size(), offer.size());
  for (std::size_t i = 0; i < offer.size(); ++i) {
    // Comparing the dictionaries covers all the fields a hat saves, and the check after it shows
    // that reading made new hats.
    EXPECT_EQ(HatData::to_dict(*read.hats[i]), HatData::to_dict(*offer[i]));
    EXPECT_NE(read.hats[i], offer[i]);
  }
}

TEST_F(HatOfferTest, DamagedSavedOffersSkipUnknownKeysAndReadDefaults) {
  struct Case {
    const char* json;
    Keys hats;
    Keys bundle_of_first;
    bool swap;
  };
  // Unknown hats and unknown bundle cards are dropped while their neighbours stay. A value of the
  // wrong type reads as its default: hats given as an object instead of a list yield none, and a
  // swap flag of 1 is not a boolean and so reads false. A document that is not an object gives an
  // empty offer.
  const Case cases[] = {
      {R"({"hat_data": [{"key": "h404", "price": 3}, {"key": "h980", "price": 7}]})",
       {"h980"},
       {},
       false},
      {R"({"hat_data": [{"key": "h985", "card_bundle_keys": ["c404", "c002"]}]})",
       {"h985"},
       {"c002"},
       false},
      {R"({"rng_seed": "x", "rng_state": [1], "hat_data": {"key": "h980"}, "hat_swap": 1})",
       {},
       {},
       false},
      {R"({"hat_data": [5, "h980", {"price": 1}], "hat_swap": true})", {}, {}, true},
      {R"([1, 2])", {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const HatOfferSaved read = hat_offer_read(engine::Json::parse(c.json));
    EXPECT_EQ(keys_of(read.hats), c.hats);
    // With no hat read there is no first bundle to compare.
    if (!read.hats.empty()) {
      EXPECT_EQ(read.hats[0]->card_bundle_keys, c.bundle_of_first);
    }
    EXPECT_EQ(read.hat_swap, c.swap);
  }
}

TEST_F(HatOfferTest, SwapReplacesTheLastHatAndAddsItsCardsGoalIsSetOtherwise) {
  run().hats = {HatData::from_key("h980"), HatData::from_key("h981")};
  const std::size_t deck_before = run().deck.size();
  HatDataPtr chosen = HatData::from_key("h985");
  // Written by hand, so the cards do not depend on a random draw.
  chosen->card_bundle_keys = {"c001"};
  const CardList cards = hat_bundle_cards(*chosen, run().cards_per_match);

  // The chosen hat takes the place of h981, the last one held, which is handed back. The new cards
  // join the deck at once.
  HatDataPtr old = hat_swap_apply(run(), chosen, cards);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->key, "h981");
  EXPECT_EQ(keys_of(run().hats), (Keys{"h980", "h985"}));
  EXPECT_EQ(run().deck.size(), deck_before + cards.size());
  EXPECT_EQ(run().hat_goal, nullptr) << "a swap sets no goal";

  run().hats.clear();
  // With no hat to give up the result is null, and the chosen hat is not added either.
  EXPECT_EQ(hat_swap_apply(run(), chosen, cards), nullptr);
  EXPECT_TRUE(run().hats.empty());

  chosen->price = 321;
  // Outside a swap the run stores the hat as its goal, with the price as the cost. The cards are
  // kept in hat_goal_cards, and comparing the lists compares pointers, so they must be the very
  // same cards.
  hat_goal_set(run(), chosen, cards);
  EXPECT_EQ(run().hat_goal, chosen);
  EXPECT_EQ(run().hat_cost, 321);
  EXPECT_EQ(run().hat_goal_cards, cards);
}

TEST_F(HatOfferTest, SelectedEventNamesTheHatsAndCardsInEnglish) {
  HatDataPtr first = HatData::from_key("h001");
  first->price = 20;
  first->card_bundle_keys = {"c001"};
  HatDataPtr second = HatData::from_key("h005");
  second->price = 31;
  run().level = 4;
  const engine::Json event = hat_selected_event(run(), {first, second}, *second);
  const std::string first_name = content_settings().english_hat_name("h001");
  // An empty name on both sides would let the comparisons below pass without proving anything.
  ASSERT_FALSE(first_name.empty());
  EXPECT_EQ(event["cat"], "orange");
  EXPECT_EQ(event["difficulty"], 0);
  EXPECT_EQ(event["round"], 4);
  // Must hold before the two entries are indexed.
  ASSERT_EQ(event["hats"].size(), 2u);
  EXPECT_EQ(event["hats"][0]["hat_name"], first_name);
  EXPECT_EQ(event["hats"][0]["price"], 20);
  EXPECT_EQ(event["hats"][0]["card_bundle"],
            engine::Json::array({content_settings().english_card_name("c001")}));
  // A hat without bundle cards reports an empty list rather than leaving the field out.
  EXPECT_EQ(event["hats"][1]["card_bundle"], engine::Json::array());
  EXPECT_EQ(event["hat_selected"], content_settings().english_hat_name("h005"));
}

}  // namespace
