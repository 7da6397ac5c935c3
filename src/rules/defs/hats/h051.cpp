// Painter's party hat: each matched card that wears a paint gives 100 experience.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

// Grants experience through the round rather than coins, judging each matched card on its own and
// keeping nothing between matches.
class PaintersPartyHat : public HatData {
 public:
  PaintersPartyHat() {
    rarity = Rarity::UNCOMMON;
    lower_pos = {0, 90};
    upper_pos = {-4, -72};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    bool acted = false;
    for (const CardDataPtr& card : match_data.card_data_list) {
      // Only the presence of a paint counts, not which one. Two painted cards in a match of three
      // give 200, and a match with none returns false.
      if (!card->paint) continue;
      game.xp_add(100);
      acted = true;
    }
    return acted;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PaintersPartyHat>("h051");

}  // namespace
