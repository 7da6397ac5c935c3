// Chicken: left unmatched, it lays a pair of eggs that is matched at once.
#include "rules/cards/card_sets.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Chicken : public CardData {
 public:
  Chicken() {
    money_payout = 2;
    rarity = Rarity::UNCOMMON;
    types = {"t_animal"};
    tooltip_card_keys = {"c053"};
  }

  bool on_mismatch(MatchGame& game) override {
    game.cards_add_and_match(card_set_new("c053"));
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Chicken>("c052");

}  // namespace
