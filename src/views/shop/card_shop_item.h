// CardShopItem: a shop offer of a card bundle, a few cards sold together for one price and
// bought with a button. The cards show as a small stack with the last one on top; only that
// one answers the pointer. The shop can hold and save such offers, though it rolls none.
//
//   auto* item = slot->add_child(std::make_unique<CardShopItem>(stage, audio, input_ext,
//   services)); item->cards_set(cards); item->price_set(price); item->cards_purchased.connect(shop,
//   [shop](CardShopItem& item) { ... });
#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/io/json.h"
#include "rules/content/card_list.h"
#include "rules/core/money.h"
#include "views/cards/card.h"

namespace engine {
class AudioServer;
class Tween;
}  // namespace engine
class ButtonExt;
class InputExt;
class PlayerRun;
class RichTextLabelCustomFX;
class Stage;

// What the offer reads from the game besides its stage, sound and input layer. Null means none;
// everything given must outlive the offer.
struct CardShopItemServices {
  const PlayerRun* run = nullptr;  // whose cat snacks pay for it; none: nothing to pay with
  CardServices cards;              // the bundle's card views'
};

class CardShopItem : public engine::Control {
 public:
  static constexpr engine::Vec2 kFirstCardOffset{-8.0f, -8.0f};
  static constexpr engine::Vec2 kCardStep{16.0f, 16.0f};  // each card right and below the last
  static constexpr engine::Vec2 kCardScale{0.85f, 0.85f};
  static constexpr engine::Vec2 kCardHoverScale{1.0f, 1.0f};

  // `stage`, `audio` and `input_ext` must outlive the offer.
  CardShopItem(Stage& stage, engine::AudioServer& audio, InputExt& input_ext,
               const CardShopItemServices& services);
  ~CardShopItem() override;

  // --- Signals ---
  engine::Signal<CardShopItem&> cards_purchased;  // the buy button was pressed

  // --- The offer ---
  // Shows one card view per card, replacing the views of earlier cards.
  void cards_set(CardList card_data_list);
  void price_set(Money price);
  // While a free bundle is left the button shows 0; the stored price stays.
  void free_purchase_set(bool flag);
  // The buy button is disabled, in the too-expensive look, when the bundle is bought or
  // costs more than the run's cat snacks with no free bundle left.
  void purchase_check();
  // The buy button's press: reports the purchase while the offer is fully shown.
  void purchase();
  void purchase_confirm();
  // Fades the offer out over 0.2 s and forgets its cards.
  void purchase_hide();
  // Spins every card of an offer not yet bought, as the shop's offers spin.
  void cards_spin();

  // --- Saved form: "price", and "purchased" when bought, else "card_data_list" ---
  engine::Json to_dict() const;
  void from_dict(const engine::Json& dict);

  // --- State and layout ---
  const CardList& card_data_list() const { return card_data_list_; }
  // The card views still standing, bottom of the stack first.
  std::vector<Card*> card_views() const;
  Money price() const { return price_; }
  bool free_purchase() const { return free_purchase_; }
  bool purchased() const { return purchased_; }
  ButtonExt& buy_button() { return *buy_button_; }
  RichTextLabelCustomFX& price_label() { return *price_label_; }
  engine::Tween* fade_tween() const { return fade_tween_.get(); }

  void on_ready() override;

 private:
  void card_views_free();
  void price_text_update();

  Stage& stage_;
  engine::AudioServer& audio_;
  CardShopItemServices services_;
  engine::Control* cards_;  // "Cards": the stack
  ButtonExt* buy_button_;
  RichTextLabelCustomFX* price_label_;
  CardList card_data_list_;
  std::vector<engine::ObjectRef<Card>> card_views_;
  std::vector<engine::ObjectRef<engine::Tween>> spin_tweens_;  // one per card view
  Money price_ = 0;
  bool free_purchase_ = false;
  bool purchased_ = false;
  engine::ObjectRef<engine::Tween> fade_tween_;
};
