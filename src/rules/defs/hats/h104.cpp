// Picnic fez: a fruit match right after an animal match, or the other way round, gives both +1
// multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/match_multiplier.h"
#include "rules/hats/round_cards.h"

namespace {

// Hooks into each match and looks one match back, so a pair is judged when its second match is
// made.
class PicnicFez : public HatData {
 public:
  PicnicFez() {
    rarity = Rarity::UNCOMMON;
    tooltip_type_icons = {"t_fruit", "t_animal"};
    lower_pos = {-4, 80};
    upper_pos = {-4, -60};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    MatchData* previous = match_previous(game, match_data);
    if (!previous) return false;
    const CardList& now = match_data.card_data_list;
    const CardList& before = previous->card_data_list;
    // Either order counts, and a match holding both types pairs with either; two fruit-only
    // matches in a row do not.
    const bool picnic = (cards_hold_type(now, "t_fruit") && cards_hold_type(before, "t_animal")) ||
                        (cards_hold_type(now, "t_animal") && cards_hold_type(before, "t_fruit"));
    if (!picnic) return false;
    // Kept in a variable so that both raises run: with this call on the right of the ||, a
    // successful raise of the current match would skip the earlier one.
    const bool raised = match_multiplier_raise(*previous, 1, key);
    return match_multiplier_raise(match_data, 1, key) || raised;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PicnicFez>("h104");

}  // namespace
