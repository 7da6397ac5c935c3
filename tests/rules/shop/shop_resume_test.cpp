// The shop resumed from the run file: the same offers, prices and rules, a bought pack opened
// again with the same sets, damaged room data, and generator values beyond a double's reach.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "rules/shop/shop_fixture.h"

namespace {

using engine::Json;

// Names each set by its first card's key, so two openings can be compared without comparing card
// objects. An empty set gives "" and keeps its place, so the positions still match.
std::vector<std::string> set_keys(const std::vector<CardList>& sets) {
  std::vector<std::string> keys;
  for (const CardList& set : sets) keys.push_back(set.empty() ? "" : set.front()->key);
  return keys;
}

class ShopResumeTest : public ShopTest {
 protected:
  // The game quits and the run is read back from its file, as Continue does.
  void relaunch() {
    // The step must come before shop_drop(), or the run file would lack the save that shop_save()
    // only queued.
    rules().tree().step(FRAME);  // the deferred save
    shop_drop();
    looks_ = RecordingShopLooks{};
    // A failed ASSERT leaves only this helper, not the test that called it. The shop is not
    // entered here; the caller goes on with resume().
    ASSERT_TRUE(run().game_load());
  }
};

TEST_F(ShopResumeTest, APackBoughtAndLeftOpensAgainTwoSecondsLaterWithTheSameSets) {
  events_watch();
  deck_set("AB");
  hat_add("h_yes", true);
  enter();
  shop().booster_purchase_pressed(*shop().boosters[1]);
  const auto sets = set_keys(looks_.opened_sets);
  ASSERT_FALSE(sets.empty());
  // Taken after the purchase, so the paints and the unopened pack can be compared with what the
  // resumed shop holds.
  const Json offers = run().room_data;
  shop_drop();  // quit during the opening, without another save
  looks_ = RecordingShopLooks{};
  ASSERT_TRUE(run().game_load());
  EXPECT_EQ(run().room, GameRoom::SHOP);
  journal_.clear();

  resume();
  EXPECT_TRUE(shop().animation_playing);
  EXPECT_EQ(journal_, Journal{});  // neither SHOP_START nor the entry hooks again
  // The opening has to land between the 38th and the 40th frame after the resume: nothing is shown
  // at 38, and the same sets are at 40.
  frames(38);
  EXPECT_TRUE(looks_.opened_sets.empty());
  frames(2);
  EXPECT_EQ(set_keys(looks_.opened_sets), sets);
  EXPECT_EQ(shop().booster_opening, shop().boosters[1]);
  shop().booster_cards_taken(looks_.opened_sets[0]);
  EXPECT_FALSE(shop().animation_playing);
  // Two cards from deck_set("AB") plus the two of the set taken.
  EXPECT_EQ(run().deck.size(), 4u);
  // The other offers came back as they were.
  EXPECT_EQ(run().room_data["paint_items"], offers["paint_items"]);
  EXPECT_EQ(run().room_data["boosters"][0], offers["boosters"][0]);
}

TEST_F(ShopResumeTest, AFreeRerollAndANoneRuleSurviveAResume) {
  enter();
  // A saved 0 is a real price and must not be mistaken for a missing one, which would fall back to
  // the rule's 5.
  shop().reroll_price_set(0);
  shop().turn_increase_repeated_purchase = Shop::RepeatedPurchase::NONE;
  shop().shop_save();
  relaunch();
  resume();
  EXPECT_EQ(shop().reroll_price, 0);
  // NONE has the value 0, so the rule too must be told apart from an absent field. It hides the
  // service as well as disabling it.
  EXPECT_EQ(shop().turn_increase_repeated_purchase, 0);
  EXPECT_FALSE(looks_.shown.turn_increase.visible);
  EXPECT_TRUE(looks_.shown.turn_increase.disabled);
}

// Plays the same visit twice, once with a relaunch before the reroll and once straight through,
// and compares the whole room data. That includes the shop's generator seed and state, so one draw
// too many or too few on resuming would show even if the offers happened to match.
TEST_F(ShopResumeTest, AResumedShopDrawsWhatItWouldHaveDrawnWithoutThePause) {
  enter();
  shop().shop_save();
  relaunch();
  resume();
  shop().reroll();
  frames(7);
  const Json resumed = run().room_data;

  // The same visit, never left.
  shop_drop();
  run().game_delete();
  // Both visits must start from the same generator seed and empty room data, or the comparison
  // would mean nothing.
  ShopTest::run().rng.set_seed(7);
  run().room_data = Json::object();
  looks_ = RecordingShopLooks{};
  enter();
  shop().reroll();
  frames(7);
  EXPECT_EQ(run().room_data, resumed);
}

// Each damaged field falls back on its own, while good fields beside it are kept: the first pack
// has a bad count but keeps its price of 12.
TEST_F(ShopResumeTest, DamagedRoomDataGivesDefaultsAndLeavesUnknownPaintsOut) {
  run().room = GameRoom::SHOP;
  run().room_data = Json::parse(R"({
    "rng_seed": "seven", "rng_state": -3,
    "boosters": [{"count": "four", "price": 12}, {"purchased": true, "cards_taken": true}],
    "booster_free_purchase": 1e300,
    "paint_items": [{"paint_key": "p_gone", "price": 5}, {"paint_key": "p_c1"},
                    {"paint_key": "p_u1", "price": -9, "purchased": true}],
    "turn_increase": {"price": -4, "count": 99999999999999, "repeat": 2},
    "cards_remove": {"price": "cheap", "repeat": 1e30},
    "reroll": 7,
    "total_cat_snacks_spent": "lots"
  })");
  // Two earlier purchases make the fallback price 5 * (2 + 1) = 15, which shows that it comes from
  // the run's count and not from a fixed base of 5.
  run().shop_turn_increase = 2;
  deck_set("AB");
  resume();
  frames(40);
  ASSERT_EQ(shop().boosters.size(), 2u);
  EXPECT_EQ(shop().boosters[0]->price, 12);
  // The unknown paint is dropped and the later ones move up, so p_c1 is in slot 0. Its missing
  // price and the -9 of p_u1 both become the base price of their rarity.
  ASSERT_EQ(shop().paint_shop_items.size(), 2u);
  EXPECT_EQ(shop().paint_shop_items[0]->paint_data->key, "p_c1");
  EXPECT_EQ(shop().paint_shop_items[0]->price, run().cat->paint_price_base[0].first);
  EXPECT_EQ(shop().paint_shop_items[1]->price, run().cat->paint_price_base[1].first);
  EXPECT_TRUE(shop().paint_shop_items[1]->purchased);
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) {
                            return e.rfind("[shop]", 0) == 0 &&
                                   e.find("p_gone") != std::string::npos;
                          }),
            1);
  EXPECT_EQ(shop().booster_free_purchase, 0);
  EXPECT_EQ(shop().turn_increase_price, 15);  // the rule, never free
  EXPECT_EQ(shop().turn_increase_count, 0);
  EXPECT_EQ(shop().turn_increase_repeated_purchase, 2);
  EXPECT_EQ(shop().cards_remove_price, 5);
  EXPECT_EQ(shop().cards_remove_repeated_purchase, 0);
  EXPECT_EQ(shop().reroll_price, 5);
  EXPECT_EQ(shop().reroll_repeated_purchase, 0);
  EXPECT_EQ(shop().total_cat_snacks_spent, 0);
  // The second pack is bought with its cards already taken, so the resume must not open it again.
  EXPECT_FALSE(shop().animation_playing);
  // It plays on: the paint offer and the turn increase work.
  shop().paint_pressed(0);
  shop().paint_drag_end(run().deck[0].get());
  EXPECT_TRUE(shop().paint_shop_items[0]->purchased);
  shop().turn_increase();
  EXPECT_EQ(run().turns, 9);

  // A list holding anything but offers is refused whole: no slots, still no crash.
  shop_drop();
  // Unlike an unknown paint key, which loses only its own entry, one element that is not an object
  // empties the whole list, even with a {} beside it.
  run().room_data = Json::parse(R"({"boosters": [1, {}], "paint_items": ["p_c1"]})");
  resume();
  frames(60);
  EXPECT_TRUE(shop().boosters.empty());
  EXPECT_TRUE(shop().paint_shop_items.empty());
}

