// Ghost: a monster whose every match haunts the next one with a bigger multiplier.
#include <algorithm>
#include <cstddef>

#include "rules/cards/card_types.h"
#include "rules/cards/hero_rules.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Ghost : public CardData {
 public:
  Ghost() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_monster"};
    tooltip_type_icons = {"t_hero"};
  }

  // Each earlier match of the round that holds one of its kind raises this match's multiplier.
  bool on_match(MatchData& match_data, MatchGame& game) override {
    const auto made = std::min(static_cast<std::size_t>(std::max(match_data.match_number, 0)),
                               game.matches.size());
    int pack = 0;
    for (std::size_t index = 0; index < made; ++index) {
      if (count_with_key(game.matches[index]->card_data_list, key) > 0) ++pack;
    }
    if (pack > 0) match_data.multiplier_add(pack, key);
    return false;
  }
  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    tombstone_rule(*this, match_data, game);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Ghost>("c088");

}  // namespace
