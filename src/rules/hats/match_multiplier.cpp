/*
 * Raises a match's multiplier through one function that compares the value before and after, so
 * the result reflects what the match really accepted.
 */
#include "rules/hats/match_multiplier.h"

#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"

bool match_multiplier_raise(MatchData& match_data, int add, const std::string& source_key) {
  const int before = match_data.multiplier;
  match_data.multiplier_add(add, source_key);
  return match_data.multiplier != before;
}

bool match_multiplier_add_per_card(MatchData& match_data, std::initializer_list<const char*> types,
                                   const std::string& source_key) {
  const int counted = cards_of_any_type_count(match_data.card_data_list, types);
  // With no card counted the raise is skipped; two counted cards raise by 2 in one booking.
  return counted > 0 && match_multiplier_raise(match_data, counted, source_key);
}
