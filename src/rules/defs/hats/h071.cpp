// Storm stetson: matching a sky card deals a temporary set of fireworks face down onto the board.
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/summoned_cards.h"
#include "rules/hats/temporary_cards.h"

namespace {

class StormStetson : public HatData {
 public:
  StormStetson() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    card_bundles = {CardBundle::from_type("t_sky")};
    tooltip_type_icons = {"t_sky"};
    unlock_type_icons = {"t_sky"};
    lower_pos = {6, 96};
    upper_pos = {-8, -56};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    const CardList& cards = match_data.card_data_list;
    // Fireworks it dealt carry the temporary paint, so matching them deals no more.
    if (cards_hold_temporary(cards) || !cards_hold_type(cards, "t_sky")) return false;
    summoned_set_deal(game, "c034", content_run().cards_per_match());
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StormStetson>("h071");

}  // namespace
