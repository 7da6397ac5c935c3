// The shop's packs and paints: buying and opening a pack, taking a set or dismissing it,
// cards joining the deck panel, the two drags and putting a paint on a card.
#include <algorithm>
#include <string>

#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

constexpr double PAINT_SHAKE_STRENGTH = 6.0;
constexpr double PAINT_SHAKE_DURATION = 0.25;
constexpr double PAINT_SHAKE_FREQUENCY = 0.025;

}  // namespace

// --- Packs ---

void Shop::booster_purchase_pressed(BoosterData& booster_data) {
  const auto found = std::find_if(boosters.begin(), boosters.end(), [&](const BoosterDataPtr& b) {
    return b.get() == &booster_data;
  });
  if (found == boosters.end()) return;
  // Holds the pack by its own pointer, so it stays valid through the hooks even if they change the
  // boosters list.
  const BoosterDataPtr booster = *found;
  if (animation_playing || booster->purchased) return;
  const bool free = booster_free_purchase > 0;
  if (!free && booster->price > 0 && booster->price > run().cat_snacks) return;

  // Stays 0 for a free purchase, which makes spent_stats skip it.
  Money paid = 0;
  if (free) {
    booster_free_purchase -= 1;
  } else {
    paid = booster->price;
    pay(paid);
  }
  stat_add("boosters_purchased", 1);
  // The hooks run after the payment but before purchased is set, so they still see the pack as not
  // bought. money_update follows them and shows any snacks they gave or took.
  deck_pass([&](CardData& card) { card.on_shop_booster_purchase(*booster, *this); });
  hats_pass([&](HatData& hat) { return hat.on_shop_booster_purchase(*booster, *this); });
  booster->purchased = true;
  coin_sound();
  money_update();
  shop_save();
  // At once: a pack bought and then left during its opening is found bought on resume.
  run().save();
  booster_open(booster);
  stat_add("booster_purchase_count", 1);
  spent_stats(paid);
  unlock_event(UnlockEvent::SHOP_BOOSTER_PURCHASE);
}

void Shop::booster_open(const BoosterDataPtr& booster_data) {
  // Stays true until booster_opening_end, and meanwhile blocks pack purchases, paint presses and
  // the exit.
  animation_playing = true;
  booster_opening = booster_data;
  booster_opening_sets = booster_data->cards_generate();
  focus_regions_update();
  looks_.booster_open(*booster_data, booster_opening_sets);
}

void Shop::booster_cards_taken(const CardList& card_data_list) {
  if (!booster_opening) return;
  // booster_opening_end clears booster_opening, so the pack is held here for the whole method.
  const BoosterDataPtr booster = booster_opening;
  // Each card records the pack's full price, not a share of it: in a pack priced 12 with a set of
  // three, every card gets 12, even if a free purchase paid for it.
  for (const CardDataPtr& card : card_data_list) card->price = booster->price;
  // These hooks run before card_add, the post-purchase hooks after it, so the set's own cards can
  // take part in the later pass.
  deck_pass([&](CardData& card) { card.on_shop_cards_purchase(card_data_list, *this); });
  hats_pass([&](HatData& hat) { return hat.on_shop_cards_purchase(card_data_list, *this); });
  for (const CardDataPtr& card : card_data_list) run().card_add(card);
  // The shown deck takes the set before what the post-purchase hooks add after it.
  for (const CardDataPtr& card : card_data_list) deck_cards.push_back(card);
  deck_pass([&](CardData& card) { card.on_post_shop_cards_purchase(card_data_list, *this); });
  hats_pass([&](HatData& hat) { return hat.on_post_shop_cards_purchase(card_data_list, *this); });
  coin_sound();
  // The set's views leave the overlay for the deck before the overlay goes.
  looks_.deck_cards_fly_in(card_data_list);
  looks_.booster_close(*booster);
  booster->cards_taken = true;
  money_update();
  shop_save();
  for (const CardDataPtr& card : card_data_list) stat_dict_add("card_purchases", card->key);
  unlock_event(UnlockEvent::SHOP_CARDS_ADD);
  booster_opening_end();
  // The last card of the set takes the focus once it has landed in the deck.
  if (card_data_list.empty() || !focus_mode()) return;
  const CardDataPtr last = card_data_list.back();
  // The position is looked up when the timer fires, since the deck may have been regrouped or the
  // card removed by then. A card that is gone gives -1 and the focus stays put.
  timer_start(shop_focus_after_fly_in(card_data_list.size()), [this, last] {
    const int at = deck_index_of(last.get());
    if (at >= 0) focus_to({ShopFocusTarget::Kind::DECK_CARD, at});
  });
}

