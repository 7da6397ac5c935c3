// Wheat: its match harvests a pair of lettuces, chili peppers or pumpkins.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Wheat : public CardData {
 public:
  Wheat() {
    money_payout = 1;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Wheat>("c147");

}  // namespace
