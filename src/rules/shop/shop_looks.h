// ShopLooks: everything the shop shows or sounds, as one interface.
//
// The shop plays its rules headless and tells its looks what happened; the shop room on
// screen implements the calls with the pack, paint and card views, the labels and the
// effects, and a test records them. Every call has a no-op default, so a shop without looks
// plays the same. The looks never change the shop: what they need they read from the
// arguments (and from the shop's public fields).
#pragma once

#include <string>
#include <vector>

#include "rules/content/card_list.h"
#include "rules/core/money.h"
#include "rules/shop/shop_focus.h"

class BoosterData;
class CardData;
struct PaintOffer;

// What one pack or paint offer shows (`money_update`).
struct OfferShown {
  Money price_shown = 0;  // 0 while a free purchase of its kind is left
  bool free_purchase = false;
  bool disabled = false;  // bought or too dear; the price reads in firebrick while disabled
  bool purchased = false;
};

// What one service shows (`money_update`).
struct ServiceShown {
  bool visible = true;  // false when the rule is NONE
  bool disabled = false;
  bool too_dear = false;   // disabled only by the price (the too-expensive look)
  std::string price_text;  // the price with the snack icon (markup); the reroll's whole label
  std::string desc;        // the offer's description (markup), where it has one
};

struct ShopShown {
  std::vector<OfferShown> paints;    // in slot order
  std::vector<OfferShown> boosters;  // in slot order
  ServiceShown turn_increase;
  ServiceShown cards_remove;
  ServiceShown reroll;
  Money cat_snacks = 0;
};

class ShopLooks {
 public:
  virtual ~ShopLooks() = default;

  // --- Offers ---
  // A pack view joins the end of the booster area.
  virtual void booster_add(BoosterData& /*booster_data*/) {}
  // The pack's view leaves the booster area (a reroll replaces it).
  virtual void booster_remove(BoosterData& /*booster_data*/) {}
  // A paint view takes slot `slot` (in place of the one there, which goes).
  virtual void paint_set(int /*slot*/, PaintOffer& /*offer*/) {}
  // The paint view of the slot goes (a slot the reroll could not fill).
  virtual void paint_remove(int /*slot*/) {}
  // Prices, availability and the cat snacks, every offer at once.
  virtual void offers_update(const ShopShown& /*shown*/) {}

  // --- The deck ---
  // The deck panel shows these cards, in this order (made anew).
  virtual void deck_show(const CardList& /*deck_cards*/) {}
  // The deck views are put in this order (the same views, regrouped).
  virtual void deck_order(const CardList& /*deck_cards*/) {}
  // The cards of a taken set fly from the opening overlay into new deck views.
  virtual void deck_cards_fly_in(const CardList& /*card_data_list*/) {}
  // New deck views for cards a definition added; they fade in after 1.2 s.
  virtual void deck_cards_extra(const CardList& /*card_data_list*/) {}

  // --- Opening a pack ---
  virtual void booster_open(BoosterData& /*booster_data*/, const std::vector<CardList>& /*sets*/) {}
  // The overlay is over (a set taken or the pack dismissed).
  virtual void booster_close(BoosterData& /*booster_data*/) {}

  // --- Drags ---
  virtual void card_drag_start(CardData& /*card_data*/) {}
  // The paint whose preview the dragged card shows (-1: none).
  virtual void card_drag_preview(int /*paint_slot*/) {}
  virtual void card_drag_end(CardData& /*card_data*/) {}
  virtual void paint_drag_start(int /*slot*/) {}
  // The deck card that shows the dragged paint's preview (none: no card).
  virtual void paint_drag_preview(CardData* /*card_data*/) {}
  virtual void paint_drag_end(int /*slot*/) {}
  // The paint of `slot` went on the card: bursts, the card shows it, the view falls away.
  virtual void paint_applied(int /*slot*/, CardData& /*card_data*/) {}

  // --- The removal ---
  // The holding slots are laid out for sets of n.
  virtual void cards_remove_slots_setup(int /*n*/) {}
  // The deck card goes into holding slot `slot`; `from_drag`: from the dragged copy, else it
  // flies from its own deck view (the automatic filling).
  virtual void cards_remove_hold(int /*slot*/, CardData& /*card_data*/, bool /*from_drag*/) {}
  // Every slot empties and the held deck cards become opaque again.
  virtual void cards_remove_release() {}
  // The removal's prompt (markup) and whether the cancel button shows.
  virtual void cards_remove_prompt(const std::string& /*text*/, bool /*cancel_shown*/) {}
  // The removed cards' views leave the deck and the slots.
  virtual void cards_removed(const CardList& /*card_data_list*/) {}
  // The removal's particles burst with `amount` particles.
  virtual void cards_remove_fx(int /*amount*/) {}

  // --- The reroll ---
  // The pack or paint spins with its burst before a reroll replaces it.
  virtual void booster_spin(BoosterData& /*booster_data*/) {}
  virtual void paint_spin(int /*slot*/) {}

  // --- The room ---
  // The opening animation, after `delay` s.
  virtual void opening_animation(double /*delay*/) {}
  // The tutorial overlay opens; the room calls Shop::tutorial_close when it is done.
  virtual void tutorial_open(const std::string& /*key*/) {}
  // --- Focus (keyboard and controller) ---
  // The part takes the focus; NONE: whatever holds it in the shop lets it go.
  virtual void focus_set(const ShopFocusTarget& /*target*/) {}
  // Only the open regions take the focus.
  virtual void focus_regions_set(const ShopFocusRegions& /*regions*/) {}
  // The dragged copy moves beside the part that took the focus, where it would be dropped.
  virtual void drag_copy_to_focus(const ShopFocusTarget& /*target*/) {}
  // "shop_open", "coin_spent", "drag_start", "drag_end", "litter".
  virtual void sound_play(const std::string& /*name*/, double /*pitch*/) {}
};