void Shop::booster_dismiss_pressed() {
  // A press while a tutorial is open is ignored. The first press opens the tutorial and leaves the
  // pack open; once tutorial_close has marked it seen, the next press dismisses the pack.
  if (!booster_opening || !tutorial.empty()) return;
  if (!tutorial_seen("booster_dismiss")) {
    // The first dismiss of a profile only teaches.
    tutorial_start("booster_dismiss");
    return;
  }
  booster_dismiss();
}

// Expects an open pack, as it uses booster_opening without a test. The pack is marked cards_taken
// here too, so that flag means the opening is finished, not that cards were gained.
void Shop::booster_dismiss() {
  const BoosterDataPtr booster = booster_opening;
  looks_.booster_close(*booster);
  booster->cards_taken = true;
  money_update();
  shop_save();
  stat_add("booster_dismiss_count", 1);
  unlock_event(UnlockEvent::SHOP_BOOSTER_DISMISS);
  booster_opening_end();
  focus_default();
}

// The state is cleared before focus_regions_update, which reads booster_opening and would
// otherwise keep every region closed.
void Shop::booster_opening_end() {
  booster_opening = nullptr;
  booster_opening_sets.clear();
  animation_playing = false;
  focus_regions_update();
}

void Shop::animate_add_extra_cards_to_deck(const CardList& card_data_list) {
  // Extends only the shown deck; run().deck is not touched here.
  for (const CardDataPtr& card : card_data_list) deck_cards.push_back(card);
  looks_.deck_cards_extra(card_data_list);
}

// --- Presses and drags ---

void Shop::card_pressed(CardData& card_data) {
  // What a press means depends on the drag: with a card in hand it puts that card back, with a
  // paint in hand it tries the paint on the pressed card, otherwise it picks the card up.
  if (card_drag) {
    card_drag_end(-1, false);
  } else if (paint_drag >= 0) {
    paint_drag_end(&card_data);
  } else {
    card_drag_start(card_data);
  }
}

void Shop::paint_pressed(int slot) {
  // Comes before the availability test, so any paint press ends a paint drag, even on a slot that
  // can't be bought.
  if (paint_drag >= 0) {
    paint_drag_end(nullptr);
    return;
  }
  if (animation_playing || !paint_enabled(slot)) return;
  if (card_drag) {
    card_drag_end(slot, false);
  } else {
    paint_drag_start(slot);
  }
}

void Shop::card_drag_start(CardData& card_data) {
  if (dragging()) return;
  const auto found = std::find_if(deck_cards.begin(), deck_cards.end(),
                                  [&](const CardDataPtr& c) { return c.get() == &card_data; });
  if (found == deck_cards.end()) return;
  // Set before the regions are updated, as they are derived from it, and the regions come before
  // the focus, so that the target's region is open when it is asked to take it.
  card_drag = *found;
  card_drag_on_paint = -1;
  looks_.sound_play("drag_start", 1.0);
  looks_.card_drag_start(*card_drag);
  focus_regions_update();
  focus_to(shop_focus_card_drag(shown()));
}

void Shop::card_drag_over(int paint_slot) {
  // Repeated calls for the same slot stop here, so the preview changes only when the target does.
  if (!card_drag || paint_slot == card_drag_on_paint) return;
  card_drag_on_paint = paint_slot;
  looks_.card_drag_preview(paint_slot);
}

