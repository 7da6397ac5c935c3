// Magnet: its match gains 3 coins for each card of the match that lay next to it.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Magnet : public CardData {
 public:
  Magnet() {
    money_payout = 3;
    types = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Magnet>("c038");

}  // namespace
