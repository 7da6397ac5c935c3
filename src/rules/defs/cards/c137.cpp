// Cat: a coin more for every food card that is matched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Cat : public CardData {
 public:
  Cat() {
    money_payout = 2;
    types = {"t_animal", "t_charm"};
    tooltip_type_icons = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cat>("c137");

}  // namespace
