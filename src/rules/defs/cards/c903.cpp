// Fruit fly: throwaway card whose match costs experience.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class FruitFly : public CardData {
 public:
  FruitFly() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    game.xp_add(-100);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<FruitFly>("c903");

}  // namespace
