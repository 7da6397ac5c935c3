// Rider: a hero who grows on transport and keeps a fifth of it for good.
#include <cstddef>

#include "rules/cards/card_types.h"
#include "rules/cards/hero_rules.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Rider : public CardData {
 public:
  Rider() {
    money_payout = 2;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    tooltip_card_keys = {"c084"};
    tooltip_type_icons = {"t_transport", "t_monster"};
  }

  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    const std::size_t found = count_with_type(match_data.card_data_list, "t_transport");
    for (std::size_t k = 0; k < found; ++k) money_bonus_add(1, key, false);
    gift_rule(*this, match_data, game);
    return false;
  }
  // A fifth of the round's bonus stays for good.
  bool on_match_game_cleanup(MatchGame& /*game*/) override {
    const Money kept = money_bonus / 5;
    if (kept > 0) money_payout_add(kept, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Rider>("c096");

}  // namespace
