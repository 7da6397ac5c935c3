// Space invader: its match beams down a pair of emeralds, matched at once.
#include "rules/cards/card_sets.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class SpaceInvader : public CardData {
 public:
  SpaceInvader() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_monster"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (match_master) game.cards_add_and_match(card_set_new("c093"));
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<SpaceInvader>("c144");

}  // namespace
