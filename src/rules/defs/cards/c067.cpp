// Pear: a plain fruit of pools and packs.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C067 : public CardData {
 public:
  C067() {
    key = "c067";
    money_payout = 3;
    types = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C067>("c067");

}  // namespace
