// Squirrel: out of play, kept in the code; the registry drops it at start.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Squirrel : public CardData {
 public:
  Squirrel() {
    out_of_play = true;
    money_payout = 3;
    types = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Squirrel>("c065");

}  // namespace
