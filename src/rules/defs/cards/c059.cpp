// Light bulb: its match lights up every shiny card of the deck for a coin more.
#include "rules/cards/deck_buffs.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class LightBulb : public CardData {
 public:
  LightBulb() {
    money_payout = 1;
    types = {"t_trinket", "t_furniture"};
    tooltip_type_icons = {"t_shiny"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    deck_type_bonus(game, "t_shiny", 1, *this);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<LightBulb>("c059");

}  // namespace
