// The shop's three services: the turn increase, the card removal with its holding slots and
// the deck's regrouping, and the reroll of the packs and paints.
#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

constexpr double REROLL_COMPLETE_DELAY = 0.3;
constexpr int HOLD_PARTICLES = 10;
constexpr int REMOVE_PARTICLES = 50;
// From this difficulty up, packs and paints already bought survive a reroll; at 3 and below every
// one of them is replaced.
constexpr int REROLL_KEEPS_FROM_DIFFICULTY = 4;

// Cards are compared by address, not by key, so two copies of the same card count as different. A
// null card would match an empty slot, so callers pass a real one.
bool holds(const CardList& holding, const CardData* card) {
  return std::any_of(holding.begin(), holding.end(),
                     [&](const CardDataPtr& held) { return held.get() == card; });
}

}  // namespace

// --- Turn increase ---

void Shop::turn_increase() {
  PlayerRun& player_run = run();
  // A hidden, used-up or too dear offer sells nothing, whoever presses it.
  if (service_refusal(turn_increase_repeated_purchase, turn_increase_count, turn_increase_purchased,
                      turn_increase_price, player_run.cat_snacks) != ServiceRefusal::NONE)
    return;
  // The price is copied first because turn_increase_price_set() replaces it before spent_stats()
  // needs the amount that was paid.
  const Money paid = turn_increase_price;
  pay(paid);
  player_run.turns += 1;
  player_run.shop_turn_increase += 1;
  // The count and the flag change before the new price is set and before shop_save(), so the saved
  // offer is the one that stands after the purchase.
  turn_increase_count += 1;
  turn_increase_purchased = true;
  coin_sound();
  turn_increase_price_set();
  money_update();
  shop_save();
  stat_add("shop_turn_increase_count", 1);
  spent_stats(paid);
  unlock_event(UnlockEvent::SHOP_TURN_INCREASE);
}

// --- Holding cards for the removal ---

void Shop::cards_remove_holding_check(CardData& card_data) {
  // Puts a dropped card into the first free slot. The held cards share one key at all times, and
  // they stay in the deck and in deck_cards until cards_remove() takes them out.
  if (cards_remove_disabled || cards_remove_holding.empty()) return;
  // A card already held is one of the set already: a second drop changes nothing.
  if (holds(cards_remove_holding, &card_data)) return;
  // The search turns the plain reference into the list's own pointer, which the slots store, and
  // turns away a card that the shown deck does not contain.
  const auto dropped_at = std::find_if(deck_cards.begin(), deck_cards.end(),
                                       [&](const CardDataPtr& c) { return c.get() == &card_data; });
  if (dropped_at == deck_cards.end()) return;
  const CardDataPtr dropped = *dropped_at;

  const bool other_key =
      std::any_of(cards_remove_holding.begin(), cards_remove_holding.end(),
                  [&](const CardDataPtr& held) { return held && held->key != dropped->key; });
  // A full set or a card of another key sends the held cards back first, so the dropped card opens
  // a new set in slot 0. This also ensures that the search below finds an empty slot.
  if (cards_remove_holding_full || other_key) cards_remove_holding_return();

  const auto first_empty =
      std::find(cards_remove_holding.begin(), cards_remove_holding.end(), nullptr);
  const auto slot = static_cast<int>(first_empty - cards_remove_holding.begin());
  cards_remove_hold(slot, dropped, true);

  const auto n = static_cast<std::ptrdiff_t>(cards_remove_holding.size());
  const auto same_key = std::count_if(deck_cards.begin(), deck_cards.end(),
                                      [&](const CardDataPtr& c) { return c->key == dropped->key; });
  // With three slots and three copies of a key, dropping one fills slots 1 and 2 with the others.
  // With four copies there is a choice to make, so only the dropped card is held. With two copies
  // both are held and one slot stays empty, so the set is not full.
  if (slot == 0 && same_key <= n) {
    // The only set of its key is taken whole by one drop.
    int next = 1;
    for (const CardDataPtr& card : deck_cards) {
      if (next >= n) break;
      if (card == dropped || card->key != dropped->key) continue;
      cards_remove_hold(next++, card, false);
    }
  }
  cards_remove_prompt_update();
  looks_.cards_remove_fx(HOLD_PARTICLES);
}

// The slot must lie inside the holding list and the card must not be null; neither is tested here.
void Shop::cards_remove_hold(int slot, const CardDataPtr& card_data, bool from_drag) {
  cards_remove_holding[static_cast<std::size_t>(slot)] = card_data;
  looks_.cards_remove_hold(slot, *card_data, from_drag);
}

