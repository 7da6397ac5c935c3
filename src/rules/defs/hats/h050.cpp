// Scrap bucket hat: each matched trash card collects 5 coins.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"

namespace {

// Pays a flat amount per trash card in the match, as separate collects, without reading what the
// cards themselves are worth.
class ScrapBucketHat : public HatData {
 public:
  ScrapBucketHat() {
    tooltip_type_icons = {"t_trash"};
    lower_pos = {0, 96};
    upper_pos = {-12, -56};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    const CardList trash = cards_of_type(match_data.card_data_list, "t_trash");
    // The index only counts: 3 trash cards make three collects of 5, 15 coins in total. A match
    // without trash skips the loop and returns false.
    for (std::size_t k = 0; k < trash.size(); ++k) hat_money_collect(*this, game, 5);
    return !trash.empty();
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ScrapBucketHat>("h050");

}  // namespace
