// Toymaker's toque: a trinket match right after a shiny match, or the other way round, gives every
// card of both matches +2 coins for good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"

namespace {

class ToymakersToque : public HatData {
 public:
  ToymakersToque() {
    rarity = Rarity::UNCOMMON;
    types = {"t_trinket", "t_shiny"};
    card_bundles = {CardBundle::from_types({"t_trinket", "t_shiny"})};
    tooltip_type_icons = {"t_trinket", "t_shiny"};
    lower_pos = {0, 96};
    upper_pos = {0, -80};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    const MatchData* previous = match_previous(game, match_data);
    if (!previous) return false;
    const CardList& now = match_data.card_data_list;
    const CardList& before = previous->card_data_list;
    const bool paired = (cards_hold_type(now, "t_trinket") && cards_hold_type(before, "t_shiny")) ||
                        (cards_hold_type(now, "t_shiny") && cards_hold_type(before, "t_trinket"));
    if (!paired) return false;
    const bool acted = cards_payout_add(now, 2, key);
    return cards_payout_add(before, 2, key) || acted;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ToymakersToque>("h084");

}  // namespace
