// Helicopter: turned up, it identifies a face-down castle and gains payout for it.
#include "rules/cards/board_pick.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Helicopter : public CardData {
 public:
  Helicopter() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_transport"};
    keywords = {"k_identify"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::REVEAL_COUNT);
  }

  // It spots a hidden castle, and earns for it.
  bool on_reveal(MatchGame& game) override {
    const CardDataPtr found = board_pick(game, game.rng, [](const CardData& c) {
      return c.key == "c075" && !c.revealed && !c.identified;
    });
    if (!found) return false;
    found->identify();
    money_payout_add(1, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Helicopter>("c098");

}  // namespace
