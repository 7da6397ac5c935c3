// Rat: out of play, kept in the code; the registry drops it at start.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Rat : public CardData {
 public:
  Rat() {
    out_of_play = true;
    money_payout = 2;
    spawn = Spawn::DISABLED;
    types = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Rat>("c064");

}  // namespace
