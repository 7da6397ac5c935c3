// Zombie: a monster whose match raises the payout of the monsters on the board.
#include "rules/cards/card_types.h"
#include "rules/cards/hero_rules.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Raises the payout of monsters when it is matched itself, and passes other matches to
// tombstone_rule as the other monsters do.
class Zombie : public CardData {
 public:
  Zombie() {
    money_payout = 5;
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_monster"};
    tooltip_card_keys = {"c086"};
    tooltip_type_icons = {"t_monster", "t_hero"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    // The raise goes to money_payout and not to the round bonus. This card has the type t_monster
    // too, and the loop does not leave it out if board_cards returns it.
    for (const CardDataPtr& card : cards_with_type(board_cards(game), "t_monster"))
      card->money_payout_add(1, key, false);
    return false;
  }
  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    tombstone_rule(*this, match_data, game);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Zombie>("c089");

}  // namespace
