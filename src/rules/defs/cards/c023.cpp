// Hourglass: its match adds three turns to the round.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Its effect lies wholly in the game's turn count; its match leaves its own payout alone.
class Hourglass : public CardData {
 public:
  Hourglass() {
    money_payout = 2;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_tool"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::HIGHEST_MULTI);
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    // Limited to the master card, so the match asks for 3 turns in total; without the test a
    // matched pair would ask for 6.
    if (match_master) game.turns_remaining_add(3);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Hourglass>("c023");

}  // namespace
