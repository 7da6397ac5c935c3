// Old log: the throwaway side of a card that turns into it and back.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class OldLog : public CardData {
 public:
  OldLog() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
    tooltip_card_keys = {"c073"};
  }

  // Matched this round, it is a magic wand from the next round on.
  bool on_match_game_end(MatchGame& /*game*/) override {
    if (matched()) transform("c073");
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<OldLog>("c904");

}  // namespace
