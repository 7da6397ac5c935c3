// Dog: identifies itself when it turns up, and barks when matched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Dog : public CardData {
 public:
  Dog() {
    money_payout = 3;
    types = {"t_animal"};
    keywords = {"k_identify"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Dog>("c046");

}  // namespace
