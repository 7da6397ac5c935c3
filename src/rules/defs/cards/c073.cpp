// Magic Wand: matched in a round, it turns into an old log.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class MagicWand : public CardData {
 public:
  MagicWand() {
    money_payout = 5;
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    tooltip_card_keys = {"c904"};
    unlock_type_icons = {"t_shiny"};
  }

  // Matched this round, it is an old log from the next round on.
  bool on_match_game_end(MatchGame& /*game*/) override {
    if (matched()) transform("c904");
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<MagicWand>("c073");

}  // namespace
