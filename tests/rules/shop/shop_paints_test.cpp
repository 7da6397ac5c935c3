// Putting a paint on a deck card by either drag, and what refuses it.
#include <gtest/gtest.h>

#include "rules/shop/shop_fixture.h"

namespace {

class ShopPaintsTest : public ShopTest {
 protected:
  ShopPaintsTest() {
    events_watch();
    deck_set("AABB");
    hat_add("h_yes", true);
    enter();
    journal_.clear();
    looks_.sounds.clear();
  }
  PaintOffer& offer(int slot) { return *shop().paint_shop_items[static_cast<std::size_t>(slot)]; }
};

TEST_F(ShopPaintsTest, DraggingAPaintOntoACardPaysAndBooksIt) {
  PaintOffer& paint = offer(0);
  const Money price = paint.price;
  CardData& card = *run().deck[1];
  int shakes = 0;
  shop().screen_shake.connect([&](double strength, double, double) { shakes += strength == 6.0; });

  shop().paint_pressed(0);
  EXPECT_EQ(shop().paint_drag, 0);
  shop().paint_drag_over(&card);
  EXPECT_EQ(shop().paint_drag_on_card, &card);
  shop().paint_drag_end(&card);

  EXPECT_EQ(card.paint, paint.paint_data);
  EXPECT_EQ(card.paint_price, price);
  EXPECT_EQ(card.money_payout, 2);  // the paint's own on_add ran
  EXPECT_TRUE(paint.purchased);
  EXPECT_EQ(run().cat_snacks, 100 - price);
  EXPECT_EQ(shakes, 1);
  EXPECT_EQ(shop().paint_drag, -1);
  EXPECT_EQ(shop().paint_drag_on_card, nullptr);
  // No card or hat hook runs for a paint.
  EXPECT_EQ(journal_, (Journal{"event 9 shop"}));
  EXPECT_EQ(stat("paint_purchase_count"), 1);
  EXPECT_EQ(profile().stat_get("paint_purchases", "orange")[paint.paint_data->key], 1);
  EXPECT_EQ(stat("most_shop_spent"), price);
  EXPECT_TRUE(profile().discovered(paint.paint_data->key));
  EXPECT_EQ(run().room_data["paint_items"][0]["purchased"], true);
  EXPECT_EQ(looks_.sounds, (std::vector<std::string>{"drag_start"}));
  // A bought paint takes no more presses.
  shop().paint_pressed(0);
  EXPECT_EQ(shop().paint_drag, -1);
}

TEST_F(ShopPaintsTest, DraggingACardOntoAPaintPaintsIt) {
  CardData& card = *run().deck[2];
  shop().card_pressed(card);
  EXPECT_EQ(shop().card_drag.get(), &card);
  shop().card_drag_over(1);
  EXPECT_EQ(shop().card_drag_on_paint, 1);
  shop().card_drag_end(1, false);
  EXPECT_EQ(card.paint, offer(1).paint_data);
  EXPECT_EQ(shop().card_drag, nullptr);
  EXPECT_EQ(looks_.sounds, (std::vector<std::string>{"drag_start", "drag_end"}));
}

TEST_F(ShopPaintsTest, PressesDuringADragEndIt) {
  // A deck card pressed while a paint is dragged takes the paint, wherever the pointer is.
  shop().paint_pressed(0);
  shop().card_pressed(*run().deck[3]);
  EXPECT_EQ(run().deck[3]->paint, offer(0).paint_data);
  // A paint pressed while a card is dragged goes on that card.
  shop().card_pressed(*run().deck[0]);
  shop().paint_pressed(1);
  EXPECT_EQ(run().deck[0]->paint, offer(1).paint_data);
  EXPECT_FALSE(shop().dragging());
}

TEST_F(ShopPaintsTest, APaintedCardRefusesAnotherPaintAndNothingIsPaid) {
  shop().paint_pressed(0);
  shop().paint_drag_end(run().deck[0].get());
  const Money snacks = run().cat_snacks;
  shop().paint_pressed(1);
  shop().paint_drag_end(run().deck[0].get());
  EXPECT_EQ(run().deck[0]->paint, offer(0).paint_data);
  EXPECT_FALSE(offer(1).purchased);
  EXPECT_EQ(run().cat_snacks, snacks);
}

TEST_F(ShopPaintsTest, ACardDroppedOnADisabledPaintTriesNothingElse) {
  run().cat_snacks = 0;
  shop().money_update();
  EXPECT_TRUE(looks_.shown.paints[0].disabled);
  CardData& card = *run().deck[0];
  shop().card_pressed(card);
  // Over the paint and the removal area at once: the paint wins, and refuses.
  shop().card_drag_end(0, true);
  EXPECT_EQ(card.paint, nullptr);
  EXPECT_EQ(
      std::count(shop().cards_remove_holding.begin(), shop().cards_remove_holding.end(), nullptr),
      2);
  // A disabled paint cannot be dragged either.
  shop().paint_pressed(0);
  EXPECT_EQ(shop().paint_drag, -1);
}

TEST_F(ShopPaintsTest, AFreePaintCostsNothingAndADeviceChangeEndsADrag) {
  shop().paint_free_purchase = 1;
  run().cat_snacks = 0;
  shop().money_update();
  EXPECT_EQ(looks_.shown.paints[1].price_shown, 0);
  shop().paint_pressed(1);
  shop().input_device_changed();
  EXPECT_FALSE(shop().dragging());
  EXPECT_EQ(run().deck[0]->paint, nullptr);
  shop().paint_pressed(1);
  shop().paint_drag_end(run().deck[0].get());
  EXPECT_EQ(run().deck[0]->paint_price, 0);
  EXPECT_EQ(shop().paint_free_purchase, 0);
  EXPECT_EQ(stat("cat_snack_spent"), 0);
}

}  // namespace
