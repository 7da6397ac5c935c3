// The deck cards that change their payout in the shop: as cards are bought from a pack, as a
// visit opens and as a set of cards is removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/shop/shop_fixture.h"

namespace {

class ShopHooksCardsTest : public ShopTest {
 protected:
  // A fresh visit over a deck of these definitions and of test cards ("A" and the like).
  void visit(const std::vector<std::string>& deck_keys, int hats = 0) {
    shop_drop();
    run().deck.clear();
    run().hats.clear();
    run().shop_cards_remove = 0;
    run().cat_snacks = 100;
    for (const std::string& key : deck_keys) {
      CardDataPtr card = CardData::from_key(key.size() == 1 ? "c" + key : key);
      ASSERT_TRUE(card) << key;
      run().deck.push_back(card);
    }
    for (int i = 0; i < hats; ++i) hat_add("h_test" + std::to_string(i));
    enter();
  }
  // Buys the first pack and takes these cards from it.
  CardList take(const std::vector<std::string>& keys) {
    CardList taken;
    for (const std::string& key : keys) taken.push_back(CardData::from_key(key));
    shop().booster_purchase_pressed(*shop().boosters[0]);
    EXPECT_TRUE(shop().booster_opening);
    shop().booster_cards_taken(taken);
    return taken;
  }
};

TEST_F(ShopHooksCardsTest, BuyingCardsChangesThePayoutOfTheDeckCardsThatCare) {
  struct Case {
    const char* owner;                // the deck card watched
    Money payout;                     // its payout before the purchase
    std::vector<std::string> bought;  // the cards taken from the pack
    Money after;
  };
  const Case cases[] = {
      // The hammer loses one per purchase, however many cards it brings, and stops at 0.
      {"c022", 8, {"cA", "cB"}, 7},
      {"c022", 0, {"cA"}, 0},
      // Armour grows by one per armour card bought, the crown by two; the crown itself is
      // not a piece that counts.
      {"c106", 1, {"c112", "c114", "cA"}, 3},
      {"c112", 2, {"c106"}, 3},
      {"c113", 2, {"c113", "c113"}, 4},
      {"c114", 3, {"c127"}, 3},
      {"c127", 10, {"c106", "c114"}, 14},
      // The necktie counts shiny, finance and structure cards, a card once however many of
      // them it holds.
      {"c108", 8, {"c106", "c007", "c056", "cA"}, 11},
      {"c108", 8, {"c068"}, 9},
      {"c108", 8, {"cA", "cB"}, 8},
  };
  for (const Case& c : cases) {
    visit({c.owner, "A"});
    const CardDataPtr owner = run().deck[0];
    owner->money_payout = c.payout;
    const CardList taken = take(c.bought);
    EXPECT_EQ(owner->money_payout, c.after) << c.owner;
    // The cards bought joined after the hooks ran, with their own payout untouched.
    ASSERT_EQ(run().deck.size(), 2 + taken.size()) << c.owner;
    for (std::size_t i = 0; i < taken.size(); ++i) {
      EXPECT_EQ(run().deck[2 + i], taken[i]) << c.owner;
      EXPECT_EQ(taken[i]->money_payout, CardData::from_key(taken[i]->key)->money_payout) << c.owner;
    }
  }
}

TEST_F(ShopHooksCardsTest, TwoPurchasesInOneVisitEachCount) {
  visit({"c022", "c106"});
  take({"c112"});
  shop().booster_purchase_pressed(*shop().boosters[1]);
  shop().booster_cards_taken({CardData::from_key("c114"), CardData::from_key("cA")});
  EXPECT_EQ(run().deck[0]->money_payout, 6);
  // The first purchase's gloves sit in the deck for the second and gain from it too.
  EXPECT_EQ(run().deck[1]->money_payout, 3);
  EXPECT_EQ(deck_card("c112")->money_payout, 3);
}

TEST_F(ShopHooksCardsTest, TheRainbowGainsOnePerHatAsEachNewVisitOpens) {
  struct Case {
    int hats;
    Money after;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{3, 4}}) {
    visit({"c039"}, c.hats);
    EXPECT_EQ(run().deck[0]->money_payout, c.after) << c.hats;
  }
  // A visit resumed from the run file does not open again.
  shop_drop();
  resume();
  EXPECT_EQ(run().deck[0]->money_payout, 4);
  // The next visit does.
  shop_drop();
  enter();
  EXPECT_EQ(run().deck[0]->money_payout, 7);
}

TEST_F(ShopHooksCardsTest, TheBroomGainsOnePerCardRemoved) {
  struct Case {
    int cards_per_match;
    std::vector<std::string> deck;
    Money after;
  };
  const Case cases[] = {
      {2, {"c060", "A", "A", "B", "B"}, 5},
      {3, {"c060", "A", "A", "A", "B", "B", "B"}, 6},
  };
  for (const Case& c : cases) {
    run().cards_per_match = c.cards_per_match;
    visit(c.deck);
    const CardDataPtr broom = run().deck[0];
    shop().card_pressed(*run().deck[1]);
    shop().card_drag_end(-1, true);
    ASSERT_TRUE(shop().cards_remove_holding_full) << c.cards_per_match;
    shop().cards_remove();
    EXPECT_EQ(deck_keys().find('A'), std::string::npos);
    EXPECT_EQ(broom->money_payout, c.after) << c.cards_per_match;
  }
}

}  // namespace
