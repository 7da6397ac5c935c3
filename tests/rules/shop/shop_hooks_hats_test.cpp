// The hats that act in the shop: as a visit opens, as a pack is bought, as cards are taken from
// it, as a set of cards is removed and on a reroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/shop/shop_fixture.h"

namespace {

class ShopHooksHatsTest : public ShopTest {
 protected:
  ShopHooksHatsTest() { card_def_add("cU", Rarity::UNCOMMON); }

  // A fresh visit with this hat (and a test hat above it) over a deck of test cards or
  // definitions.
  HatDataPtr visit(const std::string& hat_key, const std::vector<std::string>& deck = {}) {
    shop_drop();
    run().deck.clear();
    run().hats.clear();
    run().cat_snacks = 100;
    for (const std::string& key : deck) run().deck.push_back(CardData::from_key(key));
    HatDataPtr hat = HatData::from_key(hat_key);
    EXPECT_TRUE(hat) << hat_key;
    hat->triggered.connect([this, hat_key] { ++triggers[hat_key]; });
    run().hats.push_back(hat);
    hat_add("h_test");
    triggers.clear();
    enter();
    return hat;
  }
  CardList take(const std::vector<std::string>& keys) {
    CardList taken;
    for (const std::string& key : keys) taken.push_back(CardData::from_key(key));
    const auto pack = std::find_if(shop().boosters.begin(), shop().boosters.end(),
                                   [](const BoosterDataPtr& b) { return !b->purchased; });
    EXPECT_NE(pack, shop().boosters.end());
    shop().booster_purchase_pressed(**pack);
    shop().booster_cards_taken(taken);
    return taken;
  }
  void remove_set_of(const CardDataPtr& card) {
    shop().card_pressed(*card);
    shop().card_drag_end(-1, true);
    ASSERT_TRUE(shop().cards_remove_holding_full);
    shop().cards_remove();
  }
  void reroll() {
    shop().reroll();
    frames(7);
  }

