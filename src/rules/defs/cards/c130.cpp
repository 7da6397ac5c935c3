// Shooting Star: identifies itself when the round's last turn starts.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class ShootingStar : public CardData {
 public:
  ShootingStar() {
    money_payout = 3;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
  }

  bool on_turn_start(MatchGame& game) override {
    if (game.turns_remaining == 1) identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<ShootingStar>("c130");

}  // namespace