void Shop::card_drag_end(int paint_slot, bool over_cards_remove_area) {
  if (!card_drag) return;
  const CardDataPtr card = card_drag;
  if (paint_slot >= 0) {
    // Over a paint nothing else is tried, even when the paint cannot be had.
    if (paint_enabled(paint_slot)) paint_purchased(*card, paint_slot);
  } else if (over_cards_remove_area && !cards_remove_disabled) {
    cards_remove_holding_check(*card);
  }
  looks_.sound_play("drag_end", 1.0);
  // Cleared only after the purchase or the holding, and before the regions are worked out, so the
  // deck opens again. The local card keeps the pointer for the calls below.
  card_drag = nullptr;
  card_drag_on_paint = -1;
  focus_regions_update();
  looks_.card_drag_end(*card);
  // Looked up after the drop, because the card may have left the deck by then; -1 moves no focus.
  const int at = deck_index_of(card.get());
  if (at >= 0) focus_to({ShopFocusTarget::Kind::DECK_CARD, at});
}

void Shop::paint_drag_start(int slot) {
  if (animation_playing || !paint_enabled(slot) || dragging()) return;
  paint_drag = slot;
  paint_drag_on_card = nullptr;
  looks_.sound_play("drag_start", 1.0);
  looks_.paint_drag_start(slot);
  focus_regions_update();
  focus_default();
}

void Shop::paint_drag_over(CardData* card_data) {
  if (paint_drag < 0 || card_data == paint_drag_on_card) return;
  paint_drag_on_card = card_data;
  looks_.paint_drag_preview(card_data);
}

void Shop::paint_drag_end(CardData* card_data) {
  if (paint_drag < 0) return;
  const int slot = paint_drag;
  // A null card, or one outside the shown deck, gives -1: nothing is bought and the focus returns
  // to the paint.
  const int card_at = deck_index_of(card_data);
  if (card_at >= 0) paint_purchased(*card_data, slot);
  looks_.paint_drag_preview(nullptr);
  paint_drag = -1;
  paint_drag_on_card = nullptr;
  focus_regions_update();
  looks_.paint_drag_end(slot);
  // The card dropped on keeps the focus, else the paint takes it back.
  focus_to(card_at >= 0 ? ShopFocusTarget{ShopFocusTarget::Kind::DECK_CARD, card_at}
                        : ShopFocusTarget{ShopFocusTarget::Kind::PAINT, slot});
}

// Ends either drag without a target, so nothing is bought or held.
void Shop::drag_cancel() {
  if (card_drag) card_drag_end(-1, false);
  if (paint_drag >= 0) paint_drag_end(nullptr);
}

// --- Paints ---

void Shop::paint_purchased(CardData& card_data, int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= paint_shop_items.size()) return;
  const PaintOfferPtr offer = paint_shop_items[static_cast<std::size_t>(slot)];
  // A card holds one paint at most; a bought or empty offer has nothing left to give.
  if (card_data.paint || offer->purchased || !offer->paint_data) return;

  Money paid = 0;
  if (paint_free_purchase > 0) {
    paint_free_purchase -= 1;
  } else {
    paid = offer->price;
    pay(paid);
  }
  offer->purchased = true;
  // The paint is attached and its price recorded before on_add, so that hook finds the card
  // already painted. The updated signal comes last and covers what the hook changed.
  card_data.paint = offer->paint_data;
  // Records what was really paid: 0 when a free purchase covered it, not the offer's price.
  card_data.paint_price = paid;
  offer->paint_data->on_add(card_data);
  card_data.updated.emit();
  looks_.paint_applied(slot, card_data);
  money_update();
  shop_save();
  screen_shake.emit(PAINT_SHAKE_STRENGTH, PAINT_SHAKE_DURATION, PAINT_SHAKE_FREQUENCY);
  stat_add("paint_purchase_count", 1);
  stat_dict_add("paint_purchases", offer->paint_data->key);
  spent_stats(paid);
  services_.profile->discovery_set(offer->paint_data->key);
  unlock_event(UnlockEvent::SHOP_PAINT_ADD);
}
