// Ogre: a monster that feeds on animals; a hero matched right after it leaves a tombstone.
#include <cstddef>

#include "rules/cards/card_types.h"
#include "rules/cards/hero_rules.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Ogre : public CardData {
 public:
  Ogre() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_monster"};
    tooltip_card_keys = {"c086"};
    tooltip_type_icons = {"t_animal", "t_hero"};
  }

  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    const std::size_t found = count_with_type(match_data.card_data_list, "t_animal");
    for (std::size_t k = 0; k < found; ++k) money_bonus_add(1, key, false);
    tombstone_rule(*this, match_data, game);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Ogre>("c085");

}  // namespace
