// Treasure gift: the treasure a hero wins from the monster matched after it.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class TreasureGift : public CardData {
 public:
  TreasureGift() {
    money_payout = 5;
    rarity = Rarity::EXOTIC;
    spawn = Spawn::DISABLED;
    types = {"t_shiny"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (match_master) game.sound_play("SoundChest");
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<TreasureGift>("c084");

}  // namespace
