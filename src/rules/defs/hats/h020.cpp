// Penny beanie: revealing a finance card collects 2 coins.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"

namespace {

// Reacts to card reveals and collects a fixed sum for those of one type.
class PennyBeanie : public HatData {
 public:
  PennyBeanie() {
    types = {"t_finance"};
    card_bundles = {CardBundle::from_type("t_finance")};
    tooltip_type_icons = {"t_finance"};
    lower_pos = {8, 90};
    upper_pos = {8, -16};
  }

  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    if (!card_has_type(card_data, "t_finance")) return false;
    // Nothing here remembers which cards have paid, so a card pays each time this hook runs for
    // it: three reveals collect 6 coins.
    hat_money_collect(*this, game, 2);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PennyBeanie>("h020");

}  // namespace
