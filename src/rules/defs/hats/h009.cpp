// Glitter Top Hat: when the round ends, after the other hats, the last match's multiplier is
// doubled.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class GlitterTopHat : public HatData {
 public:
  GlitterTopHat() {
    rarity = Rarity::RARE;
    lower_pos = {0, 80};
    upper_pos = {0, -50};
  }

  bool on_match_game_end_batch_2(MatchGame& game) override {
    if (game.match_number <= 0) return false;
    MatchData& last = *game.matches[static_cast<std::size_t>(game.match_number - 1)];
    // A fixed multiplier stays as it is.
    if (last.multiplier_fixed >= 0) return false;
    last.multiplier_add(last.multiplier, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GlitterTopHat>("h009");

}  // namespace