  std::map<std::string, int> triggers;
};

TEST_F(ShopHooksHatsTest, HatsThatActOnTheCardsTaken) {
  struct Case {
    const char* hat;
    std::vector<std::string> taken;
    int triggered;
    // Each card taken ends with this payout over its own, and the run with these turns more.
    Money taken_gain;
    int turns_gain;
  };
  const Case cases[] = {
      // The tycoon gives each card taken one per hat of the stack (itself and the test hat).
      {"h022", {"cA", "cB"}, 1, 2, 0},
      // The stetson adds one turn per taking that holds an uncommon or rare card.
      {"h039", {"cU", "cU"}, 1, 0, 1},
      {"h039", {"cA", "cB"}, 0, 0, 0},
      // The magnifier only remembers.
      {"h060", {"cA"}, 1, 0, 0},
  };
  for (const Case& c : cases) {
    visit(c.hat);
    const int turns = run().turns;
    const CardList taken = take(c.taken);
    EXPECT_EQ(triggers[c.hat], c.triggered) << c.hat;
    EXPECT_EQ(run().turns, turns + c.turns_gain) << c.hat;
    for (const CardDataPtr& card : taken) EXPECT_EQ(card->money_payout, c.taken_gain) << c.hat;
  }
}

TEST_F(ShopHooksHatsTest, TheTycoonsPayoutIsBookedUnderItsKeyBeforeTheCardsJoin) {
  visit("h022");
  Money payout_seen_on_join = -1;
  run().card_joined.connect([&](CardData& card) { payout_seen_on_join = card.money_payout; });
  const CardList taken = take({"c007"});
  EXPECT_EQ(payout_seen_on_join, taken[0]->money_payout);
  EXPECT_EQ(taken[0]->money_payout, CardData::from_key("c007")->money_payout + 2);
  EXPECT_EQ(taken[0]->sources.get("h022"), 2);
}

TEST_F(ShopHooksHatsTest, TheMagnifierRemembersEachKeyTakenOnce) {
  const HatDataPtr hat = visit("h060");
  hat->card_keys_stored = {"cB"};
  take({"cA", "cB", "cA"});
  take({"cC"});
  EXPECT_EQ(hat->card_keys_stored, (std::vector<std::string>{"cB", "cA", "cC"}));
}

TEST_F(ShopHooksHatsTest, TheMirrorCopiesEveryCardTakenAfterThePacksCards) {
  visit("h044", {"cD"});
  looks_.calls.clear();
  CardList taken{CardData::from_key("cA"), CardData::from_key("cB")};
  taken[0]->money_payout = 4;
  taken[0]->identify();
  shop().booster_purchase_pressed(*shop().boosters[0]);
  shop().booster_cards_taken(taken);
  ASSERT_EQ(run().deck.size(), 5u);
  EXPECT_EQ(deck_keys(), "DABAB");
  const CardDataPtr copy = run().deck[3];
  EXPECT_NE(copy, taken[0]);
  EXPECT_EQ(copy->money_payout, 4);
  EXPECT_TRUE(copy->identified);
  EXPECT_EQ(triggers["h044"], 0);
  // Every copy joined with the hooks a joining card gets, and the panel shows them all.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "h_test on_card_add cA"), 2);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "h_test on_card_add cB"), 2);
  // The shown deck in the run's order: the set, then its copies.
  EXPECT_EQ(shop().deck_cards, run().deck);
}

TEST_F(ShopHooksHatsTest, HatsThatActOnARemoval) {
  // The witch hat: every card left in the deck gains, the removed ones do not.
  const HatDataPtr witch = visit("h053", {"cA", "cA", "cB", "cC"});
  const CardDataPtr removed = run().deck[0];
  remove_set_of(removed);
  EXPECT_EQ(removed->money_payout, 0);
  for (const CardDataPtr& card : run().deck) {
    EXPECT_EQ(card->money_payout, 1) << card->key;
    EXPECT_EQ(card->sources.get("h053"), 1);
  }
  EXPECT_EQ(triggers["h053"], 1);

  // The sweeper's helmet counts removals for the rest of the run.
  const HatDataPtr sweeper = visit("h037", {"cA", "cA", "cB", "cB", "cC", "cC"});
  sweeper->counter = 1;
  remove_set_of(run().deck[0]);
  remove_set_of(run().deck[0]);
  EXPECT_EQ(sweeper->counter, 3);
  EXPECT_EQ(triggers["h037"], 2);
}

TEST_F(ShopHooksHatsTest, TheSweepersHelmetCountsOnFromANegativeSavedCounterAsFrom0) {
  const HatDataPtr sweeper = visit("h037", {"cA", "cA", "cB", "cB"});
  sweeper->counter = -3;  // as a damaged run file may give it
  remove_set_of(run().deck[0]);
  EXPECT_EQ(sweeper->counter, 1);
}

// Leaving the game in the shop and continuing: the hats keep what they hold, and the resumed
// visit does not open again, so no hat's visit start runs twice.
TEST_F(ShopHooksHatsTest, TheShopHatsStateSurvivesTheRunFileAndAResumedVisitDoesNotOpenAgain) {
  run().cat_snacks = 100;
  for (const char* key : {"cA", "cA", "cB", "cB", "cC", "cC"})
    run().deck.push_back(CardData::from_key(key));
  for (const char* key : {"h033", "h035", "h037", "h041", "h060"})
    run().hats.push_back(HatData::from_key(key));
  run().hats[2]->counter = 4;
  enter();
  shop().booster_purchase_pressed(*shop().boosters[0]);
  shop().booster_cards_taken({CardData::from_key("cD"), CardData::from_key("cE")});
  remove_set_of(run().deck[0]);
  ASSERT_EQ(shop().reroll_price, 0);
  ASSERT_EQ(shop().booster_free_purchase, 1);
  const Money snacks_spent = run().cat_snacks;
  ASSERT_LT(snacks_spent, 100);
  shop().shop_save();
  rules().tree().step(FRAME);  // the deferred save
  shop_drop();
  journal_.clear();
  ASSERT_TRUE(run().game_load());
  hat_add("h_test");  // to see which visit hooks the resume runs
  resume();

  ASSERT_EQ(run().hats.size(), 6u);
  EXPECT_EQ(run().hats[0]->counter, 0);        // the gambler's first pack is bought
  EXPECT_EQ(shop().reroll_price, 0);           // and its free reroll is still to come
  EXPECT_EQ(shop().booster_free_purchase, 1);  // the gift hat's free pack
  EXPECT_EQ(run().hats[2]->counter, 5);        // the sweeper's removals
  EXPECT_EQ(run().hats[3]->counter, 100);      // the snacks as the visit opened
  EXPECT_EQ(run().hats[4]->card_keys_stored, (std::vector<std::string>{"cD", "cE"}));
  EXPECT_EQ(run().cat_snacks, snacks_spent);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "h_test on_shop_enter"), 0);
}

