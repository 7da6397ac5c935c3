// Entering a new shop: the stock, the hooks in their order, the saved state, the opening's
// tutorial, and leaving.
#include <gtest/gtest.h>

#include <numeric>

#include "rules/shop/shop_fixture.h"

namespace {

using engine::Json;
using Keys = std::vector<std::string>;

// Names come back in iteration order, so comparing the result with a list checks the order of the
// saved keys as well as their presence. The lists below are not alphabetical, so they hold only if
// Json keeps insertion order.
Keys keys_of(const Json& object) {
  Keys keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST_F(ShopTest, Level1EntryGivesTheBudgetToOnePackAndStocksTwoPaints) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    // Dropping the shop makes the next shop() build a fresh one, so no stock carries over from the
    // previous seed.
    shop_drop();
    run().rng.set_seed(seed);
    shop().shop_new();
    ASSERT_EQ(shop().boosters.size(), 3u);
    Money total = 0;
    int with_budget = 0;
    for (const BoosterDataPtr& booster : shop().boosters) {
      total += booster->budget;
      with_budget += booster->budget > 0 ? 1 : 0;
      EXPECT_EQ(booster->rarity, Rarity::COMMON);
      EXPECT_EQ(booster->painted, 0);
    }
    EXPECT_EQ(total, 1) << "seed " << seed;
    // With no negative budget, a sum of 1 and a single positive entry leave only 1, 0, 0 in some
    // order.
    EXPECT_EQ(with_budget, 1) << "seed " << seed;
    ASSERT_EQ(shop().paint_shop_items.size(), 2u);
    for (const PaintOfferPtr& offer : shop().paint_shop_items) {
      ASSERT_TRUE(offer->paint_data);
      // At level 1 the paint rolls ask for a COMMON paint unless they roll 100.
      const auto range = run().cat->paint_price_base[static_cast<int>(offer->paint_data->rarity)];
      EXPECT_GE(offer->price, range.first);
      EXPECT_LE(offer->price, range.second);
    }
    // The fixture defines two COMMON paints, p_c1 and p_c2, so two different keys can be had even
    // when both rolls ask for COMMON.
    EXPECT_NE(shop().paint_shop_items[0]->paint_data->key,
              shop().paint_shop_items[1]->paint_data->key);
  }
}

TEST_F(ShopTest, EntryRaisesShopStartThenTheHatsThenTheCards) {
  events_watch();
  deck_set("AB");
  hat_add("h_yes", true);
  hat_add("h_no", false);
  shop().shop_new();
  // The number is the integer value of UnlockEvent, so renumbering that enum changes this text.
  // Only h_yes gets a "triggered" entry, because h_no answers false; the cards answer true and
  // still add none.
  EXPECT_EQ(journal_, (Journal{"event 4 shop", "h_yes on_shop_enter", "h_yes triggered",
                               "h_no on_shop_enter", "cA on_shop_enter", "cB on_shop_enter"}));
  EXPECT_EQ(run().room, GameRoom::SHOP);
  EXPECT_EQ(shop().turn_increase_price, 5);
  EXPECT_EQ(shop().cards_remove_price, 5);
  EXPECT_EQ(shop().reroll_price, 5);
  EXPECT_EQ(looks_.shown.cat_snacks, 100);
}

TEST_F(ShopTest, EntryPricesCountTheWholeRunAndDoubleFromDifficulty1) {
  run().difficulty = 1;
  run().shop_turn_increase = 10;
  run().shop_cards_remove = 3;
  shop().shop_new();
  // Without the doubling these are 60, 20 and 5. Ten and three earlier purchases raise the first
  // two above their starting 5, while the reroll is merely doubled.
  EXPECT_EQ(shop().turn_increase_price, 120);
  EXPECT_EQ(shop().cards_remove_price, 40);
  EXPECT_EQ(shop().reroll_price, 10);
}

TEST_F(ShopTest, TheSavedStateHoldsExactlyItsKeys) {
  shop().shop_new();
  const Json& data = run().room_data;
  EXPECT_EQ(keys_of(data),
            (Keys{"rng_seed", "rng_state", "card_items", "card_free_purchase", "boosters",
                  "booster_free_purchase", "paint_items", "paint_free_purchase", "turn_increase",
                  "cards_remove", "reroll", "total_cat_snacks_spent"}));
  for (const char* offer : {"turn_increase", "cards_remove", "reroll"})
    EXPECT_EQ(keys_of(data[offer]), (Keys{"price", "count", "purchased", "repeat"})) << offer;
  EXPECT_EQ(data["turn_increase"]["repeat"], -1);
  EXPECT_EQ(keys_of(data["paint_items"][0]), (Keys{"price", "paint_key"}));
  EXPECT_EQ(data["card_items"], Json::array());
  EXPECT_EQ(data["boosters"].size(), 3u);
  EXPECT_EQ(data["rng_seed"].get<std::uint64_t>(), shop().rng.get_seed());
}

TEST_F(ShopTest, TheShopTutorialOpensAfterTheOpeningUntilItIsDone) {
  tutorials_["shop"] = false;
  shop().shop_new();
  // 39 frames of 0.05 s reach 1.95 s and two more reach 2.05 s, so the checks lie on either side
  // of the two-second opening.
  frames(39);
  EXPECT_EQ(std::count(looks_.calls.begin(), looks_.calls.end(), "tutorial shop"), 0);
  frames(2);
  EXPECT_EQ(std::count(looks_.calls.begin(), looks_.calls.end(), "tutorial shop"), 1);
  shop().tutorial_close();
  EXPECT_TRUE(tutorials_["shop"]);
}

TEST_F(ShopTest, ExitIsTakenOnceAndNotWhileAPackOpensOrADragLasts) {
  events_watch();
  deck_set("AB");
  enter();
  int exits = 0;
  shop().shop_exit.connect([&] { ++exits; });
  shop().booster_purchase_pressed(*shop().boosters[0]);
  shop().shop_exit_pressed();
  EXPECT_EQ(exits, 0);
  // The pack has to be closed before the drag starts, so that the second refusal comes from the
  // drag alone.
  shop().booster_dismiss_pressed();
  shop().card_pressed(*run().deck[0]);
  shop().shop_exit_pressed();
  EXPECT_EQ(exits, 0);
  shop().drag_cancel();
  // Clearing here leaves only what the two presses below write: one event, though the exit is
  // pressed twice.
  journal_.clear();
  shop().shop_exit_pressed();
  shop().shop_exit_pressed();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(journal_, (Journal{"event 5 shop"}));
}

TEST_F(ShopTest, EveryPurchaseSoundsTheCoinAtAPitchBetween092And108) {
  deck_set("AB");
  enter();
  run().cat_snacks = 1000;
  for (int i = 0; i < 6; ++i) shop().turn_increase();
  // The exact count also shows that the opening itself played no sound. It must hold before the
  // loop, which reads pitches by the index of sounds.
  ASSERT_EQ(looks_.sounds.size(), 6u);
  for (std::size_t i = 0; i < looks_.sounds.size(); ++i) {
    EXPECT_EQ(looks_.sounds[i], "coin_spent");
    EXPECT_GE(looks_.pitches[i], 0.92);
    EXPECT_LE(looks_.pitches[i], 1.08);
  }
}

}  // namespace
