// Buying, opening, taking and dismissing booster packs, free packs, and cards joining the deck.
#include <gtest/gtest.h>

#include "rules/shop/shop_fixture.h"

namespace {

using engine::Json;

// Presses the shop's pack buttons through its public calls and checks the whole path of a pack:
// bought, opened, then taken or dismissed. The journal keeps the order of hooks and events,
// `looks_` what the shop showed, and the run, its file and the profile hold the results. While
// `animation_playing` is set for an open pack, other packs cannot be bought; taking or dismissing
// the open one releases it. A test therefore has to finish one pack before it presses the next.
class ShopBoostersTest : public ShopTest {
 protected:
  // The journal is cleared after entering, so a test's journal starts with its own first press.
  ShopBoostersTest() {
    events_watch();
    deck_set("AB");
    hat_add("h_yes", true);
    enter();
    journal_.clear();
  }
  BoosterData& pack(int i) { return *shop().boosters[static_cast<std::size_t>(i)]; }
};

TEST_F(ShopBoostersTest, TheWholePackRoadWritesTheFileAtPurchaseAndBooksEveryStep) {
  BoosterData& booster = pack(0);
  const Money price = booster.price;
  shop().booster_purchase_pressed(booster);

  // Written at once, before any frame: the pack is bought and not taken.
  const Json file = run_file();
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file["room"], 2);
  EXPECT_EQ(file["room_data"]["boosters"][0]["purchased"], true);
  // cards_taken is written once it is true. A run resumed from this file therefore finds a pack
  // that is paid for and still to be opened.
  EXPECT_FALSE(file["room_data"]["boosters"][0].contains("cards_taken"));
  EXPECT_EQ(file["cat_snacks"], 100 - price);

  // The deck's cards are called first, in deck order, then the hat, and the shop's event comes
  // last.
  EXPECT_EQ(journal_,
            (Journal{"cA on_shop_booster_purchase", "cB on_shop_booster_purchase",
                     "h_yes on_shop_booster_purchase", "h_yes triggered", "event 6 shop"}));
  EXPECT_TRUE(shop().animation_playing);
  EXPECT_EQ(stat("boosters_purchased"), 1);
  EXPECT_EQ(stat("booster_purchase_count"), 1);
  EXPECT_EQ(stat("cat_snack_spent"), price);
  EXPECT_EQ(stat("most_shop_spent"), price);
  ASSERT_FALSE(looks_.opened_sets.empty());
  EXPECT_EQ(looks_.opened_sets, shop().booster_opening_sets);

  // Presses of other packs wait for the opening.
  shop().booster_purchase_pressed(pack(1));
  // The press is dropped, not queued: this pack stays unbought.
  EXPECT_FALSE(pack(1).purchased);

  journal_.clear();
  const CardList set = looks_.opened_sets[0];
  const std::string key = set[0]->key;
  shop().booster_cards_taken(set);
  // The new cards join between the two rounds of hooks. They miss on_shop_cards_purchase, each
  // gets its on_add followed by the hat's on_card_add, and as part of the deck they then receive
  // on_post_shop_cards_purchase, so the key appears twice there.
  EXPECT_EQ(journal_,
            (Journal{"cA on_shop_cards_purchase", "cB on_shop_cards_purchase",
                     "h_yes on_shop_cards_purchase", "h_yes triggered", key + " on_add",
                     "h_yes on_card_add " + key, key + " on_add", "h_yes on_card_add " + key,
                     "cA on_post_shop_cards_purchase", "cB on_post_shop_cards_purchase",
                     key + " on_post_shop_cards_purchase", key + " on_post_shop_cards_purchase",
                     "h_yes on_post_shop_cards_purchase", "h_yes triggered", "event 8 shop"}));
  ASSERT_EQ(run().deck.size(), 4u);
  EXPECT_EQ(run().deck[2], set[0]);
  // Each card carries the full price of the pack; it is not divided among the cards of the set.
  EXPECT_EQ(set[0]->price, price);
  EXPECT_EQ(shop().deck_cards, run().deck);
  EXPECT_TRUE(booster.cards_taken);
  EXPECT_FALSE(shop().animation_playing);
  // Counts cards and not sets: one set of two adds 2.
  EXPECT_EQ(profile().stat_get("card_purchases", "orange")[key], 2);
  EXPECT_TRUE(profile().discovered(key));
  EXPECT_EQ(run().room_data["boosters"][0]["cards_taken"], true);
}

