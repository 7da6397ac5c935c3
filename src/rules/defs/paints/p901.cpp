// Fleeting: the paint of cards that effects create during a round; they leave the deck when
// the round is cleaned up.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Fleeting : public PaintData {
 public:
  Fleeting() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
  }

  bool on_match_game_cleanup(CardData& card_data, MatchGame& /*game*/) override {
    card_data.deleted = true;
    return false;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Fleeting>("p901");

}  // namespace
