// Helmet: a piece of armour that grows as more armour is bought in the shop.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Helmet : public CardData {
 public:
  Helmet() {
    money_payout = 1;
    types = {"t_clothing", "t_shiny"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (match_master) game.sound_play("SoundArmor");
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Helmet>("c106");

}  // namespace