TEST_F(ShopHooksHatsTest, EachRemovalUnderTheGiftHatMakesOnePackFree) {
  visit("h035", {"cA", "cA", "cB", "cB", "cC", "cC"});
  remove_set_of(run().deck[0]);
  remove_set_of(run().deck[0]);
  EXPECT_EQ(shop().booster_free_purchase, 2);
  EXPECT_EQ(triggers["h035"], 2);
  // The packs show themselves free at once.
  EXPECT_TRUE(std::all_of(looks_.shown.boosters.begin(), looks_.shown.boosters.end(),
                          [](const auto& pack) { return pack.free_purchase; }));
  const Money snacks = run().cat_snacks;
  shop().booster_purchase_pressed(*shop().boosters[0]);
  shop().booster_dismiss_pressed();
  shop().booster_purchase_pressed(*shop().boosters[1]);
  shop().booster_dismiss_pressed();
  EXPECT_EQ(run().cat_snacks, snacks);
  EXPECT_EQ(shop().booster_free_purchase, 0);
}

TEST_F(ShopHooksHatsTest, TheGamblerMakesTheRerollAfterTheFirstPackFree) {
  const HatDataPtr hat = visit("h033");
  EXPECT_EQ(hat->counter, 1);
  EXPECT_EQ(triggers["h033"], 0);
  EXPECT_GT(shop().reroll_price, 0);
  shop().booster_purchase_pressed(*shop().boosters[0]);
  shop().booster_dismiss_pressed();
  EXPECT_EQ(shop().reroll_price, 0);
  EXPECT_EQ(hat->counter, 0);
  EXPECT_EQ(triggers["h033"], 1);
  // A second pack changes nothing.
  shop().booster_purchase_pressed(*shop().boosters[1]);
  shop().booster_dismiss_pressed();
  EXPECT_EQ(triggers["h033"], 1);
  const Money snacks = run().cat_snacks;
  reroll();
  EXPECT_EQ(run().cat_snacks, snacks);
  // The reroll after it is priced by the shop's rule again, and packs leave it so.
  EXPECT_GT(shop().reroll_price, 0);
  shop().booster_purchase_pressed(*shop().boosters[0]);
  shop().booster_dismiss_pressed();
  EXPECT_GT(shop().reroll_price, 0);
  EXPECT_EQ(triggers["h033"], 1);
}

TEST_F(ShopHooksHatsTest, TheGamblersFreeRerollSurvivesAResume) {
  visit("h033");
  shop().booster_purchase_pressed(*shop().boosters[0]);
  shop().booster_dismiss_pressed();
  shop_drop();
  resume();
  EXPECT_EQ(shop().reroll_price, 0);
  EXPECT_EQ(run().hats[0]->counter, 0);
}

