// Hibiscus: a rare flower; each card of its match raises its multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Hibiscus : public CardData {
 public:
  Hibiscus() {
    money_payout = 25;
    rarity = Rarity::EXOTIC;
    spawn = Spawn::DISABLED;
    unlock = Unlock::DISCOVERY;
    types = {"t_charm"};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    match_data.multiplier_add(2, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Hibiscus>("c082");

}  // namespace
