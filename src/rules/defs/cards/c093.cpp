// Emerald: its match stays at multiplier 1, and each earlier emerald match of the round adds a
// bonus.
#include <algorithm>
#include <cstddef>

#include "rules/cards/card_types.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Emerald : public CardData {
 public:
  Emerald() {
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_shiny"};
  }

  // Each emerald match of the round is worth a coin more per card than the one before.
  bool on_match(MatchData& match_data, MatchGame& game) override {
    if (match_master) game.sound_play("SoundEmerald");
    const auto made = std::min(static_cast<std::size_t>(std::max(match_data.match_number, 0)),
                               game.matches.size());
    Money earlier = 0;
    for (std::size_t index = 0; index < made; ++index) {
      if (count_with_key(game.matches[index]->card_data_list, key) > 0) ++earlier;
    }
    if (earlier > 0) money_bonus_add(earlier, key);
    return false;
  }
  bool on_post_match(MatchData& match_data, MatchGame& /*game*/) override {
    match_data.multiplier_fixed_set(1, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Emerald>("c093");

}  // namespace
