#include "rules/hats/match_multiplier.h"

#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"

bool match_multiplier_add_per_card(MatchData& match_data, std::initializer_list<const char*> types,
                                   const std::string& source_key) {
  const int counted = cards_of_any_type_count(match_data.card_data_list, types);
  if (counted == 0) return false;
  match_data.multiplier_add(counted, source_key);
  return true;
}
