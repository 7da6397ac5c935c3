// Wheat: its match harvests a pair of lettuces, chili peppers or pumpkins.
#include <string>

#include "rules/cards/card_sets.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Wheat : public CardData {
 public:
  Wheat() {
    money_payout = 1;
    types = {"t_produce"};
  }

  // Lettuce as a rule, now and then chili peppers, rarely a pumpkin.
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (!match_master) return false;
    const auto roll = game.rng.randi_range(1, 100);
    const std::string grown = roll > 95 ? "c148" : roll > 80 ? "c146" : "c149";
    game.cards_add_and_match(card_set_new(grown));
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Wheat>("c147");

}  // namespace
