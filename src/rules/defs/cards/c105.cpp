// Red envelope: a coin more this round each time the room collects coins.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class RedEnvelope : public CardData {
 public:
  RedEnvelope() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_charm"};
  }

  bool on_money_collect(MatchGame& /*game*/) override {
    money_bonus_add(1, key, false);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<RedEnvelope>("c105");

}  // namespace
