// Starry witch hat: each step the bar multiplier rises adds +1 to the multiplier of every match of
// the round so far.
#include <cstddef>

#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class StarryWitchHat : public HatData {
 public:
  StarryWitchHat() {
    rarity = Rarity::RARE;
    lower_pos = {0, 90};
    upper_pos = {28, -50};
  }

  bool on_streak_add(int old_streak, int add, MatchGame& game) override {
    // The matches made, the one being made, and any made ahead.
    for (std::size_t i = 0; i < game.matches.size(); ++i)
      game.matches[i]->multiplier_add(add - old_streak, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StarryWitchHat>("h030");

}  // namespace
