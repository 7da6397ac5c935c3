// Chair: at the round's start, a coin more for each hat the cat wears.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"

namespace {

class Chair : public CardData {
 public:
  Chair() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    unlock_type_icons = {"t_tool"};
  }

  bool on_match_game_start(MatchGame& game) override {
    money_bonus_add(static_cast<Money>(game.run().hats.size()), key, false);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Chair>("c011");

}  // namespace
