// Pear: a plain fruit of pools and packs.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Pear : public CardData {
 public:
  Pear() {
    money_payout = 3;
    types = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Pear>("c067");

}  // namespace
