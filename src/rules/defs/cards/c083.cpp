// Dagger: a hero; a monster matched right after it leaves a treasure.
#include "rules/cards/hero_rules.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Dagger : public CardData {
 public:
  Dagger() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    tooltip_card_keys = {"c084"};
    tooltip_type_icons = {"t_monster"};
  }

  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    gift_rule(*this, match_data, game);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Dagger>("c083");

}  // namespace
