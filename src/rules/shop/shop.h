// Shop: the shop room, one visit between a won round and the next level's hat room.
//
// The player spends the run's cat snacks on three booster packs, two paints, one more turn
// per round, the removal of a set of cards from the deck and rerolls of the packs and paints,
// and drags deck cards onto a paint or into the removal slots. The shop holds the offers' data
// and the rules; what shows or sounds goes through the looks it is given, so it runs headless.
// Its owner calls `process` once a frame for the shop's timers.
//
// This is the header definitions include: the fields they read and the operations they call
// are public (`rng`, `reroll_count`, `reroll_price_set`, `turn_increase_repeated_purchase`,
// `booster_free_purchase`, `money_update`, `animate_add_extra_cards_to_deck`). The definition
// is split by concern: shop_entry.cpp (entry, stocking, prices, availability, exit),
// shop_purchases.cpp (packs, paints, drags), shop_services.cpp (turn increase, removal,
// reroll), shop_saved.cpp (the saved state and the resumed shop) and shop_focus_moves.cpp
// (keyboard and controller focus, by the rules of shop_focus.h).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/io/json.h"
#include "rules/content/card_list.h"
#include "rules/content/content_enums.h"
#include "rules/core/money.h"
#include "rules/shop/booster_data.h"
#include "rules/shop/offer_rules.h"
#include "rules/shop/paint_offer.h"
#include "rules/shop/shop_looks.h"

class HatData;
class PlayerProfile;
class PlayerRun;

using PaintOfferPtr = std::shared_ptr<PaintOffer>;

// What the shop reaches; each must outlive it.
struct ShopServices {
  PlayerRun* run = nullptr;          // the run the visit belongs to (never none)
  PlayerProfile* profile = nullptr;  // statistics, discovery, unlock events (never none)
  // The settings' tutorials already shown, by key; none: no tutorial is shown.
  std::map<std::string, bool>* tutorials_seen = nullptr;
  // Whether the screens move by keyboard or controller focus now; none: never.
  std::function<bool()> gui_focus;
};

class Shop : public engine::Object {
 public:
  using RepeatedPurchase = ::RepeatedPurchase;

  // `looks` none: nothing is shown.
  explicit Shop(const ShopServices& services, ShopLooks* looks = nullptr);
  ~Shop() override;
  Shop(const Shop&) = delete;
  Shop& operator=(const Shop&) = delete;

  // --- Driving the visit (its owner) ---
  // A fresh visit: generator, stock, prices, SHOP_START, the entry hooks, save, opening.
  void shop_new();
  // The visit saved in the run's room data, as it was (shop_saved.cpp).
  void shop_continue();
  // One frame of `delta` seconds: the shop's timers.
  void process(double delta);
  // The exit button: SHOP_END and `shop_exit`, once; ignored while a pack opens, a reroll
  // runs or a drag lasts.
  void shop_exit_pressed();
  // The open tutorial is done.
  void tutorial_close();
  // A change of input device ends a drag without a target, or else sets the default focus
  // (out of focus mode the focus is let go).
  void input_device_changed();

  // --- Focus (keyboard and controller, shop_focus_moves.cpp) ---
  // The room reports the part that took the focus (NONE: it left the shop). During a drag
  // that part is where the dragged thing would go: a paint or the removal for a card, a deck
  // card for a paint.
  void focus_moved(const ShopFocusTarget& target);
  ShopFocusTarget focus;  // where the focus stands, as the room reports it

  // --- Packs (shop_purchases.cpp) ---
  void booster_purchase_pressed(BoosterData& booster_data);
  // The opening overlay's two ends: a set picked (its cards), the dismiss button. The first
  // dismiss of a profile only opens the tutorial "booster_dismiss".
  void booster_cards_taken(const CardList& card_data_list);
  void booster_dismiss_pressed();

  // --- Paints and drags (shop_purchases.cpp) ---
  // A deck card's press: ends a card drag with no target, puts a dragged paint on this card,
  // or starts dragging the card.
  void card_pressed(CardData& card_data);
  // A paint's press: ends a paint drag with no target, puts the paint on a dragged card, or
  // starts dragging the paint.
  void paint_pressed(int slot);
  // The dragged card is over the paint of `slot` (-1: none).
  void card_drag_over(int paint_slot);
  // The dragged card is let go over the paint of `slot` (-1: none) or over the removal area.
  void card_drag_end(int paint_slot, bool over_cards_remove_area);
  // The dragged paint is over this deck card (none: no card).
  void paint_drag_over(CardData* card_data);
  // The dragged paint is let go over this deck card (none: no card).
  void paint_drag_end(CardData* card_data);
  // The cancel action: the drag ends without a target.
  void drag_cancel();
  bool dragging() const { return card_drag != nullptr || paint_drag >= 0; }
  // Puts the paint of `slot` on the card and pays it; nothing on a painted card.
  void paint_purchased(CardData& card_data, int slot);

  // --- Services (shop_services.cpp) ---
  void turn_increase();
  // A dragged deck card dropped on the removal area: it goes into a holding slot.
  void cards_remove_holding_check(CardData& card_data);
  // The cancel button (or a right release over the area): the held cards go back.
  void cards_remove_holding_return();
  // The removal button: the held set leaves the deck.
  void cards_remove();
  // The removal button's press: during a card drag the card goes into the slots (how the
  // keyboard drops it there), else `cards_remove`.
  void cards_remove_pressed();
  void reroll();

  // --- Prices (a price of 0 or more replaces the rule; negative applies it) ---
  void turn_increase_price_set(Money price = -1);
  void cards_remove_price_set(Money price = -1);
  void reroll_price_set(Money price = -1);

