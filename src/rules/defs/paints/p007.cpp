// Echo Violet paint: when its card is revealed, the card's and the hats' reveal effects run once
// more.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class EchoViolet : public PaintData {
 public:
  EchoViolet() { rarity = Rarity::UNCOMMON; }

  // Its own hook is not repeated: that would echo without end.
  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    card_data.on_reveal(game);
    game.hats_card_reveal(card_data);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<EchoViolet>("p007");

}  // namespace
