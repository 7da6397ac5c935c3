// Corner toque: a card revealed in a corner gets +2 coins this round.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CornerToque : public HatData {
 public:
  CornerToque() {
    lower_pos = {0, 96};
    upper_pos = {0, -40};
  }

  bool on_card_reveal(CardData& card_data, MatchGame& /*game*/) override {
    const int i = card_data.board_i;
    if (i != 0 && i != 3 && i != 12 && i != 15) return false;
    card_data.money_bonus_add(2, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CornerToque>("h014");

}  // namespace