// The full flag is worked out from the empty slots, and cards_remove() does nothing without it, so
// filling slots has to end with this call. With three slots and one card held, the prompt is
// filled with 2.
void Shop::cards_remove_prompt_update() {
  const auto empty = std::count(cards_remove_holding.begin(), cards_remove_holding.end(), nullptr);
  cards_remove_holding_full = empty == 0;
  looks_.cards_remove_prompt(
      Utils::placeholder_fill(engine::translation_server().tr("SHOP_CARDS_REMOVE_PROMPT"),
                              std::to_string(empty)),
      true);
}

// Only the slots, the flag and the display need resetting, as a held card never left the deck.
void Shop::cards_remove_holding_return() {
  std::fill(cards_remove_holding.begin(), cards_remove_holding.end(), nullptr);
  cards_remove_holding_full = false;
  looks_.cards_remove_release();
  looks_.cards_remove_prompt(engine::translation_server().tr("SHOP_CARDS_REMOVE_DESC"), false);
}

// --- The removal ---

void Shop::cards_remove_pressed() {
  if (card_drag) {
    card_drag_end(-1, true);
  } else {
    cards_remove();
  }
}

void Shop::cards_remove() {
  if (cards_remove_holding.empty() || !cards_remove_holding_full) return;
  // The slots are emptied at once, so the rest of the removal works from this copy. It also keeps
  // the pointers for the reactions, the display and the statistics after the deck has dropped
  // them.
  const CardList removed = cards_remove_holding;
  std::fill(cards_remove_holding.begin(), cards_remove_holding.end(), nullptr);
  looks_.cards_remove_release();

  const Money paid = cards_remove_price;
  pay(paid);
  cards_remove_purchased = true;
  cards_remove_count += 1;
  PlayerRun& player_run = run();
  player_run.shop_cards_remove += 1;

  // The regrouping comes before the erasing, because it needs the positions of the removed cards
  // in the deck.
  if (!cards_remove_regroup(removed)) {
    engine::log_error("[shop] cards remove fallback to deck sort");
    // Sorting by key brings equal cards together whatever order a failed regrouping left, and
    // being stable it keeps equal cards in their relative order. deck_show() then follows the new
    // order.
    std::stable_sort(player_run.deck.begin(), player_run.deck.end(),
                     [](const CardDataPtr& a, const CardDataPtr& b) { return a->key < b->key; });
    deck_show();
  }

  for (const CardDataPtr& card : removed) {
    card->shop_removed.emit();
    auto& deck = player_run.deck;
    // `card` refers to an element of `removed`, not of the deck, so shifting the deck's elements
    // cannot change the value being compared.
    deck.erase(std::remove(deck.begin(), deck.end(), card), deck.end());
  }
  // The cards and hats react once the deck has lost the removed cards, but before the new price is
  // set and the visit is saved.
  deck_pass([&](CardData& card) { card.on_shop_cards_remove(removed, *this); });
  hats_pass([&](HatData& hat) { return hat.on_shop_cards_remove(removed, *this); });
  for (const CardDataPtr& card : removed)
    deck_cards.erase(std::remove(deck_cards.begin(), deck_cards.end(), card), deck_cards.end());
  looks_.cards_removed(removed);
  looks_.cards_remove_fx(REMOVE_PARTICLES);
  looks_.sound_play("litter", 1.0);
  looks_.cards_remove_prompt(engine::translation_server().tr("SHOP_CARDS_REMOVE_DESC"), false);
  cards_remove_price_set();
  money_update();
  shop_save();
  stat_add("shop_cards_remove_count", 1);
  for (const CardDataPtr& card : removed) stat_dict_add("shop_cards_removed", card->key);
  spent_stats(paid);
  unlock_event(UnlockEvent::SHOP_CARDS_REMOVE);
  cards_remove_holding_full = false;
}

