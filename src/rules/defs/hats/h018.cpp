// Dairy stetson: after a milk match, a temporary set of corn is matched too.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/summoned_cards.h"

namespace {

// Once a match is done, its first card's key decides whether a second, summoned match of another
// key follows.
class DairyStetson : public HatData {
 public:
  DairyStetson() {
    rarity = Rarity::UNCOMMON;
    types = {"t_produce"};
    card_bundles = {CardBundle::from_key("c044")};
    tooltip_card_keys = {"c045", "c054"};
    lower_pos = {0, 100};
    upper_pos = {0, -12};
  }

  bool on_post_match(MatchData& match_data, MatchGame& game) override {
    const CardList& cards = match_data.card_data_list;
    // The empty test has to come first, because front() on an empty list is undefined.
    if (cards.empty() || cards.front()->key != "c045") return false;
    // The summoned set is as large as the match that caused it: three c045 ask for three c054.
    return summoned_set_match(game, "c054", static_cast<int>(cards.size()));
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<DairyStetson>("h018");

}  // namespace
