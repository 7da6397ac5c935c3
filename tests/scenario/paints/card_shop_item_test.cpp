// The card-bundle offer on a headless stage: its stack of cards, its buy button and price,
// the purchase, the fade and its saved form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/view_services.h"
#include "engine/canvas/viewport.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/run/player_run.h"
#include "rules/text/rich_text.h"
#include "scenario/widgets/widgets_fixture.h"
#include "support/test_context.h"
#include "views/cards/card.h"
#include "views/shop/card_shop_item.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

// A card of the test's own, drawn with the first card's picture.
class BundleCard : public CardData {
 public:
  // The same key the definition is registered under in the fixture, so a card and its definition
  // agree.
  BundleCard() { key = "c001"; }
};

// WidgetsTest supplies the stage, the app and step(); this adds a card definition and a purse.
// Offers are filled through cards_set() and price_set() or read from a saved form.
class CardShopItemTest : public WidgetsTest {
 protected:
  CardShopItemTest() {
    input_ext_add(InputExt::kDisabled);
    // Registered with one instance and the factory for more, since cards() writes a different
    // payout into every card it gets from from_key().
    auto factory = [] { return std::make_shared<BundleCard>(); };
    test_context().game_data().card_defs.add("c001", factory(), factory);
    // The purse the prices are measured against: 60 is too much, 50 just fits, 10 and 35 are well
    // within it.
    test_context().player_run().cat_snacks = 50;
  }

  CardList cards(int count) {
    CardList list;
    for (int i = 0; i < count; ++i) {
      CardDataPtr card = CardData::from_key("c001");
      // Payouts of 1, 2, 3 and so on tell cards of one key apart; the card at index 1 pays 2,
      // which the saved form is later checked for.
      card->money_payout = i + 1;
      list.push_back(card);
    }
    return list;
  }
  // The viewport takes ownership and the reference is good for as long as the offer stays there.
  // Calling it twice puts two separate offers on the stage.
  CardShopItem& make() {
    return *stage_.viewport().add_child(
        std::make_unique<CardShopItem>(stage_, app_.context().audio_server(), *input_ext_,
                                       card_shop_item_services(app_.context())));
  }
  static std::string price_text(Money amount) {
    return "[center]" + RichText::get_snacks_str(amount) + "[/center]";
  }
};

TEST_F(CardShopItemTest, TheCardsLieAsAStackWithOnlyTheTopCardTakingThePointer) {
  CardShopItem& item = make();
  item.cards_set(cards(3));
  step();
  const std::vector<Card*> views = item.card_views();
  ASSERT_EQ(views.size(), 3u);
  // The stack runs down and to the right in steps of 16, starting at -8; the last card lies on
  // top.
  const engine::Vec2 expected[] = {{-8.0f, -8.0f}, {8.0f, 8.0f}, {24.0f, 24.0f}};
  for (std::size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i]->get_position(), expected[i]);
    EXPECT_EQ(views[i]->card_data(), item.card_data_list()[i]);
    EXPECT_TRUE(views[i]->face_up());
    EXPECT_NEAR(views[i]->layout().visual->get_scale().x, 0.85f, 1e-6);
    // With three cards, indexes 0 and 1 are covered and disabled, leaving index 2 for the pointer.
    EXPECT_EQ(views[i]->disabled(), i < 2);
  }
  views[2]->hover_on();
  // Time for the hovered card to grow from its resting 0.85 to full size.
  step(15);
  EXPECT_NEAR(views[2]->layout().visual->get_scale().x, 1.0f, 1e-3);

  // New cards replace the old views.
  item.cards_set(cards(1));
  step();
  ASSERT_EQ(item.card_views().size(), 1u);
  EXPECT_FALSE(item.card_views()[0]->disabled());
}

TEST_F(CardShopItemTest, TheButtonIsTooExpensiveWhenTheBundleCostsMoreThanTheSnacksUnlessFree) {
  CardShopItem& item = make();
  item.cards_set(cards(2));
  item.price_set(60);
  step();
  EXPECT_EQ(item.price_label().get_text(), price_text(60));
  // The button is judged again at this call, so the tests make it after a change of price or of
  // the free state and before they read the button.
  item.purchase_check();
  EXPECT_TRUE(item.buy_button().is_disabled());
  EXPECT_TRUE(item.buy_button().too_expensive());

  // The price of 60 is still set and still above the 50 snacks; being free overrides it in both
  // the label and the check.
  item.free_purchase_set(true);
  EXPECT_EQ(item.price_label().get_text(), price_text(0));
  item.purchase_check();
  EXPECT_FALSE(item.buy_button().is_disabled());
  EXPECT_FALSE(item.buy_button().too_expensive());

  item.free_purchase_set(false);
  item.price_set(50);
  item.purchase_check();
  EXPECT_FALSE(item.buy_button().is_disabled()) << "exactly the snacks buys it";
}