TEST_F(ShopBoostersTest, DismissTeachesFirstThenDismissesWithoutHooks) {
  // Marks the tutorial as not yet seen, so the first press opens it and leaves the pack as it was.
  tutorials_["booster_dismiss"] = false;
  shop().booster_purchase_pressed(pack(2));
  journal_.clear();
  shop().booster_dismiss_pressed();
  EXPECT_FALSE(pack(2).cards_taken);
  EXPECT_TRUE(shop().animation_playing);
  EXPECT_EQ(looks_.calls.back(), "tutorial booster_dismiss");
  shop().booster_dismiss_pressed();  // the tutorial is still open
  EXPECT_FALSE(pack(2).cards_taken);
  shop().tutorial_close();
  shop().booster_dismiss_pressed();
  EXPECT_TRUE(pack(2).cards_taken);
  EXPECT_FALSE(shop().animation_playing);
  // A dismissal reports its event but calls no hook of the cards or the hat.
  EXPECT_EQ(journal_, (Journal{"event 7 shop"}));
  EXPECT_EQ(stat("booster_dismiss_count"), 1);
  EXPECT_EQ(run().deck.size(), 2u);
}

TEST_F(ShopBoostersTest, TwoFreePacksShowZeroAndCostNothingThenThePriceComesBack) {
  run().cat_snacks = 0;
  shop().booster_free_purchase = 2;
  // The free purchases are set directly, so the shown prices have to be refreshed by hand.
  shop().money_update();
  for (const OfferShown& shown : looks_.shown.boosters) {
    EXPECT_EQ(shown.price_shown, 0);
    EXPECT_FALSE(shown.disabled);
  }
  for (int i = 0; i < 2; ++i) {
    shop().booster_purchase_pressed(pack(i));
    EXPECT_TRUE(pack(i).purchased);
    shop().booster_cards_taken(looks_.opened_sets.at(0));
  }
  EXPECT_EQ(run().cat_snacks, 0);
  EXPECT_EQ(stat("cat_snack_spent"), 0);
  // Both free purchases are used up, so the third pack shows its own price and is disabled with 0
  // snacks.
  EXPECT_EQ(looks_.shown.boosters[2].price_shown, pack(2).price);
  EXPECT_TRUE(looks_.shown.boosters[2].disabled);
  shop().booster_purchase_pressed(pack(2));
  EXPECT_FALSE(pack(2).purchased);
  // The taken cards carry the pack's full price, also from a free pack.
  EXPECT_EQ(run().deck[2]->price, pack(0).price);
}

TEST_F(ShopBoostersTest, AnUnaffordablePackIsRefusedAndOneAtExactlyTheSnacksIsNot) {
  run().cat_snacks = pack(0).price - 1;
  shop().booster_purchase_pressed(pack(0));
  EXPECT_FALSE(pack(0).purchased);
  // The limit is inclusive: a price equal to the snacks is accepted and leaves 0.
  run().cat_snacks = pack(0).price;
  shop().booster_purchase_pressed(pack(0));
  EXPECT_TRUE(pack(0).purchased);
  EXPECT_EQ(run().cat_snacks, 0);
}

TEST_F(ShopBoostersTest, ExtraCardsFromADefinitionJoinTheDeckPanel) {
  CardDataPtr extra = CardData::from_key("cC");
  // The card is already in the run's deck, as a definition would have put it there. The call may
  // extend just the shop's own list; adding to the run's deck again would make the two differ.
  run().deck.push_back(extra);
  shop().animate_add_extra_cards_to_deck({extra});
  EXPECT_EQ(shop().deck_cards.back(), extra);
  EXPECT_EQ(shop().deck_cards, run().deck);
}

}  // namespace
