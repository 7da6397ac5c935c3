// Amphora: at the round's end, gains a coin of payout for each turn left.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Amphora : public CardData {
 public:
  Amphora() {
    money_payout = 1;
    rarity = Rarity::RARE;
    types = {"t_trinket"};
  }

  bool on_match_game_end(MatchGame& game) override {
    money_payout_add(game.turns_remaining);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Amphora>("c037");

}  // namespace