  // --- For definitions ---
  // Refreshes every offer's price and availability, the run's info bar and the snacks.
  void money_update();
  // Writes the visit into the run's room data and asks for a deferred run save.
  void shop_save();
  // Shows cards that are already in the deck joining the deck panel.
  void animate_add_extra_cards_to_deck(const CardList& card_data_list);

  // --- The visit's state ---
  engine::RandomNumberGenerator rng;  // every draw of the stocking and of definitions here
  int booster_count = 3;
  std::vector<BoosterDataPtr> boosters;  // in slot order
  int booster_free_purchase = 0;
  int paint_shop_item_count = 2;
  std::vector<PaintOfferPtr> paint_shop_items;  // in slot order
  int paint_free_purchase = 0;
  int card_shop_item_count = 3;
  std::vector<engine::Json> card_shop_items;  // the shop makes no card bundles: always empty
  int card_free_purchase = 0;
  Money turn_increase_price = 5;
  int turn_increase_count = 0;
  bool turn_increase_purchased = false;  // since the visit began or the last reroll
  Money cards_remove_price = 5;
  int cards_remove_count = 0;
  bool cards_remove_purchased = false;  // since the visit began or the last reroll
  bool cards_remove_disabled = false;   // recomputed by its check
  CardList cards_remove_holding;        // one entry per slot: the held deck card, or none
  bool cards_remove_holding_full = false;
  int reroll_count = 0;
  bool reroll_purchased = false;
  Money reroll_price = 5;
  CardList deck_cards;  // the deck as the panel shows it, in deck order
  Money total_cat_snacks_spent = 0;
  bool animation_playing = false;  // a pack opens or a reroll runs: offers ignore presses
  // The repeat rules (RepeatedPurchase values or caps).
  int turn_increase_repeated_purchase = RepeatedPurchase::INFINITE;
  int cards_remove_repeated_purchase = RepeatedPurchase::INFINITE;
  int reroll_repeated_purchase = RepeatedPurchase::INFINITE;

  // --- Drag state (one drag at a time) ---
  CardDataPtr card_drag;                   // the deck card dragged, or none
  int card_drag_on_paint = -1;             // the paint slot under it
  int paint_drag = -1;                     // the paint slot dragged, or -1
  CardData* paint_drag_on_card = nullptr;  // the deck card under it
  std::string tutorial;                    // the open tutorial's key, or ""

  // --- The pack being opened ---
  BoosterDataPtr booster_opening;
  std::vector<CardList> booster_opening_sets;

  // --- Signals ---
  engine::Signal<double, double, double> screen_shake;  // strength, duration, frequency
  engine::Signal<> shop_exit;
  engine::Signal<> run_info_update;

  PlayerRun& run() const { return *services_.run; }
  // What every offer shows now: prices, availability, texts (money_update hands it on).
  ShopShown shown() const;
  // A paint that can be put on a card now (offered, not bought, affordable or free).
  bool paint_enabled(int slot) const;

  // The opening animation's delay; the tutorial and the slots follow a second later.
  static constexpr double OPENING_DELAY = 1.0;

 private:
  // --- Entry (shop_entry.cpp) ---
  void booster_roll();
  // Packs for `shares.size()` slots, each with its share of the budget, at the area's end.
  void boosters_add(const std::vector<Money>& shares);
  // The paints of every slot but those `keep` says stay.
  void paints_roll(const std::function<bool(int)>& keep);
  void deck_show();
  void shop_build_animation();
  bool tutorial_seen(const std::string& key) const;
  void tutorial_start(const std::string& key);
  void timer_start(double seconds, std::function<void()> f);

  // --- Focus (shop_focus_moves.cpp) ---
  bool focus_mode() const;
  // In focus mode the part takes the focus.
  void focus_to(const ShopFocusTarget& target);
  void focus_default();
  // The regions open for the drag or opening under way.
  void focus_regions_update();
  // The deck card's place in the shown deck, or -1.
  int deck_index_of(const CardData* card_data) const;

  // --- Passes ---
  // Every deck card in deck order, also those a hook appends meanwhile.
  void deck_pass(const std::function<void(CardData&)>& hook);
  // Every hat in stack order; a true result makes the hat emit `triggered`.
  void hats_pass(const std::function<bool(HatData&)>& hook);
  // Takes the price from the snacks and counts it as spent in this visit.
  void pay(Money price);
  // "cat_snack_spent" and "most_shop_spent" when anything was paid.
  void spent_stats(Money paid);
  void stat_add(const std::string& key, std::int64_t value);
  void stat_dict_add(const std::string& key, const std::string& dict_key);
  void unlock_event(UnlockEvent event);
  void coin_sound();

  // --- Packs and paints (shop_purchases.cpp) ---
  void booster_open(const BoosterDataPtr& booster_data);
  void booster_dismiss();
  void booster_opening_end();
  void card_drag_start(CardData& card_data);
  void paint_drag_start(int slot);

  // --- Services (shop_services.cpp) ---
  void cards_remove_check();
  void cards_remove_prompt_update();
  void cards_remove_hold(int slot, const CardDataPtr& card_data, bool from_drag);
  // Regroups the deck so the rest stays in sets; false when it had to sort it by key.
  bool cards_remove_regroup(const CardList& removed);
  void reroll_complete(Money spent);

  // --- Saved (shop_saved.cpp) ---
  static engine::Json offer_dict(Money price, int count, bool purchased, int repeat);

  struct Timer {
    double left;
    std::function<void()> f;
  };

  ShopServices services_;
  ShopLooks no_looks_;
  ShopLooks& looks_;
  std::vector<Timer> timers_;
  bool exited_ = false;
  bool reroll_keeps_bought_ = false;  // the running reroll leaves bought offers in place
};
