// Brick wall: its match gives every brick wall of the deck a coin more.
#include <string>

#include "rules/cards/deck_buffs.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class BrickWall : public CardData {
 public:
  BrickWall() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_structure"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::MONEY_EARNED);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    deck_key_bonus(game, key, 1, *this);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<BrickWall>("c074");

}  // namespace
