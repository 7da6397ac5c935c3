/*
 * Makes cards from the registry, saves and restores them, copies or transforms them, and changes
 * their coins, face and ignition. A new card starts with its definition's values, and saved or
 * carried state is laid over them. Each coin change is also booked under a source, because
 * transform later rebuilds a card's coins from the sums of those books.
 */
#include "rules/content/card_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "rules/content/content_services.h"
#include "rules/content/dict_reader.h"
#include "rules/content/game_data.h"
#include "rules/content/match_data.h"
#include "rules/content/paint_data.h"

CardData::~CardData() = default;

CardDataPtr CardData::from_key(const std::string& new_key) {
  CardDataPtr card = game_data().card_defs.create(new_key);
  if (!card) {
    engine::log_error("[card_data] " + new_key + " not found");
    return nullptr;
  }
  return card;
}

CardDataPtr CardData::from_dict(const engine::Json& dict) {
  DictReader reader(dict);
  const std::string key = reader.get_string("key");
  // Testing the key here keeps an outdated record silent; from_key would log an error.
  if (key.empty() || !game_data().card_defs.has(key)) return nullptr;
  CardDataPtr card = game_data().card_defs.create(key);
  if (!card) return nullptr;

  // A field missing from the record leaves the value that the definition's constructor gave.
  if (reader.has("counter")) card->counter = reader.get_int("counter");
  if (reader.has("price")) card->price = reader.get_int("price");
  if (reader.has("placement")) card->placement = static_cast<int>(reader.get_int("placement"));
  if (reader.has("back")) card->back = static_cast<int>(reader.get_int("back"));
  if (reader.has("payout")) card->money_payout = reader.get_int("payout");
  if (reader.has("paint_price")) card->paint_price = reader.get_int("paint_price");
  if (reader.has("identified")) card->identified = reader.get_bool("identified");
  // The paint's on_add is not run again: its lasting effect is already in the saved fields.
  if (reader.has("paint")) card->paint = PaintData::from_key(reader.get_string("paint"));
  if (reader.has("sources")) {
    const engine::Json& saved = reader.get_dict("sources", JsonType::STRING, JsonType::INTEGER);
    // Cleared first so that the saved book replaces whatever the definition may have entered,
    // rather than mixing with it.
    card->sources.clear();
    for (const auto& [source, amount] : saved.items()) {
      card->sources.set(source, json_number_to_int(amount));
    }
  }
  return card;
}

// The bonus and its book, the face, the ignition and the match state are not written, so a
// restored card has its definition's values for them.
engine::Json CardData::to_dict(const CardData& card_data) {
  engine::Json dict = engine::Json::object();
  dict["key"] = card_data.key;
  // Written even at 0, since from_dict would otherwise fall back on the definition's payout and
  // undo the loss.
  dict["payout"] = card_data.money_payout;
  if (card_data.counter != 0) dict["counter"] = card_data.counter;
  if (card_data.price != 0) dict["price"] = card_data.price;
  if (card_data.identified) dict["identified"] = true;
  if (card_data.placement != Placement::NONE) dict["placement"] = card_data.placement;
  if (card_data.back != 0) dict["back"] = card_data.back;
  if (card_data.paint) dict["paint"] = card_data.paint->key;
  if (card_data.paint_price != 0) dict["paint_price"] = card_data.paint_price;
  if (!card_data.sources.empty()) {
    engine::Json sources = engine::Json::object();
    for (const auto& [source, amount] : card_data.sources.entries()) sources[source] = amount;
    dict["sources"] = std::move(sources);
  }
  return dict;
}

// The coin totals are left to the callers, which need different ones: duplicate copies them as
// they are, while transform works them out from the books.
void CardData::carry_state_to(CardData& other) const {
  other.counter = counter;
  other.identified = identified;
  other.price = price;
  // A new instance of the same paint; its on_add is not run again.
  other.paint = paint ? PaintData::from_key(paint->key) : nullptr;
  other.paint_price = paint_price;
  other.back = back;
  other.sources = sources;
  other.sources_bonus = sources_bonus;
}

CardDataPtr CardData::duplicate() const {
  CardDataPtr copy = from_key(key);
  if (!copy) return nullptr;
  carry_state_to(*copy);
  copy->money_payout = money_payout;
  copy->money_bonus = money_bonus;
  return copy;
}

// The new card is made first, so an unknown key leaves this card unmarked and the deck unchanged.
// The old card is only marked here, not taken out of the deck.
CardDataPtr CardData::transform(const std::string& new_key) {
  CardDataPtr card = from_key(new_key);
  if (!card) return nullptr;
  deleted = true;
  carry_state_to(*card);
  // The new definition's base payout plus everything the old card's payout book holds. A
  // book may hold more losses than gains (a loss that the payout's floor absorbed), so the
  // sum is held at 0: a card's payout is never negative.
  card->money_payout = std::max<Money>(money_add(card->money_payout, sources.sum()), 0);
  // Set from the book alone and without a floor, as a bonus may be negative.
  card->money_bonus = sources_bonus.sum();
  // Added last, when the card already has its state and coins.
  content_run().card_add(card);
  return card;
}

bool CardData::next_match_check_type(const MatchData& match_data, int game_match_number,
                                     const std::string& type) const {
  // A master matched in match 4 answers only while match 5 is handled. The matched() test is
  // needed because an unmatched card has number -1, which would otherwise pass as the match before
  // number 0.
  if (!match_master || !matched() || game_match_number - match_number != 1) return false;
  return std::any_of(match_data.card_data_list.begin(), match_data.card_data_list.end(),
                     [&](const CardDataPtr& card) {
                       return card && std::find(card->types.begin(), card->types.end(), type) !=
                                          card->types.end();
                     });
}

// A payout of 3 with -5 added stops at 0, while both the book and the signal get -5.
void CardData::money_payout_add(Money money_add_amount, const std::string& source_key,
                                bool fx_when_face_down) {
  money_payout = std::max<Money>(money_add(money_payout, money_add_amount), 0);
  // The book records the amount asked for, not what the floor let through.
  sources.add(source_key.empty() ? key : source_key, money_add_amount);
  if (fx_when_face_down || revealed) money_payout_added.emit(money_add_amount);
  updated.emit();
}

// There is no floor here: a bonus of 1 with -4 added becomes -3, and a payout of 5 then makes
// money() 2.
void CardData::money_bonus_add(Money money_add_amount, const std::string& source_key,
                               bool fx_when_face_down) {
  money_bonus = money_add(money_bonus, money_add_amount);
  sources_bonus.add(source_key.empty() ? key : source_key, money_add_amount);
  if (fx_when_face_down || revealed) money_bonus_added.emit(money_add_amount);
  updated.emit();
}

// Unlike identify, this does not look at the current state, so revealing a card that is already
// face up emits the signal again.
void CardData::reveal() {
  revealed = true;
  card_revealed.emit(*this);
}

void CardData::hide() {
  revealed = false;
  card_hidden.emit(*this);
}

void CardData::identify() {
  if (identified) return;
  identified = true;
  card_identified.emit();
  updated.emit();
}

// Turns add up: ignite(2) followed at once by ignite(3) leaves 5. The flag is set only when no
// turns were left before the call, and the signal is emitted before either value changes.
void CardData::ignite(int turns_add) {
  card_ignited.emit();
  if (ignited_turns == 0) ignited_this_turn = true;
  ignited_turns += turns_add;
}
