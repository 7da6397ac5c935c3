// Superhero: a hero who grows on monsters, shiny finds and treasure.
#include "rules/cards/card_types.h"
#include "rules/cards/hero_rules.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Superhero : public CardData {
 public:
  Superhero() {
    money_payout = 5;
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    tooltip_card_keys = {"c084"};
    tooltip_type_icons = {"t_monster", "t_shiny"};
  }

  // Only the match's first card counts: a treasure gift, which is shiny, is worth 11.
  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    if (!match_data.card_data_list.empty()) {
      const CardData& first = *match_data.card_data_list.front();
      if (has_type(first, "t_monster")) money_bonus_add(1, key, false);
      if (has_type(first, "t_shiny")) money_bonus_add(1, key, false);
      if (first.key == "c084") money_bonus_add(10, key, false);
    }
    gift_rule(*this, match_data, game);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Superhero>("c090");

}  // namespace
