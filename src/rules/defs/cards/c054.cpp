// Corn: a vegetable that a hat creates.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C054 : public CardData {
 public:
  C054() {
    key = "c054";
    money_payout = 2;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C054>("c054");

}  // namespace
