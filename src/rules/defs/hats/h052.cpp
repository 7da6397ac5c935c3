// Gem beanie: each matched uncommon card gives its match +1 multiplier, each rare card +2.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/match_multiplier.h"

namespace {

// Adds up a score from the rarities in a match and hands it over as one raise under the hat's key,
// so the hat acts on the multiplier once per match.
class GemBeanie : public HatData {
 public:
  GemBeanie() {
    rarity = Rarity::RARE;
    lower_pos = {4, 80};
    upper_pos = {-4, -40};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    int add = 0;
    for (const CardDataPtr& card : match_data.card_data_list) {
      if (card->rarity == Rarity::UNCOMMON) add += 1;
      if (card->rarity == Rarity::RARE) add += 2;
    }
    // One uncommon and two rare cards give 1 + 2 + 2 = 5. Other rarities add nothing, and the call
    // is made even when add is 0.
    return match_multiplier_raise(match_data, add, key);
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GemBeanie>("h052");

}  // namespace
