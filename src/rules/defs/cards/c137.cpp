// Cat: a coin more for every food card that is matched.
#include <cstddef>

#include "rules/cards/card_types.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

// It reacts only to matches of other cards, counting the food cards in each and adding a bonus of
// 1 per card found.
class Cat : public CardData {
 public:
  Cat() {
    money_payout = 2;
    types = {"t_animal", "t_charm"};
    tooltip_type_icons = {"t_food"};
  }

  bool on_other_match(MatchData& match_data, MatchGame& /*game*/) override {
    const std::size_t found = count_with_type(match_data.card_data_list, "t_food");
    // The bonus goes in as separate steps of 1, so two food cards make two calls; with none, the
    // loop does not run.
    for (std::size_t k = 0; k < found; ++k) money_bonus_add(1, key, false);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cat>("c137");

}  // namespace
