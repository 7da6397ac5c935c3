// Fading paint: worn by the cards effects create during a round: they leave the deck at the
// cleanup.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Fading : public PaintData {
 public:
  Fading() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
  }

  bool on_match_game_cleanup(CardData& card_data, MatchGame& /*game*/) override {
    card_data.deleted = true;
    return false;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Fading>("p901");

}  // namespace
