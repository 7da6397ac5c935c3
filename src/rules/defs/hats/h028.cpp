// Orchard stetson: after a match, each fruit card in it collects its payout once more.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"

namespace {

// Picks the fruit out of a finished match and pays each card's money_payout through the hat, one
// collect per card. It works from the match's card list alone and stores nothing.
class OrchardStetson : public HatData {
 public:
  OrchardStetson() {
    types = {"t_fruit"};
    card_bundles = {CardBundle::from_type("t_fruit")};
    tooltip_type_icons = {"t_fruit"};
    lower_pos = {0, 75};
    upper_pos = {0, -64};
  }

  bool on_post_match(MatchData& match_data, MatchGame& game) override {
    const CardList fruit = cards_of_type(match_data.card_data_list, "t_fruit");
    for (const CardDataPtr& card : fruit) hat_money_collect(*this, game, card->money_payout);
    // Tells whether the match held fruit, not whether coins came: a fruit card with a payout of 0
    // still gives true.
    return !fruit.empty();
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<OrchardStetson>("h028");

}  // namespace
