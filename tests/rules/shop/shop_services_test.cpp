// The turn increase, the card removal with its holding slots and the deck's regrouping, and
// the reroll.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/shop/shop_fixture.h"

namespace {

// In these tests the run's counters and difficulty are set before enter(), because the prices read
// right after it already depend on them, while the shop's repeat rules are set after it.
class ShopServicesTest : public ShopTest {
 protected:
  // Drags a card to the removal area: -1 stands for no paint under the pointer, and true for being
  // over the area. With a paint there as well, the paint would take the drop.
  void drop(const CardDataPtr& card) {
    shop().card_pressed(*card);
    shop().card_drag_end(-1, true);
  }
  // Empty holding slots stay in the list as null, so its size does not tell how many cards are
  // held.
  int held() const {
    return static_cast<int>(std::count_if(shop_->cards_remove_holding.begin(),
                                          shop_->cards_remove_holding.end(),
                                          [](const CardDataPtr& c) { return c != nullptr; }));
  }
};

// --- Turn increase ---

TEST_F(ShopServicesTest, TheEleventhTurnIncreaseCosts60ThenTheNextCosts70) {
  events_watch();
  // Ten earlier purchases put this one on the steeper part of the price rule: 60 now and 70 next,
  // leaving 40 of 100 snacks.
  run().shop_turn_increase = 10;
  enter();
  journal_.clear();
  EXPECT_EQ(shop().turn_increase_price, 60);
  shop().turn_increase();
  EXPECT_EQ(run().turns, 9);
  EXPECT_EQ(run().shop_turn_increase, 11);
  EXPECT_EQ(shop().turn_increase_count, 1);
  EXPECT_TRUE(shop().turn_increase_purchased);
  EXPECT_EQ(shop().turn_increase_price, 70);
  EXPECT_EQ(run().cat_snacks, 40);
  EXPECT_EQ(stat("shop_turn_increase_count"), 1);
  EXPECT_EQ(stat("cat_snack_spent"), 60);
  EXPECT_EQ(journal_, (Journal{"event 10 shop"}));
  EXPECT_EQ(run().room_data["turn_increase"]["price"], 70);
  // The description names the run's turns now.
  EXPECT_NE(looks_.shown.turn_increase.desc.find('9'), std::string::npos);
}

TEST_F(ShopServicesTest, ACappedTurnIncreaseIsDisabledAfterItsCount) {
  enter();
  // Two purchases are allowed. They cost 5 + 10, so money is still plentiful when the service is
  // disabled, and too_dear must stay false: the cap is the reason, not the price.
  shop().turn_increase_repeated_purchase = 2;
  shop().turn_increase();
  shop().money_update();
  EXPECT_FALSE(looks_.shown.turn_increase.disabled);
  shop().turn_increase();
  shop().money_update();
  EXPECT_TRUE(looks_.shown.turn_increase.disabled);
  EXPECT_FALSE(looks_.shown.turn_increase.too_dear);
}

TEST_F(ShopServicesTest, ARefusedTurnIncreaseSellsNothing) {
  enter();
  const int turns = run().turns;
  // The first call is refused by the rule, the second by being one snack short. Both go straight
  // to turn_increase(), so the refusal has to be made there and not just by a disabled button.
  shop().turn_increase_repeated_purchase = Shop::RepeatedPurchase::NONE;
  shop().turn_increase();
  shop().turn_increase_repeated_purchase = Shop::RepeatedPurchase::INFINITE;
  run().cat_snacks = shop().turn_increase_price - 1;
  shop().turn_increase();
  EXPECT_EQ(run().turns, turns);
  EXPECT_EQ(run().cat_snacks, shop().turn_increase_price - 1);
  EXPECT_EQ(shop().turn_increase_count, 0);
}

// --- Holding and removing ---

TEST_F(ShopServicesTest, OneDropFillsTheOnlySetAndAnotherKeyStartsOver) {
  deck_set("AABB");
  enter();
  // The dropped card takes the first slot, and its only partner in the deck fills the second
  // without another drag.
  drop(run().deck[1]);
  EXPECT_EQ(shop().cards_remove_holding, (CardList{run().deck[1], run().deck[0]}));
  EXPECT_TRUE(shop().cards_remove_holding_full);
  EXPECT_NE(looks_.prompt.find('0'), std::string::npos);
  // A card with another key replaces the held pair instead of being refused. Only the partner, in
  // slot 1, flies in; the dropped card is already there.
  drop(run().deck[2]);
  EXPECT_EQ(shop().cards_remove_holding, (CardList{run().deck[2], run().deck[3]}));
  EXPECT_EQ(std::count(looks_.calls.begin(), looks_.calls.end(), "hold 1 cB flies"), 1);
}

TEST_F(ShopServicesTest, TheSameCardDroppedTwiceFillsOneSlotAndRemoveDoesNothing) {
  deck_set("AAAABB");
  enter();
  // With four cards of this key the partner is a choice, so one drop fills one slot and the prompt
  // still asks for 1 more.
  drop(run().deck[0]);
  drop(run().deck[0]);
  EXPECT_EQ(held(), 1);
  EXPECT_FALSE(shop().cards_remove_holding_full);
  EXPECT_NE(looks_.prompt.find('1'), std::string::npos);
  // With a slot still empty this must change nothing: no card leaves the deck and nothing is paid.
  shop().cards_remove();
  EXPECT_EQ(run().deck.size(), 6u);
  EXPECT_EQ(run().cat_snacks, 100);
  // Cancel returns the held card.
  shop().cards_remove_holding_return();
  EXPECT_EQ(held(), 0);
}

TEST_F(ShopServicesTest, RemovingTakesTheHeldSetOutAndBooksIt) {
  events_watch();
  deck_set("AABB");
  hat_add("h_yes", true);
  enter();
  journal_.clear();
  // Taken before the removal, since deck positions 0 and 1 name other cards afterwards.
  const CardDataPtr a0 = run().deck[0];
  const CardDataPtr a1 = run().deck[1];
  int removed_signals = 0;
  a0->shop_removed.connect([&] { ++removed_signals; });
  a1->shop_removed.connect([&] { ++removed_signals; });
  drop(a0);
  shop().cards_remove();
  EXPECT_EQ(deck_keys(), "BB");
  EXPECT_EQ(shop().deck_cards, run().deck);
  EXPECT_EQ(removed_signals, 2);
  // The hook reaches the cards left in the deck, then the hats, with the number of cards removed;
  // the removed cards do not get it.
  EXPECT_EQ(journal_,
            (Journal{"cB on_shop_cards_remove 2", "cB on_shop_cards_remove 2",
                     "h_yes on_shop_cards_remove 2", "h_yes triggered", "event 11 shop"}));
  EXPECT_EQ(run().cat_snacks, 95);
  // This counts removals, not cards: one purchase took two cards, so it is 1 while the statistic
  // for cA below is 2. It also sets the next price, 10.
  EXPECT_EQ(run().shop_cards_remove, 1);
  EXPECT_EQ(shop().cards_remove_price, 10);
  EXPECT_EQ(profile().stat_get("shop_cards_removed", "orange")["cA"], 2);
  EXPECT_EQ(stat("shop_cards_remove_count"), 1);
  EXPECT_FALSE(shop().cards_remove_holding_full);
  EXPECT_EQ(std::count(looks_.sounds.begin(), looks_.sounds.end(), "litter"), 1);
}

TEST_F(ShopServicesTest, TheDeckStaysGroupedInSetsAfterARemoval) {
  struct Case {
    const char* deck;
    std::vector<int> dropped;  // deck positions, in the order dropped
    const char* after;
    bool sorted;  // fell back to sorting by key
  };
  // In the first case dropping positions 0 and 4 leaves A BB A CC, so the two lone A cards must be
  // brought together again. The last two cases both end as BBCC, and only the logged error tells
  // that the last one went through the sort.
  const Case cases[] = {
      {"AABBAACC", {0, 4}, "AABBCC", false},
      {"AABBAACC", {4, 5}, "AABBCC", false},
      {"ABABCC", {0, 2}, "BBCC", false},
      {"BABACC", {1, 3}, "BBCC", true},
  };
  for (const Case& c : cases) {
    shop_drop();
    run().deck.clear();
    // The count is reset along with the deck so that every case starts at the first removal's
    // price, and the errors so that the fallback line is counted per case.
    run().shop_cards_remove = 0;
    errors.clear();
    deck_set(c.deck);
    enter();
    // Held cards stay in the deck until cards_remove(), so the listed positions remain valid from
    // one drop to the next.
    for (int position : c.dropped) drop(run().deck[static_cast<std::size_t>(position)]);
    ASSERT_TRUE(shop().cards_remove_holding_full) << c.deck;
    shop().cards_remove();
    EXPECT_EQ(deck_keys(), c.after) << c.deck;
    EXPECT_EQ(shop().deck_cards, run().deck) << c.deck;
    const bool logged =
        std::count(errors.begin(), errors.end(), "[shop] cards remove fallback to deck sort") == 1;
    EXPECT_EQ(logged, c.sorted) << c.deck;
  }
}

TEST_F(ShopServicesTest, RemovalWithRerollRuleWaitsForTheNextReroll) {
  deck_set("AABBCC");
  enter();
  // One removal is allowed per reroll. After the first, a drop is ignored until the reroll has
  // finished; then a single B fills both slots, being one of a pair.
  shop().cards_remove_repeated_purchase = Shop::RepeatedPurchase::INFINITE_WITH_REROLL;
  drop(run().deck[0]);
  shop().cards_remove();
  EXPECT_TRUE(shop().cards_remove_disabled);
  drop(run().deck[0]);
  EXPECT_EQ(held(), 0);  // a disabled removal holds nothing
  shop().reroll();
  frames(7);
  EXPECT_FALSE(shop().cards_remove_disabled);
  drop(run().deck[0]);
  EXPECT_EQ(held(), 2);
}

// --- Reroll ---

TEST_F(ShopServicesTest, BelowDifficulty4ARerollRestocksEverythingPaintsFirst) {
  events_watch();
  run().difficulty = 3;
  deck_set("AB");
  hat_add("h_yes", true);
  enter();
  shop().booster_purchase_pressed(*shop().boosters[0]);
  // Dismissing the pack adds no cards, so the deck is still AB when the reroll hooks are checked.
  shop().booster_dismiss_pressed();
  // Copied so that each restocked pack can be checked to be a new object, the bought one included.
  const auto old_boosters = shop().boosters;
  journal_.clear();
  looks_.calls.clear();
  // Refilled after the pack purchase so the reroll's cost stands alone: 5 doubled at difficulty 3
  // is 10, leaving 90, and the next price is 10 * 2 = 20.
  run().cat_snacks = 100;
  shop().reroll();
  EXPECT_TRUE(shop().animation_playing);
  EXPECT_EQ(run().cat_snacks, 90);
  EXPECT_EQ(shop().reroll_price, 20);
  EXPECT_EQ(std::count(looks_.calls.begin(), looks_.calls.end(), "booster_spin"), 3);
  // The new stock arrives only when the animation ends, between the fifth and the seventh frame,
  // so offers must not be read before that.
  frames(5);
  EXPECT_TRUE(shop().animation_playing);
  frames(2);
  EXPECT_FALSE(shop().animation_playing);
  ASSERT_EQ(shop().boosters.size(), 3u);
  for (const BoosterDataPtr& booster : shop().boosters) {
    EXPECT_FALSE(booster->purchased);
    EXPECT_EQ(std::count(old_boosters.begin(), old_boosters.end(), booster), 0);
  }
  const auto first_paint = std::find(looks_.calls.begin(), looks_.calls.end(), "paint_set 0");
  const auto first_pack = std::find(looks_.calls.begin(), looks_.calls.end(), "booster_add");
  // The calls were cleared before the reroll, so the entry's own stocking cannot satisfy this. A
  // missing "paint_set 0" would give end() and fail as well.
  EXPECT_LT(first_paint, first_pack);
  EXPECT_EQ(journal_, (Journal{"cA on_shop_reroll", "cB on_shop_reroll", "h_yes on_shop_reroll",
                               "h_yes triggered", "event 12 shop"}));
  EXPECT_EQ(stat("shop_reroll"), 1);
  EXPECT_EQ(shop().reroll_count, 1);
}

TEST_F(ShopServicesTest, FromDifficulty4BoughtOffersAndTheirBudgetStay) {
  run().difficulty = 4;
  run().level = 9;
  // Enough that no purchase or reroll here is refused for its price.
  run().cat_snacks = 1000;
  deck_set("AB");
  enter();
  const BoosterDataPtr bought = shop().boosters[1];
  shop().booster_purchase_pressed(*bought);
  shop().booster_dismiss_pressed();
  const PaintOfferPtr paint = shop().paint_shop_items[0];
  shop().paint_pressed(0);
  shop().paint_drag_end(run().deck[0].get());
  looks_.calls.clear();
  shop().reroll();
  EXPECT_EQ(std::count(looks_.calls.begin(), looks_.calls.end(), "booster_spin"), 2);
  EXPECT_EQ(std::count(looks_.calls.begin(), looks_.calls.end(), "paint_spin 0"), 0);
  frames(7);
  ASSERT_EQ(shop().boosters.size(), 3u);
  // The kept pack moves from slot 1 to the front and the new ones follow it, whereas a bought
  // paint keeps its own slot.
  EXPECT_EQ(shop().boosters[0], bought);
  EXPECT_EQ(shop().paint_shop_items[0], paint);
  EXPECT_NE(shop().paint_shop_items[1]->paint_data, nullptr);
  // The two new packs had the level's budget less what the bought pack spent.
  Money given = 0;
  for (std::size_t i = 1; i < 3; ++i) given += shop().boosters[i]->budget;
  // At level 9 a bought pack with a budget of 3 would leave at most 6 for the two new packs
  // together.
  EXPECT_LE(given, 9 - bought->budget);
}

TEST_F(ShopServicesTest, AFreeRerollStillCountsButSpendsNothing) {
  events_watch();
  enter();
  shop().reroll_price_set(0);
  journal_.clear();
  shop().reroll();
  frames(7);
  EXPECT_EQ(run().cat_snacks, 100);
  EXPECT_EQ(shop().reroll_count, 1);
  EXPECT_EQ(stat("shop_reroll"), 1);
  EXPECT_EQ(stat("cat_snack_spent"), 0);
  EXPECT_EQ(journal_, (Journal{"event 12 shop"}));
  // The price of 0 holds for one reroll. The next comes from the rule again, and the free one
  // counts: 5 * (1 + 1) = 10.
  EXPECT_EQ(shop().reroll_price, 10);
}

TEST_F(ShopServicesTest, ACappedRerollKeepsItsLastPriceAndDisables) {
  enter();
  shop().reroll_repeated_purchase = Shop::RepeatedPurchase::ONCE;
  shop().reroll();
  frames(7);
  // With no further reroll to sell, the price stays at the 5 just paid instead of moving to 10.
  EXPECT_EQ(shop().reroll_price, 5);
  EXPECT_TRUE(looks_.shown.reroll.disabled);
  // The red price depends on money alone, not on being disabled: 95 snacks cover 5, so it appears
  // only once the snacks drop to 1.
  EXPECT_EQ(looks_.shown.reroll.price_text.find("firebrick"), std::string::npos);
  run().cat_snacks = 1;
  shop().money_update();
  EXPECT_NE(looks_.shown.reroll.price_text.find("[color=firebrick]"), std::string::npos);
}

}  // namespace
