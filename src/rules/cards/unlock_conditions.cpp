/*
 * Answers unlock questions from the profile, the run and the card registry. Nothing is cached
 * here, so the same question can get another answer later. Statistic tests and texts share one
 * lookup, and the deck tests turn sets into cards before comparing.
 */
#include "rules/cards/unlock_conditions.h"

#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/game_data.h"
#include "rules/text/rich_text.h"

namespace unlock_conditions {

namespace {

std::int64_t stat_total(std::string_view stat) {
  return content_profile().stat_get("TOTAL", std::string(stat));
}

bool holds_type(const CardData& card, std::string_view type) {
  return std::find(card.types.begin(), card.types.end(), type) != card.types.end();
}

// With 2 cards per match, 3 sets ask for 6 cards.
std::int64_t sets_of(int sets) {
  return static_cast<std::int64_t>(sets) * content_run().cards_per_match();
}

}  // namespace

bool stat_reached(std::string_view stat, std::int64_t least) {
  return stat_total(stat) >= least;
}

std::string stat_plain(std::string_view stat) {
  return std::to_string(stat_total(stat));
}

std::string stat_full(std::string_view stat) {
  return RichText::number_format_full(stat_total(stat));
}

// One undiscovered card settles it as false; a type that no registered card holds gives true.
bool type_all_discovered(std::string_view type) {
  const ContentProfile& profile = content_profile();
  for (const auto& entry : game_data().card_defs) {
    if (holds_type(*entry.prototype, type) && !profile.discovered(entry.key)) return false;
  }
  return true;
}

bool deck_holds_sets(int sets) {
  return static_cast<std::int64_t>(content_run().deck_cards().size()) >= sets_of(sets);
}

// Cards need not form real sets: at 2 cards per match, 4 different cards of the type count as 2
// sets.
bool deck_holds_type_sets(std::string_view type, int sets) {
  const CardList& deck = content_run().deck_cards();
  const auto count = std::count_if(deck.begin(), deck.end(), [type](const CardDataPtr& card) {
    return holds_type(*card, type);
  });
  return count >= sets_of(sets);
}

}  // namespace unlock_conditions
