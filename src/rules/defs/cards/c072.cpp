// Rain Cloud: the end of the clouds' chain; its match brings rain.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class RainCloud : public CardData {
 public:
  RainCloud() {
    money_payout = 6;
    spawn = Spawn::DISABLED;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (match_master) game.sound_fade_in("SoundRain", 1.0);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<RainCloud>("c072");

}  // namespace