TEST_F(ShopResumeTest, GeneratorValuesBeyondADoubleKeepTheirDigitsInTheRunFile) {
  // This is 2^53 + 1 and the state is 2^53 + 3. A double holds neither: passing through one would
  // turn the seed into 9007199254740992.
  constexpr std::uint64_t seed = 9007199254740993ULL;
  constexpr std::uint64_t state = 9007199254740995ULL;
  enter();
  run().rng.set_seed(seed);
  run().rng.set_state(state);
  shop().rng.set_seed(seed);
  shop().rng.set_state(state);
  shop().boosters[0]->rng.set_seed(seed);
  shop().boosters[0]->rng.set_state(state);
  // The purchase queues the save that the next step writes. It must not draw from the three
  // generators, since their states are compared with the values just set.
  shop().turn_increase();
  rules().tree().step(FRAME);
  const auto text = engine::file_read_all(run().run_path);
  ASSERT_TRUE(text);
  const Json file = Json::parse(*text);
  // The run's generator is saved at the top level, the shop's in the room data and each pack's in
  // its own entry. Comparing the dumped text catches a number written in floating-point form.
  for (const Json* saved : {&file, &file["room_data"], &file["room_data"]["boosters"][0]}) {
    EXPECT_EQ((*saved)["rng_seed"].dump(), "9007199254740993");
    EXPECT_EQ((*saved)["rng_state"].dump(), "9007199254740995");
  }
  relaunch();
  resume();
  EXPECT_EQ(run().rng.get_state(), state);
  EXPECT_EQ(shop().rng.get_seed(), seed);
  EXPECT_EQ(shop().rng.get_state(), state);
  EXPECT_EQ(shop().boosters[0]->rng.get_state(), state);
}

TEST_F(ShopResumeTest, TheLargestStateLoadsOrIsRefusedButNeverCrashes) {
  enter();
  shop().shop_save();
  rules().tree().step(FRAME);
  std::string text = *engine::file_read_all(run().run_path);
  Json file = Json::parse(text);
  // This is 2^64 - 1, the largest unsigned 64-bit value, which does not fit a signed 64-bit
  // integer.
  file["rng_state"] = 18446744073709551615ULL;
  file["room_data"]["rng_state"] = 18446744073709551615ULL;
  file["room_data"]["boosters"][0]["rng_state"] = 18446744073709551615ULL;
  ASSERT_TRUE(engine::file_write_atomic(run().run_path, file.dump(2) + "\n"));
  shop_drop();
  // Cleared so that the count below covers this load alone.
  errors.clear();
  // Either outcome is accepted: the load succeeds with every digit kept and the shop can still
  // reroll, or it fails with exactly one logged error.
  if (run().game_load()) {
    resume();
    EXPECT_EQ(shop().rng.get_state(), 18446744073709551615ULL);
    EXPECT_EQ(shop().boosters[0]->rng.get_state(), 18446744073709551615ULL);
    shop().reroll();
    frames(7);
  } else {
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) {
                              return e.rfind("[run] fail to open run file: ", 0) == 0;
                            }),
              1);
  }
}

}  // namespace
