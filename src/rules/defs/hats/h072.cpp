// Ember cap: revealing a silver medal, magnet or banknote ignites a random monster on the board for
// 2 turns, unlit ones first.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

class EmberCap : public HatData {
 public:
  EmberCap() {
    unlock = Unlock::CONDITION;
    types = {"t_shiny", "t_monster"};
    card_bundles = {CardBundle::from_keys({"c006", "c038", "c117"})};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_monster"};
    lower_pos = {6, 100};
    upper_pos = {-10, -24};
  }

  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    const std::string& k = card_data.key;
    if (k != "c006" && k != "c038" && k != "c117") return false;
    const CardList monsters = cards_of_type(board_cards(game), "t_monster");
    CardList unlit;
    for (const CardDataPtr& card : monsters) {
      if (!card->ignited()) unlit.push_back(card);
    }
    // When all burn already, one of them burns longer.
    const CardDataPtr picked = card_pick(unlit.empty() ? monsters : unlit, game.rng_board);
    if (!picked) return false;
    picked->ignite(2);
    return true;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && game && matches_hold_key(round_last_match(*game), "c117");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<EmberCap>("h072");

}  // namespace