TEST_F(CardShopItemTest, TheButtonBuysOnceThenTheOfferFadesAndForgetsItsCards) {
  CardShopItem& item = make();
  item.cards_set(cards(2));
  item.price_set(10);
  item.purchase_check();
  step();
  int bought = 0;
  item.cards_purchased.connect([&](CardShopItem& offer) {
    EXPECT_EQ(&offer, &item);
    ++bought;
  });
  // A press announces the purchase through the signal and no more. The offer counts as bought once
  // purchase_confirm() has been called, which here is done by the test in place of a listener.
  item.buy_button().pressed.emit();
  EXPECT_EQ(bought, 1);
  item.purchase_confirm();
  EXPECT_TRUE(item.purchased());
  EXPECT_TRUE(item.buy_button().is_disabled());
  EXPECT_TRUE(item.buy_button().too_expensive());
  item.purchase();
  EXPECT_EQ(bought, 1) << "a bought bundle is not bought again";

  const std::vector<Card*> views = item.card_views();
  // A rotation set by hand serves as a marker: a spin would pass through other angles and end at
  // 0, so an unchanged 0.5 proves that none started.
  views[1]->layout().visual->set_rotation(0.5f);
  item.cards_spin();
  step(20);
  EXPECT_EQ(views[1]->layout().visual->get_rotation(), 0.5f) << "a bought bundle does not spin";

  // The card data goes at once, while the views stay until the fade has ended.
  item.purchase_hide();
  EXPECT_TRUE(item.card_data_list().empty());
  // Half the opacity after 0.1 s means a fade of 0.2 s; the six steps that follow reach 0.22 s,
  // just past its end.
  step(5, 0.02);  // 0.1 s
  EXPECT_NEAR(item.get_modulate().a, 0.5f, 0.02f);
  step(6, 0.02);
  EXPECT_EQ(item.get_modulate().a, 0.0f);
  EXPECT_TRUE(item.card_views().empty()) << "the card views go with the fade";
}

TEST_F(CardShopItemTest, AFadingOfferTakesNoPurchaseAndAnOfferSpinsItsCards) {
  CardShopItem& item = make();
  item.cards_set(cards(2));
  step();
  int bought = 0;
  item.cards_purchased.connect([&](CardShopItem&) { ++bought; });
  // Stands in for a fade that has begun. An opacity of 0.9 is already enough to refuse the
  // purchase, though cards_spin() below still works.
  item.set_modulate(engine::Color(1.0f, 1.0f, 1.0f, 0.9f));
  item.purchase();
  EXPECT_EQ(bought, 0);

  item.cards_spin();
  // Five steps catch the cards in mid-turn; after twenty more they must be back at exactly 0, with
  // no leftover angle.
  step(5);
  for (Card* view : item.card_views()) EXPECT_GT(view->layout().visual->get_rotation(), 0.0f);
  step(20);
  for (Card* view : item.card_views()) EXPECT_EQ(view->layout().visual->get_rotation(), 0.0f);
}

TEST_F(CardShopItemTest, TheSavedFormKeepsTheCardsUntilBoughtAndABoughtOfferComesBackHidden) {
  CardShopItem& item = make();
  item.cards_set(cards(2));
  item.price_set(35);
  const engine::Json saved = item.to_dict();
  EXPECT_EQ(saved["price"], 35);
  // The key is left out until the offer is bought, rather than written as false.
  EXPECT_FALSE(saved.contains("purchased"));
  ASSERT_EQ(saved["card_data_list"].size(), 2u);
  EXPECT_EQ(saved["card_data_list"][1], CardData::to_dict(*item.card_data_list()[1]));

  CardShopItem& back = make();
  back.from_dict(saved);
  step();
  ASSERT_EQ(back.card_data_list().size(), 2u);
  // The payout of 2 was set on the card after it was made, so it can come back only if the saved
  // form holds more than the card's key.
  EXPECT_EQ(back.card_data_list()[1]->money_payout, 2);
  EXPECT_EQ(back.card_views().size(), 2u);
  EXPECT_EQ(back.price(), 35);
  // A price of 35 is within the 50 snacks, and the button is ready without the test calling
  // purchase_check().
  EXPECT_FALSE(back.buy_button().is_disabled());
  EXPECT_EQ(back.get_modulate().a, 1.0f);

  item.purchase_confirm();
  // Compared as a whole, so a card list left in a bought offer's form would fail here.
  EXPECT_EQ(item.to_dict(), (engine::Json{{"price", 35}, {"purchased", true}}));

  // Bought: the saved cards are not read, the button stays disabled and the offer unseen.
  auto restored = std::make_unique<CardShopItem>(stage_, app_.context().audio_server(), *input_ext_,
                                                 card_shop_item_services(app_.context()));
  // The card list is put in on purpose: without it, an empty offer would not show that the list
  // was passed over. The form is read before the offer joins the stage.
  restored->from_dict(engine::Json{
      {"price", 35}, {"purchased", true}, {"card_data_list", saved["card_data_list"]}});
  CardShopItem& bought = *stage_.viewport().add_child(std::move(restored));
  step();
  EXPECT_TRUE(bought.purchased());
  EXPECT_TRUE(bought.card_data_list().empty());
  EXPECT_TRUE(bought.buy_button().is_disabled());
  EXPECT_TRUE(bought.buy_button().too_expensive());
  EXPECT_EQ(bought.price_label().get_default_color(), bought.buy_button().disabled_color)
      << "the too-expensive look survives being restored off the screen";
  EXPECT_EQ(bought.get_modulate().a, 0.0f);
}

}  // namespace