// Swaps the removed cards into one block of n, so that erasing them leaves the groups of n behind
// it aligned. With n = 3 and removed positions 0, 4 and 5, the last is 5 and the block starts at
// 3; position 3 is swapped with 0, and the cards to erase are then 3 to 5. The list must not be
// empty, as its size is a divisor and its last position is read. On false the caller sorts the
// deck instead.
bool Shop::cards_remove_regroup(const CardList& removed) {
  CardList& deck = run().deck;
  const auto n = removed.size();
  std::vector<std::size_t> positions;
  for (const CardDataPtr& card : removed) {
    const auto at = std::find(deck.begin(), deck.end(), card);
    if (at == deck.end()) return false;
    positions.push_back(static_cast<std::size_t>(at - deck.begin()));
  }
  std::sort(positions.begin(), positions.end());
  bool consecutive = true;
  for (std::size_t k = 1; k < positions.size(); ++k)
    consecutive = consecutive && positions[k] == positions[k - 1] + 1;
  // Neighbouring cards need no swap even when they straddle two groups: erasing them moves
  // everything behind them by exactly n.
  if (consecutive) return true;

  const std::size_t last = positions.back();
  const std::size_t start = last - last % n;
  // The block must be complete and start with the same key. In a deck of 10 with n = 3, a last
  // position of 9 gives a block from 9 to 12, which does not fit.
  if (start + n > deck.size() || deck[start]->key != removed.front()->key) return false;
  // This has to be compared before the first swap changes the deck. If the two lists match, each
  // swap is repeated in deck_cards; otherwise deck_cards is replaced by a copy at the end.
  const bool views_follow = deck_cards == deck;
  std::vector<std::size_t> outside;
  for (const std::size_t p : positions)
    if (p < start || p >= start + n) outside.push_back(p);
  std::size_t next_outside = 0;
  for (std::size_t p = start; p < start + n; ++p) {
    if (holds(removed, deck[p].get())) continue;
    // For distinct cards the block holds as many strangers as there are removed cards outside it,
    // so the two run out together.
    if (next_outside >= outside.size()) return false;
    const std::size_t q = outside[next_outside++];
    Utils::array_swap(deck, p, q);
    if (views_follow) Utils::array_swap(deck_cards, p, q);
  }
  if (!views_follow) deck_cards = deck;
  looks_.deck_order(deck_cards);
  return true;
}

// --- The reroll ---

void Shop::reroll() {
  // A press during the delay is ignored; reroll_complete() clears the flag again.
  if (animation_playing) return;
  animation_playing = true;
  const Money paid = reroll_price;
  pay(paid);
  reroll_purchased = true;
  reroll_count += 1;
  // The count is already raised here. With a limit of 3 the first and second rerolls set a new
  // price and the third does not; a negative limit sets one each time.
  if (reroll_repeated_purchase < 0 || reroll_count < reroll_repeated_purchase) reroll_price_set();
  // The decision is stored so that the items spinning now are the same ones that reroll_complete()
  // replaces after the delay.
  reroll_keeps_bought_ = run().difficulty >= REROLL_KEEPS_FROM_DIFFICULTY;
  for (const BoosterDataPtr& booster : boosters)
    if (!(reroll_keeps_bought_ && booster->purchased)) looks_.booster_spin(*booster);
  for (std::size_t slot = 0; slot < paint_shop_items.size(); ++slot)
    if (!(reroll_keeps_bought_ && paint_shop_items[slot]->purchased))
      looks_.paint_spin(static_cast<int>(slot));
  timer_start(REROLL_COMPLETE_DELAY, [this, paid] { reroll_complete(paid); });
}

void Shop::reroll_complete(Money spent) {
  const bool keep = reroll_keeps_bought_;
  // Paints first: the reverse of the entry.
  paints_roll([&](int slot) {
    const auto at = static_cast<std::size_t>(slot);
    return keep && at < paint_shop_items.size() && paint_shop_items[at]->purchased;
  });

  std::vector<BoosterDataPtr> staying;
  Money kept_budget = 0;
  for (const BoosterDataPtr& booster : boosters) {
    if (keep && booster->purchased) {
      staying.push_back(booster);
      // Kept packs use up part of the budget for new ones. With a level of 10, three places and
      // one kept pack of budget 4, two packs are drawn from a budget of 6.
      kept_budget = money_add(kept_budget, booster->budget);
    } else {
      looks_.booster_remove(*booster);
    }
  }
  boosters = staying;
  const int to_fill = std::max(booster_count - static_cast<int>(staying.size()), 0);
  // The floor of 0 covers kept packs whose budgets add up to more than the level.
  const Money budget = std::max<Money>(money_add(run().level, -kept_budget), 0);
  boosters_add(Utils::rng_randi_sum(to_fill, budget, rng));

  // These two services become purchasable again through a reroll, so their flags are cleared
  // before the save below records them.
  if (cards_remove_repeated_purchase == RepeatedPurchase::INFINITE_WITH_REROLL)
    cards_remove_purchased = false;
  if (turn_increase_repeated_purchase == RepeatedPurchase::INFINITE_WITH_REROLL)
    turn_increase_purchased = false;
  deck_pass([this](CardData& card) { card.on_shop_reroll(*this); });
  hats_pass([this](HatData& hat) { return hat.on_shop_reroll(*this); });
  money_update();
  shop_save();
  animation_playing = false;
  stat_add("shop_reroll", 1);
  spent_stats(spent);
  unlock_event(UnlockEvent::SHOP_REROLL);
}
