/*
 * Keeps a match's coins and multiplier, and holds bonuses promised before its cards arrive.
 * cards_add pays the promises out, and cards_follow ties each card to cards_updated, which
 * recomputes the total. cards_follow walks the list as it stands, so it has to come after
 * cards_add.
 */
#include "rules/content/match_data.h"

#include <utility>

#include "engine/io/json.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"

MatchData::~MatchData() = default;

void MatchData::cards_updated() {
  Money total = 0;
  for (const auto& card : card_data_list) total = money_add(total, card->money());
  money = total;
  updated.emit();
}

void MatchData::cards_follow() {
  for (const auto& card : card_data_list) {
    card->updated.connect(this, [this] { cards_updated(); });
  }
}

void MatchData::cards_add(CardList new_card_data_list) {
  card_data_list = std::move(new_card_data_list);
  for (const auto& card : card_data_list) {
    for (const auto& [source, amount] : sources_money_pending.entries()) {
      card->money_bonus_add(amount, source);
    }
  }
  // Emptied once the cards are paid, so that a later cards_add does not pay the same promise
  // again.
  money_add_pending = 0;
  sources_money_pending.clear();
}

void MatchData::money_bonus_add_to_each_card(Money add, const std::string& key) {
  if (!card_data_list.empty()) {
    for (const auto& card : card_data_list) card->money_bonus_add(add, key);
    return;
  }
  // Promises of 5 under one key and 3 under another make 8 here, but each arriving card gets two
  // separate bonuses, 5 and 3.
  money_add_pending = money_add(money_add_pending, add);
  sources_money_pending.add(key, add);
  // The view's coin effect shows twice the promise.
  money_bonus_added.emit(money_mul(add, 2));
  updated.emit();
}

void MatchData::multiplier_add(int add, const std::string& key) {
  if (multiplier_fixed >= 1) return;
  multiplier += add;
  sources_multiplier.add(key, add);
  updated.emit();
  multi_add.emit(add);
}

void MatchData::multiplier_fixed_set(int fixed, const std::string& key) {
  sources_multiplier.clear();
  // A fixed value of 1 leaves the book empty yet still blocks multiplier_add, whose guard starts
  // at 1.
  if (fixed > 1) sources_multiplier.add(key, fixed);
  multiplier_fixed = fixed;
  multiplier = fixed;
  updated.emit();
}

engine::Json MatchData::to_analytics_view() const {
  engine::Json view = engine::Json::object();
  view["card_name"] =
      card_data_list.empty() ? "" : content_settings().english_card_name(card_data_list[0]->key);
  view["money"] = money;
  view["multi"] = multiplier;
  return view;
}
