// Watermelon: its match draws a pair of fruit flies onto the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Watermelon : public CardData {
 public:
  Watermelon() {
    money_payout = 4;
    types = {"t_fruit"};
    tooltip_card_keys = {"c903"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Watermelon>("c003");

}  // namespace
