// Detective's fez: in the round's first turn, a revealed card identifies every card of its kind on
// the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/round_cards.h"

namespace {

class DetectivesFez : public HatData {
 public:
  DetectivesFez() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    keywords = {"k_identify"};
    lower_pos = {0, 112};
    upper_pos = {0, 0};
  }

  bool on_match_game_start(MatchGame& /*game*/) override {
    counter = 2;
    return false;
  }
  bool on_turn_start(MatchGame& /*game*/) override {
    --counter;
    return false;
  }
  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    // 1 only during the round's first turn; reveals before it (after the deal) see 2.
    if (counter != 1) return false;
    for (const CardDataPtr& card : board_cards(game)) {
      if (card->key == card_data.key) card->identify();
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<DetectivesFez>("h013");

}  // namespace
