// Fries: out of play, kept in the code; the registry drops it at start.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Fries : public CardData {
 public:
  Fries() {
    out_of_play = true;
    money_payout = 2;
    spawn = Spawn::DISABLED;
    types = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Fries>("c062");

}  // namespace
