// MatchData: one match of a round, the set of equal cards the player turned up.
//
// The record knows what its cards are worth (the sum of their coins, followed as they change)
// and the multiplier that scoring applies to them, each change booked under its source key.
// The room may create records ahead of the match in progress, so that definitions can promise
// a bonus to cards still to come or fix the multiplier. A record lives for one round; its
// cards outlive it, so every connection it makes to a card ends with the record.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/io/json_fwd.h"
#include "rules/content/card_list.h"
#include "rules/content/money_book.h"
#include "rules/core/money.h"

class MatchData : public engine::Object {
 public:
  MatchData() = default;
  ~MatchData() override;

  // --- Cards and coins ---
  // money = the sum of the cards' money; emits `updated`.
  void cards_updated();
  // Follows each card's `updated` with cards_updated, until this record ends.
  void cards_follow();
  // Takes the list as the record's cards; each card then receives the promised bonuses, in
  // the pending book's order, and the pending book empties. Emits nothing itself.
  void cards_add(CardList new_card_data_list);
  // A bonus for each card; promised to the cards still to come while the record has none.
  void money_bonus_add_to_each_card(Money add, const std::string& key);

  // --- Multiplier ---
  // Adds to a free multiplier; nothing once it is fixed.
  void multiplier_add(int add, const std::string& key);
  // Fixes the multiplier; a fixed value above 1 is booked under `key`.
  void multiplier_fixed_set(int fixed, const std::string& key);

  // The match for the round's usage event: "card_name", "money", "multi".
  engine::Json to_analytics_view() const;

  // --- Signals ---
  engine::Signal<> updated;
  engine::Signal<int> multi_add;
  engine::Signal<Money> money_bonus_added;

  // --- Fields ---
  int match_number = 0;
  CardList card_data_list;  // in the order matched; the first is the master; empty while ahead
  Money money = 0;
  int multiplier = 0;
  int multiplier_fixed = -1;  // -1 while free
  MoneyBook sources_multiplier;
  Money money_add_pending = 0;
  MoneyBook sources_money_pending;
};