TEST_F(ShopHooksHatsTest, TheGamblerUnlocksOnTheFifthRerollOfAVisit) {
  const HatDataPtr hat = visit("h033");
  struct Case {
    UnlockEvent event;
    int rerolls;
    bool met;
  };
  const Case cases[] = {
      {UnlockEvent::SHOP_REROLL, 4, false},
      {UnlockEvent::SHOP_REROLL, 5, true},
      {UnlockEvent::SHOP_REROLL, 9, true},
      {UnlockEvent::SHOP_END, 5, false},
  };
  for (const Case& c : cases) {
    shop().reroll_count = c.rerolls;
    EXPECT_EQ(hat->condition_unlock_event(c.event, nullptr, &shop()), c.met) << c.rerolls;
  }
  EXPECT_FALSE(hat->condition_unlock_event(UnlockEvent::SHOP_REROLL, nullptr, nullptr));
  // Five real rerolls in the visit.
  shop().reroll_count = 0;
  run().cat_snacks = 10000;
  for (int i = 0; i < 5; ++i) reroll();
  EXPECT_TRUE(hat->condition_unlock_event(UnlockEvent::SHOP_REROLL, nullptr, &shop()));
}

TEST_F(ShopHooksHatsTest, TheSeerHatSellsNoExtraTurn) {
  visit("h034");
  EXPECT_EQ(shop().turn_increase_repeated_purchase, Shop::RepeatedPurchase::NONE);
  EXPECT_EQ(triggers["h034"], 1);
  // The offer is not shown, so it cannot be pressed.
  EXPECT_FALSE(looks_.shown.turn_increase.visible);
  // Still so after a resume.
  shop_drop();
  resume();
  EXPECT_EQ(shop().turn_increase_repeated_purchase, Shop::RepeatedPurchase::NONE);
}

TEST_F(ShopHooksHatsTest, TheCashbackFezRemembersTheSnacksAsTheVisitOpens) {
  const HatDataPtr hat = visit("h041");
  EXPECT_EQ(hat->counter, 100);
  EXPECT_EQ(triggers["h041"], 0);
  shop().turn_increase();
  EXPECT_EQ(hat->counter, 100);
}

TEST_F(ShopHooksHatsTest, TheInvestorMovesEachFinanceCardOnAReroll) {
  const HatDataPtr hat = visit("h040", {"c007", "cA", "c024", "c007", "c068"});
  std::vector<Money> before;
  for (const CardDataPtr& card : run().deck) before.push_back(card->money_payout);
  reroll();
  EXPECT_EQ(triggers["h040"], 1);
  for (std::size_t i = 0; i < run().deck.size(); ++i) {
    const Money gain = run().deck[i]->money_payout - before[i];
    if (run().deck[i]->key == "cA") {
      EXPECT_EQ(gain, 0);
    } else {
      EXPECT_TRUE(gain == 2 || gain == -1 || (before[i] == 0 && gain == 0)) << i << " " << gain;
    }
  }
  // Each finance card takes one draw of the shop's generator, in deck order: even +2, odd -1,
  // never below 0.
  run().deck[0]->money_payout = 0;
  before.clear();
  for (const CardDataPtr& card : run().deck) before.push_back(card->money_payout);
  engine::RandomNumberGenerator draws = shop().rng;
  hat->on_shop_reroll(shop());
  for (std::size_t i = 0; i < run().deck.size(); ++i) {
    if (run().deck[i]->key == "cA") continue;
    const Money want = std::max<Money>(before[i] + (draws.randi() % 2 == 0 ? 2 : -1), 0);
    EXPECT_EQ(run().deck[i]->money_payout, want) << i;
  }
  // A deck without finance cards: no trigger.
  visit("h040", {"cA"});
  reroll();
  EXPECT_EQ(triggers["h040"], 0);
}

}  // namespace
