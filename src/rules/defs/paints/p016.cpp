// Orchard paint: when its card is matched, a set of four-leaf clovers joins and is matched too.
#include "rules/cards/card_sets.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class Orchard : public PaintData {
 public:
  Orchard() { rarity = Rarity::RARE; }

  // The clovers are made for the round and leave the deck at its cleanup.
  bool on_card_match(MatchData& /*match_data*/, CardData& /*card_data*/, MatchGame& game) override {
    game.state_queue([&game] { game.cards_add_and_match(card_set_new("c081")); });
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Orchard>("p016");

}  // namespace
