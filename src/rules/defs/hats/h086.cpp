// Lightning bucket hat: a revealed sky card ignites the structures next to it for 1 turn.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// Turns the reveal of a sky card into a short ignition of its structure neighbours. The position
// stored in the revealed card decides which cards are looked at, so board_i must still be that
// card's slot when the hook runs.
class LightningBucketHat : public HatData {
 public:
  LightningBucketHat() {
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_structure"};
    card_bundles = {CardBundle::from_key("c070")};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_sky", "t_structure"};
    unlock_type_icons = {"t_structure"};
    lower_pos = {0, 96};
    upper_pos = {0, -60};
  }

  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    if (!card_has_type(card_data, "t_sky")) return false;
    // The list is kept because it serves twice: for the ignition and for the result, which is true
    // only if a neighbour was a structure.
    const CardList lit = cards_of_type(game.board_find_adjacent(card_data.board_i), "t_structure");
    for (const CardDataPtr& card : lit) card->ignite(1);
    return !lit.empty();
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // Asked after a match rather than at the round's end, since it depends on which two matches
    // came last.
    return event == UnlockEvent::MATCH && game &&
           last_two_key_and_type(round_matches(*game), "c071", "t_structure");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<LightningBucketHat>("h086");

}  // namespace
