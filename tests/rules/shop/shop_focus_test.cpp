// Keyboard and controller focus in the shop: the regions each drag or opening leaves open,
// where the focus goes when the shop opens, a drag starts or ends, a pack closes or the device
// changes, and what a focus move means while something is dragged.
#include <gtest/gtest.h>

#include "rules/shop/shop_fixture.h"

namespace {

using Kind = ShopFocusTarget::Kind;

TEST(ShopFocusRulesTest, EachDragOrOpeningLeavesItsRegionsOpen) {
  struct Case {
    const char* what;
    ShopFocusState state;
    ShopFocusRegions open;
  };
  const Case cases[] = {
      {"nothing under way", {}, {true, true, true}},
      {"a card drag: the paints and the removal", {.card_drag = true}, {false, false, true}},
      {"a paint drag: the deck", {.paint_drag = true}, {true, false, false}},
      // The overlay covers the shop: a deck card reached beneath it would start a drag.
      {"a pack opening: none", {.booster_opening = true}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(shop_focus_regions(c.state), c.open);
  }
}

TEST(ShopFocusRulesTest, ACardDragFocusesTheFirstPaintToBeHadElseTheRemoval) {
  auto shown_with = [](std::vector<bool> paints_disabled, bool remove_visible,
                       bool remove_disabled) {
    ShopShown shown;
    for (bool disabled : paints_disabled) shown.paints.push_back({.disabled = disabled});
    shown.cards_remove.visible = remove_visible;
    shown.cards_remove.disabled = remove_disabled;
    return shown;
  };
  struct Case {
    const char* what;
    ShopShown shown;
    ShopFocusTarget target;
  };
  const Case cases[] = {
      {"both paints", shown_with({false, false}, true, false), {Kind::PAINT, 0}},
      {"the first bought or too dear", shown_with({true, false}, true, false), {Kind::PAINT, 1}},
      {"no paint: the removal", shown_with({true, true}, true, false), {Kind::CARDS_REMOVE}},
      {"no paint offered: the removal", shown_with({}, true, false), {Kind::CARDS_REMOVE}},
      {"the removal refused: nowhere", shown_with({true, true}, true, true), {}},
      {"the removal hidden: nowhere", shown_with({true}, false, false), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(shop_focus_card_drag(c.shown), c.target);
  }
  EXPECT_EQ(shop_focus_default(3), (ShopFocusTarget{Kind::DECK_CARD, 0}));
  EXPECT_EQ(shop_focus_default(0), ShopFocusTarget{});
  // Two cards: the scroll (0.35 s), two flights 0.1 s apart, then 1.0 s.
  EXPECT_DOUBLE_EQ(shop_focus_after_fly_in(2), 1.55);
}

class ShopFocusTest : public ShopTest {
 protected:
  ShopFocusTest() {
    deck_set("AABBCC");
    focus_mode_ = true;
    enter();
  }
  ShopFocusTarget last_focus() const {
    return looks_.focus_moves.empty() ? ShopFocusTarget{Kind::NONE, -2} : looks_.focus_moves.back();
  }
  static ShopFocusTarget card_at(int i) { return {Kind::DECK_CARD, i}; }
};

TEST_F(ShopFocusTest, TheFirstDeckCardTakesTheFocusOnceTheShopHasOpenedInFocusModeOnly) {
  EXPECT_EQ(looks_.focus_moves, (std::vector<ShopFocusTarget>{card_at(0)}));
  // Without focus mode the shop never moves it.
  shop_drop();
  looks_ = RecordingShopLooks{};
  focus_mode_ = false;
  enter();
  shop().card_pressed(*run().deck[1]);
  shop().drag_cancel();
  EXPECT_TRUE(looks_.focus_moves.empty());
  EXPECT_EQ(looks_.regions, ShopFocusRegions{}) << "the regions open again all the same";
}

TEST_F(ShopFocusTest, AKeyboardCardDragGoesByTheFocusOntoAPaint) {
  CardData& card = *run().deck[3];
  shop().card_pressed(card);
  EXPECT_EQ(looks_.regions, (ShopFocusRegions{false, false, true}));
  EXPECT_EQ(last_focus(), (ShopFocusTarget{Kind::PAINT, 0}));
  // The player moves on to the second paint: the card is over it and its copy beside it.
  shop().focus_moved({Kind::PAINT, 1});
  EXPECT_EQ(shop().card_drag_on_paint, 1);
  EXPECT_EQ(looks_.copy_beside.back(), (ShopFocusTarget{Kind::PAINT, 1}));
  const std::shared_ptr<PaintData> paint = shop().paint_shop_items[1]->paint_data;
  shop().paint_pressed(1);  // accept on the focused paint
  EXPECT_EQ(card.paint, paint);
  EXPECT_FALSE(shop().dragging());
  EXPECT_EQ(looks_.regions, ShopFocusRegions{});
  EXPECT_EQ(last_focus(), card_at(3)) << "the dragged card takes the focus back";
}

TEST_F(ShopFocusTest, AKeyboardCardDragDropsIntoTheRemovalByItsButton) {
  CardData& card = *run().deck[4];
  shop().card_pressed(card);
  shop().focus_moved({Kind::CARDS_REMOVE});
  EXPECT_EQ(shop().card_drag_on_paint, -1);
  EXPECT_EQ(looks_.copy_beside.back(), ShopFocusTarget{Kind::CARDS_REMOVE});
  shop().cards_remove_pressed();
  EXPECT_FALSE(shop().dragging());
  // The only set of its key goes in whole.
  EXPECT_EQ(shop().cards_remove_holding[0].get(), &card);
  EXPECT_TRUE(shop().cards_remove_holding_full);
  EXPECT_EQ(last_focus(), card_at(4));
  // Out of a drag the same button removes the held set.
  shop().cards_remove_pressed();
  EXPECT_EQ(deck_keys(), "AABB");
}

TEST_F(ShopFocusTest, AKeyboardPaintDragGoesByTheFocusOntoACard) {
  shop().paint_pressed(0);
  EXPECT_EQ(looks_.regions, (ShopFocusRegions{true, false, false}));
  EXPECT_EQ(last_focus(), card_at(0));
  shop().focus_moved(card_at(2));
  EXPECT_EQ(shop().paint_drag_on_card, run().deck[2].get());
  EXPECT_EQ(looks_.copy_beside.back(), card_at(2));
  // A move out of the shop changes nothing under the paint.
  shop().focus_moved({});
  EXPECT_EQ(shop().paint_drag_on_card, run().deck[2].get());
  shop().card_pressed(*run().deck[2]);
  EXPECT_TRUE(run().deck[2]->paint);
  EXPECT_EQ(last_focus(), card_at(2)) << "the card painted keeps the focus";

  // Cancelled, the paint takes the focus back.
  shop().paint_pressed(1);
  shop().drag_cancel();
  EXPECT_EQ(last_focus(), (ShopFocusTarget{Kind::PAINT, 1}));
  EXPECT_FALSE(run().deck[0]->paint);
}

TEST_F(ShopFocusTest, APackClosesTheShopUntilItsSetLandsOrItIsDismissed) {
  shop().booster_purchase_pressed(*shop().boosters[0]);
  EXPECT_EQ(looks_.regions, (ShopFocusRegions{false, false, false}));
  const CardList set = looks_.opened_sets.at(0);
  looks_.focus_moves.clear();
  shop().booster_cards_taken(set);
  EXPECT_EQ(looks_.regions, ShopFocusRegions{});
  // The set's last card takes the focus once it has landed, not before.
  const double wait = shop_focus_after_fly_in(set.size());
  frames(static_cast<int>(wait / FRAME) - 1);
  EXPECT_TRUE(looks_.focus_moves.empty());
  frames(2);
  EXPECT_EQ(looks_.focus_moves,
            (std::vector<ShopFocusTarget>{card_at(static_cast<int>(run().deck.size()) - 1)}));

  shop().booster_purchase_pressed(*shop().boosters[1]);
  shop().booster_dismiss_pressed();
  EXPECT_EQ(looks_.regions, ShopFocusRegions{});
  EXPECT_EQ(last_focus(), card_at(0));
}

TEST_F(ShopFocusTest, ADeviceChangeEndsADragOrResetsTheFocus) {
  shop().card_pressed(*run().deck[5]);
  shop().input_device_changed();
  EXPECT_FALSE(shop().dragging());
  EXPECT_EQ(looks_.regions, ShopFocusRegions{});
  EXPECT_EQ(last_focus(), card_at(5));

  shop().input_device_changed();
  EXPECT_EQ(last_focus(), card_at(0));
  // Back on the pointer the focus is let go.
  focus_mode_ = false;
  shop().input_device_changed();
  EXPECT_EQ(last_focus(), ShopFocusTarget{});
}

}  // namespace
