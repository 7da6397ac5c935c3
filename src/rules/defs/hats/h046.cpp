// Builder's bowler: after a match, each structure card in it collects its coins once more.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"

namespace {

// Filters the structure cards out of a finished match and collects for each one separately, with
// no state kept. The amount is what card->money() returns at that moment, not the bare
// money_payout field.
class BuildersBowler : public HatData {
 public:
  BuildersBowler() {
    // The class has no condition_unlock_event of its own; unlock_type_icons below names the type
    // instead.
    unlock = Unlock::TYPE;
    types = {"t_structure"};
    card_bundles = {CardBundle::from_type("t_structure")};
    tooltip_type_icons = {"t_structure"};
    unlock_type_icons = {"t_structure"};
    lower_pos = {-4, 96};
    upper_pos = {-8, -24};
  }

  bool on_post_match(MatchData& match_data, MatchGame& game) override {
    const CardList structures = cards_of_type(match_data.card_data_list, "t_structure");
    for (const CardDataPtr& card : structures) hat_money_collect(*this, game, card->money());
    // True as soon as one structure card was matched, whatever amount it brought.
    return !structures.empty();
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BuildersBowler>("h046");

}  // namespace
