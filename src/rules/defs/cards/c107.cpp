// Sun hat: once matched, every food card matched after it gets a coin more.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class SunHat : public CardData {
 public:
  SunHat() {
    money_payout = 2;
    types = {"t_clothing"};
    tooltip_type_icons = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<SunHat>("c107");

}  // namespace
