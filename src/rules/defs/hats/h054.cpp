// Collector's bucket hat: an uncommon card left unmatched gives the next match +1 multiplier, a
// rare one +2.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/match_multiplier.h"
#include "rules/match/match_game.h"

namespace {

class CollectorsBucketHat : public HatData {
 public:
  CollectorsBucketHat() {
    rarity = Rarity::UNCOMMON;
    lower_pos = {4, 90};
    upper_pos = {-4, -60};
  }

  bool on_card_mismatch(CardData& card_data, MatchGame& game) override {
    int add = 0;
    if (card_data.rarity == Rarity::UNCOMMON) add = 1;
    if (card_data.rarity == Rarity::RARE) add = 2;
    if (add == 0) return false;
    // The turn's matches are made: match_number is the next one's.
    game.matches_ensure_up_to(game.match_number);
    return match_multiplier_raise(*game.matches[static_cast<std::size_t>(game.match_number)], add,
                                  key);
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CollectorsBucketHat>("h054");

}  // namespace
