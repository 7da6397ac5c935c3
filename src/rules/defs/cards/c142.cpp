// Peach: each card of its match raises its multiplier by the number of earlier matches.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Peach : public CardData {
 public:
  Peach() {
    money_payout = 4;
    rarity = Rarity::RARE;
    types = {"t_fruit"};
  }

  // Later in the round, a bigger multiplier: its match's own number.
  bool on_match(MatchData& match_data, MatchGame& game) override {
    match_data.multiplier_add(game.match_number, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Peach>("c142");

}  // namespace
